// A report of a million entries: the memory it keeps per entry (the resident
// memory it adds, over the number of entries) and how fast the console
// program prints it. Before either counts, the report must hold every entry
// once with its separator line, in order, and the printed text must have
// every line of it.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/PamiecProcesu.h"
#include "core/oShowRaportRtf.h"
#include "shell/uKomunikatyKonsoli.h"

namespace fs = std::filesystem;

namespace {

// An entry as a converter writes one for a value that does not convert.
std::string Wpis(long long i) {
  return "Linia " + std::to_string(i * 7 + 3) + ": nie można przekształcić kwoty \"" + std::to_string(i % 1000) +
         ",9X\" na liczbę";
}

// Checks the report's plain lines: a separator before every entry, the
// entries in order. Empty when they are right, else what is wrong.
std::string SprawdzLinie(const TfShowRaportRtf& aRaport, long long aIle) {
  long long n = 0;
  std::string blad;
  aRaport.KazdaLiniaPoz([&](std::string_view aLinia) {
    if (!blad.empty()) return;
    const std::string oczekiwana = n % 2 == 0 ? std::string(LINIA_SEPARATORA) : Wpis(n / 2);
    if (aLinia != oczekiwana) blad = "linia " + std::to_string(n) + ": " + std::string(aLinia);
    ++n;
  });
  if (blad.empty() && n != 2 * aIle) blad = "linii " + std::to_string(n) + " zamiast " + std::to_string(2 * aIle);
  return blad;
}

void BM_RaportMilionaWpisow(benchmark::State& aStan) {
  const long long ile = aStan.range(0);
  for (auto _ : aStan) {
    malloc_trim(0);
    const long long przed = bench::PoleStatusuKB("VmRSS:");
    TfShowRaportRtf raport("Raport konwersji");
    raport.UstawZegar([] { return TData{1'700'000'000}; });
    for (long long i = 0; i < ile; ++i) raport.AddPoz(Wpis(i));
    const long long po = bench::PoleStatusuKB("VmRSS:");
    if (raport.IlePozycji() != static_cast<std::size_t>(ile)) {
      aStan.SkipWithError("raport nie ma wszystkich wpisów");
      return;
    }
    if (const std::string blad = SprawdzLinie(raport, ile); !blad.empty()) {
      aStan.SkipWithError(blad.c_str());
      return;
    }
    aStan.counters["bajtow_na_wpis"] = static_cast<double>(po - przed) * 1024.0 / static_cast<double>(ile);

    // The console's print, into a file in place of the terminal.
    const fs::path plik = fs::temp_directory_path() / "bench_raport_konsola.txt";
    const auto start = std::chrono::steady_clock::now();
    {
      std::ofstream wyjscie(plik, std::ios::binary);
      std::streambuf* dawny = std::cerr.rdbuf(wyjscie.rdbuf());
      TKomunikatyKonsoli konsola;
      konsola.PokazRaport(raport, "Raport konwersji");
      std::cerr.rdbuf(dawny);
    }
    const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream wydruk(plik, std::ios::binary);
    long long linii = 0;
    std::string linia;
    while (std::getline(wydruk, linia)) ++linii;
    const auto rozmiar = static_cast<double>(fs::file_size(plik));
    fs::remove(plik);
    if (linii != 2 * ile + 1) {
      aStan.SkipWithError("wydruk konsoli nie ma wszystkich linii raportu");
      return;
    }
    aStan.counters["druk_MB_s"] = rozmiar / 1e6 / sekundy;
  }
}

}  // namespace

BENCHMARK(BM_RaportMilionaWpisow)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
