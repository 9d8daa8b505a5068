// mt940zk-cli: the converter for calling programs. Every start performs one
// run the way a hidden start of the desktop program does; messages go to
// standard error and questions take their default answer.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/uPlatforma.h"
#include "core/uPliki.h"
#include "core/uRozpoznanie.h"
#include "core/uUslugi.h"
#include "shell/uFormaty.h"
#include "shell/uKomunikatyKonsoli.h"
#include "shell/uParametry.h"
#include "shell/uPrzebieg.h"
#include "shell/uUruchomienie.h"

namespace {

// Set only by NaSygnal and read by TOknoKonsoli::Przerwij. A volatile sig_atomic_t is the type a
// signal handler may write portably, so the handler does nothing else.
volatile std::sig_atomic_t gPrzerwij = 0;

// Only stores the flag. The conversion notices it the next time it asks Przerwij, so Ctrl+C or a
// termination request does not kill the process outright.
void NaSygnal(int) { gPrzerwij = 1; }

// Window for a run with no user. Progress and event calls do nothing, the chosen format and the
// several-files switch come from the settings, and no question is ever put. It holds a reference
// to the settings, so it must not outlive them; in Uruchom both live to the end of the function.
class TOknoKonsoli : public IOknoPrzebiegu {
 public:
  explicit TOknoKonsoli(TUstawienia& aUstawienia) : fUstawienia(aUstawienia) {}
  bool Przerwij() const override { return gPrzerwij != 0; }
  void KrokPostepu() override {}
  void PostepDo(long long) override {}
  void PrzepuscZdarzenia() override {}
  // Returns the format position saved in the settings, or -1 when FormatNaPozycji finds no format
  // there, e.g. when a saved position lies past the end of the list.
  int WybranaPozycja() const override {
    const int poz = fUstawienia.FormatSave();
    return FormatNaPozycji(poz) ? poz : -1;
  }
  bool WielePlikowZaznaczone() const override { return fUstawienia.WielePlik(); }
  // The input file is never asked for. The user is told which file from the settings will be read,
  // and returning true lets the run go on.
  bool WybierzPlikFrom() override {
    KomInformacja("Program konsolowy nie pyta o plik wejściowy; użyty zostanie plik: " + fUstawienia.PlikFrom(), 100);
    return true;
  }
  // The output name must be a directory when several files are selected and the chosen format
  // handles several accounts; otherwise it must be a file. A rejected name is reported and false
  // is returned.
  bool SprawdzPlikTo() override {
    const bool katalog = fUstawienia.WielePlik() && FormatWieleKont(FormatNaPozycji(WybranaPozycja()));
    if (const auto blad = SprawdzNazweWyjscia(fUstawienia.PlikTo(), katalog)) {
      KomInformacja(*blad, 100);
      return false;
    }
    return true;
  }
  void StartPostepu(long long) override {}
  void KoniecPostepu() override {}

