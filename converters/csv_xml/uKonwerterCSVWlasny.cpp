#include "converters/csv_xml/uKonwerterCSVWlasny.h"

#include "core/CSVBase.h"
#include "core/uKwota.h"
#include "core/uListaPlikImp.h"
#include "core/uPlikTekstowy.h"
#include "core/uTekst.h"

std::string BezCudzyslowow(std::string_view aTekst) { return UsunWszystko(aTekst, "\""); }

TKonwerterCSVWlasny::TKonwerterCSVWlasny(IWlasciciel& aOwner, bool aPrzetwarzajStrKod, bool aPrzetwarzajUTF8,
                                         bool aUsuwajPodwojne)
    : TKonwerterB(aOwner),
      fCSVFile(std::make_unique<TCsvFile>("", ',', '"', aPrzetwarzajStrKod, aPrzetwarzajUTF8, aUsuwajPodwojne)) {
  fCSVFile->MaksymalnePole(MAKS_POLE_CSV);
}

std::string TKonwerterCSVWlasny::Pole(int aWiersz, int aKolumna) const {
  if (aWiersz < 0 || aKolumna < 0) return {};
  return std::string(fCSVFile->GetPole(static_cast<std::size_t>(aWiersz), static_cast<std::size_t>(aKolumna)));
}

int TKonwerterCSVWlasny::LiczbaWierszy() const { return static_cast<int>(fCSVFile->LiczbaWierszy()); }

// The range of the operation dates. A date that does not convert, or that
// the format leaves empty, takes no part: it would narrow the period or make
// "Data od" empty on every line.
void TKonwerterCSVWlasny::UstalOkres() {
  fDataOd = fDataDo = TData{};
  bool pierwsza = true;
  for (int r = PierwszyWierszOkresu(); r < LiczbaWierszy(); ++r) {
    if (TypWiersza(r) != TTypWiersza::Operacja) continue;
    const std::optional<TData> data = DataOperacji(r);
    if (!data || data->Pusta()) continue;
    if (pierwsza || data->sekundy < fDataOd.sekundy) fDataOd = *data;
    if (pierwsza || data->sekundy > fDataDo.sekundy) fDataDo = *data;
    pierwsza = false;
  }
}

namespace {

// Quotes around a value are no part of it.
std::optional<TKwota> Kwota(const std::string& aTekst) { return ParsujKwote(BezCudzyslowow(aTekst)); }
std::optional<long long> Liczba(const std::string& aTekst) { return ParsujLiczbe(BezCudzyslowow(aTekst)); }

}  // namespace

bool TKonwerterCSVWlasny::Prztworz(const std::string& aPlikOd, TPlikWyjsciowy& aWyjscie) {
  fCSVFile->SciezkaPlik(aPlikOd);
  fCSVFile->Run();
  const int ile = LiczbaWierszy();
  bool jestNaglowek = false;
  for (int r = 0; r < ile && !jestNaglowek; ++r) jestNaglowek = TypWiersza(r) == TTypWiersza::Naglowek;
  // Without a single statement header this is no file of the format.
  if (!jestNaglowek) {
    KomBlad(std::string(TEKST_BRAK_WIERSZY) + aPlikOd, 100);
    return false;
  }

  UstalOkres();
  fKontoWlasciciela.clear();
  fNrWyciagu.clear();
  for (int r = 0; r < ile; ++r) {
    const TTypWiersza typ = TypWiersza(r);
    if (typ == TTypWiersza::Naglowek) CzytajNaglowek(r);
    const TOperacja op = typ == TTypWiersza::Operacja ? CzytajOperacje(r) : TOperacja{};
    const auto data = typ == TTypWiersza::Operacja ? DataOperacji(r) : std::nullopt;
    if (fCSVFile->WierszUcietegoPola() == static_cast<std::size_t>(r))
      Ostrzez("Pole dłuższe niż " + std::to_string(MAKS_POLE_CSV) + " bajtów",
              fCSVFile->TekstUcietegoPola(static_cast<std::size_t>(r)));
    // A file cut in the middle of its last row: what that row lost must not
    // be imported as if whole.
    if (fCSVFile->WierszUciety(static_cast<std::size_t>(r))) {
      Ostrzez("Ostatni wiersz ucięty", fCSVFile->TekstUcietegoWiersza());
      continue;
    }
    if (typ != TTypWiersza::Operacja) continue;

    TPolaLiniiImp p;
    // The four amounts convert together or are all 0; so are the operation
    // number, its date and the statement number.
    const auto przychod = Kwota(op.Przychod), plnPrzychod = Kwota(op.PlnPrzychod);
    const auto rozchod = Kwota(op.Rozchod), plnRozchod = Kwota(op.PlnRozchod);
    if (przychod && plnPrzychod && rozchod && plnRozchod) {
      p.Przychod = *przychod;
      p.PlnPrzychod = *plnPrzychod;
      p.Rozchod = *rozchod;
      p.PlnRozchod = *plnRozchod;
    }
    p.Kurs = Kwota(op.Kurs).value_or(0);
    const auto nrOper = Liczba(op.NrOper);
    const auto nrWyciagu = Liczba(fNrWyciagu);
    if (nrOper && data && nrWyciagu) {
      p.NrOperacji = *nrOper;
      p.DataOperacji = *data;
      p.NumerWyciagu = *nrWyciagu;
    }
    p.DataOd = fDataOd;
    p.DataDo = fDataDo;
    p.KodBanku = Kopiuj(fKontoWlasciciela, 3, 8);
    p.OpisOperacji = op.Opis;
    p.Kontrahent = op.Kontrahent;
    p.KontoKontrah = op.KontoKontrah;
    p.DodOpis = op.DodOpis;
    fZapisLinia = FormatujLinieImp(p);
    // A file that cannot be written stops at once: every further line would
    // fail the same way, and a short output must not count as converted.
    try {
      aWyjscie.PiszLinie(fZapisLinia);
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
      return false;
    }
  }
  return true;
}
