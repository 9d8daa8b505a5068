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
  bool uzgodniony = true;           // false: the statement is built to drop an operation
};

const std::vector<TWzorzec>& Wzorce() {
  static const std::vector<TWzorzec> wzorce = {
      {riMT940ING, "ing", {}},
      {riPekaoBizes24, "pekao", {}},
      {riBreBank, "bre", {}},
      // The second operation has no S034 after its amount: it is dropped, and
      // its statement does not add up.
      {riBankPocztowy,
       "pocztowy",
       {"Błąd w konwersji liczby zmiennoprzecinkowej w linni 2, typ Kwota oper.",
        "Wyciąg 00007, rachunek 13132000190000000012345678: saldo końcowe w pliku 625,00, z operacji 630,00 "
        "(różnica -5,00)"},
       false},
      {riHSBC, "hsbc", {}},
      // An entry date moves the side and amount; ":28:16" has no "/".
      {riBSBrodnica,
       "brodnica",
       {"Błąd w konwersji liczby zmiennoprzecinkowej w linni 1, typ Kwota oper.",
        "Błąd w konwersji liczby całkowitej w linni 2, typ Numer wyciągu",
        "Wyciąg bez numeru, rachunek 12948410100000123456789012: saldo końcowe w pliku 392,50, z operacji 387,50 "
        "(różnica 5,00)"},
       false},
      // An amount that ends its line keeps its decimals; a value wrapped onto
      // the next details line joins without a space.
      {riIBiznes24, "ibiznes24", {}},
      // ":28:15/1" is statement 15; /BI/ without "?" is cut to 26 characters;
      // the closing balance is no part of the last /PY/.
      {riCitiBankSapMT940, "citi_sap", {}},
      // Sub-field 38 with a country code keeps its text without check digits,
      // reported, and the file goes on; 26 digits get check digits in front
      // and lend 16 of them to the virtual account; the address is sub-field
      // 33 then 60; a wrapped description goes on; ":60M:" opens statement 2.
      {riMultiCashCollect,
       "multicash_collect",
       {"Błąd w konwersji rachunku w linni 2, typ Konto kontrah.: 'PL61109010140000071219812874' zawiera znaki "
        "inne niż cyfry, zapisany bez cyfr kontrolnych"}},
      // "123/1" is statement 123; the virtual account takes sub-field 30 that
      // comes after "~63SWRK" as well as one before it; ":60M:" gives the date
      // and the currency (EUR) of statement 2.
      {riPKO_BP, "pko_bp", {}},
      // ISO 8859-2 letters, "Treść" among them; lines after ":86:" are not
      // read; RC, RD and d as the side; the currency after "Kwota".
      {riPowerNET_MT940, "powernet", {}},
      {riFortis, "pnb_fortis", {}},
      {riParibasWalutowy, "pnb_walutowy", {}},
      // A letter in the account number of the second operation.
      {riDZBankPolska,
       "dz_bank",
       {"Błąd w konwersji rachunku w linni 2, typ Konto kontrah.: '10201026000012345678901X' zawiera znaki inne niż "
        "cyfry, zapisany bez cyfr kontrolnych"}},
      {riNord, "nord", {}},
      {riBSGostyn, "bs_gostynin", {}},
      // Spaces in the account number of the second operation.
      {riRaboBank,
       "rabobank",
       {"Błąd w konwersji rachunku w linni 2, typ Konto kontrah.: '10203040 1234 5678 9012 3456' zawiera znaki inne "
        "niż cyfry, zapisany bez cyfr kontrolnych"}},
      {riAlior, "alior", {}},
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
    // The import adds up to what the balances of the statements say.
    if (w.uzgodniony) {
      EXPECT_EQ(SaldoImportu(tmp / "import.txt"), BilansWyciagow(Odczytaj(Wejscie(w))).zmianaSald);
    }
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
