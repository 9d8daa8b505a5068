// Starting and waiting for programs in tests, Windows side: the arguments
// travel as one UTF-16 command line, quoted the way programs split it.

#include <windows.h>

#include <chrono>
#include <map>
#include <mutex>

#include "core/uPlatforma.h"
#include "tests/support/TestSupport.h"

namespace {

// UTF-8 becomes UTF-16 through the path type's native form.
std::wstring Szeroki(const std::string& aUtf8) { return SciezkaFs(aUtf8).native(); }

// One argument as CommandLineToArgvW and the C runtime read it back.
std::wstring Zacytowany(const std::wstring& aArgument) {
  if (!aArgument.empty() && aArgument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return aArgument;
  std::wstring wynik = L"\"";
  std::size_t ukosniki = 0;
  for (wchar_t c : aArgument) {
    if (c == L'\\') {
      ++ukosniki;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    wynik.append(c == L'"' ? ukosniki * 2 + 1 : ukosniki, L'\\');
    ukosniki = 0;
    wynik.push_back(c);
  }
  wynik.append(ukosniki * 2, L'\\');  // before the closing quote
  return wynik + L"\"";
}

// The handle is inheritable so the child receives it. An empty name opens the NUL device, an
// existing file is truncated, and failure gives INVALID_HANDLE_VALUE.
HANDLE PlikDlaProcesu(const std::string& aPlik) {
  SECURITY_ATTRIBUTES sa{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const std::wstring nazwa = aPlik.empty() ? L"NUL" : Szeroki(aPlik);
  return CreateFileW(nazwa.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The environment of this process without the variables named.
std::wstring Srodowisko(const std::vector<std::string>& aBez) {
  // The block is "NAME=value\0" entries closed by an extra \0. The check is a prefix match that
  // ignores case and includes "=", so dropping PATH leaves PATHEXT.
  std::wstring blok;
  wchar_t* zmienne = GetEnvironmentStringsW();
  for (const wchar_t* p = zmienne; *p; p += wcslen(p) + 1) {
    const std::wstring zmienna = p;
    bool pominiete = false;
    for (const auto& b : aBez) {
      const std::wstring nazwa = Szeroki(b) + L"=";
      pominiete = pominiete || _wcsnicmp(zmienna.c_str(), nazwa.c_str(), nazwa.size()) == 0;
    }
    if (!pominiete) blok += zmienna + L'\0';
  }
  FreeEnvironmentStringsW(zmienne);
  return blok + L'\0';
}

// Guards gProcesy.
std::mutex gProcesyMutex;
// Process id to process handle, from UruchomWTle until Czekaj takes it out.
std::map<int, HANDLE> gProcesy;

}  // namespace

int UruchomWTle(const std::string& aProgram, const std::vector<std::string>& aArgumenty, const std::string& aWyjscie,
                const std::string& aBledy, const std::vector<std::string>& aBezZmiennych) {
  // The command line starts with the program itself, quoted the same way as the arguments.
  std::wstring linia = Zacytowany(Szeroki(aProgram));
  for (const auto& a : aArgumenty) linia += L" " + Zacytowany(Szeroki(a));
  // Standard input reads from NUL.
  const HANDLE wyjscie = PlikDlaProcesu(aWyjscie), bledy = PlikDlaProcesu(aBledy), wejscie = PlikDlaProcesu({});
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = wejscie;
  si.hStdOutput = wyjscie;
  si.hStdError = bledy;
  PROCESS_INFORMATION pi{};
  std::wstring srodowisko = Srodowisko(aBezZmiennych);
  // CreateProcessW may write into the command line, hence linia.data(). Handle inheritance is on
  // so the three std handles reach the child, and the environment block is UTF-16.
  const BOOL uruchomiony = CreateProcessW(Szeroki(aProgram).c_str(), linia.data(), nullptr, nullptr, TRUE,
                                          CREATE_UNICODE_ENVIRONMENT, srodowisko.data(), nullptr, &si, &pi);
  // The child holds its own copies, so the parent's are closed whether or not the start succeeded.
  for (HANDLE h : {wyjscie, bledy, wejscie})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  // A failed start gives −1, for which Czekaj finds no entry and returns −1000.
  if (!uruchomiony) return -1;
  CloseHandle(pi.hThread);
  std::lock_guard<std::mutex> blokada(gProcesyMutex);
  gProcesy[static_cast<int>(pi.dwProcessId)] = pi.hProcess;
  return static_cast<int>(pi.dwProcessId);
}

// The handle is removed from the map, so each pid can be waited for only once; an unknown pid
// gives −1000.
int Czekaj(int aPid, int aLimitSekund) {
  HANDLE proces = nullptr;
  {
    std::lock_guard<std::mutex> blokada(gProcesyMutex);
    const auto p = gProcesy.find(aPid);
    if (p == gProcesy.end()) return -1000;
    proces = p->second;
    gProcesy.erase(p);
  }
  int wynik = -1000;
  if (WaitForSingleObject(proces, aLimitSekund > 0 ? static_cast<DWORD>(aLimitSekund) * 1000 : INFINITE) ==
      WAIT_TIMEOUT) {
    TerminateProcess(proces, 1);
    WaitForSingleObject(proces, INFINITE);
    wynik = -9;  // as a program killed on POSIX
  } else {
    DWORD kod = 0;
    // If the exit code cannot be read, the result stays −1000.
    if (GetExitCodeProcess(proces, &kod)) wynik = static_cast<int>(kod);
  }
  CloseHandle(proces);
  return wynik;
}
