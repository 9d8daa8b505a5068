#pragma once
// MassPayment - Raiffeisen: every row is one payment with its own date, so
// each row is read as a statement header and then as its operation. A
// payment the bank refused carries the reason in column 15.

#include "converters/csv_xml/uRaiffeisenMassCSV.h"

class TPrzepiszDoPlikMassPaymentCSV : public TRaiffeisenMassCSV {
 public:
  explicit TPrzepiszDoPlikMassPaymentCSV(IWlasciciel& aOwner);

 protected:
  std::string PobierzNrWyciagu(int aWiersz) override;
  std::string PobierzNrKonta(int aWiersz) override;
  std::string PobierzOpis(int aWiersz) override;
  bool CzyNaglowek(int aWiersz) override;
  bool CzyOperacja(int aWiersz) override;
};
