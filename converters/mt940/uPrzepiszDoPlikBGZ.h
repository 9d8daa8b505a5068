#pragma once
// BGŻ Home Banking: the details of an operation are collected and read by
// position, the n-th "?"-separated field, when the operation is flushed.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikBGZ : public TmMT940ZbieraneSzczegoly {
 public:
  explicit TPrzepiszDoPlikBGZ(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llCRLFMiedzy) {}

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
