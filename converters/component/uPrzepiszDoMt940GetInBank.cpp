#include "converters/component/uPrzepiszDoMt940GetInBank.h"

#include <algorithm>

#include "converters/component/uWycinkiTekstu.h"
#include "core/uListaPlikImp.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

const std::string_view CRLF = "\r\n";

std::string Pierwsze(std::string aTekst, std::size_t aIle) {
  if (aTekst.size() > aIle) aTekst.resize(aIle);
  return aTekst;
}

// Slash codes are found ignoring letter case.
bool MaKod(std::string_view aBlok, std::string_view aKod) {
  return ZnajdzBezWielkosci(aBlok, aKod) != std::string_view::npos;
}

}  // namespace

bool TPrzepiszDoMt940GetInBank::Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) {
  ZacznijPlik();
  fIloscWyciag = 0;
  std::string tekst;
  int linii61 = 0;
  if (!WczytajTekst(aWejscie, tekst, true, ":61:", linii61)) return false;
  try {
    Cp852NaCp1250(tekst);
    if (!SaOperacje(tekst)) return false;
    fSep = PobierzSeparator(tekst);

    int nrOperacji = 0;
    std::string_view reszta = tekst, wyciag;
    while (NastepnyWyciag(reszta, wyciag)) {
      fIloscPrzelew = LiczOperacje(wyciag);
      if (fIloscPrzelew == 0) continue;
      UstalZakresDat(wyciag);
      const std::string konto = PobierzNrKonta(wyciag);
      const std::string bank = PobierzNrBanku(konto);
      const std::string nrWyciagu = PobierzNrWyciagu(wyciag);

      std::string_view bloki = wyciag;
      for (int i = 1; i <= fIloscPrzelew; ++i) {
        ++nrOperacji;
        std::string_view blok;
        PobierzBlokOperacji(bloki, i, blok);
        const bool pln = DuzeLiteryCp1250(PobierzWalute(blok)) == "PLN";
        TPolaLiniiImp p;
        p.DataOd = fDataOd;
        p.DataDo = fDataDo;
        p.NumerWyciagu = NumerWyciagu(nrWyciagu);
        p.KodBanku = bank;
        p.OpisOperacji = Pierwsze(PobierzOpis(blok), 499);
        UstawKwoty(p, PobierzKwoteOper(blok), CzyObciazenie(11, blok), pln);
        p.Kurs = ParsujKwote(PobierzKursOper(blok)).value_or(KWOTA_JEDNOSTKA);
        p.DataOperacji = DataOperacji(blok);
        p.NrOperacji = nrOperacji;
        p.Kontrahent = Pierwsze(PobierzNazweKontrah(blok), 499);
        p.KontoKontrah = Pierwsze(PobierzKontoKontrah(blok, pln), 40);
        p.DodOpis = Pierwsze(PobierzDodInfo(blok), 499);
        if (!ZapiszLinie(aWyjscie, p)) return false;
      }
    }
  } catch (const std::exception&) {
    KomBlad("Błąd konwersji.", 100);
    return false;
  }
  return true;
}

std::string TPrzepiszDoMt940GetInBank::PobierzNrKonta(std::string_view aTekst) {
  const auto po25 = Za(aTekst, ":25:");
  return po25 ? std::string(DoZnacznika(*po25, CRLF)) : std::string();
}

std::string TPrzepiszDoMt940GetInBank::PobierzNrWyciagu(std::string_view aTekst) {
  const auto po28 = Za(aTekst, ":28C:");
  if (!po28) return {};
  const std::size_t ukosnik = po28->find('/');
  return ukosnik == std::string_view::npos ? std::string() : std::string(po28->substr(0, ukosnik));
}

long long TPrzepiszDoMt940GetInBank::PozycjaKwoty(std::string_view aBlok) { return ZaZnakiemStrony(aBlok, 11); }

std::string TPrzepiszDoMt940GetInBank::PobierzKwoteOper(std::string_view aBlok) {
  return CzytajKwote(Wycinek(aBlok, PozycjaKwoty(aBlok))).tekst;
}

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

std::string TPrzepiszDoMt940GetInBank::PobierzSeparator(std::string_view) { return {}; }

std::string TPrzepiszDoMt940GetInBank::PobierzWalute(std::string_view aBlok) {
  if (!MaKod(aBlok, "/OA/")) return "PLN";
  return std::string(Miedzy(aBlok, "/OA/", "/PY/").substr(0, 3));
}

std::string TPrzepiszDoMt940GetInBank::PobierzKursOper(std::string_view aBlok) {
  if (!MaKod(aBlok, "/ER/")) return "1";
  return std::string(Miedzy(aBlok, "/ER/", "/OA/"));
}

std::string TPrzepiszDoMt940GetInBank::PobierzKontoKontrah(std::string_view aBlok, bool aPLN) {
  const std::string blok = UsunWszystko(aBlok, CRLF);
  // Without "/AB/" the columns would be counted from the start of the block.
  if (!MaKod(blok, "/BI/") || !MaKod(blok, "/AB/")) return {};
  const std::string_view dane = Miedzy(blok, "/AB/", "/BI/");
  const std::size_t od = aPLN ? 71 : 43;
  if (dane.size() <= od) return {};
  return UsunWszystko(Wycinek(dane, static_cast<long long>(od)), " ");
}
