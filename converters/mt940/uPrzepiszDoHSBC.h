#pragma once
// HSBCnet: UTF-8 input. The first details line names the counterparty, the
// lines after it form the description; both are taken apart when the
// operation is flushed.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoHSBC : public TmMT940ZbieraneSzczegoly {
 public:
  // The closing balance is no detail: collected, it would turn the single
  // details line of a statement's last operation into a name.
  explicit TPrzepiszDoHSBC(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llCRLFMiedzy) {}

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
  void ZapiszOperacje() override;
};
