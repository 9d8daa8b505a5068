/*
 * Reads Pekao Biznes24 statements on the base engine. Each line is converted from code page 852 to
 * 1250 before the engine sees it. Reading the opening balance's currency sets fWaluta, which later
 * decides how the amount is cut from ":61:". Details are read only while fTerazSzczegoly is set,
 * and each line appends its sub-fields to the account, description, name and address.
 */
#include "converters/mt940/uPrzepiszDoPlikPekoBiznes24.h"

#include "converters/mt940/uWspolneMT940.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

void TPrzepiszDoPlikPekoBiznes24::PrzetworzLinie(std::string_view aLinia) {
  // Converted first, so every later search and copy works on 1250 text.
  TmMT940Base::PrzetworzLinie(Przekodowana(aLinia, kzCp852, kzCp1250));
}

std::string TPrzepiszDoPlikPekoBiznes24::PobierzSeparator(std::string_view) { return "<"; }

std::string TPrzepiszDoPlikPekoBiznes24::PobierzNrWyciagu(std::string_view aLinia) {
  return TylkoCyfry(NrWyciagu28C(aLinia));
}

std::string TPrzepiszDoPlikPekoBiznes24::PobierzNrKonta(std::string_view aLinia) {
  return KontoBezPL(TekstZa(aLinia, ":25:"));
}

std::string TPrzepiszDoPlikPekoBiznes24::PobierzWalute(std::string_view aLinia) {
  // For example ":60F:C170315PLN..." gives "PLN" at the 13th character of the raw line.
  const std::string waluta = Kopiuj(aLinia, 13, 3);
  // Until an opening balance is read, fWaluta stays false and amounts are cut as in a PLN
  // statement.
  fWaluta = waluta != "PLN";
  return waluta;
}

std::string TPrzepiszDoPlikPekoBiznes24::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoPlikPekoBiznes24::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

TWinienMa TPrzepiszDoPlikPekoBiznes24::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

std::string TPrzepiszDoPlikPekoBiznes24::PobierzKwoteOper(std::string_view aLinia) {
  std::string kwota(ZaZnakiemStrony(Tekst61(aLinia)));
  if (!fWaluta) {
    // In PLN statements one more character, an N, stands before the amount.
    kwota = Kopiuj(kwota, 2);
    if (!kwota.empty() && kwota[0] == 'N') kwota.erase(0, 1);
  }
  // The amount ends at the "N" of the transaction type.
  return TekstPrzed(kwota, "N");
}

std::string TPrzepiszDoPlikPekoBiznes24::PobierzKursOper(std::string_view) { return "1.00"; }

void TPrzepiszDoPlikPekoBiznes24::PrzetworzSzczegoly(std::string_view aLinia) {
  if (!fTerazSzczegoly) return;
  // Only a line holding <38 replaces the account.
  if (ZawieraTekst(aLinia, fSep + "38")) fKontoOd = Podpole(aLinia, fSep, "38");
  // Appended, not assigned, so a value split over several lines is joined in order.
  DopiszPodpola(aLinia, fSep, {"20", "21", "22", "23", "24", "25"}, fOpisOper);
  DopiszPodpola(aLinia, fSep, {"27", "28"}, fNazwaKontrah);
  // The address may come in pieces over several lines; the next ":61:" clears it.
  DopiszPodpola(aLinia, fSep, {"29", "60"}, fAdresKontrah);
}
