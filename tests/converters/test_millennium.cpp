// Bank Millennium (CSV): golden import file, the hooks' rules, bad input, the
// console program and the shared sample.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/uKwota.h"
#include "core/uTekst.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string NAGLOWEK =
    "\"Numer rachunku: 12 1160 2202 0000 0000 1234 5678\",\"Waluta: PLN\",\"\",\"Data od: 2017-05-01\","
    "\"Data do: 2017-05-31\"\r\n";

struct TKonwersja {
  TWynikPrzebiegu wynik;
  std::vector<std::vector<std::string>> linie;
  std::vector<std::string> raport;  // plain lines of the report shown, if any
  bool jestWyjscie = false;
};

TKonwersja Konwertuj(const std::string& aTresc) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "we.csv", aTresc);
  TNagrywaczKomunikatow nagrywacz;
  TKonwersja k;
  k.wynik = KonwertujTestowo(riMillenniumCSV, tmp / "we.csv", tmp / "wy.txt");
  k.jestWyjscie = Istnieje(tmp / "wy.txt");
  if (k.jestWyjscie) k.linie = PolaImportu(tmp / "wy.txt");
  if (!nagrywacz.fRaporty.empty()) k.raport = nagrywacz.fRaporty.back();
  return k;
}

bool RaportZawiera(const std::vector<std::string>& aRaport, const std::string& aTekst) {
  for (const auto& l : aRaport)
    if (l.find(aTekst) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(MillenniumCSV, PlikWzorcowyBajtWBajt) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  EXPECT_EQ(KonwertujTestowo(riMillenniumCSV, DaneTestowe("millennium/wyciag.csv"), tmp / "wy.txt"),
            TWynikPrzebiegu::SukcesZRaportem);
  EXPECT_EQ(Odczytaj(tmp / "wy.txt"), Odczytaj(DaneTestowe("millennium/wyciag_oczekiwany.txt")));
  // The one value that did not convert: the empty amount of operation 4.
  ASSERT_EQ(nagrywacz.fRaporty.size(), 1u);
  EXPECT_EQ(nagrywacz.fTytulyRaportow[0], "Import wyciągu");
  ASSERT_EQ(nagrywacz.fRaporty[0].size(), 1u);
  EXPECT_TRUE(RaportZawiera(nagrywacz.fRaporty[0],
                            "Błąd w konwersji liczby zmiennoprzecinkowej w linni 4, typ Kwota oper."));
}

TEST(MillenniumCSV, StronaKwotaKontoINazwaZWiersza) {
  struct {
    std::string kwota, kierunek, nazwa;
    const char *przychod, *rozchod, *konto, *kontrahent, *adres;
  } przypadki[] = {
      {"12345", "Z RACHUNKU: 10 1020 1026", "Nazwa: Firma Alfa ul. Polna 5", "123.45", "0", "1010201026",
       "Firma Alfa ul. Polna 5", " Polna 5"},
      {"5", "\"z Rachunku :77\"", "\"Nazwa: Jan Kowalski\"", "0.05", "0", "77", "Jan Kowalski", ""},
      {"100", "ZRACHUNKU:1", "Nazwa: Firma UL. Polna", "1", "0", "1", "Firma UL. Polna", ""},
      {"250000", "Na rachunek: 21 1140", "Nazwa:  Sklep ul. Długa 1 ", "0", "2500", "211140", "Sklep ul. Długa 1",
       " Długa 1"},
      {"7", "PRZELEW", "Sklep", "0", "0.07", "PRZELEW", "Sklep", ""},
      // Fractions of a grosz round half to even on the fourth decimal.
      {"\"0,015\"", "Z rachunku: 1", "a", "0.0002", "0", "1", "a", ""},
      {"0.005", "Z rachunku: 1", "a", "0", "0", "1", "a", ""},
      {"\"-0,015\"", "Z rachunku: 1", "a", "-0.0002", "0", "1", "a", ""},
  };
  for (const auto& p : przypadki) {
    const std::string wiersz =
        "1,x,x,x,2017-05-02," + p.kwota + ",x,x," + p.kierunek + "," + p.nazwa + ",Tytuł: test\r\n";
    const TKonwersja k = Konwertuj(NAGLOWEK + W1250(wiersz));
    ASSERT_EQ(k.linie.size(), 1u) << wiersz;
    const auto& l = k.linie[0];
    ASSERT_EQ(l.size(), 26u) << wiersz;
    EXPECT_EQ(l[9], p.przychod) << wiersz;
    EXPECT_EQ(l[10], p.przychod) << wiersz;  // PLN statement
    EXPECT_EQ(l[11], p.rozchod) << wiersz;
    EXPECT_EQ(l[12], p.rozchod) << wiersz;
    EXPECT_EQ(l[19], W1250(p.konto)) << wiersz;
    EXPECT_EQ(l[16], W1250(p.kontrahent)) << wiersz;
    EXPECT_EQ(l[17], W1250(p.adres)) << wiersz;
    EXPECT_EQ(l[8], "test") << wiersz;
  }
}

TEST(MillenniumCSV, WalutaInnaNizPLNZostawiaPustePolaPLN) {
  const TKonwersja k = Konwertuj(
      "Numer rachunku: 12 1160 2202,Waluta: EUR,,Data od: 2017-05-01,Data do: 2017-05-31\r\n"
      "1,x,x,x,2017-05-02,1050,x,x,Z rachunku: 1,Nazwa: a,Tytuł: b\r\n");
  ASSERT_EQ(k.linie.size(), 1u);
  EXPECT_EQ(k.linie[0][9], "10.5");
  EXPECT_EQ(k.linie[0][10], "0");
  EXPECT_EQ(k.linie[0][2], "20170501");
  EXPECT_EQ(k.linie[0][5], "11602202");
}

TEST(MillenniumCSV, WierszeZaKrotkieIZlePlikiNieZatrzymujaKonwersji) {
  using namespace std::string_literals;  // the length of a literal with NUL bytes in it is the literal's own
  const std::string dlugaLinia(1 << 20, 'x');
  struct {
    const char* opis;
    std::string tresc;
    TWynikPrzebiegu wynik;
    std::size_t linii;
  } przypadki[] = {
      // An empty file holds no statement: it fails and leaves no output.
      {"empty file", "", TWynikPrzebiegu::Niepowodzenie, 0},
      {"header only", NAGLOWEK, TWynikPrzebiegu::Sukces, 0},
      {"only separators", ",,,,\r\n,,,,,,,,,,,,,\r\n,\r\n", TWynikPrzebiegu::SukcesZRaportem, 2},
      {"a 1 MB line", NAGLOWEK + dlugaLinia + "\r\n", TWynikPrzebiegu::SukcesZRaportem, 1},
      {"lone quotes", "\"\r\n\"\r\n\"\"\"\r\n", TWynikPrzebiegu::SukcesZRaportem, 2},
      {"binary bytes", "\0\x01\xFF,\"\0\r\n\x1A,,,,,,,,,,\0\r\n"s, TWynikPrzebiegu::SukcesZRaportem, 1},
      // Cut in the middle of its last row: that row is reported, not imported.
      {"cut in the last row", NAGLOWEK + "1,x,x,x,2017-05-02,1050,x,x,Z rachunku: 12 34", TWynikPrzebiegu::SukcesZRaportem,
       0},
  };
  for (const auto& p : przypadki) {
    const TKonwersja k = Konwertuj(p.tresc);
    EXPECT_EQ(k.wynik, p.wynik) << p.opis;
    EXPECT_EQ(k.jestWyjscie, p.wynik != TWynikPrzebiegu::Niepowodzenie) << p.opis;
    EXPECT_EQ(k.linie.size(), p.linii) << p.opis;
    for (const auto& l : k.linie) EXPECT_EQ(l.size(), 26u) << p.opis;
  }
}

TEST(MillenniumCSV, KrotkiWierszDajeZeraIWpisyRaportuAResztaSieKonwertuje) {
  const TKonwersja k = Konwertuj(NAGLOWEK +
                                 "7,x,x,x,2017-05-02\r\n"
                                 "8,x,x,x,2017-05-03,990,x,x,Z rachunku: 1,Nazwa: a,Tytuł: b\r\n");
  ASSERT_EQ(k.linie.size(), 2u);
  EXPECT_EQ(k.linie[0][14], "2017-05-02");
  EXPECT_EQ(k.linie[0][11], "0");  // no side label: a debit of 0
  EXPECT_EQ(k.linie[0][15], "7");
  EXPECT_EQ(k.linie[1][9], "9.9");
  EXPECT_EQ(k.linie[1][15], "8");
  EXPECT_TRUE(RaportZawiera(k.raport, "Błąd w konwersji liczby zmiennoprzecinkowej w linni 7, typ Kwota oper."));
  EXPECT_FALSE(RaportZawiera(k.raport, "w linni 8"));
}

TEST(MillenniumCSV, BrakPlikuWejsciowegoNieTworzyWyjscia) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  EXPECT_EQ(KonwertujTestowo(riMillenniumCSV, tmp / "brak.csv", tmp / "wy.txt"), TWynikPrzebiegu::NieRozpoczety);
  EXPECT_TRUE(nagrywacz.Powiedzial("Brak pliku wejściowego: " + tmp / "brak.csv"));
  EXPECT_FALSE(Istnieje(tmp / "wy.txt"));
}

