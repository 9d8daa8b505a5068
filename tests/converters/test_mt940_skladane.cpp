// The converters that read the whole statement file and cut it by tags:
// MT940 (BPH), VideoTel, CorpoInterComp and CitiBank Handlowy MT940. Each
// converts its own small statement into the import file worked out by hand
// beside it; the cases below show the rules one at a time.

#include <gtest/gtest.h>

#include <filesystem>

#include "converters/component/uPrzepiszDoPlikMT940.h"
#include "converters/component/uWycinkiTekstu.h"
#include "core/uPlikTekstowy.h"
#include "core/uTekst.h"
#include "shell/uFormaty.h"
#include "shell/uUstawienia.h"
#include "tests/converters/PomocMT940.h"

namespace fs = std::filesystem;

namespace {

struct TWzorzec {
  TRodzImport id;
  const char* katalog;
};

const TWzorzec WZORCE[] = {
    {riMT940, "bph"},                    // two statements, a reversal, the second closed by :62M:
    {riVideoTel, "videotel"},            // "<" sub-fields, check digits, amounts without padding
    {riCorpoInterComp, "corpointercomp"},  // two envelopes
    {riMT940GetIn, "citi_mt940"},        // slash codes, own currency and rate, reversals
};

std::string Wejscie(const TWzorzec& w) { return DaneTestowe(std::string(w.katalog) + "/wyciag.sta"); }
std::string Oczekiwany(const TWzorzec& w) { return DaneTestowe(std::string(w.katalog) + "/oczekiwany.txt"); }

std::string Linie(std::initializer_list<const char*> aLinie) {
  std::string tekst;
  for (const char* l : aLinie) tekst += std::string(l) + "\r\n";
  return tekst;
}

TEST(MT940Skladane, KazdyWzorzecDajeRecznieWyliczonyPlikImportu) {
  for (const auto& w : WZORCE) {
    SCOPED_TRACE(w.katalog);
    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow nagrywacz;
    EXPECT_EQ(KonwertujTestowo(w.id, Wejscie(w), tmp / "import.txt"), TWynikPrzebiegu::Sukces);
    EXPECT_EQ(Odczytaj(tmp / "import.txt"), Odczytaj(Oczekiwany(w)));
    EXPECT_TRUE(nagrywacz.fKomunikaty.empty());
    // The balances are the oracle: every operation arrives, on its side.
    const TBilansWyciagow bilans = BilansWyciagow(Odczytaj(Wejscie(w)));
    int linii = 0;
    EXPECT_EQ(SaldoImportu(tmp / "import.txt", &linii), bilans.zmianaSald);
    EXPECT_EQ(linii, bilans.operacji);
  }
}

TEST(MT940Skladane, KwotaCzytanaDoOstatniejCyfry) {
  const struct {
    const char* pole;
    bool spacje;
    const char* kwota;
    std::size_t koniec;
  } przypadki[] = {
      {"000000001234,56NTRF", false, "000000001234,56", 15},
      {"000000000001234NTRF", false, "000000000001234", 15},  // no comma: every digit
      {"100,5NTRF", false, "100,5", 5},                        // one decimal before the type
      {"1234,NTRF", false, "1234", 5},                         // a comma and no decimals
      {"250,:86:", false, "250", 4},
      {"1234,567", false, "1234,567", 8},
      {",50", false, ",50", 3},
      {"1 000,50NTRF", true, "1000,50", 8},
      {"1 000,50NTRF", false, "1", 1},
      {"1,2,3", false, "1,2", 3},
      {"NTRF", false, "", 0},
      {",", false, "", 0},
      {"", false, "", 0},
  };
  for (const auto& p : przypadki) {
    const TKwotaPola k = CzytajKwote(p.pole, p.spacje);
    EXPECT_EQ(k.tekst, p.kwota) << p.pole;
    EXPECT_EQ(k.koniec, p.koniec) << p.pole;
  }
}

// Tags and slash codes are found whatever the case of their letters; the text
// between two of them is counted as the program's TekstMiedzy counts it.
TEST(MT940Skladane, ZnacznikiBezWzgleduNaWielkoscLiter) {
  const struct {
    const char* tekst;
    const char* znacznik;
    std::size_t pozycja;
  } szukane[] = {
      {"x/bn/JAN/BN/", "/BN/", 1}, {"aaaaAbc", "abc", 4}, {"ABABC", "abc", 2}, {"abc", "abcd", std::string::npos},
      {"x:62m:", ":62M:", 1},      {"/B N/", "/BN/", std::string::npos},
  };
  for (const auto& s : szukane) EXPECT_EQ(ZnajdzBezWielkosci(s.tekst, s.znacznik), s.pozycja) << s.tekst;

  const struct {
    const char* tekst;
    const char* pierwszy;
    const char* drugi;
    const char* miedzy;
  } miedzy[] = {
      {"/ER/4,25/OA/EUR", "/ER/", "/OA/", "4,25"},
      {"/oa/EUR/py/x", "/OA/", "/PY/", "EUR"},
      {"/AB//BI/", "/AB/", "/BI/", ""},
      {"/OA/EUR", "/OA/", "/PY/", ""},           // no second code
      {"/PY/x/OA/EUR", "/OA/", "/PY/", ""},      // the second before the first
      {"0123456/BI/", "/AB/", "/BI/", "3456"},   // no first code: from its length on
  };
  for (const auto& m : miedzy) {
    EXPECT_EQ(Miedzy(m.tekst, m.pierwszy, m.drugi), m.miedzy) << m.tekst;
    EXPECT_EQ(TekstMiedzy(m.tekst, m.pierwszy, m.drugi), m.miedzy) << m.tekst;
  }
}

// One statement per case and what chosen fields of its lines hold.
struct TPole {
  int linia;  // from 0
  int pole;   // 1-26, as the import line numbers them
  std::string wartosc;
};
struct TPrzypadek {
  const char* nazwa;
  TRodzImport id;
  std::string tresc;
  std::size_t linii;
  std::vector<TPole> pola;
};

const std::string NAGLOWEK_BPH = Linie({":20:X", ":25:/61106000760000320000123456", ":28C:00001/001",
                                        ":60F:C170301PLN0,00"});
const std::string NAGLOWEK_CITI = Linie({":20:X", ":25:61103015080000000500217006", ":28C:7/1",
                                         ":60F:C170601PLN0,00"});
const std::string KOPERTA = "{1:F01BANKPLPWAXXX0000000000}{2:O940}{4:\r\n";

std::vector<TPrzypadek> Przypadki() {
  const std::string opis500(500, 'x');
  return {
      {"MT940 (BPH): the last operation ends before a closing :62M:", riMT940,
       NAGLOWEK_BPH + Linie({":61:1703150315CN000000000010,00NTRF", ":86:020^20Opis^32Nazwa", ":62M:C170315PLN10,00"}),
       1, {{0, 9, "Opis "}, {0, 10, "10"}, {0, 17, "Nazwa"}}},
      {"MT940 (BPH): an amount without a comma keeps all its digits", riMT940,
       NAGLOWEK_BPH + Linie({":61:1703150315CN000000000001234NTRF", ":86:020^20x", ":62F:C170315PLN1234,00"}), 1,
       {{0, 10, "1234"}, {0, 26, "TRF"}}},
      {"MT940 (BPH): one decimal before the type, the type right after an amount not padded", riMT940,
       NAGLOWEK_BPH + Linie({":61:1703150315CN100,5NMSC", ":86:020^20x", ":62F:C170315PLN100,50"}), 1,
       {{0, 10, "100.5"}, {0, 26, "MSC"}}},
      {"MT940 (BPH): a space after the code makes ';' the separator", riMT940,
       NAGLOWEK_BPH + Linie({":61:1703150315CN000000000001,00NTRF", ":86:020 00x;32NAZWA;20Opis", ":62F:C170315PLN1,00"}),
       1, {{0, 17, "NAZWA"}, {0, 9, "Opis "}}},
      {"MT940 (BPH): a separator of the list stays", riMT940,
       NAGLOWEK_BPH + Linie({":61:1703150315CN000000000001,00NTRF", ":86:020!00x!32NAZWA", ":62F:C170315PLN1,00"}),
       1, {{0, 17, "NAZWA"}}},
      {"MT940 (BPH): any other character: the first of the details separates", riMT940,
       NAGLOWEK_BPH + Linie({":61:1703150315CN000000000001,00NTRF", ":86:X20~X32NAZWA", ":62F:C170315PLN1,00"}), 1,
       {{0, 17, "NAZWA"}, {0, 25, "X20"}}},
      {"MT940 (BPH): a statement number that is no number counts the operations", riMT940,
       Linie({":25:/61106000760000320000123456", ":28C:ABCDE", ":60F:C170301PLN0,00",
              ":61:1703150315CN000000000001,00NTRF", ":86:020^20a", ":61:1703150315CN000000000001,00NTRF",
              ":86:020^20b", ":61:1703150315CN000000000001,00NTRF", ":86:020^20c", ":62F:C170315PLN3,00"}),
       3, {{0, 3, "1"}, {1, 3, "2"}, {2, 3, "3"}}},
      // The range walk stops at the first date that does not convert; such an
      // operation takes the date of the one before it.
      {"MT940 (BPH): a date that does not convert", riMT940,
       NAGLOWEK_BPH + Linie({":61:1703150315CN000000000001,00NTRF", ":86:020^20a", ":61:17XX160316CN000000000001,00NTRF",
                             ":86:020^20b", ":61:1703200320CN000000000001,00NTRF", ":86:020^20c",
                             ":62F:C170320PLN3,00"}),
       3, {{1, 15, "2017-03-15"}, {2, 15, "2017-03-20"}, {2, 1, "2017-03-15"}, {2, 2, "2017-03-15"}}},
      {"MT940 (BPH): a first operation without a date has none", riMT940,
       NAGLOWEK_BPH + Linie({":61:17XX150315CN000000000001,00NTRF", ":86:020^20a", ":62F:C170315PLN1,00"}), 1,
       {{0, 15, ""}, {0, 1, ""}}},
      {"VideoTel: an account that is not all digits gets no check digits", riVideoTel,
       NAGLOWEK_BPH + Linie({":61:1705020502C1,00NTRF", ":86:020<30ABC<31123<32X", ":62F:C170502PLN1,00"}), 1,
       {{0, 20, "ABC123"}}},
      {"VideoTel: without bank code and account number the account is empty", riVideoTel,
       NAGLOWEK_BPH + Linie({":61:1705020502C1,00NTRF", ":86:020<32X", ":62F:C170502PLN1,00"}), 1, {{0, 20, ""}}},
      {"CorpoInterComp: the description is cut to 499 characters", riCorpoInterComp,
       KOPERTA + Linie({":25:/61106000760000320000123456", ":28:1", ":60F:C170301PLN0,00", ":61:170315C1,00NTRF",
                        ":86:KONTO", "NAZWA"}) +
           opis500 + "\r\n" + Linie({":62F:C170315PLN1,00", "-}"}),
       1, {{0, 9, "NAZWA " + opis500.substr(0, 493)}, {0, 20, "KONTO"}, {0, 3, "1"}}},
      {"CorpoInterComp: the last envelope of a file cut short keeps its operations", riCorpoInterComp,
       KOPERTA + Linie({":25:/61106000760000320000123456", ":28:1", ":60F:C170301PLN0,00", ":61:170315D7,00NTRF",
                        ":86:KONTO", "NAZWA", ":62F:D170315PLN7,00"}),
       1, {{0, 12, "7"}, {0, 13, "7"}, {0, 17, "NAZWA"}}},
      {"CitiBank Handlowy: :28C: without '/' counts the operations", riMT940GetIn,
       Linie({":25:61103015080000000500217006", ":28C:7", ":60F:C170601PLN0,00", ":61:1706010601C1,00NTRF",
              ":86:/PY/a", ":61:1706010601C1,00NTRF", ":86:/PY/b", ":62F:C170601PLN2,00"}),
       2, {{0, 3, "1"}, {1, 3, "2"}, {0, 9, "a "}, {1, 16, "2"}}},
      {"CitiBank Handlowy: amounts with a comma and no or one decimal before a letter", riMT940GetIn,
       NAGLOWEK_CITI + Linie({":61:1706010601C1234,NTRF", ":86:/PY/a", ":61:1706010601D100,5NTRF", ":86:/PY/b",
                              ":62F:C170601PLN1133,50"}),
       2, {{0, 10, "1234"}, {1, 12, "100.5"}}},
      {"CitiBank Handlowy: no account without its \"/AB/\" columns", riMT940GetIn,
       NAGLOWEK_CITI + ":61:1706010601C1,00NTRF\r\n:86:/BO/ACME" + std::string(90, 'x') + "/BI/1/PY/a\r\n" +
           Linie({":62F:C170601PLN1,00"}),
       1, {{0, 20, ""}, {0, 22, ""}, {0, 17, ""}}},
      {"CitiBank Handlowy: each statement of a file with its own header values", riMT940GetIn,
       NAGLOWEK_CITI + Linie({":61:1706010601C1,00NTRF", ":86:/PY/pierwszy", ":61:1706020602C1,00NTRF",
                              ":86:/PY/drugi", ":62F:C170602PLN2,00", "-", ":20:Y",
                              ":25:27114020040000300201355387", ":28C:8/1", ":60F:C170701PLN0,00",
                              ":61:1707050705C1,00NTRF", ":86:/PY/trzeci", ":62F:C170705PLN1,00", "-"}),
       3,
       {{1, 9, "drugi "},
        {1, 2, "2017-06-02"},
        {2, 1, "2017-07-05"},
        {2, 3, "8"},
        {2, 6, "11402004"},
        {2, 16, "3"},
        {2, 9, "trzeci "}}},
  };
}

TEST(MT940Skladane, Przypadki) {
  for (const auto& p : Przypadki()) {
    SCOPED_TRACE(p.nazwa);
    const TWynikKonwersji w = KonwertujTresc(p.id, p.tresc);
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::Sukces);
    ASSERT_EQ(w.linie.size(), p.linii);
    for (const auto& pole : p.pola) {
      EXPECT_EQ(w.linie[static_cast<std::size_t>(pole.linia)][static_cast<std::size_t>(pole.pole - 1)],
                pole.wartosc)
          << "line " << pole.linia << ", field " << pole.pole;
    }
  }
}

