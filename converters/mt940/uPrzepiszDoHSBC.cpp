/*
 * Converts HSBCnet MT940 lines from UTF-8 to Windows-1250 before the base class reads them. The
 * tag lines are read by fixed offsets after ":60F:/:60M:" and ":61:". The details collected with
 * CRLF between lines are split at the flush into name and description.
 */
#include "converters/mt940/uPrzepiszDoHSBC.h"

#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

const std::string CRLF = "\r\n";

std::string Przyciety(std::string aTekst) {
  UsunSpacjeBrzegowe(aTekst);
  return aTekst;
}

}  // namespace

void TPrzepiszDoHSBC::PrzetworzLinie(std::string_view aLinia) {
  // The base parses only the converted text.
  TmMT940ZbieraneSzczegoly::PrzetworzLinie(Utf8NaCp1250(aLinia));
}

// An empty separator makes no text a sub-field marker.
std::string TPrzepiszDoHSBC::PobierzSeparator(std::string_view) { return {}; }

std::string TPrzepiszDoHSBC::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }

std::string TPrzepiszDoHSBC::PobierzNrKonta(std::string_view aLinia) { return KontoBezPL(TekstZa(aLinia, ":25:")); }

// The balance text after the tag is side, date at characters 2 to 7 and currency at 8 to 10.
std::string TPrzepiszDoHSBC::PobierzWalute(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }

std::string TPrzepiszDoHSBC::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoHSBC::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

TWinienMa TPrzepiszDoHSBC::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

std::string TPrzepiszDoHSBC::PobierzKwoteOper(std::string_view aLinia) {
  // The amount runs up to the first "N" after the side mark, which begins the transaction type.
  std::string kwota = TekstPrzed(ZaZnakiemStrony(Tekst61(aLinia)), "N");
  UsunZnakiWiodace(kwota, '0');
  return kwota;
}

std::string TPrzepiszDoHSBC::PobierzKursOper(std::string_view) { return "1.00"; }

// The counterparty's account is never read, so fKontoOd is always empty.
std::string TPrzepiszDoHSBC::PobierzKontoOd(std::string_view) { return {}; }

void TPrzepiszDoHSBC::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  fKontoOd = PobierzKontoOd(s);
  // Only the first details line, after ":86:", is the name.
  fNazwaKontrah = Przyciety(TekstMiedzy(s, ":86:", CRLF));
  // A single details line serves as both name and description.
  if (!ZawieraTekst(s, CRLF)) {
    fOpisOper = Przyciety(TekstZa(s, ":86:"));
  } else {
    std::string d = TekstZa(s, CRLF);
    // The "/" is looked for in the whole details, name line included.
    if (ZawieraTekst(s, "/")) {
      // Structured details (/ORDP/.../REMI/...): the lines joined with a space.
      fOpisOper = ZamienTekst(CRLF, " ", d);
    } else {
      // Free text wrapped at a fixed width and padded with spaces: joining the
      // lines and dropping the padding restores the words.
      d = ZamienTekst("  ", "", UsunWszystko(d, CRLF));
      fOpisOper = Przyciety(d);
    }
  }
  // Runs last, after the fields the base writes out are set.
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
