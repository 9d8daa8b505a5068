// Each CSV and XML format converts its own small statement (tests/data/<format>/,
// in the code page the bank writes) into exactly the import file worked out by
// hand beside it, in a run of the program and through the console program.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/converters/PomocMT940.h"

namespace fs = std::filesystem;

namespace {

struct TWzorzec {
  TRodzImport id;
  const char* plik;                 // input inside tests/data
  std::vector<std::string> raport;  // entries the statement is built to cause
};

std::vector<std::string> Wpisy(const std::string& aLp, const std::vector<const char*>& aRodzaje) {
  std::vector<std::string> wpisy;
  for (const char* r : aRodzaje) {
    const std::string rodzaj = r;
    const char* komunikat = rodzaj == "Kwota oper." ? "Błąd w konwersji liczby zmiennoprzecinkowej w linni "
                            : rodzaj == "Numer wyciągu" ? "Błąd w konwersji liczby całkowitej w linni "
                                                        : "Błąd w konwersji daty w linni ";
    wpisy.push_back(komunikat + aLp + ", typ " + rodzaj);
  }
  return wpisy;
}

// A row of column titles read as an operation: nothing in it converts.
const std::vector<const char*> TYTULY = {"Kwota oper.", "Data od", "Data zamknięcia", "Numer wyciągu", "Data oper."};

const std::vector<TWzorzec>& Wzorce() {
  static const std::vector<TWzorzec> wzorce = {
      {riMassCollectCSV, "masscollect/wyciag.csv", {}},
      {riMassPayment, "masspayment/wyciag.csv", Wpisy("-1", TYTULY)},
      {riWBKeWyciag, "wbk_ewyciag/wyciag.csv", {}},
      // The amount "brak" fails twice: for the side and for the line.
      {riKB24CSV, "kb24/wyciag.csv", Wpisy("2", {"Kwota oper.", "Kwota oper."})},
      {riNordeaCSV, "nordea/wyciag.csv", Wpisy("0", TYTULY)},
      {riPowerNET, "powernet_csv/dbpowernet_2017-05-31.csv", {}},
      {riCitiBank, "citi/wyciag.csv", {}},
      {riWBK, "wbk_historia/historia.csv", {}},
      {riGetin, "getin/wyciag.xml", {}},
  };
  return wzorce;
}

std::string Oczekiwany(const TWzorzec& w) {
  return DaneTestowe(fs::path(w.plik).parent_path().string() + "/oczekiwany.txt");
}

TEST(FormatyCSVXML, KazdyWzorzecDajeRecznieWyliczonyPlikImportu) {
  for (const auto& w : Wzorce()) {
    SCOPED_TRACE(w.plik);
    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow nagrywacz;
    const TWynikPrzebiegu wynik = KonwertujTestowo(w.id, DaneTestowe(w.plik), tmp / "import.txt");
    EXPECT_EQ(wynik, w.raport.empty() ? TWynikPrzebiegu::Sukces : TWynikPrzebiegu::SukcesZRaportem);
    EXPECT_EQ(Odczytaj(tmp / "import.txt"), Odczytaj(Oczekiwany(w)));
    EXPECT_EQ(TekstyRaportow(nagrywacz), w.raport);
    EXPECT_TRUE(nagrywacz.fKomunikaty.empty());
  }
}

// A file cut in the middle of its last row imports what it holds before
// that row and says the file may be incomplete (exit 3); the row itself,
// with fewer columns than the format reads, is not imported. A last row that
// only lacks its line end is whole and converts as always.
TEST(FormatyCSVXML, UcietyOstatniWierszNieJestImportowany) {
  const auto powiedzial = [](const TNagrywaczKomunikatow& aNagrywacz, const std::string& aTekst) {
    bool jest = aNagrywacz.Powiedzial(aTekst);
    for (const auto& wpis : TekstyRaportow(aNagrywacz)) jest |= wpis.find(aTekst) != std::string::npos;
    return jest;
  };
  const std::string uciety = "Ostatni wiersz pliku nie ma końca linii i ma 2 kolumn, a format czyta ";
  for (const auto& w : Wzorce()) {
    if (w.id == riGetin) continue;
    SCOPED_TRACE(w.plik);
    std::string tresc = Odczytaj(DaneTestowe(w.plik));
    ASSERT_TRUE(tresc.ends_with("\r\n"));
    tresc.resize(tresc.size() - 2);
    std::size_t ostatni = tresc.rfind('\n') + 1;
    // The last row of this one is no operation: the row before it is cut.
    if (w.id == riKB24CSV) {
      tresc.resize(ostatni - 2);
      ostatni = tresc.rfind('\n') + 1;
    }
    const char sep = w.id == riNordeaCSV ? '|' : w.id == riPowerNET ? ';' : ',';
    TKatalogTymczasowy tmp;
    const std::string wejscie = tmp / fs::path(w.plik).filename().string();

    {
      TNagrywaczKomunikatow nagrywacz;
      Zapisz(wejscie, tresc);
      EXPECT_EQ(KonwertujTestowo(w.id, wejscie, tmp / "bez_konca.txt"),
                w.raport.empty() ? TWynikPrzebiegu::Sukces : TWynikPrzebiegu::SukcesZRaportem);
      EXPECT_EQ(Odczytaj(tmp / "bez_konca.txt"), Odczytaj(Oczekiwany(w)));
      EXPECT_FALSE(powiedzial(nagrywacz, "Ostatni wiersz pliku"));
    }

    // Without its last row the file gives the lines the cut file must give.
    Zapisz(wejscie, tresc.substr(0, ostatni));
    ASSERT_NE(KonwertujTestowo(w.id, wejscie, tmp / "bez_wiersza.txt"), TWynikPrzebiegu::Niepowodzenie);
    TNagrywaczKomunikatow nagrywacz;
    Zapisz(wejscie, tresc.substr(0, tresc.find(sep, tresc.find(sep, ostatni) + 1)));
    EXPECT_EQ(KonwertujTestowo(w.id, wejscie, tmp / "uciety.txt"), TWynikPrzebiegu::SukcesZRaportem);
    EXPECT_EQ(Odczytaj(tmp / "uciety.txt"), Odczytaj(tmp / "bez_wiersza.txt"));
    EXPECT_TRUE(powiedzial(nagrywacz, uciety));
  }
}

// In per-account mode each operation row's own account names its file; the
// header rows' accounts are not used.
TEST(FormatyCSVXML, MassCollectPiszePlikNaKazdyRachunek) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  const std::string katalog = tmp / "konta";
  fs::create_directory(katalog);
  EXPECT_EQ(KonwertujTestowo(riMassCollectCSV, DaneTestowe("masscollect/wyciag.csv"), katalog, true),
            TWynikPrzebiegu::Sukces);
  PorownajKatalogi(katalog, DaneTestowe("masscollect/oczekiwany_konta"));
}

