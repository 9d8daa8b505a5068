/*
 * Free helpers for several CSV converters with no shared state: integer rounding of grosze,
 * reordering of date texts, and joining one row's fields across columns.
 */
#include "converters/csv_xml/uWspolneCSV.h"

#include "core/CSVFile.h"
#include "core/uTekst.h"

TKwota GroszeNaZlote(TKwota aKwota) {
  TKwota iloraz = aKwota / 100;
  const TKwota reszta = aKwota % 100;
  const TKwota podwojona = (reszta < 0 ? -reszta : reszta) * 2;
  // Ties go to the even neighbour: 250 gives 2, 350 gives 4, and -150 gives -2, since -150/100 is
  // -1 (odd) and the remainder -50 doubles to 100.
  if (podwojona > 100 || (podwojona == 100 && iloraz % 2 != 0)) iloraz += aKwota < 0 ? -1 : 1;
  return iloraz;
}

std::string DataDMRNaRMD(std::string_view aTekst, std::string_view aSeparator) {
  std::string reszta = UsunWszystko(aTekst, "\"");
  // TekstPrzed gives nothing and TekstZa everything when the separator is
  // missing, so a part that is not there stays empty.
  const std::string a = TekstPrzed(reszta, aSeparator);
  reszta = TekstZa(reszta, aSeparator);
  const std::string b = TekstPrzed(reszta, aSeparator);
  reszta = TekstZa(reszta, aSeparator);
  // "05/03/2024" with "/" gives a "05", b "03" and rest "2024", so "2024-03-05".
  return reszta + "-" + b + "-" + a;
}

std::string DataCiaglaNaRMD(std::string_view aTekst) {
  // Positions count from 1: "20240305" gives "2024-03-05".
  return Kopiuj(aTekst, 1, 4) + "-" + Kopiuj(aTekst, 5, 2) + "-" + Kopiuj(aTekst, 7, 2);
}

std::string PolaczKolumny(const TCsvFile& aPlik, int aWiersz, std::initializer_list<int> aKolumny) {
  std::string wynik;
  bool pierwsza = true;
  for (const int k : aKolumny) {
    if (!pierwsza) wynik += ' ';
    pierwsza = false;
    // A negative row or column adds no field but still gets its space.
    if (aWiersz >= 0 && k >= 0)
      wynik += aPlik.GetPole(static_cast<std::size_t>(aWiersz), static_cast<std::size_t>(k));
  }
  return wynik;
}
