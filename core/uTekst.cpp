/*
 * Implements the byte-level text helpers: a marker search that ignores letter case over
 * Windows-1250 bytes, 1-based cutting around markers, replacement, padding, trimming, separated
 * fields, and date and integer text. The internal ZnajdzBezWielkosci returns a marker's first
 * 0-based offset. TekstZaWidokSzukany, TekstPrzed, TekstMiedzy and PozycjaTekstu turn that offset
 * into 1-based positions and slices, with an absent marker treated as position 0. ZnakBezWielkosci
 * builds a table once that marks the bytes with no other case, so the search can jump straight to
 * candidate first bytes. Replacement and removal match case exactly and rebuild the text in one
 * pass.
 */
#include "core/uTekst.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/uBledy.h"
#include "core/uStronyKodowe.h"
#include "core/uSzukajZnaku.h"

namespace {

// 0-based offset of the first case-insensitive occurrence, npos when absent.
std::size_t ZnajdzBezWielkosci(std::string_view aTekst, std::string_view aZnacznik) {
  // An empty marker gives npos, so every caller treats it as absent.
  if (aZnacznik.empty() || aZnacznik.size() > aTekst.size()) return std::string_view::npos;
  const std::size_t m = aZnacznik.size();
  // Tags mostly open their line as written.
  std::size_t zgodne = 0;
  while (zgodne < m && aTekst[zgodne] == aZnacznik[zgodne]) ++zgodne;
  // An exact match at offset 0 is also the earliest match that ignores case, so the case-folded
  // search is skipped.
  if (zgodne == m) return 0;
  // The last offset where the marker still fits: a text of 10 bytes and a marker of 4 give 6.
  const std::size_t koniec = aTekst.size() - m;
  const auto resztaPasuje = [&](std::size_t i) {
    // Starts at 1 because the caller has already matched the first byte.
    std::size_t k = 1;
    while (k < m && DuzaLiteraCp1250(aTekst[i + k]) == DuzaLiteraCp1250(aZnacznik[k])) ++k;
    return k == m;
  };
  const char pierwszy = aZnacznik[0];
  const char duzyPierwszy = DuzaLiteraCp1250(pierwszy);
  // Markers mostly begin with ":", a separator or an ASCII letter: only
  // where that character (in either case) stands can one begin.
  const bool bezWielkosci = ZnakBezWielkosci(pierwszy);
  // A caseless first byte can match only itself, and an ASCII letter is looked for in its two
  // ASCII forms, so the scan jumps between candidates instead of folding every byte.
  if (bezWielkosci || (duzyPierwszy >= 'A' && duzyPierwszy <= 'Z')) {
    const char a = bezWielkosci ? pierwszy : duzyPierwszy;
    const char b = bezWielkosci ? pierwszy : static_cast<char>(duzyPierwszy + ('a' - 'A'));
    const char* const poczatek = aTekst.data();
    const char* const poOstatnim = poczatek + koniec + 1;  // the last place one can begin, and one more
    // The loop takes ZnajdzJedenZ to give the next place holding a or b, or poOstatnim when there
    // is none; each candidate then has its remaining bytes compared after folding.
    for (const char* p = ZnajdzJedenZ(poczatek, poOstatnim, a, b, a, b); p != poOstatnim;
         p = ZnajdzJedenZ(p + 1, poOstatnim, a, b, a, b))
      if (resztaPasuje(static_cast<std::size_t>(p - poczatek))) return static_cast<std::size_t>(p - poczatek);
    return std::string_view::npos;
  }
  // For any other first byte, every offset is folded and compared.
  for (std::size_t i = 0; i <= koniec; ++i)
    if (DuzaLiteraCp1250(aTekst[i]) == duzyPierwszy && resztaPasuje(i)) return i;
  return std::string_view::npos;
}

// Pads to two digits: 5 becomes "05", and 12 stays as it is.
std::string DwieCyfry(int v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(0, 1, '0');
  return s;
}

int CzescDaty(std::string_view aTekst) {
  int wartosc = 0;
  const auto [ptr, ec] = std::from_chars(aTekst.data(), aTekst.data() + aTekst.size(), wartosc);
  // The whole text must be one number; from_chars rejects spaces and '+', so " 5" throws.
  if (ec != std::errc() || ptr != aTekst.data() + aTekst.size())
    throw EBlad("'" + std::string(aTekst) + "' nie jest poprawną liczbą całkowitą");
  return wartosc;
}

}  // namespace

