/*
 * Small line readers that the MT940 dialect classes share, each taking one line or tag text and
 * returning a piece of it. They keep no state, so they can be called in any order.
 */
#include "converters/mt940/uNarzedziaMT940.h"

#include "core/uTekst.h"

std::string TekstSalda60(const std::string& aLinia) {
  // ":60M:" is looked for first, so a line holding both tags reads the intermediate balance.
  return ZawieraTekst(aLinia, ":60M:") ? TekstZa(aLinia, ":60M:") : TekstZa(aLinia, ":60F:");
}

std::string NrWyciagu28C(const std::string& aLinia) {
  const std::string nr = TekstZa(aLinia, ":28C:");
  // "123/1" gives "123"; a number without "/" is kept whole.
  return ZawieraTekst(nr, "/") ? TekstPrzed(nr, "/") : nr;
}

std::string KontoBezPL(const std::string& aKonto) {
  // "PL" goes before the separators, so "PL12 3456-7890" gives "1234567890".
  std::string konto = UsunWszystko(aKonto, "PL");
  for (const char* znak : {" ", "-", "/"}) konto = UsunWszystko(konto, znak);
  return konto;
}

TWinienMa StronaZnakuR(const std::string& aTekst61) {
  char znak = ZnakNa(aTekst61, 11);
  if (znak == 'R' || znak == 'r') znak = ZnakNa(aTekst61, 12);
  return (znak == 'C' || znak == 'c') ? wmKredyt : wmDebet;
}

bool JestSaldoZamkniecia(const std::string& aLinia) {
  return ZawieraTekst(aLinia, ":62F:") || ZawieraTekst(aLinia, ":62M:");
}

std::string Podpole(const std::string& aLinia, const std::string& aSep, const std::string& aKod) {
  const std::string znacznik = aSep + aKod;
  // An empty separator matches nothing, so every sub-field reads as empty.
  if (aSep.empty() || !ZawieraTekst(aLinia, znacznik)) return {};
  const std::string wartosc = TekstZa(aLinia, znacznik);
  // With "~" and "20", "~20ABC~21X" gives "ABC".
  return ZawieraTekst(wartosc, aSep) ? TekstPrzed(wartosc, aSep) : wartosc;
}

void DopiszPodpola(const std::string& aLinia, const std::string& aSep, std::initializer_list<const char*> aKody,
                   std::string& aCel) {
  // A code missing from the line appends nothing.
  for (const char* kod : aKody) aCel += Podpole(aLinia, aSep, kod);
}
