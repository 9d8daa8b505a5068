#include "converters/mt940/uPrzepiszDoPlikBGZ.h"

#include <vector>

#include "core/uTekst.h"

namespace {

// The opening balance with its currency and date: ":60F:" or ":60M:".
std::string Saldo60(const std::string& aLinia) {
  if (ZawieraTekst(aLinia, ":60F:")) return TekstZa(aLinia, ":60F:");
  if (ZawieraTekst(aLinia, ":60M:")) return TekstZa(aLinia, ":60M:");
  return aLinia;
}

std::vector<std::string> Pola(const std::string& aTekst, char aSep) {
  std::vector<std::string> pola;
  std::size_t od = 0;
  for (;;) {
    const std::size_t p = aTekst.find(aSep, od);
    pola.push_back(aTekst.substr(od, p == std::string::npos ? std::string::npos : p - od));
    if (p == std::string::npos) return pola;
    od = p + 1;
  }
}

}  // namespace

std::string TPrzepiszDoPlikBGZ::PobierzSeparator(const std::string&) { return "?"; }

std::string TPrzepiszDoPlikBGZ::PobierzNrWyciagu(const std::string& aLinia) {
  const std::string nr = TekstZa(aLinia, ":28C:");
  return ZawieraTekst(nr, "/") ? TekstPrzed(nr, "/") : nr;
}

std::string TPrzepiszDoPlikBGZ::PobierzNrKonta(const std::string& aLinia) { return TekstZa(aLinia, ":25:"); }

std::string TPrzepiszDoPlikBGZ::PobierzWalute(const std::string& aLinia) { return Kopiuj(Saldo60(aLinia), 8, 3); }

std::string TPrzepiszDoPlikBGZ::PobierzDateOtwarcia(const std::string& aLinia) { return Kopiuj(Saldo60(aLinia), 2, 6); }

std::string TPrzepiszDoPlikBGZ::PobierzDateOper(const std::string& aLinia) { return Kopiuj(TekstZa(aLinia, ":61:"), 1, 6); }

TWinienMa TPrzepiszDoPlikBGZ::PobierzStroneOper(const std::string& aLinia) {
  const std::string t = TekstZa(aLinia, ":61:");
  char znak = ZnakNa(t, 11);
  if (znak == 'R' || znak == 'r') znak = ZnakNa(t, 12);  // RC/RD: a reversal
  return (znak == 'C' || znak == 'c') ? wmKredyt : wmDebet;
}

std::string TPrzepiszDoPlikBGZ::PobierzKwoteOper(const std::string& aLinia) {
  const std::string t = TekstZa(aLinia, ":61:");
  return KwotaDoPrzecinka(Kopiuj(t, ZnakNa(t, 11) == 'R' ? 13 : 12));
}

std::string TPrzepiszDoPlikBGZ::PobierzKursOper(const std::string&) { return "1.00"; }

void TPrzepiszDoPlikBGZ::PrzetworzSzczegoly(const std::string& aLinia) {
  if (!fTerazSzczegoly) return;
  if (!fLinieSzczeg.empty()) fLinieSzczeg += "\r\n";
  fLinieSzczeg += aLinia;
}

void TPrzepiszDoPlikBGZ::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fLinieSzczeg.clear();
}

void TPrzepiszDoPlikBGZ::ZapiszOperacje() {
  const char sep = fSep.empty() ? '?' : fSep[0];
  const std::vector<std::string> pola = Pola(fLinieSzczeg, sep);
  const auto pole = [&](std::size_t n) { return n <= pola.size() ? pola[n - 1] : std::string(); };
  const auto bezCrLf = [](const std::string& s) { return UsunWszystko(s, "\r\n"); };

  fKontoOd = bezCrLf(pole(4));
  fNazwaKontrah = bezCrLf(pole(5) + " " + pole(6) + pole(7) + " " + pole(8));
  fOpisOper = bezCrLf(pole(9) + " " + pole(10) + pole(11) + " " + pole(12));
  // The closing balance collected with the last operation is no description.
  if (ZawieraTekst(fOpisOper, ":62M:")) fOpisOper = TekstPrzed(fOpisOper, ":62M:");
  if (ZawieraTekst(fOpisOper, ":62F:")) fOpisOper = TekstPrzed(fOpisOper, ":62F:");
  TmMT940Base::ZapiszOperacje();
}
