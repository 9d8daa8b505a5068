#pragma once
// 8-bit text files: lines read as bytes (CR LF, LF or a lone CR ends a line),
// lines written with CR LF and no byte-order mark.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/uSzukajZnaku.h"

class TCzytnikLinii {
 public:
  // Large blocks: one read call for thousands of lines.
  static constexpr std::size_t ROZMIAR_BLOKU = 1 << 18;

  // Throws EBlad when the file cannot be opened.
  explicit TCzytnikLinii(const std::string& aPlik);
  ~TCzytnikLinii();
  TCzytnikLinii(const TCzytnikLinii&) = delete;
  TCzytnikLinii& operator=(const TCzytnikLinii&) = delete;

  // False at the end of the file. Throws EBlad on a read error. The view
  // points into the reader's buffer and holds until the next read.
  bool CzytajLinie(std::string_view& aLinia) {
    // The usual line: its break lies in the buffer with a byte after it, so
    // that a CR LF is seen whole.
    if (fPoz < fIle) {
      const char* const poczatek = fBufor.data() + fPoz;
      const char* const koniec = fBufor.data() + fIle;
      const char* const lamanie = ZnajdzKoniecLinii(poczatek, koniec);
      if (koniec - lamanie >= 2) {
        aLinia = std::string_view(poczatek, static_cast<std::size_t>(lamanie - poczatek));
        fPoz = static_cast<std::size_t>(lamanie - fBufor.data()) + (*lamanie == '\r' && lamanie[1] == '\n' ? 2 : 1);
        return true;
      }
    }
    return CzytajLinieNaGranicy(aLinia);
  }
  bool CzytajLinie(std::string& aLinia);
  bool Koniec();
  void NaPoczatek();
  const std::string& Nazwa() const { return fNazwa; }
  // Bytes of the file read so far: the lines handed out and their breaks.
  long long Pozycja() const { return fPoczatekBufora + static_cast<long long>(fPoz); }
  // Size of the file when it was opened.
  long long Rozmiar() const { return fRozmiar; }
  // The lines handed out from now on come converted from code page aZ to
  // aNa (KonwertujZnakiWMiejscu): each byte once, in the buffer, as it is
  // read, instead of a copy of every line. A line handed out before keeps
  // its bytes. Only the first conversion asked for is made.
  void Przekodowuj(int aZ, int aNa);
  // The lines handed out now come converted from aZ to aNa.
  bool Przekodowuje(int aZ, int aNa) const { return fZ == aZ && fNa == aNa && fZ >= 0; }

 private:
  bool Doladuj();
  // CzytajLinie where the buffer ends before the line does, or before the
  // byte after its break.
  bool CzytajLinieNaGranicy(std::string_view& aLinia);
  std::string fNazwa;
  std::FILE* fPlik = nullptr;
  std::vector<char> fBufor;
  std::size_t fPoz = 0, fIle = 0;
  long long fPoczatekBufora = 0;  // file offset of the buffer's first byte
  long long fRozmiar = 0;
  bool fKoniecPliku = false;
  int fZ = -1, fNa = -1;  // the conversion of what is read (Przekodowuj); -1: none
};

// Number of lines as TCzytnikLinii reads them; the reader is left at the
// start of its file again.
long long PoliczLinie(TCzytnikLinii& aCzytnik);
long long PoliczLinie(const std::string& aPlik);

// When a closed output takes its name.
enum class TZapis {
  // With the other outputs of the run, when the run commits them
  // (TWynikiDoZatwierdzenia); at once when no run is collecting outputs.
  ZPrzebiegiem,
  // As soon as it is closed: files that are no output of a conversion.
  Natychmiast,
};

