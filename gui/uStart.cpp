#include "gui/uStart.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

#include "core/uStronyKodowe.h"
#include "core/uUslugi.h"
#include "gui/oMainWindow.h"
#include "shell/uParametry.h"
#include "shell/uUruchomienie.h"

namespace {
bool gBezEkranu = false;
}

int UruchomProgram(QApplication& aAplikacja, const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia,
                   bool aBezAutostartu) {
  TStart start = PrzygotujStart(aArgumenty, aUstawienia);
  for (const std::string& uwaga : start.fParametry.fUwagi) std::cerr << uwaga << std::endl;
  // The way back from an automatic start that needs no file editing.
  if (aBezAutostartu && start.fTryb == TTrybStartu::Automatyczny) {
    aUstawienia.AutoStart(false);
    start.fTryb = start.fParametry.fStartHidden ? TTrybStartu::Ukryty : TTrybStartu::Interaktywny;
  }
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

QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aAplikacja) {
  // Dates and sizes in the file dialogs the Polish way, too.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  auto* tlumaczenia = new QTranslator(&aAplikacja);
  // "qt_pl" gathers the catalogues of every Qt module the program uses.
  if (!tlumaczenia->load(QLocale(QLocale::Polish, QLocale::Poland), "qt", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(tlumaczenia)) {
    delete tlumaczenia;
    return nullptr;
  }
  return tlumaczenia;
}

bool UstawPlatformeBezEkranu(int aArgc, char** aArgv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return false;
  bool ukryty = false;
  for (int i = 1; i < aArgc; ++i) {
    const std::string argument = aArgv[i];
    if (argument == "-platform") return false;  // the caller chose one
    if (DuzeLiteryAscii(argument) == "-H") ukryty = true;
  }
  if (!ukryty) return false;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  gBezEkranu = true;
  return true;
}

bool ProgramBezEkranu() { return gBezEkranu; }
