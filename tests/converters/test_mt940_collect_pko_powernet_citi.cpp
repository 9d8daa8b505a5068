// MultiCash Collect, PKO BP, db powerNET and CitiDirect SAP: the rules their
// hand-worked statements do not show on their own.

#include <gtest/gtest.h>

#include "core/uKontoBankowe.h"
#include "core/uStronyKodowe.h"
#include "tests/converters/PomocMT940.h"

namespace {

// One statement of one credit of 10,00 with the given details lines.
std::string Wyciag(const std::string& a61, const std::vector<std::string>& aSzczegoly, const char* aWaluta = "PLN") {
  std::string t = ":20:T\r\n:25:PL61109010140000071219812874\r\n:28C:7/1\r\n:60F:C170315" + std::string(aWaluta) +
                  "0,00\r\n" + a61 + "\r\n";
  for (const auto& l : aSzczegoly) t += l + "\r\n";
  return t + ":62F:C170315" + aWaluta + "10,00\r\n-\r\n";
}

std::vector<std::string> JednaOperacja(TRodzImport aId, const std::string& a61,
                                       const std::vector<std::string>& aSzczegoly) {
  const auto w = KonwertujTresc(aId, Wyciag(a61, aSzczegoly));
  EXPECT_EQ(w.wynik, TWynikPrzebiegu::Sukces);
  EXPECT_EQ(w.linie.size(), 1u);
  return w.linie.empty() ? std::vector<std::string>(26) : w.linie[0];
}

std::string NRB(const std::string& aPodstawowy) { return CyfryKontrolneNRB(aPodstawowy) + aPodstawowy; }

TEST(PKOBP, WartoscBiegnieDoKoncaLinii) {
  const auto pola =
      JednaOperacja(riPKO_BP, ":61:1703150315C10,00NTRF", {":86:020~00X", "~20ZAPLATA~21FV 1", "~32A~33B"});
  EXPECT_EQ(pola[8], "ZAPLATA~21FV 1FV 1");
  EXPECT_EQ(pola[16], "A~33BB");
}

// The short virtual account gets the bank number of sub-field 30 wherever
// that stands among the details, and check digits in front.
TEST(PKOBP, KontoWirtualne) {
  const struct {
    const char* nazwa;
    std::vector<std::string> szczegoly;
    std::string wirtualne;
  } przypadki[] = {
      {"30 before", {":86:020~3010901014", "~63SWRK1234567890123456"}, NRB("109010141234567890123456")},
      {"30 after", {":86:020~63SWRK1234 5678 9012 3456", "~3010901014"}, NRB("109010141234567890123456")},
      {"no 30", {":86:020~63SWRK1234567890123456"}, NRB("1234567890123456")},
      {"26 digits", {":86:020~3010901014", "~63SWRK61109010140000071219812874"}, "61109010140000071219812874"},
      {"no digits", {":86:020~3010901014", "~63SWRK"}, ""},
      {"none", {":86:020~3010901014"}, ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(JednaOperacja(riPKO_BP, ":61:1703150315C10,00NTRF", p.szczegoly)[20], p.wirtualne);
  }
}

TEST(MultiCashCollect, AdresToPodpole33APotem60) {
  const struct {
    std::vector<std::string> szczegoly;
    const char* adres;
  } przypadki[] = {
      {{":86:166?20X?33JAN ?60UL. DLUGA 5"}, "JAN UL. DLUGA 5"},
      {{":86:166?20X?60UL. DLUGA 5", "?33JAN "}, "JAN UL. DLUGA 5"},
      {{":86:166?20X?33JAN ", "?60UL. DLUGA", " 5"}, "JAN UL. DLUGA 5"},
      {{":86:166?20X?33JAN"}, "JAN"},
      {{":86:166?20X?32JAN"}, ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.szczegoly.back());
    EXPECT_EQ(JednaOperacja(riMultiCashCollect, ":61:1703150315CN10,00NTRF", p.szczegoly)[17], p.adres);
  }
}

// Sub-field 38 and the payer's identifier: check digits go in front of
// digits only, and only 26 digits with them make the virtual account.
TEST(MultiCashCollect, KontoIKontoWirtualneZPodpola38) {
  const std::string cyfry26 = "12345678901234567890123456";
  const std::string nrb28 = NRB(cyfry26);
  const struct {
    std::string podpole38;
    std::string konto;
    std::string wirtualne;
    bool wpis;
  } przypadki[] = {
      {cyfry26, nrb28, nrb28.substr(0, 15) + nrb28.substr(27) + "AB1", false},
      {"109010140000071219812874", NRB("109010140000071219812874"), "AB1", false},
      {"PL" + cyfry26, "PL" + cyfry26, "AB1", true},
      {"", "", "AB1", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.podpole38);
    const auto w = KonwertujTresc(riMultiCashCollect, Wyciag(":61:1703150315CN10,00NTRF",
                                                             {":86:166?20X?32COLLECT:AB1 JAN", "?38" + p.podpole38,
                                                              "?21Y"}));
    ASSERT_EQ(w.linie.size(), 1u);
    EXPECT_EQ(w.linie[0][19], p.konto);
    EXPECT_EQ(w.linie[0][20], p.wirtualne);
    EXPECT_EQ(w.linie[0][8], "XY");
    EXPECT_EQ(w.raport.size(), p.wpis ? 1u : 0u);
  }
}

TEST(PowerNET, KontrahentOpisIWalutaZLinii86) {
  const std::string tresc = "Tre\xB6\xE6";  // ISO 8859-2, as the bank writes it
  const struct {
    std::string linia86;
    const char* konto;
    const char* kontrahent;
    std::string opis;
    const char* plnPrzychod;
  } przypadki[] = {
      // "Nadawca" wins over "Adresat".
      {":86:Adresat 111 A " + tresc + " X Nadawca 222 B " + tresc + " Y", "222", "B ",
       " X Nadawca 222 B " + Utf8NaCp1250("Treść") + " Y", "10"},
      {":86:PRZELEW WEWN; Kwota 10.00 EUR", "", "", "PRZELEW WEWN", "0"},
      {":86:Adresat  FIRMA", "", "", "Adresat  FIRMA", "10"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia86);
    const auto pola = JednaOperacja(riPowerNET_MT940, ":61:170315C10,00FMSC", {p.linia86});
    EXPECT_EQ(pola[19], p.konto);
    EXPECT_EQ(pola[16], p.kontrahent);
    EXPECT_EQ(pola[8], p.opis);
    EXPECT_EQ(pola[10], p.plnPrzychod);
  }
}

// A CitiDirect export (in US dollars): its operations add up to the change of
// its balances; the lines of zero amounts write nothing.
TEST(CitiDirectSAP, PrawdziwyWyciagZgadzaSieZSaldami) {
  const std::string plik = KatalogWspolny() + "/samples/real/mt940-citidirect/wolph_citi_mt940.txt";
  if (!Istnieje(plik)) GTEST_SKIP() << "brak pliku " << plik;
  const std::string tresc = Odczytaj(plik);
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  ASSERT_EQ(KonwertujTestowo(riCitiBankSapMT940, plik, tmp / "import.txt"), TWynikPrzebiegu::Sukces);
  int linii = 0;
  EXPECT_EQ(SaldoImportu(tmp / "import.txt", &linii), BilansWyciagow(tresc).zmianaSald);
  EXPECT_EQ(linii, 3);
  for (const auto& pola : PolaImportu(tmp / "import.txt")) {
    EXPECT_EQ(pola[2], "1");   // ":28:1/1"
    EXPECT_EQ(pola[12], "0");  // not PLN
    EXPECT_EQ(pola[8].rfind("SOMETHING FOO BAR", 0), 0u);
  }
}

}  // namespace