// A file cut off inside a statement, before its closing balance: the
// operations read so far are written, the last one whole to the cut, and
// the run says the file may be incomplete (exit 3).
TEST(MT940Skladane, WyciagUcietyPrzedSaldemKoncowym) {
  for (const auto& w : WZORCE) {
    SCOPED_TRACE(w.katalog);
    const std::string pelny = Odczytaj(Wejscie(w));
    const TWynikKonwersji k = KonwertujTresc(w.id, pelny.substr(0, pelny.find(":62")));
    EXPECT_EQ(k.wynik, TWynikPrzebiegu::SukcesZRaportem);
    EXPECT_FALSE(k.linie.empty());
    bool powiedzial = false;
    for (const auto& kom : k.komunikaty)
      powiedzial |= kom.tekst.find("nie ma salda końcowego – plik może być niekompletny") != std::string::npos;
    EXPECT_TRUE(powiedzial);
  }
  const TWynikKonwersji k = KonwertujTresc(
      riMT940, NAGLOWEK_BPH + Linie({":61:1703150315CN000000000010,00NTRF", ":86:020^20Opis",
                                     ":61:1703160316DN000000000004,00NTRF", ":86:020^20Reszta"}));
  ASSERT_EQ(k.linie.size(), 2u);
  EXPECT_EQ(k.linie[1][8], "Reszta ");
  EXPECT_EQ(k.linie[1][11], "4");
}

