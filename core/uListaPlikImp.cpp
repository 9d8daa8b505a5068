#include "core/uListaPlikImp.h"

#include <charconv>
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

namespace {

// Each value's text appended straight to the line: no temporary per field.
void DopiszLiczbe(std::string& aLinia, long long aWartosc) {
  char bufor[24];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, aWartosc);
  aLinia.append(bufor, wynik.ptr);
}

void DopiszKwote(std::string& aLinia, TKwota aKwota) {
  const bool ujemna = aKwota < 0;
  const std::uint64_t modul = ujemna ? 0 - static_cast<std::uint64_t>(aKwota) : static_cast<std::uint64_t>(aKwota);
  if (ujemna) aLinia.push_back('-');
  char bufor[24];
  aLinia.append(bufor, std::to_chars(bufor, bufor + sizeof bufor, modul / KWOTA_JEDNOSTKA).ptr);
  std::uint64_t ulamek = modul % KWOTA_JEDNOSTKA;
  if (ulamek == 0) return;
  char cyfry[4];
  for (int i = 3; i >= 0; --i, ulamek /= 10) cyfry[i] = static_cast<char>('0' + ulamek % 10);
  int ile = 4;
  while (cyfry[ile - 1] == '0') --ile;
  aLinia.push_back('.');
  aLinia.append(cyfry, static_cast<std::size_t>(ile));
}

// A TAB or a line break inside a value would shift every later field of the
// line, or split the line, and the other control bytes (NUL, the SOH/ETX that
// frame some banks' statements) are no text the accounting program can take:
// every byte below 0x20 becomes a space. Nothing else is touched.
void DopiszTekst(std::string& aLinia, const std::string& aTekst) {
  const std::size_t od = aLinia.size();
  aLinia += aTekst;
  for (std::size_t i = od; i < aLinia.size(); ++i)
    if (static_cast<unsigned char>(aLinia[i]) < 0x20) aLinia[i] = ' ';
}

void DopiszDwieCyfry(std::string& aLinia, int aWartosc) {
  aLinia.push_back(static_cast<char>('0' + aWartosc / 10 % 10));
  aLinia.push_back(static_cast<char>('0' + aWartosc % 10));
}

void DopiszDate(std::string& aLinia, TData aData) {
  if (aData.Pusta()) return;
  const TSkladnikiDaty s = RozlozDate(aData);
  DopiszLiczbe(aLinia, s.rok);
  aLinia.push_back('-');
  DopiszDwieCyfry(aLinia, s.miesiac);
  aLinia.push_back('-');
  DopiszDwieCyfry(aLinia, s.dzien);
  if (s.godzina == 0 && s.minuta == 0) return;
  aLinia.push_back('-');
  DopiszDwieCyfry(aLinia, s.godzina);
  aLinia.push_back('-');
  DopiszDwieCyfry(aLinia, s.minuta);
}

}  // namespace

std::string FormatujLinieImp(const TPolaLiniiImp& p) {
  std::string l;
  l.reserve(128 + p.OpisOperacji.size() + p.Kontrahent.size() + p.AdresKontrah.size() + p.DodOpis.size());
  const auto tab = [&] { l.push_back('\t'); };
  DopiszDate(l, p.DataOd);
  tab();
  DopiszDate(l, p.DataDo);
  tab();
  DopiszLiczbe(l, p.NumerWyciagu);
  for (const std::string* t : {&p.NumerDod, &p.OpisWyciagu, &p.KodBanku, &p.DefDok}) {
    tab();
    DopiszTekst(l, *t);
  }
  tab();
  DopiszLiczbe(l, p.TypKontrah);
  tab();
  DopiszTekst(l, p.OpisOperacji);
  for (TKwota k : {p.Przychod, p.PlnPrzychod, p.Rozchod, p.PlnRozchod, p.Kurs}) {
    tab();
    DopiszKwote(l, k);
  }
  tab();
  DopiszDate(l, p.DataOperacji);
  tab();
  DopiszLiczbe(l, p.NrOperacji);
  for (const std::string* t : {&p.Kontrahent, &p.AdresKontrah, &p.NipKontrah, &p.KontoKontrah, &p.KontoWirtKontrah,
                               &p.DodOpis, &p.NrDokSplacanych, &p.KwotyDokSplacanych, &p.KodGVC, &p.KodSWIFT}) {
    tab();
    DopiszTekst(l, *t);
  }
  return l;
}

void UsunApostrofy(std::string& aLinia) { std::erase(aLinia, '\''); }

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
