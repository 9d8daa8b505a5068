#pragma once
// Views into the statement text held by the first-generation MT940
// converters: pieces are cut without copying, positions are 1-based and
// count bytes, markers are compared byte for byte.

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view CRLF = "\r\n";

// Up to aIle characters from the 1-based position aPoz (to the end when aIle
// is negative); empty past the end.
std::string_view Wycinek(std::string_view aTekst, long long aPoz, long long aIle = -1);
// The text after the first occurrence of aZnacznik; nothing when it is absent.
std::optional<std::string_view> Za(std::string_view aTekst, std::string_view aZnacznik);
// The text before the first occurrence of aZnacznik, or all of it without one.
std::string_view DoZnacznika(std::string_view aTekst, std::string_view aZnacznik);
// 0-based position of the first occurrence of aZnacznik, the case of ASCII
// letters ignored (the tags and codes it looks for are ASCII); npos when
// absent.
std::size_t ZnajdzBezWielkosci(std::string_view aTekst, std::string_view aZnacznik);
// As TekstMiedzy counts it: from after the first occurrence of aPierwszy
// (from position length(aPierwszy) when it is absent) up to the first
// occurrence of aDrugi; empty when that is not after it. Case of ASCII
// letters ignored.
std::string_view Miedzy(std::string_view aTekst, std::string_view aPierwszy, std::string_view aDrugi);
// The text cut to its first aIle characters.
inline std::string Pierwsze(std::string aTekst, std::size_t aIle) {
  if (aTekst.size() > aIle) aTekst.resize(aIle);
  return aTekst;
}
// Copy of the text with every CR LF as one space.
std::string LamaniaNaSpacje(std::string_view aTekst);
