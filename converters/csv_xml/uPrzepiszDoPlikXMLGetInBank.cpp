#include "converters/csv_xml/uPrzepiszDoPlikXMLGetInBank.h"

#include <optional>
#include <vector>

#include "core/uKwota.h"
#include "core/uListaPlikImp.h"
#include "core/uPlikTekstowy.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

constexpr std::string_view WYCIAGI = "<WYCIAGI ", WYCIAG = "<WYCIAG ", KONIEC_WYCIAGU = "</WYCIAG>";
constexpr std::string_view OPERACJA = "<OPERACJA>", KONIEC_OPERACJI = "</OPERACJA>";

char Duza(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Offset of the first occurrence of aZnacznik (upper-case ASCII) in aTekst
// from aOd on, letter case ignored; npos when there is none.
std::size_t Znajdz(std::string_view aTekst, std::string_view aZnacznik, std::size_t aOd = 0) {
  if (aZnacznik.size() > aTekst.size()) return std::string_view::npos;
  const std::size_t ostatni = aTekst.size() - aZnacznik.size();
  for (std::size_t i = aOd; i <= ostatni; ++i) {
    if (Duza(aTekst[i]) != aZnacznik[0]) continue;
    std::size_t k = 1;
    while (k < aZnacznik.size() && Duza(aTekst[i + k]) == aZnacznik[k]) ++k;
    if (k == aZnacznik.size()) return i;
  }
  return std::string_view::npos;
}

// The elements [start tag, end tag] of aTekst in order. False when one of
// them has no end tag before the next start tag (or the end of the text).
bool Elementy(std::string_view aTekst, std::string_view aStart, std::string_view aKoniec,
              std::vector<std::string_view>& aElementy) {
  aElementy.clear();
  std::size_t od = Znajdz(aTekst, aStart);
  while (od != std::string_view::npos) {
    const std::size_t nastepny = Znajdz(aTekst, aStart, od + aStart.size());
    const std::string_view zakres = aTekst.substr(0, nastepny == std::string_view::npos ? aTekst.size() : nastepny);
    const std::size_t koniec = Znajdz(zakres, aKoniec, od + aStart.size());
    if (koniec == std::string_view::npos) return false;
    aElementy.push_back(aTekst.substr(od, koniec + aKoniec.size() - od));
    od = nastepny;
  }
  return true;
}

// Text between the first <NAZWA> and the </NAZWA> after it; empty when
// either is missing.
std::string_view Wartosc(std::string_view aTekst, std::string_view aNazwa) {
  const std::string start = "<" + std::string(aNazwa) + ">";
  const std::string koniec = "</" + std::string(aNazwa) + ">";
  const std::size_t p = Znajdz(aTekst, start);
  if (p == std::string_view::npos) return {};
  const std::size_t od = p + start.size();
  const std::size_t k = Znajdz(aTekst, koniec, od);
  if (k == std::string_view::npos) return {};
  return aTekst.substr(od, k - od);
}

// An attribute: its lower-case name, '=', '"', the value up to the next '"'.
std::string_view Atrybut(std::string_view aTekst, std::string_view aNazwa) {
  const std::string wzorzec = std::string(aNazwa) + "=\"";
  const std::size_t p = aTekst.find(wzorzec);
  if (p == std::string_view::npos) return {};
  const std::size_t od = p + wzorzec.size();
  const std::size_t k = aTekst.find('"', od);
  if (k == std::string_view::npos) return {};
  return aTekst.substr(od, k - od);
}

// The present ones of NAZWA1..NAZWA4 (or TRESC1..4), each after a space but
// the first.
std::string Polacz(std::string_view aOperacja, std::string_view aNazwa) {
  std::string wynik(Wartosc(aOperacja, std::string(aNazwa) + "1"));
  for (const char nr : {'2', '3', '4'}) {
    const std::string_view czesc = Wartosc(aOperacja, std::string(aNazwa) + nr);
    if (!czesc.empty()) wynik.append(" ").append(czesc);
  }
  return wynik;
}

std::optional<TData> DataWaluty(std::string_view aOperacja) {
  return ParsujDateRMD(Wartosc(aOperacja, "DATA_WALUTY"));
}

}  // namespace

