// The Windows side of the platform unit. The program holds names as UTF-8;
// every call into the system takes them as UTF-16 (the "W" functions), so
// names in any language work whatever the ANSI code page is. Error codes
// are given as the errno values the rest of the program knows.

#include <windows.h>
// After windows.h, which they need.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>
#include <cstdlib>
#include <cwchar>

#include "core/uBledy.h"
#include "core/uPlatforma.h"

namespace fs = std::filesystem;

namespace {

std::wstring Szeroki(std::string_view aUtf8) {
  if (aUtf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, aUtf8.data(), static_cast<int>(aUtf8.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, aUtf8.data(), static_cast<int>(aUtf8.size()), w.data(), n);
  return w;
}

std::string Utf8(std::wstring_view aSzeroki) {
  if (aSzeroki.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, aSzeroki.data(), static_cast<int>(aSzeroki.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, aSzeroki.data(), static_cast<int>(aSzeroki.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// The errno value of a system error, for OpisBleduSystemu.
int KodErrno(DWORD aBlad) {
  switch (aBlad) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PRIVILEGE_NOT_HELD: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION: return ENOSYS;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER: return EINVAL;
    default: return EIO;
  }
}

int OstatniBlad() { return KodErrno(GetLastError()); }

// What CreateFileW needs for an fopen mode ("rb", "wb", "wbx", "ab", "r+b"…),
// and the flags of the C library's descriptor.
struct TOtwarcie {
  DWORD dostep = GENERIC_READ;
  DWORD tworzenie = OPEN_EXISTING;
  int flagi = _O_BINARY;
  std::string trybStrumienia;  // the mode without "x", which the system's C library does not know
};

TOtwarcie Otwarcie(const char* aTryb) {
  const std::string tryb(aTryb);
  const bool plus = tryb.find('+') != std::string::npos;
  const bool wylacznie = tryb.find('x') != std::string::npos;
  TOtwarcie o;
  switch (tryb.empty() ? 'r' : tryb[0]) {
    case 'w':
      o.dostep = GENERIC_WRITE | (plus ? GENERIC_READ : 0);
      o.tworzenie = wylacznie ? CREATE_NEW : CREATE_ALWAYS;
      o.flagi |= plus ? _O_RDWR : _O_WRONLY;
      break;
    case 'a':
      o.dostep = GENERIC_WRITE | (plus ? GENERIC_READ : 0);
      o.tworzenie = wylacznie ? CREATE_NEW : OPEN_ALWAYS;
      o.flagi |= (plus ? _O_RDWR : _O_WRONLY) | _O_APPEND;
      break;
    default:
      o.dostep = GENERIC_READ | (plus ? GENERIC_WRITE : 0);
      o.flagi |= plus ? _O_RDWR : _O_RDONLY;
      break;
  }
  for (char c : tryb)
    if (c != 'x') o.trybStrumienia.push_back(c);
  return o;
}

// Another process (a virus scanner, a reader of the settings) may hold the
// target open for a moment: a rename then fails and works a little later.
bool ChwilowaBlokada(DWORD aBlad) { return aBlad == ERROR_ACCESS_DENIED || aBlad == ERROR_SHARING_VIOLATION; }

BOOL PrzeniesZPonowieniem(const std::wstring& aZ, const std::wstring& aNa) {
  for (int proba = 0;; ++proba) {
    if (MoveFileExW(aZ.c_str(), aNa.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return TRUE;
    const DWORD blad = GetLastError();
    const DWORD atrybuty = GetFileAttributesW(aNa.c_str());
    const bool tylkoDoOdczytu = atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_READONLY);
    if (proba >= 50 || !ChwilowaBlokada(blad) || tylkoDoOdczytu) {
      SetLastError(blad);
      return FALSE;
    }
    Sleep(20);
  }
}

HANDLE UchwytPliku(std::FILE* aPlik) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(aPlik))); }

}  // namespace

fs::path SciezkaFs(std::string_view aUtf8) { return fs::path(Szeroki(aUtf8)); }

std::string TekstSciezki(const fs::path& aSciezka) { return Utf8(aSciezka.native()); }

std::vector<std::string> ArgumentyProgramu(int argc, char** argv) {
  int ile = 0;
  wchar_t** argumenty = CommandLineToArgvW(GetCommandLineW(), &ile);
  if (!argumenty) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> wynik;
  for (int i = 0; i < ile; ++i) wynik.push_back(Utf8(argumenty[i]));
  LocalFree(argumenty);
  return wynik;
}

namespace {

UINT gStronaKonsoli = 0;

void PrzywrocKonsole() {
  if (gStronaKonsoli != 0) SetConsoleOutputCP(gStronaKonsoli);
}

}  // namespace

void PrzygotujKonsole() {
  // The calling program reads the same bytes as on Linux: lines end in LF,
  // which a console shows as a new line just as well.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // Messages are UTF-8: the console shows them in its own code page only
  // when that is UTF-8. The console outlives us, so its page goes back.
  gStronaKonsoli = GetConsoleOutputCP();
  if (gStronaKonsoli != 0 && gStronaKonsoli != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) std::atexit(PrzywrocKonsole);
  else gStronaKonsoli = 0;
}

std::tm CzasLokalny(std::time_t aCzas) {
  std::tm lok{};
  localtime_s(&lok, &aCzas);
  return lok;
}

unsigned long IdProcesu() { return GetCurrentProcessId(); }

std::string KatalogKonfiguracjiUzytkownika() {
  const wchar_t* dane = _wgetenv(L"APPDATA");
  if (dane && *dane) return Utf8(dane) + "\\mt940zk";
  const wchar_t* profil = _wgetenv(L"USERPROFILE");
  return Utf8(profil && *profil ? profil : L"C:") + "\\AppData\\Roaming\\mt940zk";
}

bool NazwaPlikuDozwolona(std::string_view aNazwa) {
  if (aNazwa.find_first_of("<>:\"|?*") != std::string_view::npos) return false;
  if (!aNazwa.empty() && (aNazwa.back() == '.' || aNazwa.back() == ' ')) return false;
  // Names of devices, with any extension: "CON.txt" is the console.
  std::string rdzen(aNazwa.substr(0, aNazwa.find('.')));
  while (!rdzen.empty() && rdzen.back() == ' ') rdzen.pop_back();
  for (char& c : rdzen)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  for (const char* urzadzenie : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (rdzen == urzadzenie) return false;
  if (rdzen.size() == 4 && (rdzen.compare(0, 3, "COM") == 0 || rdzen.compare(0, 3, "LPT") == 0) && rdzen[3] >= '0' &&
      rdzen[3] <= '9')
    return false;
  return true;
}

std::string KluczNazwyPliku(const std::string& aNazwa) {
  std::wstring w = Szeroki(aNazwa);
  CharUpperBuffW(w.data(), static_cast<DWORD>(w.size()));
  return Utf8(w);
}

std::FILE* OtworzPlikSystemowy(const std::string& aSciezka, const char* aTryb) {
  const TOtwarcie o = Otwarcie(aTryb);
  // Shared for deleting too: an open file may still be replaced by a rename,
  // as on POSIX. Not inherited: files of a run must not leak into programs
  // it might start.
  const HANDLE h = CreateFileW(Szeroki(aSciezka).c_str(), o.dostep, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, o.tworzenie, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    errno = OstatniBlad();
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), o.flagi);
  if (fd < 0) {
    CloseHandle(h);
    errno = EMFILE;
    return nullptr;
  }
  std::FILE* plik = _fdopen(fd, o.trybStrumienia.c_str());
  if (!plik) {
    const int kod = errno;
    _close(fd);
    errno = kod;
  }
  return plik;
}

int ZapiszNaDysk(std::FILE* aPlik) {
  if (std::fflush(aPlik) != 0) return errno;
  const HANDLE h = UchwytPliku(aPlik);
  // A console or a pipe keeps nothing: only files are flushed.
  if (h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_DISK && !FlushFileBuffers(h)) return OstatniBlad();
  return 0;
}

int ZapiszNaDysk(const std::string& aSciezka) {
  const HANDLE h = CreateFileW(Szeroki(aSciezka).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return OstatniBlad();
  const int wynik = FlushFileBuffers(h) ? 0 : OstatniBlad();
  CloseHandle(h);
  return wynik;
}

int UstawPozycjePliku(std::FILE* aPlik, long long aPozycja) {
  return _fseeki64(aPlik, aPozycja, SEEK_SET) == 0 ? 0 : errno;
}

// NTFS keeps its folders in its journal, and renames are written through.
void ZapiszKatalogNaDysk(const std::string&) {}

int ZamienPlik(const std::string& aZ, const std::string& aNa) {
  const std::wstring z = Szeroki(aZ), na = Szeroki(aNa);
  if (PrzeniesZPonowieniem(z, na)) return 0;
  const DWORD blad = GetLastError();
  // A rename replaces a read-only file on POSIX; Windows refuses it. The
  // callers (backup copies) expect the POSIX way.
  const DWORD atrybuty = GetFileAttributesW(na.c_str());
  if (blad == ERROR_ACCESS_DENIED && atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_READONLY) &&
      !(atrybuty & FILE_ATTRIBUTE_DIRECTORY) && SetFileAttributesW(na.c_str(), atrybuty & ~FILE_ATTRIBUTE_READONLY)) {
    if (PrzeniesZPonowieniem(z, na)) return 0;
    SetFileAttributesW(na.c_str(), atrybuty);
  }
  return KodErrno(blad);
}

int DodajNazwePliku(const std::string& aZ, const std::string& aNa) {
  return CreateHardLinkW(Szeroki(aNa).c_str(), Szeroki(aZ).c_str(), nullptr) ? 0 : OstatniBlad();
}

std::size_t MaksymalnaDlugoscNazwy(const std::string& aKatalog) {
  DWORD maks = 0;
  const fs::path korzen = SciezkaFs(aKatalog.empty() ? "." : aKatalog).root_path();
  std::wstring k = korzen.empty() ? std::wstring() : korzen.native();
  if (!k.empty() && k.back() != L'\\' && k.back() != L'/') k.push_back(L'\\');
  if (!GetVolumeInformationW(k.empty() ? nullptr : k.c_str(), nullptr, 0, nullptr, &maks, nullptr, nullptr, 0))
    maks = 255;
  // The limit counts UTF-16 units; a name in bytes of UTF-8 is at least as
  // long, so this bound never lets a name through that the folder refuses.
  return maks;
}

// A new file takes the rights of its folder; the read-only attribute is
// refused before a file is replaced, so there is nothing to carry over.
void KopiujUprawnienia(const std::string&, std::FILE*) {}

bool MoznaZapisac(const std::string& aSciezka) {
  const std::wstring sciezka = Szeroki(aSciezka);
  const DWORD atrybuty = GetFileAttributesW(sciezka.c_str());
  if (atrybuty == INVALID_FILE_ATTRIBUTES) return false;
  if (!(atrybuty & FILE_ATTRIBUTE_DIRECTORY)) {
    if (atrybuty & FILE_ATTRIBUTE_READONLY) return false;
    // The rights of the file (its access list) say the rest.
    const HANDLE h = CreateFileW(sciezka.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(h);
    return true;
  }
  // A folder's read-only attribute means nothing; only creating a file
  // there tells whether its access list lets us (Program Files does not).
  for (int proba = 0; proba < 10; ++proba) {
    const std::wstring probny = Szeroki(TekstSciezki(fs::path(sciezka) / NazwaTymczasowa()));
    const HANDLE h = CreateFileW(probny.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

std::string SciezkaProgramu() {
  std::wstring sciezka(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, sciezka.data(), static_cast<DWORD>(sciezka.size()));
    if (n == 0) return {};
    if (n < sciezka.size()) {
      sciezka.resize(n);
      break;
    }
    sciezka.resize(sciezka.size() * 2);
  }
  // The real folder, also when the program was started through a link.
  std::error_code ec;
  const fs::path prawdziwa = fs::weakly_canonical(fs::path(sciezka), ec);
  return Utf8(ec ? sciezka : prawdziwa.native());
}

std::string UtworzKatalogPrywatny(const std::string& aPrzedrostek, int& aKodBledu) {
  // The folder takes the rights of the user's temporary folder, which only
  // that user may enter.
  for (int proba = 0; proba < 100; ++proba) {
    const std::string nazwa = NazwaTymczasowa();
    const std::string katalog = aPrzedrostek + nazwa.substr(9, 12);  // the random part
    if (CreateDirectoryW(Szeroki(katalog).c_str(), nullptr)) {
      aKodBledu = 0;
      return katalog;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      aKodBledu = OstatniBlad();
      return {};
    }
  }
  aKodBledu = EEXIST;
  return {};
}

namespace {

// One mutex of the system per file: named after its full path in lower case.
std::wstring NazwaBlokady(const std::wstring& aPlik) {
  std::wstring pelna(32768, L'\0');
  const DWORD n = GetFullPathNameW(aPlik.c_str(), static_cast<DWORD>(pelna.size()), pelna.data(), nullptr);
  pelna.resize(n > 0 && n < pelna.size() ? n : 0);
  if (pelna.empty()) pelna = aPlik;
  CharLowerBuffW(pelna.data(), static_cast<DWORD>(pelna.size()));
  std::uint64_t skrot = 14695981039346656037ull;  // FNV-1a
  for (wchar_t c : pelna) {
    skrot ^= static_cast<std::uint16_t>(c);
    skrot *= 1099511628211ull;
  }
  wchar_t tekst[17];
  std::swprintf(tekst, 17, L"%016llx", static_cast<unsigned long long>(skrot));
  return L"mt940zk-blokada-" + std::wstring(tekst);
}

}  // namespace

TBlokadaPliku::TBlokadaPliku(const std::string& aPlik) {
  // A lock on the file itself would keep it from being replaced by a rename
  // while it is held; a named mutex belongs to the name, as the lock must.
  const std::wstring plik = Szeroki(aPlik);
  const HANDLE h = CreateFileW(plik.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw EBlad("Nie można zablokować pliku: " + aPlik);
  CloseHandle(h);
  const std::wstring nazwa = NazwaBlokady(plik);
  // Global: also the calling programs that run as services see it.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\" + nazwa).c_str());
  if (!mutex) mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + nazwa).c_str());
  if (!mutex) throw EBlad("Nie można zablokować pliku: " + aPlik);
  // WAIT_ABANDONED: a holder ended without letting go; the lock is ours now.
  const DWORD wynik = WaitForSingleObject(mutex, INFINITE);
  if (wynik != WAIT_OBJECT_0 && wynik != WAIT_ABANDONED) {
    CloseHandle(mutex);
    throw EBlad("Nie można zablokować pliku: " + aPlik);
  }
  fUchwyt = reinterpret_cast<std::intptr_t>(mutex);
}

TBlokadaPliku::~TBlokadaPliku() {
  if (fUchwyt == -1) return;
  const HANDLE mutex = reinterpret_cast<HANDLE>(fUchwyt);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}
