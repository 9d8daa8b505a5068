/*
 * Reads RaboBank statements on the line-by-line sub-field engine. It overrides only where the side
 * mark and the amount stand on ":61:" and how each details line fills the account, description,
 * name and address.
 */
#include "converters/mt940/uPrzepiszDoPlikRaboBankMT940.h"

#include "core/uTekst.h"

using T = TPrzepiszDoPlikRaboBankMT940;

TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 11); }

// :61:1703150315CN100,00NTRF: a funds code between the mark and the amount.
std::string T::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(Kopiuj(ZaZnakiemStrony(Tekst61(aLinia)), 2));
}

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  ZlozKontoOd(aLinia);
  // Seven description codes, <20 to <26.
  DopiszOpisINazwe(aLinia, 7);
  // <28 starts the address again, and <29 is added after it with a space.
  if (ZawieraTekst(aLinia, "<28")) fAdresKontrah = PobierzNazweKontrah2(aLinia);
  if (ZawieraTekst(aLinia, "<29")) fAdresKontrah += " " + PobierzNazweKontrah3(aLinia);
}