// Input a converter cannot use fails with a message and leaves no output.
TEST(MT940Skladane, PlikBezWyciagowToPorazkaZKomunikatem) {
  std::string smieci;
  for (int i = 0; i < 20000; ++i) smieci.push_back(static_cast<char>((i * 7919 + i / 13) % 256));
  const std::string brakOperacji = "W pliku nie ma żadnej operacji (pola :61:)";
  const struct {
    const char* nazwa;
    std::string tresc;
    std::string komunikat;
  } wejscia[] = {
      {"empty file", "", "Plik wejściowy jest pusty: "},
      {"binary junk", smieci, brakOperacji},
      {"text without statements", "Wyciąg z rachunku\r\nbrak operacji\r\n", brakOperacji},
      {"statement without operations", NAGLOWEK_BPH + ":62F:C170301PLN0,00\r\n", brakOperacji},
  };
  for (const auto& f : WZORCE) {
    for (const auto& w : wejscia) {
      SCOPED_TRACE(std::string(f.katalog) + ": " + w.nazwa);
      TKatalogTymczasowy tmp;
      TNagrywaczKomunikatow nagrywacz;
      Zapisz(tmp / "wyciag.sta", w.tresc);
      EXPECT_EQ(KonwertujTestowo(f.id, tmp / "wyciag.sta", tmp / "import.txt"), TWynikPrzebiegu::Niepowodzenie);
      EXPECT_TRUE(nagrywacz.Powiedzial(w.komunikat));
      EXPECT_FALSE(Istnieje(tmp / "import.txt"));
    }
  }
}

