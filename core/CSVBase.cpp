#include "core/CSVBase.h"

#include <algorithm>
#include <cstdint>

#include "core/uKonwerterWlasny.h"
#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

constexpr std::size_t DLUGOSC_OPISU = 500;

// The clean-up of the returned texts: S Q for codes, dates and amounts,
// Q for free texts, Q 500 for the texts the import line limits.
std::string SQ(std::string aTekst) {
  std::erase_if(aTekst, [](char c) { return c == ' ' || c == '"'; });
  return aTekst;
}

std::string Q(std::string aTekst) {
  std::erase(aTekst, '"');
  return aTekst;
}

std::string Q500(std::string aTekst) {
  std::erase(aTekst, '"');
  if (aTekst.size() > DLUGOSC_OPISU) aTekst.resize(DLUGOSC_OPISU);
  return aTekst;
}

}  // namespace

TCSVBase::TCSVBase(IWlasciciel& aOwner)
    : fOkno(aOwner),
      fCSVFile(std::make_unique<TCsvFile>("", ',', '"', false, false, false)),
      fRaportRtf(std::make_unique<TfShowRaportRtf>("Import wyciągu bankowego w formacie CSV")) {
  fCSVFile->MaksymalnePole(MAKS_POLE_CSV);
}

TCSVBase::~TCSVBase() = default;

bool TCSVBase::PlikiOk(const std::string& APlikOd, const std::string& APlikDo) {
  return SprawdzPlikiKonwersji(APlikOd, APlikDo);
}

bool TCSVBase::PrzteworzPlik(const std::string& APlikFrom, const std::string& aPlikTo, char aSepCSV,
                             bool aWielePlikow) {
  fWielePlikow = aWielePlikow;
  fSepCSV = aSepCSV;
  fCSVFile->SciezkaPlik(APlikFrom);
  fCSVFile->Sep(aSepCSV);
  fPlikFromPath = APlikFrom;

  // The whole input is read before any output exists.
  bool ok = fCSVFile->Run();
  if (fWielePlikow)
    fListaPlikImp.Katalog(aPlikTo);
  else
    fPlikTo = std::make_unique<TPlikWyjsciowy>(aPlikTo);
  // On an error the single output file is closed by its destructor (the run
  // deletes it), and in per-account mode nothing is written: a half set of
  // account files in the output folder would be imported as if complete.
  if (ok) ok = PrzetworzWiersze();
  fRaportRtf->ShowRaport("Import wyciągu");
  if (fWielePlikow)
    fListaPlikImp.Zapisz(aPlikTo);
  else
    fPlikTo->Zamknij();
  return ok;
}

bool TCSVBase::PrzetworzWiersze() {
  const int ile = LiczbaWierszy();
  bool rozpoznany = false;
  for (int r = 0; r < ile; ++r) {
    fOkno.KrokPostepu();
    if (CzyNaglowek(r)) {
      CzytajNaglowek(r);
      rozpoznany = true;
    }
    if (CzyNaglowekDodatkowy(r)) {
      CzytajNaglowekDodatkowy(r);
      rozpoznany = true;
    }
    // A file cut in the middle of its last row: the values that row lost (an
    // account number cut short) must not be imported as if whole.
    const auto uciety = [&] { return fCSVFile->WierszUciety(static_cast<std::size_t>(r)); };
    if (CzyOperacja(r)) {
      CzyscOperacje();
      CzytajOperacje(r);
      if (!uciety()) ZapiszOperacje();
      rozpoznany = true;
    }
    if (CzyStopka(r)) CzytajStopke(r);
    if (uciety()) fRaportRtf->AddPoz(fCSVFile->TekstUcietegoWiersza(), true, false);
    if (fCSVFile->WierszUcietegoPola() == static_cast<std::size_t>(r))
      fRaportRtf->AddPozRodzaju("Pole dłuższe niż " + std::to_string(MAKS_POLE_CSV) + " bajtów",
                                [&] { return fCSVFile->TekstUcietegoPola(static_cast<std::size_t>(r)); });
  }
  // An empty file, or one of another format, would otherwise end as a
  // "successful" empty import.
  if (!rozpoznany) {
    KomBlad(std::string(TEKST_BRAK_WIERSZY) + fPlikFromPath, 100);
    return false;
  }
  return true;
}

void TCSVBase::CzytajNaglowek(int aWiersz) {
  fDataOd = SQ(PobierzDateOd(aWiersz));
  fDataDo = SQ(PobierzDateDo(aWiersz));
  fNrWyciagu = SQ(PobierzNrWyciagu(aWiersz));
  if (!fWielePlikow) {
    fNrKontaWlasciciela = SQ(PobierzNrKonta(aWiersz));
    fNrBankuWlasciciela = Q(PobierzNrBanku(aWiersz));
  }
  fWaluta = SQ(PobierzWalute(aWiersz));
}

