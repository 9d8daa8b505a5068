#pragma once
// Which formats a statement file looks like: the first part of the file is
// searched for the markers each format's converter relies on (field tags,
// sub-field separators, record codes, column titles, XML tags). The markers
// of a format live with its row of the format table; this unit only weighs
// them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where a marker must stand.
enum class TMiejsce { Gdziekolwiek, PoczatekLinii, KoniecLinii };

// One marker. In the pattern "#" stands for any digit and "@" for the side
// mark "C" or "D"; every other byte stands for itself.
struct TZnacznik {
  const char* wzorzec;
  const char* opis;  // evidence for people, UTF-8; nullptr: not worth saying
  int waga;          // 0: the file must have it; more: how much it tells
  TMiejsce miejsce = TMiejsce::Gdziekolwiek;
};

struct TCechyFormatu {
  const char* rodzina;  // "MT940", "CSV z ','", "XML" — the first words of the evidence
  std::vector<TZnacznik> znaczniki;
  // The weighed markers stand in lines this text starts (":61:" for the
  // operations of a statement): a file without it, a statement of a quiet
  // day, fits on the markers of weight 0 alone. nullptr: the file needs one
  // of them always; "": never, they only rank.
  const char* cechyGdy = nullptr;
};

// How a file fits one format: it has every marker of weight 0 and, where
// the format has weighed markers (and the file the text they need), at
// least one of them. The more weight, the better the fit.
struct TDopasowanie {
  bool pasuje = false;
  int punkty = 0;
  std::string dowody;  // "MT940, podpola z '~', …"
};
TDopasowanie Dopasuj(std::string_view aPoczatek, const TCechyFormatu& aCechy);

// A marker's pattern found where it must stand.
bool ZawieraZnacznik(std::string_view aTekst, const TZnacznik& aZnacznik);

// How much of a file the recognition looks at.
inline constexpr std::size_t ROZMIAR_ROZPOZNANIA = 64 * 1024;
// The first aIle bytes of a file (fewer when it is shorter); empty when it
// cannot be read.
std::string PoczatekPliku(const std::string& aPlik, std::size_t aIle = ROZMIAR_ROZPOZNANIA);
