// The BGŻ statement of the window tests and the import file it converts into.

#include "tests/gui/TestyGui.h"

namespace {

std::string Linia(std::vector<std::string> aPola) {
  std::string linia;
  for (std::size_t i = 0; i < aPola.size(); ++i) linia += (i ? "\t" : "") + aPola[i];
  return W1250(linia) + "\r\n";
}

}  // namespace

std::string WyciagBgz() {
  return W1250(
      ":20:BGZ\r\n"
      ":25:12203000451110000000123456\r\n"
      ":28C:15/1\r\n"
      ":60F:C240301PLN1000,00\r\n"
      ":61:2403020302C150,25NTRFNONREF\r\n"
      ":86:152?00PRZELEW?10000?3812345678901234567890123456?32Firma ABC?33Sp. z o.o.?\r\n"
      "?\r\n"
      "?20Zapłata za?21fakturę 7/2024\r\n"
      ":61:2403050305D20,50NTRFNONREF\r\n"
      ":86:152?00OPŁATA?10000??32Bank Żółty????20Prowizja?21marzec?\r\n"
      ":62F:C240305PLN1129,75\r\n"
      ":20:BGZ\r\n"
      ":25:12203000451110000000123456\r\n"
      ":28C:16/1\r\n"
      ":60F:C240305PLN1129,75\r\n"
      ":61:2403060306C1000,00NTRFNONREF\r\n"
      ":86:152?00PRZELEW?10000?3898765432109876543210987654?32Jan Kowalski????20Zwrot?21kaucji?\r\n"
      ":62F:C240306PLN2129,75\r\n");
}

// Worked out field by field from the BGŻ layout: the n-th "?" field of the
// details (pieces of missing fields stay empty, the spaces between them stay),
// the closing balance no part of the details, the bank code from
// characters 3 to 10 of the account, the rate 1 and the operation number
// counted per statement.
std::string ImportBgz() {
  const std::string e;
  return Linia({"2024-03-01", "2024-03-01", "15", e, e, "20300045", e, "0", "20Zapłata za 21fakturę 7/2024 ",
                "150.25", "150.25", "0", "0", "1", "2024-03-02", "1", "32Firma ABC 33Sp. z o.o. ", e, e,
                "3812345678901234567890123456", e, e, e, e, e, e}) +
         Linia({"2024-03-01", "2024-03-01", "15", e, e, "20300045", e, "0", "20Prowizja 21marzec ", "0", "0", "20.5",
                "20.5", "1", "2024-03-05", "2", "32Bank Żółty  ", e, e, e, e, e, e, e, e, e}) +
         Linia({"2024-03-05", "2024-03-05", "16", e, e, "20300045", e, "0", "20Zwrot 21kaucji ", "1000", "1000", "0",
                "0", "1", "2024-03-06", "1", "32Jan Kowalski  ", e, e, "3898765432109876543210987654", e, e, e, e, e,
                e});
}

