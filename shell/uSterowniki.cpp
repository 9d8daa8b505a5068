#include "shell/uSterowniki.h"

#include "core/CSVBase.h"
#include "core/mt940Base.h"
#include "core/uKonwerterWlasny.h"
#include "core/uPlikTekstowy.h"

namespace {

void Ustaw(TUstaw aWartosc, TmMT940Base& aKonwerter, void (TmMT940Base::*aSetter)(bool)) {
  if (aWartosc != TUstaw::Zostaw) (aKonwerter.*aSetter)(aWartosc == TUstaw::Tak);
}

// Driver C: the MT940 engine reads the input the run opened, line by line.
class TKonwersjaMT940 : public TKonwersja {
 public:
  TKonwersjaMT940(const TFormat& aFormat, IOknoPrzebiegu& aOkno)
      : fFormat(aFormat), fKonwerter(aFormat.FabrykaMT940(aOkno)) {}

  bool PlikiOk(const std::string& APlikOd, const std::string& APlikDo) override {
    return fKonwerter->PlikiOk(APlikOd, APlikDo);
  }

  bool Przetworz(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno) override {
    TCzytnikLinii wejscie(aUstawienia.PlikFrom());
    // A file that cannot be read fails here, before its output is created.
    wejscie.Koniec();
    // The engine tells how far it has read: the range is the file's bytes,
    // known without reading the file once more only to count its lines.
    aOkno.StartPostepu(wejscie.Rozmiar());

    const TKonfigMT940& k = fFormat.MT940;
    Ustaw(k.WalutaJestWNagl, *fKonwerter, &TmMT940Base::WalutaJestWNagl);
    Ustaw(k.SeparatorJestDef, *fKonwerter, &TmMT940Base::SeparatorJestDef);
    Ustaw(k.WalutaJestWPoz, *fKonwerter, &TmMT940Base::WalutaJestWPoz);
    Ustaw(k.WalutaJestWNaglOper, *fKonwerter, &TmMT940Base::WalutaJestWNaglOper);
    Ustaw(k.InnyTAG, *fKonwerter, &TmMT940Base::InnyTAG);
    return fKonwerter->PrzetworzPlik(wejscie, aUstawienia.PlikTo(), k.WielePlikowZOkna && aOkno.WielePlikowZaznaczone());
  }

  bool RaportMaWpisy() const override { return !fKonwerter->Raport().Pusty(); }
  TZapisano Zapisano() const override { return fKonwerter->Zapisano(); }

 private:
  const TFormat& fFormat;
  std::unique_ptr<TmMT940Base> fKonwerter;
};

// Driver D: the CSV engine opens its files by name and reads the whole input
// itself; the run opens nothing and sets no progress range.
class TKonwersjaCSV : public TKonwersja {
 public:
  TKonwersjaCSV(const TFormat& aFormat, IOknoPrzebiegu& aOkno)
      : fFormat(aFormat), fKonwerter(aFormat.FabrykaCSV(aOkno)) {}

  bool PlikiOk(const std::string& APlikOd, const std::string& APlikDo) override {
    return fKonwerter->PlikiOk(APlikOd, APlikDo);
  }

  bool Przetworz(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno) override {
    const TKonfigCSV& k = fFormat.CSV;
    return fKonwerter->PrzteworzPlik(aUstawienia.PlikFrom(), aUstawienia.PlikTo(), k.Separator,
                                     k.WielePlikowZOkna && aOkno.WielePlikowZaznaczone());
  }

  bool RaportMaWpisy() const override { return !fKonwerter->Raport().Pusty(); }
  TZapisano Zapisano() const override { return fKonwerter->Zapisano(); }

 private:
  const TFormat& fFormat;
  std::unique_ptr<TCSVBase> fKonwerter;
};

// Driver A: the run opens the input (counting its lines for the progress)
// and creates the output; the converter reads and writes through both.
class TKonwersjaA : public TKonwersja {
 public:
  TKonwersjaA(const TFormat& aFormat, IOknoPrzebiegu& aOkno) : fKonwerter(aFormat.FabrykaA(aOkno)) {}

  bool PlikiOk(const std::string& APlikOd, const std::string& APlikDo) override {
    return fKonwerter->PlikiOk(APlikOd, APlikDo);
  }

  bool Przetworz(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno) override {
    TCzytnikLinii wejscie(aUstawienia.PlikFrom());
    aOkno.StartPostepu(PoliczLinie(wejscie));
    TPlikWyjsciowy wyjscie(aUstawienia.PlikTo());
    const bool wynik = fKonwerter->Prztworz(wejscie, wyjscie);
    wyjscie.Zamknij();
    fZapisano = {wyjscie.Linii(), 1, false};
    if (wynik) fKonwerter->PokazOstrzezenia();
    return wynik;
  }

  bool RaportMaWpisy() const override { return !fKonwerter->Ostrzezenia().empty(); }
  TZapisano Zapisano() const override { return fZapisano; }

 private:
  std::unique_ptr<TKonwerterA> fKonwerter;
  TZapisano fZapisano;
};

// Driver B: no name check; the run opens the input only to count its lines
// (a missing input fails here, before the output is created) and creates the
// output; the converter reads its input by name.
class TKonwersjaB : public TKonwersja {
 public:
  TKonwersjaB(const TFormat& aFormat, IOknoPrzebiegu& aOkno) : fKonwerter(aFormat.FabrykaB(aOkno)) {}

  bool PlikiOk(const std::string&, const std::string&) override { return true; }

  bool Przetworz(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno) override {
    {
      TCzytnikLinii wejscie(aUstawienia.PlikFrom());
      aOkno.StartPostepu(PoliczLinie(wejscie));
    }
    TPlikWyjsciowy wyjscie(aUstawienia.PlikTo());
    const bool wynik = fKonwerter->Prztworz(aUstawienia.PlikFrom(), wyjscie);
    wyjscie.Zamknij();
    fZapisano = {wyjscie.Linii(), 1, false};
    if (wynik) fKonwerter->PokazOstrzezenia();
    return wynik;
  }

  bool RaportMaWpisy() const override { return !fKonwerter->Ostrzezenia().empty(); }
  TZapisano Zapisano() const override { return fZapisano; }

 private:
  std::unique_ptr<TKonwerterB> fKonwerter;
  TZapisano fZapisano;
};

}  // namespace

std::unique_ptr<TKonwersja> UtworzKonwersje(const TFormat& aFormat, IOknoPrzebiegu& aOkno) {
  if (!aFormat.Obslugiwany()) return nullptr;
  switch (aFormat.Sterownik) {
    case TSterownik::C: return std::make_unique<TKonwersjaMT940>(aFormat, aOkno);
    case TSterownik::D: return std::make_unique<TKonwersjaCSV>(aFormat, aOkno);
    case TSterownik::A: return std::make_unique<TKonwersjaA>(aFormat, aOkno);
    case TSterownik::B: return std::make_unique<TKonwersjaB>(aFormat, aOkno);
  }
  return nullptr;
}
