#include "core/uListaPlikImp.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "core/uSzukajZnaku.h"

const char* const NAGLOWKI_POL_LINII[LICZBA_POL_LINII] = {
    "Data od",        "Data do",          "Numer wyciągu", "Numer dod.",    "Opis wyciągu",
    "Kod banku",      "Def. dok.",        "Typ kontrah.",  "Opis operacji", "Przychód",
    "PLN Przychód",   "Rozchód",          "PLN Rozchód",   "Kurs",          "Data operacji",
    "Nr operacji",    "Kontrahent",       "Adres kontrah.", "NIP kontrah.", "Konto kontrah.",
    "Konto wirt. kontrah.", "Dod. opis",  "Nr dok. spłacanych", "Kwoty dok. spłacanych", "Kod GVC",
    "Kod SWIFT"};

// The string is written through a pointer, with all its room in use until
// the builder ends; the line is cut to what was written then.
TBudowaLinii::TBudowaLinii(std::string& aLinia) : fLinia(aLinia) {
  fLinia.resize(std::max<std::size_t>(fLinia.capacity(), 256));
  fP = fLinia.data();
  fKoniec = fP + fLinia.size();
}

void TBudowaLinii::Rosnij(std::size_t aIle) {
  const auto uzyte = static_cast<std::size_t>(fP - fLinia.data());
  fLinia.resize(std::max(uzyte + aIle, 2 * fLinia.size()));
  fP = fLinia.data() + uzyte;
  fKoniec = fLinia.data() + fLinia.size();
}

TBudowaLinii& TBudowaLinii::Liczba(std::int64_t aWartosc) {
  Pole(24);
  fP = std::to_chars(fP, fKoniec, aWartosc).ptr;
  return *this;
}

void TBudowaLinii::NowaKwota(TKwota aKwota) {
  char* const poczatek = fP;
  const bool ujemna = aKwota < 0;
  const std::uint64_t modul = ujemna ? 0 - static_cast<std::uint64_t>(aKwota) : static_cast<std::uint64_t>(aKwota);
  if (ujemna) *fP++ = '-';
  fP = std::to_chars(fP, fKoniec, modul / KWOTA_JEDNOSTKA).ptr;
  if (std::uint64_t ulamek = modul % KWOTA_JEDNOSTKA; ulamek != 0) {
    char cyfry[4];
    for (int i = 3; i >= 0; --i, ulamek /= 10) cyfry[i] = static_cast<char>('0' + ulamek % 10);
    int ile = 4;
    while (cyfry[ile - 1] == '0') --ile;
    *fP++ = '.';
    for (int i = 0; i < ile; ++i) *fP++ = cyfry[i];
  }
  fKwota = aKwota;
  fOdKwoty = static_cast<std::size_t>(poczatek - fLinia.data());
  fDlugoscKwoty = static_cast<std::size_t>(fP - poczatek);
}

