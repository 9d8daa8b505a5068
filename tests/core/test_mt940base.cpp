// The MT940 engine's dispatcher and flush, seen through a minimal dialect
// whose hooks follow the SWIFT layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/mt940Base.h"
#include "core/uBledy.h"
#include "core/uPlikTekstowy.h"
#include "core/uTekst.h"
#include "tests/support/TestSupport.h"

namespace {

// A minimal dialect: each hook returns the text after its tag, and the base class calls the hook
// that matches each line. The three public fields let a test make a hook fail or throw.
class TDialektTestowy : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;
  int fSzczegoly = 0;
  // When set, a details line holding "BOOM" throws EBlad; the test at BladJednejLinii uses it to
  // show that one failing line does not stop the conversion.
  bool fRzucNaLinii = false;
  // Returned as the rate of every operation; a test sets "1,0x" so that the rate fails to convert.
  std::string fKurs = "1";

 protected:
  std::string PobierzNrKonta(std::string_view l) override { return TekstZa(l, ":25:"); }
  // ":28:" is tried first, otherwise ":28C:"; whether a ":28:" line reaches this hook at all
  // depends on InnyTAG, as Tag28TylkoGdyWlaczony shows.
  std::string PobierzNrWyciagu(std::string_view l) override {
    return ZawieraTekst(l, ":28:") ? TekstZa(l, ":28:") : TekstZa(l, ":28C:");
  }
  // Kopiuj counts from 1: after ":60F:" comes "C170301PLN10,00", so characters 2..7 give "170301"
  // and characters 8..10 (used below) give "PLN".
  std::string PobierzDateOtwarcia(std::string_view l) override {
    return Kopiuj(ZawieraTekst(l, ":60F:") ? TekstZa(l, ":60F:") : TekstZa(l, ":60M:"), 2, 6);
  }
  std::string PobierzWalute(std::string_view l) override {
    return Kopiuj(ZawieraTekst(l, ":60F:") ? TekstZa(l, ":60F:") : TekstZa(l, ":60M:"), 8, 3);
  }
  std::string PobierzDateOper(std::string_view l) override { return Kopiuj(TekstZa(l, ":61:"), 1, 6); }
  TWinienMa PobierzStroneOper(std::string_view l) override {
    // 'C' is the credit side; any other character at position 7, 'D' included, is taken as debit.
    return ZnakNa(TekstZa(l, ":61:"), 7) == 'C' ? wmKredyt : wmDebet;
  }
  // In "170315C1234,50NTRF" the amount text starts at position 8, after the date and side letter,
  // and KwotaDoPrzecinka trims it.
  std::string PobierzKwoteOper(std::string_view l) override { return KwotaDoPrzecinka(Kopiuj(TekstZa(l, ":61:"), 8)); }
  std::string PobierzKursOper(std::string_view) override { return fKurs; }
  void PrzetworzSzczegoly(std::string_view l) override {
    if (fRzucNaLinii && ZawieraTekst(l, "BOOM")) throw EBlad("zepsuta linia");
    ++fSzczegoly;
    // The counterparty name is taken only while the base class has fTerazSzczegoly set, so a
    // ":86:" outside an operation sets nothing.
    if (fTerazSzczegoly && ZawieraTekst(l, ":86:")) fNazwaKontrah = TekstZa(l, ":86:");
  }
};

// Everything one conversion leaves behind, copied out before the temporary folder goes away.
struct TWynik {
  bool wynik = false;
  std::vector<std::vector<std::string>> linie;
  std::vector<std::vector<std::string>> raporty;
  std::vector<TNagrywaczKomunikatow::TKomunikat> komunikaty;
};

