#include "core/uListaPlikImp.h"

#include "core/uBledy.h"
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

std::string FormatujLinieImp(const TPolaLiniiImp& p) {
  const auto kwota = [](TKwota k) { return KwotaNaTekst(".", "", k); };
  std::string linia;
  linia.reserve(256);
  bool pierwsze = true;
  const auto dodaj = [&](const std::string& pole) {
    if (!pierwsze) linia.push_back('\t');
    pierwsze = false;
    linia += pole;
  };
  dodaj(DataNaTekst(p.DataOd));
  dodaj(DataNaTekst(p.DataDo));
  dodaj(std::to_string(p.NumerWyciagu));
  dodaj(p.NumerDod);
  dodaj(p.OpisWyciagu);
  dodaj(p.KodBanku);
  dodaj(p.DefDok);
  dodaj(std::to_string(p.TypKontrah));
  dodaj(p.OpisOperacji);
  dodaj(kwota(p.Przychod));
  dodaj(kwota(p.PlnPrzychod));
  dodaj(kwota(p.Rozchod));
  dodaj(kwota(p.PlnRozchod));
  dodaj(kwota(p.Kurs));
  dodaj(DataNaTekst(p.DataOperacji));
  dodaj(std::to_string(p.NrOperacji));
  dodaj(p.Kontrahent);
  dodaj(p.AdresKontrah);
  dodaj(p.NipKontrah);
  dodaj(p.KontoKontrah);
  dodaj(p.KontoWirtKontrah);
  dodaj(p.DodOpis);
  dodaj(p.NrDokSplacanych);
  dodaj(p.KwotyDokSplacanych);
  dodaj(p.KodGVC);
  dodaj(p.KodSWIFT);
  return linia;
}

void UsunApostrofy(std::string& aLinia) { std::erase(aLinia, '\''); }

TPlikImp::TPlikImp(std::string aNazwaPlik, std::string aExt)
    : fNazwaPlik(std::move(aNazwaPlik)), fExt(std::move(aExt)) {}

void TPlikImp::Dodaj(std::string aLinnia) { fListaLinni.push_back(std::move(aLinnia)); }

void TPlikImp::ZapiszWKat(const std::string& aKat) const {
  SprawdzNazwePlikuKonta(fNazwaPlik);
  // The account text is bank data (Windows-1250); the file system takes UTF-8.
  const std::string nazwa = Cp1250NaUtf8(fNazwaPlik) + "." + fExt;
  ZapiszLinie(PolaczSciezke(aKat, nazwa), fListaLinni);
}

TListaPlikImp::TListaPlikImp() : fExt("txt") {}

void TListaPlikImp::Dodaj(const std::string& aNazwaPlik, std::string aLinia) {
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
  for (const auto& plik : fListaPlik) SprawdzNazwePlikuKonta(plik->NazwaPlik());
  for (const auto& plik : fListaPlik) plik->ZapiszWKat(aKat);
}

void SprawdzNazwePlikuKonta(const std::string& aNazwa) {
  bool dobra = !aNazwa.empty() && aNazwa != "." && aNazwa.find("..") == std::string::npos &&
               aNazwa.find('/') == std::string::npos && aNazwa.find('\\') == std::string::npos;
  for (unsigned char c : aNazwa) dobra = dobra && c >= 32 && c != 127;
  if (!dobra)
    throw EBlad("Numer rachunku \"" + Cp1250NaUtf8(aNazwa) +
                "\" nie może być nazwą pliku wynikowego (pusty, zawiera znaki \"/\", \"\\\", \"..\" lub znaki "
                "sterujące). Pliki rachunków nie zostały zapisane w całości.");
}
