#pragma once
// CitiBank Handlowy (MT940): the details of an operation carry slash codes,
// "/PY/" payment details, "/BN/" or "/BO/" the counterparty's name, "/AB/"
// its bank and account in fixed-width columns, "/BI/", "/ER/" the rate and
// "/OA/" the amount in the operation's own currency. Each operation has its
// own currency and rate; operations are numbered over the file.

#include "converters/component/uPrzepiszDoPlikMT940.h"

class TPrzepiszDoMt940GetInBank : public TPrzepiszDoPlikMT940 {
 public:
  using TPrzepiszDoPlikMT940::TPrzepiszDoPlikMT940;

  bool Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) override;

 protected:
  std::string PobierzNrKonta(std::string_view aTekst) override;
  std::string PobierzNrWyciagu(std::string_view aTekst) override;
  std::string PobierzKwoteOper(std::string_view aBlok) override;
  std::string PobierzOpis(std::string_view aBlok) override;
  std::string PobierzNazweKontrah(std::string_view aBlok) override;
  std::string PobierzDodInfo(std::string_view aBlok) override;
  std::string PobierzSeparator(std::string_view aTekst) override;
  // The currency of one operation: its block, not the statement.
  std::string PobierzWalute(std::string_view aBlok) override;
  long long PozycjaKwoty(std::string_view aBlok) override;
  void UzupelnijLinie(TPolaLiniiImp& aPola, std::string_view aBlok) override;

  std::string PobierzKursOper(std::string_view aBlok);
  // The account in the "/AB/" columns: from character 71 for PLN operations,
  // from character 43 for others.
  std::string PobierzKontoKontrah(std::string_view aBlok, bool aPLN);

  int fIloscWyciag = 0;  // kept for the family's sake; one file, one count
  int fNrOperacji = 0;   // "Nr operacji": operations counted over the file
};