TEST(MillenniumCSV, ProgramKonsolowy) {
  TKatalogTymczasowy tmp;
  // The console program keeps its settings beside itself: run a copy.
  const std::string cli = tmp / NazwaCli();
  fs::copy_file(SciezkaCli(), cli);

  // A successful run keeps backup copies beside its input: convert a copy.
  const std::string we = tmp / "wyciag.csv";
  fs::copy_file(DaneTestowe("millennium/wyciag.csv"), we);
  const TWynikProcesu ok = UruchomProces(cli, {"-h", "-in", we, "-out", tmp / "wy.txt", "-f", "8"});
  EXPECT_EQ(ok.kod, 3) << ok.stderrTekst;  // converted; the report lists the empty amount
  EXPECT_EQ(Odczytaj(tmp / "wy.txt"), Odczytaj(DaneTestowe("millennium/wyciag_oczekiwany.txt")));
  EXPECT_NE(ok.stderrTekst.find("typ Kwota oper."), std::string::npos);
  EXPECT_EQ(Odczytaj(tmp / "wyciag.bk1"), Odczytaj(we));

  const TWynikProcesu brak = UruchomProces(cli, {"-h", "-in", tmp / "brak.csv", "-out", tmp / "wy2.txt", "-f", "8"});
  EXPECT_EQ(brak.kod, 2);
  EXPECT_NE(brak.stderrTekst.find("Brak pliku wejściowego"), std::string::npos) << brak.stderrTekst;
  EXPECT_FALSE(Istnieje(tmp / "wy2.txt"));
}

