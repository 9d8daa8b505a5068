// The markup of message texts as it lands in a rich-text box: paragraphs with
// their alignment, and the style and colour of every run of text.

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "gui/uKonwerterTextToRtf.h"

// The int result is kept only in gRejestracja at the file's end, so the registration call runs
// while this file's namespace-scope constants are initialized, with no other code calling it.
int ZarejestrujTestGui(const char* aNazwa, QObject* (*aFabryka)());

namespace {

// The document as text: paragraphs joined by "|", each "L:", "C:" or "R:" by
// its alignment, runs with a style or colour as "{bius#rrggbb:text}".
QString Opis(const QTextDocument& aDokument) {
  // Holds one finished string per paragraph, in document order.
  QStringList akapity;
  // A QTextDocument always holds at least one block, so even an empty text gives "L:".
  for (QTextBlock blok = aDokument.begin(); blok.isValid(); blok = blok.next()) {
    const Qt::Alignment wyrownanie = blok.blockFormat().alignment();
    // Right is tested before centre, and any other alignment falls to "L:". Justify has neither
    // bit set, which is why the "<A:justify>" row expects "L:".
    QString akapit = wyrownanie & Qt::AlignRight ? "R:" : wyrownanie & Qt::AlignHCenter ? "C:" : "L:";
    // cechyPoprzednie holds the features of the run that is being gathered in tekst.
    QString cechyPoprzednie, tekst;
    // Flushes the pending run. At the first fragment both strings are empty, so nothing is added.
    // After that it is called only on a change of features or at the block's end, when tekst holds
    // the run's text.
    const auto dopisz = [&] {
      akapit += cechyPoprzednie.isEmpty() ? tekst : "{" + cechyPoprzednie + ":" + tekst + "}";
      tekst.clear();
    };
    // Fragments can differ in formatting that isn't described here, such as the font family.
    // Comparing the feature strings merges such fragments into one run.
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      QString cechy;
      // A weight of QFont::Bold or heavier counts as bold; lighter weights such as DemiBold add
      // nothing.
      if (f.fontWeight() >= QFont::Bold) cechy += 'b';
      if (f.fontItalic()) cechy += 'i';
      if (f.fontUnderline()) cechy += 'u';
      if (f.fontStrikeOut()) cechy += 's';
      // A colour is shown only when the format sets a foreground brush. Default-coloured text
      // therefore stays plain, which is how the rows for unknown names and clDefault expect "b"
      // with no braces.
      if (f.hasProperty(QTextFormat::ForegroundBrush)) cechy += f.foreground().color().name();
      // The letters come in a fixed order b, i, u, s and then the colour, so bold italic green
      // reads "bi#008000".
      if (cechy != cechyPoprzednie) {
        dopisz();
        cechyPoprzednie = cechy;
      }
      tekst += it.fragment().text();
    }
    // Flushes the block's last run.
    dopisz();
    akapity << akapit;
  }
  return akapity.join('|');
}

}  // namespace

