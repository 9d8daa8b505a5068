// What both sides of the platform unit share: private temporary names.

#include "core/uPlatforma.h"

#include <atomic>
#include <cerrno>
#include <random>

namespace {

constexpr const char* PRZEDROSTEK_TYMCZASOWY = ".mt940zk-";
constexpr const char* PRZYROSTEK_TYMCZASOWY = ".tmp";

}  // namespace

std::string NazwaTymczasowa() {
  static std::atomic<unsigned> licznik{0};
  static const unsigned long long ziarno = [] {
    std::random_device rd;
    return (static_cast<unsigned long long>(rd()) << 32) ^ rd();
  }();
  std::mt19937_64 los(ziarno ^ (static_cast<unsigned long long>(IdProcesu()) << 20) ^ licznik.fetch_add(1));
  static const char* const cyfry = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string nazwa = PRZEDROSTEK_TYMCZASOWY;
  for (unsigned long long x = los(), i = 0; i < 12; ++i, x /= 36) nazwa.push_back(cyfry[x % 36]);
  return nazwa + PRZYROSTEK_TYMCZASOWY;
}

bool JestNazwaTymczasowa(const std::string& aNazwa) {
  const std::string p = PRZEDROSTEK_TYMCZASOWY, k = PRZYROSTEK_TYMCZASOWY;
  return aNazwa.size() > p.size() + k.size() && aNazwa.compare(0, p.size(), p) == 0 &&
         aNazwa.compare(aNazwa.size() - k.size(), k.size(), k) == 0;
}

int ZapiszPlikiNaDysk(const std::vector<std::string>& aPliki, std::size_t& aKtory) {
  aKtory = 0;
  // One sync of the whole file system: a file at a time waits for the
  // device once per file (a thousand account files took seconds, not a moment).
  if (aPliki.size() > 1 && ZapiszSystemPlikowNaDysk(aPliki.front())) return 0;
  // One by one, also to learn which file a failed sync concerns.
  for (std::size_t i = 0; i < aPliki.size(); ++i) {
    if (const int kod = ZapiszNaDysk(aPliki[i])) {
      aKtory = i;
      return kod;
    }
  }
  return 0;
}

std::FILE* UtworzPlikTymczasowy(const std::string& aKatalog, std::string& aSciezka) {
  const std::filesystem::path katalog = aKatalog.empty() ? std::filesystem::path(".") : SciezkaFs(aKatalog);
  for (int proba = 0; proba < 10; ++proba) {
    aSciezka = TekstSciezki(katalog / NazwaTymczasowa());
    // "x": a name someone took meanwhile is never opened, whatever it is.
    if (std::FILE* plik = OtworzPlikSystemowy(aSciezka, "wbx")) return plik;
    if (errno != EEXIST) break;
  }
  aSciezka.clear();
  return nullptr;
}
