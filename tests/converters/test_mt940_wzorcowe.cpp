// Each dialect converts its own small statement (tests/data/<dialect>/) into
// exactly the import file worked out by hand beside it, in a run of the
// program and through the console program.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/converters/PomocMT940.h"

namespace fs = std::filesystem;

namespace {

struct TWzorzec {
  TRodzImport id;
  const char* katalog;
  std::vector<std::string> raport;  // entries the statement is built to cause
};

const std::vector<TWzorzec>& Wzorce() {
  static const std::vector<TWzorzec> wzorce = {
      {riMT940ING, "ing", {}},
      {riPekaoBizes24, "pekao", {}},
      {riBreBank, "bre", {}},
      // The second operation has no S034 after its amount.
      {riBankPocztowy, "pocztowy", {"Błąd w konwersji liczby zmiennoprzecinkowej w linni 2, typ Kwota oper."}},
      {riHSBC, "hsbc", {}},
      // An entry date moves the side and amount; ":28:16" has no "/".
      {riBSBrodnica,
       "brodnica",
       {"Błąd w konwersji liczby zmiennoprzecinkowej w linni 1, typ Kwota oper.",
        "Błąd w konwersji liczby całkowitej w linni 2, typ Numer wyciągu"}},
  };
  return wzorce;
}

std::string Wejscie(const TWzorzec& w) { return DaneTestowe(std::string(w.katalog) + "/wyciag.sta"); }
std::string Oczekiwany(const TWzorzec& w) { return DaneTestowe(std::string(w.katalog) + "/oczekiwany.txt"); }

TEST(DialektyMT940, KazdyWzorzecDajeRecznieWyliczonyPlikImportu) {
  for (const auto& w : Wzorce()) {
    SCOPED_TRACE(w.katalog);
    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow nagrywacz;
    const TWynikPrzebiegu wynik = KonwertujTestowo(w.id, Wejscie(w), tmp / "import.txt");
    EXPECT_EQ(wynik, w.raport.empty() ? TWynikPrzebiegu::Sukces : TWynikPrzebiegu::SukcesZRaportem);
    EXPECT_EQ(Odczytaj(tmp / "import.txt"), Odczytaj(Oczekiwany(w)));
    EXPECT_EQ(TekstyRaportow(nagrywacz), w.raport);
  }
}

TEST(DialektyMT940, BreBankPiszePlikNaKazdyRachunek) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  const std::string katalog = tmp / "konta";
  fs::create_directory(katalog);
  EXPECT_EQ(KonwertujTestowo(riBreBank, DaneTestowe("bre/wyciag.sta"), katalog, true), TWynikPrzebiegu::Sukces);
  PorownajKatalogi(katalog, DaneTestowe("bre/oczekiwany_konta"));
}

class KonsolaMT940 : public KonsolaTestowa {};

TEST_F(KonsolaMT940, KazdyFormatKonwertujeZWierszaPolecen) {
  for (const auto& w : Wzorce()) {
    SCOPED_TRACE(w.katalog);
    const std::string wyjscie = fTmp / (std::string(w.katalog) + ".txt");
    const TWynikProcesu p = Uruchom(Wejscie(w), wyjscie, w.id, false);
    EXPECT_EQ(p.kod, w.raport.empty() ? 0 : 3) << p.stderrTekst;
    EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(Oczekiwany(w)));
  }
}

TEST_F(KonsolaMT940, BreBankZUstawieniemWielePlikowPiszeKatalogRachunkow) {
  const std::string katalog = fTmp / "konta";
  fs::create_directory(katalog);
  const TWynikProcesu p = Uruchom(DaneTestowe("bre/wyciag.sta"), katalog, riBreBank, true);
  EXPECT_EQ(p.kod, 0) << p.stderrTekst;
  PorownajKatalogi(katalog, DaneTestowe("bre/oczekiwany_konta"));
}

}  // namespace
