#pragma once
// The two oldest CSV formats read their file with the CSV reader but walk it
// with a loop of their own: the statement period is the range of the file's
// operation dates, values that do not convert become 0 without a report
// (some of them together), apostrophes stay in the line, and problems with
// the whole file are told in messages.

#include <memory>
#include <optional>
#include <string>

#include "core/CSVFile.h"
#include "core/uData.h"
#include "core/uKonwerterWlasny.h"

class TKonwerterCSVWlasny : public TKonwerterB {
 public:
  bool Prztworz(const std::string& aPlikOd, TPlikWyjsciowy& aWyjscie) override;

 protected:
  enum class TTypWiersza { Naglowek, Operacja, Pomijany };

  // One operation's texts as the format gives them, amounts and rate with
  // "," as the decimal mark.
  struct TOperacja {
    std::string Przychod = "0,00", PlnPrzychod = "0,00", Rozchod = "0,00", PlnRozchod = "0,00";
    std::string Kurs, NrOper, Opis, Kontrahent, KontoKontrah, DodOpis;
  };

  TKonwerterCSVWlasny(IWlasciciel& aOwner, bool aPrzetwarzajStrKod, bool aPrzetwarzajUTF8, bool aUsuwajPodwojne);

  virtual TTypWiersza TypWiersza(int aWiersz) const = 0;
  // Sets fKontoWlasciciela and fNrWyciagu from a header row.
  virtual void CzytajNaglowek(int aWiersz) = 0;
  virtual TOperacja CzytajOperacje(int aWiersz) const = 0;
  // The operation date; nothing when it does not convert, the zero date
  // when the format says there is none.
  virtual std::optional<TData> DataOperacji(int aWiersz) const = 0;
  // The row from which operation dates make the statement period.
  virtual int PierwszyWierszOkresu() const = 0;

  // The raw field, quote characters included; empty when absent.
  std::string Pole(int aWiersz, int aKolumna) const;

  std::unique_ptr<TCsvFile> fCSVFile;
  std::string fZapisLinia;
  TData fDataOd;
  TData fDataDo;
  // Values of the last header row, in force for the operations after it.
  std::string fKontoWlasciciela;
  std::string fNrWyciagu;

 private:
  void UstalOkres();
  int LiczbaWierszy() const;
};

// The text without its double quote characters.
std::string BezCudzyslowow(std::string_view aTekst);
