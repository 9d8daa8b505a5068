/*
 * Checks the files before a run, and gathers the warnings of converters that keep no report.
 * Ostrzez keeps a warning only while its kind is within the limit; PokazOstrzezenia adds the
 * limit's closing warnings and shows everything as one message.
 */
#include "core/uKonwerterWlasny.h"

#include "core/uPliki.h"

bool SprawdzPlikiKonwersji(const std::string& APlikOd, const std::string& APlikDo) {
  if (!PlikIstnieje(APlikOd)) {
    KomInformacja("Brak pliku wejściowego: " + APlikOd, 100);
    return false;
  }
  if (APlikDo.empty()) {
    KomInformacja("Nie określono pliku wynikowego!", 100);
    return false;
  }
  return true;
}

void TKonwerterWlasny::PokazOstrzezenia() {
  for (auto& tekst : fLimitOstrzezen.Podsumowanie()) fOstrzezenia.push_back(std::move(tekst));
  if (fOstrzezenia.empty()) return;
  std::string tekst;
  // Warnings are joined with CRLF, with no separator before the first.
  for (const auto& o : fOstrzezenia) tekst += (tekst.empty() ? "" : "\r\n") + o;
  KomInformacja(tekst, 100);
}

void TKonwerterWlasny::Ostrzez(const std::string& aRodzaj, std::string aTekst) {
  if (fLimitOstrzezen.Przyjmij(aRodzaj)) fOstrzezenia.push_back(std::move(aTekst));
}
