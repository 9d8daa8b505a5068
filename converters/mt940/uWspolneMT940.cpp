#include "converters/mt940/uWspolneMT940.h"

#include "core/mt940Base.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

std::string Utnij(std::string_view aWartosc, std::string_view aSep) {
  return ZawieraTekst(aWartosc, aSep) ? TekstPrzed(aWartosc, aSep) : std::string(aWartosc);
}

std::string Podpole(std::string_view aLinia, std::string_view aZnacznik, std::string_view aSep) {
  return Utnij(TekstZa(aLinia, aZnacznik), aSep);
}

std::string TylkoCyfry(std::string_view aTekst) {
  std::string wynik;
  for (const char c : aTekst)
    if (c >= '0' && c <= '9') wynik.push_back(c);
  return wynik;
}

std::string NrKontaBezPL(std::string_view aLinia) {
  std::string konto = TekstZa(aLinia, ":25:");
  if (ZawieraTekst(aLinia, "PL")) konto = UsunWszystko(konto, "PL");
  for (const char* znak : {" ", "-", "/"}) konto = UsunWszystko(konto, znak);
  return konto;
}

std::string NrWyciaguBezCzesci(std::string_view aLinia) {
  const std::string nr = TekstZa(aLinia, ":28C:");
  return TylkoCyfry(ZawieraTekst(nr, "/") ? TekstPrzed(nr, "/") : nr);
}

std::string KwotaNaPoczatku(std::string_view aTekst) {
  std::string kwota = KwotaDoPrzecinka(std::string(aTekst));
  const std::size_t przecinek = kwota.find(',');
  if (przecinek != std::string::npos) {
    std::size_t k = przecinek + 1;
    while (k < kwota.size() && kwota[k] >= '0' && kwota[k] <= '9') ++k;
    kwota.resize(k);
  }
  return kwota;
}

TWinienMa StronaOperZR(std::string_view aLinia) {
  const std::string t = TekstZa(aLinia, ":61:");
  char znak = ZnakNa(t, 11);
  if (DuzaLiteraCp1250(znak) == 'R') znak = ZnakNa(t, 12);
  return DuzaLiteraCp1250(znak) == 'C' ? wmKredyt : wmDebet;
}

std::string KwotaOperZR(std::string_view aLinia, bool aTylkoN) {
  const std::string t = TekstZa(aLinia, ":61:");
  std::string kwota = Kopiuj(t, ZnakNa(t, 11) == 'R' ? 13 : 12);
  const char pierwszy = ZnakNa(kwota, 1);
  if (aTylkoN ? pierwszy == 'N' : (pierwszy != '\0' && (pierwszy < '0' || pierwszy > '9'))) kwota.erase(0, 1);
  kwota = KwotaNaPoczatku(kwota);
  const std::size_t znaczaca = kwota.find_first_not_of('0');
  kwota.erase(0, znaczaca == std::string::npos ? kwota.size() : znaczaca);
  return kwota;
}