// A TAB or a line break inside a value would shift every later field of the
// line, or split the line, and the other control bytes (NUL, the SOH/ETX that
// frame some banks' statements) are no text the accounting program can take:
// every byte below 0x20 becomes a space. Nothing else is touched.
void TBudowaLinii::DopiszTekst(std::string_view aTekst) {
#ifdef MT940ZK_SSE2
  // Sixteen bytes at a time, copied and cleaned in one go; the last sixteen
  // end where the text ends and may go over bytes done already.
  if (aTekst.size() >= 16) {
    const char* z = aTekst.data();
    const std::size_t n = aTekst.size();
    const __m128i granica = _mm_set1_epi8(0x1f), spacje = _mm_set1_epi8(' ');
    const auto blok = [&](std::size_t i) {
      const __m128i x = szukaj::Blok(z + i);
      const __m128i sterujace = _mm_cmpeq_epi8(_mm_min_epu8(x, granica), x);  // x <= 0x1F
      const __m128i wynik = _mm_or_si128(_mm_and_si128(sterujace, spacje), _mm_andnot_si128(sterujace, x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(fP + i), wynik);
    };
    for (std::size_t i = 0; i + 16 <= n; i += 16) blok(i);
    blok(n - 16);
    fP += n;
    return;
  }
#endif
  std::memcpy(fP, aTekst.data(), aTekst.size());
  char* c = fP;
  fP += aTekst.size();
  // Eight bytes at a time: a word with no byte below 0x20 is passed over.
  for (; fP - c >= 8; c += 8) {
    std::uint64_t osiem;
    std::memcpy(&osiem, c, 8);
    if (((osiem - 0x2020202020202020ULL) & ~osiem & 0x8080808080808080ULL) == 0) continue;
    for (int i = 0; i < 8; ++i)
      if (static_cast<unsigned char>(c[i]) < 0x20) c[i] = ' ';
  }
  for (; c != fP; ++c)
    if (static_cast<unsigned char>(*c) < 0x20) *c = ' ';
}

TBudowaLinii& TBudowaLinii::Data(TData aData) {
  Pole(40);
  if (aData.Pusta()) return *this;
  const TSkladnikiDaty s = RozlozDate(aData);
  fP = std::to_chars(fP, fKoniec, s.rok).ptr;
  const auto dwieCyfry = [&](int v) {
    *fP++ = '-';
    *fP++ = static_cast<char>('0' + v / 10 % 10);
    *fP++ = static_cast<char>('0' + v % 10);
  };
  dwieCyfry(s.miesiac);
  dwieCyfry(s.dzien);
  if (s.godzina != 0 || s.minuta != 0) {
    dwieCyfry(s.godzina);
    dwieCyfry(s.minuta);
  }
  return *this;
}

std::string FormatujLinieImp(const TPolaLiniiImp& p) {
  std::string l;
  TBudowaLinii(l)
      .Data(p.DataOd)
      .Data(p.DataDo)
      .Liczba(p.NumerWyciagu)
      .Tekst(p.NumerDod)
      .Tekst(p.OpisWyciagu)
      .Tekst(p.KodBanku)
      .Tekst(p.DefDok)
      .Liczba(p.TypKontrah)
      .Tekst(p.OpisOperacji)
      .Kwota(p.Przychod)
      .Kwota(p.PlnPrzychod)
      .Kwota(p.Rozchod)
      .Kwota(p.PlnRozchod)
      .Kwota(p.Kurs)
      .Data(p.DataOperacji)
      .Liczba(p.NrOperacji)
      .Tekst(p.Kontrahent)
      .Tekst(p.AdresKontrah)
      .Tekst(p.NipKontrah)
      .Tekst(p.KontoKontrah)
      .Tekst(p.KontoWirtKontrah)
      .Tekst(p.DodOpis)
      .Tekst(p.NrDokSplacanych)
      .Tekst(p.KwotyDokSplacanych)
      .Tekst(p.KodGVC)
      .Tekst(p.KodSWIFT);
  return l;
}

void UsunApostrofy(std::string& aLinia) {
  if (aLinia.find('\'') != std::string::npos) std::erase(aLinia, '\'');
}

void PrzekazLinieImportu(std::string& aLinia, bool aWielePlikow, TListaPlikImp& aLista, const std::string& aKonto,
                         TPlikWyjsciowy* aPlik) {
  UsunApostrofy(aLinia);
  if (aWielePlikow)
    aLista.Dodaj(aKonto, aLinia);
  else
    aPlik->PiszLinie(aLinia);
}

// The spill file of a list of per-account files: what did not fit in
// memory, appended in large blocks, read back file by file when the files
// are written. It is a private temporary file in the output folder and goes
// away with the list.
class TZrzutPlikow {
 public:
  explicit TZrzutPlikow(const std::string& aKatalog) : fKatalog(aKatalog.empty() ? std::string(".") : aKatalog) {
    if (!KatalogIstnieje(fKatalog))
      throw EBladZapisu("Katalog wynikowy \"" + aKatalog + "\" nie istnieje. Pliki rachunków nie zostały zapisane.");
    fPlik = UtworzPlikTymczasowy(fKatalog, fSciezka);
    if (!fPlik) Blad(errno);
    // The blocks go straight to the file: a stdio buffer would only copy them once more.
    std::setvbuf(fPlik, nullptr, _IONBF, 0);
    fBlok.reserve(ROZMIAR_BLOKU);
  }
  ~TZrzutPlikow() {
    if (fPlik) std::fclose(fPlik);
    if (fCzytany) std::fclose(fCzytany);
    std::error_code ec;
    if (!fSciezka.empty()) std::filesystem::remove(SciezkaFs(fSciezka), ec);
  }
  TZrzutPlikow(const TZrzutPlikow&) = delete;
  TZrzutPlikow& operator=(const TZrzutPlikow&) = delete;

  // Appends the text; returns where it begins in the file.
  long long Dopisz(std::string_view aTekst) {
    const long long od = fRozmiar;
    fRozmiar += static_cast<long long>(aTekst.size());
    if (fBlok.size() + aTekst.size() > ROZMIAR_BLOKU) Oproznij();
    if (aTekst.size() >= ROZMIAR_BLOKU) {
      Zapisz(aTekst);
    } else {
      fBlok.insert(fBlok.end(), aTekst.begin(), aTekst.end());
    }
    return od;
  }

  // Copies aDlugosc bytes from aOd on to the output file.
  void Przepisz(long long aOd, std::size_t aDlugosc, TPlikWyjsciowy& aWyjscie) {
    Oproznij();
    if (!fCzytany) {
      fCzytany = OtworzPlikSystemowy(fSciezka, "rb");
      if (!fCzytany) throw EBlad("Nie można otworzyć pliku: " + fSciezka + "\r\n" + OpisBleduSystemu(errno));
      std::setvbuf(fCzytany, nullptr, _IONBF, 0);
      fOdczyt.resize(ROZMIAR_BLOKU);
    }
    if (UstawPozycjePliku(fCzytany, aOd) != 0) throw EBlad("Błąd odczytu pliku: " + fSciezka);
    while (aDlugosc > 0) {
      const std::size_t ile = std::min(aDlugosc, fOdczyt.size());
      if (std::fread(fOdczyt.data(), 1, ile, fCzytany) != ile) throw EBlad("Błąd odczytu pliku: " + fSciezka);
      aWyjscie.Pisz(std::string_view(fOdczyt.data(), ile));
      aDlugosc -= ile;
    }
  }

 private:
  static constexpr std::size_t ROZMIAR_BLOKU = 1u << 20;

  void Oproznij() {
    if (fBlok.empty()) return;
    Zapisz(std::string_view(fBlok.data(), fBlok.size()));
    fBlok.clear();
  }
  void Zapisz(std::string_view aTekst) {
    if (std::fwrite(aTekst.data(), 1, aTekst.size(), fPlik) != aTekst.size()) Blad(errno != 0 ? errno : EIO);
  }
  [[noreturn]] void Blad(int aKod) {
    throw EBladZapisu("Błąd zapisu plików rachunków w katalogu: " + fKatalog + "\r\n" + OpisBleduSystemu(aKod));
  }

  std::string fKatalog, fSciezka;
  std::FILE* fPlik = nullptr;
  std::FILE* fCzytany = nullptr;
  std::vector<char> fBlok, fOdczyt;
  long long fRozmiar = 0;
};

TPlikImp::TPlikImp(std::string aNazwaPlik, std::string aExt)
    : fNazwaPlik(std::move(aNazwaPlik)), fExt(std::move(aExt)) {}

void TPlikImp::Dodaj(std::string_view aLinnia) {
  fBufor.append(aLinnia);
  fBufor.append("\r\n", 2);
  ++fLinii;
}

namespace {

// The account text is bank data (Windows-1250); the file system takes UTF-8.
std::string NazwaPlikuKonta(const TPlikImp& aPlik) { return Cp1250NaUtf8(aPlik.NazwaPlik()) + "." + aPlik.Ext(); }

// This platform's own join: a folder written with "\" is one name here, and
// its files belong inside it, not beside it under a longer name.
std::string SciezkaPlikuKonta(const std::string& aKat, const TPlikImp& aPlik) {
  return TekstSciezki(SciezkaFs(aKat) / SciezkaFs(NazwaPlikuKonta(aPlik)));
}

std::string Skrot(const std::string& aKonto) {
  return Cp1250NaUtf8(aKonto.substr(0, 40)) + (aKonto.size() > 40 ? "…" : "");
}

}  // namespace

void TPlikImp::ZapiszWKat(const std::string& aKat) const {
  SprawdzNazwePlikuKonta(fNazwaPlik);
  TPlikWyjsciowy plik(SciezkaPlikuKonta(aKat, *this));
  for (const TOdcinek& o : fOdcinki) fZrzut->Przepisz(o.od, o.dlugosc, plik);
  plik.Pisz(fBufor);
  plik.Zamknij();
}

TListaPlikImp::TListaPlikImp() : fExt("txt") {}

TListaPlikImp::~TListaPlikImp() = default;

void TListaPlikImp::Dodaj(const std::string& aNazwaPlik, std::string_view aLinia) {
  ++fLinii;
  if (!fOstatni || fOstatni->NazwaPlik() != aNazwaPlik) {
    auto [miejsce, nowy] = fWgNazwy.try_emplace(aNazwaPlik, nullptr);
    if (nowy) {
      fListaPlik.push_back(std::make_unique<TPlikImp>(aNazwaPlik, fExt));
      miejsce->second = fListaPlik.back().get();
    }
    fOstatni = miejsce->second;
  }
  std::string& bufor = fOstatni->fBufor;
  const std::size_t przed = bufor.capacity();
  fOstatni->Dodaj(aLinia);
  fWBuforach += bufor.capacity() - przed;
  if (fWBuforach > fBudzet) Zrzuc();
}

// The largest buffers go to the spill file until half of the budget is
// free: few, long pieces per file, whatever order the accounts come in.
void TListaPlikImp::Zrzuc() {
  if (!fZrzut) fZrzut = std::make_unique<TZrzutPlikow>(fKatalog);
  std::vector<TPlikImp*> pliki;
  for (const auto& p : fListaPlik)
    if (!p->fBufor.empty()) pliki.push_back(p.get());
  std::sort(pliki.begin(), pliki.end(),
            [](const TPlikImp* a, const TPlikImp* b) { return a->fBufor.capacity() > b->fBufor.capacity(); });
  for (TPlikImp* p : pliki) {
    if (fWBuforach <= fBudzet / 2) break;
    const long long od = fZrzut->Dopisz(p->fBufor);
    // A piece right behind the file's last one lengthens it.
    if (!p->fOdcinki.empty() && p->fOdcinki.back().od + static_cast<long long>(p->fOdcinki.back().dlugosc) == od)
      p->fOdcinki.back().dlugosc += p->fBufor.size();
    else
      p->fOdcinki.push_back({od, p->fBufor.size()});
    p->fZrzut = fZrzut.get();
    const std::size_t przed = p->fBufor.capacity();
    std::string().swap(p->fBufor);
    fWBuforach -= przed - p->fBufor.capacity();
  }
}

void TListaPlikImp::Zapisz(const std::string& aKat) const {
  // Refuse before writing anything, so that a bad account leaves no half set.
  if (!KatalogIstnieje(aKat))
    throw EBlad("Katalog wynikowy \"" + aKat + "\" nie istnieje. Pliki rachunków nie zostały zapisane.");
  const std::size_t maks = MaksymalnaDlugoscNazwy(aKat);
  for (const auto& plik : fListaPlik) {
    SprawdzNazwePlikuKonta(plik->NazwaPlik());
    const std::size_t dlugosc = NazwaPlikuKonta(*plik).size();
    if (dlugosc > maks)
      throw EBlad("Numer rachunku \"" + Skrot(plik->NazwaPlik()) + "\" jest za długi na nazwę pliku wynikowego (" +
                  std::to_string(dlugosc) + " bajtów, najwyżej " + std::to_string(maks) +
                  "). Pliki rachunków nie zostały zapisane.");
    if (KatalogIstnieje(SciezkaPlikuKonta(aKat, *plik)))
      throw EBlad("W katalogu wynikowym jest katalog o nazwie pliku rachunku " + Skrot(plik->NazwaPlik()) +
                  ". Pliki rachunków nie zostały zapisane.");
  }
  for (const auto& plik : fListaPlik) plik->ZapiszWKat(aKat);
}

void SprawdzNazwePlikuKonta(const std::string& aNazwa) {
  bool dobra = !aNazwa.empty() && aNazwa != "." && aNazwa.find("..") == std::string::npos &&
               aNazwa.find('/') == std::string::npos && aNazwa.find('\\') == std::string::npos &&
               NazwaPlikuDozwolona(aNazwa);
  for (unsigned char c : aNazwa) dobra = dobra && c >= 32 && c != 127;
  if (!dobra)
    throw EBlad("Numer rachunku \"" + Cp1250NaUtf8(aNazwa) +
                "\" nie może być nazwą pliku wynikowego (pusty, zawiera znaki \"/\", \"\\\", \"..\", znaki "
                "sterujące lub inne, których system nie przyjmuje w nazwie pliku). Pliki rachunków nie zostały "
                "zapisane w całości.");
}
