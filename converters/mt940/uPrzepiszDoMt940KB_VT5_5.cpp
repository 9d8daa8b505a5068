#include "converters/mt940/uPrzepiszDoMt940KB_VT5_5.h"

#include "core/uTekst.h"

using T = TPrzepiszDoMt940KB_VT5_5;

TWinienMa T::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

// The amount follows the mark; a transaction type written after it would
// otherwise make every amount of such a file fail to convert.
std::string T::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(ZaZnakiemStrony(Tekst61(aLinia)));
}

std::string T::PobierzNrBankuOd(std::string_view aLinia) { return Utnij(TekstZa(aLinia, "<30"), "<31"); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  ZlozKontoOd(aLinia);
  DopiszOpisINazwe(aLinia, 7);
  fAdresKontrah.clear();
}
