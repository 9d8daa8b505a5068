#pragma once
// Bank Spółdzielczy w Brodnicy: values by position on the tag lines; the
// first details line is the counterparty's account, the lines after it the
// description, taken apart when the operation is flushed.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikBSBrodnica : public TmMT940ZbieraneSzczegoly {
 public:
  // Every details line followed by CR LF.
  explicit TPrzepiszDoPlikBSBrodnica(IWlasciciel& aOwner) : TmMT940ZbieraneSzczegoly(aOwner, llCRLFPoKazdej) {}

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
  void ZapiszOperacje() override;
};