bool TPrzepiszDoPlikXML::Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) {
  fIloscWyciag = 0;
  std::string tekst, linia;
  for (;;) {
    fOkno.PrzepuscZdarzenia();
    if (fOkno.Przerwij()) return false;
    // A file that cannot be read would fail the same way on every further line.
    try {
      if (!aWejscie.CzytajLinie(linia)) break;
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
      return false;
    }
    tekst += linia;
    fOkno.KrokPostepu();
  }

  // Every start tag counts, also several on one line.
  for (std::size_t p = Znajdz(tekst, WYCIAG); p != std::string::npos; p = Znajdz(tekst, WYCIAG, p + WYCIAG.size()))
    ++fIloscWyciag;
  if (Znajdz(tekst, WYCIAGI) == std::string::npos || fIloscWyciag == 0) {
    KomBlad(TEKST_BRAK_WYCIAGOW_XML + aWejscie.Nazwa(), 100);
    return false;
  }

  std::vector<std::string_view> wyciagi;
  if (!Elementy(tekst, WYCIAG, KONIEC_WYCIAGU, wyciagi)) {
    KomBlad(TEKST_NIEKOMPLETNY_XML + std::string(KONIEC_WYCIAGU) + ": " + aWejscie.Nazwa(), 100);
    return false;
  }
  for (const std::string_view wyciag : wyciagi)
    if (!PrzetworzWyciag(wyciag, aWyjscie, aWejscie.Nazwa())) return false;
  return true;
}

bool TPrzepiszDoPlikXML::PrzetworzWyciag(std::string_view aWyciag, TPlikWyjsciowy& aWyjscie,
                                         const std::string& aNazwaPliku) {
  std::vector<std::string_view> operacje;
  if (!Elementy(aWyciag, OPERACJA, KONIEC_OPERACJI, operacje)) {
    KomBlad(TEKST_NIEKOMPLETNY_XML + std::string(KONIEC_OPERACJI) + ": " + aNazwaPliku, 100);
    return false;
  }
  fIloscOperacja = static_cast<int>(operacje.size());

  // The statement's own period: the range of the value dates that convert.
  fDataOd = fDataDo = TData{};
  for (const std::string_view op : operacje) {
    const auto data = DataWaluty(op);
    if (!data) continue;
    if (fDataOd.Pusta() || data->sekundy < fDataOd.sekundy) fDataOd = *data;
    if (fDataDo.Pusta() || data->sekundy > fDataDo.sekundy) fDataDo = *data;
  }

  const std::string_view opis = Atrybut(aWyciag, "opis");
  const std::string_view rachunek = Atrybut(aWyciag, "rachunek");
  const bool wPLN = DuzeLiteryAscii(Atrybut(aWyciag, "waluta")) == "PLN";

  for (const std::string_view op : operacje) {
    TPolaLiniiImp p;
    std::string kwotaTekst(Wartosc(op, "KWOTA"));
    std::erase(kwotaTekst, ' ');
    if (const auto kwota = ParsujKwote(ZamienTekst(".", ",", kwotaTekst))) {
      const bool debet = DuzeLiteryAscii(Wartosc(op, "STRONA")) == "D";
      (debet ? p.Rozchod : p.Przychod) = *kwota;
      if (wPLN) {
        (debet ? p.PlnRozchod : p.PlnPrzychod) = *kwota;
        p.Kurs = KWOTA_JEDNOSTKA;
      }
    }
    // A date that does not convert stays empty: no other operation's date
    // may stand in for it.
    p.DataOperacji = DataWaluty(op).value_or(TData{});
    p.DataOd = fDataOd;
    p.DataDo = fDataDo;
    p.OpisWyciagu = opis;
    p.KodBanku = Kopiuj(rachunek, 5, 8);
    p.OpisOperacji = Wartosc(op, "OPIS");
    p.Kontrahent = Polacz(op, "NAZWA");
    p.KontoKontrah = Wartosc(op, "RACHUNEK");
    p.DodOpis = Polacz(op, "TRESC");
    try {
      aWyjscie.PiszLinie(FormatujLinieImp(p));
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
      return false;
    }
  }
  return true;
}
