// The settings file and the command line that writes into it.

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/uFormaty.h"
#include "shell/uParametry.h"
#include "shell/uUruchomienie.h"
#include "shell/uUstawienia.h"
#include "tests/support/TestSupport.h"

namespace {

// A fresh file gives defaults: no input, 5 copies, format 0, no auto start. Each setter writes the
// file at once.
TEST(Ustawienia, OdczytZapisIWartosciDomyslne) {
  TKatalogTymczasowy tmp;
  TUstawienia u(tmp / "Mt904_2ZKSQL.ini");
  EXPECT_EQ(u.PlikFrom(), "");
  EXPECT_EQ(u.IleKopi(), 5);
  EXPECT_EQ(u.FormatSave(), 0);
  EXPECT_FALSE(u.AutoStart());
  u.PlikFrom("/dane/wyciąg.sta");
  u.IleKopi(3);
  u.AutoStart(true);
  EXPECT_EQ(u.PlikFrom(), "/dane/wyciąg.sta");
  EXPECT_EQ(u.IleKopi(), 3);
  EXPECT_TRUE(u.AutoStart());
  // Only the keys that were set are stored, in the order they were first set, under [MAIN] with
  // CRLF endings; true is stored as "1".
  EXPECT_EQ(Odczytaj(tmp / "Mt904_2ZKSQL.ini"), "[MAIN]\r\nPLIK_FROM=/dane/wyciąg.sta\r\nILE_KOPII=3\r\nAUTO_START=1\r\n");
}

// A file written by hand is read loosely. Lines starting with ";" are skipped, and only [MAIN]
// counts, its name and its keys in any case. Spaces and surrounding quotes around a value are
// dropped. ILE_KOPII=9 in a later section is ignored.
TEST(Ustawienia, CzytaPlikiZapisaneRecznie) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "u.ini",
         "; komentarz\n[INNA]\nPLIK_FROM=zly\n[main]\n plik_from = \"C:\\we\\a.sta\" \nILE_KOPII=abc\nASK=true\n"
         "KASUJ_PLIK_FROM=1\n[DALSZA]\nILE_KOPII=9\n");
  TUstawienia u(tmp / "u.ini");
  EXPECT_EQ(u.PlikFrom(), "C:\\we\\a.sta");
  EXPECT_EQ(u.IleKopi(), 5);      // no integer: the default
  EXPECT_FALSE(u.AskPlikFrom());  // only "1" is true
  EXPECT_TRUE(u.KasujPlikFrom());
  u.PlikTo("x.txt");  // a new key lands in its section, the rest stays
  EXPECT_EQ(u.PlikTo(), "x.txt");
  const std::string tresc = Odczytaj(tmp / "u.ini");
  // The new key goes after the last [MAIN] key and before the next section. The whole file is
  // written back with CRLF endings, other sections included.
  EXPECT_NE(tresc.find("KASUJ_PLIK_FROM=1\r\nPLIK_TO=x.txt\r\n[DALSZA]"), std::string::npos);
  EXPECT_NE(tresc.find("[INNA]\r\nPLIK_FROM=zly"), std::string::npos);
}

// CR and LF are removed from a value, so its text can never start a new key line.
TEST(Ustawienia, WartoscNieTworzyInnychKluczy) {
  TKatalogTymczasowy tmp;
  TUstawienia u(tmp / "u.ini");
  u.PlikFrom("a.sta\r\nAUTO_START=1\nKASUJ_PLIK_FROM=1");
  EXPECT_FALSE(u.AutoStart());
  EXPECT_FALSE(u.KasujPlikFrom());
  EXPECT_EQ(u.PlikFrom(), "a.staAUTO_START=1KASUJ_PLIK_FROM=1");
}

