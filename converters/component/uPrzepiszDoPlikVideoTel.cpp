#include "converters/component/uPrzepiszDoPlikVideoTel.h"

#include "core/uKontoBankowe.h"

std::string TPrzepiszDoPlikVideoTel::PobierzSeparator(std::string_view) { return "<"; }

long long TPrzepiszDoPlikVideoTel::PozycjaKwoty(std::string_view aBlok) { return ZaZnakiemStrony(aBlok, 11); }

std::string TPrzepiszDoPlikVideoTel::PobierzKontoOd(std::string_view aBlok) {
  const std::string_view szczegoly = PobierzSzczegoly(aBlok);
  const auto bank = Podpole(szczegoly, "30");
  const auto rachunek = Podpole(szczegoly, "31");
  std::string konto = std::string(bank.value_or("")) + std::string(rachunek.value_or(""));
  // Check digits belong to the whole number only: half of it stays as given.
  if (!bank || !rachunek || konto.empty()) return konto;
  try {
    return CyfryKontrolneNRB(konto) + konto;
  } catch (const std::exception&) {
    return konto;  // not all digits: no check digits can be computed
  }
}