TEST(MT940Skladane, CorpoInterCompBezKopertyNicNieKonwertuje) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  Zapisz(tmp / "wyciag.sta", NAGLOWEK_BPH + Linie({":61:170315C1,00NTRF", ":86:KONTO", ":62F:C170315PLN1,00", "-}"}));
  EXPECT_EQ(KonwertujTestowo(riCorpoInterComp, tmp / "wyciag.sta", tmp / "import.txt"),
            TWynikPrzebiegu::Niepowodzenie);
  EXPECT_TRUE(nagrywacz.Powiedzial("W pliku nie ma żadnego wyciągu w kopercie komunikatu SWIFT"));
  EXPECT_FALSE(Istnieje(tmp / "import.txt"));
}

// The converter of format aId called directly, as the run calls it.
struct TWywolanie {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  TWlascicielCichy wlasciciel;

  bool Konwertuj(TRodzImport aId, const std::string& aWejscie, const std::string& aWyjscie) {
    auto konwerter = FormatOId(aId)->FabrykaA(wlasciciel);
    TCzytnikLinii wejscie(aWejscie);
    TPlikWyjsciowy wyjscie(aWyjscie);
    return konwerter->Prztworz(wejscie, wyjscie);
  }
  int Liczba(TRodzajKomunikatu aRodzaj) const {
    int ile = 0;
    for (const auto& k : nagrywacz.fKomunikaty) ile += k.rodzaj == aRodzaj;
    return ile;
  }
};

