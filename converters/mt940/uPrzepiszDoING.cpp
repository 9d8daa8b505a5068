/*
 * Converts ING MT940 lines from CP852 to Windows-1250 before TmMT940Base reads them. The header
 * values come at fixed offsets of ":25:", ":28C:", ":60F:/:60M:" and ":61:". Each details line is
 * split into "~"-numbered sub-fields as it arrives, and their values are appended to the
 * operation's account, description and name.
 */
#include "converters/mt940/uPrzepiszDoING.h"

#include "converters/mt940/uWspolneMT940.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

void TPrzepiszDoING::PrzetworzLinie(std::string_view aLinia) {
  // Goes straight to TmMT940Base, which reads each details line as it comes.
  TmMT940Base::PrzetworzLinie(Przekodowana(aLinia, kzCp852, kzCp1250));
}

std::string TPrzepiszDoING::PobierzSeparator(std::string_view) { return "~"; }

std::string TPrzepiszDoING::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }

std::string TPrzepiszDoING::PobierzNrKonta(std::string_view aLinia) { return KontoBezPL(TekstZa(aLinia, ":25:")); }

std::string TPrzepiszDoING::PobierzWalute(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }

std::string TPrzepiszDoING::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoING::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

TWinienMa TPrzepiszDoING::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

std::string TPrzepiszDoING::PobierzKwoteOper(std::string_view aLinia) {
  // No funds code: the amount follows the side (RC/RD one character later),
  // zero-padded, and ends where the transaction type S020 begins.
  const std::string_view zaZnakiem = ZaZnakiemStrony(Tekst61(aLinia));
  // PozycjaTekstu counts from 1 and gives 0 when no "S" is there, which leaves the amount empty.
  const std::size_t s = PozycjaTekstu("S", zaZnakiem);
  // "000123,45S020" has its "S" at position 10, so the first 9 characters "000123,45" are kept.
  std::string_view kwota = s != 0 ? zaZnakiem.substr(0, s - 1) : std::string_view();
  // Leading zeros go, all of them when nothing else is there.
  std::size_t zera = 0;
  while (zera + 1 < kwota.size() && kwota[zera] == '0') ++zera;
  kwota.remove_prefix(zera);
  // "000123,45" is returned as "123,45".
  return kwota == "0" ? std::string() : std::string(kwota);
}

std::string TPrzepiszDoING::PobierzKursOper(std::string_view) { return "1.00"; }

std::string TPrzepiszDoING::PobierzKontoOd(std::string_view aLinia) {
  // Sub-field 38 of the given line, stripped of "PL" and separators.
  return KontoBezPL(WartoscPodpola(fPodpola, aLinia, fSep, 38));
}

void TPrzepiszDoING::PrzetworzSzczegoly(std::string_view aLinia) {
  // Lines outside an operation's details are ignored.
  if (!fTerazSzczegoly) return;
  const TCzytanePodpola czytane(fPodpola, aLinia, fSep);
  // Into the operation's own text, which keeps its memory.
  if (fPodpola.Jest(38)) KontoBezPL(fPodpola.Wartosc(38), fKontoOd);
  // Sub-fields 20 to 25 go on the description and 32 to 33 on the name, line after line, with
  // nothing between them.
  DopiszPodpola<20, 21, 22, 23, 24, 25>(fPodpola, fOpisOper);
  DopiszPodpola<32, 33>(fPodpola, fNazwaKontrah);
  // No address is kept from any details line.
  fAdresKontrah.clear();
}
