// Throughput of the MT940 engine on a large generated BGŻ statement file,
// single-file mode. Prints MB/s (bytes_per_second) and the peak memory of
// the process; memory must not grow with the file.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "converters/mt940/uPrzepiszDoPlikBGZ.h"
#include "core/uPlikTekstowy.h"
#include "core/uStronyKodowe.h"
#include "core/uUslugi.h"

namespace fs = std::filesystem;

namespace {

// A statement of aOperacji operations per account, repeated until the file
// holds about aMegabajty MB.
std::string WygenerujBgz(const std::string& aKatalog, int aMegabajty) {
  const std::string plik = aKatalog + "/duzy_bgz.sta";
  std::ofstream f(plik, std::ios::binary);
  const std::string szczegoly = Utf8NaCp1250(
      ":86:152?00PRZELEW PRZYCHODZĄCY?10000123?3812203000451110000000999999\r\n"
      "?32FIRMA HANDLOWA?33ŻÓŁW SP. Z O.O.?34?35UL. DŁUGA 5\r\n"
      "?20FAKTURA VAT 12/2017?21ZA TOWAR?22?23\r\n");
  std::size_t rozmiar = 0;
  long long wyciag = 0;
  while (rozmiar < static_cast<std::size_t>(aMegabajty) * 1024 * 1024) {
    std::string blok = ":20:BGZ\r\n:25:12203000451110000000123456\r\n:28C:" + std::to_string(++wyciag % 1000) +
                       "/001\r\n:60F:C170314PLN12500,00\r\n";
    for (int i = 0; i < 200; ++i) {
      blok += ":61:1703150315" + std::string(i % 2 ? "D" : "C") + std::to_string(100 + i) + ",50NTRFNONREF\r\n";
      blok += szczegoly;
    }
    blok += ":62F:C170316PLN13534,50\r\n-\r\n";
    f << blok;
    rozmiar += blok.size();
  }
  return plik;
}

class TKomunikatyCiche : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu, const std::string&, int) override {}
  bool Zapytaj(const std::string&, int) override { return true; }
  void PokazRaport(const TfShowRaportRtf&, const std::string&) override {}
};

void BM_KonwersjaBgz(benchmark::State& state) {
  const std::string katalog = fs::temp_directory_path().string() + "/mt940zk-bench-" + std::to_string(getpid());
  fs::create_directories(katalog);
  const std::string wejscie = WygenerujBgz(katalog, static_cast<int>(state.range(0)));
  const auto bajty = static_cast<std::int64_t>(fs::file_size(wejscie));
  TKomunikatyCiche komunikaty;
  UstawKomunikaty(&komunikaty);
  for (auto _ : state) {
    TWlascicielCichy wlasciciel;
    TPrzepiszDoPlikBGZ konwerter(wlasciciel);
    konwerter.WalutaJestWNagl(true);
    TCzytnikLinii czytnik(wejscie);
    benchmark::DoNotOptimize(konwerter.PrzetworzPlik(czytnik, katalog + "/wynik.txt", false));
  }
  state.SetBytesProcessed(state.iterations() * bajty);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["plik_MB"] = static_cast<double>(bajty) / (1024.0 * 1024.0);
  state.counters["szczyt_pamieci_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
  UstawKomunikaty(nullptr);
  fs::remove_all(katalog);
}

}  // namespace

BENCHMARK(BM_KonwersjaBgz)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
