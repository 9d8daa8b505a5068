#pragma once
// Small readings that several MT940 dialects share: the opening balance, the
// statement number, account numbers, the side with its reversal mark and
// numbered sub-fields of the details.

#include <initializer_list>
#include <string>

#include "core/uListaPlikImp.h"

// The balance text after ":60F:" or, for an intermediate opening balance,
// after ":60M:" (both carry the date and the currency at the same places).
std::string TekstSalda60(const std::string& aLinia);

// The text after ":28C:", cut before its first "/" (number/sequence).
std::string NrWyciagu28C(const std::string& aLinia);

// An account number as the banks print it (PL12 3456-7890 / ...) reduced to
// its digits: every "PL", then every space, "-" and "/" removed.
std::string KontoBezPL(const std::string& aKonto);

// The side from the text after ":61:": its 11th character, or the 12th when
// the 11th is the reversal mark R; C is credit, anything else debit.
TWinienMa StronaZnakuR(const std::string& aTekst61);

// The closing balance (":62F:" or ":62M:") ends an operation; it is no
// detail of it.
bool JestSaldoZamkniecia(const std::string& aLinia);

// The value of a numbered sub-field (aSep followed by aKod, "~20"): the text
// after the marker up to the next separator. Empty when the marker is absent.
std::string Podpole(const std::string& aLinia, const std::string& aSep, const std::string& aKod);

// Appends to aCel the values of the sub-fields of aKody present in the line,
// in the order given, with nothing between them.
void DopiszPodpola(const std::string& aLinia, const std::string& aSep, std::initializer_list<const char*> aKody,
                   std::string& aCel);
