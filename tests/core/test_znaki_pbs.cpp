/*
 * Checks KonwertujZnakiPBS, which turns CP852 bytes into CP1250. Each row of TabelaZnakowPL must
 * map from its kzCp852 column to its kzCp1250 column. A few other bytes map to their listed CP1250
 * bytes or to '?'. A string of all 256 byte values keeps its length and its lower 128 bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/uStronyKodowe.h"

TEST(ZnakiPBS, PolskieLiteryJakZCp852) {
  for (const auto& wiersz : TabelaZnakowPL) {
    const std::string cp852(1, static_cast<char>(wiersz[kzCp852]));
    // The byte streamed in hex names the failing input in the failure message.
    EXPECT_EQ(KonwertujZnakiPBS(cp852), std::string(1, static_cast<char>(wiersz[kzCp1250])))
        << std::hex << int(wiersz[kzCp852]);
  }
}

TEST(ZnakiPBS, InneLiteryLatin2ITylkoRamkiNaPytajnik) {
  struct {
    unsigned char cp852, cp1250;
  } przypadki[] = {
      {0x81, 0xFC},  // ü
      {0xE1, 0xDF},  // ß
      {0x9F, 0xE8},  // č
      {0xF5, 0xA7},  // §
      {0xFF, 0xA0},  // no-break space
      {0xC4, '?'},   // ─
      {0xDB, '?'},   // █
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(KonwertujZnakiPBS(std::string(1, static_cast<char>(p.cp852))),
              std::string(1, static_cast<char>(p.cp1250)))
        << std::hex << int(p.cp852);
}

TEST(ZnakiPBS, DlugoscIZnakiAsciiBezZmian) {
  std::string wszystkie;
  for (int b = 0; b < 256; ++b) wszystkie.push_back(static_cast<char>(b));
  const std::string wynik = KonwertujZnakiPBS(wszystkie);
  // ASSERT stops the test on a length mismatch, so the prefix comparison only runs on strings of
  // equal length; bytes 128 and above are not compared here.
  ASSERT_EQ(wynik.size(), wszystkie.size());
  EXPECT_EQ(wynik.substr(0, 128), wszystkie.substr(0, 128));  // tags, digits, punctuation, separators
}
