// What both sides of the platform unit share: private temporary names.

#include "core/uPlatforma.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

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
  // Each sync waits for the device, and the file system joins the waits of
  // syncs that come together: a thousand account files synced one after
  // another took seconds, side by side a small part of one.
  constexpr std::size_t WATKOW = 16;
  std::atomic<std::size_t> nastepny{0};
  std::mutex straznik;
  int kod = 0;
  aKtory = 0;
  const auto synchronizuj = [&] {
    for (std::size_t i; (i = nastepny++) < aPliki.size();) {
      if (const int blad = ZapiszNaDysk(aPliki[i])) {
        const std::lock_guard<std::mutex> blokada(straznik);
        if (kod == 0 || i < aKtory) {
          kod = blad;
          aKtory = i;
        }
      }
    }
  };
  std::vector<std::thread> watki;
  try {
    while (watki.size() + 1 < std::min(aPliki.size(), WATKOW)) watki.emplace_back(synchronizuj);
  } catch (const std::system_error&) {
    // Fewer helpers: the files are synced all the same.
  }
  synchronizuj();
  for (auto& w : watki) w.join();
  return kod;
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
