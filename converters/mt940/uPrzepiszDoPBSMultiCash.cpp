/*
 * Recodes each line according to RodzajImp and hands it to the base engine. Each details line is
 * parsed into fPodpola once, and the description and name hooks read their values from there
 * through Wartosc. fOtwarte links a value the bank broke over two lines: PrzetworzSzczegoly first
 * lets the new line continue the sub-field left open, then records after reading which one this
 * line leaves open. CzyscOperacje closes it so nothing continues across operations.
 */
#include "converters/mt940/uPrzepiszDoPBSMultiCash.h"

#include "converters/mt940/uWspolneMT940.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

using T = TPrzepiszDoPBSMultiCash;

void T::PrzetworzLinie(std::string_view aLinia) {
  // Lines from the Tyski bank go from Mazovia to CP852 to CP1250 in two steps; every other kind
  // goes through KonwertujZnakiPBS.
  if (RodzajImp == riTyskiBankSp)
    TmMT940Base::PrzetworzLinie(Przekodowana(Przekodowana(aLinia, kzMazovia, kzCp852), kzCp852, kzCp1250));
  else
    TmMT940Base::PrzetworzLinie(KonwertujZnakiPBS(aLinia));
}

std::string T::PobierzSeparator(std::string_view) { return "<"; }
std::string T::PobierzNrWyciagu(std::string_view aLinia) { return TylkoCyfry(NrWyciagu28C(aLinia)); }
std::string T::PobierzNrKonta(std::string_view aLinia) { return KontoBezPL(TekstZa(aLinia, ":25:")); }
// Given the opening balance, ":60F:C170315PLN...": the currency code.
std::string T::PobierzWalute(std::string_view aLinia) { return Kopiuj(aLinia, 13, 3); }
std::string T::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 2, 6); }
std::string T::PobierzDateOper(std::string_view aLinia) { return Kopiuj(Tekst61(aLinia), 1, 6); }
TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 11); }
// These banks may group the digits of an amount with spaces.
std::string T::PobierzKwoteOper(std::string_view aLinia) { return UsunWszystko(KwotaOperZR(aLinia, true), " "); }
std::string T::PobierzKursOper(std::string_view) { return "1.00"; }

std::string T::Wartosc(std::string_view aLinia, int aKod) {
  return std::string(WartoscPodpola(fPodpola, aLinia, fSep, aKod));
}

std::string T::PobierzKontoOd(std::string_view aLinia) { return Wartosc(aLinia, 38); }
std::string T::PobierzOpis20(std::string_view aLinia) { return Wartosc(aLinia, 20); }
std::string T::PobierzOpis21(std::string_view aLinia) { return Wartosc(aLinia, 21); }
std::string T::PobierzOpis22(std::string_view aLinia) { return Wartosc(aLinia, 22); }
std::string T::PobierzOpis23(std::string_view aLinia) { return Wartosc(aLinia, 23); }
std::string T::PobierzOpis24(std::string_view aLinia) { return Wartosc(aLinia, 24); }
std::string T::PobierzOpis25(std::string_view aLinia) { return Wartosc(aLinia, 25); }
std::string T::PobierzOpis26(std::string_view aLinia) { return Wartosc(aLinia, 26); }
// The counterparty name is in sub-fields 27 and 28 in this layout.
std::string T::PobierzNazweKontrah1(std::string_view aLinia) { return Wartosc(aLinia, 27); }
std::string T::PobierzNazweKontrah2(std::string_view aLinia) { return Wartosc(aLinia, 28); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  // Lines before the details, or before the separator is known, add nothing.
  if (!fTerazSzczegoly || fSep.empty()) return;
  using THak = std::string (T::*)(std::string_view);
  static const struct {
    int kod;
    THak hak;
  } opisy[] = {{20, &T::PobierzOpis20}, {21, &T::PobierzOpis21}, {22, &T::PobierzOpis22},
               {23, &T::PobierzOpis23}, {24, &T::PobierzOpis24}, {25, &T::PobierzOpis25},
               {26, &T::PobierzOpis26}};
  const TCzytanePodpola czytane(fPodpola, aLinia, fSep);
  const auto jest = [&](int aKod) { return fPodpola.Jest(aKod); };

  const auto ciag = fOtwarte.CiagDalszy(aLinia, fSep);
  // Codes compare as two-character strings, so "20" to "26" pass, while "27" or no open code at
  // all do not.
  if (ciag.kod >= "20" && ciag.kod <= "26") fOpisOper += ciag.tekst;
  // The space that follows sub-field 27 stays after its continued text.
  if (ciag.kod == "27" && fNazwaKontrah.ends_with(' '))
    fNazwaKontrah.insert(fNazwaKontrah.size() - 1, ciag.tekst);
  if (ciag.kod == "28") fNazwaKontrah += ciag.tekst;

  if (jest(38)) fKontoOd = PobierzKontoOd(aLinia);
  // Description parts are appended in order 20 to 26 with no separator.
  for (const auto& o : opisy)
    if (jest(o.kod)) fOpisOper += (this->*o.hak)(aLinia);
  // The two name lines are joined with a space.
  if (jest(27)) fNazwaKontrah += PobierzNazweKontrah1(aLinia) + " ";
  if (jest(28)) fNazwaKontrah += PobierzNazweKontrah2(aLinia);
  fAdresKontrah.clear();
  // Recorded after reading, so the next line knows which value it may continue.
  fOtwarte.PoLinii(fPodpola);
}

void T::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fOtwarte.Zamknij();
}
