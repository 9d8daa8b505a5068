#include "core/CSVFile.h"

#include <algorithm>

#include "core/uPliki.h"
#include "core/uPlikTekstowy.h"
#include "core/uStronyKodowe.h"

TCsvFile::TCsvFile(std::string aSciezkaPlik, char aSeparator, char aZnakTxt, bool aPrzetwarzajStrKod,
                   bool aPrzetwarzajUTF8, bool aUsuwajPodwojne)
    : fSciezkaPlik(std::move(aSciezkaPlik)),
      fSep(aSeparator),
      fZnakTxt(aZnakTxt),
      fPrzetwarzajStrKod(aPrzetwarzajStrKod),
      fPrzetwarzajUTF8(aPrzetwarzajUTF8),
      fUsuwajPodwojne(aUsuwajPodwojne) {}

bool TCsvFile::Run() {
  fListaList.Clear();
  fNrLinia = 0;
  if (!PlikIstnieje(fSciezkaPlik)) fOpisBledu = "Podany plik nie istnieje";
  TCzytnikLinii plik(fSciezkaPlik);  // raises the file error of a missing or unreadable file
  while (plik.CzytajLinie(fLinia)) {
    PrzetworzLinie();
    ++fNrLinia;
  }
  return true;
}

void TCsvFile::PrzetworzLinie() {
  if (fPrzetwarzajStrKod) fLinia = Cp852NaCp1250(fLinia);
  if (fZnakiZ != kzCp1250) fLinia = KonwertujZnaki(fLinia, fZnakiZ, kzCp1250);
  if (fPrzetwarzajUTF8) {
    // A byte-order mark has no code in the system code page; it would
    // become a "?" glued to the first field.
    if (fNrLinia == 0 && fLinia.starts_with("\xEF\xBB\xBF")) fLinia.erase(0, 3);
    fLinia = Utf8NaCp1250(fLinia);
  }
  if (fUsuwajPodwojne) UsunPodwojneCudzyslowy(fLinia);
  ChronSeparatory(fLinia);
  // An empty line adds no row. Each other line starts a row of its own, so a
  // stray empty line inside the file cannot push the following lines' fields
  // into rows of one field each.
  if (fLinia.empty()) return;
  Podziel(fLinia, fPola);
  fListaList.DodajWiersz(fPola);
}

void TCsvFile::UsunPodwojneCudzyslowy(std::string& aLinia) const {
  const char para[2] = {fZnakTxt, fZnakTxt};
  if (aLinia.find(std::string_view(para, 2)) == std::string::npos) return;
  std::string wynik;
  wynik.reserve(aLinia.size());
  for (std::size_t i = 0; i < aLinia.size(); ++i) {
    wynik.push_back(aLinia[i]);
    if (aLinia[i] == fZnakTxt && i + 1 < aLinia.size() && aLinia[i + 1] == fZnakTxt) ++i;
  }
  if (!wynik.empty() && wynik.front() == fZnakTxt) wynik.erase(0, 1);
  if (!wynik.empty() && wynik.back() == fZnakTxt) wynik.pop_back();
  aLinia = std::move(wynik);
}

std::size_t TCsvFile::ZnakiWParach(std::string_view aLinia) const {
  const auto ile = static_cast<std::size_t>(std::count(aLinia.begin(), aLinia.end(), fZnakTxt));
  return ile - ile % 2;
}

void TCsvFile::ChronSeparatory(std::string& aLinia) const {
  // Inside quotes a comma becomes a point (a quoted amount "1234,56" keeps
  // its decimal mark as a point) and a point a comma. Any other separator
  // stays in its quoted value: the split passes over it.
  if (fSep != ',' && fSep != '.') return;
  const std::size_t wParach = ZnakiWParach(aLinia);
  if (wParach == 0) return;
  const char zamiennik = fSep == ',' ? '.' : ',';
  bool wewnatrz = false;
  std::size_t widziane = 0;
  for (char& c : aLinia) {
    if (c == fZnakTxt) {
      if (++widziane > wParach) break;
      wewnatrz = !wewnatrz;
    } else if (wewnatrz && c == fSep) {
      c = zamiennik;
    }
  }
}

void TCsvFile::Podziel(std::string_view aLinia, std::vector<std::string_view>& aPola) const {
  aPola.clear();
  if (aLinia.empty()) return;
  const std::size_t wParach = fSep == ',' || fSep == '.' ? 0 : ZnakiWParach(aLinia);
  if (wParach == 0) {
    std::size_t od = 0;
    for (;;) {
      const std::size_t p = aLinia.find(fSep, od);
      if (p == std::string_view::npos) {
        aPola.push_back(aLinia.substr(od));
        return;
      }
      aPola.push_back(aLinia.substr(od, p - od));
      od = p + 1;
    }
  }
  bool wewnatrz = false;
  std::size_t widziane = 0, od = 0;
  for (std::size_t i = 0; i < aLinia.size(); ++i) {
    const char c = aLinia[i];
    if (c == fZnakTxt && widziane < wParach) {
      ++widziane;
      wewnatrz = !wewnatrz;
    } else if (c == fSep && !wewnatrz) {
      aPola.push_back(aLinia.substr(od, i - od));
      od = i + 1;
    }
  }
  aPola.push_back(aLinia.substr(od));
}
