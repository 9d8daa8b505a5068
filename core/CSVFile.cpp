#include "core/CSVFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "core/uSzukajZnaku.h"

namespace {
constexpr std::size_t CO_ILE_WIERSZY = 16;
}

TCsvFile::TCsvFile(std::string aSciezkaPlik, char aSeparator, char aZnakTxt, bool aPrzetwarzajStrKod,
                   bool aPrzetwarzajUTF8, bool aUsuwajPodwojne)
    : fSciezkaPlik(std::move(aSciezkaPlik)),
      fSep(aSeparator),
      fZnakTxt(aZnakTxt),
      fPrzetwarzajStrKod(aPrzetwarzajStrKod),
      fPrzetwarzajUTF8(aPrzetwarzajUTF8),
      fUsuwajPodwojne(aUsuwajPodwojne) {}

bool TCsvFile::Run() {
  fTekst.clear();
  fCoSzesnasty.clear();
  fLiczbaWierszy = 0;
  fOstatniBezKonca = false;
  fKolumnyOstatniego = 0;
  fWierszUcietegoPola = static_cast<std::size_t>(-1);
  fKursorWiersz = static_cast<std::size_t>(-1);  // none looked at yet
  fKursorPoz = fKursorKoniec = 0;
  fDzielony = static_cast<std::size_t>(-1);
  fPola.clear();

  if (!PlikIstnieje(fSciezkaPlik)) fOpisBledu = "Podany plik nie istnieje";
  const auto nieMozna = [&](int aKod) {
    throw EBlad("Nie można otworzyć pliku: " + fSciezkaPlik + "\r\n" + OpisBleduSystemu(aKod));
  };
  if (KatalogIstnieje(fSciezkaPlik)) nieMozna(EISDIR);
  std::FILE* plik = OtworzPlikSystemowy(fSciezkaPlik, "rb");
  if (!plik) nieMozna(errno);
  // The blocks go straight into the text: a stdio buffer or a block of our
  // own would only copy them once more.
  std::setvbuf(plik, nullptr, _IONBF, 0);
  // One block the size of the file, one byte more to see its end (and for
  // the end of the last row); a file that grows meanwhile, or tells no
  // size, gets a larger one.
  std::error_code ec;
  const auto rozmiar = std::filesystem::file_size(SciezkaFs(fSciezkaPlik), ec);
  std::size_t n = 0;
  fTekst.resize((ec ? 0 : static_cast<std::size_t>(rozmiar)) + 1);
  for (;;) {
    if (n == fTekst.size()) fTekst.resize(std::max<std::size_t>(2 * fTekst.size(), 1 << 16));
    const std::size_t ile = std::fread(fTekst.data() + n, 1, fTekst.size() - n, plik);
    if (ile == 0) break;
    n += ile;
  }
  fTekst.resize(n);
  const bool blad = std::ferror(plik) != 0;
  std::fclose(plik);
  if (blad) throw EBlad("Błąd odczytu pliku: " + fSciezkaPlik);

  // Each line is brought to its final text where it lies and moved to the
  // end of the rows before it, followed by "\n". No step makes a line
  // longer, so the rows never overtake the text still to be read.
  fTekst.resize(n + 1);
  char* t = fTekst.data();
  t[n] = '\0';
  std::size_t r = 0, w = 0;
  bool pierwsza = true;
  while (r < n) {
    const std::size_t e = static_cast<std::size_t>(ZnajdzKoniecLinii(t + r, t + n) - t);
    const bool maKoniec = e < n;
    std::size_t dalej = e;
    if (maKoniec) {
      dalej = e + 1;
      if (t[e] == '\r' && dalej < n && t[dalej] == '\n') ++dalej;  // CR LF is one break
    }
    const std::size_t dlugosc = PrzetworzLinie(t + r, e - r, pierwsza);
    pierwsza = false;
    // An empty line adds no row. Each other line starts a row of its own, so
    // a stray empty line inside the file cannot push the following lines'
    // fields into rows of one field each.
    if (dlugosc > 0) {
      if (fLiczbaWierszy % CO_ILE_WIERSZY == 0) fCoSzesnasty.push_back(w);
      std::memmove(t + w, t + r, dlugosc);
      t[w + dlugosc] = '\n';
      w += dlugosc + 1;
      ++fLiczbaWierszy;
      fOstatniBezKonca = !maKoniec;
    }
    r = dalej;
  }
  fTekst.resize(w);
  return true;
}

