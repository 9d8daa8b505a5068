#include "converters/mt940/uPrzepiszDoMinibank24.h"

#include "core/uTekst.h"

std::string TPrzepiszDoMinibank24::PobierzSeparator(std::string_view) { return ">"; }

std::string TPrzepiszDoMinibank24::PobierzNrWyciagu(std::string_view aLinia) {
  return UsunWszystko(TekstZa(aLinia, ":28C:"), "/");
}

std::string TPrzepiszDoMinibank24::PobierzNrKonta(std::string_view aLinia) {
  return KontoBezPL(TekstZa(aLinia, ":25:"));
}

// The funds code after the mark: N for PLN.
std::string TPrzepiszDoMinibank24::PobierzWalute(std::string_view aLinia) {
  const char znak = ZnakNa(ZaZnakiem(Tekst61(aLinia), 7), 1);
  if (znak == 'N') return "PLN";
  return znak == '\0' ? std::string() : std::string(1, znak);
}

std::string TPrzepiszDoMinibank24::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoMinibank24::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

// No entry date: the mark follows the value date.
TWinienMa TPrzepiszDoMinibank24::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 7);
}

// After the funds code, up to two decimals. The amount stops at the first
// character that is no part of it, so an amount that ends the line keeps its
// last decimal.
std::string TPrzepiszDoMinibank24::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(Kopiuj(ZaZnakiem(Tekst61(aLinia), 7), 2));
}

std::string TPrzepiszDoMinibank24::PobierzKursOper(std::string_view) { return "1"; }

void TPrzepiszDoMinibank24::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  if (ZawieraTekst(s, ">31")) fKontoOd = UsunWszystko(UsunWszystko(Podpole(s, ">", "31"), "-"), "\r\n");
  fOpisOper += UsunWszystko(Podpole(s, ">", "20"), "\r\n");
  fNazwaKontrah += UsunWszystko(Podpole(s, ">", "32"), "\r\n");
  fAdresKontrah = fNazwaKontrah;
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
