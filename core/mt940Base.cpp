#include "core/mt940Base.h"

#include <algorithm>
#include <cstring>

#include "core/uBledy.h"
#include "core/uKontoBankowe.h"
#include "core/uKonwerterWlasny.h"
#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "core/uSzukajZnaku.h"
#include "core/uTekst.h"

namespace {

// The tags the dispatcher looks for, wherever they stand in a line.
enum : unsigned {
  tg25 = 1u << 0,   // ":25:"
  tg28C = 1u << 1,  // ":28C:", also in lower case
  tg28 = 1u << 2,   // ":28:"
  tg60 = 1u << 3,   // ":60F:" or ":60M:"
  tg61 = 1u << 4,   // ":61:"
  tg62 = 1u << 5,   // ":62F:" or ":62M:"
  tg86 = 1u << 6,   // ":86:"
};

// All the tags of a line in one pass: only where a colon stands can one
// begin, and most details lines have none.
unsigned TagiLinii(std::string_view aLinia) {
  unsigned tagi = 0;
  const char* p = aLinia.data();
  const char* const koniec = p + aLinia.size();
  while ((p = static_cast<const char*>(std::memchr(p, ':', static_cast<std::size_t>(koniec - p)))) != nullptr) {
    const std::size_t reszta = static_cast<std::size_t>(koniec - p);
    if (reszta >= 4 && p[3] == ':') {
      if (p[1] == '2' && p[2] == '5') tagi |= tg25;
      else if (p[1] == '2' && p[2] == '8') tagi |= tg28;
      else if (p[1] == '6' && p[2] == '1') tagi |= tg61;
      else if (p[1] == '8' && p[2] == '6') tagi |= tg86;
    } else if (reszta >= 5 && p[4] == ':') {
      const char c = p[3];
      if (p[1] == '2' && p[2] == '8' && (c == 'C' || c == 'c')) tagi |= tg28C;
      else if (p[1] == '6' && p[2] == '0' && (c == 'F' || c == 'M')) tagi |= tg60;
      else if (p[1] == '6' && p[2] == '2' && (c == 'F' || c == 'M')) tagi |= tg62;
    }
    ++p;
  }
  return tagi;
}


// The line without the SOH and ETX bytes that frame a statement and the
// blanks around them.
std::string_view BezRamki(std::string_view aLinia) {
  const auto ramka = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t od = 0, do_ = aLinia.size();
  while (od < do_ && ramka(aLinia[od])) ++od;
  while (do_ > od && ramka(aLinia[do_ - 1])) --do_;
  return aLinia.substr(od, do_ - od);
}

// The "-" that ends a statement ("-}" where a block ends with it).
bool JestStopkaWyciagu(std::string_view aLinia) {
  const std::string_view t = BezRamki(aLinia);
  return t == "-" || t.substr(0, 2) == "-}";
}

// KoniecSzczegolow for a line whose tags are known.
bool KoniecSzczegolow(std::string_view aLinia, unsigned aTagi) {
  if ((aTagi & tg62) != 0) return true;
  // A line that begins with its text, not with a tag, the trailer or a
  // framing byte, carries details.
  const auto pierwszy = aLinia.empty() ? 0u : static_cast<unsigned char>(aLinia[0]);
  if (pierwszy > ' ' && pierwszy != ':' && pierwszy != '-') return false;
  if (JestStopkaWyciagu(aLinia)) return true;
  const std::string_view t = BezRamki(aLinia);
  if (t.empty()) {
    // A line of framing bytes ends the details; a blank line does not.
    for (const char c : aLinia)
      if (c != ' ' && c != '\t') return true;
    return false;
  }
  // Any field tag at the start of the line (":20:", ":64:", ":65:", ":90D:" ...)
  // but ":86:", the only one that carries details; the engine's own tags
  // never get here.
  const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
  const auto litera = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const bool pole = t.size() >= 4 && t[0] == ':' && cyfra(t[1]) && cyfra(t[2]) &&
                    (t[3] == ':' || (t.size() >= 5 && litera(t[3]) && t[4] == ':'));
  return pole && t.substr(0, 4) != ":86:";
}

// An amount text with "." or "," as its decimal mark.
std::optional<TKwota> KwotaTekstu(std::string_view aTekst) {
  char bufor[64];
  if (aTekst.find('.') == std::string_view::npos) return ParsujKwote(aTekst);
  if (aTekst.size() <= sizeof bufor) {
    std::replace_copy(aTekst.begin(), aTekst.end(), bufor, '.', ',');
    return ParsujKwote(std::string_view(bufor, aTekst.size()));
  }
  return ParsujKwote(ZamienTekst(".", ",", aTekst));
}

// An integer the import line takes (32 bits).
std::optional<int> LiczbaInt(std::string_view aTekst) {
  const auto liczba = ParsujLiczbe(aTekst);
  if (liczba && *liczba >= INT32_MIN && *liczba <= INT32_MAX) return static_cast<int>(*liczba);
  return std::nullopt;
}

}  // namespace

