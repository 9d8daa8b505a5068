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
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
  std::string PobierzNrBankuOd(std::string_view aLinia) override;
  std::string PobierzKontoOd(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;
  void CzyscOperacje() override;

 private:
  // The digits of "~63SWRK" as the bank wrote them.
  std::string fWirtualne;
  TOtwartePodpole fOtwarte;
};
