/*
 * Maps each row of a Raiffeisen mass-payment report onto the values TCSVBase asks for, reading the
 * row's fields from the columns fixed in fKolumny at construction. The currency, rate and side are
 * constants, not read from the file. The amount goes through KorygujKwote and each date through
 * PrzygotujDate, which turn grosze and YYYYMMDD into what the base expects.
 */
#include "converters/csv_xml/uRaiffeisenMassCSV.h"

#include "converters/csv_xml/uWspolneCSV.h"
#include "core/uTekst.h"

// The row's single date serves as the start and the end of the period, as does the operation date
// below.
std::string TRaiffeisenMassCSV::PobierzDateOd(int aWiersz) { return PobierzPole(aWiersz, fKolumny.data); }
std::string TRaiffeisenMassCSV::PobierzDateDo(int aWiersz) { return PobierzPole(aWiersz, fKolumny.data); }
std::string TRaiffeisenMassCSV::PobierzWalute(int) { return "PLN"; }
std::string TRaiffeisenMassCSV::PobierzDateOper(int aWiersz) { return PobierzPole(aWiersz, fKolumny.data); }
// The reports list collected or paid-out money only.
TWinienMa TRaiffeisenMassCSV::PobierzStroneOper(int) { return wmKredyt; }
std::string TRaiffeisenMassCSV::PobierzKwoteOper(int aWiersz) { return PobierzPole(aWiersz, fKolumny.kwota); }
std::string TRaiffeisenMassCSV::PobierzKontoOd(int aWiersz) { return PobierzPole(aWiersz, fKolumny.kontoOd); }
std::string TRaiffeisenMassCSV::PobierzOpis(int aWiersz) { return PobierzPole(aWiersz, fKolumny.opis); }
std::string TRaiffeisenMassCSV::PobierzNazweKontrah(int aWiersz) {
  return UsunWszystko(PobierzPole(aWiersz, fKolumny.nazwa), "|");
}
// The name with its "|" removed stands in for the address.
std::string TRaiffeisenMassCSV::PobierzAdresKontrah(int aWiersz) { return PobierzNazweKontrah(aWiersz); }
std::string TRaiffeisenMassCSV::PobierzKursOper(int) { return "1"; }
// Row 2 gives "1", row 5 gives "4".
std::string TRaiffeisenMassCSV::PobierzLp(int aWiersz) { return std::to_string(aWiersz - 1); }
// 12345 grosze gives 123, 12350 gives 124.
TKwota TRaiffeisenMassCSV::KorygujKwote(TKwota aKwota) { return GroszeNaZlote(aKwota); }
std::string TRaiffeisenMassCSV::PrzygotujDate(const std::string& aData) { return DataCiaglaNaRMD(aData); }
// No row is treated as a footer, so every row after the start is read as an operation.
bool TRaiffeisenMassCSV::CzyStopka(int) { return false; }
