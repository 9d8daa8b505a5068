#include "converters/mt940/uPrzepiszDoBankPocztowy.h"

#include "core/uTekst.h"

std::string TPrzepiszDoBankPocztowy::PobierzSeparator(std::string_view) { return "~"; }

std::string TPrzepiszDoBankPocztowy::PobierzNrWyciagu(std::string_view aLinia) { return TekstZa(aLinia, ":28C:"); }

// :25:/PL12345: the account follows the slash and the country letters.
std::string TPrzepiszDoBankPocztowy::PobierzNrKonta(std::string_view aLinia) {
  return Kopiuj(TekstZa(aLinia, "/"), 3);
}

std::string TPrzepiszDoBankPocztowy::PobierzWalute(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 8, 3);
}

std::string TPrzepiszDoBankPocztowy::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoBankPocztowy::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

TWinienMa TPrzepiszDoBankPocztowy::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

// The amount ends where the transaction type S034 begins; without it there
// is no amount to be found, and the operation is reported as not converted.
std::string TPrzepiszDoBankPocztowy::PobierzKwoteOper(std::string_view aLinia) {
  return TekstPrzed(Kopiuj(Tekst61(aLinia), 12), "S034");
}

std::string TPrzepiszDoBankPocztowy::PobierzKursOper(std::string_view) { return "1"; }

// A sub-field runs to the next "~" or to the end of the details; a missing
// one is empty.
void TPrzepiszDoBankPocztowy::ZapiszOperacje() {
  const auto pole = [this](const char* aKod) { return Podpole(fLinieSzczeg, "~", aKod); };
  fKontoOd = UsunWszystko(pole("31"), "PL");
  fNazwaKontrah = " " + pole("27") + " " + pole("28");
  fOpisOper = " " + pole("20") + " " + pole("21") + " " + pole("22") + " " + pole("23") + " " + pole("24") + " " +
              pole("25");
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
