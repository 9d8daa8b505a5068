#pragma once
// CitiBank Handlowy (CSV): a CP852 file whose column 0 names the record:
// "01" a statement header, "03" a record to ignore, anything else an
// operation. Dates are DD/MM/YYYY; a foreign-currency operation names its
// currency in column 22 and has its amount in column 19.

#include "converters/csv_xml/uKonwerterCSVWlasny.h"

class TPrzepiszDoPlikCiti : public TKonwerterCSVWlasny {
 public:
  explicit TPrzepiszDoPlikCiti(IWlasciciel& aOwner);

 protected:
  TTypWiersza TypWiersza(int aWiersz) const override;
  void CzytajNaglowek(int aWiersz) override;
  TOperacja CzytajOperacje(int aWiersz) const override;
  std::optional<TData> DataOperacji(int aWiersz) const override;
  int PierwszyWierszOkresu() const override { return 1; }
};
