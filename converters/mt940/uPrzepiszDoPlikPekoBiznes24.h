#pragma once
// Pekao Biznes24: DOS code page; "<"-numbered sub-fields read line by line
// from the ":86:" line on. Where the amount starts on the ":61:" line depends
// on the statement currency.

#include "core/mt940Base.h"

class TPrzepiszDoPlikPekoBiznes24 : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;

 protected:
  void PrzetworzLinie(std::string_view aLinia) override;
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

 private:
  // The statement is not in PLN. Hides the engine's currency text of the
  // same name on purpose: the engine keeps setting that one.
  bool fWaluta = false;
};