 private:
  TUstawienia& fUstawienia;
};

// The highest position shown is one less than the number of formats in the list.
void PokazPomoc() {
  std::cout << "mt940zk-cli — konwersja wyciągów bankowych do pliku importu systemu ZENKORA PRO\n\n"
               "Użycie: mt940zk-cli [1] [-h] [-in PLIK] [-out PLIK|KATALOG] [-f POZYCJA] [-ask] [-auto 0|1]\n"
               "                   [-raport PLIK]\n\n"
               "  -in PLIK     plik wyciągu (zapisywany w ustawieniach jako PLIK_FROM)\n"
               "  -out PLIK    plik wynikowy, a przy wielu rachunkach katalog (PLIK_TO)\n"
               "  -f POZYCJA   pozycja formatu na liście, od 0 do " << ListaFormatow().size() - 1
            << " (RODZAJ_IMPORT_Z)\n"
               "  -ask         pytaj o plik wejściowy (ASK)\n"
               "  -auto 0|1    automatyczny start programu okienkowego (AUTO_START)\n"
               "  -h           uruchomienie ukryte (program konsolowy działa zawsze w ten sposób)\n"
               "  -raport PLIK zapisz raport konwersji (HTML, UTF-8) do pliku, gdy ma wpisy;\n"
               "               tylko program konsolowy, bez zapisu w ustawieniach\n"
               "  1            jako pierwszy argument: tylko usuń plik wejściowy\n"
               "               (gdy KASUJ_PLIK_FROM_GDY_PARAMETR=1)\n"
               "  --rozpoznaj PLIK  wypisz formaty, do których plik pasuje, najlepszy pierwszy\n"
               "               (kod 0, gdy pasuje do któregoś, 2, gdy do żadnego); nic nie konwertuje\n\n"
               "Kod wyjścia: 0 sukces, 3 sukces z wpisami w raporcie konwersji,\n"
               "             1 konwersja nieudana, 2 konwersja nie mogła się rozpocząć.\n\n"
               "Formaty (pozycja: nazwa):\n";
  for (const auto& f : ListaFormatow())
    std::cout << "  " << f.Pozycja << ": " << f.Opis << (f.Obslugiwany() ? "" : "  (jeszcze nieobsługiwany)") << "\n";
}

// Loads the settings from the program's directory and lets the arguments change them. It refuses
// to start (code 2) on a bad format or report option, runs the hidden conversion, and saves the
// settings whatever the result.
int Uruchom(const std::vector<std::string>& aArgumenty, TKomunikatyKonsoli& aKomunikaty) {
  TUstawienia ustawienia = UstawieniaProgramu(KatalogProgramu());
  const TStart start = PrzygotujStart(aArgumenty, ustawienia);
  // Notes on the arguments are printed but never stop the run.
  for (const std::string& uwaga : start.fParametry.fUwagi) std::cerr << uwaga << std::endl;
  if (start.fParametry.fBladFormatu) {
    KomBlad(*start.fParametry.fBladFormatu, 100);
    return 2;
  }
  if (const auto& raport = start.fParametry.fPlikRaportu) {
    if (raport->empty()) {
      KomBlad("Po opcji -raport brak nazwy pliku raportu.", 100);
      return 2;
    }
    // The report is written during the conversion, before the backup is
    // taken: over the input it would destroy the statement and its copy.
    if (!start.fParametry.FParamKasujPlikFrom) {
      // A delete-only start converts nothing, so its report name is not compared with the input
      // and output files.
      if (const auto blad = SprawdzPlikRaportu(*raport, ustawienia.PlikFrom(), ustawienia.PlikTo())) {
        KomBlad(*blad, 100);
        return 2;
      }
    }
    // From here on the console message sink, installed in main, knows where to write the report.
    aKomunikaty.fPlikRaportu = *raport;
  }

  TOknoKonsoli okno(ustawienia);
  TFlagiPrzebiegu flagi;
  // Always a hidden start, so questions take their default answer, as with -h.
  flagi.fStartHidden = true;
  flagi.fPodanoPlikInWParam = start.fParametry.fPodanoPlikInWParam;
  flagi.FParamKasujPlikFrom = start.fParametry.FParamKasujPlikFrom;
  TZapisano zapisano;
  // zapisano collects what the run wrote; TekstSukcesu reads it back below.
  const TWynikPrzebiegu wynik = MakeAll(ustawienia, okno, flagi, &zapisano);
  // The calling program's log learns what was written; a delete-only start wrote nothing.
  const bool udana = wynik == TWynikPrzebiegu::Sukces || wynik == TWynikPrzebiegu::SukcesZRaportem;
  if (udana && !flagi.FParamKasujPlikFrom) KomInformacja(TekstSukcesu(zapisano, ustawienia.PlikTo()), 100);

  // Settings are saved after every run that returns, failed ones too. The format position comes
  // from okno and is -1 when the saved one names no format.
  ZapiszCB(ustawienia);
  ZapiszPrzyZamknieciu(ustawienia, okno.WybranaPozycja());
  return KodWyjscia(wynik);
}

// "--rozpoznaj PLIK": the formats the file looks like, best first, with
// what tells so. Touches no settings and converts nothing.
int Rozpoznaj(const std::string& aPlik) {
  // A missing file gives 2, the same code as a file that matches no format.
  if (!PlikIstnieje(aPlik)) {
    std::cerr << "Brak pliku wejściowego: " << aPlik << std::endl;
    return 2;
  }
  // Only the beginning of the file, as PoczatekPliku returns it, is matched.
  const auto formaty = RozpoznajFormaty(PoczatekPliku(aPlik));
  if (formaty.empty()) {
    std::cout << "Plik nie pasuje do żadnego formatu z listy.\n";
    return 2;
  }
  for (const auto& r : formaty)
    std::cout << r.format->Pozycja << " — " << r.format->Opis << " (" << r.dopasowanie.dowody << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  PrzygotujKonsole();
  const std::vector<std::string> argumenty = ArgumentyProgramu(argc, argv);
  // Help and --rozpoznaj are looked for anywhere after the program name, before any settings are
  // loaded. Whichever comes first wins, and every other argument is ignored.
  for (std::size_t i = 1; i < argumenty.size(); ++i) {
    if (argumenty[i] == "--help" || argumenty[i] == "-?" || argumenty[i] == "/?") {
      PokazPomoc();
      return 0;
    }
    if (argumenty[i] == "--rozpoznaj") {
      // The file name is the next argument, whatever it looks like; no argument after the option
      // gives 2.
      if (i + 1 >= argumenty.size()) {
        std::cerr << "Po opcji --rozpoznaj brak nazwy pliku." << std::endl;
        return 2;
      }
      return Rozpoznaj(argumenty[i + 1]);
    }
  }
  // Handlers are installed only for a conversion; help and recognition have already returned.
  std::signal(SIGINT, NaSygnal);
  std::signal(SIGTERM, NaSygnal);
  TKomunikatyKonsoli komunikaty;
  // komunikaty lives until main returns, so every message of the run goes through it.
  UstawKomunikaty(&komunikaty);
  // A std::exception escaping the run is reported and ends with code 1. The settings are then not
  // saved, since saving comes after MakeAll inside Uruchom.
  try {
    return Uruchom(argumenty, komunikaty);
  } catch (const std::exception& e) {
    KomBlad(e.what(), 100);
    return 1;
  }
}