bool ZnakBezWielkosci(char c) {
  static const auto jedyne = [] {
    std::array<int, 256> ile{};
    // Counts how many bytes share each uppercase image; if 'a' and 'A' both map to 'A', that image
    // counts 2.
    for (int b = 0; b < 256; ++b) ++ile[static_cast<std::uint8_t>(DuzaLiteraCp1250(static_cast<char>(b)))];
    std::array<bool, 256> wynik{};
    // A byte is caseless only when no other byte shares its uppercase image, so a folded
    // comparison equals it only where it stands.
    for (int b = 0; b < 256; ++b) wynik[static_cast<std::size_t>(b)] = ile[static_cast<std::uint8_t>(DuzaLiteraCp1250(static_cast<char>(b)))] == 1;
    return wynik;
  }();
  return jedyne[static_cast<std::uint8_t>(c)];
}

bool ZawieraTekst(std::string_view aTekst, std::string_view aCzesc) {
  // find with an empty part would return 0; the check makes it false instead.
  return !aCzesc.empty() && aTekst.find(aCzesc) != std::string_view::npos;
}

std::string_view TekstZaWidokSzukany(std::string_view aTekst, std::string_view aZnacznik) {
  // From the 1-based position p + m, p being 0 when the marker is absent.
  const std::size_t p = ZnajdzBezWielkosci(aTekst, aZnacznik);
  // Marker "ab" found at offset 3: od = 3 + 1 + 2 = 6, and the view starts at offset 5, just past
  // the marker. If "xyz" is absent from "abcdef", od = 3, giving "cdef".
  const std::size_t od = (p == std::string_view::npos ? 0 : p + 1) + aZnacznik.size();
  // od is 0 only for an empty marker; od beyond the text also gives an empty view.
  return od >= 1 && od - 1 < aTekst.size() ? aTekst.substr(od - 1) : std::string_view();
}

std::string TekstZa(std::string_view aTekst, std::string_view aZnacznik) {
  return std::string(TekstZaWidok(aTekst, aZnacznik));
}

std::string TekstPrzed(std::string_view aTekst, std::string_view aZnacznik) {
  const std::size_t p = ZnajdzBezWielkosci(aTekst, aZnacznik);
  // A marker found at offset 0 also gives the empty text.
  if (p == std::string_view::npos) return {};
  return std::string(aTekst.substr(0, p));
}

std::string TekstMiedzy(std::string_view aTekst, std::string_view aPierwszy, std::string_view aDrugi) {
  const std::size_t z1 = ZnajdzBezWielkosci(aTekst, aPierwszy);
  const std::size_t z2 = ZnajdzBezWielkosci(aTekst, aDrugi);
  const long long p1 = z1 == std::string_view::npos ? 0 : static_cast<long long>(z1) + 1;
  const long long p2 = z2 == std::string_view::npos ? 0 : static_cast<long long>(z2) + 1;
  const long long m1 = static_cast<long long>(aPierwszy.size());
  // In "[ab]" with "[" and "]": p1 = 1, p2 = 4, m1 = 1, so ile = 2, copied from position 2: "ab".
  // Both markers are searched from the start, so an absent second marker or one before the first
  // gives ile <= 0.
  const long long ile = p2 - p1 - m1;
  if (ile <= 0) return {};
  return Kopiuj(aTekst, p1 + m1, ile);
}

