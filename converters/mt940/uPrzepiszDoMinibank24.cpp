#include "converters/mt940/uPrzepiszDoMinibank24.h"

#include "core/uTekst.h"

std::string TPrzepiszDoMinibank24::PobierzSeparator(const std::string&) { return ">"; }

std::string TPrzepiszDoMinibank24::PobierzNrWyciagu(const std::string& aLinia) {
  return UsunWszystko(TekstZa(aLinia, ":28C:"), "/");
}

std::string TPrzepiszDoMinibank24::PobierzNrKonta(const std::string& aLinia) {
  return KontoBezPL(TekstZa(aLinia, ":25:"));
}

std::string TPrzepiszDoMinibank24::PobierzWalute(const std::string& aLinia) {
  const char znak = ZnakNa(TekstZa(aLinia, ":61:"), 8);
  if (znak == 'N') return "PLN";
  return znak == '\0' ? std::string() : std::string(1, znak);
}

std::string TPrzepiszDoMinibank24::PobierzDateOtwarcia(const std::string& aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoMinibank24::PobierzDateOper(const std::string& aLinia) {
  return Kopiuj(TekstZa(aLinia, ":61:"), 1, 6);
}

// No entry date: the mark follows the value date.
TWinienMa TPrzepiszDoMinibank24::PobierzStroneOper(const std::string& aLinia) {
  return StronaZnaku(Kopiuj(TekstZa(aLinia, ":61:"), 7));
}

std::string TPrzepiszDoMinibank24::PobierzKwoteOper(const std::string& aLinia) {
  const std::string t = TekstZa(aLinia, ":61:");
  std::string kwota = Kopiuj(t, 9);
  if (!kwota.empty() && t.size() >= 9) kwota.pop_back();
  return KwotaDoPrzecinka(kwota);
}

std::string TPrzepiszDoMinibank24::PobierzKursOper(const std::string&) { return "1"; }

void TPrzepiszDoMinibank24::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  if (ZawieraTekst(s, ">31")) fKontoOd = UsunWszystko(UsunWszystko(Podpole(s, ">", "31"), "-"), "\r\n");
  fOpisOper += UsunWszystko(Podpole(s, ">", "20"), "\r\n");
  // The closing balance collected with the last operation is no part of the name.
  fNazwaKontrah += UsunWszystko(Utnij(Utnij(Podpole(s, ">", "32"), ":62F:"), ":62M:"), "\r\n");
  fAdresKontrah = fNazwaKontrah;
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
