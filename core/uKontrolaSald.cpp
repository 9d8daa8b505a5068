/*
 * Reads balance amounts from statement fields and keeps the check of one statement at a time.
 * Otwarcie stores the opening balance and clears the sums, Operacja adds each operation's income
 * minus expense, and Zamkniecie compares the opening balance plus those sums with the closing
 * balance, then clears the state through Porzuc. Overflow in any sum is remembered in
 * fPozaZakresem instead of comparing wrapped values.
 */
#include "core/uKontrolaSald.h"

#include <cstdint>

#include "core/uTekst.h"

namespace {

// Mark, 6 digits of the date, 3 letters of the currency, then the amount:
// its length in aKoniec.
std::optional<TKwota> CzytajSaldo(std::string_view t, std::size_t& aKoniec) {
  // At least 11 characters: the mark, six date digits, three currency characters (not checked) and
  // an amount digit at index 10.
  if (t.size() < 11 || (t[0] != 'C' && t[0] != 'D')) return std::nullopt;
  for (std::size_t i = 1; i <= 6; ++i)
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  std::size_t k = 10;
  while (k < t.size() && ((t[k] >= '0' && t[k] <= '9') || t[k] == ',' || t[k] == '.')) ++k;
  aKoniec = k;
  if (t[10] < '0' || t[10] > '9') return std::nullopt;
  // "." becomes "," because ParsujKwote takes only ","; e.g. "C170315PLN1000,00" gives k = 17 and
  // amount "1000,00", 10000000 units.
  const auto wartosc = ParsujKwote(ZamienTekst(".", ",", t.substr(10, k - 10)));
  if (!wartosc) return std::nullopt;
  return t[0] == 'D' ? -*wartosc : *wartosc;
}

}  // namespace

std::optional<TKwota> KwotaSalda(std::string_view aLinia, std::string_view aTag) {
  const std::size_t p = aLinia.find(aTag);
  if (p == std::string_view::npos) return std::nullopt;
  std::string_view t = aLinia.substr(p + aTag.size());
  while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
  std::size_t koniec = 0;
  const auto kwota = CzytajSaldo(t, koniec);
  // Only a field whose amount runs to the end of the trimmed text counts; anything after it
  // rejects the field.
  return kwota && koniec == t.size() ? kwota : std::nullopt;
}

std::optional<TKwota> KwotaSaldaZaTagiem(std::string_view aPoTagu) {
  std::size_t koniec = 0;
  return CzytajSaldo(aPoTagu, koniec);
}

std::optional<TKwota> SaldoOtwarcia(std::string_view aLinia) {
  const auto f = KwotaSalda(aLinia, ":60F:");
  return f ? f : KwotaSalda(aLinia, ":60M:");
}

std::optional<TKwota> SaldoZamkniecia(std::string_view aLinia) {
  const auto f = KwotaSalda(aLinia, ":62F:");
  return f ? f : KwotaSalda(aLinia, ":62M:");
}

std::string KwotaDoRaportu(TKwota aKwota) {
  const bool ujemna = aKwota < 0;
  // The magnitude is taken unsigned so that the most negative amount has one too.
  const std::uint64_t modul = ujemna ? 0 - static_cast<std::uint64_t>(aKwota) : static_cast<std::uint64_t>(aKwota);
  const std::string calosc = std::to_string(modul / KWOTA_JEDNOSTKA);
  std::string wynik = ujemna ? "-" : "";
  for (std::size_t i = 0; i < calosc.size(); ++i) {
    // A space goes before each group of three digits counted from the right: 1073 gives "1 073".
    if (i > 0 && (calosc.size() - i) % 3 == 0) wynik += ' ';
    wynik += calosc[i];
  }
  std::string ulamek = std::to_string(modul % KWOTA_JEDNOSTKA);
  // The fraction is padded to four digits, then trailing zeros go while more than two remain: 4500
  // gives "45", 125 gives "0125".
  ulamek.insert(0, 4 - ulamek.size(), '0');
  while (ulamek.size() > 2 && ulamek.back() == '0') ulamek.pop_back();
  return wynik + "," + ulamek;
}

void TKontrolaSald::Otwarcie(std::optional<TKwota> aSaldo) {
  fOtwarcie = aSaldo;
  fObroty = 0;
  fPozaZakresem = false;
}

void TKontrolaSald::Operacja(TKwota aPrzychod, TKwota aRozchod) {
  TKwota roznica = 0;
  // Once set, the flag stays for the rest of the statement; on overflow the builtins still store a
  // wrapped value, which is never compared.
  fPozaZakresem = fPozaZakresem || __builtin_sub_overflow(aPrzychod, aRozchod, &roznica) ||
                  __builtin_add_overflow(fObroty, roznica, &fObroty);
}

std::optional<std::string> TKontrolaSald::Zamkniecie(std::optional<TKwota> aSaldo, const std::string& aNrWyciagu,
                                                     const std::string& aKonto) {
  // The state is copied first so that Porzuc ends this statement's check whichever way the method
  // returns.
  const std::optional<TKwota> otwarcie = fOtwarcie;
  const TKwota obroty = fObroty;
  const bool pozaZakresem = fPozaZakresem;
  Porzuc();
  if (!otwarcie || !aSaldo) return std::nullopt;
  const std::string wyciag =
      "Wyciąg " + (aNrWyciagu.empty() ? std::string("bez numeru") : aNrWyciagu) + ", rachunek " + aKonto + ": ";
  TKwota zOperacji = 0, roznica = 0;
  if (pozaZakresem || __builtin_add_overflow(*otwarcie, obroty, &zOperacji) ||
      __builtin_sub_overflow(*aSaldo, zOperacji, &roznica))
    return wyciag + "kwoty wyciągu są zbyt duże, by sprawdzić saldo końcowe";
  if (roznica == 0) return std::nullopt;
  return wyciag + "saldo końcowe w pliku " + KwotaDoRaportu(*aSaldo) + ", z operacji " + KwotaDoRaportu(zOperacji) +
         " (różnica " + KwotaDoRaportu(roznica) + ")";
}

void TKontrolaSald::Porzuc() {
  fOtwarcie.reset();
  fObroty = 0;
  fPozaZakresem = false;
}

std::string TekstBrakuSaldaKoncowego(const std::string& aNrWyciagu, const std::string& aKonto) {
  return "Wyciąg " + (aNrWyciagu.empty() ? std::string("bez numeru") : aNrWyciagu) + ", rachunek " + aKonto +
         " nie ma salda końcowego – plik może być niekompletny";
}
