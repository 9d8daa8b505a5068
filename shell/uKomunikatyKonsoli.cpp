#include "shell/uKomunikatyKonsoli.h"

#include <iostream>

#include "core/oShowRaportRtf.h"

namespace {

std::string BezCr(std::string aTekst) {
  std::string wynik;
  for (std::size_t i = 0; i < aTekst.size(); ++i) {
    if (aTekst[i] != '\r') wynik.push_back(aTekst[i]);
    else if (i + 1 >= aTekst.size() || aTekst[i + 1] != '\n') wynik.push_back('\n');
  }
  return wynik;
}

}  // namespace

void TKomunikatyKonsoli::Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int) {
  std::cerr << (aRodzaj == kBlad ? "Błąd: " : "Informacja: ") << BezCr(aTekst) << std::endl;
}

bool TKomunikatyKonsoli::Zapytaj(const std::string& aTekst, int) {
  std::cerr << "Pytanie: " << BezCr(aTekst) << " [odpowiedź: Tak]" << std::endl;
  return true;
}

void TKomunikatyKonsoli::PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) {
  // A report can hold a million lines: they go out in large pieces, not
  // with a flush each.
  constexpr std::size_t PORCJA = 64 * 1024;
  std::string porcja = "--- " + aTytul + " ---\n";
  aRaport.KazdaLiniaPoz([&](std::string_view aLinia) {
    (porcja += BezCr(std::string(aLinia))) += '\n';
    if (porcja.size() >= PORCJA) {
      std::cerr.write(porcja.data(), static_cast<std::streamsize>(porcja.size()));
      porcja.clear();
    }
  });
  std::cerr.write(porcja.data(), static_cast<std::streamsize>(porcja.size()));
  std::cerr.flush();
  if (fPlikRaportu.empty()) return;
  try {
    aRaport.GetAsHtml(true, fPlikRaportu);
  } catch (const std::exception& e) {
    // The conversion itself went through; the caller learns from the message.
    Pokaz(kBlad, e.what(), 100);
  }
}