// A hand-made file with the bank's history layout (one column per value,
// amounts with a point), not the statement layout this converter reads: it
// must convert line for line without failing, and where the columns meet the
// statement layout the values arrive where they belong.
TEST(MillenniumCSV, PrzykladWspolny) {
  const std::string plik = KatalogWspolny() + "/samples/real/csv-millennium/millennium_sample.csv";
  if (!Istnieje(plik)) GTEST_SKIP() << "brak " << plik;
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  EXPECT_EQ(KonwertujTestowo(riMillenniumCSV, plik, tmp / "wy.txt"), TWynikPrzebiegu::SukcesZRaportem);
  int linii = 0;
  // The amount column of the statement layout holds names here: nothing converts.
  EXPECT_EQ(SaldoImportu(tmp / "wy.txt", &linii), 0);
  EXPECT_EQ(linii, 3);
  // Column 7 ("Obciążenia", the debits) lands in "Dod. opis": its sum is the file's debit total.
  TKwota obciazenia = 0;
  for (const auto& l : PolaImportu(tmp / "wy.txt")) {
    ASSERT_EQ(l.size(), 26u);
    if (!l[21].empty()) obciazenia += *ParsujKwote(ZamienTekst(".", ",", l[21]));
  }
  EXPECT_EQ(obciazenia, -584900);
  ASSERT_EQ(nagrywacz.fRaporty.size(), 1u);
  int wpisyKwoty = 0;
  for (const auto& l : nagrywacz.fRaporty[0]) wpisyKwoty += l.find("typ Kwota oper.") != std::string::npos;
  EXPECT_EQ(wpisyKwoty, 3);
}

TEST(MillenniumCSV, BladZapisuKonczyPrzebiegNiepowodzeniem) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  const std::string wyjscie = tmp / "brak_katalogu/wy.txt";
  EXPECT_EQ(KonwertujTestowo(riMillenniumCSV, DaneTestowe("millennium/wyciag.csv"), wyjscie),
            TWynikPrzebiegu::Niepowodzenie);
  EXPECT_TRUE(nagrywacz.Powiedzial("Nie można utworzyć pliku: " + wyjscie));
  EXPECT_FALSE(Istnieje(wyjscie));
}
