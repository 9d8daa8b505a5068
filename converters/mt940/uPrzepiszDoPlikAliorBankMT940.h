#pragma once
// Alior Bank: "<"-numbered sub-fields read line by line, each value running
// to the end of its line. The counterparty's account is rebuilt from the
// digits of its bank number (<30) and account number (<31) with check digits.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikAliorBankMT940 : public TmMT940PodpolaDoKoncaLinii {
 public:
  using TmMT940PodpolaDoKoncaLinii::TmMT940PodpolaDoKoncaLinii;

 protected:
  std::string PobierzNrWyciagu(const std::string& aLinia) override;
  std::string PobierzNrKonta(const std::string& aLinia) override;
  TWinienMa PobierzStroneOper(const std::string& aLinia) override;
  std::string PobierzKwoteOper(const std::string& aLinia) override;
  std::string PobierzNrBankuOd(const std::string& aLinia) override;
  std::string PobierzIdentKontaOd(const std::string& aLinia) override;
  void PrzetworzSzczegoly(const std::string& aLinia) override;
};
