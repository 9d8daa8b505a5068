#pragma once
// Minibank24: ">"-numbered sub-fields read out of the collected details;
// the currency comes with every ":61:" line.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoMinibank24 : public TmMT940ZbieraneSzczegoly {
 public:
  explicit TPrzepiszDoMinibank24(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llCRLFMiedzy) {}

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
  void ZapiszOperacje() override;
};
