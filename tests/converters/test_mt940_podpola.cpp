// Numbered sub-fields of the details lines: the one-pass reader gives each
// code exactly what the marker search gives it (the text after the first
// occurrence of separator + code, up to the next separator), whatever the
// separator and however the codes repeat or touch.

#include <gtest/gtest.h>

#include "converters/mt940/uWspolneMT940.h"
#include "core/uTekst.h"

namespace {

// The sub-field as the dialects have always read it: presence as written,
// the value after the marker (letter case ignored) cut at the separator.
std::string PodpoleWzorcowe(const std::string& aLinia, const std::string& aSep, const std::string& aKod) {
  const std::string znacznik = aSep + aKod;
  if (aSep.empty() || !ZawieraTekst(aLinia, znacznik)) return {};
  return Utnij(TekstZa(aLinia, znacznik), aSep);
}

}  // namespace

TEST(PodpolaLinii, KazdyKodJakWyszukiwanieZnacznika) {
  const std::vector<std::string> linie = {
      "?20abc?21def",         "?21def?20abc?20ghi", "??20x?",          "?20",          "?2",
      "a?2b?20?21",           "2220x2?2012",        "X20a x20b?x20c",  "~38PL 61~20~",  ":86:051?00PRZELEW?2",
      "?20?20?20",            "",                   "?99end?00start", "<20a<<21b<",   "x?20y?",
      // Longer than the blocks the line is looked at in: separators on both
      // sides of their borders and in the last, overlapping one.
      "?20abcdefghijkl?21mnopqrstuvwxyz0123?22x?23", "2220x2?2012abcdefghij2222b2?20", "abcdefghijklmnopq~20x",
  };
  for (const std::string sep : {"?", "~", "<", "2", "x", "??", ""}) {
    for (const auto& linia : linie) {
      TPodpolaLinii podpola;
      podpola.Czytaj(linia, sep);
      for (int kod = 0; kod < 100; ++kod) {
        const std::string k = std::string(1, static_cast<char>('0' + kod / 10)) + static_cast<char>('0' + kod % 10);
        SCOPED_TRACE("separator '" + sep + "', linia '" + linia + "', kod " + k);
        ASSERT_EQ(podpola.Jest(kod), !sep.empty() && ZawieraTekst(linia, sep + k));
        ASSERT_EQ(podpola.Wartosc(kod), PodpoleWzorcowe(linia, sep, k));
        ASSERT_EQ(Podpole(linia, sep, k), PodpoleWzorcowe(linia, sep, k));
      }
      // The text up to the first separator, as a continued value is cut.
      if (!sep.empty()) {
        const std::string_view doSep = UtnijWidok(linia, sep);
        EXPECT_EQ(doSep, ZawieraTekst(linia, sep) ? linia.substr(0, PozycjaTekstu(sep, linia) - 1) : linia);
      }
      // The sub-field left open after the line, from the pass as from the search.
      TOtwartePodpole zWyszukiwania, zPrzejscia;
      zWyszukiwania.PoLinii(sep + "33x", sep);
      zPrzejscia.PoLinii(sep + "33x", sep);
      zWyszukiwania.PoLinii(linia, sep);
      zPrzejscia.PoLinii(podpola);
      EXPECT_EQ(zPrzejscia.CiagDalszy("dalej", sep).kod, zWyszukiwania.CiagDalszy("dalej", sep).kod)
          << "separator '" << sep << "', linia '" << linia << "'";
    }
  }
  // Codes that are more than two digits keep the marker search.
  EXPECT_EQ(Podpole("?63SWRK123?20x", "?", "63SWRK"), "123");
  EXPECT_EQ(Podpole("?63swrk9?63SWRK123", "?", "63SWRK"), "9");  // found ignoring case, as ever
}

TEST(PodpolaLinii, DopisaneWKolejnosciKodowNieLinii) {
  std::string opis;
  DopiszPodpola("?22c?21b?20a?20z", "?", {"20", "21", "22", "23"}, opis);
  EXPECT_EQ(opis, "abc");
  TPodpolaLinii podpola;
  podpola.Czytaj("~33 Sp. z o.o.~32Firma", "~");
  std::string nazwa;
  DopiszPodpola<32, 33>(podpola, nazwa);
  EXPECT_EQ(nazwa, "Firma Sp. z o.o.");
  // Another line read replaces the one before, whatever their lengths.
  podpola.Czytaj("~32Inna", "~");
  EXPECT_EQ(podpola.Wartosc(32), "Inna");
  EXPECT_FALSE(podpola.Jest(33));
}

// An account as banks print it, reduced as ever: every "PL" the text holds
// removed first, then the spaces, dashes and slashes.
TEST(KontoBezPL, JakUsuwanieKolejno) {
  for (const std::string konto : {"PL 61 1090-1014/0000 0712", "PPLL", "P L", "PL", "XPLPLY", "", "-PL-", "PLPLP",
                                  "LPL L", "0123456789ABCDEP/PL 61 1090-1014 0000 0712 1981 2874P",
                                  "PL12 3456 7890 1234 5678 9012 3456 PL"}) {
    std::string wzor = UsunWszystko(konto, "PL");
    for (const char* znak : {" ", "-", "/"}) wzor = UsunWszystko(wzor, znak);
    EXPECT_EQ(KontoBezPL(konto), wzor) << konto;
  }
}
