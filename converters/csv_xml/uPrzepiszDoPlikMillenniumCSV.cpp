#include "converters/csv_xml/uPrzepiszDoPlikMillenniumCSV.h"

#include "converters/csv_xml/uWspolneCSV.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

// Header row (0): the own account, the currency, the start and end date.
constexpr int N_KONTO = 0, N_WALUTA = 1, N_DATA_OD = 3, N_DATA_DO = 4;
// Operation rows.
constexpr int O_LP = 0, O_DATA = 4, O_KWOTA = 5, O_DOD_INFO = 7, O_KIERUNEK = 8, O_NAZWA = 9, O_OPIS = 10;

// Trimmed after the quote characters are gone: in a quoted field the closing
// quote would otherwise keep the trailing spaces in the line.
std::string Przyciete(std::string aTekst) {
  std::erase(aTekst, '"');
  UsunSpacjeBrzegowe(aTekst);
  return aTekst;
}

}  // namespace

std::string TPrzepiszDoPlikMillenniumCSV::Wartosc(int aWiersz, int aKolumna) const {
  return TekstZa(PobierzPole(aWiersz, aKolumna), ":");
}

std::string TPrzepiszDoPlikMillenniumCSV::PobierzDateOd(int aWiersz) { return Wartosc(aWiersz, N_DATA_OD); }
std::string TPrzepiszDoPlikMillenniumCSV::PobierzDateDo(int aWiersz) { return Wartosc(aWiersz, N_DATA_DO); }
// The statement has no number of its own: its start date YYYYMMDD stands in.
std::string TPrzepiszDoPlikMillenniumCSV::PobierzNrWyciagu(int aWiersz) {
  return UsunWszystko(Wartosc(aWiersz, N_DATA_OD), "-");
}
std::string TPrzepiszDoPlikMillenniumCSV::PobierzNrKonta(int aWiersz) { return Wartosc(aWiersz, N_KONTO); }
std::string TPrzepiszDoPlikMillenniumCSV::PobierzWalute(int aWiersz) { return Wartosc(aWiersz, N_WALUTA); }

std::string TPrzepiszDoPlikMillenniumCSV::PobierzDateOper(int aWiersz) { return PobierzPole(aWiersz, O_DATA); }

// "Z rachunku: <account>" is money coming from the counterparty; every other
// label is money going out.
TWinienMa TPrzepiszDoPlikMillenniumCSV::PobierzStroneOper(int aWiersz) {
  const std::string etykieta = DuzeLiteryAscii(UsunSpacje(UsunCudzyslowy(TekstPrzed(PobierzPole(aWiersz, O_KIERUNEK), ":"))));
  return etykieta == "ZRACHUNKU" ? wmKredyt : wmDebet;
}

std::string TPrzepiszDoPlikMillenniumCSV::PobierzKwoteOper(int aWiersz) { return PobierzPole(aWiersz, O_KWOTA); }
std::string TPrzepiszDoPlikMillenniumCSV::PobierzKontoOd(int aWiersz) { return Wartosc(aWiersz, O_KIERUNEK); }
std::string TPrzepiszDoPlikMillenniumCSV::PobierzOpis(int aWiersz) { return Przyciete(Wartosc(aWiersz, O_OPIS)); }
std::string TPrzepiszDoPlikMillenniumCSV::PobierzNazweKontrah(int aWiersz) {
  return Przyciete(Wartosc(aWiersz, O_NAZWA));
}

// The bank puts the street into the name field after "ul.".
std::string TPrzepiszDoPlikMillenniumCSV::PobierzAdresKontrah(int aWiersz) {
  const std::string nazwa = PobierzNazweKontrah(aWiersz);
  return ZawieraTekst(nazwa, "ul.") ? TekstZa(nazwa, "ul.") : std::string();
}

std::string TPrzepiszDoPlikMillenniumCSV::PobierzKursOper(int) { return "1"; }
std::string TPrzepiszDoPlikMillenniumCSV::PobierzLp(int aWiersz) { return PobierzPole(aWiersz, O_LP); }

// The file gives grosze; the import line wants złoty.
TKwota TPrzepiszDoPlikMillenniumCSV::KorygujKwote(TKwota aKwota) { return GroszeNaZlote(aKwota); }

std::string TPrzepiszDoPlikMillenniumCSV::PobierzDodInfo(int aWiersz) { return PobierzPole(aWiersz, O_DOD_INFO); }

bool TPrzepiszDoPlikMillenniumCSV::CzyNaglowek(int aWiersz) { return aWiersz == 0; }
bool TPrzepiszDoPlikMillenniumCSV::CzyOperacja(int aWiersz) { return aWiersz != 0; }
bool TPrzepiszDoPlikMillenniumCSV::CzyStopka(int) { return false; }
