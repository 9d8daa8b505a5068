#pragma once
// MultiCash for collection accounts: the MultiCash layout, with the payer's
// identifier in "32COLLECT:", which together with the payer's account of
// sub-field 38 makes the virtual account, and the address of sub-fields 33
// and 60.

#include "converters/mt940/uPrzepiszDoMultiCach.h"

class TPrzepiszDoMultiCachCollect : public TPrzepiszDoMultiCach {
 public:
  using TPrzepiszDoMultiCach::TPrzepiszDoMultiCach;

 protected:
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;
  void CzyscOperacje() override;

 private:
  // The address: what sub-fields 33 and 60 carry, gathered over the lines.
  std::string fAdres33, fAdres60;
};