int ZamienWszystko(std::string_view aSzukany, std::string_view aNowy, std::string& aTekst) {
  // Identical texts return 0 without counting the occurrences.
  if (aSzukany.empty() || aSzukany == aNowy) return 0;
  std::size_t p = aTekst.find(aSzukany);
  if (p == std::string::npos) return 0;
  std::string wynik;
  wynik.reserve(aTekst.size());
  std::size_t od = 0;
  int ile = 0;
  while (p != std::string::npos) {
    wynik.append(aTekst, od, p - od);
    wynik.append(aNowy);
    // The search resumes after the replaced occurrence, so matches never overlap and inserted text
    // is not rescanned: "aaa" with "aa"→"b" gives "ba" and 1.
    od = p + aSzukany.size();
    ++ile;
    p = aTekst.find(aSzukany, od);
  }
  wynik.append(aTekst, od, std::string::npos);
  aTekst = std::move(wynik);
  return ile;
}

std::string ZamienTekst(std::string_view aSzukany, std::string_view aNowy, std::string_view aTekst) {
  std::string kopia(aTekst);
  ZamienWszystko(aSzukany, aNowy, kopia);
  return kopia;
}

std::string ZamienTekstAnsi(std::string_view aSzukany, std::string_view aNowy, std::string_view aTekst) {
  return ZamienTekst(aSzukany, aNowy, aTekst);
}

std::string UsunWszystko(std::string_view aTekst, std::string_view aSzukany) {
  // An empty aSzukany reaches ZamienWszystko's early return, so the text comes back unchanged.
  if (aSzukany.size() != 1) return ZamienTekst(aSzukany, "", aTekst);
  // One character: every byte but it, in one pass.
  std::string wynik(aTekst.size(), '\0');
  char* const cel = wynik.data();
  const char usuwany = aSzukany[0];
  std::size_t ile = 0;
  for (const char c : aTekst) {
    // Every byte is stored, but ile advances only for kept ones, so a removed byte is overwritten
    // by the next; ile never exceeds the read index, so the writes stay in the buffer.
    cel[ile] = c;
    ile += static_cast<std::size_t>(c != usuwany);
  }
  wynik.resize(ile);
  return wynik;
}

