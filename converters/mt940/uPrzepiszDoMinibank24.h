/*
 * Adapts the collected-details engine to Minibank24: the details lines are gathered with a CRLF
 * between them, and their sub-fields are taken apart only when the operation is written.
 */
#pragma once
// Minibank24: ">"-numbered sub-fields read out of the collected details;
// the currency comes with every ":61:" line.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoMinibank24 : public TmMT940ZbieraneSzczegoly {
 public:
  explicit TPrzepiszDoMinibank24(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llCRLFMiedzy) {}

 protected:
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
  // Takes the account from >31 without dashes, appends >20 to the description and >32 to the name,
  // then lets the base write.
  void ZapiszOperacje() override;
};
