/*
 * Shared helpers for the MT940 converters: text cutting, digit filtering, removing "PL" and
 * separators from accounts, reading the side mark and amount from ":61:", and finding the booking
 * year. TPodpolaLinii indexes the two-digit sub-field codes of one line so repeated lookups need
 * no new search. TOtwartePodpole tracks which sub-field a line with no marker carries on. The
 * engine bases come last: TmMT940ZbieraneSzczegoly collects details lines for the flush,
 * TmMT940StalePozycje reads fixed positions, and TmMT940PodpolaDoKoncaLinii reads "<"-numbered
 * sub-fields, each running to the end of its line.
 */
#include "converters/mt940/uWspolneMT940.h"

#include <algorithm>
#include <cstring>

#include "core/uSzukajZnaku.h"
#include "core/uTekst.h"

namespace {

const std::string CRLF = "\r\n";

// ASCII only: other bytes, such as Windows-1250 letters, pass unchanged.
char DuzaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace

// Returns the text before the first separator, or the whole text when there is none.
std::string_view UtnijWidok(std::string_view aWartosc, std::string_view aSep) {
  // A separator without letter case is found where it stands, in one search.
  if (aSep.size() == 1 && ZnakBezWielkosci(aSep[0])) {
    const char* const od = aWartosc.data();
    return aWartosc.substr(0, static_cast<std::size_t>(ZnajdzZnak(od, od + aWartosc.size(), aSep[0]) - od));
  }
  // PozycjaTekstu counts from 1, hence the -1.
  return ZawieraTekst(aWartosc, aSep) ? aWartosc.substr(0, PozycjaTekstu(aSep, aWartosc) - 1) : aWartosc;
}

std::string Utnij(std::string_view aWartosc, std::string_view aSep) { return std::string(UtnijWidok(aWartosc, aSep)); }

std::string TylkoCyfry(std::string_view aTekst) {
  // Branch-free: every character is written, but the count moves on only for a digit, so the next
  // character overwrites a non-digit. For example, "PL 12-3" gives "123".
  std::string wynik(aTekst.size(), '\0');
  char* const cel = wynik.data();
  std::size_t ile = 0;
  for (const char c : aTekst) {
    cel[ile] = c;
    ile += static_cast<std::size_t>(c >= '0' && c <= '9');
  }
  wynik.resize(ile);
  return wynik;
}

// With neither tag, the whole line is read as the balance text.
std::string TekstSalda60(std::string_view aLinia) {
  if (ZawieraTekst(aLinia, ":60F:")) return TekstZa(aLinia, ":60F:");
  if (ZawieraTekst(aLinia, ":60M:")) return TekstZa(aLinia, ":60M:");
  return std::string(aLinia);
}

// For example, "00012/001" gives "00012".
std::string NrWyciagu28C(std::string_view aLinia) { return Utnij(TekstZa(aLinia, ":28C:"), "/"); }

// For example, "12/2" gives "122". Without "/" the text is returned as it is.
std::string NrWyciaguZSekwencja(std::string_view aLinia) {
  const std::string nr = TekstZa(aLinia, ":28C:");
  if (!ZawieraTekst(nr, "/")) return nr;
  return PoleTekstu(nr, 1, '/') + PoleTekstu(nr, 2, '/');
}

// The output can never be longer than the input, so it is sized once and trimmed at the end. For
// example, "PL61 1090-2874" gives "6110902874". A P not followed by L stays.
void KontoBezPL(std::string_view aKonto, std::string& aCel) {
  // One pass: each "PL" as a left-to-right search finds them in the text as
  // given, and the separators, which are neither P nor L, wherever they are.
  // The digits between them go on as whole runs.
  aCel.resize(aKonto.size());
  char* const cel = aCel.data();
  std::size_t ile = 0;
  const char* p = aKonto.data();
  const char* const koniec = p + aKonto.size();
  while (p != koniec) {
    // The first space, dash, slash or P, whichever comes first.
    const char* const znak = ZnajdzJedenZ(p, koniec, ' ', '-', '/', 'P');
    std::memcpy(cel + ile, p, static_cast<std::size_t>(znak - p));
    ile += static_cast<std::size_t>(znak - p);
    if (znak == koniec) break;
    p = znak + 1;
    if (*znak != 'P') continue;  // a separator goes
    if (p != koniec && *p == 'L')
      ++p;  // "PL" goes
    else
      cel[ile++] = 'P';
  }
  aCel.resize(ile);
}

std::string KontoBezPL(std::string_view aKonto) {
  std::string konto;
  KontoBezPL(aKonto, konto);
  return konto;
}

// A mark starting with R is a reversal with its side turned: "RD" gives credit and "RC" debit.
// Otherwise C gives credit and any other mark gives debit.
TWinienMa StronaZnaku(std::string_view aZnak) {
  const char znak = DuzaAscii(ZnakNa(aZnak, 1));
  if (znak == 'R') return DuzaAscii(ZnakNa(aZnak, 2)) == 'D' ? wmKredyt : wmDebet;
  return znak == 'C' ? wmKredyt : wmDebet;
}

// Positions below 1 count as 1, and a position past the end reads an empty mark.
TWinienMa StronaZnaku(std::string_view aTekst, long long aPoz) {
  if (aPoz < 1) aPoz = 1;
  const auto od = static_cast<std::size_t>(aPoz - 1);
  return StronaZnaku(od < aTekst.size() ? aTekst.substr(od) : std::string_view());
}

// Returns the text after the mark at aPoz, counted from 1, skipping two characters for an R-led
// mark. For example, "C123" gives "123" and "RD123" gives "123". Past the end, it returns empty.
std::string_view ZaZnakiem(std::string_view aTekst, long long aPoz) {
  // From the 1-based position, as Kopiuj counts it.
  const long long od = std::max(1LL, DuzaAscii(ZnakNa(aTekst, aPoz)) == 'R' ? aPoz + 2 : aPoz + 1) - 1;
  return static_cast<std::size_t>(od) < aTekst.size() ? aTekst.substr(static_cast<std::size_t>(od)) : std::string_view();
}

// The :61: text begins with the value date YYMMDD and then the booking date MMDD, which has no
// year. The year is moved when the months lie more than six apart. For example, "1701021230" books
// in December of the year before and gives "161230", and "1612310102" gives "170102". Years wrap
// between 99 and 00.
std::string DataKsiegowania61(std::string_view aTekst61) {
  const std::string miesiacDzien = Kopiuj(aTekst61, 7, 4);
  const auto liczba = [&](long long aPoz) {
    const std::string t = Kopiuj(aTekst61, aPoz, 2);
    // Gives -1 for a short or non-numeric pair.
    return t.size() == 2 && TylkoCyfry(t) == t ? std::stoi(t) : -1;
  };
  int rok = liczba(1);
  const int miesiacWaluty = liczba(3), miesiacKsiegowania = liczba(7);
  // Months out of range: the year is kept as written, unchecked.
  if (rok < 0 || miesiacWaluty < 1 || miesiacWaluty > 12 || miesiacKsiegowania < 1 || miesiacKsiegowania > 12)
    return Kopiuj(aTekst61, 1, 2) + miesiacDzien;
  if (miesiacKsiegowania - miesiacWaluty > 6) rok = (rok + 99) % 100;
  if (miesiacWaluty - miesiacKsiegowania > 6) rok = (rok + 1) % 100;
  return std::string(1, static_cast<char>('0' + rok / 10)) + static_cast<char>('0' + rok % 10) + miesiacDzien;
}

// The amount starts at the 12th character of the :61: text, or the 13th after an R mark. With
// aTylkoN only a leading N is dropped; otherwise any leading non-digit is. Leading zeros are then
// removed, for example "00123,45" gives "123,45", and an amount of zeros gives empty.
std::string KwotaOperZR(std::string_view aLinia, bool aTylkoN) {
  // Read in place: the amount is the only text made.
  const std::string_view tekst61 = Tekst61(aLinia);
  const long long poz = ZnakNa(tekst61, 11) == 'R' || ZnakNa(tekst61, 11) == 'r' ? 13 : 12;
  // A position past the end gives an empty amount.
  std::string_view kwota = static_cast<std::size_t>(poz) <= tekst61.size() ? tekst61.substr(poz - 1) : std::string_view();
  const char pierwszy = ZnakNa(kwota, 1);
  if (aTylkoN ? pierwszy == 'N' : (pierwszy != '\0' && (pierwszy < '0' || pierwszy > '9'))) kwota.remove_prefix(1);
  kwota = KwotaDoPrzecinkaWidok(kwota);
  // Leading zeros go, all of them when nothing else is there.
  std::size_t zera = 0;
  while (zera + 1 < kwota.size() && kwota[zera] == '0') ++zera;
  kwota.remove_prefix(zera);
  // For example, "000" keeps its last "0" in the loop, and that becomes empty here.
  if (kwota == "0") kwota = {};
  return std::string(kwota);
}

// Returns the value after the separator and code, up to the next separator. For example,
// "<20ABC<21X" with "<" and "20" gives "ABC". It is empty when there is no separator or no marker.
std::string_view PodpoleWidok(std::string_view aTekst, std::string_view aSep, std::string_view aKod) {
  const std::string znacznik = std::string(aSep) + std::string(aKod);
  if (aSep.empty() || !ZawieraTekst(aTekst, znacznik)) return {};
  // The value found as TekstZa finds it, cut as Utnij cuts it.
  const std::string_view wartosc = aTekst.substr(PozycjaTekstu(znacznik, aTekst) - 1 + znacznik.size());
  if (!ZawieraTekst(wartosc, aSep)) return wartosc;
  return wartosc.substr(0, PozycjaTekstu(aSep, wartosc) - 1);
}

std::string Podpole(std::string_view aTekst, std::string_view aSep, std::string_view aKod) {
  return std::string(PodpoleWidok(aTekst, aSep, aKod));
}

void TPodpolaLinii::Czytaj(std::string_view aLinia, std::string_view aSep) {
  // The separator's search mode is worked out again only when the separator changes.
  if (!RowneKrotkie(aSep, fSep)) {
    fSep.assign(aSep);
    fJednymPrzejsciem = fSep.size() == 1 && ZnakBezWielkosci(fSep[0]);
  }
  // A view with no data becomes an empty literal, so the pointer arithmetic below starts from a
  // real address.
  fLinia = aLinia.data() != nullptr ? aLinia : std::string_view("", 0);
  // Two 64-bit words hold one bit for each code 0 to 99, so they are cleared for each new line.
  fJest[0] = fJest[1] = 0;
  fOstatni = -1;
  const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
  if (!fJednymPrzejsciem) {
    // The last code as the marker search sees it.
    for (std::size_t p = fSep.empty() ? std::string_view::npos : fLinia.find(fSep); p != std::string_view::npos;
         p = fLinia.find(fSep, p + 1)) {
      const std::size_t k = p + fSep.size();
      if (k + 2 <= fLinia.size() && cyfra(fLinia[k]) && cyfra(fLinia[k + 1]))
        fOstatni = (fLinia[k] - '0') * 10 + (fLinia[k + 1] - '0');
    }
    return;
  }
  const char sep = fSep[0];
  const char* const poczatek = fLinia.data();
  const char* const koniec = poczatek + fLinia.size();
  // Marks the code as seen and stores where its value starts, as an offset into the line.
  const auto nowy = [&](int aKod, const char* aOd) {
    fJest[aKod >> 6] |= std::uint64_t{1} << (aKod & 63);
    fOd[aKod] = static_cast<std::uint32_t>(aOd - poczatek);
  };
  if (!cyfra(sep)) {
    // One look at the line: a value runs from its code to the next
    // separator, which cannot stand among the code's digits. The codes seen
    // are kept in registers until the line is done.
    int otwarty = -1;  // the code whose value waits for its end
    std::uint64_t jest0 = 0, jest1 = 0;
    KazdyZnak(poczatek, koniec, sep, [&](const char* p) {
      // Any separator closes the open value, even one not followed by a code.
      if (otwarty >= 0) {
        fDo[otwarty] = static_cast<std::uint32_t>(p - poczatek);
        otwarty = -1;
      }
      if (koniec - p >= 3 && cyfra(p[1]) && cyfra(p[2])) {
        const int kod = (p[1] - '0') * 10 + (p[2] - '0');
        fOstatni = kod;
        const std::uint64_t bit = std::uint64_t{1} << (kod & 63);
        // Only the first marker of a code is indexed. A repeat still updates fOstatni but opens
        // nothing, so its text falls to no code.
        if (((kod < 64 ? jest0 : jest1) & bit) == 0) {
          if (kod < 64)
            jest0 |= bit;
          else
            jest1 |= bit;
          fOd[kod] = static_cast<std::uint32_t>(p + 3 - poczatek);
          otwarty = kod;
        }
      }
    });
    // A value still open at the end of the line runs to the end.
    if (otwarty >= 0) fDo[otwarty] = static_cast<std::uint32_t>(koniec - poczatek);
    fJest[0] = jest0;
    fJest[1] = jest1;
    return;
  }
  // The separator is itself a digit, so it can also stand among a code's digits.
  for (const char* p = ZnajdzZnak(poczatek, koniec, sep); p != koniec;) {
    const char* const dalej = ZnajdzZnak(p + 1, koniec, sep);
    if (koniec - p >= 3 && cyfra(p[1]) && cyfra(p[2])) {
      const int kod = (p[1] - '0') * 10 + (p[2] - '0');
      fOstatni = kod;
      if (!Jest(kod)) {
        // The value ends at the next separator, even one of the code's own
        // digits when the separator is a digit.
        const char* od = p + 3;
        nowy(kod, od);
        fDo[kod] = static_cast<std::uint32_t>((dalej >= od ? dalej : ZnajdzZnak(od, koniec, sep)) - poczatek);
      }
    }
    // The walk goes on from the next separator, even when that separator is one of the code's
    // digits, and it is tried as a marker of its own.
    p = dalej;
  }
}

// Fast path: the prefix holds no separator, so the first indexed value must start with it.
// Otherwise the line is searched for separator, code and prefix, which can find a later marker of
// the code. Returns nullopt when no such marker is there.
std::optional<std::string_view> TPodpolaLinii::WartoscZaZnacznikiem(int aKod, std::string_view aPrzedrostek) const {
  // The first marker of the code is the first of the code with the prefix
  // when its value starts with the prefix (which holds no separator).
  if (fJednymPrzejsciem && aPrzedrostek.find(fSep[0]) == std::string_view::npos) {
    if (const std::string_view wartosc = Wartosc(aKod); wartosc.starts_with(aPrzedrostek))
      return wartosc.substr(aPrzedrostek.size());
  }
  const char kod[2] = {static_cast<char>('0' + aKod / 10), static_cast<char>('0' + aKod % 10)};
  const std::string znacznik = std::string(kod, 2) + std::string(aPrzedrostek);
  if (fSep.empty() || !ZawieraTekst(fLinia, fSep + znacznik)) return std::nullopt;
  return PodpoleWidok(fLinia, fSep, znacznik);
}

// Answered by searching the stored line, not the index.
bool TPodpolaLinii::JestZnacznik(int aKod) const {
  const char kod[2] = {static_cast<char>('0' + aKod / 10), static_cast<char>('0' + aKod % 10)};
  return !fSep.empty() && ZawieraTekst(fLinia, fSep + std::string(kod, 2));
}

std::string_view TPodpolaLinii::WartoscZnacznika(int aKod) const {
  const char kod[2] = {static_cast<char>('0' + aKod / 10), static_cast<char>('0' + aKod % 10)};
  return PodpoleWidok(fLinia, fSep, std::string_view(kod, 2));
}

std::string_view WartoscPodpola(const TPodpolaLinii& aPodpola, std::string_view aLinia, std::string_view aSep,
                                int aKod) {
  // Uses aPodpola when its Czyta accepts this line; otherwise a one-off index is built with aSep.
  if (aPodpola.Czyta(aLinia)) return aPodpola.Wartosc(aKod);
  TPodpolaLinii podpola;
  podpola.Czytaj(aLinia, aSep);
  return podpola.Wartosc(aKod);
}

// Values are appended in the order of aKody, not the order of the line. When every code is two
// digits, one indexing pass serves them all; otherwise each is searched separately.
void DopiszPodpola(std::string_view aLinia, std::string_view aSep, std::initializer_list<const char*> aKody,
                   std::string& aCel) {
  const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
  const auto dwieCyfry = [&](const char* k) { return cyfra(k[0]) && cyfra(k[1]) && k[2] == '\0'; };
  bool wszystkie = true;
  for (const char* kod : aKody) wszystkie = wszystkie && dwieCyfry(kod);
  if (!wszystkie) {
    for (const char* kod : aKody) aCel += PodpoleWidok(aLinia, aSep, kod);
    return;
  }
  TPodpolaLinii podpola;
  podpola.Czytaj(aLinia, aSep);
  for (const char* kod : aKody) aCel += podpola.Wartosc((kod[0] - '0') * 10 + (kod[1] - '0'));
}

// The text before the first separator carries on the open code. A blank piece gives an empty
// result with no code.
TOtwartePodpole::TCiagDalszy TOtwartePodpole::Dalszy(std::string_view aLinia, std::string_view aSep) const {
  const std::string_view reszta = UtnijWidok(aLinia, aSep);
  if (reszta.find_first_not_of(' ') == std::string_view::npos) return {};
  return {std::string{static_cast<char>('0' + fKod / 10), static_cast<char>('0' + fKod % 10)}, reszta};
}

// After each line, the last code on it becomes the open one. A line with no code keeps it only
// when Kontynuacja accepts the line; otherwise the open code becomes -1.
void TOtwartePodpole::PoLinii(std::string_view aLinia, std::string_view aSep) {
  if (aSep.empty()) return;
  const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
  const auto nastepny = [&](std::size_t aOd) {
    if (aSep.size() != 1) return aLinia.find(aSep, aOd);
    if (aOd >= aLinia.size()) return std::string_view::npos;
    // A single-character separator is found with memchr.
    const void* p = std::memchr(aLinia.data() + aOd, aSep[0], aLinia.size() - aOd);
    return p ? static_cast<std::size_t>(static_cast<const char*>(p) - aLinia.data()) : std::string_view::npos;
  };
  int ostatni = -1;
  for (std::size_t p = nastepny(0); p != std::string_view::npos; p = nastepny(p + 1)) {
    const std::size_t k = p + aSep.size();
    if (k + 2 <= aLinia.size() && cyfra(aLinia[k]) && cyfra(aLinia[k + 1]))
      ostatni = (aLinia[k] - '0') * 10 + (aLinia[k + 1] - '0');
  }
  if (ostatni >= 0 || !Kontynuacja(aLinia, aSep)) fKod = ostatni;
}

// Same rule, taken from a line already indexed.
void TOtwartePodpole::PoLinii(const TPodpolaLinii& aPodpola) {
  if (aPodpola.Sep().empty()) return;
  if (aPodpola.Ostatni() >= 0 || !Kontynuacja(aPodpola.Linia(), aPodpola.Sep())) fKod = aPodpola.Ostatni();
}

TmMT940ZbieraneSzczegoly::TmMT940ZbieraneSzczegoly(IWlasciciel& aOwner, TLaczenieLinii aLaczenie)
    : TmMT940Base(aOwner), fLaczenie(aLaczenie) {}

void TmMT940ZbieraneSzczegoly::PrzetworzSzczegoly(std::string_view aLinia) {
  if (!fTerazSzczegoly) return;
  // llCRLFMiedzy puts CR LF between lines, llCRLFPoKazdej after each line, and llSpacjaPoKazdej a
  // space after each line. Any other mode joins the lines as they are.
  if (fLaczenie == llCRLFMiedzy && !fLinieSzczeg.empty()) fLinieSzczeg += CRLF;
  fLinieSzczeg += aLinia;
  if (fLaczenie == llCRLFPoKazdej) fLinieSzczeg += CRLF;
  if (fLaczenie == llSpacjaPoKazdej) fLinieSzczeg += ' ';
}

// Cleared with the operation, so the next operation's details start empty.
void TmMT940ZbieraneSzczegoly::CzyscOperacje() {
  TmMT940Base::CzyscOperacje();
  fLinieSzczeg.clear();
}

std::string TmMT940StalePozycje::PobierzNrKonta(std::string_view aLinia) {
  return TylkoCyfry(TekstZa(aLinia, ":25:"));
}
// Position 13 of the raw line, for example the "PLN" of ":60F:C170315PLN".
std::string TmMT940StalePozycje::PobierzWalute(std::string_view aLinia) { return Kopiuj(aLinia, 13, 3); }
// Position 7 of the raw line, for example "170315".
std::string TmMT940StalePozycje::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(aLinia, 7, 6); }
// The booking date, with the year found by DataKsiegowania61.
std::string TmMT940StalePozycje::PobierzDateOper(std::string_view aLinia) {
  return DataKsiegowania61(Tekst61(aLinia));
}
TWinienMa TmMT940StalePozycje::PobierzStroneOper(std::string_view aLinia) {
  return StronaZnaku(aLinia, POZ_ZNAKU_STRONY);
}
std::string TmMT940StalePozycje::PobierzKursOper(std::string_view) { return "1"; }

