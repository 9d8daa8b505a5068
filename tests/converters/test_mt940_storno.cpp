// Reversal entries of the ":61:" line. RC takes a credit back (money out),
// RD a debit (money in): a statement with reversals must add up to the
// change of its balances in every dialect that reads them.

#include <gtest/gtest.h>

#include "converters/mt940/uWspolneMT940.h"
#include "tests/converters/PomocMT940.h"

namespace {

TEST(Storno, ZnakStronyIStorna) {
  const struct {
    const char* znak;
    TWinienMa strona;
  } przypadki[] = {
      {"C", wmKredyt}, {"c", wmKredyt}, {"CN5,00", wmKredyt},
      {"D", wmDebet}, {"d", wmDebet},
      {"RC", wmDebet}, {"rc", wmDebet}, {"rC", wmDebet}, {"RCN5,00", wmDebet},
      {"RD", wmKredyt}, {"rd", wmKredyt}, {"Rd", wmKredyt}, {"RD5,00NTRF", wmKredyt},
      // Marks the banks do not write count as money out, as they always did.
      {"R", wmDebet}, {"", wmDebet}, {"RX", wmDebet}, {"X", wmDebet}, {"1", wmDebet},
  };
  for (const auto& p : przypadki) EXPECT_EQ(StronaZnaku(p.znak), p.strona) << '"' << p.znak << '"';
}

// The operations of one statement: credit 100, debit 30, RC 20, RD 5, so the
// balance grows by 55,00 (with the letter after R read as the side it would
// grow by 85,00).
struct TDialekt {
  TRodzImport id;
  const char* nazwa;
  const char* c;
  const char* d;
  const char* rc;
  const char* rd;
  const char* naglowek86;
};

const TDialekt DIALEKTY[] = {
    {riMT940ING, "ING", "1703150315C000000000100,00S020", "1703150315D000000000030,00S020",
     "1703150315RC000000000020,00S020", "1703150315RD000000000005,00S020", ":86:020~20x"},
    {riPekaoBizes24, "Pekao", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315RDN5,00NTRF", ":86:020<20x"},
    {riHSBC, "HSBC", "1703150315C0000000100,00NTRF", "1703150315D0000000030,00NTRF", "1703150315RC0000000020,00NTRF",
     "1703150315RD0000000005,00NTRF", ":86:X"},
    {riBGZ, "BGZ", "1703150315C100,00NTRF", "1703150315D30,00NTRF", "1703150315RC20,00NTRF", "1703150315RD5,00NTRF",
     ":86:020?00x"},
    {riMultiCash, "MultiCash", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315RDN5,00NTRF", ":86:020?20x"},
    {riPBSMultiCash, "PBS", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315RDN5,00NTRF", ":86:020<20x"},
    {riTyskiBankSp, "BS Tychy", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315RDN5,00NTRF", ":86:020<20x"},
    // These read the :61: line at fixed places: the funds code and the
    // amount stand one character later after a reversal mark.
    {riBreBank, "BRE", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315RDN5,00NTRF", ":86:TYT.: x"},
    {riMT940Raifassen, "Raiffeisen", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315rdN5,00NTRF", ":86:020>20x"},
    {riMinibank24, "Minibank24", "170315CN100,00NTRF", "170315DN30,00NTRF", "170315RCN20,00NTRF",
     "170315RDN5,00NTRF", ":86:>20x"},
    {riMT940KredytBank, "Kredyt Bank", "1703150315C100,00", "1703150315D30,00", "1703150315RC20,00",
     "1703150315RD5,00", ":86:020<20x"},
    {riBSBrodnica, "BS Brodnica", "170315C100,00NTRF", "170315D30,00NTRF", "170315RC20,00NTRF", "170315rD5,00NTRF",
     ":86:12 3456"},
    {riIBiznes24, "iBiznes24", "170315CN100,00NTRF", "170315DN30,00NTRF", "170315RCN20,00NTRF", "170315RDN5,00NTRF",
     ":86:>20x"},
    {riCitiBankSapMT940, "CitiDirect SAP", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF",
     "1703150315RCN20,00NTRF", "1703150315rdN5,00NTRF", ":86:/PY/x"},
    {riMultiCashCollect, "MultiCash Collect", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF",
     "1703150315rcN20,00NTRF", "1703150315RDN5,00NTRF", ":86:020?20x"},
    {riPKO_BP, "PKO BP", "1703150315C100,00NTRF", "1703150315D30,00NTRF", "1703150315RC20,00NTRF",
     "1703150315rd5,00NTRF", ":86:020~20x"},
    {riPowerNET_MT940, "db powerNET", "170315C100,00FMSC", "170315D30,00FMSC", "170315RC20,00FMSC",
     "170315Rd5,00FMSC", ":86:x"},
    {riFortis, "PNB Paribas Fortis", "1703150315C100,00NTRF", "1703150315D30,00NTRF", "1703150315RC20,00NTRF",
     "1703150315rd5,00NTRF", ":86:x"},
    {riParibasWalutowy, "PNB Paribas Walutowy", "1703150315C100,00NTRF", "1703150315D30,00NTRF",
     "1703150315rC20,00NTRF", "1703150315RD5,00NTRF", ":86:/REMI/x"},
    {riDZBankPolska, "DZ Bank", "1703150315C100,00NTRF", "1703150315D30,00NTRF", "1703150315RC20,00NTRF",
     "1703150315RD5,00NTRF", ":86:020<20x"},
    {riNord, "DnB Nord", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315RdN5,00NTRF", ":86:020+20x"},
    {riBSGostyn, "BS Gostynin", "170315170315CN100,00NTRF", "170315170315DN30,00NTRF", "170315170315RCN20,00NTRF",
     "170315170315rdN5,00NTRF", ":86:<20x"},
    {riRaboBank, "RaboBank", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315RCN20,00NTRF",
     "1703150315RDN5,00NTRF", ":86:<20x"},
    {riAlior, "Alior", "1703150315CN100,00NTRF", "1703150315DN30,00NTRF", "1703150315rcN20,00NTRF",
     "1703150315RDN5,00NTRF", ":86:<20x"},
};

// The statement of the dialect with the given operations, from 1000,00 to
// the given closing balance.
std::string Wyciag(const TDialekt& d, std::initializer_list<const char*> aOperacje, const char* aSaldoKoncowe) {
  const std::string nr = d.id == riBSBrodnica ? ":28:1/1" : ":28C:1";
  std::string tresc = ":20:STORNO\r\n:25:PL61109010140000071219812874\r\n" + nr + "\r\n:60F:C170315PLN1000,00\r\n";
  for (const char* operacja : aOperacje) tresc += std::string(":61:") + operacja + "\r\n" + d.naglowek86 + "\r\n";
  return tresc + ":62F:C170315PLN" + aSaldoKoncowe + "\r\n";
}

TEST(Storno, WyciagZeStornamiUzgadniaSieZSaldami) {
  for (const auto& d : DIALEKTY) {
    SCOPED_TRACE(d.nazwa);
    const std::string tresc = Wyciag(d, {d.c, d.d, d.rc, d.rd}, "1055,00");

    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow kom;
    Zapisz(tmp / "wyciag.sta", tresc);
    ASSERT_EQ(KonwertujTestowo(d.id, tmp / "wyciag.sta", tmp / "import.txt"), TWynikPrzebiegu::Sukces);

    const TBilansWyciagow bilans = BilansWyciagow(tresc);
    ASSERT_EQ(bilans.zmianaSald, 550000);
    int linii = 0;
    EXPECT_EQ(SaldoImportu(tmp / "import.txt", &linii), bilans.zmianaSald);
    ASSERT_EQ(linii, 4);
    // Each reversal in its own column, not only the sum.
    const auto pola = PolaImportu(tmp / "import.txt");
    EXPECT_EQ(pola[2][9], "0");
    EXPECT_EQ(pola[2][11], "20");
    EXPECT_EQ(pola[3][9], "5");
    EXPECT_EQ(pola[3][11], "0");
  }
}

// A statement whose operations do not lead from its opening balance to its
// closing one gets one report entry that names both balances; the import
// lines stay as they are.
TEST(KontrolaSald, WyciagKtorySieNieZgadzaMaJedenWpis) {
  for (const auto& d : DIALEKTY) {
    SCOPED_TRACE(d.nazwa);
    // The account as the dialect reads it.
    const bool zPL = d.id == riBGZ || d.id == riMT940KredytBank || d.id == riBSGostyn || d.id == riRaboBank;
    const std::string konto = zPL ? "PL61109010140000071219812874" : "61109010140000071219812874";
    const std::string poczatek = "Wyciąg 1, rachunek " + konto + ": saldo końcowe w pliku ";
    const struct {
      std::string tresc;
      int linii;
      std::string wpis;
    } przypadki[] = {
        // The debit of 30,00 is missing from the file.
        {Wyciag(d, {d.c, d.rc, d.rd}, "1055,00"), 3, poczatek + "1 055,00, z operacji 1 085,00 (różnica -30,00)"},
        // Balances that count RC as money in: the reversal is booked out.
        {Wyciag(d, {d.c, d.d, d.rc, d.rd}, "1095,00"), 4, poczatek + "1 095,00, z operacji 1 055,00 (różnica 40,00)"},
    };
    for (const auto& p : przypadki) {
      const auto w = KonwertujTresc(d.id, p.tresc);
      EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
      EXPECT_EQ(w.linie.size(), static_cast<std::size_t>(p.linii));
      EXPECT_EQ(w.raport, std::vector<std::string>{p.wpis});
    }
  }
}

}  // namespace
