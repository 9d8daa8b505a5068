#include "converters/csv_xml/uPrzepiszDoPlikMassCollectRaiffeisen.h"

namespace {
// Header row ("999"): 1 date, 2 own account, 3 statement number.
constexpr int N_KONTO = 2, N_NR_WYCIAGU = 3;
// Operation row ("110").
constexpr int O_DATA = 1, O_KWOTA = 2, O_KONTO_OD = 5, O_KONTO = 6, O_NAZWA = 7, O_OPIS = 11;
}  // namespace

TPrzepiszDoPlikMassCollectCSV::TPrzepiszDoPlikMassCollectCSV(IWlasciciel& aOwner)
    : TRaiffeisenMassCSV(aOwner, {O_DATA, O_KWOTA, O_KONTO_OD, O_NAZWA, O_OPIS}) {}

std::string TPrzepiszDoPlikMassCollectCSV::PobierzNrWyciagu(int aWiersz) { return PobierzPole(aWiersz, N_NR_WYCIAGU); }
// The engine asks the header row in single-file mode and each operation row
// in per-account mode.
std::string TPrzepiszDoPlikMassCollectCSV::PobierzNrKonta(int aWiersz) {
  return PobierzPole(aWiersz, fWielePlikow ? O_KONTO : N_KONTO);
}
bool TPrzepiszDoPlikMassCollectCSV::CzyNaglowek(int aWiersz) { return PobierzPole(aWiersz, 0) == "999"; }
bool TPrzepiszDoPlikMassCollectCSV::CzyOperacja(int aWiersz) { return PobierzPole(aWiersz, 0) == "110"; }
