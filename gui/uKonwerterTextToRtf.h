#pragma once
// The small markup of the message texts (paragraphs, a leading font, bold,
// italic, underline, strike-out, colours, alignment) rendered into a
// rich-text box. The document is built through a text cursor only: message
// texts carry file names and values read from statement files, and nothing in
// them may act as HTML; only this markup has an effect.

#include <QColor>
#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextEdit;

// Colour values as the markup writes them: blue * 65536 + green * 256 + red,
// a system colour as KOLOR_SYSTEMOWY plus its index, or the box's default.
inline constexpr quint32 KOLOR_SYSTEMOWY = 0xff000000u;
inline constexpr quint32 KOLOR_DOMYSLNY = 0x20000000u;

// Point size of the dialog font at a size percentage: 8 * p / 100 kept
// between 8 and 12, rounded up to even numbers up to 28, 36 above.
int RozmiarCzcionkiProc(int aProcSize);

class TKonwerterTextToRtf : public QObject {
  Q_OBJECT

 public:
  TKonwerterTextToRtf(QObject* AOwner, QTextEdit* ARichEdit, int aProcSize);

  // Renders the text into the box, replacing what it held.
  void WyswietlZformatowanyTekst(const QString& AText);
  // The text as written, every character of it: only its line breaks (CR LF,
  // CR or LF) start new left-aligned paragraphs. For texts that carry file
  // names and values from outside, where "^" or "<B>" are characters.
  void WyswietlZwyklyTekst(const QString& AText);

  // The colour value of a name or number; names not known give KOLOR_DOMYSLNY.
  static quint32 KolorZNazwy(const QString& aWartosc);
  // What a colour value looks like in the box; an invalid colour stands for
  // the box's own text colour.
  QColor KolorWartosci(quint32 aKolor) const;

 private:
  bool WykonajZnacznik(const QString& aZnacznik);
  // Cuts the leading font tags off the text and gives the box that font.
  void UstawCzcionkeWiodaca(QString& aTekst);
  void Wstaw(const QString& aTekst);
  // Empties the box and gives it the font; the caret at the start.
  void Zacznij(const QFont& aCzcionka);

  QTextEdit* FRichEdit;  // not owned
  int FProcSize;
  QTextCursor fKursor;
  QTextCharFormat fFormat;  // the current style and colour
};
