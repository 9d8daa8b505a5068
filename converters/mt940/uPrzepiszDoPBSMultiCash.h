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
  std::string PobierzSeparator(std::string_view aLinia) override;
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
  std::string PobierzOpis21(std::string_view aLinia) override;
  std::string PobierzOpis22(std::string_view aLinia) override;
  std::string PobierzOpis23(std::string_view aLinia) override;
  std::string PobierzOpis24(std::string_view aLinia) override;
  std::string PobierzOpis25(std::string_view aLinia) override;
  std::string PobierzOpis26(std::string_view aLinia) override;
  std::string PobierzNazweKontrah1(std::string_view aLinia) override;
  std::string PobierzNazweKontrah2(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;
  void CzyscOperacje() override;

 private:
  std::string Wartosc(std::string_view aLinia, int aKod);
  // The sub-fields of the details line being read, for its hooks.
  TPodpolaLinii fPodpola;
  // A value broken over two lines goes on on the next one.
  TOtwartePodpole fOtwarte;
};
