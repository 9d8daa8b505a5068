#include "tests/support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/oShowRaportRtf.h"
#include "core/uStronyKodowe.h"
#include "shell/uFormaty.h"
#include "shell/uUstawienia.h"

namespace fs = std::filesystem;

std::string DaneTestowe(const std::string& aSciezka) { return std::string(TEST_DATA_DIR) + "/" + aSciezka; }
std::string KatalogWspolny() { return SHARED_DIR; }
std::string SciezkaCli() { return CLI_PATH; }

std::string Odczytaj(const std::string& aPlik) {
  std::ifstream f(aPlik, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void Zapisz(const std::string& aPlik, const std::string& aTresc) {
  std::ofstream f(aPlik, std::ios::binary | std::ios::trunc);
  f << aTresc;
}

bool Istnieje(const std::string& aSciezka) {
  std::error_code ec;
  return fs::exists(aSciezka, ec);
}

std::string W1250(const std::string& aUtf8) { return Utf8NaCp1250(aUtf8); }

TKatalogTymczasowy::TKatalogTymczasowy() {
  std::random_device rd;
  const auto baza = fs::temp_directory_path() / ("mt940zk-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(baza);
  fSciezka = baza.string();
}

TKatalogTymczasowy::~TKatalogTymczasowy() {
  std::error_code ec;
  // Files made read-only by a test must not keep the folder alive.
  for (const auto& e : fs::recursive_directory_iterator(fSciezka, ec))
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(fSciezka, ec);
}

TNagrywaczKomunikatow::TNagrywaczKomunikatow() { UstawKomunikaty(this); }
TNagrywaczKomunikatow::~TNagrywaczKomunikatow() { UstawKomunikaty(nullptr); }

void TNagrywaczKomunikatow::Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int) {
  fKomunikaty.push_back({aRodzaj, aTekst});
}

bool TNagrywaczKomunikatow::Zapytaj(const std::string& aTekst, int) {
  fKomunikaty.push_back({kPytanie, aTekst});
  return fOdpowiedz;
}

void TNagrywaczKomunikatow::PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) {
  fRaporty.push_back(aRaport.poz());
  fTytulyRaportow.push_back(aTytul);
}

bool TNagrywaczKomunikatow::Powiedzial(const std::string& aFragment) const {
  for (const auto& k : fKomunikaty)
    if (k.tekst.find(aFragment) != std::string::npos) return true;
  return false;
}

TWynikProcesu UruchomProces(const std::string& aProgram, const std::vector<std::string>& aArgumenty) {
  TKatalogTymczasowy tmp;
  const std::string out = tmp / "out", err = tmp / "err";
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(aProgram.c_str()));
    for (const auto& a : aArgumenty) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
    execv(aProgram.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  TWynikProcesu w;
  w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  w.stdoutTekst = Odczytaj(out);
  w.stderrTekst = Odczytaj(err);
  return w;
}

void TOknoTestowe::KrokPostepu() {
  ++fKroki;
  if (fPrzerwijPoKrokach >= 0 && fKroki >= fPrzerwijPoKrokach) fPrzerwij = true;
}

void TOknoTestowe::StartPostepu(long long aIle) {
  fMaksimum = aIle;
  fPrzerwij = false;
  ++fStarty;
}

void TOknoTestowe::KoniecPostepu() {
  fPrzerwij = false;
  ++fKonce;
}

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
