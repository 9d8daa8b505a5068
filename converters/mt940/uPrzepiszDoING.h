#pragma once
// ING: DOS code page; the details are "~"-numbered sub-fields read line by
// line from the ":86:" line on, the counterparty's account in sub-field 38.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoING : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;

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
  void PrzetworzSzczegoly(const std::string& aLinia) override;

 private:
  TPodpolaLinii fPodpola;  // the sub-fields of the details line being read
};
