// What the Windows build does the way Windows users expect: paths with "\"
// and drive letters, the settings beside the program or in %APPDATA%, file
// names that are devices or streams there refused as account files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/uBledy.h"
#include "core/uListaPlikImp.h"
#include "core/uPlatforma.h"
#include "core/uPliki.h"
#include "shell/uUstawienia.h"
#include "tests/converters/PomocMT940.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A folder written with "\" and a drive letter ("C:\…\wy") is a folder, and
// the files of its path parts are found.
TEST(SciezkiWindows, UkosnikiWsteczneILiteraNapedu) {
  TKatalogTymczasowy tmp;
  const std::string katalog = TekstSciezki(SciezkaFs(tmp / "we/wy").make_preferred());
  ASSERT_EQ(katalog[1], ':') << katalog;
  ASSERT_EQ(katalog.find('/'), std::string::npos) << katalog;
  ZapewnijKatalog(katalog);
  EXPECT_TRUE(KatalogIstnieje(TekstSciezki(SciezkaFs(tmp / "we"))));
  EXPECT_TRUE(KatalogIstnieje(katalog));
  const std::string plik = PolaczSciezke(katalog, "żółw.txt");
  EXPECT_EQ(plik, katalog + "\\żółw.txt");
  Zapisz(tmp / "we/wy/żółw.txt", "x");
  EXPECT_TRUE(PlikIstnieje(plik));
  EXPECT_EQ(NazwaZeSciezki(plik), "żółw.txt");
  EXPECT_EQ(RozmiarPliku(plik), 1);
}

// Per-account files go into the folder written the Windows way, with a
// drive letter, not beside it.
TEST(SciezkiWindows, PlikiRachunkowWKatalogu) {
  TKatalogTymczasowy tmp;
  const std::string katalog = TekstSciezki(SciezkaFs(tmp / "out").make_preferred());
  fs::create_directory(SciezkaFs(katalog));
  const std::string wejscie = tmp / "bre.sta";
  Zapisz(wejscie, Odczytaj(DaneTestowe("bre/wyciag.sta")));
  TNagrywaczKomunikatow nagrywacz;
  EXPECT_EQ(KonwertujTestowo(riBreBank, wejscie, katalog, true), TWynikPrzebiegu::Sukces);
  PorownajKatalogi(katalog, DaneTestowe("bre/oczekiwany_konta"));
}

// An account number that Windows would read as a stream (":"), a device
// ("CON" is the console, with any extension) or a name it cuts ("x.") is
// refused before any account file is written.
TEST(SciezkiWindows, NazwyRachunkowKtorychSystemNiePrzyjmuje) {
  for (const char* konto : {"PL12:strumien", "CON", "nul", "com1", "LPT9", "a*b", "a?b", "a<b", "a|b", "a\"b", "konto."}) {
    SCOPED_TRACE(konto);
    EXPECT_THROW(SprawdzNazwePlikuKonta(konto), EBlad);
  }
  for (const char* konto : {"61109010140000071219812874", "CONSOLE", "COM10", "konto.1"}) {
    SCOPED_TRACE(konto);
    EXPECT_NO_THROW(SprawdzNazwePlikuKonta(konto));
  }
}

// The settings of a user go to %APPDATA%\mt940zk when the program's folder
// refuses them.
TEST(UstawieniaWindows, KatalogUzytkownikaWAppData) {
  const char* appdata = std::getenv("APPDATA");
  ASSERT_NE(appdata, nullptr);
  EXPECT_EQ(KatalogKonfiguracjiUzytkownika(), std::string(appdata) + "\\mt940zk");
  const TUstawienia u = UstawieniaProgramu(KatalogProgramu());
  EXPECT_EQ(SciezkaFs(u.PlikIni()), SciezkaFs(KatalogProgramu()) / "Mt904_2ZKSQL.ini");
}

// The program's folder is the folder of the running .exe, whatever the
// current folder is.
TEST(UstawieniaWindows, KatalogProgramuToKatalogPlikuExe) {
  const std::string exe = SciezkaProgramu();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(TekstSciezki(SciezkaFs(exe).extension()), ".exe");
  EXPECT_TRUE(PlikIstnieje(exe));
  EXPECT_EQ(SciezkaFs(KatalogProgramu()), SciezkaFs(exe).parent_path());
}

// Names that differ only in letter case are one file here: an output named
// like a backup of the input in capitals is refused as the backup name is,
// and so is a report named like the output.
TEST(SciezkiWindows, WynikONazwieKopiiWielkimiLiterami) {
  TKatalogTymczasowy tmp;
  const std::string wejscie = tmp / "wyciąg.sta";
  Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  for (const char* nazwa : {"WYCIĄG.BK1", "Wyciąg.Bk3"}) {
    SCOPED_TRACE(nazwa);
    TNagrywaczKomunikatow kom;
    EXPECT_EQ(KonwertujTestowo(riBGZ, wejscie, tmp / nazwa), TWynikPrzebiegu::NieRozpoczety);
    EXPECT_TRUE(kom.Powiedzial("Plik wynikowy nie może mieć nazwy kopii zapasowej pliku wejściowego"));
    EXPECT_FALSE(Istnieje(tmp / nazwa));
  }
  // The same for a report named like the output or a backup.
  EXPECT_TRUE(SprawdzPlikRaportu(tmp / "WYNIK.TXT", wejscie, tmp / "wynik.txt"));
  EXPECT_TRUE(SprawdzPlikRaportu(tmp / "WYCIĄG.BK2", wejscie, tmp / "wynik.txt"));
  EXPECT_FALSE(SprawdzPlikRaportu(tmp / "raport.html", wejscie, tmp / "wynik.txt"));
}

// Arguments reach the program as UTF-8 from the UTF-16 command line, also
// where the ANSI code page has no such letters.
TEST(ArgumentyWindows, WierszPolecenUtf16) {
  TKatalogTymczasowy tmp;
  const std::string program = tmp / NazwaCli();
  fs::copy_file(SciezkaFs(SciezkaCli()), SciezkaFs(program));
  const std::string nazwa = tmp / "Ωmega ąę ж.sta";
  Zapisz(nazwa, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  const TWynikProcesu p = UruchomProces(program, {"--rozpoznaj", nazwa});
  EXPECT_EQ(p.kod, 0) << p.stderrTekst;
  EXPECT_NE(p.stdoutTekst.find("14 — Home Banking BGŻ – MT940"), std::string::npos) << p.stdoutTekst;
}

}  // namespace
