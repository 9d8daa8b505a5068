#include "gui/uWidokHtml.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cerrno>

namespace {

QString& SciezkaModulu() {
  static QString sciezka;
  return sciezka;
}

struct TModul {
  bool fProbowano = false;
  TUtworzWidokHtml fFabryka = nullptr;
  QString fBlad;
};

TModul& Modul() {
  static TModul modul;
  return modul;
}

QStringList MiejscaModulu() {
  if (!SciezkaModulu().isEmpty()) return {SciezkaModulu()};
  const QString plik = QFileInfo(QStringLiteral(MT940ZK_MODUL_HTML)).fileName();
  const QString program = QCoreApplication::applicationDirPath();
  // Beside the program (the build), where an installation puts it, where it was built.
  return {program + "/" + plik, program + "/" MT940ZK_MODUL_HTML_INSTALACJA "/" + plik,
          QStringLiteral(MT940ZK_MODUL_HTML)};
}

// The engine's sandbox needs user, PID and network namespaces of its own.
// Tried in a child process: where they are refused, the engine would end
// this whole process instead of just failing.
bool PiaskownicaMozliwa() {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) _exit(unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0 ? 0 : 1);
  int stan = 0;
  while (waitpid(pid, &stan, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(stan) && WEXITSTATUS(stan) == 0;
}

// Decides how the engine runs here, before it is first loaded; false when it cannot.
bool PrzygotujSilnik(QString& aBlad) {
  if (!qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
      qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
    return true;
  // The engine refuses its sandbox to root and would end the program. The
  // page it shows is our own local document, with no network.
  if (geteuid() == 0) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
  }
  if (PiaskownicaMozliwa()) return true;
  aBlad = "Piaskownica przeglądarki nie może się uruchomić na tym komputerze.";
  return false;
}

void ZaladujModul() {
  TModul& m = Modul();
  m.fProbowano = true;
  if (!PrzygotujSilnik(m.fBlad)) return;
  for (const QString& miejsce : MiejscaModulu()) {
    if (!QFileInfo::exists(miejsce)) continue;
    auto* biblioteka = new QLibrary(miejsce);  // kept for the program's life: the engine is never unloaded
    if (auto f = reinterpret_cast<TUtworzWidokHtml>(biblioteka->resolve(NAZWA_FUNKCJI_WIDOKU_HTML))) {
      m.fFabryka = f;
      return;
    }
    m.fBlad = biblioteka->errorString();
    delete biblioteka;
    return;
  }
  m.fBlad = "Nie znaleziono modułu widoku HTML: " + MiejscaModulu().join(", ");
}

}  // namespace

IWidokHtml* UtworzWidokHtml(QWidget* aRodzic, QString* aBlad) {
  TModul& m = Modul();
  if (!m.fProbowano) ZaladujModul();
  if (!m.fFabryka) {
    if (aBlad) *aBlad = m.fBlad;
    return nullptr;
  }
  return m.fFabryka(aRodzic, aBlad);
}

bool ModulHtmlZaladowany() { return Modul().fFabryka != nullptr; }

QString UstawSciezkeModuluHtml(const QString& aSciezka) {
  QString poprzednia = SciezkaModulu();
  SciezkaModulu() = aSciezka;
  Modul() = TModul{};  // the next view looks for the module again
  return poprzednia;
}
