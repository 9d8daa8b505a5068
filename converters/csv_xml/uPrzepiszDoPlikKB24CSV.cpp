#include "converters/csv_xml/uPrzepiszDoPlikKB24CSV.h"

#include <algorithm>

#include "converters/csv_xml/uWspolneCSV.h"
#include "core/uTekst.h"

namespace {
constexpr int ACC_KONTO = 2, ACC_WALUTA = 4;
constexpr int STMT_NR = 1, STMT_DATA_OD = 2, STMT_DATA_DO = 4;
constexpr int TRN_DATA = 2, TRN_KWOTA = 4, TRN_OPIS = 7;
// A description that begins with the counterparty's account: 26 digits in
// groups, with the quote before them and the space after them.
constexpr std::size_t DLUGOSC_KONTA_W_OPISIE = 34;

std::string DataKB(const std::string& aTekst) { return DataDMRNaRMD(aTekst, "/"); }
}  // namespace

std::string TPrzepiszDoKB24CSV::Rekord(int aWiersz) const { return UsunCudzyslowy(PobierzPole(aWiersz, 0)); }

std::string TPrzepiszDoKB24CSV::PobierzDateOd(int aWiersz) { return DataKB(PobierzPole(aWiersz, STMT_DATA_OD)); }
std::string TPrzepiszDoKB24CSV::PobierzDateDo(int aWiersz) { return DataKB(PobierzPole(aWiersz, STMT_DATA_DO)); }
std::string TPrzepiszDoKB24CSV::PobierzNrWyciagu(int aWiersz) { return PobierzPole(aWiersz, STMT_NR); }

// "PL12 3456 ... (RACHUNEK BIEŻĄCY)": the number before the bracket, without
// its country code.
std::string TPrzepiszDoKB24CSV::PobierzNrKonta(int aWiersz) {
  std::string konto = PobierzPole(aWiersz, ACC_KONTO);
  if (ZawieraTekst(konto, "(")) konto = TekstPrzed(konto, "(");
  return UsunWszystko(konto, "PL");
}

std::string TPrzepiszDoKB24CSV::PobierzWalute(int aWiersz) { return PobierzPole(aWiersz, ACC_WALUTA); }
std::string TPrzepiszDoKB24CSV::PobierzDateOper(int aWiersz) { return DataKB(PobierzPole(aWiersz, TRN_DATA)); }

// The sign of the amount is the side. The text is cleaned as the engine
// cleans the amount, so that the side and the amount read the same number.
TWinienMa TPrzepiszDoKB24CSV::PobierzStroneOper(int aWiersz) {
  return TransCurr(UsunSpacje(PobierzKwoteOper(aWiersz)), "Kwota oper.") < 0 ? wmDebet : wmKredyt;
}
std::string TPrzepiszDoKB24CSV::PobierzKwoteOper(int aWiersz) {
  return UsunCudzyslowy(PobierzPole(aWiersz, TRN_KWOTA));
}
TKwota TPrzepiszDoKB24CSV::KorygujKwote(TKwota aKwota) { return aKwota < 0 ? -aKwota : aKwota; }

std::string TPrzepiszDoKB24CSV::PobierzKontoOd(int aWiersz) {
  std::string konto = PobierzPole(aWiersz, TRN_OPIS);
  if (konto.size() >= DLUGOSC_KONTA_W_OPISIE)
    konto = UsunSpacje(UsunCudzyslowy(konto.substr(0, DLUGOSC_KONTA_W_OPISIE)));
  const bool cyfry = std::all_of(konto.begin(), konto.end(), [](char c) { return c >= '0' && c <= '9'; });
  return cyfry ? konto : std::string();
}

std::string TPrzepiszDoKB24CSV::PobierzOpis(int aWiersz) { return PobierzPole(aWiersz, TRN_OPIS); }
std::string TPrzepiszDoKB24CSV::PobierzKursOper(int) { return "1"; }
// Operations are numbered from row 3 on: row 3 is operation 0.
std::string TPrzepiszDoKB24CSV::PobierzLp(int aWiersz) { return std::to_string(aWiersz - 3); }

bool TPrzepiszDoKB24CSV::CzyNaglowek(int aWiersz) { return Rekord(aWiersz) == "ACC"; }
bool TPrzepiszDoKB24CSV::CzyNaglowekDodatkowy(int aWiersz) { return Rekord(aWiersz) == "STMT"; }
bool TPrzepiszDoKB24CSV::CzyOperacja(int aWiersz) { return Rekord(aWiersz) == "TRN"; }
bool TPrzepiszDoKB24CSV::CzyStopka(int) { return false; }

// The account record carries no dates: those come with the STMT record.
void TPrzepiszDoKB24CSV::CzytajNaglowek(int aWiersz) {
  fNrKontaWlasciciela = UsunSpacje(UsunCudzyslowy(PobierzNrKonta(aWiersz)));
  fNrBankuWlasciciela.clear();
  fWaluta = UsunSpacje(UsunCudzyslowy(PobierzWalute(aWiersz)));
}

void TPrzepiszDoKB24CSV::CzytajNaglowekDodatkowy(int aWiersz) {
  fDataOd = UsunSpacje(UsunCudzyslowy(PobierzDateOd(aWiersz)));
  fDataDo = UsunSpacje(UsunCudzyslowy(PobierzDateDo(aWiersz)));
  fNrWyciagu = UsunSpacje(UsunCudzyslowy(PobierzNrWyciagu(aWiersz)));
}

// The side converts the amount before the engine reads the operation's
// number; a failure there is to name this operation, not the one before.
void TPrzepiszDoKB24CSV::CzytajOperacje(int aWiersz) {
  fLp = PobierzLp(aWiersz);
  TCSVBase::CzytajOperacje(aWiersz);
}
