#pragma once
// Shared helpers of the tests: a temporary folder per test, a message layer
// that records what the program said, and byte-exact file helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uRodzImport.h"
#include "core/uUslugi.h"
#include "shell/uPrzebieg.h"

std::string DaneTestowe(const std::string& aSciezka);  // path inside tests/data
std::string KatalogWspolny();                           // ../shared beside the project
std::string SciezkaCli();
// The console program's file name on this system ("mt940zk-cli", "mt940zk-cli.exe").
std::string NazwaCli();

std::string Odczytaj(const std::string& aPlik);
void Zapisz(const std::string& aPlik, const std::string& aTresc);
bool Istnieje(const std::string& aSciezka);
// UTF-8 text of a test to the Windows-1250 bytes the program works in.
std::string W1250(const std::string& aUtf8);

// A fresh folder, removed with the object.
class TKatalogTymczasowy {
 public:
  TKatalogTymczasowy();
  ~TKatalogTymczasowy();
  TKatalogTymczasowy(const TKatalogTymczasowy&) = delete;
  TKatalogTymczasowy& operator=(const TKatalogTymczasowy&) = delete;
  const std::string& Sciezka() const { return fSciezka; }
  std::string operator/(const std::string& aNazwa) const { return fSciezka + "/" + aNazwa; }

 private:
  std::string fSciezka;
};

// Records messages and reports while bound; answers questions with fOdpowiedz.
class TNagrywaczKomunikatow : public IKomunikaty {
 public:
  struct TKomunikat {
    TRodzajKomunikatu rodzaj;
    std::string tekst;
  };
  TNagrywaczKomunikatow();
  ~TNagrywaczKomunikatow() override;
  void Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int aRozmiar) override;
  bool Zapytaj(const std::string& aTekst, int aRozmiar) override;
  void PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) override;

  bool Powiedzial(const std::string& aFragment) const;  // any message contains it
  std::vector<TKomunikat> fKomunikaty;
  std::vector<std::vector<std::string>> fRaporty;  // entry texts of each report shown
  std::vector<std::string> fTytulyRaportow;
  bool fOdpowiedz = true;
};

struct TWynikProcesu {
  int kod = -1;
  std::string stdoutTekst;
  std::string stderrTekst;
};
// Runs a program with arguments (no shell), capturing its output. The
// variables of aBezZmiennych are taken out of its environment. With a
// limit, a program still running after that many seconds is killed (kod -1).
TWynikProcesu UruchomProces(const std::string& aProgram, const std::vector<std::string>& aArgumenty,
                            const std::vector<std::string>& aBezZmiennych = {}, int aLimitSekund = 0);
// Starts a program with arguments without waiting for it; its output goes
// to the files aWyjscie and aBledy (discarded when empty). The process id.
int UruchomWTle(const std::string& aProgram, const std::vector<std::string>& aArgumenty,
                const std::string& aWyjscie = {}, const std::string& aBledy = {},
                const std::vector<std::string>& aBezZmiennych = {});
// Waits for a process started by UruchomWTle: its exit code, or minus the
// number of the signal that ended it. With a limit, a process still running
// after that many seconds is killed.
int Czekaj(int aPid, int aLimitSekund = 0);

// A window stand-in for runs in tests: the selected list position, the
// per-account box, an abort after a number of progress steps.
class TOknoTestowe : public IOknoPrzebiegu {
 public:
  bool Przerwij() const override { return fPrzerwij; }
  void KrokPostepu() override;
  void PostepDo(long long aPozycja) override;
  void PrzepuscZdarzenia() override { ++fZdarzenia; }
  int WybranaPozycja() const override { return fPozycja; }
  bool WielePlikowZaznaczone() const override { return fWielePlikow; }
  bool WybierzPlikFrom() override {
    ++fWyboryPliku;
    return fPlikWybrany;
  }
  bool SprawdzPlikTo() override { return fPlikToDobry; }
  void StartPostepu(long long aIle) override;
  void KoniecPostepu() override;

  int fPozycja = -1;
  bool fWielePlikow = false;
  bool fPlikToDobry = true;
  bool fPlikWybrany = true;  // false: the user cancels the input-file dialog
  bool fPrzerwij = false;
  long long fPrzerwijPoKrokach = -1;  // sets the abort flag after that many steps
  long long fKroki = 0, fZdarzenia = 0, fMaksimum = -1;
  long long fPostep = -1;  // where PostepDo moved the progress last
  int fWyboryPliku = 0, fStarty = 0, fKonce = 0;
};

// Converts aWejscie with the format of id aId through a whole run (settings
// in a temporary file, no backups kept) into aWyjscie.
TWynikPrzebiegu KonwertujTestowo(TRodzImport aId, const std::string& aWejscie, const std::string& aWyjscie,
                                 bool aWielePlikow = false);

// Reconciling a conversion with its statement file: the sum over statements of
// closing minus opening balance (":60F:"/":60M:" and ":62F:"/":62M:", D for
// debit), and the income minus the expense of the import lines (fields 10 and
// 12). Amounts in ten-thousandths.
struct TBilansWyciagow {
  long long zmianaSald = 0;  // sum of (closing - opening)
  int otwarc = 0, zamkniec = 0, operacji = 0;  // counts of :60x:, :62x:, :61:
};
TBilansWyciagow BilansWyciagow(const std::string& aTresc);
long long SaldoImportu(const std::string& aPlikImportu, int* aLinii = nullptr);
// The import file's lines split into their 26 fields (CR LF line ends).
std::vector<std::vector<std::string>> PolaImportu(const std::string& aPlikImportu);
