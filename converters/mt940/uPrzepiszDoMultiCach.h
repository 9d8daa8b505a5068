#pragma once
// MultiCash: lines in CP852; the separator of the sub-fields is the character
// after the transaction code of the first ":86:" line of the file; the
// details are read from the ":86:" line of each operation on.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoMultiCach : public TmMT940Base {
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

 protected:
  std::string_view Wartosc(std::string_view aLinia, int aKod);
  // The sub-fields of the details line being read, for its hooks.
  TPodpolaLinii fPodpola;
  // The bank may break a value over two lines.
  TOtwartePodpole fOtwarte;
};
