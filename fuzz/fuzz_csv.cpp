// The CSV reader on any bytes, with the separator and the options the first
// byte picks. Every row is a non-empty line; no field holds a line break;
// the fields and separators of a row make the row again; a field is never
// longer than the limit given; only the last row can count as cut off.

#include <cstdint>
#include <string>

#include "core/CSVFile.h"
#include "fuzz/WspolneFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aDane, std::size_t aRozmiar) {
  if (aRozmiar < 2) return 0;
  static const char SEPARATORY[] = {',', ';', '|', '.', '\t'};
  const std::uint8_t opcje = aDane[0], limit = aDane[1];
  const char sep = SEPARATORY[opcje % 5];
  const std::string plik = KatalogRoboczy() + "/plik.csv";
  const std::string tresc(reinterpret_cast<const char*>(aDane) + 2, aRozmiar - 2);
  ZapiszBajty(plik, tresc);

  TCsvFile csv(plik, sep, '"', opcje & 8, opcje & 16, opcje & 32);
  if (opcje & 64) csv.ZnakiZ(kzIso88592);
  const std::size_t maks = opcje & 128 ? limit + 1u : 0;
  csv.MaksymalnePole(maks);
  SPRAWDZ(csv.Run());

  std::size_t przerw = 0;
  for (const char c : tresc) przerw += c == '\n' || c == '\r';
  SPRAWDZ(csv.LiczbaWierszy() <= przerw + 1);
  for (std::size_t r = 0; r < csv.LiczbaWierszy(); ++r) {
    const std::size_t pol = csv.LiczbaPol(r);
    SPRAWDZ(pol >= 1);
    std::string razem;
    for (std::size_t k = 0; k < pol; ++k) {
      const std::string_view pole = csv.GetPole(r, k);
      SPRAWDZ(pole.find_first_of("\r\n") == std::string_view::npos);
      SPRAWDZ(maks == 0 || pole.size() <= maks);
      if (k > 0) razem.push_back(sep);
      razem += pole;
    }
    SPRAWDZ(csv.GetPole(r, pol).empty());
    SPRAWDZ(!csv.TekstWiersza(r).empty());
    // Without a limit the fields and the separators between them are the whole row.
    if (maks == 0) SPRAWDZ(razem == csv.TekstWiersza(r));
    SPRAWDZ(!csv.WierszUciety(r) || r + 1 == csv.LiczbaWierszy());
  }
  SPRAWDZ(csv.GetPole(csv.LiczbaWierszy(), 0).empty());
  return 0;
}