// An output file. It is written under a private temporary name in the
// folder of its final name and takes that name in one step only when it is
// complete and on disk: until then an older file of that name stays as it
// was, and nobody can read a half-written output under it. An output that
// is never closed goes away. A name that is a device (not a regular file) is
// written in place.
class TPlikWyjsciowy {
 public:
  // Data goes to the file in blocks of this size: a few hundred system calls
  // for a large import instead of one per 4 KB.
  static constexpr std::size_t ROZMIAR_BUFORA = 1 << 18;

  // Throws EBlad when the file cannot be created.
  explicit TPlikWyjsciowy(const std::string& aPlik, TZapis aZapis = TZapis::ZPrzebiegiem);
  ~TPlikWyjsciowy();
  TPlikWyjsciowy(const TPlikWyjsciowy&) = delete;
  TPlikWyjsciowy& operator=(const TPlikWyjsciowy&) = delete;

  // Appends CR LF. Throws EBladZapisu, at the latest when the buffer's
  // block that holds the line goes to the file.
  void PiszLinie(std::string_view aLinia) {
    if (fRozmiarBufora - fIle >= aLinia.size() + 2) {
      if (!aLinia.empty()) std::memcpy(fBufor.get() + fIle, aLinia.data(), aLinia.size());
      fIle += aLinia.size();
      fBufor[fIle++] = '\r';
      fBufor[fIle++] = '\n';
      ++fLinii;
      return;
    }
    Pisz(aLinia);
    Pisz("\r\n");
    ++fLinii;
  }
  void Pisz(std::string_view aTekst);  // as it is; throws EBladZapisu
  // Pushes the data to disk, closes the file and gives it its name (or hands
  // it to the run's commit). Throws EBladZapisu when the data did not reach
  // the disk. After a write error it only throws the file away: that error
  // has been raised once already.
  void Zamknij();
  const std::string& Nazwa() const { return fNazwa; }
  long long Linii() const { return fLinii; }  // lines written

 private:
  [[noreturn]] void Blad(int aKod);
  void Odrzuc();
  // Writes what the buffer holds; 0, or the error code.
  int Oproznij();
  std::string fNazwa;       // as given: the name messages speak of
  std::string fDocelowy;    // the file it becomes (the target of a link)
  std::string fTymczasowy;  // empty when written in place
  std::FILE* fPlik = nullptr;
  // What waits for the file; none for a device, which gets every text as it
  // comes (a pipe's reader sees each line, a full one fails at once). Its
  // memory is not cleared first: a run writing a thousand account files
  // would clear a quarter of a gigabyte for nothing.
  std::unique_ptr<char[]> fBufor;
  std::size_t fRozmiarBufora = 0;
  std::size_t fIle = 0;
  long long fLinii = 0;
  bool fBlad = false;
  TZapis fZapis;
};

// The outputs of one run. While it lives, the outputs this thread closes
// wait under their temporary names; Zatwierdz gives them all their names.
// What it did not commit goes away with it, so a failed, aborted or killed
// run leaves every output name as it found it.
class TWynikiDoZatwierdzenia {
 public:
  TWynikiDoZatwierdzenia();
  ~TWynikiDoZatwierdzenia();
  TWynikiDoZatwierdzenia(const TWynikiDoZatwierdzenia&) = delete;
  TWynikiDoZatwierdzenia& operator=(const TWynikiDoZatwierdzenia&) = delete;

  // Gives every waiting output its name, in the order they were closed, and
  // keeps the names on disk. Throws EBladZapisu naming an output that could
  // not take its name.
  void Zatwierdz();

 private:
  friend class TPlikWyjsciowy;
  struct TOczekujacy {
    std::string tymczasowy, docelowy, nazwa;
  };
  std::vector<TOczekujacy> fOczekujace;
  TWynikiDoZatwierdzenia* fPoprzednie;
};

// Writes lines each followed by CR LF into a new file; throws EBlad.
void ZapiszLinie(const std::string& aPlik, const std::vector<std::string>& aLinie, TZapis aZapis = TZapis::ZPrzebiegiem);
// The whole file as bytes; throws EBlad.
std::string CzytajPlik(const std::string& aPlik);
