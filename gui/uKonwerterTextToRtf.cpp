/*
 * Builds a QTextEdit's document by inserting plain text through a cursor under a running character
 * format, so only the tags handled here change how it looks. WyswietlZformatowanyTekst first
 * rewrites breaks into alignment tags. UstawCzcionkeWiodaca then takes up to two leading font tags
 * and opens the document through Zacznij, and the rest is walked tag by tag: WykonajZnacznik
 * changes fFormat or opens a paragraph, and any tag it refuses goes in as text.
 * WyswietlZwyklyTekst skips all markup and splits only on line breaks. fFormat must be reset
 * before Zacznij, which hands it to the fresh cursor.
 */
#include "gui/uKonwerterTextToRtf.h"

#include <QPalette>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>

namespace {

// Red sits in the lowest byte: Rgb(255, 0, 0) is 0x0000FF and Rgb(0, 0, 128) is 0x800000, which
// KolorWartosci unpacks the same way.
constexpr quint32 Rgb(quint32 r, quint32 g, quint32 b) { return b << 16 | g << 8 | r; }

struct TNazwanyKolor {
  const char* nazwa;
  quint32 wartosc;
};

// Searched in order and case-insensitively, only after a number failed to parse. System entries
// are KOLOR_SYSTEMOWY plus the index that RolaSystemowa maps; indexes 25 and 26 have no name here.
const TNazwanyKolor KOLORY[] = {
    {"clAqua", Rgb(0, 255, 255)},
    {"clBlack", Rgb(0, 0, 0)},
    {"clBlue", Rgb(0, 0, 255)},
    {"clCream", Rgb(255, 251, 240)},
    {"clDkGray", Rgb(128, 128, 128)},
    {"clFuchsia", Rgb(255, 0, 255)},
    {"clGray", Rgb(128, 128, 128)},
    {"clGreen", Rgb(0, 128, 0)},
    {"clLime", Rgb(0, 255, 0)},
    {"clLtGray", Rgb(192, 192, 192)},
    {"clMaroon", Rgb(128, 0, 0)},
    {"clMedGray", Rgb(160, 160, 164)},
    {"clMoneyGreen", Rgb(192, 220, 192)},
    {"clNavy", Rgb(0, 0, 128)},
    {"clOlive", Rgb(128, 128, 0)},
    {"clPurple", Rgb(128, 0, 128)},
    {"clRed", Rgb(255, 0, 0)},
    {"clSilver", Rgb(192, 192, 192)},
    {"clSkyBlue", Rgb(166, 202, 240)},
    {"clTeal", Rgb(0, 128, 128)},
    {"clWhite", Rgb(255, 255, 255)},
    {"clYellow", Rgb(255, 255, 0)},
    {"clDefault", KOLOR_DOMYSLNY},
    {"clBackground", KOLOR_SYSTEMOWY + 1},
    {"clActiveCaption", KOLOR_SYSTEMOWY + 2},
    {"clInactiveCaption", KOLOR_SYSTEMOWY + 3},
    {"clMenu", KOLOR_SYSTEMOWY + 4},
    {"clWindow", KOLOR_SYSTEMOWY + 5},
    {"clWindowFrame", KOLOR_SYSTEMOWY + 6},
    {"clMenuText", KOLOR_SYSTEMOWY + 7},
    {"clWindowText", KOLOR_SYSTEMOWY + 8},
    {"clCaptionText", KOLOR_SYSTEMOWY + 9},
    {"clActiveBorder", KOLOR_SYSTEMOWY + 10},
    {"clInactiveBorder", KOLOR_SYSTEMOWY + 11},
    {"clAppWorkSpace", KOLOR_SYSTEMOWY + 12},
    {"clHighlight", KOLOR_SYSTEMOWY + 13},
    {"clHighlightText", KOLOR_SYSTEMOWY + 14},
    {"clBtnFace", KOLOR_SYSTEMOWY + 15},
    {"clBtnShadow", KOLOR_SYSTEMOWY + 16},
    {"clGrayText", KOLOR_SYSTEMOWY + 17},
    {"clBtnText", KOLOR_SYSTEMOWY + 18},
    {"clInactiveCaptionText", KOLOR_SYSTEMOWY + 19},
    {"clBtnHighlight", KOLOR_SYSTEMOWY + 20},
    {"cl3DDkShadow", KOLOR_SYSTEMOWY + 21},
    {"cl3DLight", KOLOR_SYSTEMOWY + 22},
    {"clInfoText", KOLOR_SYSTEMOWY + 23},
    {"clInfoBk", KOLOR_SYSTEMOWY + 24},
    {"clGradientActiveCaption", KOLOR_SYSTEMOWY + 27},
    {"clGradientInactiveCaption", KOLOR_SYSTEMOWY + 28},
};

// A whole value read as a 32-bit integer: decimal with an optional sign, or
// hexadecimal after "$" (or "0x"), as colour values are written.
std::optional<quint32> CzytajLiczbe(const QString& aTekst) {
  // Decimal goes through toInt, so it must fit an int. A system colour is therefore written
  // negative: -16777211 becomes 0xFF000005, while 4278190085 fails to parse. Hex takes "$" or
  // "0x"/"0X" and values up to 0xFFFFFFFF, so "$FF" gives 255. "$" alone and a signed "$-1" give
  // nothing.
  bool ok = false;
  if (aTekst.startsWith('$') || aTekst.startsWith("0x", Qt::CaseInsensitive)) {
    const QString cyfry = aTekst.mid(aTekst.startsWith('$') ? 1 : 2);
    if (cyfry.isEmpty() || cyfry.startsWith('+') || cyfry.startsWith('-')) return std::nullopt;
    const qulonglong w = cyfry.toULongLong(&ok, 16);
    if (!ok || w > 0xffffffffull) return std::nullopt;
    return static_cast<quint32>(w);
  }
  const int w = aTekst.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return static_cast<quint32>(w);
}

// The box's palette stands in for the system colours of the same purpose.
std::optional<QPalette::ColorRole> RolaSystemowa(quint32 aIndeks) {
  // Receives the low 24 bits of a system colour. Unlisted indexes give no role, and KolorWartosci
  // then falls back to the box's own text colour.
  switch (aIndeks) {
    case 1: return QPalette::Window;            // desktop
    case 2: return QPalette::Highlight;         // active caption
    case 3: return QPalette::Mid;               // inactive caption
    case 4: return QPalette::Window;            // menu
    case 5: return QPalette::Base;              // window
    case 6: return QPalette::Shadow;            // window frame
    case 7: return QPalette::WindowText;        // menu text
    case 8: return QPalette::Text;              // window text
    case 9: return QPalette::HighlightedText;   // caption text
    case 10: return QPalette::Window;           // active border
    case 11: return QPalette::Window;           // inactive border
    case 12: return QPalette::Dark;             // application work space
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Dark;             // button shadow
    case 17: return QPalette::PlaceholderText;  // grey text
    case 18: return QPalette::ButtonText;
    case 19: return QPalette::WindowText;       // inactive caption text
    case 20: return QPalette::Light;            // button highlight
    case 21: return QPalette::Shadow;           // 3D dark shadow
    case 22: return QPalette::Midlight;         // 3D light
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    case 27: return QPalette::Highlight;        // gradient active caption
    case 28: return QPalette::Midlight;         // gradient inactive caption
    default: return std::nullopt;
  }
}

// Characters the document would take for paragraph or line breaks of its
// own: paragraphs come from the text's line breaks or the markup alone.
void BezWlasnychPodzialow(QString& aTekst) {
  // Each of these becomes a plain space, so inserted text cannot open a block or line that the
  // markup did not ask for.
  for (const QChar znak : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(0xfdd0), QChar(0xfdd1)})
    aTekst.replace(znak, ' ');
}

}  // namespace

