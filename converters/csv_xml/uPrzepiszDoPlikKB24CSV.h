#pragma once
// Kredyt Bank - CSV Wersja 1.1: column 0 names the record. "ACC" gives the
// own account and currency, "STMT" the statement's number and period, "TRN"
// one operation with a signed amount; other records are ignored. Dates are
// DD/MM/YYYY.

#include "core/CSVBase.h"

class TPrzepiszDoKB24CSV : public TCSVBase {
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
  std::string PobierzKursOper(int aWiersz) override;
  std::string PobierzLp(int aWiersz) override;
  TKwota KorygujKwote(TKwota aKwota) override;
  bool CzyNaglowek(int aWiersz) override;
  bool CzyNaglowekDodatkowy(int aWiersz) override;
  bool CzyOperacja(int aWiersz) override;
  bool CzyStopka(int aWiersz) override;
  void CzytajNaglowek(int aWiersz) override;
  void CzytajNaglowekDodatkowy(int aWiersz) override;
  void CzytajOperacje(int aWiersz) override;

 private:
  std::string Rekord(int aWiersz) const;
};
