/*
 * Turns each ";"-separated row into one operation of a statement dated by the file's name. The
 * dates and the statement number all come from DataZNazwyPliku; the side, amount and currency come
 * from their own columns. The details column feeds two getters: the description is the text after
 * the word Treść, and the counterparty name is the text after the fixed-width part that follows
 * Adresat or Nadawca, cut before Treść.
 */
#include "converters/csv_xml/uPrzepiszDoPlikPowerNET.h"

#include <algorithm>

#include "core/uPliki.h"
#include "core/uTekst.h"

namespace {
constexpr int K_KONTO_OD = 4, K_KWOTA = 5, K_STRONA = 6, K_WALUTA = 7, K_SZCZEGOLY = 12;
// The details text: "... Adresat <28 characters> <name> Treść <description>"
// (or "Nadawca" for money in).
constexpr std::string_view ADRESAT = "Adresat", NADAWCA = "Nadawca";
constexpr std::string_view TRESC = "Tre\x9C\xE6";  // "Treść" in Windows-1250
constexpr std::size_t STALA_CZESC = 28;             // fixed-width part after the word

std::string PoSlowie(const std::string& aTekst, std::string_view aSlowo) {
  std::string reszta = TekstZa(aTekst, aSlowo);
  // Removes up to 28 characters, so a shorter rest becomes empty.
  reszta.erase(0, std::min(reszta.size(), STALA_CZESC));
  return reszta;
}
}  // namespace

TPrzepiszDoPlikPowerNET::TPrzepiszDoPlikPowerNET(IWlasciciel& aOwner) : TCSVBase(aOwner) {
  fCSVFile->ZnakiZ(kzIso88592);
}

// "wyciag_2017-05-31.csv" gives 2017-05-31; a name without "_" is taken whole.
std::string TPrzepiszDoPlikPowerNET::DataZNazwyPliku() const {
  return TekstZa(NazwaBezRozszerzenia(fPlikFromPath), "_");
}

std::string TPrzepiszDoPlikPowerNET::PobierzDateOd(int) { return DataZNazwyPliku(); }
std::string TPrzepiszDoPlikPowerNET::PobierzDateDo(int) { return DataZNazwyPliku(); }
std::string TPrzepiszDoPlikPowerNET::PobierzDateOper(int) { return DataZNazwyPliku(); }
// "2017-05-31" gives statement number 20170531.
std::string TPrzepiszDoPlikPowerNET::PobierzNrWyciagu(int) { return UsunWszystko(DataZNazwyPliku(), "-"); }

// The bank leaves the currency of PLN operations empty, quoted or not.
std::string TPrzepiszDoPlikPowerNET::PobierzWalute(int aWiersz) {
  const std::string waluta = UsunSpacje(UsunCudzyslowy(PobierzPole(aWiersz, K_WALUTA)));
  return waluta.empty() ? "PLN" : waluta;
}

TWinienMa TPrzepiszDoPlikPowerNET::PobierzStroneOper(int aWiersz) {
  // Only "C", once quotes and spaces are gone, is a credit; anything else, empty included, is a
  // debit.
  return UsunSpacje(UsunCudzyslowy(PobierzPole(aWiersz, K_STRONA))) == "C" ? wmKredyt : wmDebet;
}
std::string TPrzepiszDoPlikPowerNET::PobierzKwoteOper(int aWiersz) { return UsunSpacje(PobierzPole(aWiersz, K_KWOTA)); }
std::string TPrzepiszDoPlikPowerNET::PobierzKontoOd(int aWiersz) { return PobierzPole(aWiersz, K_KONTO_OD); }

std::string TPrzepiszDoPlikPowerNET::PobierzOpis(int aWiersz) {
  const std::string szczegoly = PobierzPole(aWiersz, K_SZCZEGOLY);
  // A position of 0 means the word is absent, and then the whole details text is the description.
  return PozycjaTekstu(TRESC, szczegoly) != 0 ? TekstZa(szczegoly, TRESC) : szczegoly;
}

std::string TPrzepiszDoPlikPowerNET::PobierzNazweKontrah(int aWiersz) {
  std::string szczegoly = PobierzPole(aWiersz, K_SZCZEGOLY);
  std::string nazwa;
  if (PozycjaTekstu(ADRESAT, szczegoly) != 0) {
    // The details text is cut here too, so the Nadawca search below only looks past the Adresat
    // part.
    szczegoly = PoSlowie(szczegoly, ADRESAT);
    nazwa = szczegoly;
  }
  // A Nadawca found in that text replaces the Adresat name.
  if (PozycjaTekstu(NADAWCA, szczegoly) != 0) nazwa = PoSlowie(szczegoly, NADAWCA);
  // For "Nadawca" + 28 characters + "FIRMA Treść czynsz", the name is the part before Treść, and
  // PobierzOpis returns the part after it.
  if (PozycjaTekstu(TRESC, nazwa) != 0) nazwa = TekstPrzed(nazwa, TRESC);
  return nazwa;
}

std::string TPrzepiszDoPlikPowerNET::PobierzKursOper(int) { return "1"; }
std::string TPrzepiszDoPlikPowerNET::PobierzLp(int aWiersz) { return std::to_string(aWiersz); }

bool TPrzepiszDoPlikPowerNET::CzyNaglowek(int) { return true; }
bool TPrzepiszDoPlikPowerNET::CzyOperacja(int) { return true; }
bool TPrzepiszDoPlikPowerNET::CzyStopka(int) { return false; }