void TCSVBase::CzytajOperacje(int aWiersz) {
  fDataOper = SQ(PobierzDateOper(aWiersz));
  fStronaOper = PobierzStroneOper(aWiersz);
  fKwotaOper = SQ(PobierzKwoteOper(aWiersz));
  fKontoOd = SQ(PobierzKontoOd(aWiersz));
  fOpisOper = Q500(PobierzOpis(aWiersz));
  fNazwaKontrah = Q500(PobierzNazweKontrah(aWiersz));
  fAdresKontrah = Q(PobierzAdresKontrah(aWiersz));
  fKursOper = SQ(PobierzKursOper(aWiersz));
  fLp = Q(PobierzLp(aWiersz));
  fDodInfo = Q(PobierzDodInfo(aWiersz));
  // In per-account mode each operation row names its own account.
  if (fWielePlikow) {
    fNrKontaWlasciciela = SQ(PobierzNrKonta(aWiersz));
    fNrBankuWlasciciela = Q(PobierzNrBanku(aWiersz));
  }
}

void TCSVBase::CzyscOperacje() {
  fDataOper.clear();
  fKwotaOper.clear();
  fKontoOd.clear();
  fOpisOper.clear();
  fNazwaKontrah.clear();
  fAdresKontrah.clear();
  fLiniaDoZapisu.clear();
  fKursOper.clear();
  fDodInfo.clear();
  fStronaOper = wmKredyt;
}

void TCSVBase::ZapiszOperacje() {
  const TKwota kwota = KorygujKwote(TransCurr(fKwotaOper, "Kwota oper."));
  TKwota przychod = 0, plnPrzychod = 0, rozchod = 0, plnRozchod = 0;
  if (fStronaOper == wmDebet) {
    rozchod = kwota;
    plnRozchod = WalutaPLN() ? kwota : 0;
  } else {
    przychod = kwota;
    plnPrzychod = WalutaPLN() ? kwota : 0;
  }
  const TKwota kurs = TransCurr(fKursOper, "Kurs oper.");
  const std::string& wyciag = PolaWyciagu();
  const TData dataOper = TransDate(fDataOper, "Data oper.");
  const int lp = TransInt(fLp, "Nr oper.");

  TBudowaLinii(fLiniaDoZapisu)
      .Pola(wyciag, 3)  // Data od, Data do, Numer wyciągu
      .Puste(2)         // Numer dod., Opis wyciągu
      .Tekst(fNrBankuWlasciciela)
      .Puste()    // Def. dok.
      .Liczba(0)  // Typ kontrah.
      .Tekst(fOpisOper)
      .Kwota(przychod)
      .Kwota(plnPrzychod)
      .Kwota(rozchod)
      .Kwota(plnRozchod)
      .Kwota(kurs)
      .Data(dataOper)
      .Liczba(lp)
      .Tekst(fNazwaKontrah)
      .Tekst(fAdresKontrah)
      .Puste()  // NIP kontrah.
      .Tekst(fKontoOd)
      .Puste()  // Konto wirt. kontrah.
      .Tekst(fDodInfo)
      .Puste(4);  // Nr dok. spłacanych ... Kod SWIFT
  PrzygotujLinie(fLiniaDoZapisu);
  PrzekazLinieImportu(fLiniaDoZapisu, fWielePlikow, fListaPlikImp, fNrKontaWlasciciela, fPlikTo.get());
}

// The statement's fields of the line, converted and written once for all
// the rows of a statement (the date hook is a function of its text). A
// value that did not convert is converted, and reported, on every row again.
const std::string& TCSVBase::PolaWyciagu() {
  TPolaWyciagu& w = fPolaWyciagu;
  if (w.dobre && w.dataOd == fDataOd && w.dataDo == fDataDo && w.nrWyciagu == fNrWyciagu) return w.tekst;
  const auto dataOd = Data(fDataOd, "Data od");
  const auto dataDo = Data(fDataDo, "Data zamknięcia");
  const auto nr = Liczba(fNrWyciagu, "Numer wyciągu");
  w.dobre = dataOd && dataDo && nr;
  w.dataOd = fDataOd;
  w.dataDo = fDataDo;
  w.nrWyciagu = fNrWyciagu;
  TBudowaLinii(w.tekst).Data(dataOd.value_or(TData{})).Data(dataDo.value_or(TData{})).Liczba(nr.value_or(0));
  return w.tekst;
}

