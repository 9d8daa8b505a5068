// mt940zk: the desktop program. Started by a user it shows its window; a
// calling program can ask for one run with the window shown briefly
// (automatic start) or without any window (hidden start, "-h"), and then
// gets the same exit codes as from mt940zk-cli.

#include <QApplication>
#include <string>
#include <vector>

#include "core/uUslugi.h"
#include "gui/oMainWindow.h"
#include "gui/uKomunikatyProste.h"
#include "shell/uParametry.h"
#include "shell/uUruchomienie.h"
#include "shell/uUstawienia.h"

namespace {

int Uruchom(QApplication& aAplikacja, const std::vector<std::string>& aArgumenty) {
  TUstawienia ustawienia = UstawieniaProgramu(KatalogProgramu());
  const TStart start = PrzygotujStart(aArgumenty, ustawienia);
  if (start.fParametry.fBladFormatu) {
    KomBlad(*start.fParametry.fBladFormatu, 100);
    // A calling program must not get a run of whatever format was stored.
    if (start.fTryb != TTrybStartu::Interaktywny) return 2;
  }

  TfMainWindow okno(ustawienia, start.fParametry);
  switch (start.fTryb) {
    case TTrybStartu::Automatyczny: {
      okno.show();
      return KodWyjscia(okno.Uruchom());
    }
    case TTrybStartu::Ukryty: {
      const TWynikPrzebiegu wynik = okno.Uruchom();
      ZapiszCB(ustawienia);
      return KodWyjscia(wynik);
    }
    case TTrybStartu::Interaktywny: break;
  }
  okno.show();
  aAplikacja.exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  aplikacja.setApplicationName("Mt940 oraz XML do systemu ZENKORA PRO");
  // The message layer outlives the window, whose destruction may still speak.
  TKomunikatyProste komunikaty;
  UstawKomunikaty(&komunikaty);
  // Qt has taken its own options out of argv; the rest is ours, as given.
  const std::vector<std::string> argumenty(argv, argv + argc);
  int kod = 1;
  try {
    kod = Uruchom(aplikacja, argumenty);
  } catch (const std::exception& e) {
    KomBlad(e.what(), 100);
  }
  UstawKomunikaty(nullptr);
  return kod;
}