// The primary path lies under a file, so it cannot hold the settings, and the second constructor
// argument is used instead.
TEST(Ustawienia, ZapasowyFolderGdyFolderuProgramuNieMoznaZapisac) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "plik", "");  // a "folder" that is a file cannot take the settings
  const std::string zapasowy = tmp / "konfig/mt940zk/Mt904_2ZKSQL.ini";
  TNagrywaczKomunikatow kom;
  TUstawienia u(tmp / "plik/Mt904_2ZKSQL.ini", zapasowy);
  u.PlikTo("w.txt");
  u.PlikFrom("a.sta");
  EXPECT_EQ(u.PlikTo(), "w.txt");
  EXPECT_EQ(u.PlikIni(), zapasowy);
  EXPECT_TRUE(Istnieje(zapasowy));
  // Two writes happen, but the move to the fallback file is reported only once, and the message
  // includes its path.
  ASSERT_EQ(kom.fKomunikaty.size(), 1u);  // said once, with the place
  EXPECT_NE(kom.fKomunikaty[0].tekst.find(zapasowy), std::string::npos);
}

// One command line with the settings and result it must produce, where each case starts from input
// "stary.sta", output "stare.txt" and format 3.
struct TPrzypadekParametrow {
  std::vector<std::string> argumenty;
  const char* plikFrom;
  const char* plikTo;
  int format;
  bool ukryty;
  bool podanoIn;
  bool tylkoKasuj;
  bool ask;
  bool bladFormatu;
  const char* raport;  // nullptr: no "-raport"
  std::vector<std::string> uwagi = {};  // said on standard error
  bool autoStart = false;
};

TEST(Parametry, ArgumentyDoUstawien) {
  // Option names ignore case, and quotes around a value are removed. An option's next argument is
  // taken as its value even if it starts with "-", so "-in -h" sets the input to "-h". "1" asks
  // only for a delete when it comes right after the program name. A bad, missing or out-of-range
  // "-f" value leaves the format at 3 and reports an error. An unknown option adds a remark, while
  // a stray plain word is silently ignored.
  const TPrzypadekParametrow przypadki[] = {
      {{"prog", "-h", "-in", "a.sta", "-out", "b.txt", "-f", "14"}, "a.sta", "b.txt", 14, true, true, false, false, false, nullptr},
      {{"prog", "-IN", "\"C:\\x y\\a.sta\"", "-Out", "\"wy\"\"nik.txt\""}, "C:\\x y\\a.sta", "wynik.txt", 3, false, true, false, false, false, nullptr},
      {{"prog", "-in"}, "", "stare.txt", 3, false, true, false, false, false, nullptr},
      {{"prog", "-in", "-h"}, "-h", "stare.txt", 3, true, true, false, false, false, nullptr},
      {{"prog", "1", "-h"}, "stary.sta", "stare.txt", 3, true, false, true, false, false, nullptr},
      {{"prog", "-h", "1"}, "stary.sta", "stare.txt", 3, true, false, false, false, false, nullptr},
      {{"prog", "-f", "37", "-ASK"}, "stary.sta", "stare.txt", 37, false, false, false, true, false, nullptr},
      {{"prog", "-f", "abc"}, "stary.sta", "stare.txt", 3, false, false, false, false, true, nullptr},
      {{"prog", "-f", "39"}, "stary.sta", "stare.txt", 3, false, false, false, false, true, nullptr},
      {{"prog", "-f", "-1"}, "stary.sta", "stare.txt", 3, false, false, false, false, true, nullptr},
      {{"prog", "-f"}, "stary.sta", "stare.txt", 3, false, false, false, false, true, nullptr},
      {{"prog", "zbędny", "-x"}, "stary.sta", "stare.txt", 3, false, false, false, false, false, nullptr,
       {"Nieznana opcja: -x (pominięta). Opcje programu: mt940zk-cli --help"}},
      // A value that looks like an option is the option's value, not an unknown option.
      {{"prog", "--hepl", "-in", "-plik.sta", "-f", "0"}, "-plik.sta", "stare.txt", 0, false, true, false, false,
       false, nullptr, {"Nieznana opcja: --hepl (pominięta). Opcje programu: mt940zk-cli --help"}},
      {{"prog", "-AUTO", "1"}, "stary.sta", "stare.txt", 3, false, false, false, false, false, nullptr, {}, true},
      {{"prog", "-auto", "tak"}, "stary.sta", "stare.txt", 3, false, false, false, false, false, nullptr,
       {"-auto: wartość musi być 0 lub 1 (podano: \"tak\"); AUTO_START bez zmian."}},
      {{"prog", "-Raport", "r.html", "1", "-h"}, "stary.sta", "stare.txt", 3, true, false, false, false, false, "r.html"},
      {{"prog", "-RAPORT", "-in", "a.sta"}, "a.sta", "stare.txt", 3, false, true, false, false, false, "-in"},
      {{"prog", "1", "-raport"}, "stary.sta", "stare.txt", 3, false, false, true, false, false, ""},
  };
  // Fresh settings for each case, with known old values, make any field an option did not touch
  // show up unchanged.
  for (const auto& p : przypadki) {
    TKatalogTymczasowy tmp;
    TUstawienia u(tmp / "u.ini");
    u.PlikFrom("stary.sta");
    u.PlikTo("stare.txt");
    u.FormatSave(3);
    const TParametry wynik = CzytajParametry(p.argumenty, u);
    // Each failure is labelled with its printed argument list.
    const std::string opis = testing::PrintToString(p.argumenty);
    EXPECT_EQ(u.PlikFrom(), p.plikFrom) << opis;
    EXPECT_EQ(u.PlikTo(), p.plikTo) << opis;
    EXPECT_EQ(u.FormatSave(), p.format) << opis;
    EXPECT_EQ(wynik.fStartHidden, p.ukryty) << opis;
    EXPECT_EQ(wynik.fPodanoPlikInWParam, p.podanoIn) << opis;
    EXPECT_EQ(wynik.FParamKasujPlikFrom, p.tylkoKasuj) << opis;
    EXPECT_EQ(u.AskPlikFrom(), p.ask) << opis;
    EXPECT_EQ(wynik.fBladFormatu.has_value(), p.bladFormatu) << opis;
    EXPECT_EQ(wynik.fPlikRaportu, p.raport ? std::optional<std::string>(p.raport) : std::nullopt) << opis;
    EXPECT_EQ(wynik.fUwagi, p.uwagi) << opis;
    EXPECT_EQ(u.AutoStart(), p.autoStart) << opis;
  }
}