// Writes the text to a temporary .sta file and runs the dialect with a silent owner unless one is
// given. It reads the output back field by field. The recorder is made before the conversion, so
// it catches every report and message.
TWynik Konwertuj(const std::string& aTresc, const std::function<void(TDialektTestowy&)>& aUstaw = {},
                 TWlascicielCichy* aWlasciciel = nullptr) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  Zapisz(tmp / "w.sta", aTresc);
  TWlascicielCichy cichy;
  TDialektTestowy d(aWlasciciel ? *aWlasciciel : cichy);
  // Set before aUstaw, so a test's own setup comes last and can override it.
  d.WalutaJestWNagl(true);
  if (aUstaw) aUstaw(d);
  TCzytnikLinii wej(tmp / "w.sta");
  TWynik w;
  // false asks for one output file; TrybWieluRachunkow passes true and a folder instead.
  w.wynik = d.PrzetworzPlik(wej, tmp / "w.txt", false);
  w.linie = PolaImportu(tmp / "w.txt");
  w.raporty = kom.fRaporty;
  w.komunikaty = kom.fKomunikaty;
  return w;
}

// Account "11222222223333333333333333", statement number "5/1" that is no integer, opening date
// 2017-03-01 and currency PLN.
const std::string NAGLOWEK = ":20:X\r\n:25:11222222223333333333333333\r\n:28C:5/1\r\n:60F:C170301PLN10,00\r\n";

TEST(SilnikMT940, PelnaLiniaOperacji) {
  const TWynik w = Konwertuj(NAGLOWEK + ":61:170315C1234,50NTRF\r\n:86:O'NEIL\r\n:62F:C170315PLN1244,50\r\n");
  ASSERT_TRUE(w.wynik);
  ASSERT_EQ(w.linie.size(), 1u);
  // Column 5 is characters 3..10 of the account. Columns 9 and 10 hold the amount and, since the
  // currency is PLN, its PLN income; 11 is the debit side. Column 13 is the rate, 14 the operation
  // date, 15 its number within the statement and 16 the ":86:" name with the apostrophe gone.
  const std::vector<std::string> oczekiwane = {
      "2017-03-01", "2017-03-01", "0", "", "", "22222222", "", "0", "", "1234.5", "1234.5", "0", "0",
      "1", "2017-03-15", "1", "ONEIL", "", "", "", "", "", "", "", "", ""};
  // The statement number "5/1" is no integer: reported, written as 0.
  EXPECT_EQ(w.linie[0], oczekiwane);
  // The number in the message counts operations, not input lines: the header's error is reported
  // against operation 1.
  ASSERT_EQ(w.raporty.size(), 1u);
  EXPECT_NE(w.raporty[0].back().find("Błąd w konwersji liczby całkowitej w linni 1, typ Numer wyciągu"),
            std::string::npos);
}

TEST(SilnikMT940, ZnacznikiRozpoznawaneWedlugZasad) {
  // ":28c:" counts in lower case, ":60f:" does not; a tag anywhere in a line counts.
  const TWynik w = Konwertuj(
      ":25:11222222223333333333333333\r\nxx:28c:7\r\n:60F:C170301PLN0,00\r\n:60f:C180101PLN0,00\r\n"
      ":61:170315D2,00NTRF\r\n:86:A\r\n:62F:C170315PLN0,00\r\n");
  ASSERT_EQ(w.linie.size(), 1u);
  // "xx:28c:7" counts: a tag is found anywhere in a line and ":28c:" in lower case is accepted.
  // The opening date comes from ":60F:" (2017), not from ":60f:" (2018), and the 2,00 debit lands
  // in column 11.
  EXPECT_EQ(w.linie[0][2], "7");
  EXPECT_EQ(w.linie[0][0], "2017-03-01");
  EXPECT_EQ(w.linie[0][11], "2");
}

TEST(SilnikMT940, Tag28TylkoGdyWlaczony) {
  const std::string tresc = ":25:11222222223333333333333333\r\n:28:9\r\n:60F:C170301PLN0,00\r\n:61:170315C1,00NTRF\r\n";
  // Without InnyTAG the ":28:" line is ignored and the number column is "0"; at() makes a missing
  // output line a test failure rather than a bad access.
  EXPECT_EQ(Konwertuj(tresc).linie.at(0)[2], "0");
  EXPECT_EQ(Konwertuj(tresc, [](TDialektTestowy& d) { d.InnyTAG(true); }).linie.at(0)[2], "9");
}