void TCsvFile::TBlok::resize(std::size_t aIle) {
  if (aIle > fPojemnosc) {
    auto nowe = std::make_unique_for_overwrite<char[]>(aIle);
    if (fRozmiar > 0) std::memcpy(nowe.get(), fDane.get(), fRozmiar);
    fDane = std::move(nowe);
    fPojemnosc = aIle;
  }
  fRozmiar = aIle;
}

std::size_t TCsvFile::PrzetworzLinie(char* aLinia, std::size_t aDlugosc, bool aPierwsza) const {
  if (fPrzetwarzajStrKod) KonwertujZnakiWMiejscu(aLinia, aDlugosc, kzCp852, kzCp1250);
  if (fZnakiZ != kzCp1250) KonwertujZnakiWMiejscu(aLinia, aDlugosc, fZnakiZ, kzCp1250);
  if (fPrzetwarzajUTF8) {
    // A byte-order mark has no code in the system code page; it would
    // become a "?" glued to the first field.
    if (aPierwsza && aDlugosc >= 3 && std::memcmp(aLinia, "\xEF\xBB\xBF", 3) == 0) {
      std::memmove(aLinia, aLinia + 3, aDlugosc - 3);
      aDlugosc -= 3;
    }
    aDlugosc = Utf8NaCp1250WMiejscu(aLinia, aDlugosc);
  }
  if (fUsuwajPodwojne) aDlugosc = UsunPodwojneCudzyslowy(aLinia, aDlugosc);
  ChronSeparatory(aLinia, aDlugosc);
  return aDlugosc;
}

std::size_t TCsvFile::UsunPodwojneCudzyslowy(char* aLinia, std::size_t aDlugosc) const {
  const char para[2] = {fZnakTxt, fZnakTxt};
  if (std::string_view(aLinia, aDlugosc).find(std::string_view(para, 2)) == std::string_view::npos) return aDlugosc;
  std::size_t w = 0;
  for (std::size_t i = 0; i < aDlugosc; ++i) {
    aLinia[w++] = aLinia[i];
    if (aLinia[i] == fZnakTxt && i + 1 < aDlugosc && aLinia[i + 1] == fZnakTxt) ++i;
  }
  if (w > 0 && aLinia[w - 1] == fZnakTxt) --w;
  if (w > 0 && aLinia[0] == fZnakTxt) {
    std::memmove(aLinia, aLinia + 1, w - 1);
    --w;
  }
  return w;
}

std::size_t TCsvFile::ZnakiWParach(std::string_view aLinia) const {
  const auto ile = static_cast<std::size_t>(std::count(aLinia.begin(), aLinia.end(), fZnakTxt));
  return ile - ile % 2;
}

void TCsvFile::ChronSeparatory(char* aLinia, std::size_t aDlugosc) const {
  // Inside quotes a comma becomes a point (a quoted amount "1234,56" keeps
  // its decimal mark as a point) and a point a comma. Any other separator
  // stays in its quoted value: the split passes over it.
  if (fSep != ',' && fSep != '.') return;
  const char zamiennik = fSep == ',' ? '.' : ',';
  // From one quote character to the next: a last one without its partner
  // opens nothing.
  const char* const koniec = aLinia + aDlugosc;
  for (const char* p = aLinia;;) {
    const char* const otwarcie = ZnajdzZnak(p, koniec, fZnakTxt);
    if (otwarcie == koniec) return;
    const char* const zamkniecie = ZnajdzZnak(otwarcie + 1, koniec, fZnakTxt);
    if (zamkniecie == koniec) return;
    for (const char* c = otwarcie + 1; (c = ZnajdzZnak(c, zamkniecie, fSep)) != zamkniecie; ++c)
      aLinia[c - aLinia] = zamiennik;
    p = zamkniecie + 1;
  }
}

