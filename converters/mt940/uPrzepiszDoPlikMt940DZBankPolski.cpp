#include "converters/mt940/uPrzepiszDoPlikMt940DZBankPolski.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "core/uTekst.h"

namespace {

const std::string SEP = "<";
// The sub-fields the import line takes: title, account, name.
const std::string KODY[] = {"20", "21", "22", "30", "31", "32", "33"};

// The value of each sub-field of the details, from its first marker to the
// end of that line. A line that starts with no marker carries on the
// sub-field left open on the line before and is added to it.
std::map<std::string, std::string> Podpola(std::string_view aSzczegoly) {
  std::map<std::string, std::string> wartosci;
  std::map<std::string, int> wystapien;
  TOtwartePodpole otwarte;
  std::size_t od = 0;
  while (od < aSzczegoly.size()) {
    std::size_t koniec = aSzczegoly.find("\r\n", od);
    if (koniec == std::string_view::npos) koniec = aSzczegoly.size();
    const std::string_view linia = aSzczegoly.substr(od, koniec - od);
    od = koniec + 2;

    // Only the first marker of a code counts, so only it takes the line on.
    const auto ciag = otwarte.CiagDalszy(linia, SEP);
    if (!ciag.kod.empty() && wystapien[ciag.kod] == 1) wartosci[ciag.kod] += ciag.tekst;
    for (std::size_t p = linia.find(SEP); p != std::string_view::npos; p = linia.find(SEP, p + 1)) {
      const std::string kod(linia.substr(p + 1, 2));
      if (std::find(std::begin(KODY), std::end(KODY), kod) == std::end(KODY)) continue;
      if (++wystapien[kod] == 1) wartosci[kod] = std::string(linia.substr(p + 3));
    }
    otwarte.PoLinii(linia, SEP);
  }
  return wartosci;
}

}  // namespace

std::string TPrzepiszDoPlikMt940DZBankPolski::PobierzSeparator(std::string_view) { return SEP; }

// :28C:12/2 is statement 122.
std::string TPrzepiszDoPlikMt940DZBankPolski::PobierzNrWyciagu(std::string_view aLinia) {
  return UsunWszystko(TekstZa(aLinia, ":28C:"), "/");
}

std::string TPrzepiszDoPlikMt940DZBankPolski::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(ZaZnakiem(aLinia, POZ_ZNAKU_STRONY));
}

void TPrzepiszDoPlikMt940DZBankPolski::ZapiszOperacje() {
  auto p = Podpola(fLinieSzczeg);
  const std::string konto = p["30"] + p["31"];
  fKontoOd = konto.empty() ? std::string() : KontoNRB(konto);
  fNazwaKontrah = p["32"] + p["33"];
  fOpisOper = p["20"] + p["21"] + p["22"];
  TmMT940StalePozycje::ZapiszOperacje();
}
