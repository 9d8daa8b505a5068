#include "converters/component/uPrzepiszDoPlikCorpoInterComp.h"

#include <algorithm>

#include "converters/component/uWycinkiTekstu.h"
#include "core/uListaPlikImp.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

const std::string_view CRLF = "\r\n";

// Up to aIle characters from the start.
std::string Pierwsze(std::string_view aTekst, std::size_t aIle) { return std::string(aTekst.substr(0, aIle)); }

}  // namespace

bool TPrzepiszDoPlikCorpoInterComp::Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) {
  ZacznijPlik();
  fIloscWyciag = 0;
  std::string tekst;
  if (!WczytajTekst(aWejscie, tekst, true, "{1:", fIloscWyciag)) return false;
  try {
    Cp852NaCp1250(tekst);
    if (!SaOperacje(tekst)) return false;
    fSep = PobierzSeparator(tekst);
    if (fIloscWyciag < 1) {
      KomBlad("W pliku nie ma żadnego wyciągu w kopercie komunikatu SWIFT (linii z \"{1:\"). "
              "Sprawdź, czy wybrano właściwy format wyciągu.",
              100);
      return false;
    }

    std::string_view reszta = tekst;
    for (int w = 0; w < fIloscWyciag; ++w) {
      // A statement is the text before "-}"; the "-}" and the CR after it go.
      // The last envelope of a file cut short keeps its operations.
      const std::size_t koniec = reszta.find("-}");
      const std::string_view wyciag = reszta.substr(0, koniec);
      reszta.remove_prefix(koniec == std::string_view::npos ? reszta.size() : std::min(koniec + 3, reszta.size()));

      fIloscPrzelew = LiczOperacje(wyciag);
      const bool pln = DuzeLiteryCp1250(PobierzWalute(wyciag)) == "PLN";
      UstalZakresDat(wyciag);
      const std::string konto = PobierzNrKonta(wyciag);
      const std::string bank = PobierzNrBanku(konto);
      const std::string nrWyciagu = PobierzNrWyciagu(wyciag);

      std::string_view bloki = wyciag;
      for (int i = 1; i <= fIloscPrzelew; ++i) {
        std::string_view blok;
        PobierzBlokOperacji(bloki, i, blok);
        if (blok.empty()) continue;
        TPolaLiniiImp p;
        p.DataOd = fDataOd;
        p.DataDo = fDataDo;
        p.NumerWyciagu = NumerWyciagu(nrWyciagu);
        p.KodBanku = bank;
        p.OpisOperacji = Pierwsze(PobierzOpis(blok), 499);
        UstawKwoty(p, PobierzKwoteOper(blok), CzyObciazenie(7, blok), pln);
        p.Kurs = KWOTA_JEDNOSTKA;
        p.DataOperacji = DataOperacji(blok);
        p.Kontrahent = Pierwsze(PobierzNazweKontrah(blok), 499);
        p.KontoKontrah = Pierwsze(PobierzKontoOd(blok), 40);
        if (!ZapiszLinie(aWyjscie, p)) return false;
      }
    }
  } catch (const std::exception&) {
    KomBlad("Błąd konwersji.", 100);
    return false;
  }
  return true;
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzNrKonta(std::string_view aTekst) {
  const auto po25 = Za(aTekst, ":25:");
  return po25 ? std::string(DoZnacznika(Wycinek(*po25, 2), CRLF)) : std::string();
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzNrWyciagu(std::string_view aTekst) {
  const auto po28 = Za(aTekst, ":28:");
  return po28 ? UsunWszystko(DoZnacznika(*po28, CRLF), "/") : std::string();
}

long long TPrzepiszDoPlikCorpoInterComp::PozycjaKwoty(std::string_view aBlok) { return ZaZnakiemStrony(aBlok, 7); }

std::string TPrzepiszDoPlikCorpoInterComp::PobierzKwoteOper(std::string_view aBlok) {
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
  if (ZawieraTekst(opis, ":62M:")) {
    opis = DoZnacznika(opis, ":62M:");
  } else if (ZawieraTekst(opis, ":62F:")) {
    opis = DoZnacznika(opis, ":62F:");
  }
  return LamaniaNaSpacje(opis);
}

std::string TPrzepiszDoPlikCorpoInterComp::PobierzSeparator(std::string_view) { return std::string(CRLF); }