void TCSVBase::RaportujBlad(const char* aRodzaj, const std::string& aOpis) {
  // fLp is bank data (Windows-1250); the report is UTF-8.
  fRaportRtf->AddPozRodzaju(std::string("Błąd w konwersji ") + aRodzaj + ", typ " + aOpis, [&] {
    return std::string("Błąd w konwersji ") + aRodzaj + " w linni " + WartoscDoRaportu(fLp) + ", typ " + aOpis;
  });
}

TKwota TCSVBase::TransCurr(const std::string& aTekst, const std::string& aOpis) {
  // Most amounts carry no point: nothing to replace, nothing to copy.
  const auto kwota =
      aTekst.find('.') == std::string::npos ? ParsujKwote(aTekst) : ParsujKwote(ZamienTekst(".", ",", aTekst));
  if (kwota) return *kwota;
  RaportujBlad("liczby zmiennoprzecinkowej", aOpis);
  return 0;
}

TData TCSVBase::TransDate(const std::string& aTekst, const std::string& aOpis) {
  return Data(aTekst, aOpis).value_or(TData{});
}

int TCSVBase::TransInt(const std::string& aTekst, const std::string& aOpis) {
  return Liczba(aTekst, aOpis).value_or(0);
}

std::optional<TData> TCSVBase::Data(const std::string& aTekst, const std::string& aOpis) {
  const auto data = ParsujDateRMD(PrzygotujDate(aTekst));
  if (!data) RaportujBlad("daty", aOpis);
  return data;
}

std::optional<int> TCSVBase::Liczba(const std::string& aTekst, const std::string& aOpis) {
  const auto liczba = ParsujLiczbe(aTekst);
  if (liczba && *liczba >= INT32_MIN && *liczba <= INT32_MAX) return static_cast<int>(*liczba);
  RaportujBlad("liczby całkowitej", aOpis);
  return std::nullopt;
}

std::string TCSVBase::PobierzPole(int aWiersz, int aKolumna) const {
  if (aWiersz < 0 || aKolumna < 0) return {};
  return std::string(
      fCSVFile->GetPole(static_cast<std::size_t>(aWiersz), static_cast<std::size_t>(aKolumna)));
}

int TCSVBase::LiczbaWierszy() const { return static_cast<int>(fCSVFile->LiczbaWierszy()); }

std::string TCSVBase::UsunCudzyslowy(std::string aTekst) { return Q(std::move(aTekst)); }

std::string TCSVBase::UsunSpacje(std::string aTekst) {
  std::erase(aTekst, ' ');
  return aTekst;
}

bool TCSVBase::WalutaPLN() const { return DuzeLiteryAscii(fWaluta) == "PLN"; }

// The base hooks find nothing; each dialect overrides what its bank needs.
std::string TCSVBase::PobierzDateOd(int) { return {}; }
std::string TCSVBase::PobierzDateDo(int) { return {}; }
std::string TCSVBase::PobierzNrWyciagu(int) { return {}; }
std::string TCSVBase::PobierzNrKonta(int) { return {}; }
// The bank sort code inside a Polish account number.
std::string TCSVBase::PobierzNrBanku(int) { return Kopiuj(fNrKontaWlasciciela, 3, 8); }
std::string TCSVBase::PobierzWalute(int) { return {}; }
std::string TCSVBase::PobierzDateOper(int) { return {}; }
std::string TCSVBase::PobierzKwoteOper(int) { return {}; }
std::string TCSVBase::PobierzKontoOd(int) { return {}; }
std::string TCSVBase::PobierzOpis(int) { return {}; }
std::string TCSVBase::PobierzNazweKontrah(int) { return {}; }
std::string TCSVBase::PobierzAdresKontrah(int) { return {}; }
std::string TCSVBase::PobierzKursOper(int) { return {}; }
std::string TCSVBase::PobierzLp(int) { return {}; }
TKwota TCSVBase::KorygujKwote(TKwota aKwota) { return aKwota; }
std::string TCSVBase::PobierzDodInfo(int) { return {}; }
std::string TCSVBase::PrzygotujDate(const std::string& aData) { return aData; }
void TCSVBase::PrzygotujLinie(std::string&) {}
bool TCSVBase::CzyNaglowekDodatkowy(int) { return false; }
void TCSVBase::CzytajNaglowekDodatkowy(int) {}
void TCSVBase::CzytajStopke(int) {}

TZapisano TCSVBase::Zapisano() const {
  if (fWielePlikow) return {fListaPlikImp.Linii(), static_cast<long long>(fListaPlikImp.Pliki().size()), true};
  return {fPlikTo ? fPlikTo->Linii() : 0, fPlikTo ? 1 : 0, false};
}
