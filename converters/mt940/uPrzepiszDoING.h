#pragma once
// ING: DOS code page; the details are "~"-numbered sub-fields read line by
// line from the ":86:" line on, the counterparty's account in sub-field 38.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoING : public TmMT940Base {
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
  std::string PobierzKontoOd(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;

 private:
  TPodpolaLinii fPodpola;  // the sub-fields of the details line being read
};
