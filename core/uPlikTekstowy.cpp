#include "core/uPlikTekstowy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "core/uSzukajZnaku.h"

namespace fs = std::filesystem;

namespace {

thread_local TWynikiDoZatwierdzenia* gWyniki = nullptr;

std::string KatalogPliku(const std::string& aPlik) {
  const fs::path katalog = SciezkaFs(aPlik).parent_path();
  return katalog.empty() ? std::string(".") : TekstSciezki(katalog);
}

// An output name that is a link stands for the file it points to: that file
// is replaced, the link stays.
std::string PlikDocelowy(const std::string& aPlik) {
  std::error_code ec;
  if (!fs::is_symlink(SciezkaFs(aPlik), ec)) return aPlik;
  const fs::path cel = fs::weakly_canonical(SciezkaFs(aPlik), ec);
  return ec ? aPlik : TekstSciezki(cel);
}

// A name of the file system that is no regular file and no folder: a device,
// a pipe. It cannot be replaced, only written.
bool JestUrzadzeniem(const std::string& aPlik) {
  std::error_code ec;
  const fs::file_status st = fs::status(SciezkaFs(aPlik), ec);
  return !ec && fs::exists(st) && !fs::is_regular_file(st) && !fs::is_directory(st);
}

}  // namespace

TCzytnikLinii::TCzytnikLinii(const std::string& aPlik) : fNazwa(aPlik), fBufor(ROZMIAR_BLOKU) {
  if (KatalogIstnieje(aPlik)) throw EBlad("Nie można otworzyć pliku: " + aPlik + "\r\n" + OpisBleduSystemu(EISDIR));
  fPlik = OtworzPlikSystemowy(aPlik, "rb");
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
  if (fZ >= 0) KonwertujZnakiWMiejscu(fBufor.data() + fIle, ile, fZ, fNa);
  fIle += ile;
  return true;
}

void TCzytnikLinii::Przekodowuj(int aZ, int aNa) {
  // Bytes are converted once: the first conversion asked for stays.
  if (fZ >= 0 || aZ < 0 || aZ > 3 || aNa < 0 || aNa > 3) return;
  // What has been read but not handed out yet is converted now.
  KonwertujZnakiWMiejscu(fBufor.data() + fPoz, fIle - fPoz, aZ, aNa);
  fZ = aZ;
  fNa = aNa;
}

bool TCzytnikLinii::Koniec() { return fPoz >= fIle && !Doladuj(); }

void TCzytnikLinii::NaPoczatek() {
  std::rewind(fPlik);
  fPoz = fIle = 0;
  fPoczatekBufora = 0;
  fKoniecPliku = false;
}

