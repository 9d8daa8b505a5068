#include "converters/mt940/uPrzepiszDoBreBank.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/uStronyKodowe.h"
#include "core/uSzukajZnaku.h"
#include "core/uTekst.h"

namespace {

// The word of a key is the word sought, letter case ignored.
bool TakieSlowo(std::string_view aWyraz, std::string_view aSlowo) {
  if (aWyraz.size() != aSlowo.size()) return false;
  for (std::size_t i = 0; i < aWyraz.size(); ++i)
    if (DuzaLiteraCp1250(aWyraz[i]) != aSlowo[i]) return false;
  return true;
}

// The values of the last ";"-separated fields whose keys (the text before
// their first ":") hold one of the words of each group: one look at the
// details for all the groups. The ":86:" tag in front of the details is no
// part of the first key.
template <std::size_t N>
std::array<std::string_view, N> OstatnieWartosci(std::string_view aSzczegoly,
                                                 const std::array<std::initializer_list<std::string_view>, N>& aGrupy) {
  std::array<std::string_view, N> wyniki{};
  if (aSzczegoly.starts_with(":86:")) aSzczegoly.remove_prefix(4);
  const char* od = aSzczegoly.data();
  const char* const koniec = od + aSzczegoly.size();
  while (od != koniec) {
    const char* const srednik = ZnajdzZnak(od, koniec, ';');
    // The key is the text before the first ":", the value the text after it.
    if (const char* const dwukropek = ZnajdzZnak(od, srednik, ':'); dwukropek != srednik) {
      const std::string_view klucz(od, static_cast<std::size_t>(dwukropek - od));
      const std::string_view wartosc(dwukropek + 1, static_cast<std::size_t>(srednik - dwukropek - 1));
      // A key holds a word as a whole word ("Z RACH." holds RACH., "RODZAJ
      // SKŁADKI" holds no OD); its words are looked at once for all groups.
      std::array<bool, N> trafione{};
      for (const char* wyraz = klucz.data();;) {
        const char* const spacja = ZnajdzZnak(wyraz, dwukropek, ' ');
        const std::string_view slowoKlucza(wyraz, static_cast<std::size_t>(spacja - wyraz));
        for (std::size_t g = 0; g < N; ++g)
          for (const std::string_view slowo : aGrupy[g])
            trafione[g] = trafione[g] || TakieSlowo(slowoKlucza, slowo);
        if (spacja == dwukropek) break;
        wyraz = spacja + 1;
      }
      for (std::size_t g = 0; g < N; ++g)
        if (trafione[g]) wyniki[g] = wartosc;
    }
    if (srednik == koniec) break;
    od = srednik + 1;
  }
  return wyniki;
}

std::string_view BezSpacjiBrzegowych(std::string_view aTekst) {
  const std::size_t od = aTekst.find_first_not_of(' ');
  if (od == std::string_view::npos) return {};
  return aTekst.substr(od, aTekst.find_last_not_of(' ') + 1 - od);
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
  std::string_view kwota = ZaZnakiemStrony(Tekst61(aLinia));
  kwota.remove_prefix(std::min<std::size_t>(1, kwota.size()));  // the funds code
  const std::size_t n = PozycjaTekstu("N", kwota);
  return std::string(n != 0 ? kwota.substr(0, n - 1) : kwota);
}

std::string TPrzepiszDoBreBank::PobierzKursOper(std::string_view) { return "1.00"; }

void TPrzepiszDoBreBank::ZapiszOperacje() {
  // The counterparty's account ("Z RACH.", "NA RACH.") without its spaces,
  // its name ("OD", "DLA") and the title ("TYT.") without the spaces around.
  const auto [rachunek, nazwa, tytul] = OstatnieWartosci<3>(fLinieSzczeg, {{{"RACH."}, {"OD", "DLA"}, {"TYT."}}});
  fKontoOd.resize(rachunek.size());
  char* const konto = fKontoOd.data();
  std::size_t ile = 0;
  for (const char c : rachunek) {
    konto[ile] = c;
    ile += static_cast<std::size_t>(c != ' ');
  }
  fKontoOd.resize(ile);
  fNazwaKontrah.assign(BezSpacjiBrzegowych(nazwa));
  fOpisOper.assign(BezSpacjiBrzegowych(tytul));
  if (!fDataOper.empty() && fDataOper != "0") TmMT940ZbieraneSzczegoly::ZapiszOperacje();
}