using TPodpola = TmMT940PodpolaDoKoncaLinii;

std::string TPodpola::PobierzSeparator(std::string_view) { return "<"; }
std::string TPodpola::PobierzNrWyciagu(std::string_view aLinia) { return TekstZa(aLinia, ":28C:"); }
// The account with its spaces removed.
std::string TPodpola::PobierzNrKonta(std::string_view aLinia) { return UsunWszystko(TekstZa(aLinia, ":25:"), " "); }
std::string TPodpola::PobierzWalute(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 8, 3); }
std::string TPodpola::PobierzDateOtwarcia(std::string_view aLinia) { return Kopiuj(TekstSalda60(aLinia), 2, 6); }
std::string TPodpola::PobierzDateOper(std::string_view aLinia) { return Kopiuj(Tekst61(aLinia), 1, 6); }
std::string TPodpola::PobierzKursOper(std::string_view) { return "1"; }
std::string TPodpola::PobierzNrBankuOd(std::string_view aLinia) { return TekstZa(aLinia, "<30"); }
std::string TPodpola::PobierzIdentKontaOd(std::string_view aLinia) { return TekstZa(aLinia, "<31"); }
std::string TPodpola::PobierzOpis20(std::string_view aLinia) { return TekstZa(aLinia, "<20"); }
std::string TPodpola::PobierzOpis21(std::string_view aLinia) { return TekstZa(aLinia, "<21"); }
std::string TPodpola::PobierzOpis22(std::string_view aLinia) { return TekstZa(aLinia, "<22"); }
std::string TPodpola::PobierzOpis23(std::string_view aLinia) { return TekstZa(aLinia, "<23"); }
std::string TPodpola::PobierzOpis24(std::string_view aLinia) { return TekstZa(aLinia, "<24"); }
std::string TPodpola::PobierzOpis25(std::string_view aLinia) { return TekstZa(aLinia, "<25"); }
std::string TPodpola::PobierzOpis26(std::string_view aLinia) { return TekstZa(aLinia, "<26"); }
std::string TPodpola::PobierzNazweKontrah1(std::string_view aLinia) { return TekstZa(aLinia, "<27"); }
std::string TPodpola::PobierzNazweKontrah2(std::string_view aLinia) { return TekstZa(aLinia, "<28"); }
std::string TPodpola::PobierzNazweKontrah3(std::string_view aLinia) { return TekstZa(aLinia, "<29"); }

