#include "core/uKontoBankowe.h"

#include "core/uBledy.h"
#include "core/uStronyKodowe.h"

int Modulo97(std::string_view aCyfry) {
  // Digit by digit gives the same remainder as the 9-digit chunks the banks
  // describe, and stays linear however long the text is.
  int reszta = 0;
  for (const char c : aCyfry) {
    if (c < '0' || c > '9') {
      // A number cut out of a very long line is shown by its beginning only.
      const std::string pokaz = Cp1250NaUtf8(aCyfry.substr(0, 40)) + (aCyfry.size() > 40 ? "…" : "");
      throw EBlad("'" + pokaz + "' nie jest poprawną liczbą całkowitą");
    }
    reszta = (reszta * 10 + (c - '0')) % 97;
  }
  return reszta;
}

std::string CyfryKontrolneNRB(std::string_view aNumerPodstawowy) {
  // P = 25, L = 21, then the placeholder 00 for the check digits; the
  // remainder goes on from the number's own, without joining the texts.
  int reszta = 0;
  for (const char c : aNumerPodstawowy) {
    if (c < '0' || c > '9') {
      Modulo97(std::string(aNumerPodstawowy) + "252100");  // says what is wrong with the number
      break;
    }
    reszta = (reszta * 10 + (c - '0')) % 97;
  }
  for (const char c : {'2', '5', '2', '1', '0', '0'}) reszta = (reszta * 10 + (c - '0')) % 97;
  const int cyfry = 98 - reszta;
  return {static_cast<char>('0' + cyfry / 10), static_cast<char>('0' + cyfry % 10)};
}
