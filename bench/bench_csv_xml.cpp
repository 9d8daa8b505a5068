// The CSV engine on a file of many short fields (Nordea, "|"), which is where
// holding the whole file as a table costs most memory against its size, and
// the Getin XML converter, which reads the whole file into one text and must
// stay linear in it. Each run checks its output before it reports a speed.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "converters/csv_xml/uPrzepiszDoPlikNordeaCSV.h"
#include "converters/csv_xml/uPrzepiszDoPlikXMLGetInBank.h"
#include "core/uPlikTekstowy.h"
#include "core/uStronyKodowe.h"
#include "core/uUslugi.h"

namespace fs = std::filesystem;

namespace {

// The engine may hold at most this many bytes per byte of the file.
constexpr double LIMIT_PAMIECI = 3.0;

// ru_maxrss is the highest resident size the process has reached, so it never falls; a conversion
// whose peak stays below an earlier peak adds nothing to it.
double SzczytPamieciMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;  // ru_maxrss is in kB on Linux
}

// Drops every message and answers yes to every question, so no conversion waits on a user; it is
// installed only around the runs.
class TKomunikatyCiche : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu, const std::string&, int) override {}
  bool Zapytaj(const std::string&, int) override { return true; }
  void PokazRaport(const TfShowRaportRtf&, const std::string&) override {}
};

// operacji counts the lines aOperacja produced, and bajty includes the opening and closing texts.
struct TPlik {
  std::string sciezka;
  long long bajty = 0, operacji = 0;
};

// Written line by line, so that generating the file does not itself raise
// the process's peak memory.
template <class F>
TPlik Generuj(const std::string& aSciezka, long long aBajty, const std::string& aPoczatek, const std::string& aKoniec,
              F aOperacja) {
  std::FILE* f = std::fopen(aSciezka.c_str(), "wb");
  if (!f) throw std::runtime_error("nie można utworzyć " + aSciezka);
  TPlik p{aSciezka, 0, 0};
  std::fputs(aPoczatek.c_str(), f);
  p.bajty += static_cast<long long>(aPoczatek.size());
  // aOperacja is called with 1, 2, 3 and so on until the bytes reach aBajty, so the file ends up
  // to one line past it.
  while (p.bajty < aBajty) {
    const std::string linia = aOperacja(++p.operacji);
    std::fputs(linia.c_str(), f);
    p.bajty += static_cast<long long>(linia.size());
  }
  std::fputs(aKoniec.c_str(), f);
  p.bajty += static_cast<long long>(aKoniec.size());
  std::fclose(f);
  return p;
}

std::string Katalog(const char* aNazwa) {
  // The process id in the name keeps concurrent runs apart, and the caller removes the folder.
  const fs::path kat = fs::temp_directory_path() / (std::string(aNazwa) + "_" + std::to_string(getpid()));
  fs::create_directories(kat);
  return kat.string();
}

