// Converting a large Bank Millennium CSV file: throughput and peak memory.
// The CSV engine holds the whole input in memory, so peak memory against the
// file size is watched as closely as speed. The import file is checked
// against what was generated (line count, the sums of the amount columns)
// before its speed counts. MB/s counts the conversion's processor time (user
// and system), as the wall time also holds the wait for the disk to take the
// output; MB_s_zegar counts the wall time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/GeneratorMT940.h"
#include "converters/csv_xml/uPrzepiszDoPlikMillenniumCSV.h"
#include "core/CSVFile.h"
#include "core/uStronyKodowe.h"
#include "core/uUslugi.h"

namespace fs = std::filesystem;

namespace {

constexpr long long ROZMIAR_PLIKU = 64LL << 20;

double SzczytPamieciMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;  // ru_maxrss is in kB on Linux
}

// Written line by line, so that generating the file does not itself raise
// the process's peak memory.
bench::TWygenerowane GenerujPlik(const std::string& aPlik) {
  bench::TWygenerowane w;
  std::FILE* f = std::fopen(aPlik.c_str(), "wb");
  if (!f) throw std::runtime_error("nie można utworzyć " + aPlik);
  const std::string naglowek = Utf8NaCp1250(
      "\"Numer rachunku: 12 1160 2202 0000 0000 1234 5678\",\"Waluta: PLN\",\"Wyciąg\",\"Data od: 2017-05-01\","
      "\"Data do: 2017-05-31\"\r\n");
  std::fputs(naglowek.c_str(), f);
  long long rozmiar = static_cast<long long>(naglowek.size());
  const std::string nazwa = Utf8NaCp1250("Spółdzielnia Mleczarska Łąka ul. Polna ");
  const std::string opis = Utf8NaCp1250("Tytuł: Faktura VAT nr ");
  for (long long i = 1; rozmiar < ROZMIAR_PLIKU; ++i) {
    const bool kredyt = i % 3 == 0;
    (kredyt ? w.przychod : w.rozchod) += i * 37 % 1000000;  // grosze
    ++w.operacji;
    const std::string linia = "\"" + std::to_string(i) + "\",\"2017-05-02\",\"2017-05-02\",\"PRZELEW\",\"2017-05-" +
                              (i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1) + "\",\"" +
                              std::to_string(i * 37 % 1000000) + "\",\"PLN\",\"Przelew Elixir\",\"" +
                              (kredyt ? "Z rachunku" : "Na rachunek") +
                              ": 10 1020 1026 0000 0102 0304 0506\",\"Nazwa: " + nazwa + std::to_string(i % 200) +
                              "\",\"" + opis + std::to_string(i) + "/2017\"\r\n";
    std::fputs(linia.c_str(), f);
    rozmiar += static_cast<long long>(linia.size());
  }
  std::fclose(f);
  w.bajtow = rozmiar;
  return w;
}

void BM_MillenniumCSV(benchmark::State& state) {
  const fs::path kat = fs::temp_directory_path() / ("bench_csv_" + std::to_string(getpid()));
  fs::create_directories(kat);
  const std::string we = (kat / "wyciag.csv").string();
  const std::string wy = (kat / "wyciag.txt").string();
  const bench::TWygenerowane wygenerowane = GenerujPlik(we);
  const long long rozmiar = wygenerowane.bajtow;

  double zegar = 0;
  for (auto _ : state) {
    bool ok = false;
    const auto start = std::chrono::steady_clock::now();
    {
      TWlascicielCichy owner;
      TPrzepiszDoPlikMillenniumCSV konwerter(owner);
      ok = konwerter.PrzteworzPlik(we, wy, ',', false);
    }
    zegar += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    const std::string blad = ok ? bench::Niezgodnosc(wygenerowane, bench::CzytajImport(wy)) : "konwersja nieudana";
    state.ResumeTiming();
    if (!blad.empty()) {
      state.SkipWithError(blad.c_str());
      break;
    }
  }

  const double mb = static_cast<double>(rozmiar) / (1024.0 * 1024.0);
  const double szczyt = SzczytPamieciMB();
  state.SetBytesProcessed(state.iterations() * rozmiar);
  state.counters["plik_MB"] = mb;
  state.counters["MB/s"] = benchmark::Counter(mb * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["MB_s_zegar"] = zegar > 0 ? mb * static_cast<double>(state.iterations()) / zegar : 0;
  state.counters["szczyt_MB"] = szczyt;
  state.counters["szczyt/plik"] = szczyt / mb;
  fs::remove_all(kat);
}

// The reader alone, every field of every row asked for: the part of every
// CSV format's conversion that does not depend on its dialect.
void BM_CzytnikCSV(benchmark::State& state) {
  const fs::path kat = fs::temp_directory_path() / ("bench_csv_czytnik_" + std::to_string(getpid()));
  fs::create_directories(kat);
  const std::string we = (kat / "wyciag.csv").string();
  const bench::TWygenerowane wygenerowane = GenerujPlik(we);
  for (auto _ : state) {
    TCsvFile csv(we, ',', '"', false, false, false);
    csv.Run();
    std::size_t pol = 0, bajtow = 0;
    for (std::size_t r = 0; r < csv.LiczbaWierszy(); ++r)
      for (std::size_t k = 0; k < 11; ++k, ++pol) bajtow += csv.GetPole(r, k).size();
    // Every operation row and the header, eleven fields each, nothing lost.
    if (csv.LiczbaWierszy() != static_cast<std::size_t>(wygenerowane.operacji) + 1 || bajtow == 0) {
      state.SkipWithError("zła liczba wierszy");
      break;
    }
    benchmark::DoNotOptimize(pol);
  }
  state.SetBytesProcessed(state.iterations() * wygenerowane.bajtow);
  fs::remove_all(kat);
}

}  // namespace

BENCHMARK(BM_CzytnikCSV)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MillenniumCSV)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
