#include "converters/mt940/uPrzepiszDoPlikBSBrodnica.h"

#include "core/uTekst.h"

namespace {

const std::string CRLF = "\r\n";

}  // namespace

std::string TPrzepiszDoPlikBSBrodnica::PobierzSeparator(const std::string&) { return {}; }

// :28:12/1; the bank writes the statement number with its sequence.
std::string TPrzepiszDoPlikBSBrodnica::PobierzNrWyciagu(const std::string& aLinia) {
  return TekstPrzed(TekstZa(aLinia, ":28:"), "/");
}

std::string TPrzepiszDoPlikBSBrodnica::PobierzNrKonta(const std::string& aLinia) {
  return TylkoCyfry(TekstZa(aLinia, ":25:"));
}

// :60F:C170315PLN1000,00 read by position.
std::string TPrzepiszDoPlikBSBrodnica::PobierzWalute(const std::string& aLinia) { return Kopiuj(aLinia, 13, 3); }

std::string TPrzepiszDoPlikBSBrodnica::PobierzDateOtwarcia(const std::string& aLinia) { return Kopiuj(aLinia, 7, 6); }

std::string TPrzepiszDoPlikBSBrodnica::PobierzDateOper(const std::string& aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

// :61:170315C123,45NTRF: no entry date, the side right after the value date.
TWinienMa TPrzepiszDoPlikBSBrodnica::PobierzStroneOper(const std::string& aLinia) {
  return StronaZnaku(aLinia, 11);
}

std::string TPrzepiszDoPlikBSBrodnica::PobierzKwoteOper(const std::string& aLinia) {
  return KwotaDoPrzecinka(ZaZnakiem(aLinia, 11));
}

std::string TPrzepiszDoPlikBSBrodnica::PobierzKursOper(const std::string&) { return "1"; }

void TPrzepiszDoPlikBSBrodnica::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  fKontoOd = UsunWszystko(TekstPrzed(s, CRLF), ":86:");
  fOpisOper = ZamienTekst(CRLF, " ", UsunWszystko(TekstZa(s, CRLF), ":86:"));
  TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
