#include "converters/mt940/uPrzepiszDoMt940KB_VT5_5.h"

#include "converters/mt940/uWspolneMT940.h"
#include "core/uTekst.h"

using T = TPrzepiszDoMt940KB_VT5_5;

std::string T::PobierzSeparator(const std::string&) { return "<"; }
std::string T::PobierzNrWyciagu(const std::string& aLinia) { return TekstZa(aLinia, ":28C:"); }
std::string T::PobierzNrKonta(const std::string& aLinia) { return UsunWszystko(TekstZa(aLinia, ":25:"), " "); }
std::string T::PobierzWalute(const std::string& aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }
std::string T::PobierzDateOtwarcia(const std::string& aLinia) { return Kopiuj(TekstSalda60(aLinia), 2, 6); }
std::string T::PobierzDateOper(const std::string& aLinia) { return Kopiuj(TekstZa(aLinia, ":61:"), 1, 6); }

TWinienMa T::PobierzStroneOper(const std::string& aLinia) {
  return StronaZnaku(Kopiuj(TekstZa(aLinia, ":61:"), 11));
}

// The amount follows the mark; a transaction type written after it would
// otherwise make every amount of such a file fail to convert.
std::string T::PobierzKwoteOper(const std::string& aLinia) {
  return KwotaDoPrzecinka(ZaZnakiemStrony(TekstZa(aLinia, ":61:")));
}

std::string T::PobierzKursOper(const std::string&) { return "1"; }

std::string T::PobierzNrBankuOd(const std::string& aLinia) { return Utnij(TekstZa(aLinia, "<30"), "<31"); }

std::string T::PobierzIdentKontaOd(const std::string& aLinia) { return TekstZa(aLinia, "<31"); }

// This bank's values run to the end of their line, other sub-fields included.
std::string T::PobierzOpis20(const std::string& aLinia) { return TekstZa(aLinia, "<20"); }
std::string T::PobierzOpis21(const std::string& aLinia) { return TekstZa(aLinia, "<21"); }
std::string T::PobierzOpis22(const std::string& aLinia) { return TekstZa(aLinia, "<22"); }
std::string T::PobierzOpis23(const std::string& aLinia) { return TekstZa(aLinia, "<23"); }
std::string T::PobierzOpis24(const std::string& aLinia) { return TekstZa(aLinia, "<24"); }
std::string T::PobierzOpis25(const std::string& aLinia) { return TekstZa(aLinia, "<25"); }
std::string T::PobierzOpis26(const std::string& aLinia) { return TekstZa(aLinia, "<26"); }
std::string T::PobierzNazweKontrah1(const std::string& aLinia) { return TekstZa(aLinia, "<27"); }
std::string T::PobierzNazweKontrah2(const std::string& aLinia) { return TekstZa(aLinia, "<28"); }
std::string T::PobierzNazweKontrah3(const std::string& aLinia) { return TekstZa(aLinia, "<29"); }

void T::PrzetworzSzczegoly(const std::string& aLinia) {
  using THak = std::string (T::*)(const std::string&);
  static const struct {
    const char* znacznik;
    THak hak;
  } opisy[] = {{"<20", &T::PobierzOpis20}, {"<21", &T::PobierzOpis21}, {"<22", &T::PobierzOpis22},
               {"<23", &T::PobierzOpis23}, {"<24", &T::PobierzOpis24}, {"<25", &T::PobierzOpis25},
               {"<26", &T::PobierzOpis26}},
    nazwy[] = {{"<27", &T::PobierzNazweKontrah1}, {"<28", &T::PobierzNazweKontrah2}, {"<29", &T::PobierzNazweKontrah3}};

  const bool nowyNumer = ZawieraTekst(aLinia, "<30") || ZawieraTekst(aLinia, "<31");
  if (ZawieraTekst(aLinia, "<30")) fNrBankuOd = PobierzNrBankuOd(aLinia);
  if (ZawieraTekst(aLinia, "<31")) fIdentKontaOd = PobierzIdentKontaOd(aLinia);
  // Worked out again only when a piece of it came, so a number that cannot
  // take check digits is reported once.
  if (nowyNumer && !fNrBankuOd.empty() && !fIdentKontaOd.empty()) fKontoOd = KontoNRB(fNrBankuOd + fIdentKontaOd);
  for (const auto& o : opisy)
    if (ZawieraTekst(aLinia, o.znacznik)) fOpisOper += (this->*o.hak)(aLinia);
  for (const auto& n : nazwy)
    if (ZawieraTekst(aLinia, n.znacznik)) fNazwaKontrah += (this->*n.hak)(aLinia);
  fAdresKontrah.clear();
}
