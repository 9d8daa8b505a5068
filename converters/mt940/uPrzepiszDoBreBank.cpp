#include "converters/mt940/uPrzepiszDoBreBank.h"

#include <initializer_list>

#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

// The key holds the word as a whole word ("Z RACH." holds RACH., "RODZAJ
// SKŁADKI" holds no OD), letter case ignored.
bool KluczZawieraSlowo(std::string_view aKlucz, std::string_view aSlowo) {
  const auto takieSlowo = [&](std::string_view aWyraz) {
    if (aWyraz.size() != aSlowo.size()) return false;
    for (std::size_t i = 0; i < aWyraz.size(); ++i)
      if (DuzaLiteraCp1250(aWyraz[i]) != aSlowo[i]) return false;
    return true;
  };
  std::size_t od = 0;
  while (od < aKlucz.size()) {
    std::size_t koniec = aKlucz.find(' ', od);
    if (koniec == std::string_view::npos) koniec = aKlucz.size();
    if (takieSlowo(aKlucz.substr(od, koniec - od))) return true;
    od = koniec + 1;
  }
  return false;
}

// The value of the last ";"-separated field whose key (the text before its
// first ":") holds one of the words. The ":86:" tag in front of the details
// is no part of the first key.
std::string OstatniaWartosc(std::string_view aSzczegoly, std::initializer_list<const char*> aSlowa) {
  std::string_view wynik;
  if (aSzczegoly.starts_with(":86:")) aSzczegoly.remove_prefix(4);
  if (aSzczegoly.empty()) return {};
  std::size_t od = 0;
  for (;;) {
    const std::size_t koniec = aSzczegoly.find(';', od);
    const std::string_view pole = aSzczegoly.substr(od, koniec == std::string::npos ? std::string::npos : koniec - od);
    // The key is the text before the first ":", the value the text after it.
    const std::size_t dwukropek = pole.find(':');
    const std::string_view klucz = dwukropek == std::string_view::npos ? std::string_view() : pole.substr(0, dwukropek);
    for (const char* slowo : aSlowa) {
      if (KluczZawieraSlowo(klucz, slowo)) {
        wynik = pole.substr(dwukropek + 1);
        break;
      }
    }
    if (koniec == std::string::npos) return std::string(wynik);
    od = koniec + 1;
  }
}

}  // namespace

// Some exports come in ISO 8859-2. The bytes of its six letters that differ
// (Ą Ś Ź ą ś ź) are signs in Windows-1250 (ˇ ¦ ¬ ± ¶ Ľ) that bank texts do not
// use, so the conversion leaves Windows-1250 exports as they are.
void TPrzepiszDoBreBank::PrzetworzLinie(std::string_view aLinia) {
  TmMT940ZbieraneSzczegoly::PrzetworzLinie(Przekodowana(aLinia, kzIso88592, kzCp1250));
}

std::string TPrzepiszDoBreBank::PobierzSeparator(std::string_view) { return ";"; }

std::string TPrzepiszDoBreBank::PobierzNrWyciagu(std::string_view aLinia) { return NrWyciagu28C(aLinia); }

std::string TPrzepiszDoBreBank::PobierzNrKonta(std::string_view aLinia) {
  std::string konto = TekstZa(aLinia, ":25:");
  if (PozycjaTekstu("PL", konto) != 0) konto = TekstZa(aLinia, "PL");
  return UsunWszystko(konto, " ");
}

// The funds code after the mark (16th character of the line, one later after
// a reversal) is the last letter of the currency: N for PLN, R for EUR.
// Other currencies need only differ from PLN: one character serves.
std::string TPrzepiszDoBreBank::PobierzWalute(std::string_view aLinia) {
  if (ZnakNa(ZaZnakiemStrony(Tekst61(aLinia)), 1) == 'N') return "PLN";
  const char znak = ZnakNa(aLinia, 12);
  return znak == '\0' ? std::string() : std::string(1, znak);
}

std::string TPrzepiszDoBreBank::PobierzDateOtwarcia(std::string_view aLinia) {
  return Kopiuj(TekstSalda60(aLinia), 2, 6);
}

std::string TPrzepiszDoBreBank::PobierzDateOper(std::string_view aLinia) {
  return Kopiuj(Tekst61(aLinia), 1, 6);
}

TWinienMa TPrzepiszDoBreBank::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(Tekst61(aLinia), 11);
}

std::string TPrzepiszDoBreBank::PobierzKwoteOper(std::string_view aLinia) {
  const std::string kwota = Kopiuj(ZaZnakiemStrony(Tekst61(aLinia)), 2);
  return PozycjaTekstu("N", kwota) != 0 ? TekstPrzed(kwota, "N") : kwota;
}

std::string TPrzepiszDoBreBank::PobierzKursOper(std::string_view) { return "1.00"; }

std::string TPrzepiszDoBreBank::PobierzKontoOd(std::string_view aLinia) {
  return UsunWszystko(OstatniaWartosc(aLinia, {"RACH."}), " ");
}

std::string TPrzepiszDoBreBank::PobierzNazweKontrah1(std::string_view aLinia) {
  std::string nazwa = OstatniaWartosc(aLinia, {"OD", "DLA"});
  UsunSpacjeBrzegowe(nazwa);
  return nazwa;
}

std::string TPrzepiszDoBreBank::PobierzOpis20(std::string_view aLinia) {
  std::string opis = OstatniaWartosc(aLinia, {"TYT."});
  UsunSpacjeBrzegowe(opis);
  return opis;
}

void TPrzepiszDoBreBank::ZapiszOperacje() {
  fKontoOd = PobierzKontoOd(fLinieSzczeg);
  fNazwaKontrah = PobierzNazweKontrah1(fLinieSzczeg);
  fOpisOper = PobierzOpis20(fLinieSzczeg);
  if (!fDataOper.empty() && fDataOper != "0") TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
