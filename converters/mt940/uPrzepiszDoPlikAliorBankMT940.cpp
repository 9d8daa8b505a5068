#include "converters/mt940/uPrzepiszDoPlikAliorBankMT940.h"

#include "core/uTekst.h"

using T = TPrzepiszDoPlikAliorBankMT940;

std::string T::PobierzNrWyciagu(std::string_view aLinia) { return UsunWszystko(TekstZa(aLinia, ":28C:"), " "); }

// :25:PL61 1090 1014 0000 0712 1981 2874: the country letters dropped.
std::string T::PobierzNrKonta(std::string_view aLinia) {
  return UsunWszystko(Kopiuj(TekstZa(aLinia, ":25:"), 3), " ");
}

TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 11); }

// :61:1703150315CN100,00NTRF: a funds code between the mark and the amount.
std::string T::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(Kopiuj(ZaZnakiemStrony(Tekst61(aLinia)), 2));
}

std::string T::PobierzNrBankuOd(std::string_view aLinia) { return TylkoCyfry(TekstZa(aLinia, "<30")); }
std::string T::PobierzIdentKontaOd(std::string_view aLinia) { return TylkoCyfry(TekstZa(aLinia, "<31")); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  // Built as soon as both pieces are known, whichever came last.
  ZlozKontoOd(aLinia);
  DopiszOpisINazwe(aLinia, 6);  // <26 is no part of the description
  if (ZawieraTekst(aLinia, "<29")) fAdresKontrah += " " + PobierzNazweKontrah3(aLinia);
}
