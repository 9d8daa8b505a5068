// Throughput of the MT940 engine: a whole console run (settings, driver,
// conversion, output) of large generated statement files in the layouts of
// MultiCash, BRE, ING and BGŻ, single-file mode. Each run's import file is
// checked against what was generated (line count and the sums of the four
// amount columns) before its speed counts. Prints MB/s (bytes_per_second,
// wall time) and the peak memory of the conversion, run in a process of its
// own; memory must not grow with the file. MB/s counts the conversion's
// processor time (user and system), as the wall time also holds the wait
// for the disk to take the output; MB_s_zegar counts the wall time. BM_PlikiKont: a file of 1000 accounts converted into
// one file per account, beside the single-file conversion of the same file.
//
// bench_konwersja --generuj UKLAD MB PLIK [KONT] writes one such file (UKLAD:
// MultiCash, BRE, ING or BGZ; KONT own accounts, 3 unless given), e.g. to
// profile a conversion of it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/GeneratorMT940.h"
#include "core/uUslugi.h"
#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"

namespace fs = std::filesystem;
using namespace bench;

namespace {

class TKomunikatyCiche : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu, const std::string&, int) override {}
  bool Zapytaj(const std::string&, int) override { return true; }
  void PokazRaport(const TfShowRaportRtf&, const std::string&) override {}
};

// The console program's window: nothing to show, nothing to ask.
class TOknoCiche : public IOknoPrzebiegu {
 public:
  explicit TOknoCiche(int aPozycja, bool aWielePlikow = false) : fPozycja(aPozycja), fWielePlikow(aWielePlikow) {}
  bool Przerwij() const override { return false; }
  void KrokPostepu() override {}
  void PostepDo(long long) override {}
  void PrzepuscZdarzenia() override {}
  int WybranaPozycja() const override { return fPozycja; }
  bool WielePlikowZaznaczone() const override { return fWielePlikow; }
  bool WybierzPlikFrom() override { return true; }
  bool SprawdzPlikTo() override { return true; }
  void StartPostepu(long long) override {}
  void KoniecPostepu() override {}

 private:
  int fPozycja;
  bool fWielePlikow;
};

// One console run in a process of its own, so that its peak memory is its
// own whatever ran before it (the kernel need not let a process reset its
// peak). Its peak in MB, negative when the run did not succeed, and its
// processor time in seconds.
struct TPomiarPrzebiegu {
  double szczytMB = -1, procesorS = 0;
};
TPomiarPrzebiegu PrzebiegWOsobnymProcesie(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno,
                                          const TFlagiPrzebiegu& aFlagi) {
  const pid_t pid = fork();
  if (pid == 0) _exit(MakeAll(aUstawienia, aOkno, aFlagi) == TWynikPrzebiegu::Sukces ? 0 : 1);
  int stan = 0;
  rusage r{};
  if (pid < 0 || wait4(pid, &stan, 0, &r) != pid || !WIFEXITED(stan) || WEXITSTATUS(stan) != 0) return {};
  const auto sekundy = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return {static_cast<double>(r.ru_maxrss) / 1024.0, sekundy(r.ru_utime) + sekundy(r.ru_stime)};
}

