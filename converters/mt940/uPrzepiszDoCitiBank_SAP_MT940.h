#pragma once
// CitiDirect SAP: the details lines of an operation are joined as they come
// and read at the flush by the codes /BI/ (account), /AB/ (bank), /PY/
// (description) and /BN/ (name); ":28:" serves as the statement number too.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoCitiBank_SAP_MT940 : public TmMT940ZbieraneSzczegoly {
 public:
  explicit TPrzepiszDoCitiBank_SAP_MT940(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llJednymCiagiem) {}

 protected:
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
