#pragma once
// The three ways a converter reaches outside itself: its owner (abort flag,
// progress, letting pending window events through), the message entry points
// and the conversion report. The window and the console program bind them.

#include <string>

class TfShowRaportRtf;

// The object every converter gets as its owner (the main window in the
// desktop program, the run's own owner in the console program).
class IWlasciciel {
 public:
  virtual ~IWlasciciel() = default;
  virtual bool Przerwij() const = 0;     // the user asked to stop the conversion
  virtual void KrokPostepu() = 0;         // advance the progress display by one
  // Moves the progress display to this point of its range; the MT940 engine
  // gives the bytes of its input read so far.
  virtual void PostepDo(long long aPozycja) = 0;
  virtual void PrzepuscZdarzenia() = 0;   // let pending window events through
};

// An owner that never aborts and shows nothing: for tests and benchmarks.
class TWlascicielCichy : public IWlasciciel {
 public:
  bool Przerwij() const override { return fPrzerwij; }
  void KrokPostepu() override { ++fKroki; }
  void PostepDo(long long aPozycja) override {
    ++fKroki;
    fPostep = aPozycja;
  }
  void PrzepuscZdarzenia() override {}
  bool fPrzerwij = false;
  long long fKroki = 0;    // moves of the progress display
  long long fPostep = -1;  // where PostepDo moved it last
};

enum TRodzajKomunikatu { kInformacja, kPytanie, kBlad };

// Message drawing and report showing, bound once per process.
class IKomunikaty {
 public:
  virtual ~IKomunikaty() = default;
  virtual void Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int aRozmiar) = 0;
  // Answer of a question: true for "Tak".
  virtual bool Zapytaj(const std::string& aTekst, int aRozmiar) = 0;
  // Shows a report that holds entries; returns when the user closes it.
  virtual void PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) = 0;
};

// Binds the process's message layer; nullptr restores the silent default
// (messages dropped, questions answered with their default "Tak").
void UstawKomunikaty(IKomunikaty* aKomunikaty);
IKomunikaty& Komunikaty();

// Message entry points. Texts are UTF-8; every caller passes the size 100.
void KomInformacja(const std::string& aTekst, int aRozmiar = 100);
bool KomPytanie(const std::string& aTekst, int aRozmiar = 100);
void KomBlad(const std::string& aTekst, int aRozmiar = 100);