bool TCzytnikLinii::CzytajLinieNaGranicy(std::string_view& aLinia) {
  if (Koniec()) return false;
  for (;;) {
    const char* poczatek = fBufor.data() + fPoz;
    const char* koniec = fBufor.data() + fIle;
    const char* lamanie = ZnajdzKoniecLinii(poczatek, koniec);
    // A CR that ends the buffer may be the first half of a CR LF. Reading
    // more moves the buffer: the line is looked for again.
    const bool niepewne = lamanie == koniec || (*lamanie == '\r' && lamanie + 1 == koniec);
    if (niepewne && !fKoniecPliku) {
      Doladuj();
      continue;
    }
    if (lamanie == koniec) {  // the last line, without a break
      aLinia = std::string_view(poczatek, static_cast<std::size_t>(koniec - poczatek));
      fPoz = fIle;
      return true;
    }
    aLinia = std::string_view(poczatek, static_cast<std::size_t>(lamanie - poczatek));
    fPoz = static_cast<std::size_t>(lamanie - fBufor.data()) + 1;
    if (*lamanie == '\r' && fPoz < fIle && fBufor[fPoz] == '\n') ++fPoz;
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

TPlikWyjsciowy::TPlikWyjsciowy(const std::string& aPlik, TZapis aZapis)
    : fNazwa(aPlik), fDocelowy(PlikDocelowy(aPlik)), fZapis(aZapis) {
  const auto nieMozna = [&](int aKod) {
    throw EBlad("Nie można utworzyć pliku: " + fNazwa + "\r\n" + OpisBleduSystemu(aKod));
  };
  if (KatalogIstnieje(fDocelowy)) nieMozna(EISDIR);
  if (JestUrzadzeniem(fDocelowy)) {
    fPlik = OtworzPlikSystemowy(fDocelowy, "wb");
    if (!fPlik) nieMozna(errno);
    return;
  }
  // A file its owner made read-only is not replaced behind their back.
  if (PlikIstnieje(fDocelowy) && !MoznaZapisac(fDocelowy)) nieMozna(EACCES);
  fPlik = UtworzPlikTymczasowy(KatalogPliku(fDocelowy), fTymczasowy);
  if (!fPlik) nieMozna(errno);
  KopiujUprawnienia(fDocelowy, fPlik);
  // The blocks go straight to the file: a stdio buffer would only copy them once more.
  std::setvbuf(fPlik, nullptr, _IONBF, 0);
  fBufor = std::make_unique_for_overwrite<char[]>(ROZMIAR_BUFORA);
  fRozmiarBufora = ROZMIAR_BUFORA;
}

TPlikWyjsciowy::~TPlikWyjsciowy() {
  if (fPlik) std::fclose(fPlik);
  Odrzuc();
}

void TPlikWyjsciowy::Odrzuc() {
  if (fTymczasowy.empty()) return;
  std::error_code ec;
  fs::remove(SciezkaFs(fTymczasowy), ec);
  fTymczasowy.clear();
}

void TPlikWyjsciowy::Blad(int aKod) {
  fBlad = true;
  // Nothing more is taken in: every later write fails in Pisz.
  fBufor.reset();
  fRozmiarBufora = 0;
  fIle = 0;
  throw EBladZapisu("Błąd zapisu pliku: " + fNazwa + "\r\n" + OpisBleduSystemu(aKod));
}

int TPlikWyjsciowy::Oproznij() {
  const std::size_t ile = fIle;
  fIle = 0;
  if (ile == 0 || std::fwrite(fBufor.get(), 1, ile, fPlik) == ile) return 0;
  return errno != 0 ? errno : EIO;
}

void TPlikWyjsciowy::Pisz(std::string_view aTekst) {
  if (!fPlik || fBlad) Blad(EBADF);
  if (fRozmiarBufora - fIle >= aTekst.size()) {
    if (!aTekst.empty()) std::memcpy(fBufor.get() + fIle, aTekst.data(), aTekst.size());
    fIle += aTekst.size();
    return;
  }
  if (const int kod = Oproznij()) Blad(kod);
  if (aTekst.size() < fRozmiarBufora) {
    std::memcpy(fBufor.get(), aTekst.data(), aTekst.size());
    fIle = aTekst.size();
  } else if (std::fwrite(aTekst.data(), 1, aTekst.size(), fPlik) != aTekst.size()) {
    Blad(errno != 0 ? errno : EIO);
  }
}

void TPlikWyjsciowy::Zamknij() {
  if (!fPlik) return;
  int kod = fBlad ? 0 : Oproznij();
  std::FILE* plik = fPlik;
  fPlik = nullptr;
  // Nothing more goes in: a later write finds no room and fails in Pisz.
  fBufor.reset();
  fRozmiarBufora = 0;
  if (fBlad) {
    std::fclose(plik);
    Odrzuc();
    return;
  }
  // An output the run commits goes to disk with the run's other outputs,
  // all in one wait, before any of them takes its name.
  const bool zPrzebiegiem = fZapis == TZapis::ZPrzebiegiem && gWyniki && !fTymczasowy.empty();
  if (kod == 0) kod = zPrzebiegiem ? (std::fflush(plik) == 0 ? 0 : errno) : ZapiszNaDysk(plik);
  if (std::fclose(plik) != 0 && kod == 0) kod = errno;
  if (kod != 0) {
    Odrzuc();
    Blad(kod);
  }
  if (fTymczasowy.empty()) return;  // a device, written in place
  if (zPrzebiegiem) {
    gWyniki->fOczekujace.push_back({fTymczasowy, fDocelowy, fNazwa});
    fTymczasowy.clear();
    return;
  }
  if (const int blad = ZamienPlik(fTymczasowy, fDocelowy)) {
    Odrzuc();
    Blad(blad);
  }
  fTymczasowy.clear();
  ZapiszKatalogNaDysk(KatalogPliku(fDocelowy));
}

TWynikiDoZatwierdzenia::TWynikiDoZatwierdzenia() : fPoprzednie(gWyniki) { gWyniki = this; }

TWynikiDoZatwierdzenia::~TWynikiDoZatwierdzenia() {
  gWyniki = fPoprzednie;
  for (const auto& o : fOczekujace) {
    std::error_code ec;
    fs::remove(SciezkaFs(o.tymczasowy), ec);
  }
}

void TWynikiDoZatwierdzenia::Zatwierdz() {
  // Every output is on disk before the first one takes its name.
  std::vector<std::string> tymczasowe;
  for (const auto& o : fOczekujace) tymczasowe.push_back(o.tymczasowy);
  std::size_t ktory = 0;
  if (const int blad = ZapiszPlikiNaDysk(tymczasowe, ktory))
    throw EBladZapisu("Błąd zapisu pliku: " + fOczekujace[ktory].nazwa + "\r\n" + OpisBleduSystemu(blad));
  std::vector<std::string> katalogi;
  for (std::size_t i = 0; i < fOczekujace.size(); ++i) {
    const TOczekujacy& o = fOczekujace[i];
    if (const int blad = ZamienPlik(o.tymczasowy, o.docelowy)) {
      std::error_code ec;
      fs::remove(SciezkaFs(o.tymczasowy), ec);
      const std::string nazwa = o.nazwa;
      // Those renamed and this one are no longer waiting; the rest go.
      fOczekujace.erase(fOczekujace.begin(), fOczekujace.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      throw EBladZapisu("Błąd zapisu pliku: " + nazwa + "\r\n" + OpisBleduSystemu(blad));
    }
    const std::string katalog = KatalogPliku(o.docelowy);
    if (std::find(katalogi.begin(), katalogi.end(), katalog) == katalogi.end()) katalogi.push_back(katalog);
  }
  fOczekujace.clear();
  for (const auto& k : katalogi) ZapiszKatalogNaDysk(k);
}

void ZapiszLinie(const std::string& aPlik, const std::vector<std::string>& aLinie, TZapis aZapis) {
  TPlikWyjsciowy plik(aPlik, aZapis);
  for (const auto& linia : aLinie) plik.PiszLinie(linia);
  plik.Zamknij();
}

std::string CzytajPlik(const std::string& aPlik) {
  std::FILE* plik = OtworzPlikSystemowy(aPlik, "rb");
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