// Whatever point a file is cut at, the conversion ends with no internal error
// and never writes more lines than the text has operations.
TEST(MT940Skladane, PlikUcietyWDowolnymMiejscu) {
  for (const auto& f : WZORCE) {
    const std::string tresc = Odczytaj(Wejscie(f));
    TWywolanie w;
    for (std::size_t dlugosc = 0; dlugosc <= tresc.size(); dlugosc += 3) {
      SCOPED_TRACE(std::string(f.katalog) + " cut at " + std::to_string(dlugosc));
      w.nagrywacz.fKomunikaty.clear();
      // New files rather than truncated ones, which the file system would flush.
      fs::remove(w.tmp / "wyciag.sta");
      fs::remove(w.tmp / "import.txt");
      const std::string ucieta = tresc.substr(0, dlugosc);
      Zapisz(w.tmp / "wyciag.sta", ucieta);
      const bool wynik = w.Konwertuj(f.id, w.tmp / "wyciag.sta", w.tmp / "import.txt");
      EXPECT_FALSE(w.nagrywacz.Powiedzial("Błąd konwersji."));
      const auto linie = PolaImportu(w.tmp / "import.txt");
      int operacji = 0;
      for (std::size_t p = ucieta.find(":61:"); p != std::string::npos; p = ucieta.find(":61:", p + 1)) ++operacji;
      EXPECT_LE(linie.size(), static_cast<std::size_t>(operacji));
      if (operacji == 0) {
        EXPECT_FALSE(wynik);
      }
      for (const auto& l : linie) EXPECT_EQ(l.size(), 26u);
    }
  }
}

