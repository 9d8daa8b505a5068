/*
 * Reads the file with CR LF kept after each line, counting the lines that open an envelope with
 * "{1:", and refuses a file without one. The text is then cut into that many statements at each
 * "-}", and each is written through the shared ZapiszWyciag. The separator is CR LF itself, so the
 * details after ":86:" are read line by line. The first line gives the account, the second the
 * name, and the second line onward the description.
 */
#include "converters/component/uPrzepiszDoPlikCorpoInterComp.h"

#include <algorithm>

#include "converters/component/uWycinkiTekstu.h"
#include "core/uListaPlikImp.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

bool TPrzepiszDoPlikCorpoInterComp::Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) {
  fIloscWyciag = 0;
  std::string tekst;
  if (!WczytajPlik(aWejscie, tekst, true, "{1:", fIloscWyciag)) return false;
  if (fIloscWyciag < 1) {
    KomBlad("W pliku nie ma żadnego wyciągu w kopercie komunikatu SWIFT (linii z \"{1:\"). "
            "Sprawdź, czy wybrano właściwy format wyciągu.",
            100);
    return false;
  }
  return Konwertuj([&] {
    std::string_view reszta = tekst;
    // One pass is made per counted envelope. With fewer "-}" than envelopes the later passes get
    // empty text, which ZapiszWyciag skips as having no operations.
    for (int w = 0; w < fIloscWyciag; ++w) {
      // A statement is the text before "-}"; the "-}" and the CR after it go.
      // The last envelope of a file cut short keeps its operations.
      const std::size_t koniec = reszta.find("-}");
      const std::string_view wyciag = reszta.substr(0, koniec);
      // std::min keeps the cut inside the text when "-}" stands in its last two characters.
      reszta.remove_prefix(koniec == std::string_view::npos ? reszta.size() : std::min(koniec + 3, reszta.size()));
      if (!ZapiszWyciag(wyciag, aWyjscie)) return false;
    }
    return true;
  });
}

void TPrzepiszDoPlikCorpoInterComp::UzupelnijLinie(TPolaLiniiImp& aPola, std::string_view aBlok) {
  aPola.OpisOperacji = Pierwsze(PobierzOpis(aBlok), 499);
  // The PLN test comes from the statement's opening balance, and the debit mark sits at position
  // 7.
  UstawKwoty(aPola, PobierzKwoteOper(aBlok), CzyObciazenie(7, aBlok), fNaglowek.pln);
  aPola.Kontrahent = Pierwsze(PobierzNazweKontrah(aBlok), 499);
  aPola.KontoKontrah = Pierwsze(PobierzKontoOd(aBlok), 40);
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzNrKonta(std::string_view aTekst) {
  const auto po25 = Za(aTekst, ":25:");
  // The account drops the first character after ":25:" and ends at the line break.
  return po25 ? std::string(DoZnacznika(Wycinek(*po25, 2), CRLF)) : std::string();
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzNrWyciagu(std::string_view aTekst) {
  const auto po28 = Za(aTekst, ":28:");
  // Slashes are removed, e.g. "12/1" gives "121".
  return po28 ? UsunWszystko(DoZnacznika(*po28, CRLF), "/") : std::string();
}

long long TPrzepiszDoPlikCorpoInterComp::PozycjaKwoty(std::string_view aBlok) { return ZaZnakiemStrony(aBlok, 7); }

std::string TPrzepiszDoPlikCorpoInterComp::PobierzKwoteOper(std::string_view aBlok) {
  // Spaces inside the amount are skipped, e.g. "1 234,56" reads as "1234,56".
  return CzytajKwote(Wycinek(aBlok, PozycjaKwoty(aBlok)), true).tekst;
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzKontoOd(std::string_view aBlok) {
  return std::string(DoZnacznika(PobierzSzczegoly(aBlok), CRLF));
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzNazweKontrah(std::string_view aBlok) {
  const auto poPierwszej = Za(PobierzSzczegoly(aBlok), CRLF);
  return poPierwszej ? std::string(DoZnacznika(*poPierwszej, CRLF)) : std::string();
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzOpis(std::string_view aBlok) {
  // Everything from the second line of the details on: the name and the
  // description, up to a closing balance that stands among them.
  const auto poPierwszej = Za(PobierzSzczegoly(aBlok), CRLF);
  if (!poPierwszej) return {};
  std::string_view opis = *poPierwszej;
  // ":62M:" is looked for first and ":62F:" only when it is absent; with neither, the whole rest
  // is kept.
  std::size_t saldo = ZnajdzBezWielkosci(opis, ":62M:");
  if (saldo == std::string_view::npos) saldo = ZnajdzBezWielkosci(opis, ":62F:");
  return LamaniaNaSpacje(opis.substr(0, saldo));
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzSeparator(std::string_view) { return std::string(CRLF); }