TEST(SilnikMT940, NumeracjaOperacjiOdNowaWKazdymWyciagu) {
  const std::string wyciag = ":25:11222222223333333333333333\r\n:28C:1\r\n:60F:C170301PLN0,00\r\n"
                             ":61:170315C1,00NTRF\r\n:61:170315C2,00NTRF\r\n:62F:C170315PLN0,00\r\n";
  const TWynik w = Konwertuj(wyciag + wyciag);
  ASSERT_EQ(w.linie.size(), 4u);
  // Column 15 restarts at 1 in the second, identical statement.
  EXPECT_EQ(w.linie[0][15], "1");
  EXPECT_EQ(w.linie[1][15], "2");
  EXPECT_EQ(w.linie[2][15], "1");
  EXPECT_EQ(w.linie[3][15], "2");
}

TEST(SilnikMT940, WalutaPLNBezWzgleduNaWielkoscLiterAleBezSpacji) {
  struct {
    const char* waluta;
    const char* plnPrzychod;
  } przypadki[] = {{"PLN", "3"}, {"pln", "3"}, {"EUR", "0"}, {" PL", "0"}};
  for (const auto& p : przypadki) {
    const TWynik w = Konwertuj(":25:11222222223333333333333333\r\n:28C:1\r\n:60F:C170301" + std::string(p.waluta) +
                               "0,00\r\n:61:170315C3,00NTRF\r\n:62F:C170315PLN0,00\r\n");
    ASSERT_EQ(w.linie.size(), 1u) << p.waluta;
    // The currency match ignores case ("pln"), but " PL" with a leading space is not PLN, so its
    // PLN income column stays "0".
    EXPECT_EQ(w.linie[0][9], "3");
    EXPECT_EQ(w.linie[0][10], p.plnPrzychod) << p.waluta;
  }
}

TEST(SilnikMT940, ZeroweIBledneKwotyNiePowstajaJakoLinie) {
  // A zero amount and the unreadable "XYZ" give no output line. Only "XYZ" is reported, as
  // operation 2, because the zero one is counted too.
  const TWynik w = Konwertuj(NAGLOWEK + ":61:170315C0,00NTRF\r\n:61:170315CXYZ\r\n:61:170315D-5,5NTRF\r\n:62F:C0\r\n");
  // A negative amount keeps its sign in the column of its side.
  ASSERT_EQ(w.linie.size(), 1u);
  EXPECT_EQ(w.linie[0][11], "-5.5");
  ASSERT_EQ(w.raporty.size(), 1u);
  bool kwota = false;
  for (const auto& l : w.raporty[0])
    kwota = kwota || l.find("liczby zmiennoprzecinkowej w linni 2, typ Kwota oper.") != std::string::npos;
  EXPECT_TRUE(kwota);
}

TEST(SilnikMT940, BlednaDataOtwarciaDajeDwaWpisyIPustePola) {
  const TWynik w = Konwertuj(":25:11222222223333333333333333\r\n:28C:1\r\n:60F:C179901PLN0,00\r\n"
                             ":61:170315C1,00NTRF\r\n:62F:C0\r\n");
  ASSERT_EQ(w.linie.size(), 1u);
  // Month 99 in "179901" makes the opening date unreadable; both date columns are then empty and
  // each gets its own report entry.
  EXPECT_EQ(w.linie[0][0], "");
  EXPECT_EQ(w.linie[0][1], "");
  ASSERT_EQ(w.raporty.size(), 1u);
  const auto& r = w.raporty[0];
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NE(r[0].find("Błąd w konwersji daty w linni 1, typ Data otwarcia"), std::string::npos);
  EXPECT_NE(r[1].find("Błąd w konwersji daty w linni 1, typ Data zamknięcia"), std::string::npos);
}

