/*
 * Cuts views out of a text by 1-based byte positions or by markers, finds markers with the case of
 * ASCII letters ignored, and turns CR LF into spaces. Wycinek clamps its position and length, so a
 * cut past the end is empty rather than an error. Miedzy finds both markers with
 * ZnajdzBezWielkosci and cuts the piece between them with Wycinek.
 */
#include "converters/component/uWycinkiTekstu.h"

#include <algorithm>

std::string_view Wycinek(std::string_view aTekst, long long aPoz, long long aIle) {
  // A position below 1 counts as 1, so Wycinek(t, 0, 3) gives the same first three characters as
  // Wycinek(t, 1, 3).
  if (aPoz < 1) aPoz = 1;
  const auto od = static_cast<std::size_t>(aPoz - 1);
  if (od >= aTekst.size() || aIle == 0) return {};
  return aTekst.substr(od, aIle < 0 ? std::string_view::npos : static_cast<std::size_t>(aIle));
}

std::optional<std::string_view> Za(std::string_view aTekst, std::string_view aZnacznik) {
  const std::size_t p = aTekst.find(aZnacznik);
  // An empty marker counts as absent, although find would match it at position 0.
  if (aZnacznik.empty() || p == std::string_view::npos) return std::nullopt;
  return aTekst.substr(p + aZnacznik.size());
}

std::string_view DoZnacznika(std::string_view aTekst, std::string_view aZnacznik) {
  return aTekst.substr(0, aTekst.find(aZnacznik));
}

namespace {
char DuzaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::size_t ZnajdzBezWielkosci(std::string_view aTekst, std::string_view aZnacznik) {
  if (aZnacznik.empty() || aZnacznik.size() > aTekst.size()) return std::string_view::npos;
  const std::size_t ostatni = aTekst.size() - aZnacznik.size();
  // Candidates by a fast search for the first character in either case; the
  // rest is compared in place.
  const char duzy = DuzaAscii(aZnacznik[0]);
  const char maly = duzy >= 'A' && duzy <= 'Z' ? static_cast<char>(duzy - 'A' + 'a') : duzy;
  std::size_t a = aTekst.find(duzy);
  std::size_t b = maly == duzy ? std::string_view::npos : aTekst.find(maly);
  for (;;) {
    const std::size_t p = std::min(a, b);
    // A candidate after ostatni leaves too few characters for the marker, which also keeps
    // aTekst[p + k] inside the text.
    if (p == std::string_view::npos || p > ostatni) return std::string_view::npos;
    std::size_t k = 1;
    while (k < aZnacznik.size() && DuzaAscii(aTekst[p + k]) == DuzaAscii(aZnacznik[k])) ++k;
    if (k == aZnacznik.size()) return p;
    // Only the search whose candidate just failed moves on, so the other case's candidate is kept.
    if (a == p) a = aTekst.find(duzy, p + 1);
    if (b == p) b = aTekst.find(maly, p + 1);
  }
}

std::string_view Miedzy(std::string_view aTekst, std::string_view aPierwszy, std::string_view aDrugi) {
  const std::size_t z1 = ZnajdzBezWielkosci(aTekst, aPierwszy);
  const std::size_t z2 = ZnajdzBezWielkosci(aTekst, aDrugi);
  // 1-based positions, 0 for an absent marker.
  const long long p1 = z1 == std::string_view::npos ? 0 : static_cast<long long>(z1) + 1;
  const long long p2 = z2 == std::string_view::npos ? 0 : static_cast<long long>(z2) + 1;
  const long long m1 = static_cast<long long>(aPierwszy.size());
  // For "ab:xy;z" with ":" and ";", p1 = 3, p2 = 6 and m1 = 1, so ile = 2 and the cut from
  // position 4 is "xy"; an absent aDrugi makes p2 0 and the result empty.
  const long long ile = p2 - p1 - m1;
  if (ile <= 0) return {};
  return Wycinek(aTekst, p1 + m1, ile);
}

std::string LamaniaNaSpacje(std::string_view aTekst) {
  std::string wynik;
  wynik.reserve(aTekst.size());
  for (std::size_t i = 0; i < aTekst.size(); ++i) {
    // A lone CR or LF is copied unchanged; only the pair becomes one space.
    if (aTekst[i] == '\r' && i + 1 < aTekst.size() && aTekst[i + 1] == '\n') {
      wynik.push_back(' ');
      ++i;
    } else {
      wynik.push_back(aTekst[i]);
    }
  }
  return wynik;
}