// The message names the option and the range 0–38. 38 is accepted and stored.
TEST(Parametry, ZlaPozycjaFormatuNazywaOpcjeIZakres) {
  TKatalogTymczasowy tmp;
  TUstawienia u(tmp / "u.ini");
  EXPECT_EQ(CzytajParametry({"prog", "-f", "99"}, u).fBladFormatu, "-f: pozycja formatu musi być liczbą od 0 do 38");
  EXPECT_EQ(CzytajParametry({"prog", "-f", "38"}, u).fBladFormatu, std::nullopt);
  EXPECT_EQ(u.FormatSave(), 38);
}

// "-auto 0" turns auto start off for this start and also stores "0" in the file.
TEST(Parametry, AutoZeroWylaczaAutomatycznyStart) {
  TKatalogTymczasowy tmp;
  TUstawienia u(tmp / "u.ini");
  u.FormatSave(14);
  u.AutoStart(true);
  EXPECT_EQ(PrzygotujStart({"prog", "-auto", "0"}, u).fTryb, TTrybStartu::Interaktywny);
  EXPECT_EQ(u.CzytajIni("AUTO_START"), "0");
}

// Auto start wins over "-h" only when the saved format position has an entry. Position 39 has
// none, so the start falls back to hidden and AUTO_START is cleared.
TEST(Start, TrybStartuIZlaPozycjaFormatu) {
  TKatalogTymczasowy tmp;
  TUstawienia u(tmp / "u.ini");
  u.AutoStart(true);
  EXPECT_EQ(PrzygotujStart({"prog", "-h"}, u).fTryb, TTrybStartu::Automatyczny);  // automatic wins over -h
  u.FormatSave(39);  // written by hand or by an older version: "-f" refuses it
  EXPECT_EQ(PrzygotujStart({"prog", "-h"}, u).fTryb, TTrybStartu::Ukryty);
  EXPECT_FALSE(u.AutoStart());  // no entry at 39: the next start is interactive
  EXPECT_EQ(PrzygotujStart({"prog"}, u).fTryb, TTrybStartu::Interaktywny);
}

