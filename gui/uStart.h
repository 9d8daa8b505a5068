#pragma once
// The start of the desktop program: the command line goes into the
// settings, then the start mode decides: the window for the user, one run
// with the window shown briefly (automatic start), or one run without any
// window (hidden start).

#include <QApplication>
#include <string>
#include <vector>

#include "shell/uUstawienia.h"

class QTranslator;

// aArgumenty[0] is the program's path. Returns the exit code: that of the
// run for an automatic or hidden start (as mt940zk-cli gives it), 0 after
// the window was closed, 2 when a start without interaction got a "-f"
// value that is no position of the list. aBezAutostartu (Shift held at
// start): an automatic start is turned off ("AUTO_START" = 0) and the
// window opens as usual.
int UruchomProgram(QApplication& aAplikacja, const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia,
                   bool aBezAutostartu = false);

// Qt's own Polish texts: file and folder dialogs, standard buttons, context
// menus. Installed into aAplikacja; nullptr when they are not on this
// computer (the program then works with Qt's English ones).
QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aAplikacja);

// Called before the application object exists. A hidden start ("-h") on a
// computer without a display runs on Qt's offscreen platform instead of
// failing to start; true when that was chosen. Then nobody can answer a
// dialog: messages go to standard error (ProgramBezEkranu()).
bool UstawPlatformeBezEkranu(int aArgc, char** aArgv);
bool ProgramBezEkranu();
