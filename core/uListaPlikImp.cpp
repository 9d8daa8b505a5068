#include "core/uListaPlikImp.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"

const char* const NAGLOWKI_POL_LINII[LICZBA_POL_LINII] = {
    "Data od",        "Data do",          "Numer wyciągu", "Numer dod.",    "Opis wyciągu",
    "Kod banku",      "Def. dok.",        "Typ kontrah.",  "Opis operacji", "Przychód",
    "PLN Przychód",   "Rozchód",          "PLN Rozchód",   "Kurs",          "Data operacji",
    "Nr operacji",    "Kontrahent",       "Adres kontrah.", "NIP kontrah.", "Konto kontrah.",
    "Konto wirt. kontrah.", "Dod. opis",  "Nr dok. spłacanych", "Kwoty dok. spłacanych", "Kod GVC",
    "Kod SWIFT"};

// The string is written through a pointer, with all its room in use until
// the builder ends; the line is cut to what was written then.
TBudowaLinii::TBudowaLinii(std::string& aLinia) : fLinia(aLinia) {
  fLinia.resize(std::max<std::size_t>(fLinia.capacity(), 256));
  fP = fLinia.data();
  fKoniec = fP + fLinia.size();
}

void TBudowaLinii::Rosnij(std::size_t aIle) {
  const auto uzyte = static_cast<std::size_t>(fP - fLinia.data());
  fLinia.resize(std::max(uzyte + aIle, 2 * fLinia.size()));
  fP = fLinia.data() + uzyte;
  fKoniec = fLinia.data() + fLinia.size();
}

TBudowaLinii& TBudowaLinii::Liczba(std::int64_t aWartosc) {
  Pole(24);
  fP = std::to_chars(fP, fKoniec, aWartosc).ptr;
  return *this;
}

void TBudowaLinii::NowaKwota(TKwota aKwota) {
  char* const poczatek = fP;
  const bool ujemna = aKwota < 0;
  const std::uint64_t modul = ujemna ? 0 - static_cast<std::uint64_t>(aKwota) : static_cast<std::uint64_t>(aKwota);
  if (ujemna) *fP++ = '-';
  fP = std::to_chars(fP, fKoniec, modul / KWOTA_JEDNOSTKA).ptr;
  if (std::uint64_t ulamek = modul % KWOTA_JEDNOSTKA; ulamek != 0) {
    char cyfry[4];
    for (int i = 3; i >= 0; --i, ulamek /= 10) cyfry[i] = static_cast<char>('0' + ulamek % 10);
    int ile = 4;
    while (cyfry[ile - 1] == '0') --ile;
    *fP++ = '.';
    for (int i = 0; i < ile; ++i) *fP++ = cyfry[i];
  }
  fKwota = aKwota;
  fOdKwoty = static_cast<std::size_t>(poczatek - fLinia.data());
  fDlugoscKwoty = static_cast<std::size_t>(fP - poczatek);
}

// A TAB or a line break inside a value would shift every later field of the
// line, or split the line, and the other control bytes (NUL, the SOH/ETX that
// frame some banks' statements) are no text the accounting program can take:
// every byte below 0x20 becomes a space. Nothing else is touched.
void TBudowaLinii::DopiszTekst(std::string_view aTekst) {
  std::memcpy(fP, aTekst.data(), aTekst.size());
  char* c = fP;
  fP += aTekst.size();
  // Eight bytes at a time: a word with no byte below 0x20 is passed over.
  for (; fP - c >= 8; c += 8) {
    std::uint64_t osiem;
    std::memcpy(&osiem, c, 8);
    if (((osiem - 0x2020202020202020ULL) & ~osiem & 0x8080808080808080ULL) == 0) continue;
    for (int i = 0; i < 8; ++i)
      if (static_cast<unsigned char>(c[i]) < 0x20) c[i] = ' ';
  }
  for (; c != fP; ++c)
    if (static_cast<unsigned char>(*c) < 0x20) *c = ' ';
}

TBudowaLinii& TBudowaLinii::Data(TData aData) {
  Pole(40);
  if (aData.Pusta()) return *this;
  const TSkladnikiDaty s = RozlozDate(aData);
  fP = std::to_chars(fP, fKoniec, s.rok).ptr;
  const auto dwieCyfry = [&](int v) {
    *fP++ = '-';
    *fP++ = static_cast<char>('0' + v / 10 % 10);
    *fP++ = static_cast<char>('0' + v % 10);
  };
  dwieCyfry(s.miesiac);
  dwieCyfry(s.dzien);
  if (s.godzina != 0 || s.minuta != 0) {
    dwieCyfry(s.godzina);
    dwieCyfry(s.minuta);
  }
  return *this;
}

