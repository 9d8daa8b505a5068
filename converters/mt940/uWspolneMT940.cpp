#include "converters/mt940/uWspolneMT940.h"

#include "core/uTekst.h"

namespace {

const std::string CRLF = "\r\n";

char DuzaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace

std::string Utnij(std::string_view aWartosc, std::string_view aSep) {
  return ZawieraTekst(aWartosc, aSep) ? TekstPrzed(aWartosc, aSep) : std::string(aWartosc);
}

std::string TylkoCyfry(std::string_view aTekst) {
  std::string wynik;
  for (const char c : aTekst)
    if (c >= '0' && c <= '9') wynik.push_back(c);
  return wynik;
}

std::string TekstSalda60(std::string_view aLinia) {
  if (ZawieraTekst(aLinia, ":60F:")) return TekstZa(aLinia, ":60F:");
  if (ZawieraTekst(aLinia, ":60M:")) return TekstZa(aLinia, ":60M:");
  return std::string(aLinia);
}

std::string NrWyciagu28C(std::string_view aLinia) { return Utnij(TekstZa(aLinia, ":28C:"), "/"); }

std::string KontoBezPL(std::string_view aKonto) {
  std::string konto = UsunWszystko(aKonto, "PL");
  for (const char* znak : {" ", "-", "/"}) konto = UsunWszystko(konto, znak);
  return konto;
}

TWinienMa StronaZnaku(std::string_view aZnak) {
  const char znak = DuzaAscii(ZnakNa(aZnak, 1));
  if (znak == 'R') return DuzaAscii(ZnakNa(aZnak, 2)) == 'D' ? wmKredyt : wmDebet;
  return znak == 'C' ? wmKredyt : wmDebet;
}

std::string ZaZnakiem(std::string_view aTekst, long long aPoz) {
  return Kopiuj(aTekst, DuzaAscii(ZnakNa(aTekst, aPoz)) == 'R' ? aPoz + 2 : aPoz + 1);
}

std::string KwotaOperZR(std::string_view aLinia, bool aTylkoN) {
  std::string kwota = ZaZnakiemStrony(TekstZa(aLinia, ":61:"));
  const char pierwszy = ZnakNa(kwota, 1);
  if (aTylkoN ? pierwszy == 'N' : (pierwszy != '\0' && (pierwszy < '0' || pierwszy > '9'))) kwota.erase(0, 1);
  kwota = KwotaDoPrzecinka(kwota);
  UsunZnakiWiodace(kwota, '0');
  return kwota;
}

std::string Podpole(std::string_view aTekst, std::string_view aSep, std::string_view aKod) {
  const std::string znacznik = std::string(aSep) + std::string(aKod);
  if (aSep.empty() || !ZawieraTekst(aTekst, znacznik)) return {};
  return Utnij(TekstZa(aTekst, znacznik), aSep);
}

void DopiszPodpola(std::string_view aLinia, std::string_view aSep, std::initializer_list<const char*> aKody,
                   std::string& aCel) {
  for (const char* kod : aKody) aCel += Podpole(aLinia, aSep, kod);
}

bool TOtwartePodpole::Kontynuacja(std::string_view aLinia, std::string_view aSep) {
  return !aSep.empty() && aLinia.substr(0, aSep.size()) != aSep && ZnakNa(aLinia, 1) != ':';
}

TOtwartePodpole::TCiagDalszy TOtwartePodpole::CiagDalszy(std::string_view aLinia, std::string_view aSep) const {
  if (fKod.empty() || !Kontynuacja(aLinia, aSep)) return {};
  std::string reszta = Utnij(aLinia, aSep);
  if (reszta.find_first_not_of(' ') == std::string::npos) return {};
  return {fKod, std::move(reszta)};
}

void TOtwartePodpole::PoLinii(std::string_view aLinia, std::string_view aSep) {
  if (aSep.empty()) return;
  std::string ostatni;
  for (std::size_t p = aLinia.rfind(aSep); p != std::string_view::npos && ostatni.empty();
       p = p == 0 ? std::string_view::npos : aLinia.rfind(aSep, p - 1)) {
    const std::string kod = Kopiuj(aLinia, static_cast<long long>(p + aSep.size()) + 1, 2);
    if (kod.size() == 2 && TylkoCyfry(kod) == kod) ostatni = kod;
  }
  if (!ostatni.empty() || !Kontynuacja(aLinia, aSep)) fKod = ostatni;
}

void DopiszCiagDalszy(const TOtwartePodpole::TCiagDalszy& aCiag, std::string& aOpis, std::string& aNazwa) {
  if (aCiag.kod >= "20" && aCiag.kod <= "25") aOpis += aCiag.tekst;
  if (aCiag.kod == "32" || aCiag.kod == "33") aNazwa += aCiag.tekst;
}

TmMT940ZbieraneSzczegoly::TmMT940ZbieraneSzczegoly(IWlasciciel& aOwner, TLaczenieLinii aLaczenie)
    : TmMT940Base(aOwner), fLaczenie(aLaczenie) {}

void TmMT940ZbieraneSzczegoly::PrzetworzSzczegoly(const std::string& aLinia) {
  if (!fTerazSzczegoly) return;
  if (fLaczenie == llCRLFMiedzy && !fLinieSzczeg.empty()) fLinieSzczeg += CRLF;
  fLinieSzczeg += aLinia;
  if (fLaczenie == llCRLFPoKazdej) fLinieSzczeg += CRLF;
}

void TmMT940ZbieraneSzczegoly::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fLinieSzczeg.clear();
}
