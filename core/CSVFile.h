#pragma once
// The CSV reader: reads a whole delimited file into a table of rows and
// fields. It interprets nothing beyond the separator and the quote character:
// no header detection, no trimming, no unescaping; a field never spans a line
// break.
//
// The file is held once, in one block the size of the file: each line is
// brought to Windows-1250 and cleaned where it lies (no step makes a line
// longer), and a row is split into its fields only when they are asked for.
// A file of any content costs little more memory than its own size.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/uStronyKodowe.h"

class TCsvFile {
 public:
  TCsvFile(std::string aSciezkaPlik, char aSeparator, char aZnakTxt, bool aPrzetwarzajStrKod, bool aPrzetwarzajUTF8,
           bool aUsuwajPodwojne);
  TCsvFile(const TCsvFile&) = delete;
  TCsvFile& operator=(const TCsvFile&) = delete;

  // Reads the whole file into the table. Returns true; a file that cannot be
  // opened or read raises EBlad (a missing one also sets OpisBledu).
  bool Run();

  // The text of a field, quote characters included; empty when absent.
  std::string_view GetPole(std::size_t aNrLinii, std::size_t aNrPola) const;
  std::string_view Pole(std::size_t aNrLinii, std::size_t aNrPola) const { return GetPole(aNrLinii, aNrPola); }
  // Rows (one per non-empty line) and the number of fields of a row (0 when
  // there is no such row).
  std::size_t LiczbaWierszy() const { return fLiczbaWierszy; }
  std::size_t LiczbaPol(std::size_t aNrLinii) const;
  // The row's text after the line's conversions, before it is split; empty
  // when there is no such row.
  std::string_view TekstWiersza(std::size_t aNrLinii) const {
    return aNrLinii < fLiczbaWierszy ? Wiersz(aNrLinii) : std::string_view{};
  }

  // The longest field GetPole gives (0: no limit); a longer one gives its
  // beginning. No value of an import line is anywhere near it, and a
  // converter that copies and joins fields then costs memory in proportion
  // to that limit, not to the longest line of the file.
  void MaksymalnePole(std::size_t aBajtow) { fMaksPole = aBajtow; }
  // The row of the last field cut to that length, or npos.
  std::size_t WierszUcietegoPola() const { return fWierszUcietegoPola; }
  // What is said of such a row (numbered from 1 as people count).
  std::string TekstUcietegoPola(std::size_t aNrLinii) const;

  // The last row of the file has no line end and fewer fields than were
  // asked of it: the file was most likely cut off in the middle of that row.
  // Tells it of row aNrLinii after the row has been read.
  bool WierszUciety(std::size_t aNrLinii) const;
  // The number of the highest field asked of the last row, plus one.
  std::size_t KolumnyCzytaneZOstatniego() const { return fKolumnyOstatniego; }
  // What is said of such a row, which is not imported.
  std::string TekstUcietegoWiersza() const;

  const std::string& SciezkaPlik() const { return fSciezkaPlik; }
  void SciezkaPlik(std::string aSciezka) { fSciezkaPlik = std::move(aSciezka); }
  char Sep() const { return fSep; }
  void Sep(char aSep) { fSep = aSep; }
  const std::string& OpisBledu() const { return fOpisBledu; }
  // The code page of the file's Polish letters; each line is brought to
  // Windows-1250 before it is split. Windows-1250 (the default) is left as it is.
  void ZnakiZ(TKolumnaZnakow aKolumna) { fZnakiZ = aKolumna; }

 private:
  // Brings one line to its final text in place; returns its new length.
  std::size_t PrzetworzLinie(char* aLinia, std::size_t aDlugosc, bool aPierwsza) const;
  std::size_t UsunPodwojneCudzyslowy(char* aLinia, std::size_t aDlugosc) const;
  void ChronSeparatory(char* aLinia, std::size_t aDlugosc) const;
  // Quote characters that come in pairs: a last one without its partner
  // opens nothing.
  std::size_t ZnakiWParach(std::string_view aLinia) const;
  // The text of row aNr (it must exist), without its end.
  std::string_view Wiersz(std::size_t aNr) const;
  // Makes aNr the row whose fields are split, up to field aPole.
  void PodzielDo(std::size_t aNr, std::size_t aPole) const;

  std::string fSciezkaPlik;
  char fSep;
  std::string fOpisBledu;
  char fZnakTxt;
  bool fPrzetwarzajStrKod;
  bool fPrzetwarzajUTF8;
  bool fUsuwajPodwojne;
  TKolumnaZnakow fZnakiZ = kzCp1250;

  // The rows' texts, each followed by "\n", one after another.
  // A block that is not cleared before the file is read into it.
  class TBlok {
   public:
    char* data() { return fDane.get(); }
    const char* data() const { return fDane.get(); }
    std::size_t size() const { return fRozmiar; }
    void clear() { fRozmiar = 0; }
    // aIle bytes, those held kept; more room only when it is needed.
    void resize(std::size_t aIle);

   private:
    std::unique_ptr<char[]> fDane;
    std::size_t fRozmiar = 0, fPojemnosc = 0;
  };
  TBlok fTekst;
  std::size_t fLiczbaWierszy = 0;
  // Where every 16th row begins; the rows between are found from there.
  std::vector<std::size_t> fCoSzesnasty;
  bool fOstatniBezKonca = false;
  mutable std::size_t fKolumnyOstatniego = 0;
  std::size_t fMaksPole = 0;
  mutable std::size_t fWierszUcietegoPola = static_cast<std::size_t>(-1);

  // The row last looked at: where it begins and ends, and its fields split so far.
  mutable std::size_t fKursorWiersz = static_cast<std::size_t>(-1), fKursorPoz = 0, fKursorKoniec = 0;
  mutable std::size_t fDzielony = static_cast<std::size_t>(-1);
  mutable std::string_view fTekstDzielonego;
  mutable std::vector<std::string_view> fPola;
  struct TStanPodzialu {
    std::size_t poz = 0, widziane = 0, wParach = 0;
    bool wewnatrz = false, koniec = false;
  };
  mutable TStanPodzialu fStan;
};
