// BRE Bank: the own account becomes a file name in per-account runs, the
// bank's real exports (several statements and accounts, SOH/ETX framing,
// LF line ends, ISO 8859-2) convert and reconcile with their balances.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/converters/PomocMT940.h"

namespace fs = std::filesystem;

namespace {

std::string Wyciag(const std::string& aLiniaKonta) {
  return aLiniaKonta + "\n:28C:1/1\n:60F:C170315PLN100,00\n:61:1703150315CN5,00NTRF\n:86:TYT.: x\n:62F:C170315PLN105,00\n";
}

// An account text that is no plain file name ends the run with a message,
// and nothing is written: not in the output folder, not beside it.
TEST(BreBankWieleKont, RachunekNiebedacyNazwaPlikuNiczegoNieZapisuje) {
  const std::string dobry = Wyciag(":25:PL61109010140000071219812874");
  const std::string przypadki[] = {
      ":25:PL../../ucieczka", ":25:PL..\\..\\ucieczka", ":25:PL/tmp/ucieczka", ":25:PL..", ":25:", ":25:PL12\x07",
  };
  for (const auto& konto : przypadki) {
    SCOPED_TRACE(konto);
    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow nagrywacz;
    const std::string katalog = tmp / "a/konta";
    fs::create_directories(katalog);
    // A good account first: a refused one must not leave half a set behind.
    Zapisz(tmp / "wyciag.sta", dobry + Wyciag(konto));
    EXPECT_EQ(KonwertujTestowo(riBreBank, tmp / "wyciag.sta", katalog, true), TWynikPrzebiegu::Niepowodzenie);
    EXPECT_TRUE(nagrywacz.Powiedzial("nie może być nazwą pliku wynikowego"));
    EXPECT_TRUE(PlikiWKatalogu(katalog).empty());
    EXPECT_EQ(PlikiWKatalogu(tmp / "a"), std::vector<std::string>{"konta"});
    EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()), (std::vector<std::string>{"a", "wyciag.sta"}));
  }
}

TEST(BreBankWieleKont, RachunekZbytDlugiNaNazwePlikuKonczySieKomunikatem) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  const std::string katalog = tmp / "konta";
  fs::create_directory(katalog);
  Zapisz(tmp / "wyciag.sta", Wyciag(":25:PL" + std::string(400, '1')));
  EXPECT_EQ(KonwertujTestowo(riBreBank, tmp / "wyciag.sta", katalog, true), TWynikPrzebiegu::Niepowodzenie);
  ASSERT_FALSE(nagrywacz.fKomunikaty.empty());
  EXPECT_EQ(nagrywacz.fKomunikaty.front().rodzaj, kBlad);
  EXPECT_TRUE(PlikiWKatalogu(katalog).empty());
}

// Windows-1250 exports keep their letters; ISO 8859-2 ones get theirs.
TEST(BreBank, LiteryZISO88592IWindows1250DajaTeSameZnaki) {
  const std::string iso = "\xA1\xA6\xAC\xB1\xB6\xBC";     // ĄŚŹąśź in ISO 8859-2
  const std::string cp1250 = "\xA5\x8C\x8F\xB9\x9C\x9F";  // the same in Windows-1250
  const std::string wspolne = W1250("ĆĘŁŃÓŻćęłńóż");     // equal in both
  const auto w = KonwertujTresc(
      riBreBank, ":25:PL61109010140000071219812874\n:28C:1/1\n:60F:C170315PLN1,00\n:61:1703150315CN5,00NTRF\n"
                 ":86:770;DLA: " + iso + ";TYT.: " + cp1250 + wspolne + "\n:62F:C170315PLN6,00\n");
  ASSERT_EQ(w.linie.size(), 1u);
  EXPECT_EQ(w.linie[0][16], cp1250);
  EXPECT_EQ(w.linie[0][8], cp1250 + wspolne);
}

