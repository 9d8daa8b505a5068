#pragma once
// Money and exchange rates: a signed count of ten-thousandths, never a float.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using TKwota = std::int64_t;  // 1 unit = 0.0001

inline constexpr TKwota KWOTA_JEDNOSTKA = 10000;

// Parses a decimal number with "," as the decimal mark (as the regional
// settings the banks' files are read under), exactly, rounding the fifth and
// later fraction digits half to even. Accepts surrounding spaces, a sign,
// an optional exponent (E+n). Anything else, or a value out of range, fails.
std::optional<TKwota> ParsujKwote(std::string_view tekst);

// The import line's amount text: shortest form, "." as decimal mark, no
// grouping. The separators are parameters because the line passes "." and "".
std::string KwotaNaTekst(std::string_view aSepDzies, std::string_view aSepTys, TKwota aKwota);
