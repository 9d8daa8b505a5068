// The console program as a calling program uses it, on every system it is
// built for: each format's own statement converted into exactly its import
// file, in a folder and under names with Polish letters, with the paths
// written the system's own way, the backup beside the input and the
// settings beside the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/uPlatforma.h"
#include "shell/uFormaty.h"
#include "shell/uUstawienia.h"
#include "tests/converters/PomocMT940.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

struct TWzorzecFormatu {
  TRodzImport id;
  const char* wejscie;    // inside tests/data
  const char* oczekiwany;
  int kod;                // 3: the statement is built to give report entries
  const char* nazwa = nullptr;  // the input's own name, where the format reads it; else a Polish one
};

const TWzorzecFormatu WZORCE[] = {
    {riMT940, "bph/wyciag.sta", "bph/oczekiwany.txt", 0},
    {riGetin, "getin/wyciag.xml", "getin/oczekiwany.txt", 0},
    {riVideoTel, "videotel/wyciag.sta", "videotel/oczekiwany.txt", 0},
    {riCitiBank, "citi/wyciag.csv", "citi/oczekiwany.txt", 0},
    {riWBK, "wbk_historia/historia.csv", "wbk_historia/oczekiwany.txt", 0},
    {riCorpoInterComp, "corpointercomp/wyciag.sta", "corpointercomp/oczekiwany.txt", 0},
    {riMT940GetIn, "citi_mt940/wyciag.sta", "citi_mt940/oczekiwany.txt", 0},
    {riMT940KredytBank, "kb_vt55/wyciag.exp", "kb_vt55/oczekiwany.txt", 0},
    {riMillenniumCSV, "millennium/wyciag.csv", "millennium/wyciag_oczekiwany.txt", 3},
    {riMT940Raifassen, "raiffeisen/wyciag.sta", "raiffeisen/oczekiwany.txt", 0},
    {riBreBank, "bre/wyciag.sta", "bre/oczekiwany.txt", 0},
    {riMultiCash, "multicash/wyciag.sta", "multicash/oczekiwany.txt", 0},
    {riMT940ING, "ing/wyciag.sta", "ing/oczekiwany.txt", 0},
    {riHSBC, "hsbc/wyciag.sta", "hsbc/oczekiwany.txt", 0},
    {riBGZ, "bgz/wyciag.sta", "bgz/wyciag.oczekiwany.txt", 0},
    {riPekaoBizes24, "pekao/wyciag.sta", "pekao/oczekiwany.txt", 0},
    {riMassCollectCSV, "masscollect/wyciag.csv", "masscollect/oczekiwany.txt", 0},
    {riWBKeWyciag, "wbk_ewyciag/wyciag.csv", "wbk_ewyciag/oczekiwany.txt", 0},
    {riMinibank24, "minibank24/wyciag.emt", "minibank24/wyciag.oczekiwany.txt", 0},
    {riKB24CSV, "kb24/wyciag.csv", "kb24/oczekiwany.txt", 3},
    {riBankPocztowy, "pocztowy/wyciag.sta", "pocztowy/oczekiwany.txt", 3},
    {riPBSMultiCash, "pbs_multicash/wyciag.sta", "pbs_multicash/oczekiwany.txt", 0},
    {riTyskiBankSp, "bs_tychy/wyciag.sta", "bs_tychy/oczekiwany.txt", 0},
    {riNordeaCSV, "nordea/wyciag.csv", "nordea/oczekiwany.txt", 3},
    {riFortis, "pnb_fortis/wyciag.sta", "pnb_fortis/oczekiwany.txt", 0},
    {riDZBankPolska, "dz_bank/wyciag.sta", "dz_bank/oczekiwany.txt", 3},
    {riBSBrodnica, "brodnica/wyciag.sta", "brodnica/oczekiwany.txt", 3},
    {riMassPayment, "masspayment/wyciag.csv", "masspayment/oczekiwany.txt", 3},
    {riNord, "nord/wyciag.sta", "nord/oczekiwany.txt", 0},
    {riParibasWalutowy, "pnb_walutowy/wyciag.sta", "pnb_walutowy/oczekiwany.txt", 0},
    // The statement's date is in the file's name.
    {riPowerNET, "powernet_csv/dbpowernet_2017-05-31.csv", "powernet_csv/oczekiwany.txt", 0,
     "dbpowernet_2017-05-31.csv"},
    {riBSGostyn, "bs_gostynin/wyciag.sta", "bs_gostynin/oczekiwany.txt", 0},
    {riRaboBank, "rabobank/wyciag.sta", "rabobank/oczekiwany.txt", 3},
    {riAlior, "alior/wyciag.sta", "alior/oczekiwany.txt", 0},
    {riIBiznes24, "ibiznes24/wyciag.sta", "ibiznes24/oczekiwany.txt", 0},
    {riMultiCashCollect, "multicash_collect/wyciag.sta", "multicash_collect/oczekiwany.txt", 3},
    {riPowerNET_MT940, "powernet/wyciag.sta", "powernet/oczekiwany.txt", 0},
    {riPKO_BP, "pko_bp/wyciag.sta", "pko_bp/oczekiwany.txt", 0},
    {riCitiBankSapMT940, "citi_sap/wyciag.sta", "citi_sap/oczekiwany.txt", 0},
};

