#include "converters/mt940/uPrzepiszDoMultiCachCollect.h"

#include "core/uTekst.h"

using T = TPrzepiszDoMultiCachCollect;

// Only the funds code N stands before the amount.
std::string T::PobierzKwoteOper(std::string_view aLinia) { return KwotaOperZR(aLinia, true); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  if (!fTerazSzczegoly || fSep.empty()) return;
  const auto jest = [&](const char* aKod) { return ZawieraTekst(aLinia, fSep + aKod); };

  // A value the bank broke over two lines goes on where it was left open.
  const auto ciag = fOtwarte.CiagDalszy(aLinia, fSep);
  DopiszCiagDalszy(ciag, fOpisOper, fNazwaKontrah);
  if (ciag.kod == "33") fAdres33 += ciag.tekst;
  if (ciag.kod == "60") fAdres60 += ciag.tekst;

  if (jest("30")) fNrBankuOd = PobierzNrBankuOd(aLinia);
  if (jest("32COLLECT:")) {
    std::string id = Utnij(TekstZa(aLinia, fSep + "32COLLECT:"), fSep);
    if (ZawieraTekst(id, " ")) id = TekstPrzed(id, " ");
    fKontoOdWirt = id;
  }
  if (jest("38")) {
    const std::string konto = PobierzKontoOd(aLinia);
    // An empty sub-field names no account: check digits alone are none.
    fKontoOd = konto.empty() ? konto : KontoNRB(konto);
    // The 26 characters of the sub-field with check digits in front: the
    // first 15 and the last of them lead the payer's identifier.
    const bool cyfryDodane = fKontoOd.size() == konto.size() + 2;
    if (!fKontoOdWirt.empty() && cyfryDodane && fKontoOd.size() == 28)
      fKontoOdWirt = Kopiuj(fKontoOd, 1, 15) + fKontoOd.substr(27, 1) + fKontoOdWirt;
  }
  DopiszPodpola(aLinia, fSep, {"20", "21", "22", "23", "24", "25"}, fOpisOper);
  DopiszPodpola(aLinia, fSep, {"32", "33"}, fNazwaKontrah);
  DopiszPodpola(aLinia, fSep, {"33"}, fAdres33);
  DopiszPodpola(aLinia, fSep, {"60"}, fAdres60);
  fAdresKontrah = fAdres33 + fAdres60;
  fOtwarte.PoLinii(aLinia, fSep);
}

void T::CzyscOperacje() {
  TPrzepiszDoMultiCach::CzyscOperacje();
  fAdres33.clear();
  fAdres60.clear();
}
