#pragma once
// The command line and the start-up steps shared by the window and the
// console program. Options write the settings file; the run reads it back.

#include <optional>
#include <string>
#include <vector>

#include "shell/uUstawienia.h"

struct TParametry {
  bool fStartHidden = false;         // "-h": a hidden run, this start only
  bool fPodanoPlikInWParam = false;  // "-in": no question for the input file
  bool FParamKasujPlikFrom = false;  // first argument "1": delete-only start
  // The message of a "-f" value that is no position of the format list;
  // the stored format stays.
  std::optional<std::string> fBladFormatu;
  // Said on standard error, the run goes on: options the program does not
  // know, a "-auto" value that is neither 0 nor 1 (not stored).
  std::vector<std::string> fUwagi;
  // "-raport": where the console program saves the report document; never
  // stored. Empty when the option came without a value.
  std::optional<std::string> fPlikRaportu;
};

// aArgumenty[0] is the program's own path, as the platform passes it. The
// values of the options are stored for later starts and kept for this one
// (TUstawienia::PrzypnijIni): another program's start cannot change them.
TParametry CzytajParametry(const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia);

// "-f" list positions and other integers given as text.
std::optional<int> ParsujLiczbeCalkowita(const std::string& aTekst);

// Writes "FORMAT_LIST", the export of the format list for calling programs.
void ZapiszCB(TUstawienia& aUstawienia);
// What the program saves when its window goes: "ILE_KOPII" as read (5 when
// unreadable) and "RODZAJ_IMPORT_Z" with the current list position.
void ZapiszPrzyZamknieciu(TUstawienia& aUstawienia, int aPozycja);

// Check of the output name: in per-account mode a folder (no "."), otherwise
// a file name with a "." in it. The message when refused.
std::optional<std::string> SprawdzNazweWyjscia(const std::string& aNazwa, bool aTrybKatalogu);
