// The test run's file handling: the temporary output in a private folder,
// the real output setting restored whatever happens, and the reader of the
// import file the test view shows.

#include <filesystem>
#include <stdexcept>

#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uPliki.h"
#include "shell/uFormaty.h"
#include "shell/uTestFormatu.h"
#include "tests/support/TestSupport.h"

namespace {

// One BGŻ statement with one operation: enough for a run to write a line.
const std::string WYCIAG_BGZ = W1250(
    ":20:BGZ\r\n"
    ":25:12203000451110000000123456\r\n"
    ":28C:7/1\r\n"
    ":60F:C240301PLN100,00\r\n"
    ":61:2403040304C12,34NTRFNONREF\r\n"
    ":86:152?00PRZELEW?10000?38111?32Łódź SA?????20Opłata\r\n"
    ":62F:C240304PLN112,34\r\n");

// Each test gets a BGŻ statement as input and an output setting it can check afterwards. The run
// must put this setting back, whatever happens.
class TestFormatu : public ::testing::Test {
 protected:
  void SetUp() override {
    fWejscie = fTmp / "wyciag.sta";
    Zapisz(fWejscie, WYCIAG_BGZ);
    // No run here writes to this path. Tests compare the setting against it after the run to show
    // it was restored.
    fUstawienia.PlikTo("/real/output.txt");
    // ILE_KOPII defaults to 5 in a fresh settings file; KonwertujTestowo sets 0 in the same way.
    fUstawienia.IleKopi(0);
    // The window's position selects the converter, so the BGŻ entry's position is taken from the
    // format list rather than written as a number.
    fOkno.fPozycja = FormatOId(riBGZ)->Pozycja;
  }

