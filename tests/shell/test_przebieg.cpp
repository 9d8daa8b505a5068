// A whole run: backups and deletions, failure paths, messages and exit codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/uTekst.h"
#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"
#include "shell/uUruchomienie.h"
#include "tests/converters/PomocMT940.h"
#include "tests/shell/PomocPrzebiegu.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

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
  // Progress range: the bytes of the last run's input ("v4" and its break appended), reached at the end.
  EXPECT_EQ(okno.fMaksimum, static_cast<long long>(Odczytaj(DaneTestowe("bgz/wyciag.sta")).size()) + 4);
  EXPECT_EQ(okno.fPostep, okno.fMaksimum);
}

// The success message says what was written: how many operations, into
// which file, or into how many files of the per-account folder.
TEST_F(Przebieg, KomunikatSukcesuMowiCoZapisano) {
  const auto linii = PolaImportu(DaneTestowe("bgz/wyciag.oczekiwany.txt")).size();
  ASSERT_EQ(linii, 4u);
  TZapisano zapisano;
  ASSERT_EQ(MakeAll(u, okno, flagi, &zapisano), TWynikPrzebiegu::Sukces);
  EXPECT_EQ(zapisano.linii, 4);
  ASSERT_EQ(kom.fKomunikaty.size(), 1u);
  EXPECT_EQ(kom.fKomunikaty[0].tekst, std::string(TEKST_SUKCESU) + "\r\nZapisano 4 operacje do pliku: " + wyjscie);

  // Two accounts of BRE in their own files.
  const std::string katalog = tmp / "konta";
  std::filesystem::create_directory(katalog);
  Zapisz(wejscie, std::string(WYCIAG_BRE) + ZamienTekst("PL6110", "PL2710", WYCIAG_BRE));
  u.PlikTo(katalog);
  u.WielePlik(true);
  okno.fPozycja = FormatOId(riBreBank)->Pozycja;
  okno.fWielePlikow = true;
  kom.fKomunikaty.clear();
  ASSERT_EQ(MakeAll(u, okno, flagi, &zapisano), TWynikPrzebiegu::Sukces);
  ASSERT_EQ(kom.fKomunikaty.size(), 1u);
  EXPECT_EQ(kom.fKomunikaty[0].tekst,
            std::string(TEKST_SUKCESU) + "\r\nZapisano 2 operacje w 2 plikach w katalogu: " + katalog);
}

TEST(TekstSukcesu, LiczbaZOdmiana) {
  const struct {
    long long ile;
    const char* tekst;
  } przypadki[] = {{0, "0 operacji"},   {1, "1 operację"},   {2, "2 operacje"},     {4, "4 operacje"},
                   {5, "5 operacji"},   {11, "11 operacji"}, {12, "12 operacji"},   {14, "14 operacji"},
                   {22, "22 operacje"}, {25, "25 operacji"}, {112, "112 operacji"}, {1024, "1024 operacje"}};
  for (const auto& p : przypadki) EXPECT_EQ(LiczbaZOdmiana(p.ile, "operację", "operacje", "operacji"), p.tekst);
  EXPECT_EQ(TekstSukcesu({1, 1, true}, "k"), std::string(TEKST_SUKCESU) + "\r\nZapisano 1 operację w 1 pliku w katalogu: k");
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

  // Copy 1 cannot be made (a folder stands in its place): the input stays,
  // and the run ends with a warning.
  Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  fs::remove(tmp / "wyciag.bk1");
  fs::create_directory(tmp / "wyciag.bk1");
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::SukcesZRaportem);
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
  // A stop the user asked for is said as information, not as an error.
  ASSERT_EQ(kom.fKomunikaty.size(), 1u);
  EXPECT_EQ(kom.fKomunikaty[0].rodzaj, kInformacja);
  EXPECT_EQ(kom.fKomunikaty[0].tekst, TEKST_PRZERWANIA);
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

