// Starting and waiting for programs in tests, POSIX side.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "tests/support/TestSupport.h"

// Returns the child's pid, or −1 if fork fails, and does not wait for it. argv points into the
// caller's strings; the child gets its own copy of memory, so those pointers stay valid until
// execv.
int UruchomWTle(const std::string& aProgram, const std::vector<std::string>& aArgumenty, const std::string& aWyjscie,
                const std::string& aBledy, const std::vector<std::string>& aBezZmiennych) {
  // Everything exec needs is made before fork: the child only calls what is safe there.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(aProgram.c_str()));
  for (const auto& a : aArgumenty) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // An empty file name sends that stream to /dev/null.
  const std::string out = aWyjscie.empty() ? "/dev/null" : aWyjscie, err = aBledy.empty() ? "/dev/null" : aBledy;
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& zmienna : aBezZmiennych) unsetenv(zmienna.c_str());
    // _exit rather than exit, so the child does not run the parent's exit handlers or flush stdio
    // buffers copied from the parent. 127 marks a failed redirect or exec.
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
    execv(aProgram.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// With a positive limit it polls every 10 ms and sends SIGKILL when time runs out. The result is
// the exit status, a negative signal number (−9 after the kill), or −1000.
int Czekaj(int aPid, int aLimitSekund) {
  int status = 0;
  pid_t p = 0;
  if (aLimitSekund > 0) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(aLimitSekund);
    while ((p = waitpid(aPid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < koniec) usleep(10'000);
    if (p == 0) kill(aPid, SIGKILL);
  }
  // A blocking wait is still needed unless the poll already collected the child: with no limit,
  // after the kill, or when polling failed.
  if (p != aPid && waitpid(aPid, &status, 0) != aPid) return -1000;
  return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
}
