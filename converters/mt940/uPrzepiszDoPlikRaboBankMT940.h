#pragma once
// RaboBank: "<"-numbered sub-fields read line by line, each value running to
// the end of its line. The counterparty's account is rebuilt from its bank
// number (<30) and account number (<31) with check digits; the address is
// the second and third line of the name (<28, <29).

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikRaboBankMT940 : public TmMT940PodpolaDoKoncaLinii {
 public:
  using TmMT940PodpolaDoKoncaLinii::TmMT940PodpolaDoKoncaLinii;

 protected:
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;
};
