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
  std::string PobierzSeparator(const std::string& aLinia) override;
  std::string PobierzNrWyciagu(const std::string& aLinia) override;
  std::string PobierzNrKonta(const std::string& aLinia) override;
  std::string PobierzWalute(const std::string& aLinia) override;
  std::string PobierzDateOtwarcia(const std::string& aLinia) override;
  std::string PobierzDateOper(const std::string& aLinia) override;
  TWinienMa PobierzStroneOper(const std::string& aLinia) override;
  std::string PobierzKwoteOper(const std::string& aLinia) override;
  std::string PobierzKursOper(const std::string& aLinia) override;
  void ZapiszOperacje() override;
};
