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

 protected:
  std::string Wartosc(const std::string& aLinia, int aKod);
  // The sub-fields of the details line being read, for its hooks.
  TPodpolaLinii fPodpola;
  // The bank may break a value over two lines.
  TOtwartePodpole fOtwarte;
};
