#include "gui/uStart.h"

#include "core/uUslugi.h"
#include "gui/oMainWindow.h"
#include "shell/uParametry.h"
#include "shell/uUruchomienie.h"

int UruchomProgram(QApplication& aAplikacja, const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia) {
  const TStart start = PrzygotujStart(aArgumenty, aUstawienia);
  if (start.fParametry.fBladFormatu) {
    KomBlad(*start.fParametry.fBladFormatu, 100);
    // A calling program must not get a run of whatever format was stored.
    if (start.fTryb != TTrybStartu::Interaktywny) return 2;
  }

  TfMainWindow okno(aUstawienia, start.fParametry);
  switch (start.fTryb) {
    case TTrybStartu::Automatyczny:
      okno.show();
      return KodWyjscia(okno.Uruchom());
    case TTrybStartu::Ukryty: {
      const TWynikPrzebiegu wynik = okno.Uruchom();
      ZapiszCB(aUstawienia);
      return KodWyjscia(wynik);
    }
    case TTrybStartu::Interaktywny: break;
  }
  okno.show();
  aAplikacja.exec();
  return 0;
}
