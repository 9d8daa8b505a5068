#include "converters/mt940/uPrzepiszDoMinibank24.h"

#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

std::string Utnij(const std::string& aWartosc, const std::string& aSep) {
  return ZawieraTekst(aWartosc, aSep) ? TekstPrzed(aWartosc, aSep) : aWartosc;
}

}  // namespace

std::string TPrzepiszDoMinibank24::PobierzSeparator(const std::string&) { return ">"; }

std::string TPrzepiszDoMinibank24::PobierzNrWyciagu(const std::string& aLinia) {
  return UsunWszystko(TekstZa(aLinia, ":28C:"), "/");
}

std::string TPrzepiszDoMinibank24::PobierzNrKonta(const std::string& aLinia) {
  std::string konto = TekstZa(aLinia, ":25:");
  if (ZawieraTekst(aLinia, "PL")) konto = UsunWszystko(konto, "PL");
  for (const char* znak : {" ", "-", "/"}) konto = UsunWszystko(konto, znak);
  return konto;
}

std::string TPrzepiszDoMinibank24::PobierzWalute(const std::string& aLinia) {
  const char znak = ZnakNa(TekstZa(aLinia, ":61:"), 8);
  if (znak == 'N') return "PLN";
  return znak == '\0' ? std::string() : std::string(1, znak);
}

std::string TPrzepiszDoMinibank24::PobierzDateOtwarcia(const std::string& aLinia) {
  const std::string t = ZawieraTekst(aLinia, ":60F:") ? TekstZa(aLinia, ":60F:") : TekstZa(aLinia, ":60M:");
  return Kopiuj(t, 2, 6);
}

std::string TPrzepiszDoMinibank24::PobierzDateOper(const std::string& aLinia) {
  return Kopiuj(TekstZa(aLinia, ":61:"), 1, 6);
}

TWinienMa TPrzepiszDoMinibank24::PobierzStroneOper(const std::string& aLinia) {
  return DuzaLiteraCp1250(ZnakNa(TekstZa(aLinia, ":61:"), 7)) == 'C' ? wmKredyt : wmDebet;
}

std::string TPrzepiszDoMinibank24::PobierzKwoteOper(const std::string& aLinia) {
  const std::string t = TekstZa(aLinia, ":61:");
  std::string kwota = Kopiuj(t, 9);
  if (!kwota.empty() && t.size() >= 9) kwota.pop_back();
  return KwotaDoPrzecinka(kwota);
}

std::string TPrzepiszDoMinibank24::PobierzKursOper(const std::string&) { return "1"; }

void TPrzepiszDoMinibank24::PrzetworzSzczegoly(const std::string& aLinia) {
  if (!fTerazSzczegoly) return;
  if (!fLinieSzczeg.empty()) fLinieSzczeg += "\r\n";
  fLinieSzczeg += aLinia;
}

void TPrzepiszDoMinibank24::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fLinieSzczeg.clear();
}

void TPrzepiszDoMinibank24::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  const std::string sep = fSep.empty() ? ">" : fSep;
  if (ZawieraTekst(s, ">31"))
    fKontoOd = UsunWszystko(UsunWszystko(Utnij(TekstZa(s, ">31"), sep), "-"), "\r\n");
  if (ZawieraTekst(s, ">20")) fOpisOper += UsunWszystko(Utnij(TekstZa(s, ">20"), sep), "\r\n");
  if (ZawieraTekst(s, ">32")) {
    std::string nazwa = Utnij(TekstZa(s, ">32"), sep);
    nazwa = Utnij(nazwa, ":62F:");
    nazwa = Utnij(nazwa, ":62M:");
    fNazwaKontrah += UsunWszystko(nazwa, "\r\n");
  }
  fAdresKontrah = fNazwaKontrah;
  TmMT940Base::ZapiszOperacje();
}
