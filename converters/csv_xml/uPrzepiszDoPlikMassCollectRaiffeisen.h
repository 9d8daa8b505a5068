#pragma once
// MassCollect - Raiffeisen: record code in column 0, "999" a statement
// header, "110" an operation, anything else ignored. In per-account mode
// each operation row names its own account.

#include "converters/csv_xml/uRaiffeisenMassCSV.h"

class TPrzepiszDoPlikMassCollectCSV : public TRaiffeisenMassCSV {
 public:
  explicit TPrzepiszDoPlikMassCollectCSV(IWlasciciel& aOwner);

 protected:
  std::string PobierzNrWyciagu(int aWiersz) override;
  std::string PobierzNrKonta(int aWiersz) override;
  bool CzyNaglowek(int aWiersz) override;
  bool CzyOperacja(int aWiersz) override;
};
