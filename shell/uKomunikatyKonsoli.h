#pragma once
// Messages where nobody can answer a dialog (the console program, a hidden
// start without a display): printed to standard error, questions take
// their default answer, a report's entries are printed as plain lines.

#include <string>

#include "core/uUslugi.h"

class TKomunikatyKonsoli : public IKomunikaty {
 public:
  // "-raport PLIK": the HTML document of a report that holds entries goes there.
  std::string fPlikRaportu;

  void Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int aRozmiar) override;
  bool Zapytaj(const std::string& aTekst, int aRozmiar) override;
  void PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) override;
};
