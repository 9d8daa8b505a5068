#pragma once
// Cooperative banks in the MultiCash layout: "<"-numbered sub-fields read
// from the ":86:" line of each operation on; the currency comes from the
// opening balance. RodzajImp tells which bank's code page the lines are in.

#include "converters/mt940/uWspolneMT940.h"
#include "core/uRodzImport.h"

class TPrzepiszDoPBSMultiCash : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;

  // riPBSMultiCash: CP852 lines; riTyskiBankSp: Mazovia lines.
  TRodzImport RodzajImp = riPBSMultiCash;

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
  std::string PobierzKontoOd(const std::string& aLinia) override;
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

 private:
  std::string Wartosc(const std::string& aLinia, int aKod);
  // The sub-fields of the details line being read, for its hooks.
  TPodpolaLinii fPodpola;
  // A value broken over two lines goes on on the next one.
  TOtwartePodpole fOtwarte;
};
