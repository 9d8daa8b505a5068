#include "converters/csv_xml/uPrzepiszDoPlikWBKeWyciag.h"

#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {
// Header row (0).
constexpr int N_NR_WYCIAGU = 0, N_DATA_DO = 1, N_DATA_OD = 2, N_KONTO = 5, N_WALUTA = 6;
// Operation rows.
constexpr int O_DATA = 1, O_OPIS = 3, O_NAZWA = 4, O_KONTO_OD = 5, O_DOD_INFO = 8, O_OBCIAZENIE = 10,
              O_UZNANIE = 11, O_LP = 13, O_ZNACZNIK = 14;
constexpr std::string_view BOM = "\xEF\xBB\xBF";
}  // namespace

std::string TPrzepiszDoPlikWBKeWyciag::PobierzDateOd(int aWiersz) { return PobierzPole(aWiersz, N_DATA_OD); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzDateDo(int aWiersz) { return PobierzPole(aWiersz, N_DATA_DO); }
// "12/2017" becomes 122017. A byte-order mark would stick to the first
// field of the file, which is this one.
std::string TPrzepiszDoPlikWBKeWyciag::PobierzNrWyciagu(int aWiersz) {
  std::string nr = PobierzPole(aWiersz, N_NR_WYCIAGU);
  if (nr.starts_with(BOM)) nr.erase(0, BOM.size());
  return UsunWszystko(nr, "/");
}
std::string TPrzepiszDoPlikWBKeWyciag::PobierzNrKonta(int aWiersz) { return PobierzPole(aWiersz, N_KONTO); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzWalute(int aWiersz) { return PobierzPole(aWiersz, N_WALUTA); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzDateOper(int aWiersz) { return PobierzPole(aWiersz, O_DATA); }

// A debit has its amount in the debit column, a credit in the credit column.
// An empty quoted debit column is empty too: read as a debit, the row would
// lose its credit amount.
bool TPrzepiszDoPlikWBKeWyciag::JestObciazeniem(int aWiersz) const {
  return !UsunSpacje(UsunCudzyslowy(PobierzPole(aWiersz, O_OBCIAZENIE))).empty();
}
TWinienMa TPrzepiszDoPlikWBKeWyciag::PobierzStroneOper(int aWiersz) {
  return JestObciazeniem(aWiersz) ? wmDebet : wmKredyt;
}
std::string TPrzepiszDoPlikWBKeWyciag::PobierzKwoteOper(int aWiersz) {
  return PobierzPole(aWiersz, JestObciazeniem(aWiersz) ? O_OBCIAZENIE : O_UZNANIE);
}

std::string TPrzepiszDoPlikWBKeWyciag::PobierzKontoOd(int aWiersz) { return PobierzPole(aWiersz, O_KONTO_OD); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzOpis(int aWiersz) { return PobierzPole(aWiersz, O_OPIS); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzNazweKontrah(int aWiersz) { return PobierzPole(aWiersz, O_NAZWA); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzAdresKontrah(int aWiersz) { return PobierzPole(aWiersz, O_NAZWA); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzKursOper(int) { return "1"; }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzLp(int aWiersz) { return PobierzPole(aWiersz, O_LP); }
std::string TPrzepiszDoPlikWBKeWyciag::PobierzDodInfo(int aWiersz) { return PobierzPole(aWiersz, O_DOD_INFO); }

// DD-MM-YYYY to YYYY-MM-DD.
std::string TPrzepiszDoPlikWBKeWyciag::PrzygotujDate(const std::string& aData) {
  return Kopiuj(aData, 7, 4) + "-" + Kopiuj(aData, 4, 2) + "-" + Kopiuj(aData, 1, 2);
}

void TPrzepiszDoPlikWBKeWyciag::PrzygotujLinie(std::string& aLinia) { aLinia = Utf8NaCp1250(aLinia); }

bool TPrzepiszDoPlikWBKeWyciag::CzyNaglowek(int aWiersz) { return aWiersz == 0; }
bool TPrzepiszDoPlikWBKeWyciag::CzyOperacja(int aWiersz) { return PobierzPole(aWiersz, O_ZNACZNIK) == "T"; }
bool TPrzepiszDoPlikWBKeWyciag::CzyStopka(int) { return false; }
