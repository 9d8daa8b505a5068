#include "converters/mt940/uPrzepiszDoNordMT940.h"

#include "core/uTekst.h"

namespace {

const std::string SEP = "+";

bool Jest(const std::string& aSzczegoly, const char* aKod) { return ZawieraTekst(aSzczegoly, SEP + aKod); }
std::string Za(const std::string& aSzczegoly, const char* aKod) { return TekstZa(aSzczegoly, SEP + aKod); }

}  // namespace

std::string TPrzepiszDoNordMT940::PobierzSeparator(std::string_view) { return SEP; }

// :28C:00012/001 is statement 12.
std::string TPrzepiszDoNordMT940::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }

// :61:1703150315CN1234,56NTRF: the funds code follows the mark, the amount
// runs to the transaction type.
std::string TPrzepiszDoNordMT940::PobierzKwoteOper(std::string_view aLinia) {
  return TekstPrzed(Kopiuj(ZaZnakiem(aLinia, POZ_ZNAKU_STRONY), 2), "N");
}

void TPrzepiszDoNordMT940::ZapiszOperacje() {
  const std::string& s = fLinieSzczeg;
  // No +30, no account: the digits of other sub-fields are none.
  fKontoOd = Jest(s, "30") ? TylkoCyfry(Utnij(Za(s, "30"), SEP)) : std::string();
  fNazwaKontrah.clear();
  for (const char* kod : {"31", "32"}) {
    if (!Jest(s, kod)) continue;
    const std::string reszta = Za(s, kod);
    fNazwaKontrah += ZawieraTekst(reszta, SEP) ? TekstPrzed(reszta, SEP) + " " : reszta;
  }
  // The last piece, with no "+" after it, keeps its text too.
  fOpisOper.clear();
  for (const char* kod : {"20", "21", "22", "23", "24", "25"})
    if (Jest(s, kod)) fOpisOper += Utnij(Za(s, kod), SEP) + " ";
  TmMT940StalePozycje::ZapiszOperacje();
}
