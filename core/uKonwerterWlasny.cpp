#include "core/uKonwerterWlasny.h"

#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"

bool SprawdzPlikiKonwersji(const std::string& APlikOd, const std::string& APlikDo) {
  if (!PlikIstnieje(APlikOd)) {
    KomInformacja("Brak pliku wejściowego: " + APlikOd, 100);
    return false;
  }
  // A file we may not read is as good as missing: say so before the run
  // starts instead of failing in the middle of it.
  try {
    TCzytnikLinii proba(APlikOd);
  } catch (const std::exception& e) {
    KomInformacja(e.what(), 100);
    return false;
  }
  if (APlikDo.empty()) {
    KomInformacja("Nie określono pliku wynikowego!", 100);
    return false;
  }
  return true;
}
