// Which formats a file looks like: every format's own statement is
// recognised among the best fits, foreign files fit none, and the markers
// are matched where they must stand.

#include <gtest/gtest.h>

#include "core/uRozpoznanie.h"
#include "shell/uFormaty.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(Rozpoznanie, ZnacznikWeWzorcuIMiejscu) {
  using M = TMiejsce;
  const struct {
    const char* tekst;
    TZnacznik znacznik;
    bool jest;
  } przypadki[] = {
      {":61:1703150315CN12,00", {":61:##########@N", nullptr, 1}, true},
      {":61:1703150315DN12,00", {":61:##########@N", nullptr, 1}, true},
      {":61:1703150315C12,00", {":61:##########@N", nullptr, 1}, false},
      {":61:17031503X5CN12,00", {":61:##########@N", nullptr, 1}, false},
      {"x\r\n110,2017", {"110,", nullptr, 1, M::PoczatekLinii}, true},
      {"x\n110,2017", {"110,", nullptr, 1, M::PoczatekLinii}, true},
      {"x,110,2017", {"110,", nullptr, 1, M::PoczatekLinii}, false},
      {"a,b,T\r\nc", {",T", nullptr, 1, M::KoniecLinii}, true},
      {"a,b,T", {",T", nullptr, 1, M::KoniecLinii}, true},
      {"a,b,Tx\r\n", {",T", nullptr, 1, M::KoniecLinii}, false},
      {"#", {"#", nullptr, 1}, false},  // "#" stands for a digit, not for itself
      {"", {":25:", nullptr, 1}, false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ZawieraZnacznik(p.tekst, p.znacznik), p.jest) << p.tekst << " / " << p.znacznik.wzorzec;
}

// The fixture of each format that converts, and its list position.
const struct {
  const char* plik;
  int pozycja;
} WZORCE[] = {
    {"bph/wyciag.sta", 0},           {"getin/wyciag.xml", 1},
    {"videotel/wyciag.sta", 2},      {"citi/wyciag.csv", 3},
    {"wbk_historia/historia.csv", 4}, {"corpointercomp/wyciag.sta", 5},
    {"citi_mt940/wyciag.sta", 6},    {"kb_vt55/wyciag.exp", 7},
    {"millennium/wyciag.csv", 8},    {"raiffeisen/wyciag.sta", 9},
    {"bre/wyciag.sta", 10},          {"multicash/wyciag.sta", 11},
    {"ing/wyciag.sta", 12},          {"hsbc/wyciag.sta", 13},
    {"bgz/wyciag.sta", 14},          {"pekao/wyciag.sta", 15},
    {"masscollect/wyciag.csv", 16},  {"wbk_ewyciag/wyciag.csv", 17},
    {"minibank24/wyciag.emt", 18},   {"kb24/wyciag.csv", 19},
    {"pocztowy/wyciag.sta", 20},     {"pbs_multicash/wyciag.sta", 21},
    {"bs_tychy/wyciag.sta", 22},     {"nordea/wyciag.csv", 23},
    {"pnb_fortis/wyciag.sta", 24},   {"dz_bank/wyciag.sta", 25},
    {"brodnica/wyciag.sta", 26},     {"masspayment/wyciag.csv", 27},
    {"nord/wyciag.sta", 28},         {"pnb_walutowy/wyciag.sta", 29},
    {"powernet_csv/dbpowernet_2017-05-31.csv", 30}, {"bs_gostynin/wyciag.sta", 31},
    {"rabobank/wyciag.sta", 32},     {"alior/wyciag.sta", 33},
    {"ibiznes24/wyciag.sta", 34},    {"multicash_collect/wyciag.sta", 35},
    {"powernet/wyciag.sta", 36},     {"pko_bp/wyciag.sta", 37},
    {"citi_sap/wyciag.sta", 38},
};

// Dialects of one layout cannot always be told apart: the format must be
// among those that fit best, and no format of another family may fit.
TEST(Rozpoznanie, KazdyWzorzecWsrodNajlepszych) {
  ASSERT_EQ(std::size(WZORCE), ListaFormatow().size());
  for (const auto& w : WZORCE) {
    SCOPED_TRACE(w.plik);
    const auto formaty = RozpoznajFormaty(PoczatekPliku(DaneTestowe(w.plik)));
    ASSERT_FALSE(formaty.empty());
    const int najlepsze = formaty.front().dopasowanie.punkty;
    bool wsrodNajlepszych = false;
    for (const auto& f : formaty)
      if (f.format->Pozycja == w.pozycja) wsrodNajlepszych = f.dopasowanie.punkty == najlepsze;
    EXPECT_TRUE(wsrodNajlepszych) << "pierwszy: " << formaty.front().format->Pozycja;
    const auto rodzina = [](const TFormat& f) { return std::string(f.Cechy->rodzina).substr(0, 3); };
    for (const auto& f : formaty) {
      EXPECT_EQ(rodzina(*f.format), rodzina(*FormatNaPozycji(w.pozycja))) << f.format->Pozycja;
    }
  }
}

TEST(Rozpoznanie, PlikObcyNiePasujeDoZadnegoFormatu) {
  std::string utf16;
  for (const char c : std::string(":20:X\r\n:25:PL61109010140000071219812874\r\n:28C:1\r\n:61:1703150315CN1,00")) {
    utf16.push_back(c);
    utf16.push_back('\0');
  }
  const std::string przypadki[] = {
      "",
      "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n",
      std::string("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + "wyciag.sta",
      "\xFF\xFE" + utf16,
      "Szanowni Państwo,\nw załączeniu wyciąg.\n",
  };
  for (const auto& p : przypadki) EXPECT_TRUE(RozpoznajFormaty(p).empty()) << p.substr(0, 12);
}

// A statement of a quiet day has no operation to tell the dialect by: it
// fits every MT940 format but CorpoInterComp, which needs its envelope.
TEST(Rozpoznanie, WyciagBezOperacjiPasujeDoKazdegoMT940) {
  const std::string wyciag = ":20:X\r\n:25:PL61109010140000071219812874\r\n:28C:1\r\n:60F:C170315PLN1,00\r\n"
                             ":62F:C170315PLN1,00\r\n-\r\n";
  int mt940 = 0;
  for (const auto& f : ListaFormatow())
    if (std::string(f.Cechy->rodzina) == "MT940") {
      ++mt940;
      EXPECT_EQ(DopasujFormat(wyciag, f).pasuje, f.Id != riCorpoInterComp) << f.Pozycja;
    }
  EXPECT_EQ(mt940, 29);
}

}  // namespace
