#include "converters/mt940/uPrzepiszDoPKOBP_MT940.h"

#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

using T = TPrzepiszDoPKOBP_MT940;

void T::PrzetworzLinie(std::string_view aLinia) {
  TmMT940Base::PrzetworzLinie(Przekodowana(aLinia, kzCp852, kzCp1250));
}

std::string T::PobierzSeparator(std::string_view) { return "~"; }
// "123/1" is statement 123, page 1.
std::string T::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }
std::string T::PobierzNrKonta(std::string_view aLinia) { return TylkoCyfry(TekstZa(aLinia, ":25:")); }
std::string T::PobierzWalute(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }
std::string T::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 2, 6); }
std::string T::PobierzDateOper(std::string_view aLinia) { return Kopiuj(Tekst61(aLinia), 1, 6); }
TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 11); }
// No funds code: the amount follows the mark and ends at the transaction type.
std::string T::PobierzKwoteOper(std::string_view aLinia) {
  return TekstPrzed(ZaZnakiemStrony(Tekst61(aLinia)), "N");
}
std::string T::PobierzKursOper(std::string_view) { return "1"; }

std::string T::PobierzNrBankuOd(std::string_view aLinia) { return TylkoCyfry(TekstZa(aLinia, fSep + "30")); }
std::string T::PobierzKontoOd(std::string_view aLinia) { return TylkoCyfry(TekstZa(aLinia, fSep + "38")); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  if (fSep.empty()) return;
  const auto jest = [&](const std::string& aKod) { return ZawieraTekst(aLinia, fSep + aKod); };
  const auto doKonca = [&](const char* aKod) { return TekstZa(aLinia, fSep + aKod); };

  // A line without a sub-field of its own carries on the one before.
  DopiszCiagDalszy(fOtwarte.CiagDalszy(aLinia, fSep), fOpisOper, fNazwaKontrah);

  if (jest("38")) fKontoOd = PobierzKontoOd(aLinia);
  if (jest("30")) fNrBankuOd = PobierzNrBankuOd(aLinia);
  for (const char* kod : {"20", "21", "22", "23", "24", "25"})
    if (jest(kod)) fOpisOper += doKonca(kod);
  for (const char* kod : {"32", "33"})
    if (jest(kod)) fNazwaKontrah += doKonca(kod);
  if (jest("63SWRK")) fWirtualne = TylkoCyfry(doKonca("63SWRK"));

  // A short virtual account is the bank number, the account and their check
  // digits; sub-field 30 may come before or after it.
  if (fWirtualne.size() >= 26 || fWirtualne.empty())
    fKontoOdWirt = fWirtualne;
  else
    fKontoOdWirt = KontoNRB(fNrBankuOd + fWirtualne);
  fAdresKontrah.clear();
  fOtwarte.PoLinii(aLinia, fSep);
}

void T::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fWirtualne.clear();
  fOtwarte.Zamknij();
}
