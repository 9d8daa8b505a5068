// Bad input costs no more than good: every format of the CSV engine on
// random bytes, on one line of 50 MB, on a line of nothing but separators and
// on a million one-letter rows. Each case checks
// that the conversion ended, that every import line has its 26 fields, that
// the report stays within its limit, and that the peak memory of the
// conversion stays within 3× the file, before it reports a speed.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/PamiecProcesu.h"
#include "core/CSVBase.h"
#include "core/oShowRaportRtf.h"
#include "core/uUslugi.h"
#include "shell/uFormaty.h"

namespace fs = std::filesystem;

namespace {

constexpr double LIMIT_PAMIECI = 3.0;


class TKomunikatyCiche : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu, const std::string&, int) override {}
  bool Zapytaj(const std::string&, int) override { return true; }
  void PokazRaport(const TfShowRaportRtf& aRaport, const std::string&) override { wpisow = aRaport.IlePozycji(); }
  std::size_t wpisow = 0;
};

// Written in pieces, so that making the file does not itself raise the peak.
template <class F>
long long Generuj(const std::string& aSciezka, long long aBajty, F aKawalek) {
  std::FILE* f = std::fopen(aSciezka.c_str(), "wb");
  if (!f) throw std::runtime_error("nie można utworzyć " + aSciezka);
  long long bajty = 0;
  while (bajty < aBajty) {
    const std::string k = aKawalek(bajty);
    std::fwrite(k.data(), 1, k.size(), f);
    bajty += static_cast<long long>(k.size());
  }
  std::fclose(f);
  return bajty;
}

void Przypadek(benchmark::State& state, const TFormat& aFormat, long long aKB,
               const std::function<std::string(long long)>& aKawalek) {
  const fs::path kat = fs::temp_directory_path() / ("bench_zle_" + std::to_string(getpid()));
  fs::create_directories(kat);
  const std::string we = (kat / "zle.csv").string(), wy = (kat / "import.txt").string();
  const long long bajty = Generuj(we, aKB << 10, aKawalek);
  TKomunikatyCiche komunikaty;
  UstawKomunikaty(&komunikaty);
  malloc_trim(0);  // what earlier cases freed goes back, so that it does not hide this one's growth
  const bool szczytZerowany = bench::ZerujSzczytPamieci();
  const long long przed = bench::PoleStatusuKB(szczytZerowany ? "VmRSS:" : "VmHWM:");
  for (auto _ : state) {
    TWlascicielCichy owner;
    const auto konwerter = aFormat.FabrykaCSV(owner);
    // A file that holds no row of the format fails, as it should.
    konwerter->PrzteworzPlik(we, wy, aFormat.CSV.Separator, false);
  }
  const double przyrost = static_cast<double>(bench::PoleStatusuKB("VmHWM:") - przed) * 1024.0;
  UstawKomunikaty(nullptr);

  // Every line whole, none longer than the row it came from allows.
  std::ifstream wynik(wy, std::ios::binary);
  std::string linia;
  long long linii = 0;
  bool pelne = true;
  while (std::getline(wynik, linia)) {
    ++linii;
    pelne = pelne && !linia.empty() && linia.back() == '\r' &&
            std::count(linia.begin(), linia.end(), '\t') == 25;
  }
  fs::remove_all(kat);
  // At most 1 000 entries of each of the engine's kinds and a closing one each.
  const std::size_t najwiecej = 8 * (TLimitWpisow::LIMIT + 1) + 2;
  if (!pelne) return state.SkipWithError("konwersja nie dała pełnych linii importu");
  if (komunikaty.wpisow > najwiecej)
    return state.SkipWithError(("raport ponad limit: " + std::to_string(komunikaty.wpisow) + " wpisów").c_str());
  const double naPlik = przyrost / static_cast<double>(bajty);
  if (naPlik > LIMIT_PAMIECI)
    return state.SkipWithError(("pamięć ponad limit: " + std::to_string(naPlik) + " × plik").c_str());
  const double mb = static_cast<double>(bajty) / (1024.0 * 1024.0);
  state.SetBytesProcessed(state.iterations() * bajty);
  state.counters["plik_MB"] = mb;
  state.counters["linii"] = static_cast<double>(linii);
  state.counters["wpisow_raportu"] = static_cast<double>(komunikaty.wpisow);
  state.counters["pamiec/plik"] = naPlik;
}

std::string Losowe(long long aOd) {
  std::mt19937 los(static_cast<unsigned>(aOd));
  std::string k(1 << 16, '\0');
  for (char& c : k) c = static_cast<char>(los());
  return k;
}

std::string Litery(long long aOd) { return aOd + (1 << 16) >= (50LL << 20) ? std::string(1 << 16, 'x') + "\r\n" : std::string(1 << 16, 'x'); }

std::string Separatory(long long) { return std::string(1 << 16, ','); }

std::string JednoliteroweWiersze(long long) {
  std::string k;
  for (int i = 0; i < 1 << 15; ++i) k += "a\n";
  return k;
}

void Rejestruj() {
  for (const TFormat& f : ListaFormatow()) {
    if (f.Sterownik != TSterownik::D) continue;
    const std::string nazwa = std::string("/") + f.NazwaId;
    const auto dodaj = [&](const char* aPrzypadek, long long aKB, std::string (*aKawalek)(long long)) {
      benchmark::RegisterBenchmark((aPrzypadek + nazwa).c_str(),
                                   [&f, aKB, aKawalek](benchmark::State& s) { Przypadek(s, f, aKB, aKawalek); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1)
          ->UseRealTime();
    };
    dodaj("LosoweBajty10MB", 10 << 10, Losowe);
    dodaj("JednaLinia50MB", 50 << 10, Litery);
    dodaj("SameSeparatory20MB", 20 << 10, Separatory);
    dodaj("JednoliteroweWiersze10MB", 10 << 10, JednoliteroweWiersze);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Rejestruj();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
