#pragma once
// Bank Millennium (CSV): row 0 describes the statement, every later row is an
// operation. Several columns hold "label: value"; the value is the text after
// the first colon.

#include "core/CSVBase.h"

class TPrzepiszDoPlikMillenniumCSV : public TCSVBase {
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
  TKwota KorygujKwote(TKwota aKwota) override;
  std::string PobierzDodInfo(int aWiersz) override;
  bool CzyNaglowek(int aWiersz) override;
  bool CzyOperacja(int aWiersz) override;
  bool CzyStopka(int aWiersz) override;

 private:
  std::string Wartosc(int aWiersz, int aKolumna) const;  // the text after the first ":"
};
