#pragma once
// BRE Bank (BRESOK, iBRE): the details of an operation are collected and read
// as ";"-separated "key: value" fields when the operation is flushed. The
// currency comes with every ":61:" line. The only MT940 dialect that can
// write one import file per own account.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoBreBank : public TmMT940ZbieraneSzczegoly {
 public:
  // The lines are joined as they come: a value wrapped onto the next line
  // goes on without a space. The closing balance is no detail.
  explicit TPrzepiszDoBreBank(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llJednymCiagiem) {}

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
  void ZapiszOperacje() override;
};