// 39 formats at positions 0–38, with position equal to index. The filter number is 1-based, hence
// the −1. The export joins "position:description" with ";" and has no trailing separator:
// ";38:CitiDirect - SAP MT940" is 26 characters.
TEST(ListaFormatow, PozycjeIdentyfikatoryIEksport) {
  const auto& lista = ListaFormatow();
  ASSERT_EQ(lista.size(), 39u);
  for (std::size_t i = 0; i < lista.size(); ++i) EXPECT_EQ(lista[i].Pozycja, static_cast<int>(i));
  EXPECT_EQ(FormatNaPozycji(37)->Id, riPKO_BP);
  EXPECT_STREQ(FormatNaPozycji(37)->Opis, "PKO BP - iPKO Biznes - MT940");
  EXPECT_EQ(FormatNaPozycji(38)->Id, riCitiBankSapMT940);
  EXPECT_EQ(FormatNaPozycji(39), nullptr);
  EXPECT_EQ(FormatOId(riBPHParibas_MT940), nullptr);
  EXPECT_STREQ(FormatOId(riBGZ)->Opis, "Home Banking BGŻ \u2013 MT940");
  EXPECT_STREQ(FormatOId(riPekaoBizes24)->Opis, "PekaoBiznes24 \u2013 MT940");
  EXPECT_STREQ(FiltryPlikow()[static_cast<std::size_t>(FormatOId(riIBiznes24)->Filtr - 1)].Opis, "Plik MT (*.MT)");
  const std::string eksport = EksportListyFormatow();
  EXPECT_EQ(eksport.rfind("0:MT940 (BPH);1:Getin Bank (XML);", 0), 0u);
  EXPECT_EQ(eksport.substr(eksport.size() - 26), ";38:CitiDirect - SAP MT940");
  EXPECT_EQ(eksport.find("39:"), std::string::npos);
  EXPECT_TRUE(FormatWieleKont(FormatOId(riBreBank)));
  EXPECT_TRUE(FormatWieleKont(FormatOId(riMassCollectCSV)));
  EXPECT_FALSE(FormatWieleKont(FormatOId(riMassPayment)));
  EXPECT_FALSE(FormatWieleKont(nullptr));
}

// An ILE_KOPII that is not a number is written back as the read default 5, and the format choice
// is stored under RODZAJ_IMPORT_Z.
TEST(ListaFormatow, ZapisPrzyZamknieciu) {
  TKatalogTymczasowy tmp;
  TUstawienia u(tmp / "u.ini");
  u.ZapiszIni("ILE_KOPII", "abc");
  ZapiszPrzyZamknieciu(u, -1);
  EXPECT_EQ(u.CzytajIni("ILE_KOPII"), "5");
  EXPECT_EQ(u.CzytajIni("RODZAJ_IMPORT_Z"), "-1");
}

// false asks for a file and true for a folder; an empty result means the name is accepted. "wynik"
// is refused as a file and "/srv/2017.03" as a folder.
TEST(NazwaWyjscia, PlikAlboKatalog) {
  EXPECT_FALSE(SprawdzNazweWyjscia("wynik.txt", false));
  EXPECT_EQ(SprawdzNazweWyjscia("wynik", false), "Proszę podać plik wynikowy.");
  EXPECT_EQ(SprawdzNazweWyjscia("", false), "Proszę podać plik wynikowy.");
  EXPECT_FALSE(SprawdzNazweWyjscia("/srv/wyniki", true));
  EXPECT_EQ(SprawdzNazweWyjscia("/srv/2017.03", true), "Proszę podać katalog wynikowy.");
}

}  // namespace
