#include "core/oShowRaportRtf.h"

#include "core/uTekst.h"
#include "core/uUslugi.h"

TfShowRaportRtf::TfShowRaportRtf(std::string aTytul) : fTytul(std::move(aTytul)) {}

void TfShowRaportRtf::AddPoz(const std::string& aPoz, bool aWithSepLine, bool aError) {
  if (aPoz.empty()) return;
  fPozycje.push_back({aPoz, Teraz(), aWithSepLine, aError});
  if (aError) ++fErrorCount;
}

void TfShowRaportRtf::ShowRaport(const std::string& aTytul) const {
  if (fPozycje.empty()) return;
  Komunikaty().PokazRaport(*this, aTytul);
}

std::vector<std::string> TfShowRaportRtf::poz() const {
  std::vector<std::string> linie;
  if (fErrorCount > 0) linie.emplace_back(TEKST_BANERU_BLEDU);
  for (const auto& p : fPozycje) linie.push_back(FormatujDateCzas(p.czas) + "  " + p.tekst);
  return linie;
}