void Raportuj(benchmark::State& state, const TPlik& aPlik) {
  const double mb = static_cast<double>(aPlik.bajty) / (1024.0 * 1024.0);
  // Counts the file's bytes once per iteration; MB/s is a rate, divided by the measured time.
  state.SetBytesProcessed(state.iterations() * aPlik.bajty);
  state.counters["plik_MB"] = mb;
  state.counters["MB/s"] = benchmark::Counter(mb * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_NordeaCSV(benchmark::State& state) {
  const std::string kat = Katalog("bench_nordea");
  const std::string nazwa = Utf8NaCp1250("Spółdzielnia Mleczarska Łąka");
  // state.range(0) is in MB, so 64 gives 64 << 20 bytes. Amounts are negative unless i is a
  // multiple of 3, and the fraction i % 100 is not padded, as in 7,5.
  const TPlik plik = Generuj(kat + "/nordea.csv", state.range(0) << 20, "", "", [&](long long i) {
    return "2017.05." + std::to_string(i % 28 + 1) + "|PRZELEW|12 1440 1026 0000 0000 0012 3456|" +
           (i % 3 ? "-" : "") + std::to_string(i % 100000) + "," + std::to_string(i % 100) + "|PLN|Faktura|" +
           std::to_string(i) + "/2017||za towar|12-1020-1026-0000-0102-0304-0506|" + nazwa + "|ul. Polna " +
           std::to_string(i % 200) + "||00-950|Warszawa|||\r\n";
  });
  const std::string wy = kat + "/import.txt";
  TKomunikatyCiche komunikaty;
  UstawKomunikaty(&komunikaty);
  // Taken after generation, so przyrost holds only how far the conversions raised the peak.
  const double przed = SzczytPamieciMB();
  for (auto _ : state) {
    TWlascicielCichy owner;
    TPrzepiszDoPlikNordeaCSV konwerter(owner);
    // The result is not checked here; the line count of the output checks the run after the loop.
    benchmark::DoNotOptimize(konwerter.PrzteworzPlik(plik.sciezka, wy, '|', false));
  }
  const double przyrost = SzczytPamieciMB() - przed;
  const double mb = static_cast<double>(plik.bajty) / (1024.0 * 1024.0);
  UstawKomunikaty(nullptr);
  // Counts the last run's output, which should have one line per generated operation, as the file
  // has no header.
  const long long linii = PoliczLinie(wy);
  fs::remove_all(kat);
  if (linii != plik.operacji) {
    state.SkipWithError(("zła liczba linii importu: " + std::to_string(linii)).c_str());
    return;
  }
  // For a 64 MB file, the peak may rise by at most 192 MB.
  if (przyrost / mb > LIMIT_PAMIECI) {
    state.SkipWithError(("pamięć ponad limit: " + std::to_string(przyrost / mb) + " × plik").c_str());
    return;
  }
  Raportuj(state, plik);
  state.counters["pamiec/plik"] = przyrost / mb;
}

void BM_GetinXML(benchmark::State& state) {
  const std::string kat = Katalog("bench_getin");
  const std::string opis = Utf8NaCp1250("Zapłata za fakturę");
  // Operation 1 opens the first WYCIAG, each later i with i % 1000 == 1 closes the previous one
  // before opening the next, and the closing text ends the last.
  const TPlik plik = Generuj(
      kat + "/getin.xml", state.range(0) << 20,
      "<?xml version=\"1.0\"?>\r\n<WYCIAGI data=\"2017-05-31\">\r\n", "</WYCIAG>\r\n</WYCIAGI>\r\n",
      [&](long long i) {
        // A new statement every thousand operations.
        std::string s = i % 1000 == 1 ? std::string(i > 1 ? "</WYCIAG>\r\n" : "") +
                                            "<WYCIAG opis=\"Wyciąg\" rachunek=\"PL59156000132001234567890001\" "
                                            "waluta=\"PLN\">\r\n"
                                      : std::string();
        return s + "<OPERACJA>\r\n <OPIS>" + opis + " " + std::to_string(i) +
               "</OPIS>\r\n <RACHUNEK>12102010260000010203040506</RACHUNEK>\r\n <KWOTA>" + std::to_string(i % 10000) +
               ".50</KWOTA>\r\n <DATA_WALUTY>2017-05-" + (i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1) +
               "</DATA_WALUTY>\r\n <STRONA>" + (i % 2 ? "C" : "D") + "</STRONA>\r\n <NAZWA1>Firma " +
               std::to_string(i % 300) + "</NAZWA1>\r\n</OPERACJA>\r\n";
      });
  const std::string wy = kat + "/import.txt";
  TKomunikatyCiche komunikaty;
  UstawKomunikaty(&komunikaty);
  bool ok = true;
  for (auto _ : state) {
    TWlascicielCichy owner;
    TPrzepiszDoPlikXML konwerter(owner);
    TCzytnikLinii wejscie(plik.sciezka);
    TPlikWyjsciowy wyjscie(wy);
    // The call comes first so that it runs every time; ok stays false once any run fails.
    ok = konwerter.Prztworz(wejscie, wyjscie) && ok;
    // Closed on each run, so that the next run and PoliczLinie see the whole output.
    wyjscie.Zamknij();
  }
  UstawKomunikaty(nullptr);
  const long long linii = PoliczLinie(wy);
  fs::remove_all(kat);
  if (!ok || linii != plik.operacji) {
    state.SkipWithError(("zła liczba linii importu: " + std::to_string(linii)).c_str());
    return;
  }
  Raportuj(state, plik);
}

}  // namespace

// Two runs of a 64 MB file, timed by the wall clock.
BENCHMARK(BM_NordeaCSV)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
// The same speed per MB at both sizes shows the single pass.
BENCHMARK(BM_GetinXML)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

BENCHMARK_MAIN();