// The keys of the details are matched as whole words, the ":86:" tag being
// no part of the first key; of several matching fields the last one wins.
TEST(BreBank, KluczeSzczegolowJakoCaleSlowa) {
  const struct {
    const char* szczegoly;
    const char* konto;
    const char* nazwa;
    const char* opis;
  } przypadki[] = {
      {":86:RACH.:12 3456 7890;OD:  Firma ABC ;TYT.: Faktura 1/2017", "1234567890", "Firma ABC", "Faktura 1/2017"},
      {":86:770 PRZELEW; Z RACH.: 11 22; OD: Jan; RODZAJ SKLADKI: 51; KOD: 999; TYT.: ZUS", "1122", "Jan", "ZUS"},
      {":86:770; od: Pierwszy; dla: Drugi; tyt.: a; TYT.: b", "", "Drugi", "b"},
      {":86:770; NA RACH.: 9; RACHUNEK: 8; DLAWCA: X; TYTUL: Y", "9", "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.szczegoly);
    const auto w = KonwertujTresc(riBreBank, ":25:PL61109010140000071219812874\n:28C:1/1\n:60F:C170315PLN1,00\n"
                                             ":61:1703150315CN5,00NTRF\n" +
                                                 std::string(p.szczegoly) + "\n:62F:C170315PLN6,00\n");
    ASSERT_EQ(w.linie.size(), 1u);
    EXPECT_EQ(w.linie[0][19], p.konto);
    EXPECT_EQ(w.linie[0][16], p.nazwa);
    EXPECT_EQ(w.linie[0][8], p.opis);
  }
}

class BreBankProbki : public ::testing::Test {
 protected:
  void SetUp() override {
    fKatalog = KatalogWspolny() + "/samples/real/mt940-mbank";
    if (!fs::is_directory(fKatalog)) GTEST_SKIP() << "brak przykładowych plików: " << fKatalog;
  }
  std::string Probka(const std::string& aNazwa) const { return fKatalog + "/" + aNazwa; }

  // Converts a sample into one file and checks what every run must hold.
  std::string KonwertujDoPliku(const std::string& aNazwa, TWynikPrzebiegu aWynik = TWynikPrzebiegu::Sukces) {
    const std::string wyjscie = fTmp / (aNazwa + ".txt");
    EXPECT_EQ(KonwertujTestowo(riBreBank, Probka(aNazwa), wyjscie), aWynik);
    for (const auto& pola : PolaImportu(wyjscie)) {
      EXPECT_EQ(pola.size(), 26u);
      for (const auto& pole : pola)
        for (unsigned char c : pole) EXPECT_GE(c, 0x20) << "znak sterujący w polu: " << pole;
    }
    return wyjscie;
  }

  std::string fKatalog;
  TKatalogTymczasowy fTmp;
  TNagrywaczKomunikatow fNagrywacz;
};

TEST_F(BreBankProbki, WyciagiZSaldamiUzgadniajaSieZImportem) {
  for (const char* nazwa : {"mBank_mt940.sta", "MT940_multiple_accounts.txt"}) {
    SCOPED_TRACE(nazwa);
    const TBilansWyciagow bilans = BilansWyciagow(Odczytaj(Probka(nazwa)));
    ASSERT_GT(bilans.operacji, 0);
    int linii = 0;
    EXPECT_EQ(SaldoImportu(KonwertujDoPliku(nazwa), &linii), bilans.zmianaSald);
    EXPECT_EQ(linii, bilans.operacji);
  }
}

TEST_F(BreBankProbki, WieleRachunkowWJednymPlikuDajePlikNaRachunek) {
  const std::string nazwa = "MT940_multiple_accounts.txt";
  const TBilansWyciagow bilans = BilansWyciagow(Odczytaj(Probka(nazwa)));
  const std::string katalog = fTmp / "konta";
  fs::create_directory(katalog);
  EXPECT_EQ(KonwertujTestowo(riBreBank, Probka(nazwa), katalog, true), TWynikPrzebiegu::Sukces);

  // Eight statements, two of them without operations.
  const std::vector<std::string> oczekiwane = {
      "12114010100000579009005001.txt", "19114010100000579009004002.txt", "35114010100000579009004005.txt",
      "46114010100000579009004001.txt", "82114010100000579009005002.txt", "89114010100000579009004003.txt"};
  ASSERT_EQ(PlikiWKatalogu(katalog), oczekiwane);
  long long saldo = 0;
  int linii = 0;
  for (const auto& plik : oczekiwane) {
    int ile = 0;
    saldo += SaldoImportu(katalog + "/" + plik, &ile);
    linii += ile;
    for (const auto& pola : PolaImportu(katalog + "/" + plik)) EXPECT_EQ(pola[5], plik.substr(2, 8)) << plik;
  }
  EXPECT_EQ(saldo, bilans.zmianaSald);
  EXPECT_EQ(linii, bilans.operacji);
  // The export is in ISO 8859-2; its letters arrive in Windows-1250.
  EXPECT_NE(Odczytaj(katalog + "/46114010100000579009004001.txt").find(W1250("96-300 ŚWINOUJŚCIE")),
            std::string::npos);
}

// These cannot reconcile: entries were removed from one, one has no closing
// balance, the last is an interim MT942 report without balances. Only the
// first says so in the report: the others cannot be checked.
TEST_F(BreBankProbki, WyciagiBezUzgodnieniaDajaWszystkieOperacje) {
  int linii = 0;
  SaldoImportu(KonwertujDoPliku("with_newline_in_tnr.sta", TWynikPrzebiegu::SukcesZRaportem), &linii);
  EXPECT_EQ(linii, 2);
  EXPECT_EQ(TekstyRaportow(fNagrywacz),
            std::vector<std::string>{"Wyciąg 3, rachunek 29114010810000267002001002: saldo końcowe w pliku 860,17, "
                                     "z operacji 89,46 (różnica 770,71)"});

  // The last operation, with no closing balance after it, is kept too.
  const long long saldo = SaldoImportu(KonwertujDoPliku("MT940_IPH.txt"), &linii);
  EXPECT_EQ(linii, 24);
  EXPECT_EQ(saldo, 340109'7000LL - 15'0000LL);

  // No opening balance: the dates stay empty and the report says so.
  const auto pola = PolaImportu(KonwertujDoPliku("mBank_mt942.sta", TWynikPrzebiegu::SukcesZRaportem));
  ASSERT_EQ(pola.size(), 3u);
  EXPECT_EQ(pola[0][0], "");
  EXPECT_EQ(pola[2][9], "0.01");
}

}  // namespace
