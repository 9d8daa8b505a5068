// Whatever file a CSV or XML format is given, its conversion ends: values
// that do not convert are reported, a file without a single row or tag of
// the format fails with a message and leaves no output.

#include <gtest/gtest.h>

#include "tests/converters/PomocMT940.h"

namespace {

enum TKoniec {
  BRAK,     // fails with a message, no output
  OBCY,     // converts nothing and is told it does not fit the format; no output
  RAPORT,   // one line per row, the report lists what did not convert
};

struct TFormatZlegoWejscia {
  TRodzImport id;
  // What an empty file, binary junk, a 10 MB line and unbalanced quotes give.
  TKoniec pusty, smieci, dlugaLinia, cudzyslowy;
};

}  // namespace

TEST(FormatyCSVXML, ZleWejscieKonczyKonwersje) {
  const std::string smieci("\0\x01\xFF,\"\0|\x1A;<W\xC3\r\n\x7F\x80\"\"\0,;|\r\n", 24);
  const std::string dlugaLinia = std::string(10 << 20, 'x') + "\r\n";
  const std::string cudzyslowy = "\"a,b|c;d\r\n\"\r\nx\"y\"z\"\r\n";
  struct {
    const char* opis;
    const std::string& tresc;
    std::size_t wierszy;
  } wejscia[] = {
      {"empty file", "", 0}, {"binary junk", smieci, 2}, {"a 10 MB line", dlugaLinia, 1}, {"unbalanced quotes", cudzyslowy, 3}};
  // Formats whose every row is an operation convert anything (a field longer
  // than any value is cut, with a report entry); the record formats find none
  // of their rows; eWyciąg takes its first row for the header whatever it
  // holds, finds no operation, and the file is told it does not look like
  // eWyciąg.
  const TFormatZlegoWejscia formaty[] = {
      {riMassCollectCSV, BRAK, BRAK, BRAK, BRAK}, {riMassPayment, BRAK, RAPORT, RAPORT, RAPORT},
      {riWBKeWyciag, BRAK, OBCY, OBCY, OBCY},  {riKB24CSV, BRAK, BRAK, BRAK, BRAK},
      {riNordeaCSV, BRAK, RAPORT, RAPORT, RAPORT}, {riPowerNET, BRAK, RAPORT, RAPORT, RAPORT},
      {riCitiBank, BRAK, BRAK, BRAK, BRAK},       {riWBK, BRAK, BRAK, BRAK, BRAK},
      {riGetin, BRAK, BRAK, BRAK, BRAK},
  };
  for (const auto& f : formaty) {
    const TKoniec konce[] = {f.pusty, f.smieci, f.dlugaLinia, f.cudzyslowy};
    for (std::size_t i = 0; i < std::size(wejscia); ++i) {
      SCOPED_TRACE(std::string(wejscia[i].opis) + ", format " + std::to_string(f.id));
      const TWynikKonwersji w = KonwertujTresc(f.id, wejscia[i].tresc);
      switch (konce[i]) {
        case BRAK: {
          EXPECT_EQ(w.wynik, TWynikPrzebiegu::Niepowodzenie);
          EXPECT_TRUE(w.linie.empty());
          bool komunikat = false;
          // An empty file is no statement of any format: the run says so before the converter starts.
          const char* poczatek = wejscia[i].tresc.empty() ? "Plik wejściowy jest pusty" : "Plik nie zawiera";
          for (const auto& k : w.komunikaty) komunikat |= k.rodzaj == kBlad && k.tekst.starts_with(poczatek);
          EXPECT_TRUE(komunikat);
          break;
        }
        case OBCY: {
          EXPECT_EQ(w.wynik, TWynikPrzebiegu::Niepowodzenie);
          EXPECT_TRUE(w.linie.empty());
          bool komunikat = false;
          for (const auto& k : w.komunikaty) komunikat |= k.tekst.starts_with("Plik nie pasuje do formatu „BZ WBK 24");
          EXPECT_TRUE(komunikat);
          break;
        }
        case RAPORT:
          EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
          EXPECT_EQ(w.linie.size(), wejscia[i].wierszy);
          for (const auto& l : w.linie) EXPECT_EQ(l.size(), 26u);
          EXPECT_FALSE(w.raport.empty());
          break;
      }
    }
  }
}
