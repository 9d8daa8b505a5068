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
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
  std::string PobierzKontoOd(std::string_view aLinia) override;
  void ZapiszOperacje() override;
};
