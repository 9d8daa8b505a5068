// The desktop program's start and its report window.
//
// BM_StartProgramu: mt940zk from exec to exit, a hidden start ("-h") that
// builds the main window, checks the names and stops before converting
// (first argument "1", with deleting the input switched off): the start
// itself, without the pauses of the progress display. The web engine is not
// loaded. BM_StartProgramuZSilnikiemHtml is the same start with the web
// engine's libraries loaded up front (what linking them into the program
// would cost every start). Both check the exit code and the format list the
// start writes into the settings file. MT940ZK_BENCH_PROGRAM names another
// build of mt940zk to time instead (an older one, to compare).
//
// BM_OknoRaportu/N: a report of N entries in the HTML view, from creating
// the window until the view holds the document, and the longest time the
// window's thread did not answer meanwhile (najdluzsza_przerwa_ms). The
// first one in the process also loads the web engine. Each checks the page's
// cells against the document.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QTimer>
#include <QVariant>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/oShowRaportRtf.h"
#include "gui/oOknoRaportu.h"
#include "gui/uWidokHtml.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

std::string Odczytaj(const fs::path& aPlik) {
  QFile f(QString::fromStdString(aPlik.string()));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The program and its module in a folder of their own, so that its settings
// file is private to the benchmark.
struct TProgram {
  fs::path katalog = fs::temp_directory_path() / ("mt940zk-bench-start-" + std::to_string(getpid()));
  fs::path program = katalog / "mt940zk";
  TProgram() {
    fs::create_directories(katalog);
    const std::string inny = qEnvironmentVariable("MT940ZK_BENCH_PROGRAM").toStdString();
    fs::copy_file(inny.empty() ? MT940ZK_PROGRAM : inny, program, fs::copy_options::overwrite_existing);
    fs::copy_file(MT940ZK_MODUL_HTML, katalog / fs::path(MT940ZK_MODUL_HTML).filename(),
                  fs::copy_options::overwrite_existing);
  }
  ~TProgram() { fs::remove_all(katalog); }
};

// One hidden start; the exit code, or -1.
int UruchomRaz(const TProgram& aProgram, const std::string& aPreload) {
  const fs::path wejscie = aProgram.katalog / "wyciag.sta";
  fs::copy_file(MT940ZK_PRZYKLAD, wejscie, fs::copy_options::overwrite_existing);
  fs::remove(aProgram.katalog / "Mt904_2ZKSQL.ini");
  std::vector<std::string> argumenty = {aProgram.program.string(), "1",  "-h", "-in", wejscie.string(), "-out",
                                        (aProgram.katalog / "import.txt").string(), "-f", "14"};
  std::vector<std::string> srodowisko;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0 && std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
      srodowisko.emplace_back(*e);
  srodowisko.emplace_back("QT_QPA_PLATFORM=offscreen");
  if (!aPreload.empty()) srodowisko.push_back("LD_PRELOAD=" + aPreload);
  std::vector<char*> argv, envp;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : srodowisko) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int stan = 0;
  if (waitpid(pid, &stan, 0) != pid || !WIFEXITED(stan)) return -1;
  return WEXITSTATUS(stan);
}

void Start(benchmark::State& state, const std::string& aPreload) {
  TProgram program;
  for (auto _ : state) {
    const auto poczatek = std::chrono::steady_clock::now();
    const int kod = UruchomRaz(program, aPreload);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count());
    // The start counts only when it got to its end: the format list written
    // for the calling program, the input left where it was.
    const std::string ustawienia = Odczytaj(program.katalog / "Mt904_2ZKSQL.ini");
    if (kod != 0 || ustawienia.find("FORMAT_LIST=0:MT940 (BPH);") == std::string::npos ||
        !fs::exists(program.katalog / "wyciag.sta")) {
      state.SkipWithError(("start zakończony kodem " + std::to_string(kod) + " bez listy formatów").c_str());
      return;
    }
  }
}

void BM_StartProgramu(benchmark::State& state) { Start(state, {}); }

void BM_StartProgramuZSilnikiemHtml(benchmark::State& state) {
  QLibrary silnik("Qt6WebEngineWidgets", 6);
  if (!silnik.load()) {
    state.SkipWithError("brak bibliotek silnika HTML");
    return;
  }
  Start(state, silnik.fileName().toStdString());
}

// Runs the event loop, as the program's own runs, until aWarunek holds or aMs have passed.
bool Czekaj(const std::function<bool()>& aWarunek, int aMs) {
  QElapsedTimer czas;
  czas.start();
  QEventLoop petla;
  QTimer zegar;
  zegar.setInterval(5);
  QObject::connect(&zegar, &QTimer::timeout, &petla, [&] {
    if (aWarunek() || czas.elapsed() > aMs) petla.quit();
  });
  zegar.start();
  if (!aWarunek()) petla.exec();
  return aWarunek();
}

// Runs a script in the window's page and waits for its value.
QVariant Skrypt(TfOknoRaportu& aOkno, const QString& aSkrypt) {
  auto wynik = std::make_shared<std::optional<QVariant>>();
  aOkno.Przegladarka()->UruchomSkrypt(aSkrypt, [wynik](const QVariant& w) { *wynik = w; });
  Czekaj([&] { return wynik->has_value(); }, 60000);
  return wynik->value_or(QVariant());
}

void BM_OknoRaportu(benchmark::State& state) {
  const auto wpisy = static_cast<int>(state.range(0));
  TfShowRaportRtf raport("Import wyciągu bankowego w formacie MT940");
  for (int i = 0; i < wpisy; ++i)
    raport.AddPoz("Błąd w konwersji kwoty w linii " + std::to_string(i) + ", typ Kwota <" + std::to_string(i) + ">");
  raport.ShowRaport("Import wyciągu");
  const std::string html = raport.GetAsHtml(false);
  int komorki = 0;
  for (std::size_t p = html.find("<td"); p != std::string::npos; p = html.find("<td", p + 1)) ++komorki;
  const bool silnikPrzed = ModulHtmlZaladowany();

  double przerwa = 0;
  for (auto _ : state) {
    QElapsedTimer czas, odOstatniego;
    czas.start();
    odOstatniego.start();
    // Ticks as often as the window's thread lets it.
    QTimer zegar;
    zegar.setInterval(5);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
      przerwa = std::max(przerwa, static_cast<double>(odOstatniego.restart()));
    });
    zegar.start();
    TfOknoRaportu okno(raport);
    okno.CreateBrowser();
    okno.show();
    przerwa = std::max(przerwa, static_cast<double>(odOstatniego.elapsed()));
    Czekaj([&] { return okno.DokumentZaladowany() || okno.NoHTML(); }, 600000);
    state.SetIterationTime(static_cast<double>(czas.elapsed()) / 1000.0);
    zegar.stop();
    if (!okno.DokumentZaladowany()) {
      state.SkipWithError("widok HTML nie wczytał raportu");
      return;
    }
    const int naStronie = Skrypt(okno, "document.querySelectorAll('td').length").toInt();
    if (naStronie != komorki) {
      state.SkipWithError(("na stronie " + std::to_string(naStronie) + " komórek zamiast " + std::to_string(komorki)).c_str());
      return;
    }
  }
  state.counters["najdluzsza_przerwa_ms"] = przerwa;
  state.counters["z_ladowaniem_silnika"] = silnikPrzed ? 0 : 1;
  state.counters["dokument_MB"] = static_cast<double>(raport.GetAsHtml(true).size()) / (1024.0 * 1024.0);
}

}  // namespace

BENCHMARK(BM_StartProgramu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartProgramuZSilnikiemHtml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OknoRaportu)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication aplikacja(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
