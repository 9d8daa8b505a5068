#pragma once
// What the fuzz targets share: a private working folder (in memory where the
// system has one: the runs write files thousands of times a second) and the
// check of an invariant, which stops the fuzzer with the input that broke it.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#define SPRAWDZ(warunek)                                                                  \
  do {                                                                                    \
    if (!(warunek)) {                                                                     \
      std::fprintf(stderr, "%s:%d: niezmiennik naruszony: %s\n", __FILE__, __LINE__, #warunek); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (false)

// A folder of this process's own, made once; removed when the process ends.
inline const std::string& KatalogRoboczy() {
  static const std::string katalog = [] {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path baza = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path k = baza / ("mt940zk-fuzz-" + std::to_string(getpid()));
    fs::create_directories(k);
    static const struct TSprzatanie {
      fs::path sciezka;
      ~TSprzatanie() {
        std::error_code e;
        fs::remove_all(sciezka, e);
      }
    } sprzatanie{k};
    return k.string();
  }();
  return katalog;
}

// Writes bytes to a file, replacing it.
inline void ZapiszBajty(const std::string& aPlik, const std::string& aTresc) {
  std::FILE* f = std::fopen(aPlik.c_str(), "wb");
  SPRAWDZ(f != nullptr);
  SPRAWDZ(std::fwrite(aTresc.data(), 1, aTresc.size(), f) == aTresc.size());
  SPRAWDZ(std::fclose(f) == 0);
}
