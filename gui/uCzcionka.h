#pragma once
// The windows were laid out in pixels for narrow Windows fonts. Where they
// are missing, the fonts with the nearest metrics come first, then a
// condensed sans font, so that every caption keeps to its place.

#include <QFont>
#include <QString>

inline QFont Czcionka(const QString& aRodzina, int aPunkty) {
  QFont f(aRodzina, aPunkty);
  f.setFamilies({aRodzina, "Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans Condensed"});
  f.setStyleHint(QFont::SansSerif);
  return f;
}