// Each operation carries its statement's fields, and what of them does not
// convert is reported for each operation; the next statement brings its own.
TEST(SilnikMT940, PolaWyciaguWKazdejOperacji) {
  // The first statement has a bad number ("A/1") and a bad date, so each of its two operations
  // reports three errors. The second statement is valid and brings its own account and number.
  const TWynik w = Konwertuj(
      ":25:11222222223333333333333333\r\n:28C:A/1\r\n:60F:C179901PLN0,00\r\n"
      ":61:170315C1,00NTRF\r\n:61:170316C2,00NTRF\r\n:62F:C170316PLN3,00\r\n"
      ":25:11444444443333333333333333\r\n:28C:2\r\n:60F:C170317PLN0,00\r\n:61:170317D1,00NTRF\r\n:62F:D170317PLN1,00\r\n");
  ASSERT_EQ(w.linie.size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_EQ(std::vector<std::string>(w.linie[i].begin(), w.linie[i].begin() + 8),
              (std::vector<std::string>{"", "", "0", "", "", "22222222", "", "0"}));
  }
  EXPECT_EQ(std::vector<std::string>(w.linie[2].begin(), w.linie[2].begin() + 8),
            (std::vector<std::string>{"2017-03-17", "2017-03-17", "2", "", "", "44444444", "", "0"}));
  ASSERT_EQ(w.raporty.size(), 1u);
  const auto& r = w.raporty[0];
  // Six entries: three per operation, in the order opening date, closing date, statement number; i
  // % 3 picks the kind and i < 3 the operation.
  ASSERT_EQ(r.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string lp = i < 3 ? "1" : "2";
    const char* typ[] = {"daty w linni " , "daty w linni ", "liczby całkowitej w linni "};
    const char* etykieta[] = {", typ Data otwarcia", ", typ Data zamknięcia", ", typ Numer wyciągu"};
    EXPECT_NE(r[i].find(std::string("Błąd w konwersji ") + typ[i % 3] + lp + etykieta[i % 3]), std::string::npos) << r[i];
  }
}

// A rate that does not convert is 0 in every operation and reported for each.
TEST(SilnikMT940, BlednyKursWKazdejOperacji) {
  // With the rate "1,0x" column 13 is "0" and one entry is added per operation; substr drops
  // whatever precedes "Błąd" in an entry.
  const TWynik w = Konwertuj(NAGLOWEK + ":61:170315C1,00NTRF\r\n:61:170316C2,00NTRF\r\n:62F:C170316PLN13,00\r\n",
                             [](TDialektTestowy& d) { d.fKurs = "1,0x"; });
  ASSERT_EQ(w.linie.size(), 2u);
  EXPECT_EQ(w.linie[0][13], "0");
  EXPECT_EQ(w.linie[1][13], "0");
  ASSERT_EQ(w.raporty.size(), 1u);
  std::vector<std::string> kursy;
  for (const auto& r : w.raporty[0])
    if (r.find("Kurs oper.") != std::string::npos) kursy.push_back(r.substr(r.find("Błąd")));
  EXPECT_EQ(kursy, (std::vector<std::string>{"Błąd w konwersji liczby zmiennoprzecinkowej w linni 1, typ Kurs oper.",
                                             "Błąd w konwersji liczby zmiennoprzecinkowej w linni 2, typ Kurs oper."}));
}