bool KoniecSzczegolow(std::string_view aLinia) { return KoniecSzczegolow(aLinia, TagiLinii(aLinia)); }

std::string_view KwotaDoPrzecinkaWidok(std::string_view aTekst) {
  const auto cyfra = [&](std::size_t i) { return i < aTekst.size() && aTekst[i] >= '0' && aTekst[i] <= '9'; };
  const std::size_t przecinek = aTekst.find(',');
  if (przecinek == std::string::npos) {
    std::size_t k = 0;
    while (cyfra(k)) ++k;
    return aTekst.substr(0, k);
  }
  // At most two decimals, and only digits: "7,5NTRF" is 7,5, not "7,5N".
  std::size_t k = przecinek + 1;
  while (k < przecinek + 3 && cyfra(k)) ++k;
  return aTekst.substr(0, k);
}

std::string KwotaDoPrzecinka(std::string_view aTekst) { return std::string(KwotaDoPrzecinkaWidok(aTekst)); }

TmMT940Base::TmMT940Base(IWlasciciel& aOwner)
    : fOkno(aOwner), fRaportRtf(std::make_unique<TfShowRaportRtf>("Import wyciągu bankowego w formacie MT940")) {}

TmMT940Base::~TmMT940Base() = default;

bool TmMT940Base::PlikiOk(const std::string& APlikOd, const std::string& APlikDo) {
  return SprawdzPlikiKonwersji(APlikOd, APlikDo);
}

bool TmMT940Base::PrzetworzPlik(TCzytnikLinii& aWejscie, const std::string& aWyjscie, bool aWielePlikow) {
  fWielePlikow = aWielePlikow;
  if (fWielePlikow)
    fListaPlikImp.Katalog(aWyjscie);
  else
    fPlikTo = std::make_unique<TPlikWyjsciowy>(aWyjscie);

  bool wynik = true;
  bool bladZapisu = false;
  const auto bladLinii = [&](const std::exception& e) {
    wynik = false;
    KomBlad(std::string("Wystąpił błąd podczas odczytu pliku : \r\n") + e.what(), 100);
  };

  std::string_view linia;
  for (;;) {
    fOkno.PrzepuscZdarzenia();
    if (fOkno.Przerwij()) {
      fPrzerwano = true;
      break;
    }
    bool jest = false;
    try {
      jest = aWejscie.CzytajLinie(linia);
    } catch (const std::exception& e) {
      // A file that cannot be read further would fail on every later line.
      bladLinii(e);
      break;
    }
    if (!jest) break;
    try {
      PrzetworzLinie(linia);
    } catch (const EBladZapisu& e) {
      // The output cannot take more: every further line would fail the same way.
      wynik = false;
      bladZapisu = true;
      KomBlad(e.what(), 100);
      break;
    } catch (const std::exception& e) {
      bladLinii(e);
    }
    fOkno.PostepDo(aWejscie.Pozycja());
  }

  // The last operation of a file without a closing balance is not lost.
  if (!fPrzerwano && !bladZapisu) {
    try {
      ZapiszOczekujaca();
    } catch (const EBladZapisu& e) {
      wynik = false;
      bladZapisu = true;
      KomBlad(e.what(), 100);
    } catch (const std::exception& e) {
      bladLinii(e);
    }
    // A file cut off in the middle of its last statement may have lost more
    // than the closing balance: the bookkeeper is told.
    if (fWyciagBezZakonczenia)
      fRaportRtf->AddPoz(TekstBrakuSaldaKoncowego(WartoscDoRaportu(fNrWyciagu), WartoscDoRaportu(fNrKontaWlasciciela)),
                         true, false);
  }

  fRaportRtf->ShowRaport("Import wyciągu");
  if (fWielePlikow) {
    // Nothing of a failed or aborted conversion reaches the output folder.
    if (wynik && !fPrzerwano) fListaPlikImp.Zapisz(aWyjscie);
  } else {
    fPlikTo->Zamknij();
  }
  return wynik && !fPrzerwano;
}