class TTestZnacznikow : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a source text and the Opis string it must become. "\r\n", a lone "\r" and "^"
  // start paragraphs, and a lone "\n" is dropped.
  void akapityIStyle_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("oczekiwany");
    QTest::newRow("CR LF dzieli akapity") << "Plik nie istnieje.\r\nSprawdź nazwę." << "L:Plik nie istnieje.|L:Sprawdź nazwę.";
    QTest::newRow("^ i samo CR") << "a^b\rc" << "L:a|L:b|L:c";
    QTest::newRow("samo LF znika") << "a\nb" << "L:ab";
    QTest::newRow("CR LF na początku") << "\r\nx" << "L:|L:x";
    // An alignment tag always starts a new paragraph, so one at the very start leaves an empty
    // left paragraph before it.
    QTest::newRow("wyśrodkowanie na początku") << "<A:CENTER>Tytuł" << "L:|C:Tytuł";
    QTest::newRow("do prawej, bez względu na wielkość liter i odstępy") << "x< align: right >y" << "L:x|R:y";
    QTest::newRow("inne wyrównanie to lewe") << "x<A:justify>y" << "L:x|L:y";
    QTest::newRow("pogrubione jedno słowo") << "Ala <B>ma</B> kota" << "L:Ala {b:ma} kota";
    QTest::newRow("kursywa, podkreślenie, przekreślenie") << "<i>a</I><u>b</U><S>c</s>d" << "L:{i:a}{u:b}{s:c}d";
    // </B> ends only bold, so "c" keeps its italic until </I>.
    QTest::newRow("style się nakładają") << "<B><I>ab</B>c</I>d" << "L:{bi:ab}{i:c}d";
    QTest::newRow("odstępy wokół znacznika") << "< b >x" << "L:{b:x}";
    QTest::newRow("styl przechodzi do następnego akapitu") << "<B>a\r\nb</B>c" << "L:{b:a}|L:{b:b}c";
    // "<COLOR:255>" gives the same red as clRed, so both runs merge into one brace.
    QTest::newRow("kolor nazwą i liczbą") << "<C:clRed>r<COLOR:255>s<c:clnavy>t" << "L:{#ff0000:rs}{#000080:t}";
    // Colour numbers hold red in the lowest byte. $FF0000 sets the top byte, which is blue, and
    // shows as #0000ff.
    QTest::newRow("kolor szesnastkowo, niebieski") << "<C:$FF0000>n" << "L:{#0000ff:n}";
    QTest::newRow("nieznana nazwa to kolor domyślny") << "<C:clRed>a<C:clNieMa>b" << "L:{#ff0000:a}b";
    QTest::newRow("clDefault") << "<C:clSkyBlue>a<C:clDefault>b" << "L:{#a6caf0:a}b";
    QTest::newRow("kolor i styl w nowym akapicie") << "<C:clGreen><B>a<A:RIGHT>b" << "L:{b#008000:a}|R:{b#008000:b}";
    QTest::newRow("nieznany znacznik i puste nawiasy") << "a<X>b<>c<Q:1>d" << "L:a<X>b<>c<Q:1>d";
    // Only "<B>" is a tag. The first "<" and the closing ">" stay as text.
    QTest::newRow("dwa < przed jednym >") << "a<b<B>c>" << "L:a<b{b:c>}";
    QTest::newRow("< bez >") << "a<B jeszcze<I" << "L:a<B jeszcze<I";
    QTest::newRow("czcionka nie na początku") << "a<F:Arial>b<SIZE:12>c" << "L:a<F:Arial>b<SIZE:12>c";
    // Font tags count only before any other tag or text.
    QTest::newRow("czcionka po stylu") << "<B><S:12>x" << "L:{b:<S:12>x}";
    // Only the first two leading font tags are taken, so a third one stays as text.
    QTest::newRow("trzeci znacznik czcionki") << "<F:Arial><S:12><F:Courier>x" << "L:<F:Courier>x";
    QTest::newRow("wyrównanie nie jest czcionką") << "<A:RIGHT><F:Arial>x" << "L:|R:<F:Arial>x";
    // Texts from file names and statement lines: nothing in them acts as HTML.
    QTest::newRow("HTML zostaje tekstem")
        << "C:\\dane\\<a href='x'>wyciąg</a> &amp; &lt;b&gt; <img src=\"y.png\"> <br/>koniec"
        << "L:C:\\dane\\<a href='x'>wyciąg</a> &amp; &lt;b&gt; <img src=\"y.png\"> <br/>koniec";
    // A colon alone doesn't make a tag, so this HTML stays as text.
    QTest::newRow("znacznik HTML z dwukropkiem") << "<a href='http://x'>link</a>" << "L:<a href='http://x'>link</a>";
    // U+2029 comes out as a space inside the paragraph, not as a paragraph break.
    QTest::newRow("separatory akapitów Unicode") << QString("a") + QChar(QChar::ParagraphSeparator) + "b" << "L:a b";
  }
  void akapityIStyle() {
    QFETCH(QString, tekst);
    QFETCH(QString, oczekiwany);
    QTextEdit pole;
    TKonwerterTextToRtf(nullptr, &pole, 100).WyswietlZformatowanyTekst(tekst);
    QCOMPARE(Opis(*pole.document()), oczekiwany);
    // No link, image or table slips in.
    for (QTextBlock blok = pole.document()->begin(); blok.isValid(); blok = blok.next())
      for (auto it = blok.begin(); !it.atEnd(); ++it) {
        QVERIFY(!it.fragment().charFormat().isAnchor());
        QVERIFY(!it.fragment().charFormat().isImageFormat());
      }
    // Tables in a QTextDocument live in child frames, so none may exist here.
    QCOMPARE(pole.document()->rootFrame()->childFrames().size(), 0);
  }

  // The second call clears the first one's paragraphs and styles, and resets the font and size to
  // the defaults.
  void nowyTekstZastepujePoprzedni() {
    QTextEdit pole;
    TKonwerterTextToRtf konwerter(nullptr, &pole, 100);
    konwerter.WyswietlZformatowanyTekst("<F:Courier><S:20><B><C:clRed>a<A:CENTER>b");
    konwerter.WyswietlZformatowanyTekst("c");
    QCOMPARE(Opis(*pole.document()), QString("L:c"));
    QCOMPARE(pole.font().family(), QString("MS Sans Serif"));
    QCOMPARE(pole.font().pointSize(), 8);
  }

  // rozmiarProc is the window size in percent. czcionka and punkty are the font the box must end
  // up with.
  void czcionkaWiodaca_data() {
    QTest::addColumn<int>("rozmiarProc");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("czcionka");
    QTest::addColumn<int>("punkty");
    QTest::addColumn<QString>("oczekiwany");
    QTest::newRow("domyślna") << 100 << "x" << "MS Sans Serif" << 8 << "L:x";
    QTest::newRow("FONT i SIZE") << 100 << "<FONT:Arial><SIZE:12>Tekst" << "Arial" << 12 << "L:Tekst";
    QTest::newRow("krótkie F") << 100 << "<F:Arial>x" << "Arial" << 8 << "L:x";
    QTest::newRow("małe litery, odwrotnie") << 100 << "<s:14><font:Courier>x" << "Courier" << 14 << "L:x";
    QTest::newRow("rozmiar nie liczbą") << 100 << "<S:duży>x" << "MS Sans Serif" << 8 << "L:x";
    QTest::newRow("znacznik po tekście się nie liczy") << 100 << "x<F:Arial>" << "MS Sans Serif" << 8 << "L:x<F:Arial>";
    // When the size isn't 100 and both font tags are present, the family becomes Arial and the
    // points come from the percentage, not from the tag: 200 gives 16 in place of 30.
    QTest::newRow("rozmiar okna z dwoma znacznikami") << 200 << "<F:Courier><S:30>x" << "Arial" << 16 << "L:x";
    QTest::newRow("rozmiar okna, 13 do 14") << 163 << "<F:Courier><S:30>x" << "Arial" << 14 << "L:x";
    QTest::newRow("rozmiar okna, ponad 28") << 363 << "<F:Courier><S:30>x" << "Arial" << 36 << "L:x";
    QTest::newRow("rozmiar okna, mniej niż 8") << 50 << "<F:Courier><S:30>x" << "Arial" << 8 << "L:x";
    QTest::newRow("rozmiar okna bez znaczników") << 200 << "x" << "MS Sans Serif" << 8 << "L:x";
    // With one tag only, the tag's size is kept and the family stays the default.
    QTest::newRow("rozmiar okna, jeden znacznik") << 200 << "<S:10>x" << "MS Sans Serif" << 10 << "L:x";
  }
  void czcionkaWiodaca() {
    QFETCH(int, rozmiarProc);
    QFETCH(QString, tekst);
    QFETCH(QString, czcionka);
    QFETCH(int, punkty);
    QFETCH(QString, oczekiwany);
    QTextEdit pole;
    TKonwerterTextToRtf(nullptr, &pole, rozmiarProc).WyswietlZformatowanyTekst(tekst);
    QCOMPARE(pole.font().family(), czcionka);
    QCOMPARE(pole.font().pointSize(), punkty);
    // The document's default font must match the widget's font as well.
    QCOMPARE(pole.document()->defaultFont().family(), czcionka);
    QCOMPARE(pole.document()->defaultFont().pointSize(), punkty);
    QCOMPARE(Opis(*pole.document()), oczekiwany);
  }

  // 50 and 100 give 8, 150 gives 12, 163 and 175 give 14, 188 gives 16, 350 and 362 give 28, and
  // from 363 up the result is 36.
  void rozmiarCzcionkiOkna() {
    const QList<QPair<int, int>> przypadki = {{50, 8},   {100, 8},  {150, 12}, {163, 14}, {175, 14},
                                              {188, 16}, {350, 28}, {362, 28}, {363, 36}, {1000, 36}};
    for (const auto& [proc, punkty] : przypadki) QCOMPARE(RozmiarCzcionkiProc(proc), punkty);
  }

  void koloryZNazwy() {
    // Names ignore case and surrounding spaces. "$" reads hex and a plain number reads decimal.
    // -16777201 is 0xff00000f as a 32-bit value, so it equals clBtnFace. Unknown names, a bare
    // "$", an empty string and "12abc" all give KOLOR_DOMYSLNY.
    const QList<QPair<QString, quint32>> przypadki = {
        {"clRed", 0x0000ff},       {"255", 255},          {" CLRED ", 0x0000ff},     {"$FF0000", 0xff0000},
        {"clMedGray", 0xa4a0a0},   {"clCream", 0xf0fbff}, {"clBtnFace", 0xff00000f}, {"-16777201", 0xff00000f},
        {"clGradientInactiveCaption", 0xff00001c},        {"clInfoBk", 0xff000018},
        {"clNieMa", KOLOR_DOMYSLNY}, {"clDefault", KOLOR_DOMYSLNY}, {"$", KOLOR_DOMYSLNY}, {"", KOLOR_DOMYSLNY},
        {"12abc", KOLOR_DOMYSLNY}};
    for (const auto& [nazwa, kolor] : przypadki) {
      // The name is passed as the message, so a failure shows which entry broke.
      QVERIFY2(TKonwerterTextToRtf::KolorZNazwy(nazwa) == kolor, qPrintable(nazwa));
    }
  }

  // The system colours clBtnFace and clHighlight are taken from the box's own palette, so setting
  // Button and Highlight changes what they show.
  void koloryPalety() {
    QTextEdit pole;
    QPalette paleta = pole.palette();
    paleta.setColor(QPalette::Button, QColor(1, 2, 3));
    paleta.setColor(QPalette::Highlight, QColor(4, 5, 6));
    pole.setPalette(paleta);
    TKonwerterTextToRtf(nullptr, &pole, 100).WyswietlZformatowanyTekst("<C:clBtnFace>a<C:clHighlight>b");
    QCOMPARE(Opis(*pole.document()), QString("L:{#010203:a}{#040506:b}"));
  }
};

namespace {
const int gRejestracja = ZarejestrujTestGui("TTestZnacznikow", []() -> QObject* { return new TTestZnacznikow; });
}

#include "test_markup.moc"
