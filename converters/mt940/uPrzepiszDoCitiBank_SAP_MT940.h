#pragma once
// CitiDirect SAP: the details lines of an operation are joined as they come
// and read at the flush by the codes /BI/ (account), /AB/ (bank), /PY/
// (description) and /BN/ (name); ":28:" serves as the statement number too.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoCitiBank_SAP_MT940 : public TmMT940ZbieraneSzczegoly {
 public:
  explicit TPrzepiszDoCitiBank_SAP_MT940(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llJednymCiagiem) {}

 protected:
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
