#pragma once
// DZ Bank Polska: tag lines read by position; the details are "<"-numbered
// sub-fields, each running to the end of its line, taken apart when the
// operation is written. The counterparty's account is rebuilt from its bank
// number (<30) and account number (<31) with check digits.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikMt940DZBankPolski : public TmMT940StalePozycje {
 public:
  explicit TPrzepiszDoPlikMt940DZBankPolski(IWlasciciel& aOwner) : TmMT940StalePozycje(aOwner, llCRLFPoKazdej) {}

 protected:
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  void ZapiszOperacje() override;
};
