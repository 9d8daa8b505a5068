// A whole run: backups and deletions, failure paths, messages and exit codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"
#include "shell/uUruchomienie.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class Przebieg : public ::testing::Test {
 protected:
  void SetUp() override {
    wejscie = tmp / "wyciag.sta";
    wyjscie = tmp / "wynik.txt";
    Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
    u.PlikFrom(wejscie);
    u.PlikTo(wyjscie);
    okno.fPozycja = FormatOId(riBGZ)->Pozycja;
  }
  TWynikPrzebiegu Uruchom() { return MakeAll(u, okno, flagi); }

  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  TUstawienia u{tmp / "Mt904_2ZKSQL.ini"};
  TOknoTestowe okno;
  TFlagiPrzebiegu flagi;
  std::string wejscie, wyjscie;
};

TEST_F(Przebieg, SukcesZKopiamiIKomunikatem) {
  u.IleKopi(3);
  for (const char* wersja : {"v1", "v2", "v3", "v4"}) {
    Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")) + wersja + "\r\n");
    ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  }
  EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));
  const std::string tresc = Odczytaj(DaneTestowe("bgz/wyciag.sta"));
  EXPECT_EQ(Odczytaj(tmp / "wyciag.bk1"), tresc + "v4\r\n");
  EXPECT_EQ(Odczytaj(tmp / "wyciag.bk2"), tresc + "v3\r\n");
  EXPECT_EQ(Odczytaj(tmp / "wyciag.bk3"), tresc + "v2\r\n");
  EXPECT_FALSE(Istnieje(tmp / "wyciag.bk4"));
  EXPECT_TRUE(Istnieje(wejscie));
  EXPECT_TRUE(kom.Powiedzial(TEKST_SUKCESU));
  EXPECT_EQ(okno.fStarty, 4);
  EXPECT_EQ(okno.fKonce, 4);
  EXPECT_EQ(okno.fMaksimum, 29);  // progress range: the input's lines
}

TEST_F(Przebieg, KomunikatSukcesuPomijanyWUkrytymITescie) {
  flagi.fStartHidden = true;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  flagi = {};
  flagi.fTest = true;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_TRUE(kom.fKomunikaty.empty());
}

TEST_F(Przebieg, KasowanieWejsciaTylkoGdyJestKopia) {
  u.KasujPlikFrom(true);
  u.IleKopi(1);
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_FALSE(Istnieje(wejscie));
  EXPECT_TRUE(Istnieje(tmp / "wyciag.bk1"));

  // Copy 1 cannot be made (a folder stands in its place): the input stays.
  Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  fs::remove(tmp / "wyciag.bk1");
  fs::create_directory(tmp / "wyciag.bk1");
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_TRUE(Istnieje(wejscie));
  EXPECT_TRUE(kom.Powiedzial("Błąd kopiowania pliku: wyciag.sta"));
}

TEST_F(Przebieg, BezKopiiNicNieJestKasowane) {
  u.KasujPlikFrom(true);
  u.IleKopi(0);
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_TRUE(Istnieje(wejscie));
  EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
}

TEST_F(Przebieg, WejscieNazwaneJakKopiaNieJestNadpisywane) {
  const std::string jakKopia = tmp / "wyciag.bk2";
  Zapisz(jakKopia, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  u.PlikFrom(jakKopia);
  u.IleKopi(3);
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_EQ(Odczytaj(jakKopia), Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  EXPECT_TRUE(Istnieje(tmp / "wyciag.bk2.bk1"));
  EXPECT_TRUE(Istnieje(tmp / "wyciag.bk2.bk2"));
  EXPECT_EQ(NazwaKopii("/a/wyciag.sta", 1), "/a/wyciag.bk1");
  EXPECT_EQ(NazwaKopii("/a.b/wyciag", 2), "/a.b/wyciag.bk2");
  EXPECT_EQ(NazwaKopii("wyciag.BK7", 1), "wyciag.BK7.bk1");
}

TEST_F(Przebieg, PrzerwanieKonczySiePorazkaBezWyniku) {
  u.KasujPlikFrom(true);
  okno.fPrzerwijPoKrokach = 5;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
  EXPECT_FALSE(Istnieje(wyjscie));
  EXPECT_TRUE(Istnieje(wejscie));
  EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
  EXPECT_TRUE(kom.Powiedzial(TEKST_NIEPOWODZENIA));
  EXPECT_FALSE(okno.fPrzerwij);  // the run ends idle
}

TEST_F(Przebieg, NieRozpoczetyBezFormatuWejsciaLubWyjscia) {
  okno.fPozycja = -1;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::NieRozpoczety);
  EXPECT_TRUE(kom.Powiedzial(TEKST_WYBIERZ_FORMAT));
  okno.fPozycja = FormatOId(riBGZ)->Pozycja;
  u.PlikFrom(tmp / "brak.sta");
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::NieRozpoczety);
  EXPECT_TRUE(kom.Powiedzial("Brak pliku wejściowego: " + (tmp / "brak.sta")));
  u.PlikFrom(wejscie);
  u.PlikTo("");
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::NieRozpoczety);
  EXPECT_TRUE(kom.Powiedzial("Nie określono pliku wynikowego!"));
  u.PlikTo(wejscie);  // the output would empty the input
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::NieRozpoczety);
  EXPECT_EQ(Odczytaj(wejscie), Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  EXPECT_EQ(okno.fStarty, 0);
}

