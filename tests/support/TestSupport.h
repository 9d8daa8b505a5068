#pragma once
// Shared helpers of the tests: a temporary folder per test, a message layer
// that records what the program said, and byte-exact file helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uUslugi.h"

std::string DaneTestowe(const std::string& aSciezka);  // path inside tests/data
std::string KatalogWspolny();                           // ../shared beside the project
std::string SciezkaCli();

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
  std::vector<std::vector<std::string>> fRaporty;  // plain lines of each report shown
  std::vector<std::string> fTytulyRaportow;
  bool fOdpowiedz = true;
};

struct TWynikProcesu {
  int kod = -1;
  std::string stdoutTekst;
  std::string stderrTekst;
};
// Runs a program with arguments (no shell), capturing its output.
TWynikProcesu UruchomProces(const std::string& aProgram, const std::vector<std::string>& aArgumenty);
