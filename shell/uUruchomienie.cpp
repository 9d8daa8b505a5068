/*
 * Turns the command line and stored settings into a start mode, and a run's result into the
 * process exit code.
 */
#include "shell/uUruchomienie.h"

#include "shell/uFormaty.h"

TStart PrzygotujStart(const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia) {
  TStart s;
  s.fParametry = CzytajParametry(aArgumenty, aUstawienia);
  if (!FormatNaPozycji(aUstawienia.FormatSave())) aUstawienia.AutoStart(false);
  // Read after the reset above, so a stored position outside the list never starts a run
  // automatically.
  if (aUstawienia.AutoStart())
    s.fTryb = TTrybStartu::Automatyczny;
  else if (s.fParametry.fStartHidden)
    s.fTryb = TTrybStartu::Ukryty;
  return s;
}

int KodWyjscia(TWynikPrzebiegu aWynik) {
  switch (aWynik) {
    case TWynikPrzebiegu::Sukces: return 0;
    case TWynikPrzebiegu::SukcesZRaportem: return 3;
    case TWynikPrzebiegu::Niepowodzenie: return 1;
    case TWynikPrzebiegu::NieRozpoczety: return 2;
  }
  return 1;
}
