// BGŻ Home Banking and Minibank24: whole statements against golden import
// files, and the dialect rules one by one.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

struct TPrzypadekGolden {
  TRodzImport id;
  const char* wejscie;
  const char* oczekiwany;
};

class GoldenMT940 : public ::testing::TestWithParam<TPrzypadekGolden> {};

TEST_P(GoldenMT940, ImportZgadzaSieBajtWBajt) {
  const auto& p = GetParam();
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  const std::string wyjscie = tmp / "wynik.txt";
  EXPECT_EQ(KonwertujTestowo(p.id, DaneTestowe(p.wejscie), wyjscie), TWynikPrzebiegu::Sukces);
  EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(DaneTestowe(p.oczekiwany)));
  EXPECT_TRUE(kom.fRaporty.empty());
}

INSTANTIATE_TEST_SUITE_P(Dialekty, GoldenMT940,
                         ::testing::Values(TPrzypadekGolden{riBGZ, "bgz/wyciag.sta", "bgz/wyciag.oczekiwany.txt"},
                                           TPrzypadekGolden{riMinibank24, "minibank24/wyciag.emt",
                                                            "minibank24/wyciag.oczekiwany.txt"}));

TEST(Bgz, ImportUzgadniaSieZSaldamiWyciagu) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  const std::string wyjscie = tmp / "wynik.txt";
  ASSERT_EQ(KonwertujTestowo(riBGZ, DaneTestowe("bgz/wyciag.sta"), wyjscie), TWynikPrzebiegu::Sukces);
  const TBilansWyciagow b = BilansWyciagow(Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  // Amounts of both currencies count: the import keeps them in "Przychód"/"Rozchód".
  EXPECT_EQ(SaldoImportu(wyjscie), b.zmianaSald);
}

// One operation in a small BGŻ statement; returns the import line's fields.
std::vector<std::string> JednaOperacjaBgz(const std::string& a61, const std::string& a86 = ":86:1?00X",
                                          const std::string& aZamkniecie = ":62F:C170101PLN0,00\r\n") {
  TKatalogTymczasowy tmp;
  const std::string wejscie = tmp / "w.sta", wyjscie = tmp / "w.txt";
  Zapisz(wejscie, ":25:11222222223333333333333333\r\n:28C:7\r\n:60F:C170101PLN0,00\r\n" + a61 + "\r\n" + a86 +
                      "\r\n" + aZamkniecie);
  TNagrywaczKomunikatow kom;
  KonwertujTestowo(riBGZ, wejscie, wyjscie);
  const auto wiersze = PolaImportu(wyjscie);
  return wiersze.empty() ? std::vector<std::string>{} : wiersze.front();
}

TEST(Bgz, StronaIKwotaZLinii61) {
  struct {
    const char* linia;
    const char* przychod;
    const char* rozchod;
  } przypadki[] = {
      {":61:1703150315C1234,50NTRF", "1234.5", "0"},
      {":61:1703150315D99,99NTRF", "0", "99.99"},
      {":61:1703150315RC5,00NTRF", "0", "5"},    // a credit taken back: money out
      {":61:1703150315RD5,10NTRF", "5.1", "0"},  // a debit taken back: money in
      {":61:1703150315c7,00NTRF", "7", "0"},     // side letters in either case
      {":61:1703150315C1000NTRF", "1000", "0"},  // no comma: the digits, not a guess of two
      {":61:1703150315D7,5NTRF", "0", "7.5"},    // one decimal digit: not cut into the code
  };
  for (const auto& p : przypadki) {
    const auto pola = JednaOperacjaBgz(p.linia);
    ASSERT_EQ(pola.size(), 26u) << p.linia;
    EXPECT_EQ(pola[9], p.przychod) << p.linia;
    EXPECT_EQ(pola[11], p.rozchod) << p.linia;
  }
}

TEST(Bgz, PolaSzczegolowCzytanePozycyjnie) {
  // Fewer than 12 fields: the missing pieces are empty, the spaces stay.
  // The file ends without a closing balance: the operation is still written.
  const auto pola = JednaOperacjaBgz(":61:1703150315C1,00NTRF", ":86:1?00A?10B?3899", "");
  ASSERT_EQ(pola.size(), 26u);
  EXPECT_EQ(pola[19], "3899");
  EXPECT_EQ(pola[16], "  ");
  EXPECT_EQ(pola[8], "  ");
}

TEST(Minibank24, NumerRachunkuIWyciaguBezSeparatorow) {
  TKatalogTymczasowy tmp;
  const std::string wejscie = tmp / "w.emt", wyjscie = tmp / "w.txt";
  Zapisz(wejscie,
         ":25:PL 10-2030-4050/6070\r\n:28C:12/5\r\n:60F:C170101PLN0,00\r\n:61:170315CN123,45NTRF\r\n"
         ":86:>20A\r\n:62F:C170101PLN123,45\r\n");
  TNagrywaczKomunikatow kom;
  ASSERT_EQ(KonwertujTestowo(riMinibank24, wejscie, wyjscie), TWynikPrzebiegu::Sukces);
  const auto wiersze = PolaImportu(wyjscie);
  ASSERT_EQ(wiersze.size(), 1u);
  EXPECT_EQ(wiersze[0][2], "125");
  EXPECT_EQ(wiersze[0][5], "20304050");  // characters 3 to 10 of 10203040506070
  EXPECT_EQ(wiersze[0][9], "123.45");
  EXPECT_EQ(wiersze[0][10], "123.45");
}

}  // namespace
