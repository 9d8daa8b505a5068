#pragma once
// BGŻ Home Banking: the details of an operation are collected and read by
// position, the n-th "?"-separated field, when the operation is flushed.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikBGZ : public TmMT940ZbieraneSzczegoly {
 public:
  explicit TPrzepiszDoPlikBGZ(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llCRLFMiedzy) {}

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
