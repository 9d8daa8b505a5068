#include "core/uKontoBankowe.h"

#include <cstdint>

#include "core/uBledy.h"
#include "core/uStronyKodowe.h"

namespace {

// The remainder by 97 goes on digit by digit, which gives the same as the
// 9-digit chunks the banks describe and stays linear however long the text
// is. The digits gather in 64 bits and are divided only before they could
// overflow.
class TReszta97 {
 public:
  void Dopisz(int aCyfra) {
    fWartosc = fWartosc * 10 + static_cast<std::uint64_t>(aCyfra);
    if (fWartosc >= GRANICA) fWartosc %= 97;
  }
  int Reszta() const { return static_cast<int>(fWartosc % 97); }

 private:
  static constexpr std::uint64_t GRANICA = 100000000000000000ULL;  // 10^17: times 10 plus 9 still fits
  std::uint64_t fWartosc = 0;
};

}  // namespace

int Modulo97(std::string_view aCyfry) {
  TReszta97 reszta;
  for (const char c : aCyfry) {
    if (c < '0' || c > '9') {
      // A number cut out of a very long line is shown by its beginning only.
      const std::string pokaz = Cp1250NaUtf8(aCyfry.substr(0, 40)) + (aCyfry.size() > 40 ? "…" : "");
      throw EBlad("'" + pokaz + "' nie jest poprawną liczbą całkowitą");
    }
    reszta.Dopisz(c - '0');
  }
  return reszta.Reszta();
}

std::string CyfryKontrolneNRB(std::string_view aNumerPodstawowy) {
  // P = 25, L = 21, then the placeholder 00 for the check digits; the
  // remainder goes on from the number's own, without joining the texts.
  TReszta97 reszta;
  for (const char c : aNumerPodstawowy) {
    if (c < '0' || c > '9') {
      Modulo97(std::string(aNumerPodstawowy) + "252100");  // says what is wrong with the number
      break;
    }
    reszta.Dopisz(c - '0');
  }
  for (const int c : {2, 5, 2, 1, 0, 0}) reszta.Dopisz(c);
  const int cyfry = 98 - reszta.Reszta();
  return {static_cast<char>('0' + cyfry / 10), static_cast<char>('0' + cyfry % 10)};
}
