#include "core/uKwota.h"

#include <limits>

namespace {

bool JestCyfra(char c) { return c >= '0' && c <= '9'; }

std::string_view Przytnij(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<TKwota> ParsujKwote(std::string_view tekst) {
  std::string_view s = Przytnij(tekst);
  if (s.empty()) return std::nullopt;

  bool ujemna = false;
  if (s.front() == '+' || s.front() == '-') {
    ujemna = s.front() == '-';
    s.remove_prefix(1);
  }

  // The usual amount, digits with at most four decimals after one ",",
  // adds up at once; anything else takes the long way below.
  {
    const char* p = s.data();
    const char* const koniec = p + s.size();
    const auto cyfra = [](char c) { return static_cast<unsigned>(c - '0') < 10u; };
    std::uint64_t calosc = 0, ulamek = 0;
    // Leading zeros (banks pad amounts with them) change nothing.
    while (p != koniec && *p == '0' && p + 1 != koniec && cyfra(p[1])) ++p;
    const char* const poczatek = p;
    // Up to 15 digits are read: a 15th sends the amount the long way, so
    // the sum stays far inside 64 bits.
    while (p != koniec && cyfra(*p) && p - poczatek < 15) calosc = calosc * 10 + static_cast<std::uint64_t>(*p++ - '0');
    const long cyfrCalosci = p - poczatek;
    long cyfrUlamka = 0;
    if (p != koniec && *p == ',') {
      const char* const poPrzecinku = ++p;
      while (p != koniec && cyfra(*p) && p - poPrzecinku < 5) ulamek = ulamek * 10 + static_cast<std::uint64_t>(*p++ - '0');
      cyfrUlamka = p - poPrzecinku;
    }
    if (p == koniec && cyfrCalosci <= 14 && cyfrUlamka <= 4 && cyfrCalosci + cyfrUlamka > 0) {
      for (long i = cyfrUlamka; i < 4; ++i) ulamek *= 10;
      const auto wynik = static_cast<TKwota>(calosc * KWOTA_JEDNOSTKA + ulamek);
      return ujemna ? -wynik : wynik;
    }
  }

  // Collect the significant digits and where the decimal mark falls.
  std::string cyfry;
  int cyfrPoPrzecinku = 0;
  bool przecinek = false;
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (JestCyfra(c)) {
      if (!(cyfry.empty() && c == '0' && !przecinek)) cyfry.push_back(c);
      if (przecinek) ++cyfrPoPrzecinku;
      if (cyfry.size() > 60) return std::nullopt;  // far beyond any amount
    } else if (c == ',' && !przecinek) {
      przecinek = true;
    } else {
      break;
    }
  }
  // At least one digit must stand in the mantissa.
  bool bylaCyfra = false;
  for (std::size_t k = 0; k < i; ++k) bylaCyfra = bylaCyfra || JestCyfra(s[k]);
  if (!bylaCyfra) return std::nullopt;

  int wykladnik = 0;
  if (i < s.size()) {
    if (s[i] != 'e' && s[i] != 'E') return std::nullopt;
    ++i;
    bool wykUjemny = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      wykUjemny = s[i] == '-';
      ++i;
    }
    if (i >= s.size()) return std::nullopt;
    for (; i < s.size(); ++i) {
      if (!JestCyfra(s[i])) return std::nullopt;
      wykladnik = wykladnik * 10 + (s[i] - '0');
      if (wykladnik > 400) return std::nullopt;
    }
    if (wykUjemny) wykladnik = -wykladnik;
  }

  // Value = cyfry * 10^(wykladnik - cyfrPoPrzecinku); we want it * 10^4.
  // Leading zeros of a pure fraction were dropped, but their places were
  // counted in cyfrPoPrzecinku, so the scale stays right.
  const int skala = wykladnik - cyfrPoPrzecinku + 4;
  std::string calkowite = cyfry;  // digits of the integer result
  std::string odciete;            // digits cut off below the unit
  if (skala >= 0) {
    if (!calkowite.empty()) calkowite.append(static_cast<std::size_t>(skala), '0');
  } else {
    const std::size_t ile = static_cast<std::size_t>(-skala);
    if (ile >= calkowite.size()) {
      odciete = std::string(ile - calkowite.size(), '0') + calkowite;
      calkowite.clear();
    } else {
      odciete = calkowite.substr(calkowite.size() - ile);
      calkowite.resize(calkowite.size() - ile);
    }
  }
  if (calkowite.size() > 19) return std::nullopt;

  std::uint64_t wartosc = 0;
  for (char c : calkowite) {
    const std::uint64_t cyfra = static_cast<std::uint64_t>(c - '0');
    if (wartosc > (std::numeric_limits<std::uint64_t>::max() - cyfra) / 10) return std::nullopt;
    wartosc = wartosc * 10 + cyfra;
  }

  // Half to even on the digits cut off.
  if (!odciete.empty()) {
    const char pierwsza = odciete.front();
    bool reszta = false;
    for (std::size_t k = 1; k < odciete.size(); ++k) reszta = reszta || odciete[k] != '0';
    const bool wGore = pierwsza > '5' || (pierwsza == '5' && (reszta || (wartosc % 2) == 1));
    if (wGore) ++wartosc;
  }

  const std::uint64_t granica = static_cast<std::uint64_t>(std::numeric_limits<TKwota>::max());
  if (wartosc > granica) return std::nullopt;
  const TKwota wynik = static_cast<TKwota>(wartosc);
  return ujemna ? -wynik : wynik;
}

std::string KwotaNaTekst(std::string_view aSepDzies, std::string_view aSepTys, TKwota aKwota) {
  (void)aSepTys;  // the shortest form has no grouping, so nothing to replace
  const bool ujemna = aKwota < 0;
  // Work unsigned so that the most negative value has a magnitude too.
  const std::uint64_t modul = ujemna ? 0 - static_cast<std::uint64_t>(aKwota) : static_cast<std::uint64_t>(aKwota);
  std::string wynik = ujemna ? "-" : "";
  wynik += std::to_string(modul / KWOTA_JEDNOSTKA);
  std::uint64_t ulamek = modul % KWOTA_JEDNOSTKA;
  if (ulamek != 0) {
    std::string cyfry = std::to_string(ulamek);
    cyfry.insert(0, 4 - cyfry.size(), '0');
    while (cyfry.back() == '0') cyfry.pop_back();
    wynik += aSepDzies;
    wynik += cyfry;
  }
  return wynik;
}