// A path as a user of this system writes it ("\" on Windows).
std::string PoSwojemu(const std::string& aSciezka) { return TekstSciezki(SciezkaFs(aSciezka).make_preferred()); }

std::string Rozszerzenie(const std::string& aPlik) { return TekstSciezki(SciezkaFs(aPlik).extension()); }

// The program copied into a folder with Polish letters in its name, where it
// keeps its settings.
class ProgramKonsolowy : public ::testing::Test {
 protected:
  void SetUp() override {
    katalog = PoSwojemu(tmp / "Księgowość ąę");
    fs::create_directory(SciezkaFs(katalog));
    program = PoSwojemu(katalog + "/" + NazwaCli());
    fs::copy_file(SciezkaFs(SciezkaCli()), SciezkaFs(program));
  }
  std::string W(const std::string& aNazwa) const { return PoSwojemu(katalog + "/" + aNazwa); }
  std::string Ustawienia() const { return W(NAZWA_PLIKU_USTAWIEN); }

  TKatalogTymczasowy tmp;
  std::string katalog, program;
};

// Every format that converts does so through the program byte for byte, and
// keeps a backup of its input beside it; the settings beside the program
// hold the names exactly as given.
TEST_F(ProgramKonsolowy, KazdyFormatBajtWBajtZPolskimiNazwami) {
  std::set<TRodzImport> sprawdzone;
  for (const auto& w : WZORCE) {
    SCOPED_TRACE(w.wejscie);
    sprawdzone.insert(w.id);
    const std::string wejscie = W(w.nazwa ? w.nazwa : "wyciąg żółć" + Rozszerzenie(w.wejscie));
    const std::string wyjscie = W("import źdźbło.txt");
    const std::string tresc = Odczytaj(DaneTestowe(w.wejscie));
    Zapisz(wejscie, tresc);
    Zapisz(Ustawienia(), "[MAIN]\r\nILE_KOPII=1\r\n");
    const std::string pozycja = std::to_string(FormatOId(w.id)->Pozycja);
    const TWynikProcesu p = UruchomProces(program, {"-h", "-in", wejscie, "-out", wyjscie, "-f", pozycja});
    EXPECT_EQ(p.kod, w.kod) << p.stderrTekst;
    EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(DaneTestowe(w.oczekiwany)));
    EXPECT_EQ(Odczytaj(NazwaKopii(wejscie, 1)), tresc);
    EXPECT_NE(p.stderrTekst.find("do pliku: " + wyjscie + "\n"), std::string::npos) << p.stderrTekst;
    TUstawienia ustawienia(Ustawienia());
    EXPECT_EQ(ustawienia.PlikFrom(), wejscie);
    EXPECT_EQ(ustawienia.PlikTo(), wyjscie);
    EXPECT_EQ(ustawienia.FormatSave(), FormatOId(w.id)->Pozycja);
    for (const std::string& plik : {wejscie, wyjscie, NazwaKopii(wejscie, 1)}) fs::remove(SciezkaFs(plik));
  }
  for (const TFormat& f : ListaFormatow()) {
    if (f.Obslugiwany()) {
      EXPECT_EQ(sprawdzone.count(f.Id), 1u) << f.Opis;
    }
  }
}

// One import file per account in the folder given, which is a folder of this
// system however the user writes it; the switch comes from the settings
// beside the program.
TEST_F(ProgramKonsolowy, PlikiRachunkowWKatalogu) {
  const std::string wejscie = W("wyciąg.sta"), konta = W("konta ł");
  Zapisz(wejscie, Odczytaj(DaneTestowe("bre/wyciag.sta")));
  fs::create_directory(SciezkaFs(konta));
  Zapisz(Ustawienia(), "[MAIN]\r\nILE_KOPII=0\r\nWIELE_PLIK=1\r\n");
  const TWynikProcesu p = UruchomProces(
      program, {"-h", "-in", wejscie, "-out", konta, "-f", std::to_string(FormatOId(riBreBank)->Pozycja)});
  EXPECT_EQ(p.kod, 0) << p.stderrTekst;
  PorownajKatalogi(konta, DaneTestowe("bre/oczekiwany_konta"));
}

// The backups rotate beside an input with a Polish name, and the input goes
// when the settings say so.
TEST_F(ProgramKonsolowy, KopieZapasoweIUsuniecieWejscia) {
  const std::string wejscie = W("wyciąg.sta"), wyjscie = W("wynik.txt");
  const std::string tresc = Odczytaj(DaneTestowe("bgz/wyciag.sta"));
  Zapisz(W("wyciąg.bk1"), "kopia 1\r\n");
  Zapisz(W("wyciąg.bk2"), "kopia 2\r\n");
  Zapisz(wejscie, tresc);
  Zapisz(Ustawienia(), "[MAIN]\r\nILE_KOPII=2\r\nKASUJ_PLIK_FROM=1\r\n");
  const TWynikProcesu p = UruchomProces(program, {"-h", "-in", wejscie, "-out", wyjscie, "-f", "14"});
  EXPECT_EQ(p.kod, 0) << p.stderrTekst;
  EXPECT_FALSE(Istnieje(wejscie));
  EXPECT_EQ(Odczytaj(W("wyciąg.bk1")), tresc);
  EXPECT_EQ(Odczytaj(W("wyciąg.bk2")), "kopia 1\r\n");
  EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));
}

}  // namespace
