#include "core/uPlikTekstowy.h"

#include <cerrno>
#include <filesystem>

#include "core/uBledy.h"
#include "core/uPliki.h"

namespace {
constexpr std::size_t ROZMIAR_BUFORA = 1 << 16;
thread_local TStrazWyjscia* gStraz = nullptr;
}

TStrazWyjscia::TStrazWyjscia(std::string aPlik) : fPlik(std::move(aPlik)), fPoprzednia(gStraz) { gStraz = this; }

TStrazWyjscia::~TStrazWyjscia() { gStraz = fPoprzednia; }

TCzytnikLinii::TCzytnikLinii(const std::string& aPlik) : fNazwa(aPlik), fBufor(ROZMIAR_BUFORA) {
  if (KatalogIstnieje(aPlik)) throw EBlad("Nie można otworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(EISDIR));
  fPlik = std::fopen(aPlik.c_str(), "rb");
  if (!fPlik) throw EBlad("Nie można otworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(errno));
}

TCzytnikLinii::~TCzytnikLinii() {
  if (fPlik) std::fclose(fPlik);
}

bool TCzytnikLinii::Doladuj() {
  fPoz = 0;
  fIle = std::fread(fBufor.data(), 1, fBufor.size(), fPlik);
  if (fIle == 0 && std::ferror(fPlik)) throw EBlad("Błąd odczytu pliku: " + fNazwa);
  return fIle > 0;
}

bool TCzytnikLinii::Koniec() { return fPoz >= fIle && !Doladuj(); }

void TCzytnikLinii::NaPoczatek() {
  std::rewind(fPlik);
  fPoz = fIle = 0;
}

bool TCzytnikLinii::CzytajLinie(std::string& aLinia) {
  aLinia.clear();
  if (Koniec()) return false;
  for (;;) {
    const char* poczatek = fBufor.data() + fPoz;
    const char* koniec = fBufor.data() + fIle;
    const char* p = poczatek;
    while (p != koniec && *p != '\n' && *p != '\r') ++p;
    aLinia.append(poczatek, p);
    fPoz = static_cast<std::size_t>(p - fBufor.data());
    if (p != koniec) {
      const char znak = *p;
      ++fPoz;
      // CR LF counts as one break, even when the buffer ends between them.
      if (znak == '\r' && !Koniec() && fBufor[fPoz] == '\n') ++fPoz;
      return true;
    }
    if (!Doladuj()) return true;  // last line without a break
  }
}

long long PoliczLinie(TCzytnikLinii& aCzytnik) {
  std::string linia;
  long long ile = 0;
  while (aCzytnik.CzytajLinie(linia)) ++ile;
  aCzytnik.NaPoczatek();
  return ile;
}

long long PoliczLinie(const std::string& aPlik) {
  TCzytnikLinii czytnik(aPlik);
  return PoliczLinie(czytnik);
}

TPlikWyjsciowy::TPlikWyjsciowy(const std::string& aPlik) : fNazwa(aPlik) {
  if (KatalogIstnieje(aPlik)) throw EBlad("Nie można utworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(EISDIR));
  fPlik = std::fopen(aPlik.c_str(), "wb");
  if (!fPlik) throw EBlad("Nie można utworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(errno));
  // The same file may be reached by another spelling of its name.
  for (TStrazWyjscia* s = gStraz; s; s = s->fPoprzednia) {
    std::error_code ec;
    if (s->fPlik == aPlik || std::filesystem::equivalent(s->fPlik, aPlik, ec)) s->fOtwarty = true;
  }
}

TPlikWyjsciowy::~TPlikWyjsciowy() {
  if (fPlik) std::fclose(fPlik);
}

void TPlikWyjsciowy::Blad(int aKod) { throw EBlad("Błąd zapisu pliku: " + fNazwa + "\r\n" + OpisBleduSystemu(aKod)); }

void TPlikWyjsciowy::PiszLinie(std::string_view aLinia) {
  if (!fPlik) Blad(EBADF);
  if (std::fwrite(aLinia.data(), 1, aLinia.size(), fPlik) != aLinia.size() || std::fwrite("\r\n", 1, 2, fPlik) != 2)
    Blad(errno);
  ++fLinii;
}

void TPlikWyjsciowy::Zamknij() {
  if (!fPlik) return;
  std::FILE* plik = fPlik;
  fPlik = nullptr;
  const bool bladZapisu = std::ferror(plik) != 0;
  const int kod = errno;
  if (std::fclose(plik) != 0 || bladZapisu) Blad(bladZapisu ? kod : errno);
}

void ZapiszLinie(const std::string& aPlik, const std::vector<std::string>& aLinie) {
  TPlikWyjsciowy plik(aPlik);
  for (const auto& linia : aLinie) plik.PiszLinie(linia);
  plik.Zamknij();
}

std::string CzytajPlik(const std::string& aPlik) {
  std::FILE* plik = std::fopen(aPlik.c_str(), "rb");
  if (!plik) throw EBlad("Nie można otworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(errno));
  std::string tresc;
  char bufor[1 << 16];
  std::size_t ile = 0;
  while ((ile = std::fread(bufor, 1, sizeof bufor, plik)) > 0) tresc.append(bufor, ile);
  const bool blad = std::ferror(plik) != 0;
  std::fclose(plik);
  if (blad) throw EBlad("Błąd odczytu pliku: " + aPlik);
  return tresc;
}