TEST_F(Przebieg, FormatBezKonwerteraToCzytelnaPorazka) {
  // Any entry of the list that has no converter yet.
  const auto& lista = ListaFormatow();
  const auto brak = std::find_if(lista.begin(), lista.end(), [](const TFormat& f) { return !f.Obslugiwany(); });
  if (brak == lista.end()) GTEST_SKIP() << "every format has its converter";
  okno.fPozycja = brak->Pozycja;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
  EXPECT_TRUE(kom.Powiedzial(std::string("Format \"") + brak->Opis + "\" nie jest jeszcze obsługiwany"));
  EXPECT_FALSE(Istnieje(wyjscie));
}

TEST_F(Przebieg, BladWewnatrzPrzebieguJestPokazanyIBezWyniku) {
  u.PlikTo(tmp / "nie_ma_katalogu/wynik.txt");
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
  ASSERT_FALSE(kom.fKomunikaty.empty());
  EXPECT_EQ(kom.fKomunikaty.back().rodzaj, kBlad);
  EXPECT_TRUE(kom.Powiedzial("Nie można utworzyć pliku"));
  EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
  EXPECT_EQ(okno.fKonce, 1);
}

TEST_F(Przebieg, UruchomienieTylkoDoKasowania) {
  flagi.FParamKasujPlikFrom = true;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_TRUE(Istnieje(wejscie));
  u.KasujPlikFromGdyParam(true);
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_FALSE(Istnieje(wejscie));
  EXPECT_FALSE(Istnieje(wyjscie));
  EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
  EXPECT_TRUE(kom.fKomunikaty.empty());
}

TEST_F(Przebieg, PytanieOPlikWejsciowy) {
  u.AskPlikFrom(true);
  okno.fPlikToDobry = false;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::NieRozpoczety);
  EXPECT_EQ(okno.fWyboryPliku, 1);
  flagi.fPodanoPlikInWParam = true;  // the file came with "-in": no question
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_EQ(okno.fWyboryPliku, 1);
}

TEST_F(Przebieg, WpisyRaportuDajaOsobnyWynik) {
  Zapisz(wejscie, ":25:11222222223333333333333333\r\n:28C:X\r\n:60F:C170301PLN0,00\r\n:61:1703150315C1,00NTRF\r\n");
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::SukcesZRaportem);
  EXPECT_EQ(kom.fRaporty.size(), 1u);
  EXPECT_EQ(KodWyjscia(TWynikPrzebiegu::SukcesZRaportem), 3);
}

// The console program itself, run from a folder of its own so that its
// settings file (beside the executable) belongs to the test.
class Konsola : public ::testing::Test {
 protected:
  void SetUp() override {
    program = tmp / "mt940zk-cli";
    fs::copy_file(SciezkaCli(), program);
    wejscie = tmp / "wyciag.sta";
    Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  }
  TKatalogTymczasowy tmp;
  std::string program, wejscie;
};

TEST_F(Konsola, KonwersjaIKodyWyjscia) {
  TWynikProcesu w = UruchomProces(program, {"-h", "-in", wejscie, "-out", tmp / "w.txt", "-f", "14"});
  EXPECT_EQ(w.kod, 0) << w.stderrTekst;
  EXPECT_EQ(Odczytaj(tmp / "w.txt"), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));
  const std::string ini = Odczytaj(tmp / "Mt904_2ZKSQL.ini");
  EXPECT_NE(ini.find("FORMAT_LIST=0:MT940 (BPH);1:"), std::string::npos);
  EXPECT_NE(ini.find("RODZAJ_IMPORT_Z=14"), std::string::npos);
  EXPECT_TRUE(Istnieje(tmp / "wyciag.bk1"));

  w = UruchomProces(program, {"-in", tmp / "brak.sta"});  // the rest comes from the settings
  EXPECT_EQ(w.kod, 2);
  EXPECT_NE(w.stderrTekst.find("Brak pliku wejściowego"), std::string::npos);

  w = UruchomProces(program, {"-f", "x14"});
  EXPECT_EQ(w.kod, 2);
  EXPECT_NE(w.stderrTekst.find("nie jest poprawną liczbą całkowitą"), std::string::npos);

  Zapisz(tmp / "pusty.sta", "");  // no operation: the conversion fails
  w = UruchomProces(program, {"-in", tmp / "pusty.sta", "-f", "0"});
  EXPECT_EQ(w.kod, 1);

  Zapisz(wejscie, ":25:X\r\n:28C:7\r\n:60F:C179999PLN0,00\r\n:61:1703150315C1,00NTRF\r\n");
  w = UruchomProces(program, {"-in", wejscie, "-f", "14"});
  EXPECT_EQ(w.kod, 3);
  EXPECT_NE(w.stderrTekst.find("Błąd w konwersji daty w linni 1, typ Data otwarcia"), std::string::npos);
}

TEST_F(Konsola, PomocPoPolsku) {
  const TWynikProcesu w = UruchomProces(program, {"--help"});
  EXPECT_EQ(w.kod, 0);
  EXPECT_NE(w.stdoutTekst.find("Użycie: mt940zk-cli"), std::string::npos);
  EXPECT_NE(w.stdoutTekst.find("14: Home Banking BGŻ – MT940"), std::string::npos);
  EXPECT_FALSE(Istnieje(tmp / "Mt904_2ZKSQL.ini"));
}

}  // namespace
