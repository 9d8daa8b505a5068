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
  std::string PobierzSeparator(const std::string& aLinia) override;
  std::string PobierzNrWyciagu(const std::string& aLinia) override;
  std::string PobierzNrKonta(const std::string& aLinia) override;
  std::string PobierzWalute(const std::string& aLinia) override;
  std::string PobierzDateOtwarcia(const std::string& aLinia) override;
  std::string PobierzDateOper(const std::string& aLinia) override;
  TWinienMa PobierzStroneOper(const std::string& aLinia) override;
  std::string PobierzKwoteOper(const std::string& aLinia) override;
  std::string PobierzKursOper(const std::string& aLinia) override;
  std::string PobierzKontoOd(const std::string& aLinia) override;
  std::string PobierzNazweKontrah1(const std::string& aLinia) override;
  std::string PobierzOpis20(const std::string& aLinia) override;
  void ZapiszOperacje() override;
};