// An output where the rotation writes a backup of the input would be
// overwritten by the input's copy or renamed away after the run.
TEST_F(Przebieg, WyjscieONazwieKopiiWejsciaJestOdrzucane) {
  u.IleKopi(3);
  fs::create_directory(tmp / "inny");
  const struct {
    std::string wyjscie;
    bool odrzucone;
  } przypadki[] = {
      {tmp / "wyciag.bk1", true},
      {tmp / "wyciag.bk3", true},
      {tmp / "wyciag.bk12", true},  // beyond ILE_KOPII: a later run may keep more copies
      {tmp / "inny/../wyciag.bk2", true},
      {tmp / "wyciag.bk0", false},
      {tmp / "wyciag.bk1.txt", false},
      {tmp / "inny/wyciag.bk1", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wyjscie);
    kom.fKomunikaty.clear();
    Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
    for (const char* k : {"wyciag.bk1", "wyciag.bk2", "wyciag.bk3", "wyciag.bk12", "wyciag.bk0", "wyciag.bk1.txt"})
      fs::remove(tmp / k);
    Zapisz(tmp / "wyciag.bk2", "kopia 2\r\n");
    u.PlikTo(p.wyjscie);
    const TWynikPrzebiegu wynik = Uruchom();
    if (p.odrzucone) {
      EXPECT_EQ(wynik, TWynikPrzebiegu::NieRozpoczety);
      EXPECT_EQ(KodWyjscia(wynik), 2);
      EXPECT_TRUE(kom.Powiedzial("Plik wynikowy nie może mieć nazwy kopii zapasowej pliku wejściowego"));
      EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
      EXPECT_EQ(Odczytaj(tmp / "wyciag.bk2"), "kopia 2\r\n");
    } else {
      EXPECT_EQ(wynik, TWynikPrzebiegu::Sukces);
      EXPECT_EQ(Odczytaj(p.wyjscie), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));
    }
    EXPECT_EQ(Odczytaj(wejscie), Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  }
}

// Reading the input fails after the run opened it (an I/O error): the older
// output, which this run never opened, stays.
TEST_F(Przebieg, BladOdczytuWejsciaNieUsuwaStaregoWyniku) {
  // The memory of a process opens, but its first bytes give EIO.
  bool bladOdczytu = false;
  if (std::FILE* f = std::fopen("/proc/self/mem", "rb")) {
    char bajt;
    bladOdczytu = std::fread(&bajt, 1, 1, f) != 1 && std::ferror(f);
    std::fclose(f);
  }
  if (!bladOdczytu) GTEST_SKIP() << "/proc/self/mem gives no read error here";
  for (TRodzImport id : {riBGZ, riMillenniumCSV}) {
    SCOPED_TRACE(id);
    kom.fKomunikaty.clear();
    okno.fPozycja = FormatOId(id)->Pozycja;
    u.PlikFrom("/proc/self/mem");
    Zapisz(wyjscie, "starszy wynik\r\n");
    EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
    EXPECT_TRUE(kom.Powiedzial("Błąd odczytu pliku: /proc/self/mem"));
    EXPECT_EQ(Odczytaj(wyjscie), "starszy wynik\r\n");
  }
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

  // It writes nothing, so an output that a converting run refuses does not stop it.
  for (const std::string& plikTo : {wejscie, tmp / "wyciag.bk1"}) {
    SCOPED_TRACE(plikTo);
    Zapisz(wejscie, "x\r\n");
    u.PlikTo(plikTo);
    EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
    EXPECT_FALSE(Istnieje(wejscie));
  }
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

// Cancelling the question converts nothing: not the file stored from before,
// which would be backed up, deleted and imported a second time.
TEST_F(Przebieg, AnulowanyWyborPlikuNicNieUruchamia) {
  u.AskPlikFrom(true);
  u.KasujPlikFrom(true);
  okno.fPlikWybrany = false;
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::NieRozpoczety);
  EXPECT_EQ(okno.fWyboryPliku, 1);
  EXPECT_EQ(okno.fStarty, 0);
  EXPECT_EQ(Odczytaj(wejscie), Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  EXPECT_FALSE(Istnieje(wyjscie));
  EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
  EXPECT_TRUE(kom.fKomunikaty.empty());
}

TEST_F(Przebieg, WpisyRaportuDajaOsobnyWynik) {
  Zapisz(wejscie, ":25:11222222223333333333333333\r\n:28C:X\r\n:60F:C170301PLN0,00\r\n:61:1703150315C1,00NTRF\r\n");
  EXPECT_EQ(Uruchom(), TWynikPrzebiegu::SukcesZRaportem);
  EXPECT_EQ(kom.fRaporty.size(), 1u);
  EXPECT_EQ(KodWyjscia(TWynikPrzebiegu::SukcesZRaportem), 3);
}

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


  Zapisz(tmp / "pusty.sta", "");  // no operation: the conversion fails
  w = UruchomProces(program, {"-in", tmp / "pusty.sta", "-f", "0"});
  EXPECT_EQ(w.kod, 1);

  Zapisz(wejscie, ":25:X\r\n:28C:7\r\n:60F:C179999PLN0,00\r\n:61:1703150315C1,00NTRF\r\n");
  w = UruchomProces(program, {"-in", wejscie, "-f", "14"});
  EXPECT_EQ(w.kod, 3);
  EXPECT_NE(w.stderrTekst.find("Błąd w konwersji daty w linni 1, typ Data otwarcia"), std::string::npos);
}

