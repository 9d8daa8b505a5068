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
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;

 private:
  // The statement is not in PLN. Hides the engine's currency text of the
  // same name on purpose: the engine keeps setting that one.
  bool fWaluta = false;
};
