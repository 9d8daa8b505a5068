// Rules of the MT940 dialects that the hand-worked statements do not show
// on their own, and inputs that must neither crash nor hang a run.

#include <gtest/gtest.h>

#include "core/uKwota.h"
#include "core/uTekst.h"
#include "tests/converters/PomocMT940.h"

namespace {

const TRodzImport DIALEKTY[] = {
    riMT940ING,     riPekaoBizes24,     riBreBank,          riBankPocztowy, riHSBC,           riBSBrodnica,
    riIBiznes24,    riCitiBankSapMT940, riMultiCashCollect, riPKO_BP,       riPowerNET_MT940, riFortis,
    riDZBankPolska, riNord,             riParibasWalutowy,  riBSGostyn,     riRaboBank,       riAlior,
};

// One statement in the layout of the dialect around the given operation
// lines, opening with 100,00 and closing with aSaldoKoncowe.
std::string Wyciag(TRodzImport aId, const std::string& aWaluta, const std::string& aOperacja,
                   const std::string& aSaldoKoncowe) {
  // Some take the whole ":28C:" value, BS Brodnica reads ":28:".
  const bool calosc = aId == riBankPocztowy || aId == riBSGostyn || aId == riRaboBank || aId == riAlior;
  const std::string nr = aId == riBSBrodnica ? ":28:1/1" : calosc ? ":28C:1" : ":28C:1/1";
  return ":20:TEST\r\n:25:/PL61109010140000071219812874\r\n" + nr + "\r\n:60F:C170315" + aWaluta + "100,00\r\n" +
         aOperacja + ":62F:C170315" + aWaluta + aSaldoKoncowe + "\r\n";
}

// The closing balance of a statement that opens with 100,00 and holds one
// operation of the given import-line amounts.
std::string SaldoPo(const char* aPrzychod, const char* aRozchod) {
  const auto kwota = [](const char* a) { return *ParsujKwote(ZamienTekst(".", ",", a)); };
  return KwotaNaTekst(",", "", 100 * KWOTA_JEDNOSTKA + kwota(aPrzychod) - kwota(aRozchod));
}

// A well-formed operation line of each dialect: a credit of 123,45.
std::string Linia61(TRodzImport aId) {
  switch (aId) {
    case riMT940ING: return ":61:1703150315C000000000123,45S020REF";
    case riBankPocztowy: return ":61:1703150315C123,45S034REF";
    case riHSBC: return ":61:1703150315C0000123,45NTRFREF";
    case riBSBrodnica: return ":61:170315C123,45NTRFREF";
    case riIBiznes24: return ":61:170315CN123,45NTRFREF";
    case riPKO_BP: return ":61:1703150315C123,45NTRFREF";
    case riPowerNET_MT940: return ":61:170315C123,45FMSCREF";
    case riFortis:
    case riParibasWalutowy:
    case riDZBankPolska: return ":61:1703150315C123,45NTRFREF";
    case riBSGostyn: return ":61:170315170315CN123,45NTRFREF";
    default: return ":61:1703150315CN123,45NTRFREF";
  }
}

TEST(RegulyMT940, KwotaStronaIKolumnyPLNZLinii61) {
  struct {
    TRodzImport id;
    const char* waluta;
    const char* linia61;
    const char* przychod;
    const char* plnPrzychod;
    const char* rozchod;
    const char* plnRozchod;
  } przypadki[] = {
      // ING: no funds code, zero padding, the type S020 ends the amount; R moves everything one place
      // and turns the side round.
      {riMT940ING, "PLN", ":61:1703150315D000000000010,00S020", "0", "0", "10", "10"},
      {riMT940ING, "PLN", ":61:1703150315RC000000000001,50S020", "0", "0", "1.5", "1.5"},
      // Pekao: a PLN statement has the funds code N before the amount, a foreign one has not.
      {riPekaoBizes24, "PLN", ":61:1703150315DN12,00NTRF", "0", "0", "12", "12"},
      {riPekaoBizes24, "PLN", ":61:1703150315RCN12,00NTRF", "0", "0", "12", "12"},
      {riPekaoBizes24, "PLN", ":61:1703150315DNN12,00NTRF", "0", "0", "12", "12"},
      {riPekaoBizes24, "EUR", ":61:1703150315D7,50NTRF", "0", "0", "7.5", "0"},
      {riPekaoBizes24, "EUR", ":61:1703150315RD7,50NTRF", "7.5", "0", "0", "0"},
      // BRE: PLN only where the 16th character is the funds code N.
      {riBreBank, "EUR", ":61:1703150315CN5,00NTRF", "5", "5", "0", "0"},
      {riBreBank, "PLN", ":61:1703150315CR5,00NTRF", "5", "0", "0", "0"},
      {riBankPocztowy, "PLN", ":61:1703150315D20,00S034", "0", "0", "20", "20"},
      {riHSBC, "PLN", ":61:1703150315RC0000000500,00NTRF", "0", "0", "500", "500"},
      {riHSBC, "USD", ":61:1703150315D0000000500,00NTRF", "0", "0", "500", "0"},
      {riBSBrodnica, "PLN", ":61:170315d20,005NMSC", "0", "0", "20", "20"},
      // iBiznes24 and Minibank24: an amount that ends the line keeps its last decimal.
      {riIBiznes24, "PLN", ":61:170315DN34,56", "0", "0", "34.56", "34.56"},
      {riIBiznes24, "PLN", ":61:170315CN7,5", "7.5", "7.5", "0", "0"},
      {riMinibank24, "PLN", ":61:170315CN34,56", "34.56", "34.56", "0", "0"},
      {riIBiznes24, "PLN", ":61:170315RCE12,00NTRF", "0", "0", "12", "0"},
      // CitiDirect SAP: N after the mark is PLN, any other funds code no currency; the amount is counted from the
      // tag, also when the tag does not open the line.
      {riCitiBankSapMT940, "PLN", ":61:1703150315DD12,00NTRF", "0", "0", "12", "0"},
      {riCitiBankSapMT940, "PLN", " :61:1703150315CN12,00NTRF", "12", "12", "0", "0"},
      {riCitiBankSapMT940, "PLN", ":61:1703150315RDN12,00NTRF", "12", "12", "0", "0"},
      // MultiCash Collect: only N is dropped before the amount; a reversal in lower case moves it too.
      {riMultiCashCollect, "PLN", ":61:1703150315rcN000012,00NTRF", "0", "0", "12", "12"},
      {riMultiCashCollect, "PLN", ":61:1703150315DN12,5NTRF", "0", "0", "12.5", "12.5"},
      // PKO BP: the currency of the opening balance.
      {riPKO_BP, "EUR", ":61:1703150315RC12,00NTRF", "0", "0", "12", "0"},
      // db powerNET: no funds code, the amount ends at F; RD is a debit taken back, money in.
      {riPowerNET_MT940, "PLN", ":61:170315RD1234,56FMSC", "1234.56", "1234.56", "0", "0"},
      {riPowerNET_MT940, "USD", ":61:170315c12,00FMSC", "12", "0", "0", "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia61);
    const auto w = KonwertujTresc(
        p.id, Wyciag(p.id, p.waluta, std::string(p.linia61) + "\r\n:86:x\r\n", SaldoPo(p.przychod, p.rozchod)));
    ASSERT_EQ(w.linie.size(), 1u);
    const auto& pola = w.linie[0];
    EXPECT_EQ(pola[9], p.przychod);
    EXPECT_EQ(pola[10], p.plnPrzychod);
    EXPECT_EQ(pola[11], p.rozchod);
    EXPECT_EQ(pola[12], p.plnRozchod);
    EXPECT_EQ(pola[14], "2017-03-15");
    EXPECT_TRUE(w.raport.empty());
  }
}

// An amount the dialect cannot find is reported and its operation dropped,
// while the operations around it are written; the statement then does not
// add up, and the report says that too.
TEST(RegulyMT940, KwotaNieznalezionaJestZgloszonaAOperacjaPominieta) {
  struct {
    TRodzImport id;
    const char* linia61;
  } przypadki[] = {
      {riMT940ING, ":61:1703150315C000000000123,45NTRF"},  // no transaction type S
      {riPekaoBizes24, ":61:1703150315C"},
      {riBankPocztowy, ":61:1703150315C123,45S020"},  // no S034
      {riHSBC, ":61:1703150315C123,45STRF"},          // no N
      {riBSBrodnica, ":61:1703150315C123,45NTRF"},    // an entry date moves side and amount
      {riPKO_BP, ":61:1703150315CN123,45NTRF"},       // a funds code: the amount ends before it begins
      {riPowerNET_MT940, ":61:170315C123,45NTRF"},    // no F after the amount
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia61);
    const std::string operacje = Linia61(p.id) + "\r\n:86:a\r\n" + p.linia61 + "\r\n:86:b\r\n" + Linia61(p.id) + "\r\n";
    const auto w = KonwertujTresc(p.id, Wyciag(p.id, "PLN", operacje, "470,35"));
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
    ASSERT_EQ(w.linie.size(), 2u);
    EXPECT_EQ(w.linie[0][15], "1");
    EXPECT_EQ(w.linie[1][15], "3");
    EXPECT_EQ(w.raport, (std::vector<std::string>{
                            "Błąd w konwersji liczby zmiennoprzecinkowej w linni 2, typ Kwota oper.",
                            "Wyciąg 1, rachunek 61109010140000071219812874: saldo końcowe w pliku 470,35, "
                            "z operacji 346,90 (różnica 123,45)"}));
  }
}

// Whatever a statement file holds, the run ends, with no line raising an
// error; what does not convert only reaches the report. (An empty file is
// no statement at all: the run refuses it for every format.)
TEST(RegulyMT940, ZadneWejscieNieKonczyKonwersjiBledem) {
  std::string smieci;
  for (int i = 0; i < 4096; ++i) smieci.push_back(static_cast<char>((i * 37) & 0xFF));
  const std::string przypadki[] = {
      "\r\n\r\n\n",
      ":20:\n:25:\n:28C:\n:28:\n:60F:\n:60M:\n:61:\n:86:\n:62F:\n:62M:\n:64:\n",
      ":25:PL1\n:60F:C17\n:61:\n:86:~20x<20y;TYT.: z\n:61:17\n:61:170315C\n:61:1703150315C1\n:61:1703150315RC\n:62F:",
      ":86:~20x<27y;OD: z\n/ORDP/\n:86:\n:62F:C170315PLN1,00\n",
      "\x01\n-\x03\n\xEF\xBB\xBF:25:\xC3\x28\xFF\xFE\n:61:\xE2\x82\n:86:\xF0\x9F\x98\n",
      smieci,
  };
  for (const TRodzImport id : DIALEKTY) {
    for (const auto& tresc : przypadki) {
      SCOPED_TRACE(std::to_string(id) + ": " + tresc.substr(0, 40));
      const auto w = KonwertujTresc(id, tresc);
      // A file that is no statement of the format is told so, not failed by a line's error.
      if (w.wynik == TWynikPrzebiegu::Niepowodzenie) {
        ASSERT_FALSE(w.komunikaty.empty());
        EXPECT_TRUE(w.komunikaty.back().tekst.starts_with("Plik nie pasuje do formatu")) << w.komunikaty.back().tekst;
        EXPECT_TRUE(w.linie.empty());
      } else {
        EXPECT_TRUE(w.wynik == TWynikPrzebiegu::Sukces || w.wynik == TWynikPrzebiegu::SukcesZRaportem);
      }
      for (const auto& pola : w.linie) EXPECT_NE(pola[9] + pola[11], "00");  // no zero-amount lines
    }
  }
}

// A details line of a megabyte full of separators and markers still leaves
// exactly one operation with its amount.
TEST(RegulyMT940, LiniaMegabajtowaDajeJednaOperacje) {
  std::string dluga = ":86:";
  while (dluga.size() < (1u << 20)) dluga += "~20ab<27cd;OD: ef;TYT.: gh/~38 12<38PL 3:86:";
  for (const TRodzImport id : DIALEKTY) {
    SCOPED_TRACE(id);
    const auto w = KonwertujTresc(id, Wyciag(id, "PLN", Linia61(id) + "\r\n:86:x\r\n" + dluga + "\r\n", "223,45"));
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::Sukces);
    ASSERT_EQ(w.linie.size(), 1u);
    EXPECT_EQ(w.linie[0][9], "123.45");
    EXPECT_EQ(w.linie[0].size(), 26u);
  }
}

}  // namespace
