#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/oShowRaportRtf.h"
#include "core/uPlatforma.h"
#include "core/uKwota.h"
#include "core/uTekst.h"
#include "core/uStronyKodowe.h"
#include "shell/uFormaty.h"
#include "shell/uUstawienia.h"

namespace fs = std::filesystem;

// TEST_DATA_DIR, SHARED_DIR, CLI_PATH and CLI_SUFFIX are supplied by the build.
std::string DaneTestowe(const std::string& aSciezka) { return std::string(TEST_DATA_DIR) + "/" + aSciezka; }
std::string KatalogWspolny() { return SHARED_DIR; }
std::string SciezkaCli() { return CLI_PATH; }
std::string NazwaCli() { return "mt940zk-cli" CLI_SUFFIX; }

// Binary mode keeps CR bytes; a file that cannot be opened reads as "".
std::string Odczytaj(const std::string& aPlik) {
  std::ifstream f(SciezkaFs(aPlik), std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Binary and truncating; a failed open is not reported.
void Zapisz(const std::string& aPlik, const std::string& aTresc) {
  std::ofstream f(SciezkaFs(aPlik), std::ios::binary | std::ios::trunc);
  f << aTresc;
}

// Any error while checking counts as not existing.
bool Istnieje(const std::string& aSciezka) {
  std::error_code ec;
  return fs::exists(SciezkaFs(aSciezka), ec);
}

std::string W1250(const std::string& aUtf8) { return Utf8NaCp1250(aUtf8); }

TKatalogTymczasowy::TKatalogTymczasowy() {
  std::random_device rd;
  // The process id and a random number keep folders apart, both across parallel test processes and
  // within one process.
  const auto baza = fs::temp_directory_path() / ("mt940zk-test-" + std::to_string(IdProcesu()) + "-" + std::to_string(rd()));
  fs::create_directories(baza);
  fSciezka = TekstSciezki(baza);
}

// Only error_code overloads are used, so the destructor never throws.
TKatalogTymczasowy::~TKatalogTymczasowy() {
  std::error_code ec;
  // Files made read-only by a test must not keep the folder alive.
  for (const auto& e : fs::recursive_directory_iterator(SciezkaFs(fSciezka), ec))
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(SciezkaFs(fSciezka), ec);
}

// From construction until destruction, messages go to this recorder. Destruction clears the sink
// rather than restoring an earlier one.
TNagrywaczKomunikatow::TNagrywaczKomunikatow() { UstawKomunikaty(this); }
TNagrywaczKomunikatow::~TNagrywaczKomunikatow() { UstawKomunikaty(nullptr); }

void TNagrywaczKomunikatow::Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int) {
  fKomunikaty.push_back({aRodzaj, aTekst});
}

// Every question is recorded as kPytanie and answered with the preset fOdpowiedz.
bool TNagrywaczKomunikatow::Zapytaj(const std::string& aTekst, int) {
  fKomunikaty.push_back({kPytanie, aTekst});
  return fOdpowiedz;
}

// Only each entry's text and the title are kept.
void TNagrywaczKomunikatow::PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) {
  std::vector<std::string> wpisy;
  for (const auto& p : aRaport.Pozycje()) wpisy.push_back(p.tekst);
  fRaporty.push_back(std::move(wpisy));
  fTytulyRaportow.push_back(aTytul);
}

bool TNagrywaczKomunikatow::Powiedzial(const std::string& aFragment) const {
  for (const auto& k : fKomunikaty)
    if (k.tekst.find(aFragment) != std::string::npos) return true;
  return false;
}

// Output is read after the wait and before the temporary folder is removed. Any negative code
// (signal, timeout, failed start) becomes −1.
TWynikProcesu UruchomProces(const std::string& aProgram, const std::vector<std::string>& aArgumenty,
                            const std::vector<std::string>& aBezZmiennych, int aLimitSekund) {
  TKatalogTymczasowy tmp;
  const std::string out = tmp / "out", err = tmp / "err";
  TWynikProcesu w;
  const int kod = Czekaj(UruchomWTle(aProgram, aArgumenty, out, err, aBezZmiennych), aLimitSekund);
  w.kod = kod < 0 ? -1 : kod;
  w.stdoutTekst = Odczytaj(out);
  w.stderrTekst = Odczytaj(err);
  return w;
}

// A negative fPrzerwijPoKrokach never stops the run. With 3, the third step sets fPrzerwij, and so
// does every step after it.
void TOknoTestowe::KrokPostepu() {
  ++fKroki;
  if (fPrzerwijPoKrokach >= 0 && fKroki >= fPrzerwijPoKrokach) fPrzerwij = true;
}

void TOknoTestowe::PostepDo(long long aPozycja) {
  fPostep = aPozycja;
  KrokPostepu();
}

// Both start and end clear fPrzerwij, so a stop request never carries over into the next progress
// run.
void TOknoTestowe::StartPostepu(long long aIle) {
  fMaksimum = aIle;
  fPrzerwij = false;
  ++fStarty;
}

