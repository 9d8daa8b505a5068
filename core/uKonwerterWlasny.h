#pragma once
// Converters that carry their own loop instead of an engine's hooks: the
// first-generation MT940 converters and the XML converter (driver A: the run
// opens the input and the output and passes both), and the first-generation
// CSV converters (driver B: the run opens the output, the converter reads its
// input by name). They keep no report and speak through the message entry
// points; they produce the same import line as the engines.

#include <string>
#include <vector>

#include "core/oShowRaportRtf.h"
#include "core/uUslugi.h"

class TCzytnikLinii;
class TPlikWyjsciowy;

// The check every converter with a name check makes before a run: the input
// exists, an output name is given. Shows its own message. Whether the input
// can be read is the run's check: a delete-only start does not need it.
bool SprawdzPlikiKonwersji(const std::string& APlikOd, const std::string& APlikDo);

class TKonwerterWlasny {
 public:
  explicit TKonwerterWlasny(IWlasciciel& aOwner) : fOkno(aOwner) {}
  virtual ~TKonwerterWlasny() = default;
  TKonwerterWlasny(const TKonwerterWlasny&) = delete;
  TKonwerterWlasny& operator=(const TKonwerterWlasny&) = delete;

  // What a conversion that went through still has to tell (statements that
  // do not add up): the engines' report entries, for converters that keep no
  // report. Texts UTF-8.
  const std::vector<std::string>& Ostrzezenia() const { return fOstrzezenia; }
  // Adds a closing warning for each kind that went over its limit, then
  // shows them all at once, in one message, when there are any.
  void PokazOstrzezenia();

 protected:
  // One more warning of kind aRodzaj; beyond the limit of a kind
  // (TLimitWpisow) they are only counted, in one closing warning.
  void Ostrzez(const std::string& aRodzaj, std::string aTekst);

  IWlasciciel& fOkno;
  std::vector<std::string> fOstrzezenia;
  TLimitWpisow fLimitOstrzezen;
};

// Driver A. The input is open at its start, the output created empty; the
// caller closes both. Steps the progress once per input line, lets events
// through and stops when the owner asks to.
class TKonwerterA : public TKonwerterWlasny {
 public:
  using TKonwerterWlasny::TKonwerterWlasny;
  virtual bool PlikiOk(const std::string& APlikOd, const std::string& APlikDo) {
    return SprawdzPlikiKonwersji(APlikOd, APlikDo);
  }
  virtual bool Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) = 0;
};

// Driver B. No name check before the run; the output is created empty and
// closed by the caller.
class TKonwerterB : public TKonwerterWlasny {
 public:
  using TKonwerterWlasny::TKonwerterWlasny;
  virtual bool Prztworz(const std::string& aPlikOd, TPlikWyjsciowy& aWyjscie) = 0;
};
