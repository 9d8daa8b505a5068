#include "converters/mt940/uPrzepiszDoPowerNET_MT940.h"

#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

using T = TPrzepiszDoPowerNET_MT940;

namespace {

// "Treść" in Windows-1250: the labels are compared after the line's conversion.
const std::string TRESC = "Tre\x9C\xE6";

// The counterparty part of a ":86:" line: what follows "Adresat" or, when
// both are there, "Nadawca", without the spaces in front.
std::string Kontrahent(std::string_view aLinia) {
  std::string w;
  if (ZawieraTekst(aLinia, "Adresat")) w = TekstZa(aLinia, "Adresat");
  if (ZawieraTekst(aLinia, "Nadawca")) w = TekstZa(aLinia, "Nadawca");
  if (!w.empty()) UsunZnakiWiodace(w, ' ');
  return w;
}

}  // namespace

void T::PrzetworzLinie(std::string_view aLinia) {
  TmMT940Base::PrzetworzLinie(Przekodowana(aLinia, kzIso88592, kzCp1250));
}

// "00012/001" is statement 12.
std::string T::PobierzNrWyciagu(std::string_view aLinia) {
  std::string nr = NrWyciagu28C(aLinia);
  UsunZnakiWiodace(nr, '0');
  return nr;
}

std::string T::PobierzNrKonta(std::string_view aLinia) { return KontoBezPL(TekstZa(aLinia, ":25:")); }

// Given the ":86:" line: "Kwota 1234.56 EUR" names the operation's currency
// after the amount's decimals; without "Kwota" the account's currency holds.
std::string T::PobierzWalute(std::string_view aLinia) {
  if (!ZawieraTekst(aLinia, "Kwota")) return fWalutaKonta;
  const std::string t = TekstZa(aLinia, "Kwota");
  const std::size_t kropka = t.find('.');
  const long long poz = kropka == std::string::npos ? 0 : static_cast<long long>(kropka) + 1;
  return Kopiuj(t, poz + 4, 3);
}

std::string T::PobierzDateOtwarcia(std::string_view aLinia) {
  const std::string s = TekstSalda60(aLinia);
  fWalutaKonta = Kopiuj(s, 8, 3);
  return Kopiuj(s, 2, 6);
}

std::string T::PobierzDateOper(std::string_view aLinia) { return Kopiuj(Tekst61(aLinia), 1, 6); }

// No entry date: the mark follows the value date.
TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 7); }

// No funds code: the amount follows the mark and ends at the transaction type (FMSC ...).
std::string T::PobierzKwoteOper(std::string_view aLinia) { return TekstPrzed(ZaZnakiem(Tekst61(aLinia), 7), "F"); }

std::string T::PobierzKursOper(std::string_view) { return "1"; }

// The first word after the label.
std::string T::PobierzKontoOd(std::string_view aLinia) {
  const std::string w = Kontrahent(aLinia);
  return w.empty() ? w : TekstPrzed(w, " ");
}

// The words between the account and "Treść".
std::string T::PobierzNazweKontrah1(std::string_view aLinia) {
  const std::string w = Kontrahent(aLinia);
  if (w.empty()) return w;
  const std::string u = ZawieraTekst(w, " ") ? TekstZa(w, " ") : w;
  return TekstPrzed(u, TRESC);
}

std::string T::PobierzOpis20(std::string_view aLinia) {
  const std::string s = TekstZa(aLinia, ":86:");
  if (ZawieraTekst(s, TRESC)) return TekstZa(s, TRESC);
  if (ZawieraTekst(s, ";")) return TekstPrzed(s, ";");
  return s;
}

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  if (!fTerazSzczegoly || !ZawieraTekst(aLinia, ":86:")) return;
  fKontoOd = PobierzKontoOd(aLinia);
  fOpisOper = PobierzOpis20(aLinia);
  fNazwaKontrah = PobierzNazweKontrah1(aLinia);
}
