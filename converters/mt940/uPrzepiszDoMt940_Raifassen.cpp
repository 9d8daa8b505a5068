/*
 * Recodes each line from CP852 to CP1250 and hands it to the base engine, which calls the tag
 * hooks below and PrzetworzSzczegoly for the details. PrzetworzSzczegoly runs once per details
 * line and adds to the operation's fields, so a sub-field seen on an earlier line stays in effect.
 * CzyscOperacje resets the deposit flag and operation type, which ZapiszOperacje then reads.
 */
#include "converters/mt940/uPrzepiszDoMt940_Raifassen.h"

#include "converters/mt940/uWspolneMT940.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

using T = TPrzepiszDoMt940_Raifassen;

namespace {

const std::string SEP = ">";

std::string Wartosc(std::string_view aLinia, const char* aKod) { return Podpole(aLinia, SEP, aKod); }

}  // namespace

void T::PrzetworzLinie(std::string_view aLinia) {
  TmMT940Base::PrzetworzLinie(Przekodowana(aLinia, kzCp852, kzCp1250));
}

std::string T::PobierzSeparator(std::string_view) { return SEP; }
std::string T::PobierzNrWyciagu(std::string_view aLinia) { return TekstZa(aLinia, ":28C:"); }
std::string T::PobierzNrKonta(std::string_view aLinia) { return KontoBezPL(TekstZa(aLinia, ":25:")); }
// Opening balance "C170315PLN1234,56": date 170315 at characters 2 to 7, currency PLN at 8 to 10.
std::string T::PobierzWalute(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }
std::string T::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 2, 6); }
std::string T::PobierzDateOper(std::string_view aLinia) { return Kopiuj(Tekst61(aLinia), 1, 6); }
// The ":61:" text "1703150315C..." holds the value date and a four-digit entry date, so the mark
// is character 11.
TWinienMa T::PobierzStroneOper(std::string_view aLinia) { return StronaZnaku(Tekst61(aLinia), 11); }

// The funds code follows the mark; the amount follows it.
std::string T::PobierzKwoteOper(std::string_view aLinia) {
  return KwotaDoPrzecinka(Kopiuj(ZaZnakiemStrony(Tekst61(aLinia)), 2));
}

std::string T::PobierzKursOper(std::string_view) { return "1"; }
std::string T::PobierzNrBankuOd(std::string_view aLinia) { return Wartosc(aLinia, "30"); }
std::string T::PobierzIdentKontaOd(std::string_view aLinia) { return UsunWszystko(Wartosc(aLinia, "31"), "-"); }
std::string T::PobierzOpis20(std::string_view aLinia) { return Wartosc(aLinia, "20"); }
std::string T::PobierzOpis21(std::string_view aLinia) { return Wartosc(aLinia, "21"); }
std::string T::PobierzOpis22(std::string_view aLinia) { return Wartosc(aLinia, "22"); }
std::string T::PobierzOpis23(std::string_view aLinia) { return Wartosc(aLinia, "23"); }
std::string T::PobierzOpis24(std::string_view aLinia) { return Wartosc(aLinia, "24"); }
std::string T::PobierzOpis25(std::string_view aLinia) { return Wartosc(aLinia, "25"); }
std::string T::PobierzOpis26(std::string_view aLinia) { return Wartosc(aLinia, "26"); }
std::string T::PobierzNazweKontrah1(std::string_view aLinia) { return Wartosc(aLinia, "32"); }
std::string T::PobierzNazweKontrah2(std::string_view aLinia) { return Wartosc(aLinia, "33"); }

void T::PrzetworzSzczegoly(std::string_view aLinia) {
  using THak = std::string (T::*)(std::string_view);
  // Sub-field 27 belongs to the description too; the engine has no hook for it.
  static const struct {
    const char* kod;
    THak hak;
  } opisy[] = {{"20", &T::PobierzOpis20}, {"21", &T::PobierzOpis21}, {"22", &T::PobierzOpis22},
               {"23", &T::PobierzOpis23}, {"24", &T::PobierzOpis24}, {"25", &T::PobierzOpis25},
               {"26", &T::PobierzOpis26}, {"27", nullptr}},
    nazwy[] = {{"32", &T::PobierzNazweKontrah1}, {"33", &T::PobierzNazweKontrah2}};
  const auto jest = [&](const char* aKod) { return ZawieraTekst(aLinia, SEP + aKod); };

  // The code between ":86:" and the first ">" must match a deposit code exactly: ":86:426>00..."
  // marks a deposit, while "4260" does not; each ":86:" line decides afresh.
  if (ZawieraTekst(aLinia, ":86:")) {
    const std::string kod = TekstMiedzy(aLinia, ":86:", SEP);
    fLokata = false;
    for (const char* lokata : {"426", "427", "401", "942", "090", "17", "90"}) fLokata = fLokata || kod == lokata;
  }
  if (jest("00")) fRodzajOper = Wartosc(aLinia, "00");
  if (jest("30")) fNrBankuOd = PobierzNrBankuOd(aLinia);
  if (jest("31")) fIdentKontaOd = PobierzIdentKontaOd(aLinia);
  // Bank number and account id persist across lines, so they are joined once both are known:
  // "10201026" and "0000123456" give "102010260000123456". The prefix cases below then overwrite
  // this, e.g. "12/345678" keeps "345678".
  if (!fNrBankuOd.empty() && !fIdentKontaOd.empty()) fKontoOd = fNrBankuOd + fIdentKontaOd;
  // Accounts given as "branch/number" or with a non-numeric bank code carry
  // a prefix of their own in front of the number.
  if (ZawieraTekst(fIdentKontaOd, "/"))
    fKontoOd = Kopiuj(fIdentKontaOd, 4);
  else if (!fNrBankuOd.empty() && TylkoCyfry(fNrBankuOd) != fNrBankuOd)
    fKontoOd = Kopiuj(fIdentKontaOd, 3);
  // Parts are appended in table order with no separator; sub-field 27, having no hook, is read
  // directly.
  for (const auto& o : opisy)
    if (jest(o.kod)) fOpisOper += o.hak ? (this->*o.hak)(aLinia) : Wartosc(aLinia, o.kod);
  for (const auto& n : nazwy)
    if (jest(n.kod)) fNazwaKontrah += (this->*n.hak)(aLinia);
  fAdresKontrah.clear();
}

// Clears per-operation state so that a deposit flag or operation type never carries into the next
// operation.
void T::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fLokata = false;
  fRodzajOper.clear();
}

// For a deposit the gathered description gives way to the >00 text; with no >00 on any line it
// becomes empty, as CzyscOperacje cleared it.
void T::ZapiszOperacje() {
  if (fLokata) fOpisOper = fRodzajOper;
  TmMT940Base::ZapiszOperacje();
}
