#include "converters/mt940/uPrzepiszDoPNBParibasFortis.h"

#include "core/uTekst.h"

namespace {

const std::string CRLF = "\r\n";

// The labels count only as the bank writes them: the "od:" of "kod:" is no
// "Od:", neither for finding a label nor for cutting the text at it.
std::string ZaEtykieta(const std::string& aTekst, std::string_view aEtykieta) {
  const std::size_t p = aTekst.find(aEtykieta);
  return p == std::string::npos ? std::string() : aTekst.substr(p + aEtykieta.size());
}

}  // namespace

std::string TPrzepiszDoPNBParibasFortis::PobierzSeparator(std::string_view) { return {}; }

std::string TPrzepiszDoPNBParibasFortis::PobierzNrWyciagu(std::string_view aLinia) {
  return NrWyciaguZSekwencja(aLinia);
}

// :61:1703150315C1234,56NTRF: the amount runs from after the mark to the
// transaction type.
std::string TPrzepiszDoPNBParibasFortis::PobierzKwoteOper(std::string_view aLinia) {
  return TekstPrzed(ZaZnakiem(aLinia, POZ_ZNAKU_STRONY), "N");
}

void TPrzepiszDoPNBParibasFortis::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  fKontoOd = UsunWszystko(ZaEtykieta(s, "ACC:"), CRLF);
  const char* etykieta = fStronaOper == wmDebet ? "Dla:" : "Od:";
  const std::string kontrahent = ZaEtykieta(s, etykieta);
  fNazwaKontrah = kontrahent.substr(0, kontrahent.find(CRLF));
  const std::string opis = TekstZa(s, ":86:");
  if (ZawieraTekst(s, "Od:") || ZawieraTekst(s, "Dla:")) {
    const std::size_t p = opis.find(etykieta);
    fOpisOper = p == std::string::npos ? std::string() : UsunWszystko(opis.substr(0, p), CRLF);
  } else {
    fOpisOper = UsunWszystko(opis, CRLF);
  }
  TmMT940StalePozycje::ZapiszOperacje();
}
