#include "converters/mt940/uPrzepiszDoPlikBSGostynMT940.h"

#include "core/uTekst.h"

using T = TPrzepiszDoPlikBSGostynMT940;

namespace {

// :61:170315170315CN100,00NTRF: the mark after twelve characters of dates,
// then the funds code.
constexpr long long POZ_ZNAKU = 13;

}  // namespace

TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), POZ_ZNAKU); }

std::string T::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(Kopiuj(ZaZnakiem(Tekst61(aLinia), POZ_ZNAKU), 2));
}

std::string T::PobierzKontoOd(std::string_view aLinia) { return TekstZa(aLinia, "<38"); }
std::string T::PobierzAdresKontrah(std::string_view aLinia) { return TekstZa(aLinia, "<29"); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  if (ZawieraTekst(aLinia, "<38")) fKontoOd = PobierzKontoOd(aLinia);
  DopiszOpisINazwe(aLinia, 4);  // the description is <20 ... <23
  // The last line of the name is also the address.
  if (ZawieraTekst(aLinia, "<29")) fAdresKontrah = PobierzAdresKontrah(aLinia);
}
