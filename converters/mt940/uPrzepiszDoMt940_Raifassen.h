#pragma once
// Raiffeisen: lines in CP852; ">"-numbered sub-fields read line by line, each
// value cut at the next ">". A deposit operation is described by its
// operation type instead of its description.

#include "core/mt940Base.h"

class TPrzepiszDoMt940_Raifassen : public TmMT940Base {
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
  std::string PobierzIdentKontaOd(const std::string& aLinia) override;
  std::string PobierzOpis20(const std::string& aLinia) override;
  std::string PobierzOpis21(const std::string& aLinia) override;
  std::string PobierzOpis22(const std::string& aLinia) override;
  std::string PobierzOpis23(const std::string& aLinia) override;
  std::string PobierzOpis24(const std::string& aLinia) override;
  std::string PobierzOpis25(const std::string& aLinia) override;
  std::string PobierzOpis26(const std::string& aLinia) override;
  std::string PobierzNazweKontrah1(const std::string& aLinia) override;
  std::string PobierzNazweKontrah2(const std::string& aLinia) override;
  void PrzetworzSzczegoly(const std::string& aLinia) override;
  void CzyscOperacje() override;
  void ZapiszOperacje() override;

 private:
  bool fLokata = false;
  std::string fRodzajOper;
};
