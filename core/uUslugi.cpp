/*
 * Keeps one process-wide message layer behind a pointer that starts at a silent object. The silent
 * object drops messages and reports and answers every question true. Rebinding replaces the
 * pointer, and a null argument falls back to the silent object, so the pointer is never null and
 * the entry points call through it unchecked.
 */
#include "core/uUslugi.h"

namespace {

class TKomunikatyCiche : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu, const std::string&, int) override {}
  bool Zapytaj(const std::string&, int) override { return true; }
  void PokazRaport(const TfShowRaportRtf&, const std::string&) override {}
};

TKomunikatyCiche gCiche;
IKomunikaty* gKomunikaty = &gCiche;

}  // namespace

void UstawKomunikaty(IKomunikaty* aKomunikaty) { gKomunikaty = aKomunikaty ? aKomunikaty : &gCiche; }

IKomunikaty& Komunikaty() { return *gKomunikaty; }

void KomInformacja(const std::string& aTekst, int aRozmiar) { gKomunikaty->Pokaz(kInformacja, aTekst, aRozmiar); }

bool KomPytanie(const std::string& aTekst, int aRozmiar) { return gKomunikaty->Zapytaj(aTekst, aRozmiar); }

void KomBlad(const std::string& aTekst, int aRozmiar) { gKomunikaty->Pokaz(kBlad, aTekst, aRozmiar); }