// Console runs of the file aWejscie (what was generated: aWe) into aWyjscie,
// each checked by aSprawdz (empty when the output is right) before its
// speed counts.
void Mierz(benchmark::State& state, const fs::path& aKatalog, const std::string& aWejscie,
           const std::string& aWyjscie, const TWygenerowane& aWe, TRodzImport aFormat, bool aWielePlikow,
           const std::function<std::string()>& aSprawdz) {
  TUstawienia ustawienia((aKatalog / NAZWA_PLIKU_USTAWIEN).string());
  ustawienia.PlikFrom(aWejscie);
  ustawienia.PlikTo(aWyjscie);
  ustawienia.IleKopi(0);
  const int pozycja = FormatOId(aFormat)->Pozycja;
  ustawienia.FormatSave(pozycja);
  TKomunikatyCiche komunikaty;
  UstawKomunikaty(&komunikaty);
  TFlagiPrzebiegu flagi;
  flagi.fStartHidden = true;

  double szczyt = 0, zegar = 0;
  for (auto _ : state) {
    TOknoCiche okno(pozycja, aWielePlikow);
    const auto start = std::chrono::steady_clock::now();
    const TPomiarPrzebiegu pomiar = PrzebiegWOsobnymProcesie(ustawienia, okno, flagi);
    zegar += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(pomiar.procesorS);
    szczyt = std::max(szczyt, pomiar.szczytMB);
    const std::string blad = pomiar.szczytMB < 0 ? "konwersja nieudana lub z raportem" : aSprawdz();
    if (!blad.empty()) {
      state.SkipWithError(blad.c_str());
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * aWe.bajtow);
  state.counters["plik_MB"] = static_cast<double>(aWe.bajtow) / (1 << 20);
  state.counters["operacji"] = static_cast<double>(aWe.operacji);
  state.counters["szczyt_pamieci_MB"] = szczyt;
  state.counters["MB_s_zegar"] = zegar > 0 ? static_cast<double>(state.iterations() * aWe.bajtow) / (1 << 20) / zegar : 0;
  UstawKomunikaty(nullptr);
  fs::remove_all(aKatalog);
}

void BM_KonwersjaMT940(benchmark::State& state, TUklad aUklad) {
  const fs::path katalog =
      fs::temp_directory_path() / ("mt940zk-bench-" + std::string(NazwaUkladu(aUklad)) + "-" + std::to_string(getpid()));
  fs::create_directories(katalog);
  const std::string wejscie = (katalog / "wyciag.sta").string(), wyjscie = (katalog / "import.txt").string();
  const TWygenerowane we = TGenerator(aUklad).Generuj(wejscie, state.range(0) << 20);
  Mierz(state, katalog, wejscie, wyjscie, we, FormatUkladu(aUklad), false,
        [&] { return Niezgodnosc(we, CzytajImport(wyjscie)); });
}

// One BRE file of 1000 own accounts, whose statements come in turn, into one
// file per account (aWielePlikow) or into a single file, to compare the two.
// Each account's file is checked against what was generated for it.
void BM_PlikiKont(benchmark::State& state, bool aWielePlikow) {
  constexpr int KONT = 1000;
  const fs::path katalog = fs::temp_directory_path() / ("mt940zk-bench-konta-" + std::to_string(getpid()));
  const fs::path wyniki = katalog / "konta";
  fs::create_directories(wyniki);
  const std::string wejscie = (katalog / "wyciag.sta").string();
  const std::string wyjscie = aWielePlikow ? wyniki.string() : (katalog / "import.txt").string();
  TGenerator generator(TUklad::BRE, KONT);
  const TWygenerowane we = generator.Generuj(wejscie, state.range(0) << 20);
  state.counters["kont"] = KONT;
  // Checked, the outputs go: each run writes into an empty folder. Replacing
  // a thousand older files costs the file system far more than one (here
  // about 0.8 ms a rename over an older file), whatever the program does.
  Mierz(state, katalog, wejscie, wyjscie, we, riBreBank, aWielePlikow, [&] {
    std::string blad;
    if (!aWielePlikow) blad = Niezgodnosc(we, CzytajImport(wyjscie));
    for (int k = 0; aWielePlikow && blad.empty() && k < KONT; ++k) {
      blad = Niezgodnosc(generator.NaKoncie(k), CzytajImport((wyniki / (generator.Rachunek(k) + ".txt")).string()));
      if (!blad.empty()) blad = generator.Rachunek(k) + ": " + blad;
    }
    if (blad.empty() && aWielePlikow && std::distance(fs::directory_iterator(wyniki), fs::directory_iterator()) != KONT)
      blad = "w katalogu są inne pliki niż pliki rachunków";
    if (!aWielePlikow) fs::remove(wyjscie);
    for (const auto& plik : fs::directory_iterator(wyniki)) fs::remove(plik.path());
    return blad;
  });
}

}  // namespace

// A shared machine's neighbours slow single runs down by a fifth and more:
// each row is five runs, and the median of them counts.
static void PiecPrzebiegow(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime();
}

BENCHMARK_CAPTURE(BM_PlikiKont, jeden_plik, false)->Arg(100)->Apply(PiecPrzebiegow);
BENCHMARK_CAPTURE(BM_PlikiKont, plik_na_konto, true)->Arg(100)->Apply(PiecPrzebiegow);
BENCHMARK_CAPTURE(BM_KonwersjaMT940, MultiCash, TUklad::MultiCash)->Arg(20)->Arg(100)->Apply(PiecPrzebiegow);
BENCHMARK_CAPTURE(BM_KonwersjaMT940, BRE, TUklad::BRE)->Arg(20)->Arg(100)->Apply(PiecPrzebiegow);
BENCHMARK_CAPTURE(BM_KonwersjaMT940, ING, TUklad::ING)->Arg(20)->Arg(100)->Apply(PiecPrzebiegow);
BENCHMARK_CAPTURE(BM_KonwersjaMT940, BGZ, TUklad::BGZ)->Arg(20)->Arg(100)->Apply(PiecPrzebiegow);

int main(int argc, char** argv) {
  if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "--generuj") == 0) {
    for (TUklad u : {TUklad::MultiCash, TUklad::BRE, TUklad::ING, TUklad::BGZ}) {
      if (std::strcmp(argv[2], NazwaUkladu(u)) != 0) continue;
      TGenerator generator = argc == 6 ? TGenerator(u, std::stoi(argv[5])) : TGenerator(u);
      const TWygenerowane w = generator.Generuj(argv[4], std::stoll(argv[3]) << 20);
      std::printf("%s: %lld B, %lld wyciągów, %lld operacji\n", argv[4], w.bajtow, w.wyciagow, w.operacji);
      return 0;
    }
    std::fprintf(stderr, "nieznany układ: %s\n", argv[2]);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
