#pragma once
// Check digits of a Polish account number (NRB): ISO 7064 MOD 97-10, as in
// IBAN, with the country code PL standing in as the digits 2521.

#include <string>
#include <string_view>

// Remainder of a decimal number of any length divided by 97. Throws EBlad
// when the text holds anything but decimal digits; the empty text gives 0.
int Modulo97(std::string_view aCyfry);

// The two check digits ("02" to "98") of the basic number: the 8-digit bank
// code followed by the 16-digit account number. The NRB is the check digits
// followed by the basic number. Throws EBlad as Modulo97 does.
std::string CyfryKontrolneNRB(std::string_view aNumerPodstawowy);
