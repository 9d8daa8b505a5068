// The POSIX side of the platform unit: names are the bytes the program holds.

#include "core/uPlatforma.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "core/uBledy.h"

namespace fs = std::filesystem;

fs::path SciezkaFs(std::string_view aUtf8) { return fs::path(std::string(aUtf8)); }

std::string TekstSciezki(const fs::path& aSciezka) { return aSciezka.string(); }

std::vector<std::string> ArgumentyProgramu(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void PrzygotujKonsole() {}  // terminals here read UTF-8

std::tm CzasLokalny(std::time_t aCzas) {
  std::tm lok{};
  localtime_r(&aCzas, &lok);
  return lok;
}

unsigned long IdProcesu() { return static_cast<unsigned long>(getpid()); }

std::string KatalogKonfiguracjiUzytkownika() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string baza;
  if (xdg && *xdg == '/') {
    baza = xdg;
  } else {
    const char* dom = std::getenv("HOME");
    baza = std::string(dom && *dom ? dom : "/tmp") + "/.config";
  }
  return baza + "/mt940zk";
}

bool NazwaPlikuDozwolona(std::string_view) { return true; }  // any byte but "/" and NUL

std::string KluczNazwyPliku(const std::string& aNazwa) { return aNazwa; }

std::FILE* OtworzPlikSystemowy(const std::string& aSciezka, const char* aTryb) {
  std::FILE* plik = std::fopen(aSciezka.c_str(), aTryb);
  // Files of a run must not leak into programs it might start.
  if (plik) fcntl(fileno(plik), F_SETFD, FD_CLOEXEC);
  return plik;
}

int ZapiszNaDysk(std::FILE* aPlik) {
  if (std::fflush(aPlik) != 0) return errno;
  if (fsync(fileno(aPlik)) != 0 && errno != EINVAL) return errno;  // EINVAL: a device or pipe keeps nothing
  return 0;
}

int ZapiszNaDysk(const std::string& aSciezka) {
  const int fd = open(aSciezka.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int wynik = fsync(fd) != 0 && errno != EINVAL ? errno : 0;
  close(fd);
  return wynik;
}

int UstawPozycjePliku(std::FILE* aPlik, long long aPozycja) {
  return fseeko(aPlik, static_cast<off_t>(aPozycja), SEEK_SET) == 0 ? 0 : errno;
}

void ZapiszKatalogNaDysk(const std::string& aKatalog) {
  const int fd = open(aKatalog.empty() ? "." : aKatalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

int ZamienPlik(const std::string& aZ, const std::string& aNa) { return std::rename(aZ.c_str(), aNa.c_str()) == 0 ? 0 : errno; }

int DodajNazwePliku(const std::string& aZ, const std::string& aNa) {
  return link(aZ.c_str(), aNa.c_str()) == 0 ? 0 : errno;
}

std::size_t MaksymalnaDlugoscNazwy(const std::string& aKatalog) {
  errno = 0;
  const long n = pathconf(aKatalog.empty() ? "." : aKatalog.c_str(), _PC_NAME_MAX);
  return n > 0 ? static_cast<std::size_t>(n) : 255;
}

void KopiujUprawnienia(const std::string& aWzor, std::FILE* aPlik) {
  struct stat st {};
  if (stat(aWzor.c_str(), &st) != 0) return;
  (void)fchmod(fileno(aPlik), st.st_mode & 07777);
}

bool MoznaZapisac(const std::string& aSciezka) { return access(aSciezka.c_str(), W_OK) == 0; }

std::string SciezkaProgramu() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string UtworzKatalogPrywatny(const std::string& aPrzedrostek, int& aKodBledu) {
  std::string wzor = aPrzedrostek + "XXXXXX";
  // mkdtemp picks a name nobody holds and creates the folder for us alone.
  aKodBledu = mkdtemp(wzor.data()) ? 0 : errno;
  return aKodBledu == 0 ? wzor : std::string();
}

TBlokadaPliku::TBlokadaPliku(const std::string& aPlik) {
  for (;;) {
    const int fd = open(aPlik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw EBlad("Nie można zablokować pliku: " + aPlik);
    int wynik;
    do wynik = flock(fd, LOCK_EX);
    while (wynik != 0 && errno == EINTR);
    // The holder before us may have replaced the file: the lock of the old
    // one guards nothing any more, so we take the new one's.
    struct stat otwarty {}, pod_nazwa {};
    if (wynik == 0 && fstat(fd, &otwarty) == 0 && stat(aPlik.c_str(), &pod_nazwa) == 0 &&
        otwarty.st_dev == pod_nazwa.st_dev && otwarty.st_ino == pod_nazwa.st_ino) {
      fUchwyt = fd;
      return;
    }
    close(fd);
    if (wynik != 0) throw EBlad("Nie można zablokować pliku: " + aPlik);
  }
}

TBlokadaPliku::~TBlokadaPliku() {
  if (fUchwyt >= 0) close(static_cast<int>(fUchwyt));  // closing releases the lock
}

