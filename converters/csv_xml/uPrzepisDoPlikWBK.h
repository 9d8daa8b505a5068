#pragma once
// BZ WBK (CSV) - Historia operacji: a UTF-8 file whose column 13 says "N"
// for a statement header and anything else (normally "T") for an operation.
// The header in row 1 is not read. Dates are DD-MM-YYYY or DD/MM/YYYY; debit
// and credit have columns of their own.

#include "converters/csv_xml/uKonwerterCSVWlasny.h"

class TPrzepiszDoPlikWBK : public TKonwerterCSVWlasny {
 public:
  explicit TPrzepiszDoPlikWBK(IWlasciciel& aOwner);

 protected:
  TTypWiersza TypWiersza(int aWiersz) const override;
  void CzytajNaglowek(int aWiersz) override;
  TOperacja CzytajOperacje(int aWiersz) const override;
  std::optional<TData> DataOperacji(int aWiersz) const override;
  int PierwszyWierszOkresu() const override { return 2; }
};