// The bank number and the account number may come on different lines. Each is kept, and the
// account is built on any line that brings one of them once both are known.
void TPodpola::ZlozKontoOd(std::string_view aLinia) {
  const bool bank = ZawieraTekst(aLinia, "<30"), konto = ZawieraTekst(aLinia, "<31");
  if (bank) fNrBankuOd = PobierzNrBankuOd(aLinia);
  if (konto) fIdentKontaOd = PobierzIdentKontaOd(aLinia);
  if ((bank || konto) && !fNrBankuOd.empty() && !fIdentKontaOd.empty()) fKontoOd = KontoNRB(fNrBankuOd + fIdentKontaOd);
}

// Description codes are looked up from the table in order from <20, and the name codes <27 to <29
// are always checked. The calls go through member pointers.
void TPodpola::DopiszOpisINazwe(std::string_view aLinia, int aIleOpisow) {
  using THak = std::string (TPodpola::*)(std::string_view);
  static const struct {
    const char* znacznik;
    THak hak;
  } opisy[] = {{"<20", &TPodpola::PobierzOpis20}, {"<21", &TPodpola::PobierzOpis21}, {"<22", &TPodpola::PobierzOpis22},
               {"<23", &TPodpola::PobierzOpis23}, {"<24", &TPodpola::PobierzOpis24}, {"<25", &TPodpola::PobierzOpis25},
               {"<26", &TPodpola::PobierzOpis26}},
    nazwy[] = {{"<27", &TPodpola::PobierzNazweKontrah1},
               {"<28", &TPodpola::PobierzNazweKontrah2},
               {"<29", &TPodpola::PobierzNazweKontrah3}};
  // aIleOpisow sets how many codes from <20 are taken, seven at most. For example, 4 gives <20 to
  // <23.
  for (int i = 0; i < aIleOpisow && i < 7; ++i)
    if (ZawieraTekst(aLinia, opisy[i].znacznik)) fOpisOper += (this->*opisy[i].hak)(aLinia);
  for (const auto& n : nazwy)
    if (ZawieraTekst(aLinia, n.znacznik)) fNazwaKontrah += (this->*n.hak)(aLinia);
}
