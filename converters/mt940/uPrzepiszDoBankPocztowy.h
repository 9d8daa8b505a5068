#pragma once
// Bank Pocztowy: the details of an operation are collected and its
// "~"-numbered sub-fields taken out when the operation is flushed.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoBankPocztowy : public TmMT940ZbieraneSzczegoly {
 public:
  // The lines joined as they come; the closing balance is no detail.
  explicit TPrzepiszDoBankPocztowy(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llJednymCiagiem) {}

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