// MassPayment always writes one file, whatever the per-account box says.
TEST(FormatyCSVXML, MassPaymentZawszeJedenPlik) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  EXPECT_EQ(KonwertujTestowo(riMassPayment, DaneTestowe("masspayment/wyciag.csv"), tmp / "import.txt", true),
            TWynikPrzebiegu::SukcesZRaportem);
  EXPECT_EQ(Odczytaj(tmp / "import.txt"), Odczytaj(DaneTestowe("masspayment/oczekiwany.txt")));
}

class KonsolaCSVXML : public KonsolaTestowa {};

TEST_F(KonsolaCSVXML, KazdyFormatKonwertujeZWierszaPolecen) {
  for (const auto& w : Wzorce()) {
    SCOPED_TRACE(w.plik);
    const std::string wyjscie = fTmp / "import.txt";
    const TWynikProcesu p = Uruchom(DaneTestowe(w.plik), wyjscie, w.id, false);
    EXPECT_EQ(p.kod, w.raport.empty() ? 0 : 3) << p.stderrTekst;
    EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(Oczekiwany(w)));
    for (const auto& wpis : w.raport) EXPECT_NE(p.stderrTekst.find(wpis), std::string::npos) << wpis;
  }
}

TEST_F(KonsolaCSVXML, WieleRachunkowTylkoDlaMassCollect) {
  const std::string katalog = fTmp / "konta";
  fs::create_directory(katalog);
  const TWynikProcesu mc = Uruchom(DaneTestowe("masscollect/wyciag.csv"), katalog, riMassCollectCSV, true);
  EXPECT_EQ(mc.kod, 0) << mc.stderrTekst;
  PorownajKatalogi(katalog, DaneTestowe("masscollect/oczekiwany_konta"));

  const TWynikProcesu mp = Uruchom(DaneTestowe("masspayment/wyciag.csv"), fTmp / "mp.txt", riMassPayment, true);
  EXPECT_EQ(mp.kod, 3) << mp.stderrTekst;
  EXPECT_EQ(Odczytaj(fTmp / "mp.txt"), Odczytaj(DaneTestowe("masspayment/oczekiwany.txt")));
}

// The converters of drivers A and B keep no report: what they have to say
// reaches standard error, and the exit code tells the failure.
TEST_F(KonsolaCSVXML, KomunikatyKonwerterowWlasnychNaStandardoweWyjscieBledow) {
  struct {
    TRodzImport id;
    const char* tresc;
    const char* komunikat;
  } przypadki[] = {
      {riGetin, "<WYCIAGI data=\"1\"><WYCIAG opis=\"a\"><OPERACJA></OPERACJA>\r\n", "Błąd: Plik jest niekompletny"},
      {riCitiBank, "02,x,x\r\n", "Błąd: Plik nie zawiera wierszy wyciągu"},
      {riWBK, "x\r\n", "Błąd: Plik nie zawiera wierszy wyciągu"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    Zapisz(fTmp / "we.txt", p.tresc);
    const TWynikProcesu w = Uruchom(fTmp / "we.txt", fTmp / "wy.txt", p.id, false);
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.stderrTekst.find(p.komunikat), std::string::npos) << w.stderrTekst;
    EXPECT_FALSE(Istnieje(fTmp / "wy.txt"));
  }
}

}  // namespace
