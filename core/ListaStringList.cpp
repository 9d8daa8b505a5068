/*
 * Copies each field text once into large arena blocks, and each row keeps only views into them.
 * Przechowaj does every copy for both DodajDoListy and DodajWiersz, the getters give empty or null
 * for indices out of range, and Clear frees all blocks, which ends the life of every view handed
 * out.
 */
#include "core/ListaStringList.h"

#include <cstring>

namespace {
constexpr std::size_t ROZMIAR_BLOKU = 1 << 20;
}

std::string_view TListaStringList::Przechowaj(std::string_view aTekst) {
  // Empty text takes no room and gives an empty view that points into no block.
  if (aTekst.empty()) return {};
  if (aTekst.size() > fWolneWBloku) {
    // A field longer than a block gets a block of its own; the rest of the
    // current block stays in use for the fields that follow.
    if (aTekst.size() > ROZMIAR_BLOKU / 4) {
      // Texts over a quarter block (262144 bytes) take this path even when they would fit a fresh
      // block.
      fBloki.push_back(std::make_unique<char[]>(aTekst.size()));
      std::memcpy(fBloki.back().get(), aTekst.data(), aTekst.size());
      return {fBloki.back().get(), aTekst.size()};
    }
    // Starting a shared block leaves the free tail of the previous one unused.
    fBloki.push_back(std::make_unique<char[]>(ROZMIAR_BLOKU));
    fWolne = fBloki.back().get();
    fWolneWBloku = ROZMIAR_BLOKU;
  }
  std::memcpy(fWolne, aTekst.data(), aTekst.size());
  const std::string_view kopia(fWolne, aTekst.size());
  fWolne += aTekst.size();
  fWolneWBloku -= aTekst.size();
  return kopia;
}

void TListaStringList::DodajDoListy(std::size_t aListIndex, std::string_view aTekst) {
  const std::string_view kopia = Przechowaj(aTekst);
  // Any index past the end appends at the end, so index 5 on a two-row table creates row 2.
  if (aListIndex < fWiersze.size())
    fWiersze[aListIndex].push_back(kopia);
  else
    fWiersze.push_back(TWiersz{kopia});
}

void TListaStringList::DodajWiersz(const std::vector<std::string_view>& aPola) {
  TWiersz wiersz;
  wiersz.reserve(aPola.size());
  for (const auto pole : aPola) wiersz.push_back(Przechowaj(pole));
  fWiersze.push_back(std::move(wiersz));
}

std::string_view TListaStringList::GetPole(std::size_t aListIndex, std::size_t aStringIndex) const {
  if (aListIndex >= fWiersze.size()) return {};
  const TWiersz& wiersz = fWiersze[aListIndex];
  return aStringIndex < wiersz.size() ? wiersz[aStringIndex] : std::string_view{};
}

const TListaStringList::TWiersz* TListaStringList::GetStringLista(std::size_t aListIndex) const {
  return aListIndex < fWiersze.size() ? &fWiersze[aListIndex] : nullptr;
}

std::size_t TListaStringList::GetStringListCount(std::size_t aListIndex) const {
  return aListIndex < fWiersze.size() ? fWiersze[aListIndex].size() : 0;
}

void TListaStringList::Clear() {
  fWiersze.clear();
  fBloki.clear();
  fWolne = nullptr;
  fWolneWBloku = 0;
}
