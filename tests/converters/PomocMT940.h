#pragma once
// Helpers of the MT940 dialect tests: converting a statement given as bytes
// through a whole run and reading back what it produced.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/uPlatforma.h"
#include "shell/uFormaty.h"
#include "shell/uUstawienia.h"
#include "tests/support/TestSupport.h"

// The texts of the report entries shown during a run, without time stamps.
inline std::vector<std::string> TekstyRaportow(const TNagrywaczKomunikatow& aNagrywacz) {
  std::vector<std::string> teksty;
  for (const auto& raport : aNagrywacz.fRaporty) {
    teksty.insert(teksty.end(), raport.begin(), raport.end());
  }
  return teksty;
}

struct TWynikKonwersji {
  TWynikPrzebiegu wynik = TWynikPrzebiegu::NieRozpoczety;
  std::vector<std::vector<std::string>> linie;  // fields of each import line
  std::vector<std::string> raport;              // report entries
  std::vector<TNagrywaczKomunikatow::TKomunikat> komunikaty;
};

// Converts the statement aTresc (bytes as the bank wrote them) with format aId.
inline TWynikKonwersji KonwertujTresc(TRodzImport aId, const std::string& aTresc) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  Zapisz(tmp / "wyciag.sta", aTresc);
  TWynikKonwersji w;
  w.wynik = KonwertujTestowo(aId, tmp / "wyciag.sta", tmp / "import.txt");
  if (Istnieje(tmp / "import.txt")) w.linie = PolaImportu(tmp / "import.txt");
  w.raport = TekstyRaportow(nagrywacz);
  w.komunikaty = nagrywacz.fKomunikaty;
  return w;
}

// Names of the files in a folder, sorted.
inline std::vector<std::string> PlikiWKatalogu(const std::string& aKatalog) {
  std::vector<std::string> nazwy;
  for (const auto& e : std::filesystem::directory_iterator(SciezkaFs(aKatalog)))
    nazwy.push_back(TekstSciezki(e.path().filename()));
  std::sort(nazwy.begin(), nazwy.end());
  return nazwy;
}

// Each file of aWzorce has its equal in aKatalog, and no other file is there.
inline void PorownajKatalogi(const std::string& aKatalog, const std::string& aWzorce) {
  ASSERT_EQ(PlikiWKatalogu(aKatalog), PlikiWKatalogu(aWzorce));
  for (const auto& nazwa : PlikiWKatalogu(aWzorce)) {
    SCOPED_TRACE(nazwa);
    EXPECT_EQ(Odczytaj(aKatalog + "/" + nazwa), Odczytaj(aWzorce + "/" + nazwa));
  }
}

// The console program keeps its settings beside itself: a copy of it in a
// folder of its own runs with settings no other test touches.
class KonsolaTestowa : public ::testing::Test {
 protected:
  void SetUp() override {
    fCli = fTmp / NazwaCli();
    std::filesystem::copy_file(SciezkaCli(), fCli);
  }
  // A hidden run of format aId, keeping no backups.
  TWynikProcesu Uruchom(const std::string& aWejscie, const std::string& aWyjscie, TRodzImport aId, bool aWielePlikow) {
    TUstawienia ustawienia(fTmp / NAZWA_PLIKU_USTAWIEN);
    ustawienia.IleKopi(0);
    ustawienia.WielePlik(aWielePlikow);
    return UruchomProces(fCli,
                         {"-h", "-in", aWejscie, "-out", aWyjscie, "-f", std::to_string(FormatOId(aId)->Pozycja)});
  }
  TKatalogTymczasowy fTmp;
  std::string fCli;
};
