#include "core/uPlikTekstowy.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/uBledy.h"
#include "core/uPliki.h"

namespace {
thread_local TStrazWyjscia* gStraz = nullptr;
}

TStrazWyjscia::TStrazWyjscia(std::string aPlik) : fPlik(std::move(aPlik)), fPoprzednia(gStraz) { gStraz = this; }

TStrazWyjscia::~TStrazWyjscia() { gStraz = fPoprzednia; }

TCzytnikLinii::TCzytnikLinii(const std::string& aPlik) : fNazwa(aPlik), fBufor(ROZMIAR_BLOKU) {
  if (KatalogIstnieje(aPlik)) throw EBlad("Nie można otworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(EISDIR));
  fPlik = std::fopen(aPlik.c_str(), "rb");
  if (!fPlik) throw EBlad("Nie można otworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(errno));
  // Blocks go straight into fBufor: a stdio buffer would only copy them once more.
  std::setvbuf(fPlik, nullptr, _IONBF, 0);
  std::error_code ec;
  const auto rozmiar = std::filesystem::file_size(aPlik, ec);
  fRozmiar = ec ? 0 : static_cast<long long>(rozmiar);
}

TCzytnikLinii::~TCzytnikLinii() {
  if (fPlik) std::fclose(fPlik);
}

// Keeps the bytes not handed out yet at the start of the buffer and reads
// more behind them; a line longer than the buffer makes it grow. False when
// the file has nothing more.
bool TCzytnikLinii::Doladuj() {
  if (fKoniecPliku) return false;
  const std::size_t reszta = fIle - fPoz;
  if (fPoz > 0 && reszta > 0) std::memmove(fBufor.data(), fBufor.data() + fPoz, reszta);
  fPoczatekBufora += static_cast<long long>(fPoz);
  fPoz = 0;
  fIle = reszta;
  if (fIle == fBufor.size()) fBufor.resize(fBufor.size() * 2);
  const std::size_t ile = std::fread(fBufor.data() + fIle, 1, fBufor.size() - fIle, fPlik);
  if (ile == 0) {
    if (std::ferror(fPlik)) throw EBlad("Błąd odczytu pliku: " + fNazwa);
    fKoniecPliku = true;
    return false;
  }
  fIle += ile;
  return true;
}

bool TCzytnikLinii::Koniec() { return fPoz >= fIle && !Doladuj(); }

void TCzytnikLinii::NaPoczatek() {
  std::rewind(fPlik);
  fPoz = fIle = 0;
  fPoczatekBufora = 0;
  fKoniecPliku = false;
}

bool TCzytnikLinii::CzytajLinie(std::string_view& aLinia) {
  if (Koniec()) return false;
  for (;;) {
    const char* poczatek = fBufor.data() + fPoz;
    const char* koniec = fBufor.data() + fIle;
    const auto lf = static_cast<const char*>(std::memchr(poczatek, '\n', static_cast<std::size_t>(koniec - poczatek)));
    const char* doLf = lf ? lf : koniec;
    const auto cr = static_cast<const char*>(std::memchr(poczatek, '\r', static_cast<std::size_t>(doLf - poczatek)));
    const char* lamanie = cr ? cr : lf;
    // A CR that ends the buffer may be the first half of a CR LF. Reading
    // more moves the buffer: the line is looked for again.
    const bool niepewne = lamanie == nullptr || (lamanie == cr && cr + 1 == koniec);
    if (niepewne && !fKoniecPliku) {
      Doladuj();
      continue;
    }
    if (!lamanie) {  // the last line, without a break
      aLinia = std::string_view(poczatek, static_cast<std::size_t>(koniec - poczatek));
      fPoz = fIle;
      return true;
    }
    aLinia = std::string_view(poczatek, static_cast<std::size_t>(lamanie - poczatek));
    fPoz = static_cast<std::size_t>(lamanie - fBufor.data()) + 1;
    if (lamanie == cr && fPoz < fIle && fBufor[fPoz] == '\n') ++fPoz;
    return true;
  }
}

bool TCzytnikLinii::CzytajLinie(std::string& aLinia) {
  std::string_view linia;
  if (!CzytajLinie(linia)) {
    aLinia.clear();
    return false;
  }
  aLinia.assign(linia);
  return true;
}

long long PoliczLinie(TCzytnikLinii& aCzytnik) {
  std::string_view linia;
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
