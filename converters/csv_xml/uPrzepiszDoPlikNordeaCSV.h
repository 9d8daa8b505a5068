#pragma once
// Nordea - Corporate Solo 6.* transaction export: fields separated by "|",
// every row one operation with its own date, account and currency. The date
// is YYYY.MM.D(D); the amount carries its sign.

#include "core/CSVBase.h"

class TPrzepiszDoPlikNordeaCSV : public TCSVBase {
 public:
  using TCSVBase::TCSVBase;

 protected:
  std::string PobierzDateOd(int aWiersz) override;
  std::string PobierzDateDo(int aWiersz) override;
  std::string PobierzNrWyciagu(int aWiersz) override;
  std::string PobierzNrKonta(int aWiersz) override;
  std::string PobierzWalute(int aWiersz) override;
  std::string PobierzDateOper(int aWiersz) override;
  TWinienMa PobierzStroneOper(int aWiersz) override;
  std::string PobierzKwoteOper(int aWiersz) override;
  std::string PobierzKontoOd(int aWiersz) override;
  std::string PobierzOpis(int aWiersz) override;
  std::string PobierzNazweKontrah(int aWiersz) override;
  std::string PobierzAdresKontrah(int aWiersz) override;
  std::string PobierzKursOper(int aWiersz) override;
  std::string PobierzLp(int aWiersz) override;
  bool CzyNaglowek(int aWiersz) override;
  bool CzyOperacja(int aWiersz) override;
  bool CzyStopka(int aWiersz) override;

 private:
  std::string Data(int aWiersz) const;
  std::string Kwota(int aWiersz) const;  // as written, sign included
};
