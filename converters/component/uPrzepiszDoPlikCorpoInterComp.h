#pragma once
// CorpoInterComp (MT940): statements wrapped in SWIFT message envelopes, from
// a line with "{1:" to "-}", several per file. The line breaks of the file
// are kept: the details of an operation are read line by line (account, then
// name, then description) instead of by sub-fields.

#include "converters/component/uPrzepiszDoPlikMT940.h"

class TPrzepiszDoPlikCorpoInterComp : public TPrzepiszDoPlikMT940 {
 public:
  using TPrzepiszDoPlikMT940::TPrzepiszDoPlikMT940;

  bool Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) override;

 protected:
  std::string PobierzNrKonta(std::string_view aTekst) override;
  std::string PobierzNrWyciagu(std::string_view aTekst) override;
  std::string PobierzKwoteOper(std::string_view aBlok) override;
  std::string PobierzKontoOd(std::string_view aBlok) override;
  std::string PobierzOpis(std::string_view aBlok) override;
  std::string PobierzNazweKontrah(std::string_view aBlok) override;
  std::string PobierzSeparator(std::string_view aTekst) override;
  long long PozycjaKwoty(std::string_view aBlok) override;
  void UzupelnijLinie(TPolaLiniiImp& aPola, std::string_view aBlok) override;
  bool PominBlok(std::string_view aBlok) override { return aBlok.empty(); }

  int fIloscWyciag = 0;  // input lines that open an envelope ("{1:")
};
