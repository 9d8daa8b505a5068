/*
 * Reads BS Brodnica statements on the collected-details engine. Values are read by fixed position
 * on the raw tag lines. Each details line is collected with CR LF after it. At the flush, the
 * first line becomes the counterparty's account and the lines after it become the description,
 * with the ":86:" tags removed.
 */
#include "converters/mt940/uPrzepiszDoPlikBSBrodnica.h"

#include "core/uTekst.h"

namespace {

const std::string CRLF = "\r\n";

}  // namespace

std::string TPrzepiszDoPlikBSBrodnica::PobierzSeparator(std::string_view) { return {}; }

// :28:12/1; the bank writes the statement number with its sequence.
std::string TPrzepiszDoPlikBSBrodnica::PobierzNrWyciagu(std::string_view aLinia) {
  // For example, "12/1" gives "12".
  return TekstPrzed(TekstZa(aLinia, ":28:"), "/");
}

std::string TPrzepiszDoPlikBSBrodnica::PobierzNrKonta(std::string_view aLinia) {
  // Spaces, dashes and letters are dropped, and only the digits of the account remain.
  return TylkoCyfry(TekstZa(aLinia, ":25:"));
}

// :60F:C170315PLN1000,00 read by position.
std::string TPrzepiszDoPlikBSBrodnica::PobierzWalute(std::string_view aLinia) { return Kopiuj(aLinia, 13, 3); }

std::string TPrzepiszDoPlikBSBrodnica::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(aLinia, 7, 6); }

std::string TPrzepiszDoPlikBSBrodnica::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

// :61:170315C123,45NTRF: no entry date, the side right after the value date.
TWinienMa TPrzepiszDoPlikBSBrodnica::PobierzStroneOper(std::string_view aLinia) {
  // Counted on the raw line: ":61:" takes four characters and the date six, so the mark is the
  // 11th.
  return StronaZnaku(aLinia, 11);
}

std::string TPrzepiszDoPlikBSBrodnica::PobierzKwoteOper(std::string_view aLinia) {
  // The amount starts right after the mark, or two characters after it when the mark begins with
  // R.
  return KwotaDoPrzecinka(ZaZnakiem(aLinia, 11));
}

std::string TPrzepiszDoPlikBSBrodnica::PobierzKursOper(std::string_view) { return "1"; }

void TPrzepiszDoPlikBSBrodnica::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  // Text up to the first CR LF, which is the first details line.
  fKontoOd = UsunWszystko(TekstPrzed(s, CRLF), ":86:");
  // Every line ends in CR LF, so the description ends with the space that replaces the last break.
  fOpisOper = ZamienTekst(CRLF, " ", UsunWszystko(TekstZa(s, CRLF), ":86:"));
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
