#pragma once
// PNB Paribas, foreign-currency accounts: the tag lines as in the bank's
// general statements; the details are slash-delimited keys (/ACC/ the
// counterparty's account with its name before it, /REMI/ the title), and
// the 11th "/"-field of the details is the operation's currency.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPNBParibasWalutowy : public TmMT940StalePozycje {
 public:
  // The details lines joined as they are: a key may wrap onto the next line.
  explicit TPrzepiszDoPNBParibasWalutowy(IWlasciciel& aOwner) : TmMT940StalePozycje(aOwner, llJednymCiagiem) {}

 protected:
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  void ZapiszOperacje() override;
};
