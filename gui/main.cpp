// mt940zk: the desktop program. Started by a user it shows its window; a
// calling program can ask for one run with the window shown briefly
// (automatic start) or without any window (hidden start, "-h"), and then
// gets the same exit codes as from mt940zk-cli.

#include <QApplication>
#include <QIcon>
#include <string>
#include <vector>

#include "core/uUslugi.h"
#include "gui/oKomunikat.h"
#include "gui/uStart.h"
#include "shell/uKomunikatyKonsoli.h"
#include "shell/uUstawienia.h"

int main(int argc, char** argv) {
  const bool bezEkranu = UstawPlatformeBezEkranu(argc, argv);
  // The report's web view, loaded later, shares its drawing contexts; this
  // must be said before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication aplikacja(argc, argv);
  aplikacja.setApplicationName("Mt940 oraz XML do systemu ZENKORA PRO");
  QGuiApplication::setDesktopFileName("mt940zk");
  QApplication::setWindowIcon(QIcon::fromTheme("mt940zk"));
  ZaladujTlumaczeniaQt(aplikacja);
  // The message layer outlives the window, whose destruction may still speak.
  // Without a display nobody could answer a dialog: the console's layer.
  TKomunikatyOkna okna;
  TKomunikatyKonsoli konsola;
  UstawKomunikaty(bezEkranu ? static_cast<IKomunikaty*>(&konsola) : &okna);
  // Qt has taken its own options out of argv; the rest is ours, as given.
  const std::vector<std::string> argumenty(argv, argv + argc);
  int kod = 1;
  try {
    TUstawienia ustawienia = UstawieniaProgramu(KatalogProgramu());
    kod = UruchomProgram(aplikacja, argumenty, ustawienia,
                         QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
  } catch (const std::exception& e) {
    KomBlad(e.what(), 100);
  }
  UstawKomunikaty(nullptr);
  return kod;
}