std::string_view TCsvFile::Wiersz(std::size_t aNr) const {
  // Rows are mostly read one after another: from the last one looked at
  // (the next one begins behind its end), else from the nearest row whose
  // start is kept.
  const std::size_t znany = aNr / CO_ILE_WIERSZY * CO_ILE_WIERSZY;
  const char* t = fTekst.data();
  const auto koniecOd = [&](std::size_t aPoz) {
    return static_cast<std::size_t>(static_cast<const char*>(std::memchr(t + aPoz, '\n', fTekst.size() - aPoz)) - t);
  };
  std::size_t nr = znany, poz = fCoSzesnasty[aNr / CO_ILE_WIERSZY], koniec = 0;
  bool znanyKoniec = false;
  if (fKursorWiersz <= aNr && fKursorWiersz >= znany) {
    nr = fKursorWiersz;
    poz = fKursorPoz;
    koniec = fKursorKoniec;
    znanyKoniec = true;
  }
  for (; nr < aNr; ++nr) {
    poz = (znanyKoniec ? koniec : koniecOd(poz)) + 1;
    znanyKoniec = false;
  }
  if (!znanyKoniec) koniec = koniecOd(poz);
  fKursorWiersz = aNr;
  fKursorPoz = poz;
  fKursorKoniec = koniec;
  return std::string_view(t + poz, koniec - poz);
}

void TCsvFile::PodzielDo(std::size_t aNr, std::size_t aPole) const {
  if (aNr != fDzielony) {
    fDzielony = aNr;
    fTekstDzielonego = Wiersz(aNr);
    // A row of very many fields does not keep its table once it is done.
    if (fPola.capacity() > 4096) std::vector<std::string_view>().swap(fPola);
    fPola.clear();
    fStan = {};
    // Outside "," and "." (whose quoted separators were changed already) a
    // quoted separator stays in its value.
    if (fSep != ',' && fSep != '.') fStan.wParach = ZnakiWParach(fTekstDzielonego);
  }
  const std::string_view t = fTekstDzielonego;
  while (fPola.size() <= aPole && !fStan.koniec) {
    const std::size_t od = fStan.poz;
    std::size_t i = od;
    if (fStan.wParach == 0) {
      i = static_cast<std::size_t>(ZnajdzZnak(t.data() + od, t.data() + t.size(), fSep) - t.data());
    } else {
      for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == fZnakTxt && fStan.widziane < fStan.wParach) {
          ++fStan.widziane;
          fStan.wewnatrz = !fStan.wewnatrz;
        } else if (c == fSep && !fStan.wewnatrz) {
          break;
        }
      }
    }
    fPola.push_back(t.substr(od, i - od));
    if (i >= t.size())
      fStan.koniec = true;
    else
      fStan.poz = i + 1;
  }
}

std::string_view TCsvFile::GetPole(std::size_t aNrLinii, std::size_t aNrPola) const {
  if (aNrLinii >= fLiczbaWierszy) return {};
  if (aNrLinii + 1 == fLiczbaWierszy) fKolumnyOstatniego = std::max(fKolumnyOstatniego, aNrPola + 1);
  PodzielDo(aNrLinii, aNrPola);
  if (aNrPola >= fPola.size()) return {};
  const std::string_view pole = fPola[aNrPola];
  if (fMaksPole == 0 || pole.size() <= fMaksPole) return pole;
  fWierszUcietegoPola = aNrLinii;
  return pole.substr(0, fMaksPole);
}

std::string TCsvFile::TekstUcietegoPola(std::size_t aNrLinii) const {
  return "Wiersz " + std::to_string(aNrLinii + 1) + " ma pole dłuższe niż " + std::to_string(fMaksPole) +
         " bajtów – zaimportowano jego początek";
}

std::size_t TCsvFile::LiczbaPol(std::size_t aNrLinii) const {
  if (aNrLinii >= fLiczbaWierszy) return 0;
  const std::string_view t = aNrLinii == fDzielony ? fTekstDzielonego : Wiersz(aNrLinii);
  const std::size_t wParach = fSep != ',' && fSep != '.' ? ZnakiWParach(t) : 0;
  std::size_t ile = 1, widziane = 0;
  bool wewnatrz = false;
  for (const char c : t) {
    if (c == fZnakTxt && widziane < wParach) {
      ++widziane;
      wewnatrz = !wewnatrz;
    } else if (c == fSep && !wewnatrz) {
      ++ile;
    }
  }
  return ile;
}

std::string TCsvFile::TekstUcietegoWiersza() const {
  return "Ostatni wiersz pliku nie ma końca linii i ma " + std::to_string(LiczbaPol(fLiczbaWierszy - 1)) +
         " kolumn, a format czyta " + std::to_string(fKolumnyOstatniego) +
         " – plik może być niekompletny; wiersz nie został zaimportowany";
}

bool TCsvFile::WierszUciety(std::size_t aNrLinii) const {
  return fOstatniBezKonca && aNrLinii + 1 == fLiczbaWierszy && fKolumnyOstatniego > LiczbaPol(aNrLinii);
}
