#pragma once
// PNB Paribas Fortis: header and operation values by position on the raw
// tag lines; the details lines are collected and taken apart when the
// operation is written, by the labels "ACC:" (the counterparty's account),
// "Od:" (who paid in) and "Dla:" (who was paid).

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPNBParibasFortis : public TmMT940StalePozycje {
 public:
  // Every details line followed by CR LF: a name ends with its line.
  explicit TPrzepiszDoPNBParibasFortis(IWlasciciel& aOwner) : TmMT940StalePozycje(aOwner, llCRLFPoKazdej) {}

 protected:
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  void ZapiszOperacje() override;
};
