#include "converters/mt940/uPrzepiszDoPlikBGZ.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/uTekst.h"

namespace {

// The first 12 "?"-separated fields; a missing one is empty.
std::array<std::string_view, 12> Pola(std::string_view aTekst, char aSep) {
  std::array<std::string_view, 12> pola{};
  std::size_t od = 0;
  for (auto& pole : pola) {
    const std::size_t p = aTekst.find(aSep, od);
    pole = aTekst.substr(od, p == std::string_view::npos ? std::string_view::npos : p - od);
    if (p == std::string_view::npos) break;
    od = p + 1;
  }
  return pola;
}

// Pieces joined, line breaks of the collected details left out.
std::string Zlacz(std::initializer_list<std::string_view> aCzesci) {
  std::size_t dlugosc = 0;
  for (std::string_view c : aCzesci) dlugosc += c.size();
  std::string wynik;
  wynik.reserve(dlugosc);
  for (std::string_view c : aCzesci) {
    std::size_t od = 0;
    for (std::size_t p = c.find("\r\n"); p != std::string_view::npos; p = c.find("\r\n", od)) {
      wynik.append(c.substr(od, p - od));
      od = p + 2;
    }
    wynik.append(c.substr(od));
  }
  return wynik;
}

}  // namespace

std::string TPrzepiszDoPlikBGZ::PobierzSeparator(std::string_view) { return "?"; }

std::string TPrzepiszDoPlikBGZ::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }

std::string TPrzepiszDoPlikBGZ::PobierzNrKonta(std::string_view aLinia) { return TekstZa(aLinia, ":25:"); }

std::string TPrzepiszDoPlikBGZ::PobierzWalute(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }

std::string TPrzepiszDoPlikBGZ::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoPlikBGZ::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

TWinienMa TPrzepiszDoPlikBGZ::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

std::string TPrzepiszDoPlikBGZ::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(ZaZnakiemStrony(Tekst61(aLinia)));
}

std::string TPrzepiszDoPlikBGZ::PobierzKursOper(std::string_view) { return "1.00"; }

void TPrzepiszDoPlikBGZ::ZapiszOperacje() {
  const char sep = fSep.empty() ? '?' : fSep[0];
  const auto p = Pola(fLinieSzczeg, sep);
  fKontoOd = Zlacz({p[3]});
  fNazwaKontrah = Zlacz({p[4], " ", p[5], p[6], " ", p[7]});
  fOpisOper = Zlacz({p[8], " ", p[9], p[10], " ", p[11]});
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
