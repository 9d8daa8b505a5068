// The console program's "-raport PLIK": the report document of a conversion
// whose values did not convert, saved beside the plain lines on stderr.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

using L = std::vector<std::string>;

// BGŻ (list position 14): the statement number "12X" and the operation date
// "23AB15" do not convert; everything else does.
const std::string WYCIAG_BLEDNY =
    ":20:BGZ\r\n:25:PL12345678901234567890123456\r\n:28C:12X\r\n:60F:C230115PLN1000,00\r\n"
    ":61:23AB150115C100,00NTRFNONREF\r\n:86:020?00Przelew?20Opłata?32Firma Łódź\r\n:62F:C230115PLN1100,00\r\n";
// The same statement with a statement number and an operation date that both convert, and without
// the ?32 subfield; a run on it ends with code 0 in the second test.
const std::string WYCIAG_DOBRY =
    ":20:BGZ\r\n:25:PL12345678901234567890123456\r\n:28C:12\r\n:60F:C230115PLN1000,00\r\n"
    ":61:2301150115C100,00NTRFNONREF\r\n:86:020?00Przelew?20Opłata\r\n:62F:C230115PLN1100,00\r\n";

// These engine messages are compared byte for byte, both as table cells of the report and as lines
// on stderr.
const std::string NUMER = "Błąd w konwersji liczby całkowitej w linni 1, typ Numer wyciągu";
const std::string DATA = "Błąd w konwersji daty w linni 1, typ Data oper.";

// The document's body lines, every time stamp replaced by "CZAS".
L CialoDokumentu(const std::string& aDokument) {
  L linie;
  std::size_t od = 0;
  // Splits only on CRLF, so text after the last "\r\n" is dropped: "a\r\nb" gives {"a"}.
  for (std::size_t p; (p = aDokument.find("\r\n", od)) != std::string::npos; od = p + 2) linie.push_back(aDokument.substr(od, p - od));
  const std::regex czas(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)");
  L cialo;
  // The "<body>" line itself is skipped, because w is set only after the push; collection stops at
  // "</body>".
  bool w = false;
  for (const auto& l : linie) {
    if (l == "</body>") break;
    // regex_match needs the whole line to be a stamp like "15-03-2017 14:30:05", so a line that
    // holds a stamp among other text stays as it is.
    if (w) cialo.push_back(std::regex_match(l, czas) ? "CZAS" : l);
    if (l == "<body>") w = true;
  }
  return cialo;
}

// Each run gets its own temporary directory and writes the statement there in Windows-1250. Output
// always goes to wynik.txt in that directory, so a test can tell whether a conversion ran.
struct TUruchomienie {
  TKatalogTymczasowy tmp;
  TWynikProcesu wynik;
  TUruchomienie(const std::string& aWyciag, L aDodatkowe) {
    Zapisz(tmp / "wyciag.sta", W1250(aWyciag));
    L argumenty = {"-in", tmp / "wyciag.sta", "-out", tmp / "wynik.txt", "-f", "14"};
    argumenty.insert(argumenty.end(), aDodatkowe.begin(), aDodatkowe.end());
    wynik = UruchomProces(SciezkaCli(), argumenty);
  }
};

TEST(RaportKonsoli, ZapisujeDokumentRaportuZTytulemIWpisamiSilnika) {
  TKatalogTymczasowy tmp;
  TUruchomienie r(WYCIAG_BLEDNY, {"-raport", tmp / "raport.html"});
  EXPECT_EQ(r.wynik.kod, 3) << r.wynik.stderrTekst;
  ASSERT_TRUE(Istnieje(tmp / "raport.html")) << r.wynik.stderrTekst;
  const std::string dokument = Odczytaj(tmp / "raport.html");
  EXPECT_NE(dokument.find("<meta charset=\"utf-8\">"), std::string::npos);

  const L cialo = CialoDokumentu(dokument);
  // At least seven lines keep indexes 0 to 4 and the slice from 5 in range; index 3 is not
  // checked, and index 4 only by substring.
  ASSERT_GE(cialo.size(), 7u);
  const L oczekiwane_poczatek = {"<table id=\"t0\" cellspacing=\"0\">", "<caption class=\"caption\">Raport</caption>",
                                 "<tr class=\"title\">"};
  EXPECT_EQ(L(cialo.begin(), cialo.begin() + 3), oczekiwane_poczatek);
  EXPECT_NE(cialo[4].find(">&nbspImport wyciągu"), std::string::npos) << cialo[4];
  // The first entry's row has class "line". After an empty separator row, the second entry's row
  // has an empty class attribute.
  const L wiersze = {"</th>", "</tr>",
                     "<tr class=\"line\">", "<td width=\"125px\">", "CZAS", "</td>", "<td>", NUMER, "</td>", "</tr>",
                     "<tr class=\"emptyrow\">", "<td colspan=2>", "", "</td>", "</tr>",
                     "<tr >", "<td width=\"125px\">", "CZAS", "</td>", "<td>", DATA, "</td>", "</tr>",
                     "</table>"};
  EXPECT_EQ(L(cialo.begin() + 5, cialo.end()), wiersze);

  // The plain lines go to stderr all the same.
  const std::string linie = "--- Import wyciągu ---\n" + std::string(53, '-') + "\n" + NUMER + "\n" +
                            std::string(53, '-') + "\n" + DATA + "\n";
  EXPECT_NE(r.wynik.stderrTekst.find(linie), std::string::npos) << r.wynik.stderrTekst;
}

TEST(RaportKonsoli, BezWpisowNieZapisujeNicABezNazwyPlikuOdmawiaStartu) {
  TKatalogTymczasowy tmp;
  // A run with no failed values gives code 0 and writes no report file at all.
  TUruchomienie dobry(WYCIAG_DOBRY, {"-raport", tmp / "raport.html"});
  EXPECT_EQ(dobry.wynik.kod, 0) << dobry.wynik.stderrTekst;
  EXPECT_FALSE(Istnieje(tmp / "raport.html"));

  // "-raport" with no file name after it gives code 2 and stops before any conversion.
  TUruchomienie bezNazwy(WYCIAG_BLEDNY, {"-raport"});
  EXPECT_EQ(bezNazwy.wynik.kod, 2);
  EXPECT_NE(bezNazwy.wynik.stderrTekst.find("Po opcji -raport brak nazwy pliku raportu."), std::string::npos);
  EXPECT_FALSE(Istnieje(bezNazwy.tmp / "wynik.txt"));  // no conversion started
}

TEST(RaportKonsoli, NiezapisanyRaportZglaszaBladAKonwersjaZostaje) {
  TKatalogTymczasowy tmp;
  // The directory "brak" is never created, so the report cannot be saved.
  TUruchomienie r(WYCIAG_BLEDNY, {"-raport", tmp / "brak/raport.html"});
  EXPECT_EQ(r.wynik.kod, 3);
  EXPECT_NE(r.wynik.stderrTekst.find("Błąd: Nie można zapisać raportu do pliku: " + tmp / "brak/raport.html"),
            std::string::npos)
      << r.wynik.stderrTekst;
  // The conversion's output still exists, so a failed report write leaves the conversion in place.
  EXPECT_TRUE(Istnieje(r.tmp / "wynik.txt"));
}

}  // namespace
