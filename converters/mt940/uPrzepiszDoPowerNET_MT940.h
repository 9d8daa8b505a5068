#pragma once
// Deutsche Bank db powerNET: lines in ISO 8859-2; the ":86:" line is labelled
// free text: the counterparty's account and name after "Adresat" or
// "Nadawca", the title after "Treść", the operation's currency after "Kwota"
// (else the account's, from the opening balance). Only the ":86:" line of an
// operation is read.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPowerNET_MT940 : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;

 protected:
  void PrzetworzLinie(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(const std::string& aLinia) override;
  std::string PobierzNrKonta(const std::string& aLinia) override;
  std::string PobierzWalute(const std::string& aLinia) override;
  std::string PobierzDateOtwarcia(const std::string& aLinia) override;
  std::string PobierzDateOper(const std::string& aLinia) override;
  TWinienMa PobierzStroneOper(const std::string& aLinia) override;
  std::string PobierzKwoteOper(const std::string& aLinia) override;
  std::string PobierzKursOper(const std::string& aLinia) override;
  std::string PobierzKontoOd(const std::string& aLinia) override;
  std::string PobierzOpis20(const std::string& aLinia) override;
  std::string PobierzNazweKontrah1(const std::string& aLinia) override;
  void PrzetworzSzczegoly(const std::string& aLinia) override;

 private:
  std::string fWalutaKonta;
};
