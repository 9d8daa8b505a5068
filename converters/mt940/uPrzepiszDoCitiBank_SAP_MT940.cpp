#include "converters/mt940/uPrzepiszDoCitiBank_SAP_MT940.h"

#include "core/uTekst.h"

using T = TPrzepiszDoCitiBank_SAP_MT940;

namespace {

// The value after a code: up to the next "?", or, without one, at most
// aBezZnaku characters (-1: the whole rest).
std::string PoKodzie(const std::string& aTekst, const char* aKod, long long aBezZnaku) {
  const std::string reszta = TekstZa(aTekst, aKod);
  return ZawieraTekst(reszta, "?") ? TekstPrzed(reszta, "?") : Kopiuj(reszta, 1, aBezZnaku);
}

}  // namespace

// "1/1" is statement 1, page 1: the page is no part of the number. On a
// ":28:" line, which has no ":28C:", the text after ":28C:" starts at the
// fifth character: the text after ":28:".
std::string T::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }

std::string T::PobierzNrKonta(std::string_view aLinia) { return TylkoCyfry(TekstZa(aLinia, ":25:")); }

// The funds code after the mark: N for PLN; other currencies stay unnamed.
std::string T::PobierzWalute(std::string_view aLinia) {
  return ZnakNa(ZaZnakiemStrony(Tekst61(aLinia)), 1) == 'N' ? "PLN" : "";
}

std::string T::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 2, 6); }

std::string T::PobierzDateOper(std::string_view aLinia) { return Kopiuj(Tekst61(aLinia), 1, 6); }

TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 11); }

// After the mark and the funds code, up to the transaction type (NTRF,
// NMSC ...). Counted from the tag, so a ":61:" that does not open its line
// reads the same amount.
std::string T::PobierzKwoteOper(std::string_view aLinia) {
  return TekstPrzed(Kopiuj(ZaZnakiemStrony(Tekst61(aLinia)), 2), "N");
}

std::string T::PobierzKursOper(std::string_view) { return "1"; }

void T::ZapiszOperacje() {
  const std::string& t = fLinieSzczeg;
  if (ZawieraTekst(t, "/BI/")) fKontoOd = PoKodzie(t, "/BI/", 26);
  if (ZawieraTekst(t, "/AB/")) fNrBankuOd = Kopiuj(TekstZa(t, "/AB/"), 1, 8);
  if (ZawieraTekst(t, "/PY/")) fOpisOper = PoKodzie(t, "/PY/", -1);
  if (ZawieraTekst(t, "/BN/")) fNazwaKontrah = PoKodzie(t, "/BN/", 26);
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
