#pragma once
// The start of the program without its window: the command line goes into
// the settings, and the start mode is chosen from the settings and options.

#include <string>
#include <vector>

#include "shell/uParametry.h"
#include "shell/uPrzebieg.h"

enum class TTrybStartu { Interaktywny, Automatyczny, Ukryty };

struct TStart {
  TParametry fParametry;
  TTrybStartu fTryb = TTrybStartu::Interaktywny;
};

// Reads the command line into the settings; when the stored list position
// lies outside the list, "AUTO_START" is reset so the next start is
// interactive. An automatic start wins over "-h".
TStart PrzygotujStart(const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia);

// Exit code of a run started without interaction: 0 success, 3 success with
// values in the report that did not convert, 1 failure, 2 not started.
int KodWyjscia(TWynikPrzebiegu aWynik);
