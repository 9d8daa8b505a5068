#include "converters/csv_xml/uPrzepisDoPlikWBK.h"

#include "converters/csv_xml/uWspolneCSV.h"
#include "core/uTekst.h"

namespace {
// Header rows ("N").
constexpr int N_NR_WYCIAGU = 0, N_KONTO = 5;
// Operation rows.
constexpr int O_DATA = 1, O_NAZWA = 4, O_KONTO_OD = 5, O_OBCIAZENIE = 9, O_UZNANIE = 10, O_LP = 12, O_KOD = 13;

// The amount without quotes, "." as "," ; empty when the column has none.
std::string Kwota(const std::string& aPole) {
  const std::string kwota = BezCudzyslowow(aPole);
  if (UsunWszystko(kwota, " ").empty()) return {};
  return ZamienTekst(".", ",", kwota);
}
}  // namespace

TPrzepiszDoPlikWBK::TPrzepiszDoPlikWBK(IWlasciciel& aOwner) : TKonwerterCSVWlasny(aOwner, false, true, true) {}

TKonwerterCSVWlasny::TTypWiersza TPrzepiszDoPlikWBK::TypWiersza(int aWiersz) const {
  return BezCudzyslowow(Pole(aWiersz, O_KOD)) == "N" ? TTypWiersza::Naglowek : TTypWiersza::Operacja;
}

// Row 1 is a header row whose values the format does not use.
void TPrzepiszDoPlikWBK::CzytajNaglowek(int aWiersz) {
  if (aWiersz == 1) return;
  fKontoWlasciciela = UsunWszystko(Pole(aWiersz, N_KONTO), " ");
  fNrWyciagu = UsunWszystko(BezCudzyslowow(Pole(aWiersz, N_NR_WYCIAGU)), "/");
}

// DD-MM-YYYY with any separators; a text of another length has no date.
std::optional<TData> TPrzepiszDoPlikWBK::DataOperacji(int aWiersz) const {
  try {
    return TekstNaDate(BezCudzyslowow(ZamienTekst("/", "-", Pole(aWiersz, O_DATA))), '-');
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

TKonwerterCSVWlasny::TOperacja TPrzepiszDoPlikWBK::CzytajOperacje(int aWiersz) const {
  TOperacja op;
  op.KontoKontrah = UsunWszystko(BezCudzyslowow(Pole(aWiersz, O_KONTO_OD)), " ");
  op.NrOper = Pole(aWiersz, O_LP);
  op.Opis = BezCudzyslowow(PolaczKolumny(*fCSVFile, aWiersz, {3, 4}));
  op.Kontrahent = Pole(aWiersz, O_NAZWA);
  op.Kurs = "1,00";
  // Both columns may be filled in one row.
  if (const std::string obciazenie = Kwota(Pole(aWiersz, O_OBCIAZENIE)); !obciazenie.empty())
    op.Rozchod = op.PlnRozchod = obciazenie;
  if (const std::string uznanie = Kwota(Pole(aWiersz, O_UZNANIE)); !uznanie.empty())
    op.Przychod = op.PlnPrzychod = uznanie;
  return op;
}
