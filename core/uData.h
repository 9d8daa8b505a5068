#pragma once
// One date type for the whole program: a day and a time of day, counted in
// seconds from 1899-12-30 (the accounting program's epoch). Zero means
// "no date" and prints as an empty field.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TData {
  std::int64_t sekundy = 0;

  bool Pusta() const { return sekundy == 0; }
  friend bool operator==(const TData&, const TData&) = default;
};

struct TSkladnikiDaty {
  int rok = 0, miesiac = 0, dzien = 0, godzina = 0, minuta = 0, sekunda = 0;
};

bool PoprawnaData(int aRok, int aMiesiac, int aDzien);
// Empty optional for a day that does not exist in the calendar.
std::optional<TData> ZbudujDate(int aRok, int aMiesiac, int aDzien, int aGodz = 0, int aMin = 0, int aSek = 0);
TSkladnikiDaty RozlozDate(TData aData);
TData Teraz();

// Date text of the import line: YYYY-MM-DD, plus -HH-MM when the time of day
// has an hour or minute; empty for "no date".
std::string DataNaTekst(TData aData);

// Reads a date the way the statements' texts are converted: year-month-day
// separated by "-" (the short date form the banks' values are brought to).
// The year has four digits or two (20YY); month and day one or two digits.
std::optional<TData> ParsujDateRMD(std::string_view aTekst);