void TmMT940Base::AnalizujLinie(std::string_view aLinia) {
  if (!fSeparatorJestDef) fSep = PobierzSeparator(aLinia);

  const unsigned tagi = TagiLinii(aLinia);
  if (tagi & tg25) {
    ZapiszOczekujaca();  // a statement without its closing balance keeps its last operation
    fKontrolaSald.Porzuc();
    fWyciagBezZakonczenia = true;
    fLp = 0;
    fNrKontaWlasciciela = PobierzNrKonta(aLinia);
    fNrBankuWlasciciela = Kopiuj(fNrKontaWlasciciela, 3, 8);
  } else if (tagi & tg28C) {
    fNrWyciagu = PobierzNrWyciagu(aLinia);
  } else if (fInnyTAG && (tagi & tg28)) {
    fNrWyciagu = PobierzNrWyciagu(aLinia);
  } else if (tagi & tg60) {
    fDataOtwarcia = RozwinDate(PobierzDateOtwarcia(aLinia));
    fKontrolaSald.Otwarcie(SaldoOtwarcia(aLinia));
    if (fWalutaJestWNagl && !fWalutaJestWPoz) fWaluta = PobierzWalute(aLinia);
  } else if (tagi & tg61) {
    ZapiszOczekujaca();
    CzyscOperacje();
    fTerazSzczegoly = false;
    if (!fWalutaJestWNagl && !fWalutaJestWPoz) fWaluta = PobierzWalute(aLinia);
    fDataOper = RozwinDate(PobierzDateOper(aLinia));
    fStronaOper = PobierzStroneOper(aLinia);
    fKwotaOper = PobierzKwoteOper(aLinia);
    fKursOper = PobierzKursOper(aLinia);
    if (fWalutaJestWNaglOper && !fWalutaJestWPoz) fWaluta = PobierzWalute(aLinia);
    ++fLp;
    fOperacjaOczekuje = true;
  } else if (KoniecSzczegolow(aLinia, tagi)) {
    // The closing balance, the next statement's ":20:", the trailer and the
    // framing bytes are no text of the last operation: its details end here.
    fTerazSzczegoly = false;
    const bool saldoZamkniecia = (tagi & tg62) != 0;
    if (saldoZamkniecia || JestStopkaWyciagu(aLinia)) fWyciagBezZakonczenia = false;
    if (saldoZamkniecia) {
      ZapiszOczekujaca();
      const auto niezgodnosc = fKontrolaSald.Zamkniecie(SaldoZamkniecia(aLinia), WartoscDoRaportu(fNrWyciagu),
                                                        WartoscDoRaportu(fNrKontaWlasciciela));
      if (niezgodnosc)
        fRaportRtf->AddPozRodzaju("Saldo końcowe wyciągu niezgodne z operacjami", [&] { return *niezgodnosc; });
    }
  } else {
    if (tagi & tg86) {
      if (fSeparatorJestDef && fSep.empty()) fSep = PobierzSeparator(aLinia);
      if (fWalutaJestWPoz) fWaluta = PobierzWalute(aLinia);
      fTerazSzczegoly = true;
    }
    PrzetworzSzczegoly(aLinia);
  }
}

void TmMT940Base::ZapiszOczekujaca() {
  if (!fOperacjaOczekuje) return;
  fOperacjaOczekuje = false;
  ZapiszOperacje();
}

std::string TmMT940Base::RozwinDate(std::string_view aData) {
  const std::string_view d = aData;
  const auto para = [&](std::size_t aOd) { return aOd < d.size() ? d.substr(aOd, 2) : std::string_view(); };
  std::string wynik = "20";
  wynik.append(para(0)).append(1, '-').append(para(2)).append(1, '-').append(para(4));
  return wynik;
}

void TmMT940Base::CzyscOperacje() {
  fNrBankuOd.clear();
  fIdentKontaOd.clear();
  fKontoOd.clear();
  fKontoOdWirt.clear();
  fOpisOper.clear();
  fNazwaKontrah.clear();
  fAdresKontrah.clear();
  fDataOper = "0";
  fKwotaOper = "0";
  fStronaOper = wmKredyt;
}

