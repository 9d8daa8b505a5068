/*
 * Reads BGŻ statements on the collected-details engine. Tag values come by position from the :60:
 * and :61: texts. When the operation is flushed, the joined details are split into their first
 * twelve separator fields: p[3] is the account, p[4] to p[7] the name and p[8] to p[11] the
 * description. The CR LF breaks the engine put between details lines are dropped while the pieces
 * are joined.
 */
#include "converters/mt940/uPrzepiszDoPlikBGZ.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/uSzukajZnaku.h"
#include "core/uTekst.h"

namespace {

// The first 12 "?"-separated fields; a missing one is empty.
std::array<std::string_view, 12> Pola(std::string_view aTekst, char aSep) {
  // Value-initialised, so the fields after the last separator stay empty views.
  std::array<std::string_view, 12> pola{};
  const char* od = aTekst.data();
  const char* const koniec = od + aTekst.size();
  for (auto& pole : pola) {
    const char* const sep = ZnajdzZnak(od, koniec, aSep);
    pole = std::string_view(od, static_cast<std::size_t>(sep - od));
    // The line ran out, so the fields still left stay empty. With more than twelve fields, the
    // twelfth ends at its own separator and the rest is ignored.
    if (sep == koniec) break;
    od = sep + 1;
  }
  return pola;
}

// Pieces joined into aCel, line breaks of the collected details left out;
// aCel keeps its memory from operation to operation.
void Zlacz(std::string& aCel, std::initializer_list<std::string_view> aCzesci) {
  aCel.clear();
  for (std::string_view c : aCzesci) {
    const char* od = c.data();
    const char* const koniec = od + c.size();
    // Only a CR followed by LF is cut, and a lone CR stays. Setting p to od - 1 makes the next
    // search start at od. For example, "AB\r\nCD" becomes "ABCD".
    for (const char* p = ZnajdzZnak(od, koniec, '\r'); p != koniec; p = ZnajdzZnak(p + 1, koniec, '\r')) {
      if (p + 1 == koniec || p[1] != '\n') continue;
      aCel.append(od, static_cast<std::size_t>(p - od));
      od = p + 2;
      p = od - 1;
    }
    aCel.append(od, static_cast<std::size_t>(koniec - od));
  }
}

}  // namespace

std::string TPrzepiszDoPlikBGZ::PobierzSeparator(std::string_view) { return "?"; }

std::string TPrzepiszDoPlikBGZ::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }

std::string TPrzepiszDoPlikBGZ::PobierzNrKonta(std::string_view aLinia) { return TekstZa(aLinia, ":25:"); }

std::string TPrzepiszDoPlikBGZ::PobierzWalute(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }

std::string TPrzepiszDoPlikBGZ::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoPlikBGZ::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

TWinienMa TPrzepiszDoPlikBGZ::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

std::string TPrzepiszDoPlikBGZ::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(ZaZnakiemStrony(Tekst61(aLinia)));
}

// Statements are taken as having no exchange rate, so every operation gets "1.00".
std::string TPrzepiszDoPlikBGZ::PobierzKursOper(std::string_view) { return "1.00"; }

void TPrzepiszDoPlikBGZ::ZapiszOperacje() {
  // The separator the engine holds, or "?" while it has none.
  const char sep = fSep.empty() ? '?' : fSep[0];
  const auto p = Pola(fLinieSzczeg, sep);
  Zlacz(fKontoOd, {p[3]});
  // Spaces join p[4] to p[5] and p[6] to p[7], while p[5] and p[6] run together with nothing
  // between them. The description below is built in the same way.
  Zlacz(fNazwaKontrah, {p[4], " ", p[5], p[6], " ", p[7]});
  Zlacz(fOpisOper, {p[8], " ", p[9], p[10], " ", p[11]});
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