void TOknoTestowe::KoniecPostepu() {
  fPrzerwij = false;
  ++fKonce;
}

// Runs MakeAll hidden, with settings in a throwaway folder and no copies. An unknown format id
// gives position −1.
TWynikPrzebiegu KonwertujTestowo(TRodzImport aId, const std::string& aWejscie, const std::string& aWyjscie,
                                 bool aWielePlikow) {
  TKatalogTymczasowy tmp;
  TUstawienia ustawienia(tmp / "ustawienia.ini");
  ustawienia.PlikFrom(aWejscie);
  ustawienia.PlikTo(aWyjscie);
  ustawienia.IleKopi(0);
  TOknoTestowe okno;
  const TFormat* format = FormatOId(aId);
  okno.fPozycja = format ? format->Pozycja : -1;
  okno.fWielePlikow = aWielePlikow;
  TFlagiPrzebiegu flagi;
  flagi.fStartHidden = true;
  return MakeAll(ustawienia, okno, flagi);
}

namespace {

// Format [C|D]YYMMDD CUR amount, so digits start at index 10. In C170315PLN1234,56 the amount is
// "1234,56". D makes the value negative, and a text shorter than 11 or an amount that cannot be
// parsed gives 0.
long long KwotaSalda(const std::string& aPoTagu) {
  // [C|D]YYMMDD CUR amount  e.g. C170315PLN1234,56
  if (aPoTagu.size() < 11) return 0;
  const bool debet = aPoTagu[0] == 'D';
  std::string kwota;
  for (std::size_t i = 10; i < aPoTagu.size(); ++i) {
    const char c = aPoTagu[i];
    if ((c >= '0' && c <= '9') || c == ',') kwota.push_back(c);
    else break;
  }
  const auto k = ParsujKwote(kwota);
  const long long v = k ? *k : 0;
  return debet ? -v : v;
}

}  // namespace

// CR and LF each end a line, so CRLF also yields an empty line, which matches no tag. Openings are
// subtracted and closings added. For the BGŻ sample this gives value(112,34) − value(100,00), with
// one :61: counted as one operation.
TBilansWyciagow BilansWyciagow(const std::string& aTresc) {
  TBilansWyciagow b;
  std::size_t od = 0;
  while (od < aTresc.size()) {
    std::size_t p = aTresc.find_first_of("\r\n", od);
    if (p == std::string::npos) p = aTresc.size();
    const std::string linia = aTresc.substr(od, p - od);
    od = p + 1;
    for (const char* tag : {":60F:", ":60M:"}) {
      const std::size_t t = linia.find(tag);
      if (t != std::string::npos) {
        b.zmianaSald -= KwotaSalda(linia.substr(t + 5));
        ++b.otwarc;
      }
    }
    for (const char* tag : {":62F:", ":62M:"}) {
      const std::size_t t = linia.find(tag);
      if (t != std::string::npos) {
        b.zmianaSald += KwotaSalda(linia.substr(t + 5));
        ++b.zamkniec;
      }
    }
    if (linia.find(":61:") != std::string::npos) ++b.operacji;
  }
  return b;
}

// Only CRLF ends a line, and a final CRLF adds no row. An empty line in the middle gives one row
// with a single empty field.
std::vector<std::vector<std::string>> PolaImportu(const std::string& aPlikImportu) {
  std::vector<std::vector<std::string>> wiersze;
  const std::string tresc = Odczytaj(aPlikImportu);
  std::size_t od = 0;
  while (od < tresc.size()) {
    std::size_t p = tresc.find("\r\n", od);
    if (p == std::string::npos) p = tresc.size();
    const std::string linia = tresc.substr(od, p - od);
    od = p + 2;
    std::vector<std::string> pola;
    std::size_t k = 0;
    for (;;) {
      const std::size_t t = linia.find('\t', k);
      pola.push_back(linia.substr(k, t == std::string::npos ? std::string::npos : t - k));
      if (t == std::string::npos) break;
      k = t + 1;
    }
    wiersze.push_back(std::move(pola));
  }
  return wiersze;
}

// Rows with fewer than 12 fields are skipped, but aLinii still counts them. Each row adds field 9
// minus field 11, with "." changed to "," before parsing and an unparsable field taken as 0.
long long SaldoImportu(const std::string& aPlikImportu, int* aLinii) {
  long long saldo = 0;
  const auto wiersze = PolaImportu(aPlikImportu);
  for (const auto& pola : wiersze) {
    if (pola.size() < 12) continue;
    const auto kwota = [](const std::string& s) {
      const auto k = ParsujKwote(ZamienTekst(".", ",", s));
      return k ? *k : 0;
    };
    saldo += kwota(pola[9]) - kwota(pola[11]);
  }
  if (aLinii) *aLinii = static_cast<int>(wiersze.size());
  return saldo;
}