TEST(SilnikMT940, ZadnaOperacjaNieGinieBezSaldaZamkniecia) {
  // The file ends, and a statement is followed by the next ":25:", without a closing balance.
  const TWynik w = Konwertuj(":25:11222222223333333333333333\r\n:28C:1\r\n:60F:C170301PLN0,00\r\n"
                             ":61:170315C1,00NTRF\r\n:86:PIERWSZA\r\n"
                             ":25:11999999993333333333333333\r\n:28C:2\r\n:60F:C170302PLN0,00\r\n"
                             ":61:170316D2,00NTRF\r\n:86:DRUGA\r\n");
  // Column 16 holds each operation's ":86:" text and column 5 its own account slice, so a new
  // ":25:" without a closing balance still writes the open operation. The report names the last
  // statement's number and full account.
  ASSERT_EQ(w.linie.size(), 2u);
  EXPECT_EQ(w.linie[0][16], "PIERWSZA");
  EXPECT_EQ(w.linie[0][5], "22222222");
  EXPECT_EQ(w.linie[1][16], "DRUGA");
  EXPECT_EQ(w.linie[1][5], "99999999");
  // Only the end of the file tells that a statement was cut off.
  EXPECT_EQ(w.raporty, std::vector<std::vector<std::string>>{{"Wyciąg 2, rachunek 11999999993333333333333333 nie ma "
                                                              "salda końcowego – plik może być niekompletny"}});
}

TEST(SilnikMT940, WyciagZeStopkaAlboSaldemKoncowymJestKompletny) {
  // Each ending marks the statement complete: a footer "-" (alone or with a following byte),
  // ":62M:", or ":62F:" followed by more tags. Each gives one line and no report.
  for (const char* koniec : {"-\r\n", "-\x03\r\n", "-}\r\n", ":62M:C170301PLN11,00\r\n", ":62F:C170301PLN11,00\r\n:64:x\r\n"}) {
    const TWynik w = Konwertuj(":20:X\r\n:25:11222222223333333333333333\r\n:28C:5\r\n:60F:C170301PLN10,00\r\n"
                               ":61:170315C1,00NTRF\r\n:86:X\r\n" +
                               std::string(koniec));
    EXPECT_EQ(w.linie.size(), 1u) << koniec;
    EXPECT_TRUE(w.raporty.empty()) << koniec;
  }
}

TEST(SilnikMT940, WyciagBezOperacjiNieDodajeWpisow) {
  const TWynik w = Konwertuj(NAGLOWEK + ":62F:C170301PLN10,00\r\n");
  // The header's bad number "5/1" is not reported here, since statement fields are checked only
  // when an operation is written.
  EXPECT_TRUE(w.wynik);
  EXPECT_TRUE(w.linie.empty());
  EXPECT_TRUE(w.raporty.empty());
}

TEST(SilnikMT940, BladJednejLiniiNiePrzerywaKonwersjiAleJestPorazka) {
  const TWynik w = Konwertuj(NAGLOWEK + ":61:170315C1,00NTRF\r\n:86:BOOM\r\n:61:170316C2,00NTRF\r\n:62F:C0\r\n",
                             [](TDialektTestowy& d) { d.fRzucNaLinii = true; });
  // The EBlad from the ":86:" line is caught: the second operation is still written, but the
  // result is false and one error message carries the exception's text.
  EXPECT_FALSE(w.wynik);
  EXPECT_EQ(w.linie.size(), 2u);
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_EQ(w.komunikaty[0].rodzaj, kBlad);
  EXPECT_EQ(w.komunikaty[0].tekst, "Wystąpił błąd podczas odczytu pliku : \r\nzepsuta linia");
}

TEST(SilnikMT940, PrzerwanieToPorazkaBezOczekujacejOperacji) {
  TWlascicielCichy wlasciciel;
  wlasciciel.fPrzerwij = true;
  // fPrzerwij is set before the conversion starts, so PrzetworzPlik returns false and writes not
  // even the pending operation.
  const TWynik w = Konwertuj(NAGLOWEK + ":61:170315C1,00NTRF\r\n", {}, &wlasciciel);
  EXPECT_FALSE(w.wynik);
  EXPECT_TRUE(w.linie.empty());
  EXPECT_EQ(wlasciciel.fKroki, 0);  // nothing was read
}

