#pragma once
// Kredyt Bank VideoTel 5.5: "<"-numbered sub-fields read line by line; each
// value runs to the end of its line. The counterparty account is rebuilt
// from bank number and account number with its check digits.

#include "core/mt940Base.h"

class TPrzepiszDoMt940KB_VT5_5 : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;

 protected:
  std::string PobierzSeparator(const std::string& aLinia) override;
  std::string PobierzNrWyciagu(const std::string& aLinia) override;
  std::string PobierzNrKonta(const std::string& aLinia) override;
  std::string PobierzWalute(const std::string& aLinia) override;
  std::string PobierzDateOtwarcia(const std::string& aLinia) override;
  std::string PobierzDateOper(const std::string& aLinia) override;
  TWinienMa PobierzStroneOper(const std::string& aLinia) override;
  std::string PobierzKwoteOper(const std::string& aLinia) override;
  std::string PobierzKursOper(const std::string& aLinia) override;
  std::string PobierzNrBankuOd(const std::string& aLinia) override;
  std::string PobierzIdentKontaOd(const std::string& aLinia) override;
  std::string PobierzOpis20(const std::string& aLinia) override;
  std::string PobierzOpis21(const std::string& aLinia) override;
  std::string PobierzOpis22(const std::string& aLinia) override;
  std::string PobierzOpis23(const std::string& aLinia) override;
  std::string PobierzOpis24(const std::string& aLinia) override;
  std::string PobierzOpis25(const std::string& aLinia) override;
  std::string PobierzOpis26(const std::string& aLinia) override;
  std::string PobierzNazweKontrah1(const std::string& aLinia) override;
  std::string PobierzNazweKontrah2(const std::string& aLinia) override;
  std::string PobierzNazweKontrah3(const std::string& aLinia) override;
  void PrzetworzSzczegoly(const std::string& aLinia) override;
};
