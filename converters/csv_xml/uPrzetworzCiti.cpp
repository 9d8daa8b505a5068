#include "converters/csv_xml/uPrzetworzCiti.h"

#include "converters/csv_xml/uWspolneCSV.h"
#include "core/uTekst.h"

namespace {
// Header row ("01").
constexpr int N_KONTO = 1, N_NR_WYCIAGU = 4;
// Operation rows.
constexpr int O_KONTO_OD = 4, O_LP = 6, O_KWOTA_PLN = 7, O_DATA = 12, O_STRONA = 14, O_KWOTA_WALUTY = 19,
              O_KURS = 20, O_WALUTA = 22;

std::string Przecinek(const std::string& aKwota) { return ZamienTekst(".", ",", aKwota); }
}  // namespace

TPrzepiszDoPlikCiti::TPrzepiszDoPlikCiti(IWlasciciel& aOwner) : TKonwerterCSVWlasny(aOwner, true, false, false) {}

// The record codes are read without quotes, like every other value: a quoted
// "01" is still a header and a quoted "03" still no operation.
TKonwerterCSVWlasny::TTypWiersza TPrzepiszDoPlikCiti::TypWiersza(int aWiersz) const {
  const std::string kod = BezCudzyslowow(Pole(aWiersz, 0));
  if (kod == "01") return TTypWiersza::Naglowek;
  if (kod == "03") return TTypWiersza::Pomijany;
  return TTypWiersza::Operacja;
}

void TPrzepiszDoPlikCiti::CzytajNaglowek(int aWiersz) {
  fKontoWlasciciela = Pole(aWiersz, N_KONTO);
  fNrWyciagu = BezCudzyslowow(Pole(aWiersz, N_NR_WYCIAGU));
}

std::optional<TData> TPrzepiszDoPlikCiti::DataOperacji(int aWiersz) const {
  return ParsujDateRMD(DataDMRNaRMD(Pole(aWiersz, O_DATA), "/"));
}

TKonwerterCSVWlasny::TOperacja TPrzepiszDoPlikCiti::CzytajOperacje(int aWiersz) const {
  TOperacja op;
  op.KontoKontrah = BezCudzyslowow(Pole(aWiersz, O_KONTO_OD));
  op.NrOper = Pole(aWiersz, O_LP);
  op.Opis = BezCudzyslowow(PolaczKolumny(*fCSVFile, aWiersz, {2, 15, 16, 17, 18}));
  op.DodOpis = BezCudzyslowow(PolaczKolumny(*fCSVFile, aWiersz, {24, 25}));
  const std::string kurs = BezCudzyslowow(Pole(aWiersz, O_KURS));
  op.Kurs = kurs.empty() ? "0,00" : Przecinek(kurs);

  const std::string strona = BezCudzyslowow(Pole(aWiersz, O_STRONA));
  const bool uznanie = strona == "01" || strona == "03";
  // An empty currency column, quoted or not, is a PLN operation: its amount
  // goes into the PLN column too. A foreign-currency amount does not.
  const bool wPLN = UsunWszystko(BezCudzyslowow(Pole(aWiersz, O_WALUTA)), " ").empty();
  const std::string kwota = Przecinek(Pole(aWiersz, wPLN ? O_KWOTA_PLN : O_KWOTA_WALUTY));
  (uznanie ? op.Przychod : op.Rozchod) = kwota;
  if (wPLN) (uznanie ? op.PlnPrzychod : op.PlnRozchod) = kwota;
  return op;
}
