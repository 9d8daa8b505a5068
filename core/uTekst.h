#pragma once
// Text helpers shared by the converters and the shell. Bank texts are
// Windows-1250 bytes; positions are 1-based and count bytes, as the banks'
// format descriptions do.

#include <optional>
#include <string>
#include <string_view>

#include "core/uData.h"

// --- Markers in statement lines ---------------------------------------------
// Case-sensitive; an empty part never occurs.
bool ZawieraTekst(std::string_view aTekst, std::string_view aCzesc);
// The markers of these three are searched ignoring letter case (Polish
// letters included); the first occurrence counts.
std::string TekstZa(std::string_view aTekst, std::string_view aZnacznik);
// The search TekstZaWidok makes when the marker does not open the text.
std::string_view TekstZaWidokSzukany(std::string_view aTekst, std::string_view aZnacznik);
// The same text as TekstZa, as a view into aTekst.
inline std::string_view TekstZaWidok(std::string_view aTekst, std::string_view aZnacznik) {
  // Tags mostly open their line as written: no earlier place can hold one.
  if (!aZnacznik.empty() && aTekst.size() >= aZnacznik.size() &&
      std::char_traits<char>::compare(aTekst.data(), aZnacznik.data(), aZnacznik.size()) == 0)
    return aTekst.substr(aZnacznik.size());
  return TekstZaWidokSzukany(aTekst, aZnacznik);
}
std::string TekstPrzed(std::string_view aTekst, std::string_view aZnacznik);
std::string TekstMiedzy(std::string_view aTekst, std::string_view aPierwszy, std::string_view aDrugi);

// True when c has no other letter case: a search that ignores case finds c
// only where c itself stands (digits, punctuation, the separators).
bool ZnakBezWielkosci(char c);

// Copy of aIle characters from the 1-based position aPoz; a position below 1
// counts as 1, one past the end gives the empty text.
inline std::string Kopiuj(std::string_view aTekst, long long aPoz, long long aIle = -1) {
  if (aPoz < 1) aPoz = 1;
  const auto od = static_cast<std::size_t>(aPoz - 1);
  if (od >= aTekst.size() || aIle == 0) return {};
  if (aIle < 0) return std::string(aTekst.substr(od));
  return std::string(aTekst.substr(od, static_cast<std::size_t>(aIle)));
}
// The character at the 1-based position, or '\0' past the end.
inline char ZnakNa(std::string_view aTekst, long long aPoz) {
  if (aPoz < 1 || static_cast<std::size_t>(aPoz) > aTekst.size()) return '\0';
  return aTekst[static_cast<std::size_t>(aPoz - 1)];
}

// --- Replacement, search and fields ----------------------------------------
int ZamienWszystko(std::string_view aSzukany, std::string_view aNowy, std::string& aTekst);
std::string ZamienTekst(std::string_view aSzukany, std::string_view aNowy, std::string_view aTekst);
std::string ZamienTekstAnsi(std::string_view aSzukany, std::string_view aNowy, std::string_view aTekst);
// Removes every occurrence (a shorthand used by the dialects).
std::string UsunWszystko(std::string_view aTekst, std::string_view aSzukany);
// 1-based position ignoring letter case (Polish letters included); 0 if absent.
std::size_t PozycjaTekstu(std::string_view aCzesc, std::string_view aTekst);
std::string DopelnijTekst(std::string_view aTekst, int aSzerokosc, char aTryb, char aZnak);
void UsunSpacjeBrzegowe(std::string& aTekst);
void UsunZnakiWiodace(std::string& aTekst, char aZnak);
int LiczbaPol(std::string_view aTekst, char aSeparator);
std::string PoleTekstu(std::string_view aTekst, int aNr, char aSeparator);

// --- Dates as text -----------------------------------------------------------
// aSeparator '\0' means no separator.
std::string FormatujDate(char aSeparator, int aCyfrRoku, bool aSekundy, TData aData);
std::string FormatujDateCzas(TData aData);
// Day, month, year; zero for a text of the wrong length. Throws EBlad for a
// part that is no number or a day the calendar lacks.
TData TekstNaDate(std::string_view aTekst, char aSeparator);

// Decimal integer as the statements carry it (sign, digits, spaces around).
std::optional<long long> ParsujLiczbe(std::string_view aTekst);