// "-raport" is one more option of the grammar, in any letter case: the other
// arguments keep their places, so a "1" after its value is no delete-only start.
TEST_F(Konsola, OpcjaRaportuWGramatyce) {
  Zapisz(tmp / "Mt904_2ZKSQL.ini", "[MAIN]\r\nKASUJ_PLIK_FROM_GDY_PARAMETR=1\r\n");
  TWynikProcesu w =
      UruchomProces(program, {"-raport", tmp / "r.html", "1", "-h", "-in", wejscie, "-out", tmp / "w.txt", "-f", "14"});
  EXPECT_EQ(w.kod, 0) << w.stderrTekst;
  EXPECT_TRUE(Istnieje(wejscie));
  EXPECT_EQ(Odczytaj(tmp / "w.txt"), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));

  Zapisz(wejscie, ":25:X\r\n:28C:7\r\n:60F:C179999PLN0,00\r\n:61:1703150315C1,00NTRF\r\n");
  w = UruchomProces(program, {"-RAPORT", tmp / "r.html", "-in", wejscie});
  EXPECT_EQ(w.kod, 3) << w.stderrTekst;
  EXPECT_NE(Odczytaj(tmp / "r.html").find("Błąd w konwersji daty w linni 1"), std::string::npos);

  w = UruchomProces(program, {"-in", wejscie, "-Raport"});
  EXPECT_EQ(w.kod, 2);
  EXPECT_NE(w.stderrTekst.find("Po opcji -raport brak nazwy pliku raportu."), std::string::npos);
}

// A bad "-f" is never stored: every later call without "-f" would fail.
// An option the program does not know is named, and the run goes on.
TEST_F(Konsola, ZleIWNieznaneOpcje) {
  struct TPrzypadek {
    std::vector<std::string> opcje;
    int kod;
    const char* stderrZawiera;
  };
  const std::string zlyFormat = "-f: pozycja formatu musi być liczbą od 0 do 38";
  const std::string nieznana = "Nieznana opcja: ";
  const TPrzypadek przypadki[] = {
      {{"-f", "abc"}, 2, zlyFormat.c_str()},
      {{"-f", "99"}, 2, zlyFormat.c_str()},
      {{"-f", "-1"}, 2, zlyFormat.c_str()},
      {{"-f"}, 2, zlyFormat.c_str()},
      {{"-x"}, 0, "Nieznana opcja: -x (pominięta). Opcje programu: mt940zk-cli --help"},
      {{"--hepl"}, 0, "Nieznana opcja: --hepl (pominięta)"},
  };
  for (const auto& p : przypadki) {
    Zapisz(tmp / "Mt904_2ZKSQL.ini", "[MAIN]\r\nRODZAJ_IMPORT_Z=14\r\nILE_KOPII=0\r\n");
    std::vector<std::string> argumenty{"-in", wejscie, "-out", tmp / "w.txt"};
    argumenty.insert(argumenty.end(), p.opcje.begin(), p.opcje.end());
    const TWynikProcesu w = UruchomProces(program, argumenty);
    const std::string opis = testing::PrintToString(p.opcje);
    EXPECT_EQ(w.kod, p.kod) << opis << w.stderrTekst;
    EXPECT_NE(w.stderrTekst.find(p.stderrZawiera), std::string::npos) << opis << w.stderrTekst;
    EXPECT_NE(Odczytaj(tmp / "Mt904_2ZKSQL.ini").find("RODZAJ_IMPORT_Z=14"), std::string::npos) << opis;
    EXPECT_EQ(Istnieje(tmp / "w.txt"), p.kod == 0) << opis;
    fs::remove(tmp / "w.txt");
  }
}

TEST_F(Konsola, PomocPoPolsku) {
  const TWynikProcesu w = UruchomProces(program, {"--help"});
  EXPECT_EQ(w.kod, 0);
  EXPECT_NE(w.stdoutTekst.find("Użycie: mt940zk-cli"), std::string::npos);
  EXPECT_NE(w.stdoutTekst.find("14: Home Banking BGŻ – MT940"), std::string::npos);
  EXPECT_FALSE(Istnieje(tmp / "Mt904_2ZKSQL.ini"));
}

}  // namespace
