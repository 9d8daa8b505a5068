#pragma once
// Alior Bank: "<"-numbered sub-fields read line by line, each value running
// to the end of its line. The counterparty's account is rebuilt from the
// digits of its bank number (<30) and account number (<31) with check digits.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikAliorBankMT940 : public TmMT940PodpolaDoKoncaLinii {
 public:
  using TmMT940PodpolaDoKoncaLinii::TmMT940PodpolaDoKoncaLinii;

 protected:
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzNrBankuOd(std::string_view aLinia) override;
  std::string PobierzIdentKontaOd(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;
};