// The progress moves once per input line, as the run counted them.
TEST(MT940Skladane, PostepKrokNaKazdaLinie) {
  for (const auto& f : WZORCE) {
    SCOPED_TRACE(f.katalog);
    TWywolanie w;
    EXPECT_TRUE(w.Konwertuj(f.id, Wejscie(f), w.tmp / "import.txt"));
    EXPECT_EQ(w.wlasciciel.fKroki, PoliczLinie(Wejscie(f)));
  }
}

TEST(MT940Skladane, PrzerwanieNicNieZapisujeIJestPorazka) {
  for (const auto& f : WZORCE) {
    SCOPED_TRACE(f.katalog);
    TWywolanie w;
    w.wlasciciel.fPrzerwij = true;
    EXPECT_FALSE(w.Konwertuj(f.id, Wejscie(f), w.tmp / "import.txt"));
    EXPECT_EQ(Odczytaj(w.tmp / "import.txt"), "");
  }
}

// A file that cannot be read further is said once, not once per line.
TEST(MT940Skladane, BladOdczytuRazIKoniec) {
  for (const auto& f : WZORCE) {
    SCOPED_TRACE(f.katalog);
    TWywolanie w;
    // Reading the process's own memory from address 0 fails with an I/O error.
    EXPECT_FALSE(w.Konwertuj(f.id, "/proc/self/mem", w.tmp / "import.txt"));
    EXPECT_EQ(w.Liczba(kBlad), 1);
    EXPECT_EQ(w.nagrywacz.fKomunikaty.size(), 1u);
  }
}

// A full disk is said once and ends the conversion.
TEST(MT940Skladane, BladZapisuRazIKoniec) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string tresc = NAGLOWEK_BPH;
  for (int i = 0; i < 2000; ++i) tresc += Linie({":61:1703150315CN000000000001,00NTRF", ":86:020^20Opis operacji"});
  tresc += ":62F:C170315PLN2000,00\r\n";
  TWywolanie w;
  Zapisz(w.tmp / "wyciag.sta", tresc);
  EXPECT_FALSE(w.Konwertuj(riMT940, w.tmp / "wyciag.sta", "/dev/full"));
  EXPECT_EQ(w.Liczba(kBlad), 1);
  EXPECT_TRUE(w.nagrywacz.Powiedzial("Błąd zapisu pliku"));
}

// The console program keeps its settings beside itself: a copy of it in a
// folder of its own runs with settings no other test touches.
class KonsolaMT940Skladane : public ::testing::Test {
 protected:
  void SetUp() override {
    fCli = fTmp / NazwaCli();
    fs::copy_file(SciezkaCli(), fCli);
    TUstawienia ustawienia(fTmp / NAZWA_PLIKU_USTAWIEN);
    ustawienia.IleKopi(0);
  }
  TWynikProcesu Uruchom(const std::string& aWejscie, const std::string& aWyjscie, TRodzImport aId) {
    return UruchomProces(fCli, {"-h", "-in", aWejscie, "-out", aWyjscie, "-f",
                                std::to_string(FormatOId(aId)->Pozycja)});
  }
  TKatalogTymczasowy fTmp;
  std::string fCli;
};

