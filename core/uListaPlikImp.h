#pragma once
// The import line of the accounting program and the per-account output files.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/uData.h"
#include "core/uKwota.h"

// The side of an operation: money in ("Przychód") or money out ("Rozchód").
enum TWinienMa { wmKredyt, wmDebet };

// The 26 values of one import line, in line order. Texts are Windows-1250.
struct TPolaLiniiImp {
  TData DataOd;                 // 1  "Data od"
  TData DataDo;                 // 2  "Data do"
  std::int64_t NumerWyciagu = 0;  // 3  "Numer wyciągu"
  std::string NumerDod;         // 4  "Numer dod."
  std::string OpisWyciagu;      // 5  "Opis wyciągu"
  std::string KodBanku;         // 6  "Kod banku"
  std::string DefDok;           // 7  "Def. dok."
  std::int32_t TypKontrah = 0;  // 8  "Typ kontrah."
  std::string OpisOperacji;     // 9  "Opis operacji"
  TKwota Przychod = 0;          // 10 "Przychód"
  TKwota PlnPrzychod = 0;       // 11 "PLN Przychód"
  TKwota Rozchod = 0;           // 12 "Rozchód"
  TKwota PlnRozchod = 0;        // 13 "PLN Rozchód"
  TKwota Kurs = 0;              // 14 "Kurs"
  TData DataOperacji;           // 15 "Data operacji"
  std::int64_t NrOperacji = 0;  // 16 "Nr operacji"
  std::string Kontrahent;       // 17 "Kontrahent"
  std::string AdresKontrah;     // 18 "Adres kontrah."
  std::string NipKontrah;       // 19 "NIP kontrah."
  std::string KontoKontrah;     // 20 "Konto kontrah."
  std::string KontoWirtKontrah; // 21 "Konto wirt. kontrah."
  std::string DodOpis;          // 22 "Dod. opis"
  std::string NrDokSplacanych;  // 23 "Nr dok. spłacanych"
  std::string KwotyDokSplacanych;  // 24 "Kwoty dok. spłacanych"
  std::string KodGVC;           // 25 "Kod GVC"
  std::string KodSWIFT;         // 26 "Kod SWIFT"
};

inline constexpr int LICZBA_POL_LINII = 26;
// Column captions (UTF-8), as the test view shows them.
extern const char* const NAGLOWKI_POL_LINII[LICZBA_POL_LINII];

// The 26 texts joined with TABs (no TAB before the first or after the last).
std::string FormatujLinieImp(const TPolaLiniiImp& aPola);

// Builds an import line field by field, in line order, into a buffer the
// caller keeps from line to line: the texts of FormatujLinieImp without a
// string per value or per line. The line is whole once the builder is gone.
class TBudowaLinii {
 public:
  explicit TBudowaLinii(std::string& aLinia);
  ~TBudowaLinii() { fLinia.resize(static_cast<std::size_t>(fP - fLinia.data())); }
  TBudowaLinii(const TBudowaLinii&) = delete;
  TBudowaLinii& operator=(const TBudowaLinii&) = delete;

  TBudowaLinii& Data(TData aData);
  TBudowaLinii& Liczba(std::int64_t aWartosc);
  TBudowaLinii& Kwota(TKwota aKwota) {
    Pole(32);
    if (aKwota == 0) {
      *fP++ = '0';
    } else if (fDlugoscKwoty > 0 && aKwota == fKwota) {
      std::memcpy(fP, fLinia.data() + fOdKwoty, fDlugoscKwoty);
      fP += fDlugoscKwoty;
    } else {
      NowaKwota(aKwota);
    }
    return *this;
  }
  TBudowaLinii& Tekst(std::string_view aTekst) {
    Pole(aTekst.size());
    if (!aTekst.empty()) DopiszTekst(aTekst);
    return *this;
  }
  TBudowaLinii& Puste(int aIle = 1) {
    for (int i = 0; i < aIle; ++i) Pole(0);
    return *this;
  }
  // Fields already built together (by another TBudowaLinii), as they stand.
  TBudowaLinii& Pola(std::string_view aPola, int aIle) {
    Pole(aPola.size());
    if (!aPola.empty()) std::memcpy(fP, aPola.data(), aPola.size());
    fP += aPola.size();
    fPol += aIle - 1;
    return *this;
  }

