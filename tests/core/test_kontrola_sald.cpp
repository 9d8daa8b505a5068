// The balance check's pieces: balance fields read, amounts shown to people,
// and the check of one statement.

#include <gtest/gtest.h>

#include "core/uKontrolaSald.h"

namespace {

TEST(KontrolaSald, KwotaPolaSalda) {
  const struct {
    const char* linia;
    std::optional<TKwota> kwota;
  } przypadki[] = {
      {":60F:C170315PLN1000,00", 10000000},
      {":60M:D071023EUR492,89", -4928900},
      {":62F:C170315PLN0,4", 4000},
      {":62F:C170315PLN12.5 ", 125000},
      {":60F:C170315PLN", std::nullopt},        // no amount
      {":60F:X170315PLN1,00", std::nullopt},    // no mark
      {":60F:C17031PLN1,00", std::nullopt},     // a short date
      {":60F:C170315PLN1,00X", std::nullopt},   // something after the amount
      {":60F:C170315PLN-1,00", std::nullopt},   // the mark gives the sign
      {"", std::nullopt},
  };
  for (const auto& p : przypadki) {
    const auto w = std::string_view(p.linia).substr(0, 4) == ":62F" ? SaldoZamkniecia(p.linia) : SaldoOtwarcia(p.linia);
    EXPECT_EQ(w, p.kwota) << p.linia;
  }
  EXPECT_EQ(SaldoOtwarcia(":62F:C170315PLN1,00"), std::nullopt);
}

TEST(KontrolaSald, KwotaDlaLudzi) {
  const struct {
    TKwota kwota;
    const char* tekst;
  } przypadki[] = {{0, "0,00"},          {10734500, "1 073,45"},     {-500000, "-50,00"},
                   {125, "0,0125"},      {9999990000, "999 999,00"}, {10000000000, "1 000 000,00"},
                   {-12345, "-1,2345"}};
  for (const auto& p : przypadki) EXPECT_EQ(KwotaDoRaportu(p.kwota), p.tekst);
}

TEST(KontrolaSald, JedenWyciag) {
  TKontrolaSald k;
  // Adds up: nothing to say.
  k.Otwarcie(1000000);
  k.Operacja(500000, 0);
  k.Operacja(0, 200000);
  EXPECT_EQ(k.Zamkniecie(1300000, "12", "6110"), std::nullopt);
  // The sums start again with each statement.
  k.Otwarcie(1300000);
  k.Operacja(0, 100000);
  EXPECT_EQ(k.Zamkniecie(1300000, "13", "6110"),
            "Wyciąg 13, rachunek 6110: saldo końcowe w pliku 130,00, z operacji 120,00 (różnica 10,00)");
  // Without a balance that converts, or after a new statement began, nothing is checked.
  k.Otwarcie(std::nullopt);
  k.Operacja(1, 0);
  EXPECT_EQ(k.Zamkniecie(5, "14", "6110"), std::nullopt);
  k.Otwarcie(0);
  k.Operacja(1, 0);
  EXPECT_EQ(k.Zamkniecie(std::nullopt, "15", "6110"), std::nullopt);
  k.Otwarcie(0);
  k.Porzuc();
  EXPECT_EQ(k.Zamkniecie(7, "16", "6110"), std::nullopt);
  // A closing balance without an opening one of its own is not checked either.
  EXPECT_EQ(k.Zamkniecie(7, "17", "6110"), std::nullopt);
}

// Amounts no bank writes (close to the range of an amount) do not wrap
// around into a sum that happens to match or to differ: the check says it
// cannot be made, and the next statement is checked as usual.
TEST(KontrolaSald, KwotyPozaZakresem) {
  constexpr TKwota DUZA = 8123456789012340000;
  const std::string zaDuze = "Wyciąg 1, rachunek 6110: kwoty wyciągu są zbyt duże, by sprawdzić saldo końcowe";
  TKontrolaSald k;
  k.Otwarcie(DUZA);
  k.Operacja(DUZA, 0);
  EXPECT_EQ(k.Zamkniecie(DUZA, "1", "6110"), zaDuze);
  k.Otwarcie(0);
  k.Operacja(DUZA, 0);
  k.Operacja(DUZA, 0);
  k.Operacja(0, DUZA);
  EXPECT_EQ(k.Zamkniecie(DUZA, "1", "6110"), zaDuze);
  k.Otwarcie(-DUZA);
  EXPECT_EQ(k.Zamkniecie(DUZA, "1", "6110"), zaDuze);  // the difference itself is out of range
  k.Otwarcie(0);
  k.Operacja(DUZA, 0);
  EXPECT_EQ(k.Zamkniecie(DUZA, "2", "6110"), std::nullopt);
}

}  // namespace
