#pragma once
// One conversion run: reads the names and the format from the settings,
// drives the converter of the selected format, puts its outputs in place
// when it succeeded (a failed run leaves the output names untouched), then
// keeps backup copies of the input and may delete it.

#include <optional>
#include <string>
#include <vector>

#include "core/uListaPlikImp.h"
#include "core/uRozpoznanie.h"
#include "core/uUslugi.h"
#include "shell/uUstawienia.h"

// What the run needs of the window. The desktop window binds it with its
// widgets; the console program with plain stand-ins.
class IOknoPrzebiegu : public IWlasciciel {
 public:
  // Selected entry of the format list, -1 for none.
  virtual int WybranaPozycja() const = 0;
  // "Wiele kont bankowych w jednym pliku" is ticked.
  virtual bool WielePlikowZaznaczone() const = 0;
  // Lets the user choose the input (storing it as PlikFrom). False when the
  // user cancelled: the stored input stays, and a run that asked runs nothing.
  virtual bool WybierzPlikFrom() = 0;
  // The window's check of the output name; shows its own message.
  virtual bool SprawdzPlikTo() = 0;
  // Progress range and the "Start"/"Przerwij" button; both clear the abort flag.
  virtual void StartPostepu(long long aIle) = 0;
  virtual void KoniecPostepu() = 0;
};

struct TFlagiPrzebiegu {
  bool fStartHidden = false;
  bool fTest = false;
  bool fPodanoPlikInWParam = false;
  bool FParamKasujPlikFrom = false;
};

enum class TWynikPrzebiegu {
  Sukces,            // converted
  SukcesZRaportem,   // converted, with warnings: the report lists values that did not convert, or a backup failed
  Niepowodzenie,     // the conversion failed, was stopped by the user or ended by an error
  NieRozpoczety,     // no format, no input, no output name: nothing was done
};

// aZapisano, when given, learns what a conversion that succeeded wrote.
TWynikPrzebiegu MakeAll(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno, const TFlagiPrzebiegu& aFlagi,
                        TZapisano* aZapisano = nullptr);

// Name of backup copy k of the input (k from 1): the extension replaced by
// ".bk" + k, or appended when there is none. An input that is itself named
// like a backup (".bk" + digits) gets the suffix appended, so its own
// rotation can never reach it.
std::string NazwaKopii(const std::string& aPlik, int aNr);
// Rotates the backups of the input and deletes it when asked and copy 1 was
// made. False, with the message shown, when copy 1 could not be made (the
// older copies and the input then stay as they were) or the input could not
// be deleted.
bool ZrobKopie(const std::string& aPlik, int aIleKopii, bool aKasujPlikFrom);
// The message when a report document written to aRaport would replace the
// input, the output or a backup copy of the input; nothing when it may go there.
std::optional<std::string> SprawdzPlikRaportu(const std::string& aRaport, const std::string& aWejscie,
                                              const std::string& aWyjscie);

// "1 operację", "3 operacje", "12 operacji": a number with the word that
// goes with it.
std::string LiczbaZOdmiana(long long aIle, const char* aJeden, const char* aKilka, const char* aWiele);
// The success message with what was written: the number of operations and
// the output file, or the number of files of a per-account output.
std::string TekstSukcesu(const TZapisano& aZapisano, const std::string& aWyjscie);

struct TFormat;
struct TRozpoznanyFormat;
// "11 — MultiCash …; 21 — Podkarpacki …": at most aIle recognised formats.
std::string OpisFormatow(const std::vector<TRozpoznanyFormat>& aFormaty, std::size_t aIle = 3);
// When a file of which nothing was converted does not fit the chosen format:
// the message that says so and names the formats it looks like. Empty when
// it fits (a quiet day) or is empty.
std::string NiePasujeDoFormatu(const std::string& aPlik, const TFormat& aFormat);
// The window's one-line hint when the chosen input file does not fit the
// chosen format: which formats it looks like. Empty when it fits, or when
// there is no regular, readable, non-empty file to look at. Reads at most
// the first 64 KB.
std::string PodpowiedzFormatu(const std::string& aPlik, const TFormat& aFormat);

// The closing texts of a run.
inline constexpr const char* TEKST_SUKCESU = "Konwersja zakończona sukcesem.";
inline constexpr const char* TEKST_NIEPOWODZENIA = "Operacja konwersji zakończyła się niepowodzeniem!";
inline constexpr const char* TEKST_WYBIERZ_FORMAT = "Wybierz rodzaj importu";
// A stop the user asked for is no error: said as information.
inline constexpr const char* TEKST_PRZERWANIA = "Konwersja przerwana. Plik wynikowy nie został zapisany.";
