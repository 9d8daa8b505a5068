#include "shell/uTestFormatu.h"

#include <filesystem>

#include "core/CSVFile.h"
#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"

namespace fs = std::filesystem;

namespace {

// The window as the test run sees it: the same in everything but the
// per-account box, so that the temporary output is always one file.
class TOknoTestu : public IOknoPrzebiegu {
 public:
  explicit TOknoTestu(IOknoPrzebiegu& aOkno) : fOkno(aOkno) {}
  bool Przerwij() const override { return fOkno.Przerwij(); }
  void KrokPostepu() override { fOkno.KrokPostepu(); }
  void PostepDo(long long aPozycja) override { fOkno.PostepDo(aPozycja); }
  void PrzepuscZdarzenia() override { fOkno.PrzepuscZdarzenia(); }
  int WybranaPozycja() const override { return fOkno.WybranaPozycja(); }
  bool WielePlikowZaznaczone() const override { return false; }
  bool WybierzPlikFrom() override { return fOkno.WybierzPlikFrom(); }
  bool SprawdzPlikTo() override { return fOkno.SprawdzPlikTo(); }
  void StartPostepu(long long aIle) override { fOkno.StartPostepu(aIle); }
  void KoniecPostepu() override { fOkno.KoniecPostepu(); }

 private:
  IOknoPrzebiegu& fOkno;
};

// Puts the real output name back when the test run ends, however it ends.
class TPrzywrocPlikTo {
 public:
  explicit TPrzywrocPlikTo(TUstawienia& aUstawienia) : fUstawienia(aUstawienia), fPlikTo(aUstawienia.PlikTo()) {}
  ~TPrzywrocPlikTo() {
    try {
      fUstawienia.PlikTo(fPlikTo);
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
    }
  }
  TPrzywrocPlikTo(const TPrzywrocPlikTo&) = delete;
  TPrzywrocPlikTo& operator=(const TPrzywrocPlikTo&) = delete;

 private:
  TUstawienia& fUstawienia;
  std::string fPlikTo;
};

}  // namespace

std::string NazwaPlikuTestu(const std::string& aPlikFrom) { return NazwaZeSciezki(aPlikFrom) + ".MT940.Temp.txt"; }

TPlikTestu::TPlikTestu(const std::string& aPlikFrom) {
  int kod = 0;
  fKatalog = UtworzKatalogPrywatny(KatalogTymczasowy() + "mt940zk-test-", kod);
  if (kod != 0)
    throw EBlad("Nie można utworzyć katalogu tymczasowego w " + KatalogTymczasowy() + "\r\n" + OpisBleduSystemu(kod));
  fSciezka = PolaczSciezke(fKatalog, NazwaPlikuTestu(aPlikFrom));
}

TPlikTestu::~TPlikTestu() {
  // Failures are of no interest: the folder is private and in the temporary folder.
  std::error_code ec;
  fs::remove_all(SciezkaFs(fKatalog), ec);
}

TWynikPrzebiegu PrzebiegTestu(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno, TFlagiPrzebiegu aFlagi,
                              const std::string& aPlikFrom,
                              const std::function<void(const std::string&)>& aPokazTest) {
  aFlagi.fTest = true;
  TPrzywrocPlikTo przywroc(aUstawienia);
  if (!aOkno.SprawdzPlikTo()) return TWynikPrzebiegu::NieRozpoczety;

  aUstawienia.PlikFrom(aPlikFrom);
  TPlikTestu plik(aPlikFrom);
  aUstawienia.PlikTo(plik.Sciezka());
  TOknoTestu okno(aOkno);
  const TWynikPrzebiegu wynik = MakeAll(aUstawienia, okno, aFlagi);
  aPokazTest(plik.Sciezka());
  return wynik;
}

std::vector<std::vector<std::string>> CzytajPlikImportu(const std::string& aPlik) {
  // TAB-separated with no processing of the text. The import file never
  // quotes its fields, so a quote inside a name must not be read as one: no
  // text delimiter, and two quotes in different fields cannot glue them.
  TCsvFile czytnik(aPlik, '\t', '\0', false, false, false);
  czytnik.Run();
  std::vector<std::vector<std::string>> wiersze(czytnik.LiczbaWierszy());
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    for (std::size_t j = 0, ile = czytnik.LiczbaPol(i); j < ile; ++j) wiersze[i].emplace_back(czytnik.Pole(i, j));
  return wiersze;
}