std::string FormatujLinieImp(const TPolaLiniiImp& p) {
  std::string l;
  TBudowaLinii(l)
      .Data(p.DataOd)
      .Data(p.DataDo)
      .Liczba(p.NumerWyciagu)
      .Tekst(p.NumerDod)
      .Tekst(p.OpisWyciagu)
      .Tekst(p.KodBanku)
      .Tekst(p.DefDok)
      .Liczba(p.TypKontrah)
      .Tekst(p.OpisOperacji)
      .Kwota(p.Przychod)
      .Kwota(p.PlnPrzychod)
      .Kwota(p.Rozchod)
      .Kwota(p.PlnRozchod)
      .Kwota(p.Kurs)
      .Data(p.DataOperacji)
      .Liczba(p.NrOperacji)
      .Tekst(p.Kontrahent)
      .Tekst(p.AdresKontrah)
      .Tekst(p.NipKontrah)
      .Tekst(p.KontoKontrah)
      .Tekst(p.KontoWirtKontrah)
      .Tekst(p.DodOpis)
      .Tekst(p.NrDokSplacanych)
      .Tekst(p.KwotyDokSplacanych)
      .Tekst(p.KodGVC)
      .Tekst(p.KodSWIFT);
  return l;
}

void UsunApostrofy(std::string& aLinia) {
  if (aLinia.find('\'') != std::string::npos) std::erase(aLinia, '\'');
}

void PrzekazLinieImportu(std::string& aLinia, bool aWielePlikow, TListaPlikImp& aLista, const std::string& aKonto,
                         TPlikWyjsciowy* aPlik) {
  UsunApostrofy(aLinia);
  if (aWielePlikow)
    aLista.Dodaj(aKonto, aLinia);
  else
    aPlik->PiszLinie(aLinia);
}

TPlikImp::TPlikImp(std::string aNazwaPlik, std::string aExt)
    : fNazwaPlik(std::move(aNazwaPlik)), fExt(std::move(aExt)) {}

void TPlikImp::Dodaj(std::string aLinnia) { fListaLinni.push_back(std::move(aLinnia)); }

namespace {

// The account text is bank data (Windows-1250); the file system takes UTF-8.
std::string NazwaPlikuKonta(const TPlikImp& aPlik) { return Cp1250NaUtf8(aPlik.NazwaPlik()) + "." + aPlik.Ext(); }

// This platform's own join: a folder written with "\" is one name here, and
// its files belong inside it, not beside it under a longer name.
std::string SciezkaPlikuKonta(const std::string& aKat, const TPlikImp& aPlik) {
  return TekstSciezki(SciezkaFs(aKat) / SciezkaFs(NazwaPlikuKonta(aPlik)));
}

std::string Skrot(const std::string& aKonto) {
  return Cp1250NaUtf8(aKonto.substr(0, 40)) + (aKonto.size() > 40 ? "…" : "");
}

}  // namespace

void TPlikImp::ZapiszWKat(const std::string& aKat) const {
  SprawdzNazwePlikuKonta(fNazwaPlik);
  ZapiszLinie(SciezkaPlikuKonta(aKat, *this), fListaLinni);
}

TListaPlikImp::TListaPlikImp() : fExt("txt") {}

void TListaPlikImp::Dodaj(const std::string& aNazwaPlik, std::string aLinia) {
  ++fLinii;
  for (auto& plik : fListaPlik) {
    if (plik->NazwaPlik() == aNazwaPlik) {
      plik->Dodaj(std::move(aLinia));
      return;
    }
  }
  fListaPlik.push_back(std::make_unique<TPlikImp>(aNazwaPlik, fExt));
  fListaPlik.back()->Dodaj(std::move(aLinia));
}

void TListaPlikImp::Zapisz(const std::string& aKat) const {
  // Refuse before writing anything, so that a bad account leaves no half set.
  if (!KatalogIstnieje(aKat))
    throw EBlad("Katalog wynikowy \"" + aKat + "\" nie istnieje. Pliki rachunków nie zostały zapisane.");
  const std::size_t maks = MaksymalnaDlugoscNazwy(aKat);
  for (const auto& plik : fListaPlik) {
    SprawdzNazwePlikuKonta(plik->NazwaPlik());
    const std::size_t dlugosc = NazwaPlikuKonta(*plik).size();
    if (dlugosc > maks)
      throw EBlad("Numer rachunku \"" + Skrot(plik->NazwaPlik()) + "\" jest za długi na nazwę pliku wynikowego (" +
                  std::to_string(dlugosc) + " bajtów, najwyżej " + std::to_string(maks) +
                  "). Pliki rachunków nie zostały zapisane.");
    if (KatalogIstnieje(SciezkaPlikuKonta(aKat, *plik)))
      throw EBlad("W katalogu wynikowym jest katalog o nazwie pliku rachunku " + Skrot(plik->NazwaPlik()) +
                  ". Pliki rachunków nie zostały zapisane.");
  }
  for (const auto& plik : fListaPlik) plik->ZapiszWKat(aKat);
}

void SprawdzNazwePlikuKonta(const std::string& aNazwa) {
  bool dobra = !aNazwa.empty() && aNazwa != "." && aNazwa.find("..") == std::string::npos &&
               aNazwa.find('/') == std::string::npos && aNazwa.find('\\') == std::string::npos &&
               NazwaPlikuDozwolona(aNazwa);
  for (unsigned char c : aNazwa) dobra = dobra && c >= 32 && c != 127;
  if (!dobra)
    throw EBlad("Numer rachunku \"" + Cp1250NaUtf8(aNazwa) +
                "\" nie może być nazwą pliku wynikowego (pusty, zawiera znaki \"/\", \"\\\", \"..\", znaki "
                "sterujące lub inne, których system nie przyjmuje w nazwie pliku). Pliki rachunków nie zostały "
                "zapisane w całości.");
}
