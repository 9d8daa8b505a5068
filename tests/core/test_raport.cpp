// The conversion report: the HTML body and the plain list that each sequence
// of calls leaves behind, the document around them, and showing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/oShowRaportRtf.h"
#include "core/uBledy.h"
#include "tests/support/TestSupport.h"

namespace {

using L = std::vector<std::string>;

// The frozen clock's moment 2024-03-05 14:07:09 as the report prints it, day first.
const std::string CZAS = "05-03-2024 14:07:09";
// The separator entry of the plain list, 53 dashes long.
const std::string KRESKI(53, '-');
// The banner row put at the top of a section once it holds an error.
const std::string BANER = "Wystąpiły problemy. Zapoznaj się z raportem!";

// Takes a by value, so the caller's list is left as it was.
L operator+(L a, const L& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The document's lines (every item is followed by CR LF).
L Linie(const std::string& aTekst) {
  // Splits at each CR LF; text after the last CR LF is marked, so a missing final break shows up
  // in a comparison. For example, "a\r\nb" gives {"a", "b<<bez CR LF na końcu>>"}.
  L wynik;
  std::size_t od = 0;
  for (std::size_t p; (p = aTekst.find("\r\n", od)) != std::string::npos; od = p + 2) wynik.push_back(aTekst.substr(od, p - od));
  if (od < aTekst.size()) wynik.push_back(aTekst.substr(od) + "<<bez CR LF na końcu>>");
  return wynik;
}

// The body only: GetAsHtml(false) leaves out head and footer.
L Cialo(const TfShowRaportRtf& r) { return Linie(r.GetAsHtml(false)); }

L Tabela(int aNr, const std::string& aPodpis = "Raport") {
  L t = {"<table id=\"t" + std::to_string(aNr) + "\" cellspacing=\"0\">"};
  // An empty caption leaves out the caption line, as in Tabela(1, "").
  if (!aPodpis.empty()) t.push_back("<caption class=\"caption\">" + aPodpis + "</caption>");
  return t;
}

// A row with a time cell, or (empty time) one cell over both columns.
L Wiersz(const std::string& aOtwarcie, const std::string& aCzas, const std::string& aTekst) {
  L w = {aOtwarcie};
  // An empty time gives one cell spanning both columns; otherwise a 125px time cell precedes the
  // text cell.
  w = w + (aCzas.empty() ? L{"<td colspan=2>"} : L{"<td width=\"125px\">", aCzas, "</td>", "<td>"});
  return w + L{aTekst, "</td>", "</tr>"};
}
// Row openings: shaded, unshaded (with its space before ">"), and the two error styles.
const std::string LINE = "<tr class=\"line\">", ZWYKLY = "<tr >", ERR1 = "<tr class=\"error1\">",
                  ERR2 = "<tr class=\"error2\">";
// The blank row that separates entries in the HTML.
const L PUSTY = {"<tr class=\"emptyrow\">", "<td colspan=2>", "", "</td>", "</tr>"};

// A collapsible title row whose handlers all receive the table's id, shown with the expanded icon.
L Tytul(int aNr, const std::string& aTekst) {
  const std::string id = "\"t" + std::to_string(aNr) + "\"";
  return {"<tr class=\"title\">",
          "<th width=604 onclick=rozwin(" + id + ") onmouseover=podswietl(" + id + ") onmouseout=odswietl(" + id +
              ") onmousedown=klick(this) onmouseup=unklick(this) colspan=2>",
          "&nbsp<img name=\"open\" src=\"" + TfShowRaportRtf::IkonaRozwinieta() + "\">&nbsp" + aTekst, "</th>", "</tr>"};
}

// A report whose clock stands still.
struct TRaportTestowy : TfShowRaportRtf {
  // The constructor's text is the default title that ShowRaport() without arguments uses. The
  // fixed clock makes every entry's time equal CZAS.
  TRaportTestowy() : TfShowRaportRtf("Import wyciągu bankowego w formacie MT940") {
    UstawZegar([] { return *ZbudujDate(2024, 3, 5, 14, 7, 9); });
  }
};

struct TPrzypadek {
  const char* nazwa;
  std::function<void(TfShowRaportRtf&)> akcja;
  // Expected HTML body, one element per CR LF-separated line.
  L cialo;   // HTML body, line by line
  L zwykle;  // plain list
};

TEST(Raport, SekwencjeDajaTenSamTekstDokumentu) {
  const TPrzypadek przypadki[] = {
      {"pierwszy wpis: tabela t0 z podpisem Raport, bez pustego wiersza, wiersz cieniowany",
       [](auto& r) { r.AddPoz("Błąd w konwersji daty w linni 1, typ Data oper.", true, false); },
       Tabela(0) + Wiersz(LINE, CZAS, "Błąd w konwersji daty w linni 1, typ Data oper."),
       {KRESKI, "Błąd w konwersji daty w linni 1, typ Data oper."}},
      {"drugi wpis: pusty wiersz przed nim i wiersz bez cieniowania",
       [](auto& r) {
         // With automatic separators, the second entry gets a blank row before it in HTML and a
         // dash line in the list. Shading alternates: A shaded, B plain.
         r.AddPoz("A", true, false);
         r.AddPoz("B", true, false);
       },
       Tabela(0) + Wiersz(LINE, CZAS, "A") + PUSTY + Wiersz(ZWYKLY, CZAS, "B"), {KRESKI, "A", KRESKI, "B"}},
      {"pierwszy błąd daje baner u góry sekcji, drugi już nie",
       [](auto& r) {
         // The banner appears once in the HTML. The first error row is error1 and the second, in
         // the unshaded position, is error2.
         r.AddPoz("A", true, true);
         r.AddPoz("B", true, true);
       },
       Tabela(0) + Wiersz(ERR1, "", BANER) + Wiersz(ERR1, CZAS, "A") + PUSTY + Wiersz(ERR2, CZAS, "B"),
       {BANER, KRESKI, KRESKI, "A", BANER, KRESKI, "B"}},
      {"CR LF we wpisie: <br> w jednej komórce, jedna pozycja listy",
       [](auto& r) { r.AddPoz("linia 1\r\nlinia 2", false, false); },
       Tabela(0) + Wiersz(LINE, CZAS, "linia 1<br>linia 2"), {"linia 1\r\nlinia 2"}},
      {"pusty tekst: AddPoz go pomija, AddLine daje &nbsp w jednej komórce mimo czasu",
       [](auto& r) {
         // An empty AddPoz adds nothing, not even a banner for its error flag. AddLine with empty
         // text still makes a row, with &nbsp in one spanning cell and the time dropped.
         r.AddPoz("", true, true);
         r.AddLine("", CZAS);
       },
       Tabela(0) + Wiersz(LINE, "", "&nbsp"), {""}},
      {"tekst z pliku nie staje się znacznikiem; lista zwykła zostaje bez zmian",
       [](auto& r) {
         // <, >, &, ' and " are escaped in rows and in AddSimplePoz lines alike, while the plain
         // list keeps the raw text.
         r.AddPoz("nr <script>alert('x')</script> & \"y\"", false, false);
         r.AddSimplePoz("<img src=x onerror=alert(1)>");
       },
       Tabela(0) + Wiersz(LINE, CZAS, "nr &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;y&quot;") +
           L{"&lt;img src=x onerror=alert(1)&gt;"},
       {"nr <script>alert('x')</script> & \"y\"", "<img src=x onerror=alert(1)>"}},
      {"znaki i CR LF razem: w wierszu oba zamienione, w pozycji poza wierszem CR LF zostaje, sam CR też",
       [](auto& r) {
         // Inside a row CR LF becomes <br> and a lone CR stays. Outside a row the CR LF stays, so
         // that item splits into two document lines.
         r.AddPoz("a<b\r\nc&d\re", false, false);
         r.AddSimplePoz("x>y\r\nz");
       },
       Tabela(0) + Wiersz(LINE, CZAS, "a&lt;b<br>c&amp;d\re") + L{"x&gt;y", "z"},
       {"a<b\r\nc&d\re", "x>y\r\nz"}},
      {"DisableAutoSepLine: wpisy bez pustych wierszy i kresek",
       [](auto& r) {
         // No blank rows or dash lines. The rows still alternate, so the error B in second place
         // is error2.
         r.SetDisableAutoSepLine(true);
         r.AddPoz("A", true, false);
         r.AddPoz("B", true, true);
       },
       Tabela(0) + Wiersz(ERR1, "", BANER) + Wiersz(LINE, CZAS, "A") + Wiersz(ERR2, CZAS, "B"), {BANER, "A", "B", BANER}},
      {"ShowRaport z tytułem: zwijany wiersz tytułu zaraz pod podpisem, baner pod tytułem",
       [](auto& r) {
         r.AddPoz("A", true, true);
         r.AddPoz("B", true, false);
         // The title row goes in right under the caption, ahead of the banner and rows added
         // before it.
         r.ShowRaport("Import wyciągu");
       },
       Tabela(0) + Tytul(0, "Import wyciągu") + Wiersz(ERR1, "", BANER) + Wiersz(ERR1, CZAS, "A") + PUSTY +
           Wiersz(LINE, CZAS, "B"),
       {BANER, KRESKI, KRESKI, "A", BANER, KRESKI, "B"}},
      {"NextSection zamyka tabelę; tytuł sekcji 0 trafia do swojej tabeli",
       [](auto& r) {
         r.AddPoz("A", false, false);
         // NextSection closes t0 and opens t1 with the caption "Podsumowanie" and the title
         // "Rachunek 2". The later AddTitle with 0 still lands in t0.
         r.NextSection("Rachunek 2", "Podsumowanie");
         r.AddPoz("B", true, false);
         r.AddTitle("Import", 0);
         r.AddPoz("C", false, false);
       },
       Tabela(0) + Tytul(0, "Import") + Wiersz(LINE, CZAS, "A") + L{"</table>"} + Tabela(1, "Podsumowanie") +
           Tytul(1, "Rachunek 2") + PUSTY + Wiersz(ZWYKLY, CZAS, "B") + Wiersz(LINE, CZAS, "C"),
       {"A", KRESKI, "B", "C"}},
      {"opis podgrupy otwiera sekcję z tytułem (po domyślnej) przed wpisem",
       [](auto& r) {
         // Opens a second section after the default one: the empty t0 is closed and t1 has no
         // caption. Its title and two blank rows come before A, and the list gets "" and the
         // description.
         r.SetOpisPodgrupyBuf("Rachunek 1");
         r.AddPoz("A", true, false);
         r.AddPoz("B", false, false);
       },
       Tabela(0) + L{"</table>"} + Tabela(1, "") + Tytul(1, "Rachunek 1") + PUSTY + PUSTY + Wiersz(LINE, CZAS, "A") +
           Wiersz(ZWYKLY, CZAS, "B"),
       {"", "Rachunek 1", KRESKI, KRESKI, "A", "B"}},
      {"wpisy u góry idą po tytule i po wcześniejszych wpisach u góry, przed wierszami",
       [](auto& r) {
         r.AddPoz("A", false, false);
         // Top entries have no time cell. They go after the title and after earlier top entries,
         // ahead of every ordinary row, whenever they are added.
         r.AddTopPoz("Pierwsza", false);
         r.AddTopPoz("Druga", true);
         r.AddTitle("Import", 0);
         r.AddPoz("B", false, false);
         r.AddTopLine("Początek", "", 0);
       },
       Tabela(0) + Tytul(0, "Import") + Wiersz(ZWYKLY, "", "Pierwsza") + Wiersz(LINE, "", "Druga") +
           Wiersz(LINE, "", "Początek") + Wiersz(LINE, CZAS, "A") + Wiersz(ZWYKLY, CZAS, "B"),
       {"Druga", KRESKI, "Pierwsza", "A", "Pierwsza", "Druga", "B", "Początek"}},
      {"linie separatora: pusty wiersz w HTML, kreski tylko na liście; same kreski nie trafiają do komórki",
       [](auto& r) {
         // Three separator calls give two blank rows. AddLine with only dashes gives an empty text
         // cell, while the list holds one long and two short dash lines.
         r.AddSeparator();
         r.AddSeparatorLine();
         r.AddShortSeparatorLine();
         r.AddLine("-----", CZAS);
       },
       Tabela(0) + PUSTY + PUSTY + L{LINE, "<td width=\"125px\">", CZAS, "</td>", "<td>", "</td>", "</tr>"},
       {KRESKI, "-----", "-----"}},
      {"AddLines: jeden wiersz z tekstami i spacjami albo wiersz na linię z <br> po każdym",
       [](auto& r) {
         // AddLines with true makes one row of the texts, each followed by a space. AddListPoz
         // makes a row per item, each followed by <br>. Both show only the clock time.
         r.AddLines({"a", "b"}, true);
         r.AddListPoz({"c", "d"});
       },
       Tabela(0) + Wiersz(LINE, "14:07:09", "a b ") + Wiersz(ZWYKLY, "14:07:09", "c") + L{"<br>"} +
           Wiersz(LINE, "14:07:09", "d") + L{"<br>"},
       {"a b ", "c", "d"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // A fresh recorder and report per case, so one case's entries or shown reports never reach the
    // next.
    TNagrywaczKomunikatow nagrywacz;
    TRaportTestowy r;
    p.akcja(r);
    EXPECT_EQ(Cialo(r), p.cialo);
    EXPECT_EQ(r.poz(), p.zwykle);
  }
}

TEST(Raport, LiczyBledyIPustoscDopieroPoWpisach) {
  TRaportTestowy r;
  // An empty entry neither counts as an error nor makes the report non-empty.
  r.AddPoz("", true, true);
  EXPECT_TRUE(r.Pusty());
  EXPECT_EQ(r.ErrorCount(), 0);
  r.AddPoz("A", true, false);
  r.AddPoz("B", true, true);
  r.AddPoz("C", true, true);
  EXPECT_FALSE(r.Pusty());
  EXPECT_EQ(r.ErrorCount(), 2);  // the banner is no error of its own
  // Pozycje keeps each entry's text, error flag and time; the banner is no entry.
  ASSERT_EQ(r.Pozycje().size(), 3u);
  EXPECT_EQ(r.Pozycje()[1].tekst, "B");
  EXPECT_TRUE(r.Pozycje()[1].blad);
  EXPECT_FALSE(r.Pozycje()[0].blad);
  EXPECT_EQ(r.Pozycje()[2].czas, *ZbudujDate(2024, 3, 5, 14, 7, 9));
  r.ClearRaport();
  EXPECT_TRUE(r.Pozycje().empty());
  r.AddPoz("A", true, false);
  // The match ignores case but covers the whole text: "a" finds "A", while "D" finds nothing.
  EXPECT_TRUE(r.ContainsPoz("a"));
  EXPECT_FALSE(r.ContainsPoz("D"));
}

TEST(Raport, ContainsPozPomijaWielkoscPolskichLiter) {
  TRaportTestowy r;
  r.AddPoz("Błąd ŁÓDŹ", false, false);
  EXPECT_TRUE(r.ContainsPoz("bŁĄD łódź"));
  // "Błąd" alone is only part of the entry, so it does not match; Polish capitals fold like Latin
  // ones.
  EXPECT_FALSE(r.ContainsPoz("Błąd"));
}

TEST(Raport, CutHtmlTailZdejmujeOgonAOdlozonyJakoJednaPozycjaOddajeTenSamTekst) {
  TRaportTestowy r;
  r.AddPoz("A", true, true);
  r.AddPoz("B", true, false);
  r.ShowRaport("Import wyciągu");
  const std::string dokument = r.GetAsHtml(true);
  // HtmlItemsCount counts the body's items, the same units CutHtmlTail takes.
  const int pozycji = r.HtmlItemsCount();

  EXPECT_EQ(r.CutHtmlTail(pozycji), "");  // outside the body: nothing taken
  EXPECT_EQ(r.CutHtmlTail(-1), "");
  EXPECT_EQ(r.GetAsHtml(true), dokument);

  // Keeps the first two items, the table opening and its caption, and returns the rest starting at
  // the title row.
  const std::string ogon = r.CutHtmlTail(2);  // everything after the caption
  EXPECT_EQ(r.HtmlItemsCount(), 2);
  EXPECT_EQ(Linie(r.GetAsHtml(false)), Tabela(0));
  EXPECT_EQ(ogon.substr(0, 20), "<tr class=\"title\">\r\n");
  // Appending the cut tail as forced HTML gives back exactly the first document.
  ASSERT_TRUE(r.SetForceHtml(ogon));
  EXPECT_EQ(r.GetAsHtml(true), dokument);
}

TEST(Raport, DokumentMaNaglowekZKodowaniemStylemISkryptemIStopke) {
  TRaportTestowy r;
  r.AddPoz("Zażółć gęślą jaźń", true, false);
  const L dokument = Linie(r.GetAsHtml(true));
  ASSERT_GE(dokument.size(), 11u);
  // The document opens with doctype, html, head, a UTF-8 meta, one style line and one script line.
  // Then come </head>, <body>, the body lines and a closing </table>, </body>, </html>.
  EXPECT_EQ(L(dokument.begin(), dokument.begin() + 4), (L{"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">"}));
  EXPECT_EQ(dokument[4],
            "<style>body{margin:2px;background:white}table{font: 10pt arial,helvetica,verdana;position:relative;"
            "width:100%;border-spacing:0px}caption{padding: 6pt;border:0px solid;background: #2B7BD5; color: #FFFFFF;"
            "font: bold 12pt verdana,arial}.emptyrow, .title{background: #CACACA}.title{cursor: pointer;font: 12pt "
            "verdana,arial;text-align: left;}td{padding-left: 10px; padding-top:2px; padding-bottom:2px}th, td, "
            "caption{border-bottom: 2px solid white}th{font-weight:normal; padding-top: 4px; padding-bottom: 4px}"
            ".line{background: #EEEEEE }.error1{background: #FF0000; color: #FFFFFF; font-weight:bold }.error2{color: "
            "#FF0000; font-weight:bold }.err{border-bottom: 2px solid #FF0000}</style>");
  const std::string& skrypt = dokument[5];
  EXPECT_EQ(skrypt.rfind("<script>", 0), 0u);
  EXPECT_EQ(skrypt.substr(skrypt.size() - 9), "</script>");
  for (const char* f : {"function rozwin(id)", "function podswietl(id)", "function odswietl(id)", "function klick(c)",
                        "function unklick(c)", "#B0B0B0", "#CACACA", "\"closed\""})
    EXPECT_NE(skrypt.find(f), std::string::npos) << f;
  // The script holds both icons, so it can switch the image when a section folds or opens.
  EXPECT_NE(skrypt.find(TfShowRaportRtf::IkonaZwinieta()), std::string::npos);
  EXPECT_NE(skrypt.find(TfShowRaportRtf::IkonaRozwinieta()), std::string::npos);
  EXPECT_EQ(L(dokument.begin() + 6, dokument.begin() + 8), (L{"</head>", "<body>"}));
  EXPECT_EQ(L(dokument.begin() + 8, dokument.end() - 3), Cialo(r));
  EXPECT_EQ(L(dokument.end() - 3, dokument.end()), (L{"</table>", "</body>", "</html>"}));

  TRaportTestowy pusty;  // no table was opened, none is closed
  const L bezTabeli = Linie(pusty.GetAsHtml(true));
  // A report that never opened a table closes none.
  EXPECT_EQ(L(bezTabeli.end() - 3, bezTabeli.end()), (L{"<body>", "</body>", "</html>"}));
}

// Base64 back to bytes, for a look inside the icons.
std::string ZBase64(const std::string& aTekst) {
  // Collects 6 bits per character and emits a byte whenever 8 are held, stopping at '='. For
  // example, "QQ": 'Q' is 16, so after two characters the buffer is 1040 with 12 bits, and (1040
  // >> 4) & 0xFF gives 65.
  const std::string alfabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string wynik;
  unsigned bufor = 0;
  int bity = 0;
  for (const char c : aTekst) {
    if (c == '=') break;
    const auto v = alfabet.find(c);
    if (v == std::string::npos) return "<<zły znak base64>>";
    bufor = (bufor << 6) | static_cast<unsigned>(v);
    bity += 6;
    if (bity >= 8) {
      bity -= 8;
      wynik.push_back(static_cast<char>((bufor >> bity) & 0xFF));
    }
  }
  return wynik;
}

TEST(Raport, IkonyToObrazyPng10na10ZKanalemAlfa) {
  const std::string prefiks = "data:image/png;base64,";
  for (const auto* ikona : {&TfShowRaportRtf::IkonaRozwinieta(), &TfShowRaportRtf::IkonaZwinieta()}) {
    ASSERT_EQ(ikona->rfind(prefiks, 0), 0u);
    const std::string png = ZBase64(ikona->substr(prefiks.size()));
    // Over 33 bytes, so the header fields and the 12-byte tail read below are all inside the data.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The standard PNG layout: an 8-byte signature, then the first chunk's 4-byte length, so
    // "IHDR" sits at 12, width and height at 16..23, and bit depth and colour type at 24 and 25.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x0a\0\0\0\x0a", 8));  // width, height
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 6);  // RGBA
    EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
  }
  EXPECT_NE(TfShowRaportRtf::IkonaRozwinieta(), TfShowRaportRtf::IkonaZwinieta());
}

TEST(Raport, GetAsHtmlZapisujeDoPlikuANiezapisanyPlikZglasza) {
  TKatalogTymczasowy tmp;
  TRaportTestowy r;
  r.AddPoz("Łódź", true, false);
  // With a path the same text is also written to that file, as UTF-8.
  const std::string tekst = r.GetAsHtml(true, tmp / "raport.html");
  EXPECT_EQ(Odczytaj(tmp / "raport.html"), tekst);
  EXPECT_NE(tekst.find("Łódź"), std::string::npos);  // UTF-8, as declared
  try {
    // A folder that does not exist makes the write fail with EBlad naming the path.
    r.GetAsHtml(true, tmp / "brak/raport.html");
    ADD_FAILURE() << "zapis do nieistniejącego katalogu przeszedł";
  } catch (const EBlad& e) {
    EXPECT_NE(std::string(e.what()).find("Nie można zapisać raportu do pliku: " + tmp / "brak/raport.html"),
              std::string::npos);
  }
}

TEST(Raport, SetForceHtmlDopisujeTekstAlboPlik) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "kawalek.html", "<p>z pliku</p>");
  TRaportTestowy r;
  EXPECT_TRUE(r.SetForceHtml("<p>wprost</p>"));
  EXPECT_TRUE(r.SetForceHtml("", tmp / "kawalek.html"));
  // An unreadable file returns false and appends nothing, so the body holds only the two pieces
  // that succeeded.
  EXPECT_FALSE(r.SetForceHtml("", tmp / "brak.html"));
  EXPECT_EQ(Cialo(r), (L{"<p>wprost</p>", "<p>z pliku</p>"}));
}

TEST(Raport, ClearRaportZaczynaOdNowaZBaneremAleBezZerowaniaCieniowania) {
  TRaportTestowy r;
  r.AddPoz("A", true, true);  // error row flips the shading too
  r.AddPoz("B", true, false);
  r.ShowRaport("Import wyciągu");
  r.ClearRaport();
  EXPECT_TRUE(r.Pusty());
  EXPECT_EQ(r.ErrorCount(), 0);
  // Clearing empties the body, yet the full document still ends in </html>.
  EXPECT_EQ(r.GetAsHtml(false), "");
  EXPECT_EQ(Linie(r.GetAsHtml(true)).back(), "</html>");
  r.AddPoz("C", true, true);
  // A new error after clearing brings the banner back.
  EXPECT_EQ(Cialo(r), Tabela(0) + Wiersz(ERR1, "", BANER) + Wiersz(ERR1, CZAS, "C"));
  r.AddPoz("D", false, false);
  // The shading goes on from before the clearing: three rows then, two
  // since, so the sixth row is unshaded.
  EXPECT_EQ(Cialo(r), Tabela(0) + Wiersz(ERR1, "", BANER) + Wiersz(ERR1, CZAS, "C") + Wiersz(ZWYKLY, CZAS, "D"));
}

TEST(Raport, ZapisBuforowanyTrzymaLinieWBuforzeDoStoreBuf) {
  TRaportTestowy r;
  r.EnableWriteToBuf();
  r.AddPoz("A", true, false);
  // While buffering, poz() already lists the lines, but the preview gets them only at StoreBuf.
  EXPECT_EQ(r.poz(), (L{KRESKI, "A"}));
  EXPECT_TRUE(r.LiniePodgladu().empty());
  EXPECT_EQ(r.LinesCount(), 2);
  r.StoreBuf();
  EXPECT_TRUE(r.Raport().empty());
  EXPECT_EQ(r.LiniePodgladu(), (L{KRESKI, "A"}));
  r.AddPoz("B", false, false);
  // ClearBuf drops B from the list (poz() lacks it below) but not from LinesCount.
  r.ClearBuf();
  EXPECT_TRUE(r.Raport().empty());
  EXPECT_EQ(r.LinesCount(), 2);
  r.DisableWriteToBuf();
  r.AddPoz("C", false, false);
  EXPECT_EQ(r.poz(), (L{KRESKI, "A", "C"}));
  EXPECT_EQ(r.GetAllLinesAsString(), KRESKI + "\r\nA\r\nC\r\n");
  // The HTML keeps every entry, buffered or not.
  EXPECT_EQ(Cialo(r), Tabela(0) + Wiersz(LINE, CZAS, "A") + Wiersz(ZWYKLY, CZAS, "B") + Wiersz(LINE, CZAS, "C"));
}

TEST(Raport, ShowRaportPokazujeTylkoRaportZWpisamiPodPodanymTytulem) {
  TNagrywaczKomunikatow nagrywacz;
  TRaportTestowy pusty;
  pusty.ShowRaport("Import wyciągu");
  EXPECT_TRUE(nagrywacz.fRaporty.empty());
  // An empty report is not shown and gets no title row.
  EXPECT_TRUE(pusty.GetAsHtml(false).empty());  // no title row in an empty report either

  TRaportTestowy r;
  r.AddPoz("A", true, false);
  r.ShowRaport("Import wyciągu");
  ASSERT_EQ(nagrywacz.fRaporty.size(), 1u);
  EXPECT_EQ(nagrywacz.fTytulyRaportow[0], "Import wyciągu");
  EXPECT_EQ(r.Tytul(), "Import wyciągu");
  // The shown report has no dash lines, while poz() keeps them.
  EXPECT_EQ(nagrywacz.fRaporty[0], (L{"A"}));
  EXPECT_EQ(r.poz(), (L{KRESKI, "A"}));

  // Without a title, a report whose first table is open gets no title row.
  TRaportTestowy bezTytulu;
  bezTytulu.AddPoz("A", false, false);
  bezTytulu.ShowRaport();
  EXPECT_EQ(nagrywacz.fTytulyRaportow.back(), "Import wyciągu bankowego w formacie MT940");
  EXPECT_EQ(Cialo(bezTytulu), Tabela(0) + Wiersz(LINE, CZAS, "A"));

  // In plain mode a report with only HTML is not shown.
  TRaportTestowy tylkoHtml;
  tylkoHtml.SetForceHtml("<p>x</p>");
  tylkoHtml.SetNoHTML(true);
  // With SetNoHTML a report holding only forced HTML counts as empty, so the shown-report count
  // stays at 2.
  tylkoHtml.ShowRaport("Import wyciągu");
  EXPECT_EQ(nagrywacz.fRaporty.size(), 2u);
}

}  // namespace

// A file of garbage must not make a report of millions of entries: past
// 1 000 entries of one kind the rest are counted in one closing entry; other
// kinds keep their own count.
TEST(Raport, LimitWpisowJednegoRodzaju) {
  TfShowRaportRtf r("t");
  for (int i = 0; i < 2500; ++i) {
    // 2500 date entries and three amount entries (i = 0, 1000, 2000). Only the first 1000 of each
    // kind are kept, which gives 1003.
    r.AddPozRodzaju("Błąd daty", [&] { return "Błąd daty w linni " + std::to_string(i); });
    if (i % 1000 == 0) r.AddPozRodzaju("Błąd kwoty", [&] { return "Błąd kwoty w linni " + std::to_string(i); });
  }
  ASSERT_EQ(r.Pozycje().size(), 1003u);
  EXPECT_EQ(r.Pozycje()[999].tekst, "Błąd daty w linni 998");  // the kwota entries of 0 and 1000 came between
  TNagrywaczKomunikatow kom;
  // ShowRaport adds the closing entry for the 1500 date entries over the limit, grouped as "1
  // 500".
  r.ShowRaport("Import wyciągu");
  ASSERT_EQ(r.Pozycje().size(), 1004u);
  EXPECT_EQ(r.Pozycje().back().tekst, "Błąd daty: … i 1 500 dalszych błędów tego rodzaju");
  // A limit that took nothing sums up to no entry.
  EXPECT_EQ(TLimitWpisow().Podsumowanie(), L{});

  TLimitWpisow limit;
  // 1000 + 484816 entries of one kind leave 484816 over the limit.
  for (long long i = 0; i < 1000 + 484816; ++i) limit.Przyjmij("x");
  EXPECT_EQ(limit.Podsumowanie(), L{"x: … i 484 816 dalszych błędów tego rodzaju"});
}