// Worked values: 100 gives 8 and 150 gives 12. 190 gives 15, raised to 16, and 300 gives 24. 362
// gives 28 (28.96 truncated), but 363 gives 29 and so 36. Anything below 100, negatives included,
// gives 8.
int RozmiarCzcionkiProc(int aProcSize) {
  const int s = aProcSize * 8 / 100;
  if (s < 8) return 8;
  if (s <= 12) return s;
  if (s <= 28) return s + s % 2;
  return 36;
}

TKonwerterTextToRtf::TKonwerterTextToRtf(QObject* AOwner, QTextEdit* ARichEdit, int aProcSize)
    : QObject(AOwner), FRichEdit(ARichEdit), FProcSize(aProcSize) {}

// Numbers are tried before names, so "255" is red; surrounding spaces are trimmed in both cases.
quint32 TKonwerterTextToRtf::KolorZNazwy(const QString& aWartosc) {
  const QString wartosc = aWartosc.trimmed();
  if (const auto liczba = CzytajLiczbe(wartosc)) return *liczba;
  for (const auto& k : KOLORY)
    if (wartosc.compare(QLatin1String(k.nazwa), Qt::CaseInsensitive) == 0) return k.wartosc;
  return KOLOR_DOMYSLNY;
}

// Only a high byte of exactly 0xFF marks a system colour. Any other value keeps just its low 24
// bits as red, green and blue, so 0x0080FF gives QColor(255, 128, 0).
QColor TKonwerterTextToRtf::KolorWartosci(quint32 aKolor) const {
  if (aKolor == KOLOR_DOMYSLNY) return {};
  if ((aKolor & 0xff000000u) == KOLOR_SYSTEMOWY) {
    const auto rola = RolaSystemowa(aKolor & 0x00ffffffu);
    if (!rola) return {};
    // The role's colour is read from the box's current palette.
    return FRichEdit->palette().color(*rola);
  }
  return QColor(static_cast<int>(aKolor & 0xff), static_cast<int>(aKolor >> 8 & 0xff),
                static_cast<int>(aKolor >> 16 & 0xff));
}