void TmMT940Base::ZapiszOperacje() {
  fLiniaDoZapisu.clear();
  TKwota przychod = 0, plnPrzychod = 0, rozchod = 0, plnRozchod = 0;
  const TKwota kwota = KonwertujKwote(fKwotaOper, "Kwota oper.");
  if (fStronaOper == wmKredyt) {
    przychod = kwota;
    plnPrzychod = WalutaPLN() ? kwota : 0;
  } else {
    rozchod = kwota;
    plnRozchod = WalutaPLN() ? kwota : 0;
  }
  const TKwota kurs = KursOperacji();
  if (przychod == 0 && rozchod == 0) return;
  fKontrolaSald.Operacja(przychod, rozchod);

  const std::string& wyciag = PolaWyciagu();
  const std::string& dataOper = PoleDatyOper();
  TBudowaLinii(fLiniaDoZapisu)
      .Pola(wyciag, 8)
      .Tekst(fOpisOper)
      .Kwota(przychod)
      .Kwota(plnPrzychod)
      .Kwota(rozchod)
      .Kwota(plnRozchod)
      .Kwota(kurs)
      .Pola(dataOper, 1)
      .Liczba(fLp)
      .Tekst(fNazwaKontrah)
      .Tekst(fAdresKontrah)
      .Puste()  // NIP kontrah.
      .Tekst(fKontoOd)
      .Tekst(fKontoOdWirt)
      .Puste(5);  // Dod. opis ... Kod SWIFT
  PrzekazLinieImportu(fLiniaDoZapisu, fWielePlikow, fListaPlikImp, fNrKontaWlasciciela, fPlikTo.get());
  CzyscOperacje();
}

const std::string& TmMT940Base::PoleDatyOper() {
  TPoleDaty& d = fPoleDatyOper;
  if (!d.zrobione || d.dataOper != fDataOper) {
    d.zrobione = true;
    d.dataOper = fDataOper;
    const auto data = ParsujDateRMD(fDataOper);
    d.jest = data.has_value();
    TBudowaLinii(d.tekst).Data(data.value_or(TData{}));
  }
  if (!d.jest) RaportujBladKonwersji("daty", "Data oper.");
  return d.tekst;
}

const std::string& TmMT940Base::PolaWyciagu() {
  TPolaWyciagu& w = fPolaWyciagu;
  if (!w.zrobione || w.dataOtwarcia != fDataOtwarcia || w.nrWyciagu != fNrWyciagu ||
      w.nrBanku != fNrBankuWlasciciela) {
    w.zrobione = true;
    w.dataOtwarcia = fDataOtwarcia;
    w.nrWyciagu = fNrWyciagu;
    w.nrBanku = fNrBankuWlasciciela;
    const auto data = ParsujDateRMD(fDataOtwarcia);
    const auto nr = LiczbaInt(fNrWyciagu);
    w.dataJest = data.has_value();
    w.nrJest = nr.has_value();
    TBudowaLinii(w.tekst)
        .Data(data.value_or(TData{}))     // Data od
        .Data(data.value_or(TData{}))     // Data do: the engine keeps no closing date
        .Liczba(nr.value_or(0))           // Numer wyciągu
        .Puste(2)                         // Numer dod., Opis wyciągu
        .Tekst(fNrBankuWlasciciela)       // Kod banku
        .Puste()                          // Def. dok.
        .Liczba(0);                       // Typ kontrah.
  }
  if (!w.dataJest) {
    RaportujBladKonwersji("daty", "Data otwarcia");
    RaportujBladKonwersji("daty", "Data zamknięcia");
  }
  if (!w.nrJest) RaportujBladKonwersji("liczby całkowitej", "Numer wyciągu");
  return w.tekst;
}

bool TmMT940Base::WalutaPLN() const {
  const auto duza = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return fWaluta.size() == 3 && duza(fWaluta[0]) == 'P' && duza(fWaluta[1]) == 'L' && duza(fWaluta[2]) == 'N';
}

void TmMT940Base::RaportujBladKonwersji(const char* aRodzaj, const std::string& aEtykieta) {
  fRaportRtf->AddPozRodzaju(std::string("Błąd w konwersji ") + aRodzaj + ", typ " + aEtykieta, [&] {
    return std::string("Błąd w konwersji ") + aRodzaj + " w linni " + std::to_string(fLp) + ", typ " + aEtykieta;
  });
}

TKwota TmMT940Base::KonwertujKwote(const std::string& aTekst, const std::string& aEtykieta) {
  if (const auto kwota = KwotaTekstu(aTekst)) return *kwota;
  RaportujBladKonwersji("liczby zmiennoprzecinkowej", aEtykieta);
  return 0;
}

