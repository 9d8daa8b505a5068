/*
 * Checks the NRB check digits and the mod-97 remainder of digit strings they are computed from.
 * The remainder must work for strings far longer than any machine integer can hold. Any character
 * other than a digit, including spaces and signs, must end in EBlad, both in Modulo97 and in
 * CyfryKontrolneNRB.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/uBledy.h"
#include "core/uKontoBankowe.h"

// Each case is a 24-digit number without check digits. The expected result is always a
// two-character string, so a single-digit result keeps its leading zero.
TEST(KontoBankowe, CyfryKontrolneNRB) {
  struct {
    const char* podstawowy;
    const char* cyfry;
  } przypadki[] = {
      {"000000000000000000000000", "04"},
      {"109010140000071219812874", "61"},  // a published sample NRB: 61 1090 1014 0000 0712 1981 2874
      {"102010260000123456789012", "60"},
      {"102010260000123456780065", "02"},  // results below 10 keep their leading zero
      {"102010260000123456780036", "09"},
      {"102010260000123456780018", "10"},
      {"102010260000123456780083", "98"},  // the extended number is divisible by 97
  };
  for (const auto& p : przypadki) EXPECT_EQ(CyfryKontrolneNRB(p.podstawowy), p.cyfry) << p.podstawowy;
}

// The remainder is taken of the digit text as one decimal number of any length. The empty string
// counts as zero, and leading zeros change nothing: "000000000000098" gives the same 1 as "98".
TEST(KontoBankowe, Modulo97TekstuDowolnejDlugosci) {
  std::string dlugi;
  for (int i = 0; i < 1000; ++i) dlugi += "1234567890";
  struct {
    std::string cyfry;
    int reszta;
  } przypadki[] = {
      {"", 0},
      {"0", 0},
      {"96", 96},
      {"97", 0},
      {"98", 1},
      {"000000000000098", 1},
      {"123456789012345678901234567890", 52},
      {std::string(100000, '9'), 34},
      {dlugi, 47},
  };
  for (const auto& p : przypadki) EXPECT_EQ(Modulo97(p.cyfry), p.reszta) << p.cyfry.substr(0, 40);
}

// Signs, decimal commas and embedded or trailing spaces are all rejected rather than skipped or
// parsed. The message of the thrown EBlad must say the text is not a valid integer.
TEST(KontoBankowe, ZnakInnyNizCyfraKonczySieBledem) {
  for (const char* tekst : {"12 34", "1020102600001234567890 ", "12a", "+12", "-1", "1,5"})
    EXPECT_THROW(Modulo97(tekst), EBlad) << tekst;
  EXPECT_THROW(CyfryKontrolneNRB("10201026 0000123456789012"), EBlad);
  try {
    CyfryKontrolneNRB("1020 1026");
    FAIL();
  } catch (const EBlad& e) {
    EXPECT_NE(std::string(e.what()).find("nie jest poprawną liczbą całkowitą"), std::string::npos) << e.what();
  }
}