// A pass counts only when it runs to its end without a break. With "<F:Tahoma><S:10>Tekst" both
// tags are cut: at FProcSize 100 the box gets Tahoma 10, but at 150 both passes counted, so Arial
// 12 replaces them. "<F:Tahoma>Tekst" ends the second pass early and keeps Tahoma 8 at any
// FProcSize. A tag without a colon, such as "<B>", stops the loop and stays in the text.
void TKonwerterTextToRtf::UstawCzcionkeWiodaca(QString& aTekst) {
  QString nazwa = "MS Sans Serif";
  int rozmiar = 8;
  int przebiegi = 0;
  for (; przebiegi < 2; ++przebiegi) {
    if (!aTekst.startsWith('<')) break;
    const qsizetype koniec = aTekst.indexOf('>');
    if (koniec < 0) break;
    const QString znacznik = aTekst.mid(1, koniec - 1);
    const qsizetype dwukropek = znacznik.indexOf(':');
    if (dwukropek < 0) break;
    const QString klucz = znacznik.left(dwukropek).toUpper();
    const QString wartosc = znacznik.mid(dwukropek + 1).trimmed();
    if (klucz == "FONT" || klucz == "F") {
      nazwa = wartosc;
      aTekst.remove(0, koniec + 1);
    } else if (klucz == "SIZE" || klucz == "S") {
      bool ok = false;
      const int r = wartosc.toInt(&ok);
      // A size that is not a number keeps the previous one, but its tag is still cut.
      if (ok) rozmiar = r;
      aTekst.remove(0, koniec + 1);
    }
  }
  if (przebiegi == 2 && FProcSize != 100) {
    nazwa = "Arial";
    rozmiar = RozmiarCzcionkiProc(FProcSize);
  }
  QFont czcionka(nazwa);
  // Zero or a negative size leaves QFont's own default size.
  if (rozmiar > 0) czcionka.setPointSize(rozmiar);
  Zacznij(czcionka);
}

// Both callers empty the box first. The new cursor starts with a default block format, so the
// first paragraph is left-aligned, and it takes fFormat as its character format.
void TKonwerterTextToRtf::Zacznij(const QFont& aCzcionka) {
  FRichEdit->setFont(aCzcionka);
  FRichEdit->document()->setDefaultFont(aCzcionka);
  fKursor = QTextCursor(FRichEdit->document());
  fKursor.movePosition(QTextCursor::Start);
  fKursor.setBlockFormat(QTextBlockFormat());
  fKursor.setCharFormat(fFormat);
}

