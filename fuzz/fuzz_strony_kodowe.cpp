// The code-page conversions on any bytes: a conversion between the four
// columns of the Polish letters keeps the length; Windows-1250 to UTF-8 and
// back gives the same bytes; UTF-8 to Windows-1250 never grows, in place as
// in a copy; the Podkarpacki conversion keeps the length and every ASCII byte.

#include <cstdint>
#include <string>

#include "core/uStronyKodowe.h"
#include "fuzz/WspolneFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aDane, std::size_t aRozmiar) {
  const std::string t(reinterpret_cast<const char*>(aDane), aRozmiar);
  for (int z = 0; z < 4; ++z)
    for (int na = 0; na < 4; ++na) SPRAWDZ(KonwertujZnaki(t, z, na).size() == t.size());
  SPRAWDZ(Cp852NaCp1250(t) == KonwertujZnaki(t, kzCp852, kzCp1250));
  SPRAWDZ(Utf8NaCp1250(Cp1250NaUtf8(t)) == t);

  const std::string z1250 = Utf8NaCp1250(t);
  SPRAWDZ(z1250.size() <= t.size());
  std::string wMiejscu = t;
  wMiejscu.resize(Utf8NaCp1250WMiejscu(wMiejscu.data(), wMiejscu.size()));
  SPRAWDZ(wMiejscu == z1250);

  const std::string pbs = KonwertujZnakiPBS(t);
  SPRAWDZ(pbs.size() == t.size());
  for (std::size_t i = 0; i < t.size(); ++i)
    if (static_cast<unsigned char>(t[i]) < 0x80) SPRAWDZ(pbs[i] == t[i]);
  SPRAWDZ(DuzeLiteryCp1250(t).size() == t.size());
  return 0;
}
