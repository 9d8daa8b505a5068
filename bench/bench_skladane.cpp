// Throughput and memory of the converters that hold the whole statement file
// (MT940 BPH, CorpoInterComp, CitiBank Handlowy MT940) on large generated
// files. Each run is checked first: the import file must hold one line per
// operation and the expected sums of "Przychód" and "Rozchód". Reported:
// MB/s (bytes_per_second), the peak memory of the conversion and its ratio to
// the file size, which must stay at most 2.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench/PamiecProcesu.h"
#include "converters/component/uPrzepiszDoMt940GetInBank.h"
#include "converters/component/uPrzepiszDoPlikCorpoInterComp.h"
#include "converters/component/uPrzepiszDoPlikMT940.h"
#include "core/uKwota.h"
#include "core/uPlikTekstowy.h"
#include "core/uUslugi.h"

namespace fs = std::filesystem;

namespace {

constexpr int OPERACJI_W_WYCIAGU = 200;

// Holds a count of import lines and the two sums; Wygeneruj fills one with what the generated file
// should give and Sprawdz one with what the import file gives, and Konwersja compares the two
// field by field.
struct TOczekiwane {
  long long linii = 0;
  TKwota przychod = 0, rozchod = 0;
};

// The side mark of operation i and the amount in units; every fourth pair
// is a reversal (RC books out, RD in).
struct TOperacja {
  const char* znak;
  bool debet;
  long long zlote;
};
// The kind follows i % 4 (0 C, 1 D, 2 RC, 3 RD), and only D and RC are debits. For example, i =
// 1234 gives 1234 % 4 = 2, so RC, a debit of 100 + 234 = 334 units.
TOperacja Operacja(long long i) {
  static const char* const znaki[] = {"C", "D", "RC", "RD"};
  const int rodzaj = static_cast<int>(i % 4);
  return {znaki[rodzaj], rodzaj == 1 || rodzaj == 2, 100 + i % 1000};
}

// Each operation adds one expected import line and adds its amount to the expenses sum if it is a
// debit, else to the income sum.
void Zlicz(TOczekiwane& aOcz, const TOperacja& aOp) {
  ++aOcz.linii;
  (aOp.debet ? aOcz.rozchod : aOcz.przychod) += aOp.zlote * KWOTA_JEDNOSTKA + 5000;  // ,50
}

// Left-pads the amount with zeros to aSzerokosc. For example, Kwota(334, 15) gives "334,50" (6
// characters) after 9 zeros; a width of 0 or one below the text's length adds nothing.
std::string Kwota(long long aZlote, std::size_t aSzerokosc) {
  std::string k = std::to_string(aZlote) + ",50";
  return std::string(aSzerokosc > k.size() ? aSzerokosc - k.size() : 0, '0') + k;
}

using TGenerator = std::function<std::string(long long& aNr, TOczekiwane& aOcz)>;

// Builds one statement of 200 operations and advances aNr past them, so the numbering, and with it
// the kinds and amounts, goes on across statements; the :61: line pads its amount to 15
// characters.
std::string WyciagBph(long long& aNr, TOczekiwane& aOcz) {
  std::string w = ":20:BPH\r\n:25:/61106000760000320000123456\r\n:28C:00012/001\r\n:60F:C170301PLN1000,00\r\n";
  for (int i = 0; i < OPERACJI_W_WYCIAGU; ++i, ++aNr) {
    const TOperacja op = Operacja(aNr);
    w += std::string(":61:1703150315") + op.znak + "N" + Kwota(op.zlote, 15) + "NTRFNONREF\r\n";
    w += ":86:020^00PRZELEW^20FAKTURA VAT 12/2017^21ZA TOWAR\r\n"
         "^32FIRMA HANDLOWA SP. Z O.O.^33UL. D\x9dUGA 5^62WARSZAWA\r\n"  // a CP852 letter
         "^3812345678901234567890123456\r\n";
    Zlicz(aOcz, op);
  }
  return w + ":62F:C170331PLN1000,00\r\n-\r\n";
}

// The statement sits inside the message blocks, opened by {4: and closed by -}, and its amounts
// are unpadded.
std::string WyciagCorpo(long long& aNr, TOczekiwane& aOcz) {
  std::string w =
      "{1:F01BPHKPLPKAXXX0000000000}{2:O9400000170316BPHKPLPKAXXX00000000001703160000N}{4:\r\n"
      ":20:CIC\r\n:25:/61106000760000320000123456\r\n:28:00012/00001\r\n:60F:C170301PLN1000,00\r\n";
  for (int i = 0; i < OPERACJI_W_WYCIAGU; ++i, ++aNr) {
    const TOperacja op = Operacja(aNr);
    w += std::string(":61:170315") + op.znak + Kwota(op.zlote, 0) + "NTRF//REF\r\n";
    w += ":86:12345678901234567890123456\r\nJAN KOWALSKI\r\nFAKTURA 12/2017\r\nZA TOWAR\r\n";
    Zlicz(aOcz, op);
  }
  return w + ":62F:C170331PLN1000,00\r\n-}\r\n";
}

std::string WyciagCiti(long long& aNr, TOczekiwane& aOcz) {
  std::string w = ":20:CITI\r\n:25:61103015080000000500217006\r\n:28C:7/1\r\n:60F:C170601PLN10000,00\r\n";
  for (int i = 0; i < OPERACJI_W_WYCIAGU; ++i, ++aNr) {
    const TOperacja op = Operacja(aNr);
    w += std::string(":61:1706010601") + op.znak + Kwota(op.zlote, 0) + "NTRFNONREF\r\n";
    w += ":86:/BN/JAN KOWALSKI\r\nSPOLKA CYWILNA/AB/BANK HANDLOWY W WARSZAWIE SA       \r\n"
         "UL. SENATORSKA 16 00-923 WARSZAWA  12 1140 2004 0000 3002 0135 5387/BI/00001\r\n"
         "/ER/4,2500/OA/EUR100,00/PY/FAKTURA 15/2017\r\nZA USLUGI\r\n";
    Zlicz(aOcz, op);
  }
  return w + ":62F:C170630PLN10000,00\r\n-\r\n";
}

// Statements until the file holds about aMegabajty MB.
TOczekiwane Wygeneruj(const std::string& aPlik, int aMegabajty, const TGenerator& aWyciag) {
  // Whole statements are written until the byte count reaches aMegabajty × 1048576, so the file
  // can pass the target by up to one statement.
  std::ofstream f(aPlik, std::ios::binary);
  TOczekiwane ocz;
  long long nr = 0;
  for (std::size_t rozmiar = 0; rozmiar < static_cast<std::size_t>(aMegabajty) * 1024 * 1024;) {
    const std::string w = aWyciag(nr, ocz);
    f << w;
    rozmiar += w.size();
  }
  return ocz;
}

// Reads the import file line by line: lines and the sums of fields 10 and 12.
TOczekiwane Sprawdz(const std::string& aPlik) {
  TOczekiwane wynik;
  TCzytnikLinii czytnik(aPlik);
  std::string linia;
  while (czytnik.CzytajLinie(linia)) {
    ++wynik.linii;
    std::size_t od = 0;
    for (int pole = 1; pole <= 12; ++pole) {
      const std::size_t tab = linia.find('\t', od);
      if (pole == 10 || pole == 12) {
        std::string tekst = linia.substr(od, tab - od);
        for (char& c : tekst)
          if (c == '.') c = ',';
        (pole == 10 ? wynik.przychod : wynik.rozchod) += ParsujKwote(tekst).value_or(-1);
      }
      od = tab + 1;
    }
  }
  return wynik;
}

// Turns kilobytes into bytes; a negative reading becomes 0.
long long PoleStatusu(const char* aNazwa) { return std::max(0LL, bench::PoleStatusuKB(aNazwa)) * 1024; }

// Drops every message and answers every question with yes, so a conversion never stops to wait for
// the user.
class TKomunikatyCiche : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu, const std::string&, int) override {}
  bool Zapytaj(const std::string&, int) override { return true; }
  void PokazRaport(const TfShowRaportRtf&, const std::string&) override {}
};

