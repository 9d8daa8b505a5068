/*
 * Reads this bank's foreign-currency statements on the fixed-position engine. The statement number
 * joins its number and sequence, and the amount runs from after the side mark to the first "N".
 * When the operation is written, the collected details are split by their /ACC/ and /REMI/ keys
 * and the 11th "/"-field gives the currency. The base then writes the line.
 */
#include "converters/mt940/uPrzepiszDoPNBParibasWalutowy.h"

#include "core/uTekst.h"

std::string TPrzepiszDoPNBParibasWalutowy::PobierzSeparator(std::string_view) { return {}; }

std::string TPrzepiszDoPNBParibasWalutowy::PobierzNrWyciagu(std::string_view aLinia) {
  return NrWyciaguZSekwencja(aLinia);
}

std::string TPrzepiszDoPNBParibasWalutowy::PobierzWalute(std::string_view aTekst) {
  return PoleTekstu(aTekst, 11, '/');
}

std::string TPrzepiszDoPNBParibasWalutowy::PobierzKwoteOper(std::string_view aLinia) {
  // For example "C123,45NTRF" is cut to "123,45NTRF" after the mark, and the "N" of the
  // transaction type ends the amount.
  return TekstPrzed(ZaZnakiem(aLinia, POZ_ZNAKU_STRONY), "N");
}

void TPrzepiszDoPNBParibasWalutowy::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  // Cleared first, so details without /ACC/ leave no account or name from the operation before.
  fKontoOd.clear();
  fNazwaKontrah.clear();
  if (ZawieraTekst(s, "/ACC/")) {
    const std::string konto = TekstZa(s, "/ACC/");
    // The account runs to the next "/"; with none after it, the account stays empty.
    if (ZawieraTekst(konto, "/")) fKontoOd = TekstPrzed(konto, "/");
    // The name is the last field before /ACC/ within the details: with
    // nothing there it stays empty rather than turn into the ":86:" tag.
    const std::string przed = TekstPrzed(TekstZa(s, ":86:"), "/ACC/");
    // With no "/" in the text, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the
    // name.
    fNazwaKontrah = przed.substr(przed.rfind('/') + 1);
  }
  fAdresKontrah = fNazwaKontrah;
  fOpisOper = ZawieraTekst(s, "/REMI/") ? Utnij(TekstZa(s, "/REMI/"), "/") : std::string();
  fWaluta = PobierzWalute(s);
  TmMT940StalePozycje::ZapiszOperacje();
}
