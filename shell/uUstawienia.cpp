#include "shell/uUstawienia.h"

#include <filesystem>
#include <optional>

#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"
#include "core/uUslugi.h"

namespace fs = std::filesystem;

namespace {

std::string Przytnij(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

bool RowneBezWielkosci(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::vector<std::string> Wiersze(const std::string& aPlik) {
  std::vector<std::string> wiersze;
  if (!PlikIstnieje(aPlik)) return wiersze;
  std::string tresc;
  try {
    tresc = CzytajPlik(aPlik);
  } catch (const EBlad&) {
    return wiersze;  // an unreadable file reads as all keys missing
  }
  std::size_t od = 0;
  while (od < tresc.size()) {
    std::size_t p = tresc.find('\n', od);
    if (p == std::string::npos) p = tresc.size();
    std::string w = tresc.substr(od, p - od);
    if (!w.empty() && w.back() == '\r') w.pop_back();
    wiersze.push_back(std::move(w));
    od = p + 1;
  }
  return wiersze;
}

bool JestSekcja(const std::string& aWiersz, std::string* aNazwa) {
  const std::string w = Przytnij(aWiersz);
  if (w.size() < 2 || w.front() != '[') return false;
  const std::size_t kon = w.find(']');
  if (kon == std::string::npos) return false;
  if (aNazwa) *aNazwa = Przytnij(std::string_view(w).substr(1, kon - 1));
  return true;
}

// Index of the key's line in section MAIN, or -1; aKoniecSekcji gets the
// index after the section's last line (-1 when there is no such section).
long Znajdz(const std::vector<std::string>& aWiersze, const std::string& aKlucz, long* aKoniecSekcji) {
  bool wMain = false;
  long koniec = -1;
  long znaleziony = -1;
  for (std::size_t i = 0; i < aWiersze.size(); ++i) {
    std::string sekcja;
    if (JestSekcja(aWiersze[i], &sekcja)) {
      if (wMain) break;
      wMain = RowneBezWielkosci(sekcja, "MAIN");
      if (wMain) koniec = static_cast<long>(i) + 1;
      continue;
    }
    if (!wMain) continue;
    if (!Przytnij(aWiersze[i]).empty()) koniec = static_cast<long>(i) + 1;
    const std::size_t rowna = aWiersze[i].find('=');
    if (rowna == std::string::npos) continue;
    if (znaleziony < 0 && RowneBezWielkosci(Przytnij(std::string_view(aWiersze[i]).substr(0, rowna)), aKlucz))
      znaleziony = static_cast<long>(i);
  }
  if (aKoniecSekcji) *aKoniecSekcji = koniec;
  return znaleziony;
}

bool FolderZapisywalny(const std::string& aPlik) {
  std::string katalog = TekstSciezki(SciezkaFs(aPlik).parent_path());
  if (katalog.empty()) katalog = ".";
  if (!KatalogIstnieje(katalog)) return false;
  if (PlikIstnieje(aPlik)) return MoznaZapisac(aPlik) && MoznaZapisac(katalog);
  return MoznaZapisac(katalog);
}

bool Cudzyslow(char c) { return c == '"' || c == '\''; }
bool Odstep(char c) { return c == ' ' || c == '\t'; }

// A value that begins or ends with a blank or a quote is stored in quotes:
// reading trims the blanks and takes one pair of quotes off, so every value
// reads back as it was stored.
std::string Zacytowana(const std::string& aWartosc) {
  if (aWartosc.empty()) return aWartosc;
  const char p = aWartosc.front(), k = aWartosc.back();
  if (Cudzyslow(p) || Cudzyslow(k) || Odstep(p) || Odstep(k)) return '"' + aWartosc + '"';
  return aWartosc;
}

std::string Wielkie(const std::string& aKlucz) { return DuzeLiteryAscii(aKlucz); }

// The value of a "KEY=value" line: trimmed, one pair of quotes taken off.
std::string CzytajWartosc(const std::string& aWiersz) {
  std::string wartosc = Przytnij(std::string_view(aWiersz).substr(aWiersz.find('=') + 1));
  if (wartosc.size() >= 2 && Cudzyslow(wartosc.front()) && wartosc.back() == wartosc.front())
    wartosc = wartosc.substr(1, wartosc.size() - 2);
  return wartosc;
}

}  // namespace

TUstawienia::TUstawienia(std::string aPlik, std::string aZapasowy)
    : fPlik(std::move(aPlik)), fZapasowy(std::move(aZapasowy)) {}

bool TUstawienia::UzyjZapasowego() const { return !fZapasowy.empty() && !FolderZapisywalny(fPlik); }

std::string TUstawienia::PlikIni() const {
  // A read-only program folder still lends its file until the first write.
  if (UzyjZapasowego() && (PlikIstnieje(fZapasowy) || !PlikIstnieje(fPlik))) return fZapasowy;
  return fPlik;
}

std::string TUstawienia::CzytajIni(const std::string& aKlucz) const {
  if (const auto p = fPrzypiete.find(Wielkie(aKlucz)); p != fPrzypiete.end()) return p->second;
  const std::vector<std::string> wiersze = Wiersze(PlikIni());
  const long i = Znajdz(wiersze, aKlucz, nullptr);
  if (i < 0) return {};
  return CzytajWartosc(wiersze[static_cast<std::size_t>(i)]);
}

int TUstawienia::CzytajIniInt(const std::string& aKlucz, int aDomyslna) const {
  const auto liczba = ParsujLiczbe(CzytajIni(aKlucz));
  if (!liczba || *liczba < INT32_MIN || *liczba > INT32_MAX) return aDomyslna;
  return static_cast<int>(*liczba);
}

bool TUstawienia::CzytajIniBool(const std::string& aKlucz) const { return CzytajIni(aKlucz) == "1"; }

namespace {

// Line breaks cannot enter a value: they would start new keys.
std::string BezLamania(const std::string& aTekst) {
  std::string wartosc;
  for (char c : aTekst)
    if (c != '\r' && c != '\n' && c != '\0') wartosc.push_back(c);
  return wartosc;
}

}  // namespace

void TUstawienia::ZapiszIni(const std::string& aKlucz, const std::string& aTekst) {
  const std::string wartosc = BezLamania(aTekst);
  ZmienIni(aKlucz, [&](const std::string&) { return wartosc; });
}

void TUstawienia::PrzypnijIni(const std::string& aKlucz, const std::string& aTekst) {
  ZapiszIni(aKlucz, aTekst);
  fPrzypiete[Wielkie(aKlucz)] = BezLamania(aTekst);
}

void TUstawienia::ZmienIni(const std::string& aKlucz, const std::function<std::string(const std::string&)>& aZmiana) {
  std::string cel = fPlik;
  bool nowyZapasowy = false;
  if (UzyjZapasowego()) {
    cel = fZapasowy;
    nowyZapasowy = !PlikIstnieje(fZapasowy);
    if (nowyZapasowy) {
      std::error_code ec;
      fs::create_directories(SciezkaFs(fZapasowy).parent_path(), ec);
    }
  }

  std::string wartosc;
  {
    // Another process of this installation may be changing the file right
    // now: read, change and write it back as one step, or one of the two
    // changes is lost.
    std::optional<TBlokadaPliku> blokada;
    try {
      blokada.emplace(cel);
    } catch (const EBlad& e) {
      throw EBlad("Nie można zapisać ustawień w pliku: " + cel + "\r\n" + e.what());
    }
    // Start from what the program folder holds when the user's file is new.
    std::vector<std::string> wiersze = Wiersze(nowyZapasowy && RozmiarPliku(cel) == 0 ? fPlik : cel);
    long koniecSekcji = -1;
    const long i = Znajdz(wiersze, aKlucz, &koniecSekcji);
    const std::string stara = i >= 0 ? CzytajWartosc(wiersze[static_cast<std::size_t>(i)]) : std::string();
    wartosc = BezLamania(aZmiana(stara));
    const std::string nowy = aKlucz + "=" + Zacytowana(wartosc);
    // A value stored as it is already does not write the file again.
    if (!(i >= 0 && wiersze[static_cast<std::size_t>(i)] == nowy && !nowyZapasowy)) {
      if (i >= 0) {
        wiersze[static_cast<std::size_t>(i)] = nowy;
      } else if (koniecSekcji >= 0) {
        wiersze.insert(wiersze.begin() + koniecSekcji, nowy);
      } else {
        if (!wiersze.empty() && !Przytnij(wiersze.back()).empty()) wiersze.emplace_back();
        wiersze.emplace_back("[MAIN]");
        wiersze.push_back(nowy);
      }
      while (!wiersze.empty() && wiersze.back().empty()) wiersze.pop_back();
      // Written under a name of its own and renamed over: a failed write
      // never leaves half a settings file.
      try {
        ZapiszLinie(cel, wiersze, TZapis::Natychmiast);
      } catch (const EBlad& e) {
        throw EBlad("Nie można zapisać ustawień w pliku: " + cel + "\r\n" + e.what());
      }
    }
  }
  if (const auto p = fPrzypiete.find(Wielkie(aKlucz)); p != fPrzypiete.end()) p->second = wartosc;
  if (nowyZapasowy)
    KomInformacja("Folder programu nie pozwala na zapis. Ustawienia są zapisywane w pliku: " + fZapasowy, 100);
}

void TUstawienia::ZapiszIniBool(const std::string& aKlucz, bool aWartosc) { ZapiszIni(aKlucz, aWartosc ? "1" : "0"); }

void TUstawienia::ZapiszIniInt(const std::string& aKlucz, int aWartosc) { ZapiszIni(aKlucz, std::to_string(aWartosc)); }

std::string KatalogProgramu() {
  const std::string exe = SciezkaProgramu();
  std::error_code ec;
  if (exe.empty()) return TekstSciezki(fs::current_path(ec));
  return TekstSciezki(SciezkaFs(exe).parent_path());
}

TUstawienia UstawieniaProgramu(const std::string& aKatalogProgramu) {
  return TUstawienia(PolaczSciezke(aKatalogProgramu, NAZWA_PLIKU_USTAWIEN),
                     PolaczSciezke(KatalogKonfiguracjiUzytkownika(), NAZWA_PLIKU_USTAWIEN));
}