std::size_t PozycjaTekstu(std::string_view aCzesc, std::string_view aTekst) {
  const std::size_t p = ZnajdzBezWielkosci(aTekst, aCzesc);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string DopelnijTekst(std::string_view aTekst, int aSzerokosc, char aTryb, char aZnak) {
  if (aSzerokosc < 1) return {};
  const auto szer = static_cast<std::size_t>(aSzerokosc);
  // A longer text keeps only its first szer bytes.
  if (aTekst.size() >= szer) return std::string(aTekst.substr(0, szer));
  std::string wynik(aTekst);
  const std::string dopelnienie(szer - aTekst.size(), aZnak);
  // 'L' pads on the right and 'P' on the left; any other mode returns the text unpadded. ("7", 3,
  // 'P', '0') gives "007".
  if (aTryb == 'L') wynik += dopelnienie;
  else if (aTryb == 'P') wynik.insert(0, dopelnienie);
  return wynik;
}

void UsunSpacjeBrzegowe(std::string& aTekst) {
  std::size_t od = 0;
  while (od + 1 < aTekst.size() && aTekst[od] == ' ') ++od;
  aTekst.erase(0, od);
  if (aTekst == " ") aTekst.clear();
  while (!aTekst.empty() && aTekst.back() == ' ') aTekst.pop_back();
}

void UsunZnakiWiodace(std::string& aTekst, char aZnak) {
  std::size_t od = 0;
  while (od + 1 < aTekst.size() && aTekst[od] == aZnak) ++od;
  aTekst.erase(0, od);
  if (aTekst.size() == 1 && aTekst[0] == aZnak) aTekst.clear();
}

int LiczbaPol(std::string_view aTekst, char aSeparator) {
  if (aTekst.empty()) return 0;
  int ile = 1;
  // "a;;b" gives 3; a text without separators gives 1.
  for (char c : aTekst) ile += c == aSeparator;
  return ile;
}

std::string PoleTekstu(std::string_view aTekst, int aNr, char aSeparator) {
  if (aNr < 1) aNr = 1;
  int licznik = 0;
  std::size_t i = 0;
  while (licznik < aNr - 1) {
    const std::size_t p = aTekst.find(aSeparator, i);
    // With fewer than aNr - 1 separators the field is empty, so number LiczbaPol + 1 gives "".
    if (p == std::string_view::npos) return {};
    i = p + 1;
    ++licznik;
  }
  const std::size_t koniec = aTekst.find(aSeparator, i);
  return std::string(aTekst.substr(i, koniec == std::string_view::npos ? std::string_view::npos : koniec - i));
}

std::string FormatujDate(char aSeparator, int aCyfrRoku, bool aSekundy, TData aData) {
  if (aData.Pusta()) return {};
  const TSkladnikiDaty s = RozlozDate(aData);
  const std::string sep = aSeparator == '\0' ? std::string() : std::string(1, aSeparator);
  std::string rok = std::to_string(s.rok);
  // Year 2017 with 2 digits gives "17"; with 0 digits the year is empty but its separator stays.
  if (aCyfrRoku != 4 && aCyfrRoku >= 0 && static_cast<std::size_t>(aCyfrRoku) < rok.size())
    rok = rok.substr(rok.size() - static_cast<std::size_t>(aCyfrRoku));
  std::string wynik = rok + sep + DwieCyfry(s.miesiac) + sep + DwieCyfry(s.dzien);
  // The time part appears only when the hour or the minute is non-zero.
  if (s.godzina != 0 || s.minuta != 0) wynik += sep + DwieCyfry(s.godzina) + sep + DwieCyfry(s.minuta);
  if (aSekundy && s.sekunda != 0) wynik += sep + DwieCyfry(s.sekunda);
  return wynik;
}

std::string FormatujDateCzas(TData aData) {
  if (aData.Pusta()) return {};
  const TSkladnikiDaty s = RozlozDate(aData);
  return DwieCyfry(s.dzien) + "-" + DwieCyfry(s.miesiac) + "-" + std::to_string(s.rok) + " " +
         DwieCyfry(s.godzina) + ":" + DwieCyfry(s.minuta) + ":" + DwieCyfry(s.sekunda);
}

TData TekstNaDate(std::string_view aTekst, char aSeparator) {
  // "31-05-2017" or "31052017".
  const std::size_t oczekiwana = aSeparator != '\0' ? 10 : 8;
  if (aTekst.size() != oczekiwana) return TData{};
  int dzien = 0, miesiac = 0, rok = 0;
  if (aSeparator != '\0') {
    // The bytes at offsets 2 and 5 are not read.
    dzien = CzescDaty(aTekst.substr(0, 2));
    miesiac = CzescDaty(aTekst.substr(3, 2));
    rok = CzescDaty(aTekst.substr(6, 4));
  } else {
    dzien = CzescDaty(aTekst.substr(0, 2));
    miesiac = CzescDaty(aTekst.substr(2, 2));
    rok = CzescDaty(aTekst.substr(4, 4));
  }
  // An empty result from ZbudujDate means the calendar lacks that day.
  const auto data = ZbudujDate(rok, miesiac, dzien);
  if (!data) throw EBlad("Niepoprawna data: " + std::string(aTekst));
  return *data;
}

std::optional<long long> ParsujLiczbe(std::string_view aTekst) {
  std::string_view s = aTekst;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // One '+' is dropped because from_chars rejects it; a '-' is left for from_chars. " +42 " gives
  // 42.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  long long wartosc = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), wartosc);
  // Overflow or trailing bytes, such as "12a", give nullopt.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return wartosc;
}
