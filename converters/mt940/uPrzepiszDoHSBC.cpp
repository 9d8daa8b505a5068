#include "converters/mt940/uPrzepiszDoHSBC.h"

#include "converters/mt940/uNarzedziaMT940.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

const std::string CRLF = "\r\n";

std::string UtnijPrzed(const std::string& aTekst, const std::string& aZnacznik) {
  return ZawieraTekst(aTekst, aZnacznik) ? TekstPrzed(aTekst, aZnacznik) : aTekst;
}

std::string Przyciety(std::string aTekst) {
  UsunSpacjeBrzegowe(aTekst);
  return aTekst;
}

}  // namespace

void TPrzepiszDoHSBC::PrzetworzLinie(const std::string& aLinia) { TmMT940Base::PrzetworzLinie(Utf8NaCp1250(aLinia)); }

std::string TPrzepiszDoHSBC::PobierzSeparator(const std::string&) { return {}; }

std::string TPrzepiszDoHSBC::PobierzNrWyciagu(const std::string& aLinia) { return NrWyciagu28C(aLinia); }

std::string TPrzepiszDoHSBC::PobierzNrKonta(const std::string& aLinia) { return KontoBezPL(TekstZa(aLinia, ":25:")); }

std::string TPrzepiszDoHSBC::PobierzWalute(const std::string& aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }

std::string TPrzepiszDoHSBC::PobierzDateOtwarcia(const std::string& aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoHSBC::PobierzDateOper(const std::string& aLinia) {
  return Kopiuj(TekstZa(aLinia, ":61:"), 1, 6);
}

TWinienMa TPrzepiszDoHSBC::PobierzStroneOper(const std::string& aLinia) {
  return StronaZnakuR(TekstZa(aLinia, ":61:"));
}

std::string TPrzepiszDoHSBC::PobierzKwoteOper(const std::string& aLinia) {
  const std::string t = TekstZa(aLinia, ":61:");
  std::string kwota = TekstPrzed(Kopiuj(t, ZnakNa(t, 11) == 'R' ? 13 : 12), "N");
  UsunZnakiWiodace(kwota, '0');
  return kwota;
}

std::string TPrzepiszDoHSBC::PobierzKursOper(const std::string&) { return "1.00"; }

std::string TPrzepiszDoHSBC::PobierzKontoOd(const std::string&) { return {}; }

// The closing balance is no detail: collected, it would turn the single
// details line of a statement's last operation into a name.
void TPrzepiszDoHSBC::PrzetworzSzczegoly(const std::string& aLinia) {
  if (!fTerazSzczegoly || JestSaldoZamkniecia(aLinia)) return;
  if (!fLinieSzczeg.empty()) fLinieSzczeg += CRLF;
  fLinieSzczeg += aLinia;
}

void TPrzepiszDoHSBC::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fLinieSzczeg.clear();
}

void TPrzepiszDoHSBC::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  fKontoOd = PobierzKontoOd(s);
  fNazwaKontrah = Przyciety(TekstMiedzy(s, ":86:", CRLF));
  if (!ZawieraTekst(s, CRLF)) {
    fOpisOper = Przyciety(TekstZa(s, ":86:"));
  } else {
    std::string d = UtnijPrzed(UtnijPrzed(TekstZa(s, CRLF), ":62F"), ":62M");
    if (ZawieraTekst(s, "/")) {
      // Structured details (/ORDP/.../REMI/...): the lines joined with a space.
      fOpisOper = ZamienTekst(CRLF, " ", d);
    } else {
      // Free text wrapped at a fixed width and padded with spaces: joining the
      // lines and dropping the padding restores the words.
      d = ZamienTekst("  ", "", UsunWszystko(d, CRLF));
      fOpisOper = Przyciety(d);
    }
  }
  TmMT940Base::ZapiszOperacje();
}
