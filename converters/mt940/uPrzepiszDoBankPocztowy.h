#pragma once
// Bank Pocztowy: the details of an operation are collected and its
// "~"-numbered sub-fields taken out when the operation is flushed.

#include "core/mt940Base.h"

class TPrzepiszDoBankPocztowy : public TmMT940Base {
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
  void PrzetworzSzczegoly(const std::string& aLinia) override;
  void CzyscOperacje() override;
  void ZapiszOperacje() override;

 private:
  std::string fLinieSzczeg;
};
