#pragma once
// The start of the desktop program: the command line goes into the
// settings, then the start mode decides: the window for the user, one run
// with the window shown briefly (automatic start), or one run without any
// window (hidden start).

#include <QApplication>
#include <string>
#include <vector>

#include "shell/uUstawienia.h"

// aArgumenty[0] is the program's path. Returns the exit code: that of the
// run for an automatic or hidden start (as mt940zk-cli gives it), 0 after
// the window was closed, 2 when a start without interaction got a "-f"
// value that is no integer.
int UruchomProgram(QApplication& aAplikacja, const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia);
