// One QtTest executable for all GUI tests. Each test file registers its test
// classes with a static object, declaring the registry function itself:
//
//   int ZarejestrujTestGui(const char* aNazwa, QObject* (*aFabryka)());
//   namespace { const int gRejestracja = ZarejestrujTestGui("TTestMoj", [] () -> QObject* { return new TTestMoj; }); }
//
// test_gui runs every registered class in turn; "test_gui TTestMoj [options of
// QtTest, e.g. a test function]" runs only that class. A message dialog that a
// test did not expect fails the test and is answered with its default button.

#include <QApplication>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

#include "gui/oKomunikat.h"

namespace {

struct TTestGui {
  const char* nazwa;
  QObject* (*fabryka)();
};

std::vector<TTestGui>& Testy() {
  static std::vector<TTestGui> testy;
  return testy;
}

void NieoczekiwaneOkno(QDialog& aOkno) {
  QTest::qFail(qPrintable("Nieoczekiwane okno: \"" + aOkno.windowTitle() + "\""), __FILE__, __LINE__);
  if (auto* komunikat = qobject_cast<TfKomunikat*>(&aOkno); komunikat && komunikat->Domyslny())
    komunikat->Domyslny()->click();
}

}  // namespace

int ZarejestrujTestGui(const char* aNazwa, QObject* (*aFabryka)()) {
  Testy().push_back({aNazwa, aFabryka});
  return static_cast<int>(Testy().size());
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The report window's web engine: no sandbox (the tests may run as root, in
  // containers) and no GPU (CI has none).
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication aplikacja(argc, argv);
  UstawObslugeOknaTestowa(NieoczekiwaneOkno);

  // A class name as the first argument selects that class; the rest goes to QtTest.
  const char* wybrana = nullptr;
  std::vector<char*> argumenty(argv, argv + argc);
  if (argc > 1 && argv[1][0] != '-') {
    for (const TTestGui& t : Testy())
      if (std::strcmp(t.nazwa, argv[1]) == 0) wybrana = t.nazwa;
    if (wybrana) argumenty.erase(argumenty.begin() + 1);
  }

  int bledy = 0;
  for (const TTestGui& t : Testy()) {
    if (wybrana && std::strcmp(t.nazwa, wybrana) != 0) continue;
    std::unique_ptr<QObject> test(t.fabryka());
    bledy += QTest::qExec(test.get(), static_cast<int>(argumenty.size()), argumenty.data());
  }
  return bledy == 0 ? 0 : 1;
}
