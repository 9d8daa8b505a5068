/*
 * Declares the Raiffeisen converter on the base engine: a line hook that recodes text, the tag and
 * sub-field hooks, and the per-operation clear and write steps. Two private fields carry state
 * from the details lines to the write step.
 */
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
  std::string PobierzIdentKontaOd(std::string_view aLinia) override;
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
  void ZapiszOperacje() override;

 private:
  // Set on each ":86:" line when its transaction code is one of the deposit codes; cleared for
  // each new operation.
  bool fLokata = false;
  // The >00 text of the operation; it replaces the description of a deposit when written.
  std::string fRodzajOper;
};
