#pragma once
// Bank Pocztowy: the details of an operation are collected and its
// "~"-numbered sub-fields taken out when the operation is flushed.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoBankPocztowy : public TmMT940ZbieraneSzczegoly {
 public:
  // The lines joined as they come; the closing balance is no detail.
  explicit TPrzepiszDoBankPocztowy(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llJednymCiagiem) {}

 protected:
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
  void ZapiszOperacje() override;
};
