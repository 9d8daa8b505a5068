#pragma once
// Pieces that several MT940 dialects read the same way: sub-field values cut
// at the separator, the own account without "PL" and punctuation, and the
// ":61:" line as MultiCash writes it.

#include <string>
#include <string_view>

#include "core/uListaPlikImp.h"

// The value up to the first separator, or the whole value without one.
std::string Utnij(std::string_view aWartosc, std::string_view aSep);
// Text after the marker (separator and code), cut at the next separator.
std::string Podpole(std::string_view aLinia, std::string_view aZnacznik, std::string_view aSep);
// Every character that is not a decimal digit removed.
std::string TylkoCyfry(std::string_view aTekst);

// Text after ":25:"; every "PL" removed when the line holds one, then every
// space, "-" and "/".
std::string NrKontaBezPL(std::string_view aLinia);
// Text after ":28C:" up to the first "/", digits only.
std::string NrWyciaguBezCzesci(std::string_view aLinia);

// The amount at the start of the text: up to the second digit after the
// first ",", or up to the first non-digit after it, since an amount with one
// decimal place is followed at once by the transaction type (100,5NTRF).
std::string KwotaNaPoczatku(std::string_view aTekst);

// The ":61:" line: character 11 of the text after the tag is the side, or,
// after a reversal mark "R", character 12; "C" is a credit.
TWinienMa StronaOperZR(std::string_view aLinia);
// The amount of the ":61:" line: from character 12 (13 after "R"), without a
// funds-code character in front (any non-digit, or only "N" when aTylkoN),
// as KwotaNaPoczatku cuts it, leading zeros dropped.
std::string KwotaOperZR(std::string_view aLinia, bool aTylkoN);
