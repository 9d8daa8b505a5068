#pragma once
// Helpers of the MT940 dialect tests: converting a statement given as bytes
// through a whole run and reading back what it produced.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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
  for (const auto& e : std::filesystem::directory_iterator(aKatalog)) nazwy.push_back(e.path().filename().string());
  std::sort(nazwy.begin(), nazwy.end());
  return nazwy;
}