template <class TKonwerter>
void Konwersja(benchmark::State& state, const TGenerator& aWyciag) {
  const std::string katalog = fs::temp_directory_path().string() + "/mt940zk-bench-skladane-" + std::to_string(getpid());
  fs::create_directories(katalog);
  const std::string wejscie = katalog + "/duzy.sta", wyjscie = katalog + "/wynik.txt";
  // The file is generated once, before timing starts, and every iteration converts that same file.
  const TOczekiwane oczekiwane = Wygeneruj(wejscie, static_cast<int>(state.range(0)), aWyciag);
  const auto bajty = static_cast<long long>(fs::file_size(wejscie));
  TKomunikatyCiche komunikaty;
  UstawKomunikaty(&komunikaty);
  long long szczyt = 0;
  bool wynik = true;
  for (auto _ : state) {
    // Removing the old output and taking the memory baseline stay out of the timed part.
    state.PauseTiming();
    fs::remove(wyjscie);
    malloc_trim(0);  // memory freed by the runs before would hide this one's
    const long long przed = PoleStatusu("VmRSS:");
    // The peak is reset after the baseline is read, so the peak read later minus the baseline is
    // what this run added.
    bench::ZerujSzczytPamieci();
    state.ResumeTiming();
    {
      TWlascicielCichy wlasciciel;
      TKonwerter konwerter(wlasciciel);
      TCzytnikLinii czytnik(wejscie);
      TPlikWyjsciowy plik(wyjscie);
      // The conversion runs even after an earlier failure, because the call comes before && wynik;
      // a single failed run makes the whole case fail.
      wynik = konwerter.Prztworz(czytnik, plik) && wynik;
      plik.Zamknij();
    }
    state.PauseTiming();
    // The peak of all runs is kept.
    szczyt = std::max(szczyt, PoleStatusu("VmHWM:") - przed);
    state.ResumeTiming();
  }
  // Each iteration removes the output first, so only the last run's import file is checked.
  const TOczekiwane jest = Sprawdz(wyjscie);
  // The handler is unset before komunikaty goes out of scope.
  UstawKomunikaty(nullptr);
  fs::remove_all(katalog);
  if (!wynik || jest.linii != oczekiwane.linii || jest.przychod != oczekiwane.przychod ||
      jest.rozchod != oczekiwane.rozchod) {
    state.SkipWithError("the import file does not hold the operations of the statement file");
    return;
  }
  state.SetBytesProcessed(state.iterations() * bajty);
  state.counters["plik_MB"] = static_cast<double>(bajty) / (1024.0 * 1024.0);
  state.counters["operacji"] = static_cast<double>(jest.linii);
  state.counters["pamiec_MB"] = static_cast<double>(szczyt) / (1024.0 * 1024.0);
  state.counters["pamiec_do_pliku"] = static_cast<double>(szczyt) / static_cast<double>(bajty);
  // The limit is twice the file size; for example, a 100 MB file allows a peak of 200 MB above the
  // baseline.
  if (szczyt > 2 * bajty) state.SkipWithError("the conversion held more than twice the file in memory");
}

void BM_MT940Bph(benchmark::State& state) { Konwersja<TPrzepiszDoPlikMT940>(state, WyciagBph); }
void BM_CorpoInterComp(benchmark::State& state) { Konwersja<TPrzepiszDoPlikCorpoInterComp>(state, WyciagCorpo); }
void BM_CitiHandlowyMT940(benchmark::State& state) { Konwersja<TPrzepiszDoMt940GetInBank>(state, WyciagCiti); }

}  // namespace

// The argument is the size of the generated file in MB, and each size is converted twice.
BENCHMARK(BM_MT940Bph)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CorpoInterComp)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CitiHandlowyMT940)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