TEST_F(KonsolaMT940Skladane, KazdyFormatKonwertujeZWierszaPolecen) {
  for (const auto& w : WZORCE) {
    SCOPED_TRACE(w.katalog);
    const std::string wyjscie = fTmp / (std::string(w.katalog) + ".txt");
    const TWynikProcesu p = Uruchom(Wejscie(w), wyjscie, w.id);
    EXPECT_EQ(p.kod, 0) << p.stderrTekst;
    // Nothing but what was written.
    const auto linii = static_cast<long long>(PolaImportu(Oczekiwany(w)).size());
    EXPECT_EQ(p.stderrTekst, "Informacja: Konwersja zakończona sukcesem.\nZapisano " +
                                 LiczbaZOdmiana(linii, "operację", "operacje", "operacji") +
                                 " do pliku: " + wyjscie + "\n");
    EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(Oczekiwany(w)));
  }
}

TEST_F(KonsolaMT940Skladane, PorazkaMowiPrzyczyneNaWyjsciuBledow) {
  Zapisz(fTmp / "pusty.sta", "Wyciąg z rachunku\r\nbrak operacji\r\n");
  const TWynikProcesu p = Uruchom(fTmp / "pusty.sta", fTmp / "import.txt", riMT940);
  EXPECT_EQ(p.kod, 1);
  EXPECT_NE(p.stderrTekst.find("W pliku nie ma żadnej operacji (pola :61:)"), std::string::npos) << p.stderrTekst;
  EXPECT_FALSE(Istnieje(fTmp / "import.txt"));
}

// Statements whose lines do not lead from their opening balance to their
// closing one are told once, together, at the end; the lines stay as they
// are and the run counts as succeeded with warnings.
TEST(MT940Skladane, WyciagiKtoreSieNieZgadzajaWJednymKomunikacie) {
  const struct {
    TRodzImport id;
    std::string tresc;
    std::vector<std::string> teksty;  // of the one message, in order
  } przypadki[] = {
      {riMT940GetIn,
       NAGLOWEK_CITI + Linie({":61:1706010601C10,00NTRF", ":86:/PY/a", ":62F:C170601PLN15,00", "-", ":20:Y",
                              ":25:27114020040000300201355387", ":28C:8/1", ":60F:C170701PLN15,00",
                              ":61:1707050705D5,00NTRF", ":86:/PY/b", ":62F:C170705PLN10,00", "-", ":20:Z",
                              ":25:27114020040000300201355387", ":28C:9/1", ":60F:C170705PLN10,00",
                              ":61:1707060706RC1,00NTRF", ":86:/PY/c", ":62M:C170706PLN11,00"}),
       {"Wyciąg 7, rachunek 61103015080000000500217006: saldo końcowe w pliku 15,00, z operacji 10,00 (różnica 5,00)",
        "Wyciąg 9, rachunek 27114020040000300201355387: saldo końcowe w pliku 11,00, z operacji 9,00 (różnica "
        "2,00)"}},
      {riCorpoInterComp,
       KOPERTA + Linie({":25:/61106000760000320000123456", ":28:1", ":60F:C170301PLN0,00", ":61:170315D7,00NTRF",
                        ":86:KONTO", "NAZWA", ":62F:C170315PLN7,00", "-}"}),
       {"Wyciąg 1, rachunek 61106000760000320000123456: saldo końcowe w pliku 7,00, z operacji -7,00 (różnica "
        "14,00)"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.id));
    const TWynikKonwersji w = KonwertujTresc(p.id, p.tresc);
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
    std::string tekst;
    for (const auto& t : p.teksty) tekst += (tekst.empty() ? "" : "\r\n") + t;
    ASSERT_EQ(w.komunikaty.size(), 1u);
    EXPECT_EQ(w.komunikaty[0].rodzaj, kInformacja);
    EXPECT_EQ(w.komunikaty[0].tekst, tekst);
  }
}

}  // namespace
