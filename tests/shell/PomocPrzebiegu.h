#pragma once
// Fixtures of the tests of whole runs, shared by the tests every system runs
// and those of one kind of system only (*_posix.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"
#include "shell/uUstawienia.h"
#include "tests/converters/PomocMT940.h"
#include "tests/support/TestSupport.h"

// A statement whose opening date does not convert: the run succeeds with a
// report entry (exit 3), so that a report document is written.
constexpr const char* WYCIAG_Z_RAPORTEM = ":25:X\r\n:28C:7\r\n:60F:C179999PLN0,00\r\n:61:1703150315C1,00NTRF\r\n";

// One statement of one own account, for per-account runs of BRE.
constexpr const char* WYCIAG_BRE =
    ":25:PL61109010140000071219812874\n:28C:1/1\n:60F:C170315PLN100,00\n:61:1703150315CN5,00NTRF\n:86:TYT.: x\n"
    ":62F:C170315PLN105,00\n";

inline std::string Powtorz(const std::string& aTekst, int aRazy) {
  std::string wynik;
  for (int i = 0; i < aRazy; ++i) wynik += aTekst;
  return wynik;
}

// A whole run in a folder of its own, with its settings there.
class Przebieg : public ::testing::Test {
 protected:
  void SetUp() override {
    wejscie = tmp / "wyciag.sta";
    wyjscie = tmp / "wynik.txt";
    Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
    u.PlikFrom(wejscie);
    u.PlikTo(wyjscie);
    okno.fPozycja = FormatOId(riBGZ)->Pozycja;
  }
  TWynikPrzebiegu Uruchom() { return MakeAll(u, okno, flagi); }

  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  TUstawienia u{tmp / "Mt904_2ZKSQL.ini"};
  TOknoTestowe okno;
  TFlagiPrzebiegu flagi;
  std::string wejscie, wyjscie;
};

// The same, with the format chosen by id and the error messages counted.
class Niezawodnosc : public Przebieg {
 protected:
  void Format(TRodzImport aId) { okno.fPozycja = FormatOId(aId)->Pozycja; }
  int Bledy(const std::string& aFragment) const {
    int ile = 0;
    for (const auto& k : kom.fKomunikaty) ile += k.rodzaj == kBlad && k.tekst.find(aFragment) != std::string::npos;
    return ile;
  }
};

// The console program itself, run from a folder of its own so that its
// settings file (beside the executable) belongs to the test.
class Konsola : public ::testing::Test {
 protected:
  void SetUp() override {
    program = tmp / NazwaCli();
    std::filesystem::copy_file(SciezkaCli(), SciezkaFs(program));
    wejscie = tmp / "wyciag.sta";
    Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  }
  TKatalogTymczasowy tmp;
  std::string program, wejscie;
};

// The same, with a statement that converts with a report entry.
class KonsolaNiezawodna : public Konsola {
 protected:
  void SetUp() override {
    Konsola::SetUp();
    Zapisz(wejscie, WYCIAG_Z_RAPORTEM);
  }
};
