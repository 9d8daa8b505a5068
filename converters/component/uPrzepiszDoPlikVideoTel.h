#pragma once
// VideoTel (MT940): the layout of MT940 (BPH) with "<" before every
// sub-field, the amount right after the side mark, and the counterparty's
// account given as bank code and account number without check digits.

#include "converters/component/uPrzepiszDoPlikMT940.h"

class TPrzepiszDoPlikVideoTel : public TPrzepiszDoPlikMT940 {
 public:
  using TPrzepiszDoPlikMT940::TPrzepiszDoPlikMT940;

 protected:
  std::string PobierzKontoOd(std::string_view aBlok) override;
  std::string PobierzSeparator(std::string_view aTekst) override;
  long long PozycjaKwoty(std::string_view aBlok) override;
};
