// The desktop program's conversion against the console program's: the CPU
// time (user + system) of a whole run of each on the same generated
// MultiCash statement file, as separate processes with settings of their
// own: mt940zk-cli -h and mt940zk -h (the hidden start: the main window and
// its progress bar exist and are driven as in any run, without being shown;
// a shown window ends its run with a message that waits for the user). The
// window's row gives wzgledem_konsoli, its CPU time over the console's, and
// bez_startu the same with each program's start taken off (its CPU time on
// a statement of one operation). Each run's import file is checked against
// what was generated before its time counts. The pauses of the progress
// display take no CPU time and are not counted.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/GeneratorMT940.h"
#include "shell/uFormaty.h"

namespace fs = std::filesystem;
using namespace bench;

extern char** environ;

namespace {

constexpr long long ROZMIAR = 50LL << 20;

enum TTryb { tKonsola, tOknoUkryte };

// The programs in a folder of their own, so that their settings are private
// to the benchmark; the statements generated once.
struct TSrodowisko {
  fs::path katalog = fs::temp_directory_path() / ("mt940zk-bench-okno-" + std::to_string(getpid()));
  fs::path wejscie = katalog / "wyciag.sta", maly = katalog / "maly.sta";
  TWygenerowane wygenerowane;
  TSrodowisko() {
    fs::create_directories(katalog);
    fs::copy_file(MT940ZK_PROGRAM, katalog / "mt940zk", fs::copy_options::overwrite_existing);
    fs::copy_file(MT940ZK_KONSOLA, katalog / "mt940zk-cli", fs::copy_options::overwrite_existing);
    wygenerowane = TGenerator(TUklad::MultiCash).Generuj(wejscie.string(), ROZMIAR);
    TGenerator(TUklad::MultiCash).Generuj(maly.string(), 1);
  }
  ~TSrodowisko() { fs::remove_all(katalog); }
};

TSrodowisko& Srodowisko() {
  static TSrodowisko s;
  return s;
}

// One run of a program on aWejscie; its CPU time in seconds, or -1.
double Uruchom(TTryb aTryb, const fs::path& aWejscie, const fs::path& aWyjscie) {
  const TSrodowisko& s = Srodowisko();
  {
    std::ofstream ini(s.katalog / "Mt904_2ZKSQL.ini", std::ios::trunc);
    ini << "[MAIN]\nILE_KOPII=0\n";
  }
  fs::remove(aWyjscie);
  std::vector<std::string> argumenty = {(s.katalog / (aTryb == tKonsola ? "mt940zk-cli" : "mt940zk")).string(), "-h"};
  for (const std::string& a : {std::string("-in"), aWejscie.string(), std::string("-out"), aWyjscie.string()})
    argumenty.push_back(a);
  argumenty.emplace_back("-f");
  argumenty.push_back(std::to_string(FormatOId(riMultiCash)->Pozycja));
  std::vector<std::string> srodowisko;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) srodowisko.emplace_back(*e);
  srodowisko.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> argv, envp;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : srodowisko) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int blad = posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&akcje);
  if (blad != 0) return -1;
  int stan = 0;
  rusage zuzycie{};
  if (wait4(pid, &stan, 0, &zuzycie) != pid || !WIFEXITED(stan) || WEXITSTATUS(stan) != 0) return -1;
  const auto sekundy = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return sekundy(zuzycie.ru_utime) + sekundy(zuzycie.ru_stime);
}

// The smallest CPU time of a few runs: the least disturbed by the machine's other work.
double NajmniejszyCzas(TTryb aTryb, const fs::path& aWejscie, int aIle) {
  double najmniejszy = -1;
  for (int i = 0; i < aIle; ++i) {
    const double t = Uruchom(aTryb, aWejscie, Srodowisko().katalog / "maly.txt");
    if (t < 0) return -1;
    if (najmniejszy < 0 || t < najmniejszy) najmniejszy = t;
  }
  return najmniejszy;
}

std::map<TTryb, double>& Konwersje() {
  static std::map<TTryb, double> czasy;
  return czasy;
}

void BM_KonwersjaProgramu(benchmark::State& state, TTryb aTryb) {
  TSrodowisko& s = Srodowisko();
  const fs::path wyjscie = s.katalog / "import.txt";
  double najmniejszy = -1;
  for (auto _ : state) {
    const double t = Uruchom(aTryb, s.wejscie, wyjscie);
    const std::string blad = t < 0 ? "program zakończony błędem" : Niezgodnosc(s.wygenerowane, CzytajImport(wyjscie.string()));
    if (!blad.empty()) {
      state.SkipWithError(blad.c_str());
      return;
    }
    state.SetIterationTime(t);
    if (najmniejszy < 0 || t < najmniejszy) najmniejszy = t;
  }
  Konwersje()[aTryb] = najmniejszy;
  const double start = NajmniejszyCzas(aTryb, s.maly, 3);
  state.counters["plik_MB"] = static_cast<double>(s.wygenerowane.bajtow) / (1 << 20);
  state.counters["cpu_s"] = najmniejszy;
  state.counters["cpu_startu_s"] = start;
  if (aTryb != tKonsola && Konwersje().count(tKonsola)) {
    const double konsola = Konwersje()[tKonsola];
    const double startKonsoli = NajmniejszyCzas(tKonsola, s.maly, 3);
    state.counters["wzgledem_konsoli"] = najmniejszy / konsola;
    state.counters["bez_startu"] = (najmniejszy - start) / (konsola - startKonsoli);
  }
  state.SetBytesProcessed(state.iterations() * s.wygenerowane.bajtow);
}

}  // namespace

BENCHMARK_CAPTURE(BM_KonwersjaProgramu, konsola, tKonsola)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_KonwersjaProgramu, okno_ukryte, tOknoUkryte)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
