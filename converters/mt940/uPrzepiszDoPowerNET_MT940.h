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
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
  std::string PobierzKontoOd(std::string_view aLinia) override;
  std::string PobierzOpis20(std::string_view aLinia) override;
  std::string PobierzNazweKontrah1(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;

 private:
  std::string fWalutaKonta;
};
