#pragma once
// HSBCnet: UTF-8 input. The first details line names the counterparty, the
// lines after it form the description; both are taken apart when the
// operation is flushed.

#include "core/mt940Base.h"

class TPrzepiszDoHSBC : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;

 protected:
  void PrzetworzLinie(const std::string& aLinia) override;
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
  void CzyscOperacje() override;
  void ZapiszOperacje() override;

 private:
  std::string fLinieSzczeg;  // the details lines joined with CR LF
};