// The progress moves after every line to the bytes read so far, breaks
// included, and ends at the file's size.
TEST(SilnikMT940, PostepPoKazdejLiniiDoRozmiaruPliku) {
  // Mixed breaks: a lone LF and a final lone CR. Adding "\n" turns that CR into a CR LF, so still
  // six lines. Adding "-" makes a seventh line, and in each case the progress ends at the byte
  // count.
  const std::string tresc = NAGLOWEK + ":61:170315C1,00NTRF\n:62F:C0\r";
  for (const std::string& plik : {tresc, tresc + "\n", tresc + "-"}) {
    TWlascicielCichy wlasciciel;
    Konwertuj(plik, {}, &wlasciciel);
    EXPECT_EQ(wlasciciel.fKroki, plik.back() == '-' ? 7 : 6);
    EXPECT_EQ(wlasciciel.fPostep, static_cast<long long>(plik.size()));
  }
}

TEST(SilnikMT940, PlikiOkSprawdzaWejscieIWyjscie) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  TWlascicielCichy w;
  TDialektTestowy d(w);
  // A missing input and an empty output path each fail with one message. An existing empty input
  // with a named output passes without one, so two messages in all.
  EXPECT_FALSE(d.PlikiOk(tmp / "brak.sta", tmp / "w.txt"));
  Zapisz(tmp / "jest.sta", "");
  EXPECT_FALSE(d.PlikiOk(tmp / "jest.sta", ""));
  EXPECT_TRUE(d.PlikiOk(tmp / "jest.sta", tmp / "w.txt"));
  ASSERT_EQ(kom.fKomunikaty.size(), 2u);
  EXPECT_EQ(kom.fKomunikaty[0].tekst, "Brak pliku wejściowego: " + (tmp / "brak.sta"));
  EXPECT_EQ(kom.fKomunikaty[1].tekst, "Nie określono pliku wynikowego!");
  EXPECT_EQ(kom.fKomunikaty[0].rodzaj, kInformacja);
}

TEST(SilnikMT940, TrybWieluRachunkowZapisujePlikNaRachunek) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  const std::string a = ":25:AAA\r\n:28C:1\r\n:60F:C170301PLN0,00\r\n:61:170315C1,00NTRF\r\n:62F:C0\r\n";
  const std::string b = ":25:BBB\r\n:28C:1\r\n:60F:C170301PLN0,00\r\n:61:170315C2,00NTRF\r\n:62F:C0\r\n";
  Zapisz(tmp / "w.sta", a + b + a);
  TWlascicielCichy w;
  TDialektTestowy d(w);
  TCzytnikLinii wej(tmp / "w.sta");
  // In this mode the output argument is a folder, and a+b+a gives AAA.txt two lines and BBB.txt
  // one.
  ASSERT_TRUE(d.PrzetworzPlik(wej, tmp.Sciezka(), true));
  EXPECT_EQ(PolaImportu(tmp / "AAA.txt").size(), 2u);
  EXPECT_EQ(PolaImportu(tmp / "BBB.txt").size(), 1u);
}

TEST(SilnikMT940, NazwaRachunkuNieWyprowadzaPlikuPozaKatalog) {
  // Account names with a separator, "..", or none at all are refused with EBlad. Nothing is
  // written into the output folder or beside it.
  for (const char* konto : {"../ucieczka", "a/b", "a\\b", "", ".."}) {
    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow kom;
    Zapisz(tmp / "w.sta", ":25:" + std::string(konto) + "\r\n:28C:1\r\n:60F:C170301PLN0,00\r\n:61:170315C1,00NTRF\r\n");
    const std::string wyj = tmp / "wyj";
    std::filesystem::create_directory(wyj);
    TWlascicielCichy w;
    TDialektTestowy d(w);
    TCzytnikLinii wej(tmp / "w.sta");
    EXPECT_THROW(d.PrzetworzPlik(wej, wyj, true), EBlad) << konto;
    EXPECT_TRUE(std::filesystem::is_empty(wyj)) << konto;
    EXPECT_FALSE(Istnieje(tmp / "ucieczka.txt"));
  }
}

}  // namespace
