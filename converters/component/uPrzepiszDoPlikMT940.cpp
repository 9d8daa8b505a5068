/*
 * Shared steps of the MT940 converters. WczytajPlik reads the whole file into memory, maps DOS
 * Latin-2 Polish letters to Windows-1250, requires at least one ":61:" and picks the subfield
 * separator. Prztworz then cuts the text into statements with NastepnyWyciag, and ZapiszWyciag
 * writes each one. For a statement it fills the header (currency, date range, bank code, number),
 * cuts one block per ":61:", builds each line from PolaOperacji and UzupelnijLinie, writes it, and
 * feeds the balance check that SprawdzSalda closes. The virtual Pobierz methods say where each
 * field lies, so derived converters override only those; member state is reset per file in
 * WczytajPlik and per statement in ZapiszWyciag.
 */
#include "converters/component/uPrzepiszDoPlikMT940.h"

#include <array>
#include <filesystem>
#include <new>

#include "converters/component/uWycinkiTekstu.h"
#include "core/uListaPlikImp.h"
#include "core/uPlatforma.h"
#include "core/uPlikTekstowy.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"

namespace {

bool JestCyfra(char c) { return c >= '0' && c <= '9'; }
bool JestLiteraLubCyfra(char c) { return JestCyfra(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Every byte to itself but the 18 Polish letters of DOS Latin-2, which go to
// their Windows-1250 codes: the text is converted where it lies.
std::array<unsigned char, 256> TablicaCp852() {
  std::array<unsigned char, 256> t{};
  for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
  // Entries are applied in reverse, so where two share a DOS code the earliest one in
  // TabelaZnakowPL wins.
  for (auto it = TabelaZnakowPL.rbegin(); it != TabelaZnakowPL.rend(); ++it) t[(*it)[kzCp852]] = (*it)[kzCp1250];
  return t;
}

}  // namespace

// Takes digits and the first comma, skipping spaces only when aSpacje is set, and stops at
// anything else, a second comma included. E.g. "1500,N051" gives "1500" with koniec 5, the index
// of "N". No digit gives an empty result, and a trailing comma is dropped.
TKwotaPola CzytajKwote(std::string_view aTekst, bool aSpacje) {
  TKwotaPola kwota;
  bool przecinek = false, cyfra = false;
  std::size_t i = 0;
  for (; i < aTekst.size(); ++i) {
    const char c = aTekst[i];
    if (JestCyfra(c)) {
      kwota.tekst.push_back(c);
      cyfra = true;
    } else if (c == ',' && !przecinek) {
      kwota.tekst.push_back(c);
      przecinek = true;
    } else if (!(c == ' ' && aSpacje)) {
      break;
    }
  }
  if (!cyfra) return {};
  if (kwota.tekst.back() == ',') kwota.tekst.pop_back();
  kwota.koniec = i;
  return kwota;
}

// A statement ends right after the first complete ":62F:" or ":62M:" tag, so the balance value
// stays at the head of aReszta. E.g. "…:62F:C230131PLN100,00" yields "…:62F:" and leaves
// "C230131PLN100,00". With no such tag the whole rest is one statement, and empty input returns
// false.
bool NastepnyWyciag(std::string_view& aReszta, std::string_view& aWyciag) {
  if (aReszta.empty()) return false;
  std::size_t p = 0;
  for (;;) {
    p = aReszta.find(":62", p);
    if (p == std::string_view::npos) {
      aWyciag = aReszta;
      aReszta = {};
      return true;
    }
    if (p + 4 < aReszta.size() && (aReszta[p + 3] == 'F' || aReszta[p + 3] == 'M') && aReszta[p + 4] == ':') break;
    // Any other ":62", or a tag too short to check, is passed over and the search goes on.
    p += 3;
  }
  aWyciag = aReszta.substr(0, p + 5);
  aReszta.remove_prefix(p + 5);
  return true;
}

// --- Reading and the steps every converter of this family takes ------------

bool TPrzepiszDoPlikMT940::WczytajPlik(TCzytnikLinii& aWejscie, std::string& aTekst, bool aZLamaniem,
                                       std::string_view aLiczony, int& aIle) {
  // Per-file state is cleared first, so nothing carries over from a file read before.
  fLp = 0;
  fIloscPrzelew = 0;
  fDataOd = fDataDo = TData{};
  fSep.clear();
  fOstatniNrWyciagu = 0;
  fPoprzedniaData = TData{};
  if (!WczytajTekst(aWejscie, aTekst, aZLamaniem, aLiczony, aIle)) return false;
  return Konwertuj([&] {
    // Transcoding comes before the ":61:" check and the separator choice, which both read the
    // converted text.
    Cp852NaCp1250(aTekst);
    if (!ZawieraTekst(aTekst, ":61:")) {
      KomBlad("W pliku nie ma żadnej operacji (pola :61:). Sprawdź, czy wybrano właściwy format wyciągu.", 100);
      return false;
    }
    // The shared PobierzSeparator also sets fIloscPrzelew to the first statement's count, which
    // ZapiszWyciag later sets again per statement.
    fSep = PobierzSeparator(aTekst);
    return true;
  });
}

// Any std::exception in the steps becomes one generic message and false; other exceptions pass
// through.
bool TPrzepiszDoPlikMT940::Konwertuj(const std::function<bool()>& aKroki) {
  try {
    return aKroki();
  } catch (const std::exception&) {
    KomBlad("Błąd konwersji.", 100);
    return false;
  }
}

bool TPrzepiszDoPlikMT940::WczytajTekst(TCzytnikLinii& aWejscie, std::string& aTekst, bool aZLamaniem,
                                        std::string_view aLiczony, int& aIle) {
  // Room for the whole file at once: growing by doubling would hold two
  // copies of a large file for a moment. Lines that ended with a lone LF
  // grow by one byte each with CR LF.
  std::error_code blad;
  const auto rozmiar = std::filesystem::file_size(SciezkaFs(aWejscie.Nazwa()), blad);
  if (!blad) {
    try {
      // E.g. an 800000-byte file with line breaks reserves 900002 bytes; without them, exactly its
      // size. A size that cannot be read skips the reservation.
      aTekst.reserve(static_cast<std::size_t>(rozmiar + (aZLamaniem ? rozmiar / 8 + 2 : 0)));
    } catch (const std::exception&) {
      // Reading tells it when the memory really runs out.
    }
  }
  std::string linia;
  for (;;) {
    // Events are passed and the abort flag is checked before every line.
    fOkno.PrzepuscZdarzenia();
    // Nothing has been written yet: an aborted conversion has no output.
    if (fOkno.Przerwij()) return false;
    try {
      // End of input is the normal, successful end.
      if (!aWejscie.CzytajLinie(linia)) return true;
      ++fLp;
      // A line counts once, however often aLiczony occurs in it.
      if (ZawieraTekst(linia, aLiczony)) ++aIle;
      aTekst += linia;
      if (aZLamaniem) aTekst += "\r\n";
    } catch (const std::bad_alloc&) {
      KomBlad("Plik wejściowy jest za duży, by go wczytać do pamięci: " + aWejscie.Nazwa(), 100);
      fOkno.KrokPostepu();
      return false;
    } catch (const std::exception& e) {
      // A file that cannot be read further would fail on every later line.
      KomBlad(e.what(), 100);
      fOkno.KrokPostepu();
      return false;
    }
    fOkno.KrokPostepu();
  }
}

// Counts ":61:" tags without overlap anywhere in the text, not only at line starts.
int TPrzepiszDoPlikMT940::LiczOperacje(std::string_view aTekst) {
  int ile = 0;
  for (std::size_t p = aTekst.find(":61:"); p != std::string_view::npos; p = aTekst.find(":61:", p + 4)) ++ile;
  return ile;
}

// Returns the text after the separator plus the code, up to the next separator. E.g. with "^",
// "^20ABC^21DEF" and code "20" give "ABC". With no separator nothing is ever found.
std::optional<std::string_view> TPrzepiszDoPlikMT940::Podpole(std::string_view aSzczegoly,
                                                                std::string_view aKod) const {
  if (fSep.empty()) return std::nullopt;
  const std::string znacznik = fSep + std::string(aKod);
  const auto tresc = Za(aSzczegoly, znacznik);
  if (!tresc) return std::nullopt;
  return DoZnacznika(*tresc, fSep);
}

// Found subfields are joined in list order, with a space after each one except the list's last
// code; a missing code adds nothing. With aBezPodwojnych every pair of spaces is then removed
// outright, not reduced to one.
std::string TPrzepiszDoPlikMT940::ZbierzPodpola(std::string_view aSzczegoly, std::initializer_list<const char*> aKody,
                                                bool aBezPodwojnych) const {
  std::string wynik;
  std::size_t nr = 0;
  for (const char* kod : aKody) {
    ++nr;
    const auto tresc = Podpole(aSzczegoly, kod);
    if (!tresc) continue;
    wynik += *tresc;
    if (nr < aKody.size()) wynik += ' ';
  }
  if (aBezPodwojnych) ZamienWszystko("  ", "", wynik);
  return wynik;
}

// A number that does not parse gets the next value of a counter reset per file: 1, then 2, and so
// on.
std::int64_t TPrzepiszDoPlikMT940::NumerWyciagu(std::string_view aTekstNumeru) {
  if (const auto nr = ParsujLiczbe(aTekstNumeru)) return *nr;
  return ++fOstatniNrWyciagu;
}

// An operation whose date does not parse gets the last parsed date of the file, or an empty TData
// before any.
TData TPrzepiszDoPlikMT940::DataOperacji(std::string_view aBlok) {
  if (const auto data = ParsujDateRMD(RozwinDate(PobierzDateOper(aBlok)))) fPoprzedniaData = *data;
  return fPoprzedniaData;
}

// Fills the statement-level fields plus the operation's date; the rate starts at one for derived
// converters to change.
TPolaLiniiImp TPrzepiszDoPlikMT940::PolaOperacji(std::string_view aBlok) {
  TPolaLiniiImp p;
  p.DataOd = fDataOd;
  p.DataDo = fDataDo;
  p.NumerWyciagu = NumerWyciagu(fNaglowek.nrWyciagu);
  p.KodBanku = fNaglowek.kodBanku;
  p.Kurs = KWOTA_JEDNOSTKA;
  p.DataOperacji = DataOperacji(aBlok);
  return p;
}

bool TPrzepiszDoPlikMT940::ZapiszWyciag(std::string_view aWyciag, TPlikWyjsciowy& aWyjscie,
                                        std::string_view aPoWyciagu) {
  // A statement without ":61:" writes nothing and is not an error.
  fIloscPrzelew = LiczOperacje(aWyciag);
  if (fIloscPrzelew == 0) return true;
  // Currency, date range, account and number are read once per statement and shared by its
  // operations; the bank code comes from the account.
  fNaglowek.pln = DuzeLiteryCp1250(PobierzWalute(aWyciag)) == "PLN";
  UstalZakresDat(aWyciag);
  const std::string konto = PobierzNrKonta(aWyciag);
  fNaglowek.kodBanku = PobierzNrBanku(konto);
  fNaglowek.nrWyciagu = PobierzNrWyciagu(aWyciag);

  // ":60F:" is tried before ":60M:"; with no opening balance, nullopt goes to the balance check.
  const auto otwarcie = [&]() -> std::optional<TKwota> {
    for (const char* tag : {":60F:", ":60M:"})
      if (const std::size_t p = aWyciag.find(tag); p != std::string_view::npos)
        return KwotaSaldaZaTagiem(aWyciag.substr(p + 5));
    return std::nullopt;
  };
  fKontrolaSald.Otwarcie(otwarcie());

  std::string_view bloki = aWyciag;
  for (int i = 1; i <= fIloscPrzelew; ++i) {
    std::string_view blok;
    PobierzBlokOperacji(bloki, i, blok);
    // A block that PominBlok rejects is neither written nor counted into the balances.
    if (PominBlok(blok)) continue;
    TPolaLiniiImp p = PolaOperacji(blok);
    UzupelnijLinie(p, blok);
    // A failed write ends the whole conversion, so the balance check sees only written operations.
    if (!ZapiszLinie(aWyjscie, p)) return false;
    fKontrolaSald.Operacja(p.Przychod, p.Rozchod);
  }
  // Balances are checked only after all operations of the statement.
  SprawdzSalda(aWyciag, aPoWyciagu, konto);
  return true;
}

void TPrzepiszDoPlikMT940::SprawdzSalda(std::string_view aWyciag, std::string_view aPoWyciagu,
                                        const std::string& aKonto) {
  std::optional<TKwota> zamkniecie;
  bool jestZamkniecie = false;
  // ":62F:" wins over ":62M:".
  for (const char* tag : {":62F:", ":62M:"}) {
    const std::size_t p = aWyciag.find(tag);
    if (p == std::string_view::npos) continue;
    // Cut at its tag, the statement leaves the balance's value to what follows.
    const std::string_view za = aWyciag.substr(p + 5);
    // With the statement cut right after the tag by NastepnyWyciag, za is empty and the value is
    // read from the text after the statement.
    zamkniecie = KwotaSaldaZaTagiem(za.empty() ? aPoWyciagu : za);
    jestZamkniecie = true;
    break;
  }
  // Operations and no closing balance: a file cut off inside its last
  // statement, which may have lost more than the balance.
  if (!jestZamkniecie) {
    Ostrzez("Wyciąg bez salda końcowego",
            TekstBrakuSaldaKoncowego(WartoscDoRaportu(fNaglowek.nrWyciagu), WartoscDoRaportu(aKonto)));
    return;
  }
  if (const auto tekst = fKontrolaSald.Zamkniecie(zamkniecie, WartoscDoRaportu(fNaglowek.nrWyciagu),
                                                  WartoscDoRaportu(aKonto)))
    Ostrzez("Saldo końcowe wyciągu niezgodne z operacjami", *tekst);
}

// An unparsable amount leaves both sides as they were; the PLN columns get a copy only for PLN
// operations.
void TPrzepiszDoPlikMT940::UstawKwoty(TPolaLiniiImp& aPola, std::string_view aKwota, bool aDebet, bool aPLN) {
  const auto kwota = ParsujKwote(aKwota);
  if (!kwota) return;
  if (aDebet) {
    aPola.Rozchod = *kwota;
    if (aPLN) aPola.PlnRozchod = *kwota;
  } else {
    aPola.Przychod = *kwota;
    if (aPLN) aPola.PlnPrzychod = *kwota;
  }
}

bool TPrzepiszDoPlikMT940::ZapiszLinie(TPlikWyjsciowy& aWyjscie, const TPolaLiniiImp& aPola) {
  try {
    aWyjscie.PiszLinie(FormatujLinieImp(aPola));
    return true;
  } catch (const std::exception& e) {
    // The output is lost anyway; one message is enough.
    KomBlad(e.what(), 100);
    return false;
  }
}

// Returns the position just after the debit or credit mark at aPoz; a reversal mark ("RC", "RD")
// is two letters. E.g. aPoz 11 with "C" gives 12, and with "RC" gives 13.
long long TPrzepiszDoPlikMT940::ZaZnakiemStrony(std::string_view aBlok, int aPoz) {
  return aPoz + (ZnakNa(aBlok, aPoz) == 'R' ? 2 : 1);
}

// --- The conversion ----------------------------------------------------------

bool TPrzepiszDoPlikMT940::Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) {
  std::string tekst;
  int linii61 = 0;
  // Lines are joined without breaks here, so tags such as ":25:" end at the next ':' instead of a
  // line end.
  if (!WczytajPlik(aWejscie, tekst, false, ":61:", linii61)) return false;
  return Konwertuj([&] {
    std::string_view reszta = tekst, wyciag;
    while (NastepnyWyciag(reszta, wyciag))
      if (!ZapiszWyciag(wyciag, aWyjscie, reszta)) return false;
    return true;
  });
}

void TPrzepiszDoPlikMT940::UzupelnijLinie(TPolaLiniiImp& aPola, std::string_view aBlok) {
  aPola.OpisOperacji = PobierzOpis(aBlok);
  // The currency comes from the statement and the mark from position 11; all other fields come
  // from ":86:" subfields.
  UstawKwoty(aPola, PobierzKwoteOper(aBlok), CzyObciazenie(11, aBlok), fNaglowek.pln);
  aPola.Kontrahent = PobierzNazweKontrah(aBlok);
  aPola.AdresKontrah = PobierzAdresKontrah(aBlok);
  aPola.KontoKontrah = PobierzKontoOd(aBlok);
  aPola.DodOpis = PobierzDodInfo(aBlok);
  aPola.KodGVC = PobierzKodGVC(aBlok);
  aPola.KodSWIFT = PobierzKodSWIFT(aBlok);
}

// --- The operations ----------------------------------------------------------

void TPrzepiszDoPlikMT940::PobierzBlokOperacji(std::string_view& aTekst, int aNr, std::string_view& aBlok) {
  // Past the next ":61:", the block runs to the following ":61:", or for the statement's last
  // operation to the closing balance or the end of the text. aTekst is left at the next ":61:" for
  // the following call. No ":61:" empties it, and a non-last operation with no later ":61:" gets
  // an empty block.
  aBlok = {};
  const auto po61 = Za(aTekst, ":61:");
  if (!po61) {
    aTekst = {};
    return;
  }
  // The last operation ends at the closing balance, final or intermediate;
  // in a statement cut short before it, at the end of the text, so that its
  // amount is not lost.
  std::size_t koniec = std::string_view::npos;
  if (aNr == fIloscPrzelew) {
    koniec = po61->find(":62F:");
    if (koniec == std::string_view::npos) koniec = po61->find(":62M:");
    if (koniec == std::string_view::npos) koniec = po61->size();
  } else {
    koniec = po61->find(":61:");
  }
  aTekst = *po61;
  if (koniec == std::string_view::npos) return;
  aBlok = po61->substr(0, koniec);
  aTekst.remove_prefix(koniec);
}

std::string TPrzepiszDoPlikMT940::PobierzNrKonta(std::string_view aTekst) {
  const auto po25 = Za(aTekst, ":25:");
  if (!po25) return {};
  // The account runs from the second character after ":25:" up to the next ':', which starts the
  // next tag in text without line breaks. No ':' gives an empty account.
  const std::string_view konto = Wycinek(*po25, 2);
  const std::size_t koniec = konto.find(':');
  return koniec == std::string_view::npos ? std::string() : std::string(konto.substr(0, koniec));
}

// Takes the first six characters of the block, the date as YYMMDD.
std::string TPrzepiszDoPlikMT940::PobierzDateOper(std::string_view aBlok) { return std::string(Wycinek(aBlok, 1, 6)); }

std::string TPrzepiszDoPlikMT940::PobierzNrWyciagu(std::string_view aTekst) {
  const auto po28 = Za(aTekst, ":28C:");
  // Takes five characters, starting from the first after ":28C:".
  return po28 ? std::string(Wycinek(*po28, 1, 5)) : std::string();
}

// Starts one character further than the end of the mark.
long long TPrzepiszDoPlikMT940::PozycjaKwoty(std::string_view aBlok) { return ZaZnakiemStrony(aBlok, 11) + 1; }

std::string TPrzepiszDoPlikMT940::PobierzKwoteOper(std::string_view aBlok) {
  // Reads at most 15 characters from there, with no spaces allowed.
  return CzytajKwote(Wycinek(aBlok, PozycjaKwoty(aBlok), 15)).tekst;
}

std::string_view TPrzepiszDoPlikMT940::PobierzSzczegoly(std::string_view aBlok) {
  // Returns the rest of the block after ":86:", or empty when it has none.
  return Za(aBlok, ":86:").value_or(std::string_view());
}

std::string TPrzepiszDoPlikMT940::PobierzKontoOd(std::string_view aBlok) {
  return std::string(Podpole(PobierzSzczegoly(aBlok), "38").value_or(std::string_view()));
}

// E.g. "230131" gives "2023-01-31"; the century is always 20.
std::string TPrzepiszDoPlikMT940::RozwinDate(std::string_view aRRMMDD) {
  std::string data = "20";
  data += Wycinek(aRRMMDD, 1, 2);
  data += '-';
  data += Wycinek(aRRMMDD, 3, 2);
  data += '-';
  data += Wycinek(aRRMMDD, 5, 2);
  return data;
}

void TPrzepiszDoPlikMT940::UstawZakresDat(int aNr, TData aData) {
  // The first operation sets both ends; later ones only widen the range, compared by sekundy.
  if (aNr == 1) {
    fDataOd = fDataDo = aData;
    return;
  }
  if (aData.sekundy < fDataOd.sekundy) fDataOd = aData;
  if (aData.sekundy > fDataDo.sekundy) fDataDo = aData;
}

void TPrzepiszDoPlikMT940::UstalZakresDat(std::string_view aTekst) {
  // Dates of one statement only: nothing is carried over from the one before.
  fDataOd = fDataDo = TData{};
  // A separate cursor is used, because ZapiszWyciag cuts the operations again afterwards.
  std::string_view bloki = aTekst;
  for (int i = 1; i <= fIloscPrzelew; ++i) {
    std::string_view blok;
    PobierzBlokOperacji(bloki, i, blok);
    const auto data = ParsujDateRMD(RozwinDate(PobierzDateOper(blok)));
    // Reading stops at the first date that does not parse, keeping the range found so far.
    if (!data) return;
    UstawZakresDat(i, *data);
  }
}

std::string TPrzepiszDoPlikMT940::PobierzOpis(std::string_view aBlok) {
  // Uses subfields 20 to 25, with double spaces removed.
  return ZbierzPodpola(PobierzSzczegoly(aBlok), {"20", "21", "22", "23", "24", "25"}, true);
}

// Takes eight characters, starting from the third of the account.
std::string TPrzepiszDoPlikMT940::PobierzNrBanku(std::string_view aKonto) { return std::string(Wycinek(aKonto, 3, 8)); }

std::string TPrzepiszDoPlikMT940::PobierzNazweKontrah(std::string_view aBlok) {
  return std::string(Podpole(PobierzSzczegoly(aBlok), "32").value_or(std::string_view()));
}

std::string TPrzepiszDoPlikMT940::PobierzNazweKontrah2(std::string_view aBlok) {
  return std::string(Podpole(PobierzSzczegoly(aBlok), "33").value_or(std::string_view()));
}

bool TPrzepiszDoPlikMT940::CzyObciazenie(int aPoz, std::string_view aBlok) {
  // A reversal takes back the side after its "R": RC (a credit taken back)
  // is money out, RD money in.
  const char znak = ZnakNa(aBlok, aPoz);
  // Any mark other than "D" or "RC" counts as a credit.
  if (znak == 'R') return ZnakNa(aBlok, aPoz + 1) == 'C';
  return znak == 'D';
}

void TPrzepiszDoPlikMT940::Cp852NaCp1250(std::string& aTekst) {
  // The table is built once, on first use.
  static const std::array<unsigned char, 256> tablica = TablicaCp852();
  for (char& c : aTekst) c = static_cast<char>(tablica[static_cast<unsigned char>(c)]);
}

std::string TPrzepiszDoPlikMT940::PobierzDodInfo(std::string_view aBlok) {
  // Uses subfields 26 to 28, with double spaces removed.
  return ZbierzPodpola(PobierzSzczegoly(aBlok), {"26", "27", "28"}, true);
}

std::string TPrzepiszDoPlikMT940::PobierzAdresKontrah(std::string_view aBlok) {
  // Uses subfields 33, 62 and 63; double spaces are kept here.
  return ZbierzPodpola(PobierzSzczegoly(aBlok), {"33", "62", "63"}, false);
}

std::string TPrzepiszDoPlikMT940::PobierzKodGVC(std::string_view aBlok) {
  // Takes the first three characters of the details.
  return std::string(Wycinek(PobierzSzczegoly(aBlok), 1, 3));
}

std::string TPrzepiszDoPlikMT940::PobierzSeparator(std::string_view aTekst) {
  // The character after the three-digit code of the first operation's details.
  std::string_view reszta = aTekst, wyciag;
  std::string_view blok;
  // Uses the first block of the first statement that has operations; fIloscPrzelew is set on the
  // way.
  while (NastepnyWyciag(reszta, wyciag)) {
    fIloscPrzelew = LiczOperacje(wyciag);
    if (fIloscPrzelew == 0) continue;
    PobierzBlokOperacji(wyciag, 1, blok);
    break;
  }
  const std::string_view szczegoly = PobierzSzczegoly(blok);
  const char znak = ZnakNa(szczegoly, 4);
  // Nothing at the fourth character gives "^" and a space gives ";". A listed sign is taken as it
  // is, and anything else falls back to the first character of the details.
  if (znak == '\0') return "^";
  if (znak == ' ') return ";";
  if (std::string_view("!@#$%^&*;").find(znak) != std::string_view::npos) return std::string(1, znak);
  return std::string(1, szczegoly[0]);
}

std::string TPrzepiszDoPlikMT940::PobierzWalute(std::string_view aTekst) {
  // A statement continued on a further page opens with ":60M:".
  auto saldo = Za(aTekst, ":60F:");
  if (!saldo) saldo = Za(aTekst, ":60M:");
  // Takes three characters from the eighth after the tag, past the mark and the six-digit date:
  // "C230131PLN100,00" gives "PLN". No opening balance gives an empty currency.
  return saldo ? std::string(Wycinek(*saldo, 8, 3)) : std::string();
}

std::string TPrzepiszDoPlikMT940::PobierzKodSWIFT(std::string_view aBlok) {
  // The transaction type follows the amount: "N" (or "F", "S") and three
  // characters, at 29-31 when the amount is padded to its full width.
  const std::string_view odKwoty = Wycinek(aBlok, PozycjaKwoty(aBlok));
  // E.g. "1500,00NTRFNONREF" from the amount on gives "TRF". No amount, or a type not led by N, F
  // or S followed by three letters or digits, gives empty.
  const TKwotaPola kwota = CzytajKwote(odKwoty);
  if (kwota.tekst.empty()) return {};
  const std::string_view typ = odKwoty.substr(kwota.koniec);
  if (typ.size() < 4 || std::string_view("NFS").find(typ[0]) == std::string_view::npos) return {};
  for (std::size_t i = 1; i < 4; ++i)
    if (!JestLiteraLubCyfra(typ[i])) return {};
  return std::string(typ.substr(1, 3));
}
