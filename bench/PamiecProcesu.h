#pragma once
// The process's memory as Linux reports it, for the benchmarks.

#include <fstream>
#include <string>

namespace bench {

// kB of a line of /proc/self/status ("VmHWM:", "VmRSS:"); -1 without it.
inline long long PoleStatusuKB(const std::string& aPole) {
  std::ifstream f("/proc/self/status");
  std::string linia;
  while (std::getline(f, linia))
    if (linia.rfind(aPole, 0) == 0) return std::stoll(linia.substr(aPole.size()));
  return -1;
}

// The peak from now on: the kernel forgets the earlier one. False where it
// refuses.
inline bool ZerujSzczytPamieci() {
  std::ofstream f("/proc/self/clear_refs");
  f << "5";
  f.flush();
  return static_cast<bool>(f);
}

}  // namespace bench
