/*
 * Converts dates to and from a plain count of seconds from midnight of 1899-12-30, which is what
 * TData holds. ZbudujDate checks calendar fields with PoprawnaData, turns them into days through
 * DniOdEpoki and adds the time of day. RozlozDate goes back through DataZDni. Teraz, DataNaTekst
 * and ParsujDateRMD are built on these two: the first reads local time, the second writes
 * year-month-day text, the third reads it.
 */
#include "core/uData.h"

#include <ctime>

#include "core/uPlatforma.h"

namespace {

constexpr std::int64_t SEK_DOBY = 86400;

// Days from 1970-01-01 for a proleptic Gregorian date.
std::int64_t DniOdEpoki(std::int64_t r, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls last; a date in February 2000 computes with r = 1999.
  r -= m <= 2;
  const std::int64_t era = (r >= 0 ? r : r - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(r - era * 400);
  // Days since March 1 of that year: April gives (153 * 1 + 2) / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Traced for 1970-01-01: r = 1969, era = 4, yoe = 369, doy = 306, doe = 135080, and 4 * 146097 +
  // 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void DataZDni(std::int64_t z, int& r, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  r = static_cast<int>(y + (m <= 2));
}

// 1899-12-30 is day -25569 counted from 1970-01-01.
constexpr std::int64_t EPOKA_DNI = -25569;

std::string DwieCyfry(int v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(0, 1, '0');
  return s;
}

}  // namespace

bool PoprawnaData(int aRok, int aMiesiac, int aDzien) {
  // Years outside 1..9999 are refused along with impossible days such as February 29 in a common
  // year.
  if (aRok < 1 || aRok > 9999 || aMiesiac < 1 || aMiesiac > 12 || aDzien < 1) return false;
  static const int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int max = dni[aMiesiac - 1];
  const bool przestepny = (aRok % 4 == 0 && aRok % 100 != 0) || aRok % 400 == 0;
  if (aMiesiac == 2 && przestepny) max = 29;
  return aDzien <= max;
}

std::optional<TData> ZbudujDate(int aRok, int aMiesiac, int aDzien, int aGodz, int aMin, int aSek) {
  if (!PoprawnaData(aRok, aMiesiac, aDzien)) return std::nullopt;
  if (aGodz < 0 || aGodz > 23 || aMin < 0 || aMin > 59 || aSek < 0 || aSek > 59) return std::nullopt;
  const std::int64_t dni = DniOdEpoki(aRok, static_cast<unsigned>(aMiesiac), static_cast<unsigned>(aDzien)) - EPOKA_DNI;
  return TData{dni * SEK_DOBY + aGodz * 3600 + aMin * 60 + aSek};
}

TSkladnikiDaty RozlozDate(TData aData) {
  std::int64_t dni = aData.sekundy / SEK_DOBY;
  std::int64_t reszta = aData.sekundy % SEK_DOBY;
  // The % keeps the sign, so negative counts are floored by hand: -1 second becomes day -1 at
  // 86399 s, that is 23:59:59 of 1899-12-29.
  if (reszta < 0) {
    reszta += SEK_DOBY;
    --dni;
  }
  TSkladnikiDaty s;
  DataZDni(dni + EPOKA_DNI, s.rok, s.miesiac, s.dzien);
  s.godzina = static_cast<int>(reszta / 3600);
  s.minuta = static_cast<int>(reszta / 60 % 60);
  s.sekunda = static_cast<int>(reszta % 60);
  return s;
}

TData Teraz() {
  const std::tm lok = CzasLokalny(std::time(nullptr));
  // tm_sec can read 60 during a leap second, which ZbudujDate would refuse, so it is held at 59; a
  // refused date yields a default TData.
  return ZbudujDate(lok.tm_year + 1900, lok.tm_mon + 1, lok.tm_mday, lok.tm_hour, lok.tm_min,
                    lok.tm_sec > 59 ? 59 : lok.tm_sec)
      .value_or(TData{});
}

std::string DataNaTekst(TData aData) {
  if (aData.Pusta()) return {};
  const TSkladnikiDaty s = RozlozDate(aData);
  std::string wynik = std::to_string(s.rok) + "-" + DwieCyfry(s.miesiac) + "-" + DwieCyfry(s.dzien);
  // The time is appended only when the hour or minute is not zero, and seconds never are, so
  // 12:05:30 adds "-12-05".
  if (s.godzina != 0 || s.minuta != 0) wynik += "-" + DwieCyfry(s.godzina) + "-" + DwieCyfry(s.minuta);
  return wynik;
}

std::optional<TData> ParsujDateRMD(std::string_view aTekst) {
  std::string_view s = aTekst;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);

  int czesci[3] = {0, 0, 0};
  int dlugosci[3] = {0, 0, 0};
  int nr = 0;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      // Parts longer than four digits are refused before the sum could overflow.
      if (++dlugosci[nr] > 4) return std::nullopt;
      czesci[nr] = czesci[nr] * 10 + (c - '0');
    } else if (c == '-' && nr < 2 && dlugosci[nr] > 0) {
      ++nr;
    } else {
      return std::nullopt;
    }
  }
  if (nr != 2 || dlugosci[2] == 0) return std::nullopt;
  if (dlugosci[0] != 4 && dlugosci[0] != 2) return std::nullopt;
  if (dlugosci[1] > 2 || dlugosci[2] > 2) return std::nullopt;
  // A two-digit year is taken as 20xx, so "07" becomes 2007.
  const int rok = dlugosci[0] == 2 ? 2000 + czesci[0] : czesci[0];
  return ZbudujDate(rok, czesci[1], czesci[2]);
}
