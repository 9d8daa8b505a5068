#pragma once
// Kredyt Bank VideoTel 5.5: "<"-numbered sub-fields read line by line; each
// value runs to the end of its line. The counterparty account is rebuilt
// from bank number and account number with its check digits.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoMt940KB_VT5_5 : public TmMT940PodpolaDoKoncaLinii {
 public:
  using TmMT940PodpolaDoKoncaLinii::TmMT940PodpolaDoKoncaLinii;

 protected:
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzNrBankuOd(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;
};
