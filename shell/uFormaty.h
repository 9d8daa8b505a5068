#pragma once
// The format table: the one place that knows the 39 entries of the format
// list, their ids, captions and input filters, how a run drives each format
// and which converter class converts it.

#include <memory>
#include <string>
#include <vector>

#include "core/uRodzImport.h"
#include "core/uRozpoznanie.h"
#include "core/uUslugi.h"

class TmMT940Base;
class TCSVBase;
class TKonwerterA;
class TKonwerterB;

// How the run drives a converter family.
enum class TSterownik {
  A,  // component-based MT940 and XML: the run opens input and output
  B,  // first-generation CSV: input by name, output opened by the run
  C,  // MT940 engine: the run opens the input and counts its lines
  D,  // CSV engine: the converter opens its files by name
};

// A property of the MT940 engine the run sets, or leaves as constructed.
enum class TUstaw : signed char { Zostaw = -1, Nie = 0, Tak = 1 };

struct TKonfigMT940 {
  TUstaw WalutaJestWNagl = TUstaw::Zostaw;
  TUstaw SeparatorJestDef = TUstaw::Zostaw;
  TUstaw WalutaJestWPoz = TUstaw::Zostaw;
  TUstaw WalutaJestWNaglOper = TUstaw::Zostaw;
  TUstaw InnyTAG = TUstaw::Zostaw;
  bool WielePlikowZOkna = false;  // the per-account flag follows "Wiele kont bankowych w jednym pliku"
};

struct TKonfigCSV {
  char Separator = ',';
  bool WielePlikowZOkna = false;
};

using TFabrykaMT940 = std::unique_ptr<TmMT940Base> (*)(IWlasciciel&);
using TFabrykaCSV = std::unique_ptr<TCSVBase> (*)(IWlasciciel&);
using TFabrykaA = std::unique_ptr<TKonwerterA> (*)(IWlasciciel&);
using TFabrykaB = std::unique_ptr<TKonwerterB> (*)(IWlasciciel&);

struct TFormat {
  int Pozycja;              // place in the list; what "-f" and the settings store
  TRodzImport Id;
  const char* NazwaId;      // the id's name, for messages and the README
  const char* Opis;         // caption, UTF-8
  int Filtr;                // preselected filter of the input-file dialog, from 1
  TSterownik Sterownik;
  const TCechyFormatu* Cechy;  // the markers that recognise the format's files
  TKonfigMT940 MT940{};
  TKonfigCSV CSV{};
  TFabrykaMT940 FabrykaMT940 = nullptr;
  TFabrykaCSV FabrykaCSV = nullptr;
  TFabrykaA FabrykaA = nullptr;  // driver A
  TFabrykaB FabrykaB = nullptr;  // driver B

  // A converter class exists for this format in this build.
  bool Obslugiwany() const;
};

const std::vector<TFormat>& ListaFormatow();
// nullptr when the position lies outside the list.
const TFormat* FormatNaPozycji(int aPozycja);
const TFormat* FormatOId(TRodzImport aId);
// Formats that can write one import file per own account.
bool FormatWieleKont(const TFormat* aFormat);
// "0:MT940 (BPH);1:Getin Bank (XML);…" for the calling program.
std::string EksportListyFormatow();

// The formats the first part of a file fits, best first (ties in list order).
struct TRozpoznanyFormat {
  const TFormat* format;
  TDopasowanie dopasowanie;
};
std::vector<TRozpoznanyFormat> RozpoznajFormaty(std::string_view aPoczatek);
// How the file fits one format.
TDopasowanie DopasujFormat(std::string_view aPoczatek, const TFormat& aFormat);

struct TFiltrPlikow {
  const char* Opis;
  const char* Wzorzec;
};
// Filters of the input-file dialog, numbered from 1.
const std::vector<TFiltrPlikow>& FiltryPlikow();
