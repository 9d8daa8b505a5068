/*
 * Checks TKwota parsing, its rejections and its import text, then dates. Parsing scales by 10 000
 * (four decimal places), rounds halves to even, and rejects text that is no number or overflows
 * int64. The date tests cover DataNaTekst, the round trip of ZbudujDate and RozlozDate, and
 * ParsujDateRMD, which refuses days that do not exist.
 */
#include <gtest/gtest.h>

#include "core/uData.h"
#include "core/uKwota.h"

// Halves of the last unit go to the even neighbour. "0,00015" is 1.5 units and becomes 2, and
// "1,23445" is 12344.5 and stays 12344. "0,000250001" is just over 2.5 and becomes 3.
// "922337203685477,5807" is exactly INT64_MAX units.
TEST(Kwota, ParsujeDokladnieIZaokraglaPolowkiDoParzystej) {
  struct {
    const char* tekst;
    TKwota oczekiwana;
  } przypadki[] = {
      {"123,45", 1234500},     {"0,0001", 1},           {"-5,5", -55000},       {"10", 100000},
      {" 1234,50 ", 12345000}, {"+7", 70000},           {"0,00005", 0},         {"0,00015", 2},
      {"0,000250001", 3},      {"1,23455", 12346},      {"1,23445", 12344},     {"-0,00015", -2},
      {",5", 5000},            {"5,", 50000},           {"1E3", 10000000},      {"1,5E-2", 150},
      {"000123,4", 1234000},   {"922337203685477,5807", INT64_MAX},
      // Fourteen digits before the decimals add up at once, more take the long way.
      {"99999999999999,9999", 999999999999999999}, {"123456789012345,6789", 1234567890123456789},
      // Leading zeros count for nothing, however many.
      {"000000035390,31", 353903100}, {"0000000000000000000012,5", 125000}, {"00", 0}, {"0,5", 5000},
      {"-000,01", -100},
  };
  for (const auto& p : przypadki) {
    const auto k = ParsujKwote(p.tekst);
    ASSERT_TRUE(k.has_value()) << p.tekst;
    EXPECT_EQ(*k, p.oczekiwana) << p.tekst;
  }
}

TEST(Kwota, OdrzucaTekstyNiebedaceLiczba) {
  // "922337203685477,5808" is one unit past INT64_MAX, so it must fail. A dot is no decimal
  // separator for this parser.
  for (const char* tekst : {"", " ", "abc", "1,2,3", "1.5", "12a", "-", ",", "1E", "--1", "922337203685477,5808",
                            "99999999999999999999"}) {
    EXPECT_FALSE(ParsujKwote(tekst).has_value()) << tekst;
  }
}

TEST(Kwota, TekstWLiniiImportuJestNajkrotszy) {
  struct {
    TKwota kwota;
    const char* tekst;
  } przypadki[] = {{12345000, "1234.5"}, {1000000, "100"}, {100, "0.01"}, {12345, "1.2345"},
                   {0, "0"},             {1, "0.0001"},    {-55000, "-5.5"}, {INT64_MIN, "-922337203685477.5808"}};
  // Trailing zeros are dropped: 12345000 units is 1234,5000 and prints as "1234.5". INT64_MIN
  // prints in full, although its absolute value has no int64.
  for (const auto& p : przypadki) EXPECT_EQ(KwotaNaTekst(".", "", p.kwota), p.tekst);
}

TEST(Data, TekstDatyWLiniiImportu) {
  EXPECT_EQ(DataNaTekst(TData{}), "");
  // A time of 14:30 adds "-14-30", but seconds alone (0:00:59) add nothing; year 1 is not padded
  // to four digits.
  EXPECT_EQ(DataNaTekst(*ZbudujDate(2017, 3, 15)), "2017-03-15");
  EXPECT_EQ(DataNaTekst(*ZbudujDate(2017, 3, 15, 14, 30)), "2017-03-15-14-30");
  EXPECT_EQ(DataNaTekst(*ZbudujDate(2017, 3, 15, 0, 0, 59)), "2017-03-15");
  EXPECT_EQ(DataNaTekst(*ZbudujDate(1, 1, 1)), "1-01-01");
}

TEST(Data, RozkladIZlozenieSaOdwrotne) {
  // 1900 and 2100 are no leap years and 2000 is; day 28 exists in every month, so every pair must
  // build.
  for (int rok : {1899, 1900, 1970, 2000, 2024, 2100}) {
    for (int m = 1; m <= 12; ++m) {
      const auto d = ZbudujDate(rok, m, 28, 23, 59, 58);
      ASSERT_TRUE(d);
      const TSkladnikiDaty s = RozlozDate(*d);
      EXPECT_EQ(s.rok, rok);
      EXPECT_EQ(s.miesiac, m);
      EXPECT_EQ(s.dzien, 28);
      EXPECT_EQ(s.godzina, 23);
      EXPECT_EQ(s.minuta, 59);
      EXPECT_EQ(s.sekunda, 58);
    }
  }
}

TEST(Data, ParsujeRokMiesiacDzienINieprzyjmujeNieistniejacychDni) {
  EXPECT_EQ(ParsujDateRMD("2017-03-15"), ZbudujDate(2017, 3, 15));
  // A two-digit year "17" becomes 2017, and one-digit months and days are accepted.
  EXPECT_EQ(ParsujDateRMD("17-3-5"), ZbudujDate(2017, 3, 5));
  EXPECT_EQ(ParsujDateRMD("2024-02-29"), ZbudujDate(2024, 2, 29));
  for (const char* zly : {"2023-02-29", "2017-13-01", "2017-00-10", "2017-03-32", "20-03-15x", "0", "",
                          "2017-03", "2017/03/15", "201-03-15", "2017-003-15", "20ab-03-15"}) {
    EXPECT_FALSE(ParsujDateRMD(zly).has_value()) << zly;
  }
}