  // Declared before fUstawienia because its initializer builds a path inside this folder. Members
  // are built in declaration order, so moving this field below would use an unbuilt folder.
  TKatalogTymczasowy fTmp;
  TUstawienia fUstawienia{fTmp / "ustawienia.ini"};
  TOknoTestowe fOkno;
  // While it exists, the program's messages land here instead of being shown, so tests can search
  // them with Powiedzial.
  TNagrywaczKomunikatow fKomunikaty;
  std::string fWejscie;
};

// Only the last path part is kept, whether "/" or "\" separates the parts, and ".MT940.Temp.txt"
// is appended; a bare name just gets the suffix.
TEST(NazwaPlikuTestu, IsTheInputsNameFollowedByTheSuffix) {
  EXPECT_EQ(NazwaPlikuTestu("/home/ksiegowa/bank/wyciag.sta"), "wyciag.sta.MT940.Temp.txt");
  EXPECT_EQ(NazwaPlikuTestu("C:\\bank\\wyciag.sta"), "wyciag.sta.MT940.Temp.txt");
  EXPECT_EQ(NazwaPlikuTestu("wyciag"), "wyciag.MT940.Temp.txt");
}

TEST(PlikTestu, LivesInAPrivateFolderOfTheTemporaryFolderThatGoesWithIt) {
  std::string katalog, sciezka;
  {
    // The ".." in the path does not matter: only the final name "wyciag.sta" ends up in the test
    // file's name.
    TPlikTestu plik("/x/../wyciag.sta");
    katalog = plik.Katalog();
    sciezka = plik.Sciezka();
    // rfind at position 0 is a prefix test, so the private folder must lie inside the system's
    // temporary folder.
    EXPECT_EQ(katalog.rfind(KatalogTymczasowy(), 0), 0u) << katalog;
    EXPECT_EQ(SciezkaFs(sciezka), SciezkaFs(katalog) / "wyciag.sta.MT940.Temp.txt");
    // symlink_status does not follow links, so a symbolic link pointing at a folder would fail
    // this check.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(SciezkaFs(katalog))));
    EXPECT_FALSE(Istnieje(sciezka));  // nothing is waiting under the name

    // A second test file made while the first still exists must get its own folder.
    TPlikTestu drugi("/x/wyciag.sta");
    EXPECT_NE(drugi.Katalog(), katalog);  // two tests never share a file
    // The file is filled so that the destructor has to remove a folder that is not empty.
    Zapisz(sciezka, "linia\r\n");
  }
  EXPECT_FALSE(Istnieje(sciezka));
  EXPECT_FALSE(Istnieje(katalog));
}

TEST_F(TestFormatu, ConvertsIntoTheTemporaryFileShowsItAndRestoresTheOutput) {
  std::string pokazany;
  std::vector<std::vector<std::string>> wiersze;
  // The callback plays the view. It is called while the temporary file exists and while the output
  // setting still points at it.
  const TWynikPrzebiegu wynik = PrzebiegTestu(fUstawienia, fOkno, {}, fWejscie, [&](const std::string& aPlik) {
    pokazany = aPlik;
    EXPECT_EQ(fUstawienia.PlikTo(), aPlik);  // the run wrote where the view reads
    wiersze = CzytajPlikImportu(aPlik);
  });

  EXPECT_EQ(wynik, TWynikPrzebiegu::Sukces);
  EXPECT_EQ(NazwaZeSciezki(pokazany), "wyciag.sta.MT940.Temp.txt");
  ASSERT_EQ(wiersze.size(), 1u);
  // 26 tab-separated fields per line. Field 9 is the :61: amount "12,34" written with a dot as
  // "12.34", and field 16 must match the expected text from the statement in CP1250.
  ASSERT_EQ(wiersze[0].size(), 26u);
  EXPECT_EQ(wiersze[0][9], "12.34");
  EXPECT_EQ(wiersze[0][16], W1250("32Łódź SA  "));
  // Once the run returns, both the shown file and its private folder are gone.
  EXPECT_FALSE(Istnieje(pokazany));
  EXPECT_FALSE(Istnieje(KatalogZeSciezki(pokazany)));
  EXPECT_EQ(fUstawienia.PlikTo(), "/real/output.txt");
  // The run leaves the input it used as the remembered input file.
  EXPECT_EQ(fUstawienia.PlikFrom(), fWejscie);
  EXPECT_FALSE(fKomunikaty.Powiedzial("sukcesem"));  // a test tells no success
}

// The view's EBlad must pass out of PrzebiegTestu unchanged, while the cleanup and restore still
// happen.
TEST_F(TestFormatu, RestoresTheOutputAndDeletesTheFileWhenTheViewFails) {
  std::string pokazany;
  EXPECT_THROW(PrzebiegTestu(fUstawienia, fOkno, {}, fWejscie,
                             [&](const std::string& aPlik) {
                               pokazany = aPlik;
                               throw EBlad("widok");
                             }),
               EBlad);
  EXPECT_TRUE(!pokazany.empty());
  EXPECT_FALSE(Istnieje(pokazany));
  EXPECT_EQ(fUstawienia.PlikTo(), "/real/output.txt");
}

TEST_F(TestFormatu, AFailedConversionLeavesNoFileForTheViewAndTheOutputUnchanged) {
  // A missing input: the converter refuses it, the view's reader then has nothing.
  std::string blad;
  // The callback is still called when the conversion fails, with the name of a file that was never
  // written. The result is not checked here.
  PrzebiegTestu(fUstawienia, fOkno, {}, fTmp / "brak.sta", [&](const std::string& aPlik) {
    try {
      CzytajPlikImportu(aPlik);
    } catch (const EBlad& e) {
      blad = e.what();
    }
  });
  // The refusal reaches the recorder, and the reader's EBlad names the temporary file that is
  // missing.
  EXPECT_TRUE(fKomunikaty.Powiedzial("Brak pliku wejściowego"));
  EXPECT_NE(blad.find("brak.sta.MT940.Temp.txt"), std::string::npos) << blad;
  EXPECT_EQ(fUstawienia.PlikTo(), "/real/output.txt");
}

TEST_F(TestFormatu, ARefusedOutputNameRunsNothing) {
  // With the output name refused, the run must end before any progress starts: fStarty counts only
  // StartPostepu calls.
  fOkno.fPlikToDobry = false;
  bool pokazano = false;
  const TWynikPrzebiegu wynik =
      PrzebiegTestu(fUstawienia, fOkno, {}, fWejscie, [&](const std::string&) { pokazano = true; });
  EXPECT_EQ(wynik, TWynikPrzebiegu::NieRozpoczety);
  EXPECT_FALSE(pokazano);
  EXPECT_EQ(fOkno.fStarty, 0);
  EXPECT_EQ(fUstawienia.PlikTo(), "/real/output.txt");
}

// CRLF and a lone LF both end a line, and an empty line adds no row. A final line without an
// ending is kept, and a trailing tab gives an empty last field. Quotes are plain characters and
// bytes are kept as written.
TEST(CzytajPlikImportu, SplitsLinesAtTabsKeepingEmptyFieldsAndQuotes) {
  TKatalogTymczasowy tmp;
  const std::string plik = tmp / "import.txt";
  Zapisz(plik, "a\t\tc\r\n\r\n\"Firma\" \xA3\xF3\x64\x9F\t\r\nx\nmonitor 24\"\tpilot\"\tz\nostatnia");
  const std::vector<std::vector<std::string>> oczekiwane = {
      {"a", "", "c"},
      {"\"Firma\" \xA3\xF3\x64\x9F", ""},
      {"x"},
      {"monitor 24\"", "pilot\"", "z"},  // quotes in two fields do not glue them
      {"ostatnia"},
  };
  EXPECT_EQ(CzytajPlikImportu(plik), oczekiwane);

  // An empty file gives no rows, while a missing file is an EBlad rather than an empty result.
  Zapisz(plik, "");
  EXPECT_TRUE(CzytajPlikImportu(plik).empty());
  EXPECT_THROW(CzytajPlikImportu(tmp / "brak.txt"), EBlad);
}

}  // namespace
