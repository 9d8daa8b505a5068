#pragma once
// DnB Nord NORDnet: tag lines read by position; the details are
// "+"-numbered sub-fields, each ending at the next "+", taken apart when the
// operation is written.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoNordMT940 : public TmMT940StalePozycje {
 public:
  // A line break inside a value becomes a space.
  explicit TPrzepiszDoNordMT940(IWlasciciel& aOwner) : TmMT940StalePozycje(aOwner, llSpacjaPoKazdej) {}

 protected:
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  void ZapiszOperacje() override;
};
