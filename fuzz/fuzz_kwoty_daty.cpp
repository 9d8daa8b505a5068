// Amounts, dates and integers as the converters read them, on any text: what
// converts prints back as the import line writes it and reads back the same.

#include <cstdint>
#include <string>

#include "core/uData.h"
#include "core/uKontrolaSald.h"
#include "core/uKwota.h"
#include "core/uTekst.h"
#include "fuzz/WspolneFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aDane, std::size_t aRozmiar) {
  const std::string t(reinterpret_cast<const char*>(aDane), aRozmiar);
  if (const auto kwota = ParsujKwote(t)) {
    const std::string tekst = KwotaNaTekst(".", "", *kwota);
    SPRAWDZ(tekst.find_first_not_of("-0123456789.") == std::string::npos);
    SPRAWDZ(ParsujKwote(ZamienTekst(".", ",", tekst)) == kwota);
    SPRAWDZ(!KwotaDoRaportu(*kwota).empty());
  }
  if (const auto data = ParsujDateRMD(t)) {
    const std::string tekst = DataNaTekst(*data);
    SPRAWDZ(!data->Pusta() || tekst.empty());
    // The date itself, without a time of day, reads back the same.
    if (tekst.size() == 10) SPRAWDZ(ParsujDateRMD(tekst) == data);
    const TSkladnikiDaty s = RozlozDate(*data);
    SPRAWDZ(PoprawnaData(s.rok, s.miesiac, s.dzien));
  }
  if (const auto liczba = ParsujLiczbe(t)) SPRAWDZ(ParsujLiczbe(std::to_string(*liczba)) == liczba);
  (void)KwotaSaldaZaTagiem(t);
  (void)SaldoOtwarcia(t);
  return 0;
}