// Case-insensitive. A tag without a colon toggles a style, with "/" turning it off: "<b>" sets
// bold and "</B>" sets normal weight. False tells the caller to show the tag as text. "S" alone is
// strike-out here, while "S:" among the leading tags is a size.
bool TKonwerterTextToRtf::WykonajZnacznik(const QString& aZnacznik) {
  const QString znacznik = aZnacznik.trimmed();
  const qsizetype dwukropek = znacznik.indexOf(':');
  if (dwukropek < 0) {
    const QString nazwa = znacznik.toUpper();
    const bool wylacz = nazwa.startsWith('/');
    const QString styl = wylacz ? nazwa.mid(1) : nazwa;
    if (styl == "B")
      fFormat.setFontWeight(wylacz ? QFont::Normal : QFont::Bold);
    else if (styl == "I")
      fFormat.setFontItalic(!wylacz);
    else if (styl == "U")
      fFormat.setFontUnderline(!wylacz);
    else if (styl == "S")
      fFormat.setFontStrikeOut(!wylacz);
    else
      return false;
    return true;
  }
  const QString klucz = znacznik.left(dwukropek).toUpper();
  const QString wartosc = znacznik.mid(dwukropek + 1);
  if (klucz == "COLOR" || klucz == "C") {
    const QColor kolor = KolorWartosci(KolorZNazwy(wartosc));
    // An unknown name or the default value gives an invalid colour, and clearing the foreground
    // returns to the box's own text colour.
    if (kolor.isValid())
      fFormat.setForeground(kolor);
    else
      fFormat.clearForeground();
    return true;
  }
  if (klucz == "ALIGN" || klucz == "A") {
    const QString strona = wartosc.trimmed().toUpper();
    QTextBlockFormat akapit;
    // Each align tag starts a new paragraph rather than realigning the current one; any value
    // other than RIGHT or CENTER gives left.
    akapit.setAlignment(strona == "RIGHT" ? Qt::AlignRight : strona == "CENTER" ? Qt::AlignHCenter : Qt::AlignLeft);
    fKursor.insertBlock(akapit, fFormat);
    return true;
  }
  return false;
}

void TKonwerterTextToRtf::Wstaw(const QString& aTekst) {
  // Empty pieces are skipped; text goes in with the current format.
  if (!aTekst.isEmpty()) fKursor.insertText(aTekst, fFormat);
}

void TKonwerterTextToRtf::WyswietlZformatowanyTekst(const QString& AText) {
  FRichEdit->clear();
  QString tekst = AText;
  // Both "^" and CR become left-aligned paragraph starts and LF is dropped. So "a\r\nb" becomes
  // "a<A:LEFT>b", one break, while a lone LF breaks nothing.
  tekst.replace('^', "<A:LEFT>");
  tekst.replace('\r', "<A:LEFT>");
  tekst.remove('\n');
  BezWlasnychPodzialow(tekst);

  // Reset before the leading font is read, because Zacznij hands this format to the new cursor.
  fFormat = QTextCharFormat();  // the box's default style and colour
  UstawCzcionkeWiodaca(tekst);

  qsizetype p = tekst.indexOf('<');
  while (p >= 0) {
    if (p > 0) {
      Wstaw(tekst.left(p));
      tekst.remove(0, p);
    }
    const qsizetype q = tekst.indexOf('>');
    const qsizetype drugi = tekst.indexOf('<', 1);
    // Another "<" before the next ">" makes the first one literal: p moves to the second, and the
    // next pass inserts the text up to it. In "a<b<B>c", "a" and "<b" go in as text and "c" comes
    // out bold.
    if (drugi > 0 && q >= 0 && drugi < q) {
      p = drugi;
      continue;
    }
    // With no closing ">" left, the rest of the text, its "<" included, goes in as text after the
    // loop.
    if (q < 0) break;
    const QString znacznik = tekst.mid(1, q - 1);
    // A refused tag goes back in with its brackets, so "<X>" is shown as "<X>".
    if (!WykonajZnacznik(znacznik)) Wstaw("<" + znacznik + ">");
    tekst.remove(0, q + 1);
    p = tekst.indexOf('<');
  }
  Wstaw(tekst);
}

// Ignores both FProcSize and the markup and uses MS Sans Serif 8. split keeps empty parts, so
// "a\n\nb" gives three paragraphs with an empty middle one, and a trailing break leaves an empty
// last paragraph.
void TKonwerterTextToRtf::WyswietlZwyklyTekst(const QString& AText) {
  FRichEdit->clear();
  QString tekst = AText;
  tekst.replace("\r\n", "\n");
  tekst.replace('\r', '\n');
  BezWlasnychPodzialow(tekst);
  fFormat = QTextCharFormat();
  Zacznij(QFont("MS Sans Serif", 8));
  const QStringList akapity = tekst.split('\n');
  for (qsizetype i = 0; i < akapity.size(); ++i) {
    if (i > 0) fKursor.insertBlock(QTextBlockFormat(), fFormat);
    Wstaw(akapity[i]);
  }
}