TKwota TmMT940Base::KursOperacji() {
  if (!fKurs.zrobiony || fKurs.tekst != fKursOper) {
    fKurs.zrobiony = true;
    fKurs.tekst = fKursOper;
    fKurs.kurs = KwotaTekstu(fKursOper);
  }
  if (fKurs.kurs) return *fKurs.kurs;
  RaportujBladKonwersji("liczby zmiennoprzecinkowej", "Kurs oper.");
  return 0;
}

TData TmMT940Base::KonwertujDate(const std::string& aTekst, const std::string& aEtykieta) {
  const auto data = ParsujDateRMD(aTekst);
  if (data) return *data;
  RaportujBladKonwersji("daty", aEtykieta);
  return TData{};
}

std::string TmMT940Base::KontoNRB(const std::string& aNumerPodstawowy) {
  try {
    return CyfryKontrolneNRB(aNumerPodstawowy) + aNumerPodstawowy;
  } catch (const EBlad&) {
    fRaportRtf->AddPozRodzaju("Błąd w konwersji rachunku, typ Konto kontrah.", [&] {
      return "Błąd w konwersji rachunku w linni " + std::to_string(fLp) + ", typ Konto kontrah.: '" +
             WartoscDoRaportu(aNumerPodstawowy) + "' zawiera znaki inne niż cyfry, zapisany bez cyfr kontrolnych";
    });
    return aNumerPodstawowy;
  }
}

int TmMT940Base::KonwertujLiczbe(const std::string& aTekst, const std::string& aEtykieta) {
  if (const auto liczba = LiczbaInt(aTekst)) return *liczba;
  RaportujBladKonwersji("liczby całkowitej", aEtykieta);
  return 0;
}

// The hooks read the line where it lies: in the reader's buffer, or in the
// engine's own when the dialect converted it (Przekodowana).
void TmMT940Base::PrzetworzLinie(std::string_view aLinia) { AnalizujLinie(aLinia); }

std::string_view TmMT940Base::Przekodowana(std::string_view aLinia, int aZ, int aNa) {
  KonwertujZnaki(aLinia, aZ, aNa, fLinia);
  return fLinia;
}

// The base hooks find nothing; each dialect overrides what its bank needs.
void TmMT940Base::PrzetworzSzczegoly(std::string_view) {}
std::string TmMT940Base::PobierzSeparator(std::string_view) { return {}; }
std::string TmMT940Base::PobierzNrWyciagu(std::string_view) { return {}; }
std::string TmMT940Base::PobierzNrKonta(std::string_view) { return {}; }
std::string TmMT940Base::PobierzWalute(std::string_view) { return {}; }
std::string TmMT940Base::PobierzDateOper(std::string_view) { return {}; }
TWinienMa TmMT940Base::PobierzStroneOper(std::string_view) { return wmKredyt; }
std::string TmMT940Base::PobierzKwoteOper(std::string_view) { return {}; }
std::string TmMT940Base::PobierzNrBankuOd(std::string_view) { return {}; }
std::string TmMT940Base::PobierzIdentKontaOd(std::string_view) { return {}; }
std::string TmMT940Base::PobierzKontoOd(std::string_view) { return {}; }
std::string TmMT940Base::PobierzOpis20(std::string_view) { return {}; }
std::string TmMT940Base::PobierzOpis21(std::string_view) { return {}; }
std::string TmMT940Base::PobierzOpis22(std::string_view) { return {}; }
std::string TmMT940Base::PobierzOpis23(std::string_view) { return {}; }
std::string TmMT940Base::PobierzOpis24(std::string_view) { return {}; }
std::string TmMT940Base::PobierzOpis25(std::string_view) { return {}; }
std::string TmMT940Base::PobierzOpis26(std::string_view) { return {}; }
std::string TmMT940Base::PobierzNazweKontrah1(std::string_view) { return {}; }
std::string TmMT940Base::PobierzNazweKontrah2(std::string_view) { return {}; }
std::string TmMT940Base::PobierzNazweKontrah3(std::string_view) { return {}; }
std::string TmMT940Base::PobierzKursOper(std::string_view) { return {}; }
std::string TmMT940Base::PobierzDateOtwarcia(std::string_view) { return {}; }
std::string TmMT940Base::PobierzAdresKontrah(std::string_view) { return {}; }

TZapisano TmMT940Base::Zapisano() const {
  if (fWielePlikow) return {fListaPlikImp.Linii(), static_cast<long long>(fListaPlikImp.Pliki().size()), true};
  return {fPlikTo ? fPlikTo->Linii() : 0, fPlikTo ? 1 : 0, false};
}
