#pragma once
// How a run drives each converter family: one adapter per driver of the
// format table, so the run itself is the same for every format.

#include <memory>
#include <string>

#include "core/uListaPlikImp.h"
#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"

class TKonwersja {
 public:
  virtual ~TKonwersja() = default;
  // The converter's own check of the names (shows its own message).
  virtual bool PlikiOk(const std::string& APlikOd, const std::string& APlikDo) = 0;
  // Opens what the driver opens, sets the progress range and converts.
  virtual bool Przetworz(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno) = 0;
  // The converter's report holds entries.
  virtual bool RaportMaWpisy() const = 0;
  // What the conversion wrote.
  virtual TZapisano Zapisano() const = 0;
};

// nullptr when the format has no converter in this build.
std::unique_ptr<TKonwersja> UtworzKonwersje(const TFormat& aFormat, IOknoPrzebiegu& aOkno);
