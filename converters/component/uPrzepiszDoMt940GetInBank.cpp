/*
 * Reads a whole file with CR LF after every line, splits it into statements at each
 * closing-balance tag, and writes them through the shared ZapiszWyciag, overriding where each
 * field is found. Operation details are cut between slash codes found in any letter case: "/PY/"
 * gives the description, "/BN/" or else "/BO/" the name, "/AB/" to "/BI/" the extra text and the
 * account columns, "/ER/" the rate and "/OA/" the currency. The PLN test and the rate are made per
 * operation, and operation numbers run on across statements.
 */
#include "converters/component/uPrzepiszDoMt940GetInBank.h"

#include <algorithm>

#include "converters/component/uWycinkiTekstu.h"
#include "core/uListaPlikImp.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

// Slash codes are found ignoring letter case.
bool MaKod(std::string_view aBlok, std::string_view aKod) {
  return ZnajdzBezWielkosci(aBlok, aKod) != std::string_view::npos;
}

}  // namespace

// Both counters restart for each file, so the first operation is number 1.
bool TPrzepiszDoMt940GetInBank::Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) {
  fIloscWyciag = 0;
  fNrOperacji = 0;
  std::string tekst;
  // The CR LF after each line is needed by PobierzNrKonta, which stops at it, and by
  // PobierzKontoKontrah, which removes it.
  if (!WczytajPlik(aWejscie, tekst, true, ":61:", fIloscPrzelew)) return false;
  return Konwertuj([&] {
    std::string_view reszta = tekst, wyciag;
    while (NastepnyWyciag(reszta, wyciag))
      if (!ZapiszWyciag(wyciag, aWyjscie, reszta)) return false;
    return true;
  });
}

void TPrzepiszDoMt940GetInBank::UzupelnijLinie(TPolaLiniiImp& aPola, std::string_view aBlok) {
  // Each operation carries its own currency and rate.
  const bool pln = DuzeLiteryCp1250(PobierzWalute(aBlok)) == "PLN";
  aPola.OpisOperacji = Pierwsze(PobierzOpis(aBlok), 499);
  UstawKwoty(aPola, PobierzKwoteOper(aBlok), CzyObciazenie(11, aBlok), pln);
  // A missing or unparsable "/ER/" value leaves the rate at one.
  aPola.Kurs = ParsujKwote(PobierzKursOper(aBlok)).value_or(KWOTA_JEDNOSTKA);
  // Pre-increment gives 1, 2, 3 and so on over the whole file; the count is never reset per
  // statement.
  aPola.NrOperacji = ++fNrOperacji;
  aPola.Kontrahent = Pierwsze(PobierzNazweKontrah(aBlok), 499);
  aPola.KontoKontrah = Pierwsze(PobierzKontoKontrah(aBlok, pln), 40);
  aPola.DodOpis = Pierwsze(PobierzDodInfo(aBlok), 499);
}

std::string TPrzepiszDoMt940GetInBank::PobierzNrKonta(std::string_view aTekst) {
  const auto po25 = Za(aTekst, ":25:");
  return po25 ? std::string(DoZnacznika(*po25, CRLF)) : std::string();
}

// Takes the part of ":28C:" before the first slash, e.g. "00012/001" gives "00012". With no slash
// the number is empty and NumerWyciagu assigns one.
std::string TPrzepiszDoMt940GetInBank::PobierzNrWyciagu(std::string_view aTekst) {
  const auto po28 = Za(aTekst, ":28C:");
  if (!po28) return {};
  const std::size_t ukosnik = po28->find('/');
  return ukosnik == std::string_view::npos ? std::string() : std::string(po28->substr(0, ukosnik));
}

// Unlike the shared version, the amount starts right after the mark, one character earlier.
long long TPrzepiszDoMt940GetInBank::PozycjaKwoty(std::string_view aBlok) { return ZaZnakiemStrony(aBlok, 11); }

std::string TPrzepiszDoMt940GetInBank::PobierzKwoteOper(std::string_view aBlok) {
  return CzytajKwote(Wycinek(aBlok, PozycjaKwoty(aBlok))).tekst;
}

// Takes everything after "/PY/" to the end of the block, with line breaks as spaces, cut at a
// closing-balance tag if either lies in it. A block without "/PY/" gives an empty description.
std::string TPrzepiszDoMt940GetInBank::PobierzOpis(std::string_view aBlok) {
  const std::size_t py = ZnajdzBezWielkosci(aBlok, "/PY/");
  if (py == std::string_view::npos) return {};
  std::string opis = LamaniaNaSpacje(aBlok.substr(py + 4));
  for (const char* saldo : {":62M:", ":62F:"}) opis.resize(std::min(opis.size(), ZnajdzBezWielkosci(opis, saldo)));
  return opis;
}

std::string TPrzepiszDoMt940GetInBank::PobierzNazweKontrah(std::string_view aBlok) {
  if (MaKod(aBlok, "/BN/")) return LamaniaNaSpacje(Miedzy(aBlok, "/BN/", "/AB/"));
  if (MaKod(aBlok, "/BO/")) return LamaniaNaSpacje(Miedzy(aBlok, "/BO/", "/AB/"));
  return {};
}

std::string TPrzepiszDoMt940GetInBank::PobierzDodInfo(std::string_view aBlok) {
  if (!MaKod(aBlok, "/AB/")) return {};
  return LamaniaNaSpacje(Miedzy(aBlok, "/AB/", "/BI/"));
}

// With no separator, the shared subfield lookups through Podpole find nothing in this format.
std::string TPrzepiszDoMt940GetInBank::PobierzSeparator(std::string_view) { return {}; }

std::string TPrzepiszDoMt940GetInBank::PobierzWalute(std::string_view aBlok) {
  // Without "/OA/" the operation is taken as PLN; otherwise the currency is the first three
  // characters after the code.
  if (!MaKod(aBlok, "/OA/")) return "PLN";
  return std::string(Miedzy(aBlok, "/OA/", "/PY/").substr(0, 3));
}

std::string TPrzepiszDoMt940GetInBank::PobierzKursOper(std::string_view aBlok) {
  if (!MaKod(aBlok, "/ER/")) return "1";
  return std::string(Miedzy(aBlok, "/ER/", "/OA/"));
}

std::string TPrzepiszDoMt940GetInBank::PobierzKontoKontrah(std::string_view aBlok, bool aPLN) {
  // Line breaks are removed first, so the column positions count the characters of the joined
  // text.
  const std::string blok = UsunWszystko(aBlok, CRLF);
  // Without "/AB/" the columns would be counted from the start of the block.
  if (!MaKod(blok, "/BI/") || !MaKod(blok, "/AB/")) return {};
  const std::string_view dane = Miedzy(blok, "/AB/", "/BI/");
  // The account starts at character 71 for PLN and 43 otherwise. A part no longer than that gives
  // no account, and spaces are dropped from what follows.
  const std::size_t od = aPLN ? 71 : 43;
  if (dane.size() <= od) return {};
  return UsunWszystko(Wycinek(dane, static_cast<long long>(od)), " ");
}
