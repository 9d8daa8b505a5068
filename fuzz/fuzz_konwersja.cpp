// Every format through the run the program itself uses (MakeAll): the first
// byte picks the list position and the per-account mode, the rest is the
// statement file. Whatever the file holds, the run ends; when it succeeds,
// every import line has its 26 fields and ends in CR LF, no field holds a
// control byte, and copy 1 is the input; when it fails, nothing is written;
// the input is never changed, and no temporary file stays behind.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/uPlatforma.h"
#include "core/uPlikTekstowy.h"
#include "fuzz/WspolneFuzz.h"
#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"
#include "shell/uUstawienia.h"

namespace fs = std::filesystem;

namespace {

class TOknoFuzz : public IOknoPrzebiegu {
 public:
  bool Przerwij() const override { return false; }
  void KrokPostepu() override {}
  void PostepDo(long long) override {}
  void PrzepuscZdarzenia() override {}
  int WybranaPozycja() const override { return fPozycja; }
  bool WielePlikowZaznaczone() const override { return fWiele; }
  bool WybierzPlikFrom() override { return true; }
  bool SprawdzPlikTo() override { return true; }
  void StartPostepu(long long) override {}
  void KoniecPostepu() override {}
  int fPozycja = 0;
  bool fWiele = false;
};

void SprawdzPlikImportu(const std::string& aPlik) {
  const std::string t = CzytajPlik(aPlik);
  SPRAWDZ(t.empty() || (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0));
  int taby = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c == '\r') {
      SPRAWDZ(i + 1 < t.size() && t[i + 1] == '\n');
      SPRAWDZ(taby == 25);
      taby = 0;
      ++i;
    } else if (c == '\t') {
      ++taby;
    } else {
      SPRAWDZ(c >= 0x20);
    }
  }
}

void SprawdzBezTymczasowych(const std::string& aKatalog) {
  for (const auto& e : fs::directory_iterator(aKatalog)) SPRAWDZ(!JestNazwaTymczasowa(e.path().filename().string()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aDane, std::size_t aRozmiar) {
  if (aRozmiar < 1) return 0;
  const std::string& kat = KatalogRoboczy();
  // A date after "_" in the name: db powerNET CSV takes its statement date from there.
  const std::string wejscie = kat + "/wyciag_2017-05-31.sta", wynik = kat + "/wynik.txt", konta = kat + "/konta",
                    kopia = kat + "/wyciag_2017-05-31.bk1";
  static TUstawienia ustawienia = [&] {
    TUstawienia u(kat + "/Mt904_2ZKSQL.ini");
    u.IleKopi(1);
    u.PlikFrom(wejscie);
    return u;
  }();
  static std::string plikTo;

  const auto& lista = ListaFormatow();
  TOknoFuzz okno;
  okno.fPozycja = aDane[0] % static_cast<int>(lista.size());
  okno.fWiele = aDane[0] / lista.size() % 2 == 1;
  const bool katalog = okno.fWiele && lista[static_cast<std::size_t>(okno.fPozycja)].MT940.WielePlikowZOkna;
  const bool katalogCSV = okno.fWiele && lista[static_cast<std::size_t>(okno.fPozycja)].CSV.WielePlikowZOkna;
  const bool wieleKont = katalog || katalogCSV;

  std::error_code ec;
  fs::remove(wynik, ec);
  fs::remove(kopia, ec);
  fs::remove_all(konta, ec);
  fs::create_directory(konta);
  const std::string tresc(reinterpret_cast<const char*>(aDane) + 1, aRozmiar - 1);
  ZapiszBajty(wejscie, tresc);
  if (plikTo != (wieleKont ? konta : wynik)) {
    plikTo = wieleKont ? konta : wynik;
    ustawienia.PlikTo(plikTo);
  }

  TFlagiPrzebiegu flagi;
  flagi.fStartHidden = true;
  const TWynikPrzebiegu w = MakeAll(ustawienia, okno, flagi);

  SPRAWDZ(CzytajPlik(wejscie) == tresc);
  SprawdzBezTymczasowych(kat);
  SprawdzBezTymczasowych(konta);
  const bool udany = w == TWynikPrzebiegu::Sukces || w == TWynikPrzebiegu::SukcesZRaportem;
  if (udany) {
    SPRAWDZ(CzytajPlik(kopia) == tresc);
    if (wieleKont) {
      for (const auto& e : fs::directory_iterator(konta)) SprawdzPlikImportu(e.path().string());
    } else {
      SprawdzPlikImportu(wynik);
    }
  } else {
    SPRAWDZ(!fs::exists(wynik));
    SPRAWDZ(!fs::exists(kopia));
    SPRAWDZ(fs::is_empty(konta));
  }
  return 0;
}