 private:
  void NowaKwota(TKwota aKwota);
  void DopiszTekst(std::string_view aTekst);
  // Room for aIle more bytes, the TAB before the field written.
  void Pole(std::size_t aIle) {
    if (static_cast<std::size_t>(fKoniec - fP) < aIle + 1) Rosnij(aIle + 1);
    if (fPol++ > 0) *fP++ = '\t';
  }
  void Rosnij(std::size_t aIle);
  std::string& fLinia;
  char* fP;
  char* fKoniec;
  int fPol = 0;
  // The last amount written, and where its text stands: the PLN columns
  // repeat it.
  TKwota fKwota = 0;
  std::size_t fOdKwoty = 0, fDlugoscKwoty = 0;
};
// Removes every apostrophe: the accounting program's import does not take it.
void UsunApostrofy(std::string& aLinia);

class TZrzutPlikow;

// One per-account output file. Its lines wait in memory, and the part that
// did not fit in its list's memory budget waits in the list's spill file,
// until the file is written.
class TPlikImp {
 public:
  TPlikImp(std::string aNazwaPlik, std::string aExt);
  void Dodaj(std::string_view aLinnia);
  // Writes the file into the folder aKat; throws EBlad.
  void ZapiszWKat(const std::string& aKat) const;

  const std::string& NazwaPlik() const { return fNazwaPlik; }
  void NazwaPlik(std::string aNazwa) { fNazwaPlik = std::move(aNazwa); }
  const std::string& Ext() const { return fExt; }
  void Ext(std::string aExt) { fExt = std::move(aExt); }
  long long Linii() const { return fLinii; }

 private:
  friend class TListaPlikImp;
  std::string fNazwaPlik;  // the account number, as the engine holds it
  std::string fExt;
  // The lines not spilled yet, each followed by CR LF.
  std::string fBufor;
  // Where the spilled lines stand in the spill file, in their order.
  struct TOdcinek {
    long long od;
    std::size_t dlugosc;
  };
  std::vector<TOdcinek> fOdcinki;
  TZrzutPlikow* fZrzut = nullptr;
  long long fLinii = 0;
};

// The per-account files of one conversion, in the order their account first
// appeared. The lines of all files together take at most a fixed amount of
// memory: beyond it the largest buffers go to one spill file, a private
// temporary file in the output folder, so that a thousand accounts need
// neither a thousand open files nor the whole output in memory.
class TListaPlikImp {
 public:
  // Memory the buffered lines of all files may take.
  static constexpr std::size_t BUDZET_PAMIECI = 8u << 20;

  TListaPlikImp();
  ~TListaPlikImp();
  TListaPlikImp(const TListaPlikImp&) = delete;
  TListaPlikImp& operator=(const TListaPlikImp&) = delete;
  // The folder the files will be written to: the spill file goes there (the
  // current folder when none is given).
  void Katalog(std::string aKat) { fKatalog = std::move(aKat); }
  void Budzet(std::size_t aBajtow) { fBudzet = aBajtow; }
  void Dodaj(const std::string& aNazwaPlik, std::string_view aLinia);
  // Writes every file into the existing folder aKat; throws EBlad when the
  // folder is missing or a name cannot be a file there (nothing written), or
  // on the first file that fails. Inside a run the files take their names
  // together, when the run commits its outputs (TWynikiDoZatwierdzenia).
  void Zapisz(const std::string& aKat) const;
  const std::vector<std::unique_ptr<TPlikImp>>& Pliki() const { return fListaPlik; }
  long long Linii() const { return fLinii; }

 private:
  void Zrzuc();
  std::vector<std::unique_ptr<TPlikImp>> fListaPlik;
  std::unordered_map<std::string, TPlikImp*> fWgNazwy;
  // The file of the last line: a statement's lines come one after another.
  TPlikImp* fOstatni = nullptr;
  long long fLinii = 0;
  std::string fExt;
  std::string fKatalog;
  std::size_t fBudzet = BUDZET_PAMIECI;
  std::size_t fWBuforach = 0;  // memory the files' buffers hold
  std::unique_ptr<TZrzutPlikow> fZrzut;
};

class TPlikWyjsciowy;

// What a conversion wrote: import lines, and files (one file per own
// account in the output folder, or the single output file).
struct TZapisano {
  long long linii = 0;
  long long plikow = 0;
  bool wielePlikow = false;
};

// The last step of both engines' flush: the apostrophes go (the accounting
// program's import does not take them), then the line goes to its own
// account's buffer in per-account mode, else at once to the output file.
void PrzekazLinieImportu(std::string& aLinia, bool aWielePlikow, TListaPlikImp& aLista, const std::string& aKonto,
                         TPlikWyjsciowy* aPlik);

// The account text becomes a file name in the output folder: it must be a
// plain name (no path delimiters, no "..", no control characters, not empty).
// Throws EBlad with a message that names the account otherwise.
void SprawdzNazwePlikuKonta(const std::string& aNazwa);
