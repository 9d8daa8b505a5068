#pragma once
// PKO BP iPKO Biznes: lines in CP852; "~"-numbered sub-fields, each on a line
// of its own and running to the end of it; the currency from the opening
// balance; the payer's virtual account in "~63SWRK", completed with the bank
// number of sub-field 30.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPKOBP_MT940 : public TmMT940Base {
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
  std::string PobierzNrBankuOd(const std::string& aLinia) override;
  std::string PobierzKontoOd(const std::string& aLinia) override;
  void PrzetworzSzczegoly(const std::string& aLinia) override;
  void CzyscOperacje() override;

 private:
  // The digits of "~63SWRK" as the bank wrote them.
  std::string fWirtualne;
  TOtwartePodpole fOtwarte;
};
