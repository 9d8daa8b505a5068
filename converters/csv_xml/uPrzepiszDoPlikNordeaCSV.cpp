/*
 * Maps each "|"-separated row to one import line of its own. Every row is read as both a statement
 * header and an operation, so the statement's dates and number come from the operation's date.
 * Data rewrites the date column for all three date getters. Kwota cleans the amount once, so the
 * side and the unsigned amount read the same text. The description and the counterparty address
 * are each joined from a run of columns.
 */
#include "converters/csv_xml/uPrzepiszDoPlikNordeaCSV.h"

#include "converters/csv_xml/uWspolneCSV.h"
#include "core/uTekst.h"

namespace {
constexpr int K_DATA = 0, K_KONTO = 2, K_KWOTA = 3, K_WALUTA = 4, K_KONTO_OD = 9, K_NAZWA = 10;
}  // namespace

// YYYY.MM.D(D) to YYYY-MM-DD: a one-digit day gets its zero, the month is
// taken as it stands.
std::string TPrzepiszDoPlikNordeaCSV::Data(int aWiersz) const {
  std::string reszta = UsunCudzyslowy(PobierzPole(aWiersz, K_DATA));
  const std::string rok = TekstPrzed(reszta, ".");
  reszta = TekstZa(reszta, ".");
  const std::string miesiac = TekstPrzed(reszta, ".");
  reszta = TekstZa(reszta, ".");
  // For example "2017.05.3" gives year "2017", month "05" and day "3", which is padded to "03", so
  // the result is "2017-05-03".
  if (reszta.size() == 1) reszta.insert(0, 1, '0');
  return rok + "-" + miesiac + "-" + reszta;
}

std::string TPrzepiszDoPlikNordeaCSV::PobierzDateOd(int aWiersz) { return Data(aWiersz); }
std::string TPrzepiszDoPlikNordeaCSV::PobierzDateDo(int aWiersz) { return Data(aWiersz); }
std::string TPrzepiszDoPlikNordeaCSV::PobierzDateOper(int aWiersz) { return Data(aWiersz); }
// The date's digits number the statement.
std::string TPrzepiszDoPlikNordeaCSV::PobierzNrWyciagu(int aWiersz) {
  // Only the dots are removed, so "2017.05.31" numbers the statement 20170531.
  return UsunWszystko(PobierzPole(aWiersz, K_DATA), ".");
}
std::string TPrzepiszDoPlikNordeaCSV::PobierzNrKonta(int aWiersz) { return PobierzPole(aWiersz, K_KONTO); }
std::string TPrzepiszDoPlikNordeaCSV::PobierzWalute(int aWiersz) { return PobierzPole(aWiersz, K_WALUTA); }

// The sign is read after the quotes and spaces are gone: a quoted negative
// amount is a debit too.
std::string TPrzepiszDoPlikNordeaCSV::Kwota(int aWiersz) const {
  return UsunSpacje(UsunCudzyslowy(PobierzPole(aWiersz, K_KWOTA)));
}
TWinienMa TPrzepiszDoPlikNordeaCSV::PobierzStroneOper(int aWiersz) {
  return Kwota(aWiersz).starts_with('-') ? wmDebet : wmKredyt;
}
std::string TPrzepiszDoPlikNordeaCSV::PobierzKwoteOper(int aWiersz) {
  std::string kwota = Kwota(aWiersz);
  // Only a leading minus is dropped: "-12,50" is a debit of "12,50", and "12,50" is a credit of
  // the same amount.
  if (kwota.starts_with('-')) kwota.erase(0, 1);
  return kwota;
}

std::string TPrzepiszDoPlikNordeaCSV::PobierzKontoOd(int aWiersz) {
  return UsunWszystko(PobierzPole(aWiersz, K_KONTO_OD), "-");
}
// Columns 5 to 8 form the description, and columns 11 to 17 form the address.
std::string TPrzepiszDoPlikNordeaCSV::PobierzOpis(int aWiersz) { return PolaczKolumny(*fCSVFile, aWiersz, {5, 6, 7, 8}); }
std::string TPrzepiszDoPlikNordeaCSV::PobierzNazweKontrah(int aWiersz) { return PobierzPole(aWiersz, K_NAZWA); }
std::string TPrzepiszDoPlikNordeaCSV::PobierzAdresKontrah(int aWiersz) {
  return PolaczKolumny(*fCSVFile, aWiersz, {11, 12, 13, 14, 15, 16, 17});
}
std::string TPrzepiszDoPlikNordeaCSV::PobierzKursOper(int) { return "1"; }
// The row index itself numbers the operation.
std::string TPrzepiszDoPlikNordeaCSV::PobierzLp(int aWiersz) { return std::to_string(aWiersz); }

bool TPrzepiszDoPlikNordeaCSV::CzyNaglowek(int) { return true; }
bool TPrzepiszDoPlikNordeaCSV::CzyOperacja(int) { return true; }
bool TPrzepiszDoPlikNordeaCSV::CzyStopka(int) { return false; }
