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
  const char* const koniec = aLinia.data() + aLinia.size();
  KazdyZnak(aLinia.data(), koniec, ':', [&](const char* p) {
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
  });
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

// KoniecSzczegolow for a line that begins with a tag, the trailer, a framing
// byte or a blank.
bool KoniecSzczegolowPoczatek(std::string_view aLinia) {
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
  return pole && !(t[1] == '8' && t[2] == '6' && t[3] == ':');  // t[0] is the colon
}

// KoniecSzczegolow for a line whose tags are known.
inline bool KoniecSzczegolow(std::string_view aLinia, unsigned aTagi) {
  if ((aTagi & tg62) != 0) return true;
  // A line that begins with its text, not with a tag, the trailer or a
  // framing byte, carries details.
  const auto pierwszy = aLinia.empty() ? 0u : static_cast<unsigned char>(aLinia[0]);
  if (pierwszy > ' ' && pierwszy != ':' && pierwszy != '-') return false;
  return KoniecSzczegolowPoczatek(aLinia);
}

// An amount text with "." or "," as its decimal mark.
std::optional<TKwota> KwotaTekstu(std::string_view aTekst) {
  char bufor[64];
  const char* const koniec = aTekst.data() + aTekst.size();
  if (ZnajdzZnak(aTekst.data(), koniec, '.') == koniec) return ParsujKwote(aTekst);
  if (aTekst.size() <= sizeof bufor) {
    std::replace_copy(aTekst.begin(), aTekst.end(), bufor, '.', ',');
    return ParsujKwote(std::string_view(bufor, aTekst.size()));
  }
  return ParsujKwote(ZamienTekst(".", ",", aTekst));
}

// Equal texts; the short ones the statements hold compared in place.
inline bool RowneTeksty(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  if (a.size() > 16) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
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
  const char* const koniec = aTekst.data() + aTekst.size();
  const char* const znak = ZnajdzZnak(aTekst.data(), koniec, ',');
  const std::size_t przecinek = znak == koniec ? std::string_view::npos : static_cast<std::size_t>(znak - aTekst.data());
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

  fCzytnik = &aWejscie;
  std::string_view linia;
  for (;;) {
    fOkno.PrzepuscZdarzenia();
    if (fOkno.Przerwij()) {
      fPrzerwano = true;
      break;
    }
    bool jest = false;
    try {
      // Asked for a conversion while the line before was processed, the
      // reader makes it from this line on.
      fLiniaPrzekodowana = fCzytnikPrzekodowuje;
      jest = aWejscie.CzytajLinie(linia);
      fLiniaCzytnika = linia;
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

  fCzytnik = nullptr;
  fLiniaCzytnika = {};
  fLiniaPrzekodowana = false;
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
    ++fZmianyWyciagu;
  } else if (tagi & tg28C) {
    fNrWyciagu = PobierzNrWyciagu(aLinia);
    ++fZmianyWyciagu;
  } else if (fInnyTAG && (tagi & tg28)) {
    fNrWyciagu = PobierzNrWyciagu(aLinia);
    ++fZmianyWyciagu;
  } else if (tagi & tg60) {
    fDataOtwarcia = RozwinDate(PobierzDateOtwarcia(aLinia));
    ++fZmianyWyciagu;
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
  // "20YY-MM-DD" from YYMMDD; what the text lacks stays out.
  char wynik[10] = {'2', '0'};
  std::size_t n = 2;
  const auto para = [&](std::size_t aOd) {
    for (std::size_t i = aOd; i < aOd + 2 && i < aData.size(); ++i) wynik[n++] = aData[i];
  };
  para(0);
  wynik[n++] = '-';
  para(2);
  wynik[n++] = '-';
  para(4);
  return std::string(wynik, n);
}

void TmMT940Base::CzyscOperacje() {
  fNrBankuOd.clear();
  fIdentKontaOd.clear();
  fKontoOd.clear();
  fKontoOdWirt.clear();
  fOpisOper.clear();
  fNazwaKontrah.clear();
  fAdresKontrah.clear();
  // One character each, without a copy through a text.
  fDataOper.assign(1, '0');
  fKwotaOper.assign(1, '0');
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
  if (!d.zrobione || !RowneTeksty(d.dataOper, fDataOper)) {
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
  // The texts are compared only when a header line has set them since.
  bool nowe = !w.zrobione;
  if (!nowe && w.zmiany != fZmianyWyciagu)
    nowe = !RowneTeksty(w.dataOtwarcia, fDataOtwarcia) || !RowneTeksty(w.nrWyciagu, fNrWyciagu) ||
           !RowneTeksty(w.nrBanku, fNrBankuWlasciciela);
  w.zmiany = fZmianyWyciagu;
  if (nowe) {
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
  if (!fKurs.zrobiony || !RowneTeksty(fKurs.tekst, fKursOper)) {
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

std::string_view TmMT940Base::PrzekodowanaKopia(std::string_view aLinia, int aZ, int aNa) {
  if (fCzytnik && !fCzytnikPrzekodowuje && aLinia.data() == fLiniaCzytnika.data() &&
      aLinia.size() == fLiniaCzytnika.size()) {
    fCzytnik->Przekodowuj(aZ, aNa);
    fCzytnikPrzekodowuje = fCzytnik->Przekodowuje(aZ, aNa);
    if (fCzytnikPrzekodowuje) {
      fZCzytnika = aZ;
      fNaCzytnika = aNa;
    }
  }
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
