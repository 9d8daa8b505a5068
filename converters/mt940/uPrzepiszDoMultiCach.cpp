#include "converters/mt940/uPrzepiszDoMultiCach.h"

#include "converters/mt940/uWspolneMT940.h"
#include "core/uKontoBankowe.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

using T = TPrzepiszDoMultiCach;

void T::PrzetworzLinie(std::string_view aLinia) {
  TmMT940Base::PrzetworzLinie(Przekodowana(aLinia, kzCp852, kzCp1250));
}

std::string T::PobierzSeparator(std::string_view aLinia) { return Kopiuj(TekstZa(aLinia, ":86:"), 4, 1); }
std::string T::PobierzNrWyciagu(std::string_view aLinia) { return TylkoCyfry(NrWyciagu28C(aLinia)); }
std::string T::PobierzNrKonta(std::string_view aLinia) { return KontoBezPL(TekstZa(aLinia, ":25:")); }

// Given the ":61:" line: the character after the amount's decimals, the
// first letter of the transaction type (NTRF, NMSC ...), stands for PLN.
// With two decimals it is the third character after the first ","; an
// amount with one decimal place must not lose its PLN columns.
std::string T::PobierzWalute(std::string_view aLinia) {
  const std::size_t przecinek = aLinia.find(',');
  long long poz = 3;
  if (przecinek != std::string::npos) {
    poz = static_cast<long long>(przecinek) + 2;
    for (int i = 0; i < 2 && ZnakNa(aLinia, poz) >= '0' && ZnakNa(aLinia, poz) <= '9'; ++i) ++poz;
  }
  const char znak = ZnakNa(aLinia, poz);
  if (znak == 'N') return "PLN";
  return znak == '\0' ? std::string() : std::string(1, znak);
}

std::string T::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 2, 6); }
std::string T::PobierzDateOper(std::string_view aLinia) { return Kopiuj(Tekst61(aLinia), 1, 6); }
TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 11); }
std::string T::PobierzKwoteOper(std::string_view aLinia) { return KwotaOperZR(aLinia, false); }
std::string T::PobierzKursOper(std::string_view) { return "1.00"; }

std::string_view T::Wartosc(std::string_view aLinia, int aKod) {
  return WartoscPodpola(fPodpola, aLinia, fSep, aKod);
}

// Cut at the next sub-field too: "<30" is mostly followed by "<31" on the
// same line, whose digits are no part of the bank number.
std::string T::PobierzNrBankuOd(std::string_view aLinia) { return TylkoCyfry(Wartosc(aLinia, 30)); }
std::string T::PobierzKontoOd(std::string_view aLinia) { return std::string(Wartosc(aLinia, 38)); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  // Without a separator every two digits would pass for a sub-field.
  if (!fTerazSzczegoly || fSep.empty()) return;
  const TCzytanePodpola czytane(fPodpola, aLinia, fSep);
  const auto jest = [&](int aKod) { return fPodpola.Jest(aKod); };

  DopiszCiagDalszy(fOtwarte.CiagDalszy(aLinia, fSep), fOpisOper, fNazwaKontrah);

  if (jest(30)) fNrBankuOd = PobierzNrBankuOd(aLinia);
  // The values go into the operation's own texts, which keep their memory.
  if (jest(38)) fKontoOd.assign(Wartosc(aLinia, 38));
  if (const auto swrk = fPodpola.WartoscZa(63, "SWRK")) {
    fKontoOdWirt.clear();
    for (const char c : *swrk)
      if (c >= '0' && c <= '9') fKontoOdWirt.push_back(c);
    if (fKontoOdWirt.size() < 26) {
      fKontoOdWirt.insert(0, fNrBankuOd);
      fKontoOdWirt.insert(0, CyfryKontrolneNRB(fKontoOdWirt));
    }
  }
  DopiszPodpola<20, 21, 22, 23, 24, 25>(fPodpola, fOpisOper);
  DopiszPodpola<32, 33>(fPodpola, fNazwaKontrah);
  fAdresKontrah.clear();
  fOtwarte.PoLinii(fPodpola);
}

void T::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fOtwarte.Zamknij();
}
