#include "converters/csv_xml/uPrzepiszDoPlikMassPaymentRaiffeisen.h"

namespace {
constexpr int K_DATA = 1, K_KWOTA = 2, K_KONTO = 5, K_KONTO_OD = 6, K_NAZWA = 8, K_OPIS = 11, K_BLAD = 15;
constexpr const char* BLAD = "B\xA3\xA5" "D: ";  // "BŁĄD: " in Windows-1250
}  // namespace

TPrzepiszDoPlikMassPaymentCSV::TPrzepiszDoPlikMassPaymentCSV(IWlasciciel& aOwner)
    : TRaiffeisenMassCSV(aOwner, {K_DATA, K_KWOTA, K_KONTO_OD, K_NAZWA, K_OPIS}) {}

// The payment date YYYYMMDD stands in for the statement number.
std::string TPrzepiszDoPlikMassPaymentCSV::PobierzNrWyciagu(int aWiersz) { return PobierzPole(aWiersz, K_DATA); }
std::string TPrzepiszDoPlikMassPaymentCSV::PobierzNrKonta(int aWiersz) { return PobierzPole(aWiersz, K_KONTO); }

// An empty error column, quoted or not, is a payment without error; a row
// too short to have the column is flagged, as its values are not trusted.
std::string TPrzepiszDoPlikMassPaymentCSV::PobierzOpis(int aWiersz) {
  const std::string opis = TRaiffeisenMassCSV::PobierzOpis(aWiersz);
  const bool maKolumneBledu = fCSVFile->LiczbaPol(static_cast<std::size_t>(aWiersz)) > K_BLAD;
  const std::string blad = maKolumneBledu ? PobierzPole(aWiersz, K_BLAD) : std::string();
  if (maKolumneBledu && UsunSpacje(UsunCudzyslowy(blad)).empty()) return opis;
  return BLAD + blad + " - " + opis;
}

bool TPrzepiszDoPlikMassPaymentCSV::CzyNaglowek(int) { return true; }
bool TPrzepiszDoPlikMassPaymentCSV::CzyOperacja(int) { return true; }
