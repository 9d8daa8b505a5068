#pragma once
// 8-bit text files: lines read as bytes (CR LF, LF or a lone CR ends a line),
// lines written with CR LF and no byte-order mark.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  bool CzytajLinie(std::string_view& aLinia);
  bool CzytajLinie(std::string& aLinia);
  bool Koniec();
  void NaPoczatek();
  const std::string& Nazwa() const { return fNazwa; }
  // Bytes of the file read so far: the lines handed out and their breaks.
  long long Pozycja() const { return fPoczatekBufora + static_cast<long long>(fPoz); }
  // Size of the file when it was opened.
  long long Rozmiar() const { return fRozmiar; }

 private:
  bool Doladuj();
  std::string fNazwa;
  std::FILE* fPlik = nullptr;
  std::vector<char> fBufor;
  std::size_t fPoz = 0, fIle = 0;
  long long fPoczatekBufora = 0;  // file offset of the buffer's first byte
  long long fRozmiar = 0;
  bool fKoniecPliku = false;
};

// Number of lines as TCzytnikLinii reads them; the reader is left at the
// start of its file again.
long long PoliczLinie(TCzytnikLinii& aCzytnik);
long long PoliczLinie(const std::string& aPlik);

class TPlikWyjsciowy {
 public:
  // Creates the file empty (an existing one is overwritten); throws EBlad.
  explicit TPlikWyjsciowy(const std::string& aPlik);
  ~TPlikWyjsciowy();
  TPlikWyjsciowy(const TPlikWyjsciowy&) = delete;
  TPlikWyjsciowy& operator=(const TPlikWyjsciowy&) = delete;

  void PiszLinie(std::string_view aLinia);  // appends CR LF; throws EBlad
  void Zamknij();                            // throws EBlad when the data did not reach the disk
  const std::string& Nazwa() const { return fNazwa; }
  long long Linii() const { return fLinii; }  // lines written

 private:
  void Blad(int aKod);
  std::string fNazwa;
  std::FILE* fPlik = nullptr;
  long long fLinii = 0;
};

// Watches one output name while it lives: tells whether a TPlikWyjsciowy of
// this thread created or truncated that file meanwhile. A failed run deletes
// only an output it touched itself, never an older one it did not open.
class TStrazWyjscia {
 public:
  explicit TStrazWyjscia(std::string aPlik);
  ~TStrazWyjscia();
  TStrazWyjscia(const TStrazWyjscia&) = delete;
  TStrazWyjscia& operator=(const TStrazWyjscia&) = delete;
  bool Otwarty() const { return fOtwarty; }

 private:
  friend class TPlikWyjsciowy;
  std::string fPlik;
  bool fOtwarty = false;
  TStrazWyjscia* fPoprzednia;
};

// Writes lines each followed by CR LF into a new file; throws EBlad.
void ZapiszLinie(const std::string& aPlik, const std::vector<std::string>& aLinie);
// The whole file as bytes; throws EBlad.
std::string CzytajPlik(const std::string& aPlik);
