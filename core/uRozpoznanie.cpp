/*
 * Judges how well the start of a statement file fits one format. ZawieraZnacznik scans the text
 * for a marker's pattern at the place it must stand, with ZnakPasuje and PasujeOd comparing the
 * wildcard bytes. Dopasuj runs it for each marker of a format, requiring those of weight 0 and
 * adding the weights of the others found to the score and their descriptions to the evidence.
 * PoczatekPliku supplies that text as the file's first bytes, read in binary mode.
 */
#include "core/uRozpoznanie.h"

#include <cstdio>

#include "core/uPlatforma.h"

namespace {

bool ZnakPasuje(char aWzor, char aZnak) {
  switch (aWzor) {
    case '#': return aZnak >= '0' && aZnak <= '9';
    case '@': return aZnak == 'C' || aZnak == 'D';
    default: return aWzor == aZnak;
  }
}

bool PasujeOd(std::string_view aTekst, std::size_t aOd, std::string_view aWzor) {
  // The caller keeps aOd + pattern length within the text, so the unsigned subtraction does not
  // wrap.
  if (aTekst.size() - aOd < aWzor.size()) return false;
  for (std::size_t i = 0; i < aWzor.size(); ++i)
    if (!ZnakPasuje(aWzor[i], aTekst[aOd + i])) return false;
  return true;
}

bool KoniecLinii(std::string_view aTekst, std::size_t aPoz) {
  return aPoz == aTekst.size() || aTekst[aPoz] == '\r' || aTekst[aPoz] == '\n';
}

}  // namespace

bool ZawieraZnacznik(std::string_view aTekst, const TZnacznik& aZnacznik) {
  const std::string_view wzor = aZnacznik.wzorzec;
  if (wzor.empty() || wzor.size() > aTekst.size()) return false;
  // A pattern that starts with a plain byte is looked for by that byte.
  const bool staly = wzor[0] != '#' && wzor[0] != '@';
  for (std::size_t p = 0; p + wzor.size() <= aTekst.size(); ++p) {
    if (staly) {
      // Jumps to the next copy of the first byte; after a failed match the loop's ++p moves past
      // it. For ":61:" in "ab:61:", find gives p = 2.
      p = aTekst.find(wzor[0], p);
      if (p == std::string_view::npos || p + wzor.size() > aTekst.size()) return false;
    }
    if (!PasujeOd(aTekst, p, wzor)) continue;
    switch (aZnacznik.miejsce) {
      case TMiejsce::Gdziekolwiek: return true;
      case TMiejsce::PoczatekLinii:
        // Either CR or LF before it counts, so CRLF and LF files both match.
        if (p == 0 || aTekst[p - 1] == '\n' || aTekst[p - 1] == '\r') return true;
        break;
      case TMiejsce::KoniecLinii:
        if (KoniecLinii(aTekst, p + wzor.size())) return true;
        break;
    }
  }
  return false;
}

TDopasowanie Dopasuj(std::string_view aPoczatek, const TCechyFormatu& aCechy) {
  TDopasowanie d;
  d.dowody = aCechy.rodzina;
  bool wymagane = true, saWazone = false, ktorasWazona = false;
  for (const TZnacznik& z : aCechy.znaczniki) {
    const bool jest = ZawieraZnacznik(aPoczatek, z);
    // A missing required marker fails the fit, but the loop goes on so the evidence still lists
    // what was found.
    if (z.waga == 0) {
      wymagane = wymagane && jest;
    } else {
      saWazone = true;
      if (!jest) continue;
      ktorasWazona = true;
      d.punkty += z.waga;
    }
    if (jest && z.opis) d.dowody += std::string(", ") + z.opis;
  }
  // An empty text: the weighed markers only rank the formats that fit.
  const bool potrzebneWazone = saWazone && (!aCechy.cechyGdy || (*aCechy.cechyGdy != '\0' &&
                                                                 aPoczatek.find(aCechy.cechyGdy) != std::string_view::npos));
  d.pasuje = wymagane && (!potrzebneWazone || ktorasWazona);
  return d;
}

std::string PoczatekPliku(const std::string& aPlik, std::size_t aIle) {
  std::string tresc;
  std::FILE* plik = OtworzPlikSystemowy(aPlik, "rb");
  if (!plik) return tresc;
  tresc.resize(aIle);
  // Shrinks to the bytes actually read, so a short file or a read error gives a shorter text.
  tresc.resize(std::fread(tresc.data(), 1, aIle, plik));
  std::fclose(plik);
  return tresc;
}
