#pragma once
// The HTML view of the report window. The web engine is big: its libraries
// take longer to load than the whole rest of the program, and most runs never
// show a report. So the view lives in a module of its own that is loaded the
// first time a report is shown, never at start-up; the window knows it only
// through this interface.

#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QPrinter;
class QWidget;

class IWidokHtml {
 public:
  virtual ~IWidokHtml() = default;

  // The view's widget, owned by the parent given at creation.
  virtual QWidget* Kontrolka() = 0;
  // Called once the document has loaded (true) or failed to load (false);
  // also with false when the engine's page process dies later.
  virtual void UstawPoWczytaniu(std::function<void(bool)> aPoWczytaniu) = 0;
  // Loads a local document. The page may run its own script and nothing else:
  // no navigation elsewhere, no network, script errors kept quiet.
  virtual void Wczytaj(const QUrl& aAdres) = 0;
  // Runs a script in the page; aWynik gets its value.
  virtual void UruchomSkrypt(const QString& aSkrypt, std::function<void(const QVariant&)> aWynik) = 0;
  // Prints the page on aDrukarka, which must live until aKoniec is called.
  // A PDF file as the output gets the engine's own PDF, whose text stays text.
  virtual void Drukuj(QPrinter& aDrukarka, std::function<void(bool)> aKoniec) = 0;
};

// The module's entry point: a new view under aRodzic, or nullptr with the
// reason in aBlad.
using TUtworzWidokHtml = IWidokHtml* (*)(QWidget* aRodzic, QString* aBlad);
inline constexpr const char* NAZWA_FUNKCJI_WIDOKU_HTML = "mt940zk_UtworzWidokHtml";

// Loads the module (once per process) and creates a view; nullptr with the
// reason in aBlad when this machine cannot show HTML: no module, no engine
// libraries, or an engine sandbox that cannot start.
IWidokHtml* UtworzWidokHtml(QWidget* aRodzic, QString* aBlad);
// Whether the module has been loaded in this process (it never is at start-up).
bool ModulHtmlZaladowany();
// Where the module is looked for; empty restores the default (the program's
// folder, then the build folder). Returns the previous setting.
QString UstawSciezkeModuluHtml(const QString& aSciezka);
