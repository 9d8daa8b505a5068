#pragma once
// Readings several CSV formats share: amounts in grosze, dates written in
// other orders than YYYY-MM-DD, values spread over several columns.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/uKwota.h"

class TCsvFile;

// An amount the file gives in grosze, in złoty (rounded half to even).
TKwota GroszeNaZlote(TKwota aKwota);

// "a/b/c" (day, month, year between the separators) as "c-b-a", after the
// double quotes are removed. Nothing is checked: a text without separators
// gives "text--", which then fails to convert.
std::string DataDMRNaRMD(std::string_view aTekst, std::string_view aSeparator);

// "YYYYMMDD" as "YYYY-MM-DD"; a shorter text gives a shorter result.
std::string DataCiaglaNaRMD(std::string_view aTekst);

// The fields of the given columns of one row, joined with one space between
// neighbours (a missing or empty field still brings its space).
std::string PolaczKolumny(const TCsvFile& aPlik, int aWiersz, std::initializer_list<int> aKolumny);
