#pragma once
// Deutsche Bank - db powerNET - CSV: fields separated by ";", every row one
// operation. The file is ISO 8859-2; the statement date is not in the file
// but in its name, after the first "_". The own account is not known.

#include "core/CSVBase.h"

class TPrzepiszDoPlikPowerNET : public TCSVBase {
 public:
  explicit TPrzepiszDoPlikPowerNET(IWlasciciel& aOwner);

 protected:
  std::string PobierzDateOd(int aWiersz) override;
  std::string PobierzDateDo(int aWiersz) override;
  std::string PobierzNrWyciagu(int aWiersz) override;
  std::string PobierzWalute(int aWiersz) override;
  std::string PobierzDateOper(int aWiersz) override;
  TWinienMa PobierzStroneOper(int aWiersz) override;
  std::string PobierzKwoteOper(int aWiersz) override;
  std::string PobierzKontoOd(int aWiersz) override;
  std::string PobierzOpis(int aWiersz) override;
  std::string PobierzNazweKontrah(int aWiersz) override;
  std::string PobierzKursOper(int aWiersz) override;
  std::string PobierzLp(int aWiersz) override;
  bool CzyNaglowek(int aWiersz) override;
  bool CzyOperacja(int aWiersz) override;
  bool CzyStopka(int aWiersz) override;

 private:
  std::string DataZNazwyPliku() const;
};
