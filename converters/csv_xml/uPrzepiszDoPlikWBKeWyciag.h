#pragma once
// BZ WBK 24 - eWyciąg: a UTF-8 file; row 0 describes the statement, a row
// whose column 14 is "T" is an operation. The fields stay UTF-8 bytes until
// the whole import line is built, which is then decoded at once.

#include "core/CSVBase.h"

class TPrzepiszDoPlikWBKeWyciag : public TCSVBase {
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
  std::string PobierzDodInfo(int aWiersz) override;
  std::string PrzygotujDate(const std::string& aData) override;
  void PrzygotujLinie(std::string& aLinia) override;
  bool CzyNaglowek(int aWiersz) override;
  bool CzyOperacja(int aWiersz) override;
  bool CzyStopka(int aWiersz) override;

 private:
  bool JestObciazeniem(int aWiersz) const;
};
