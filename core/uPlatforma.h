#pragma once
// What the program needs of the operating system where Windows and POSIX
// differ: files opened by UTF-8 names, data pushed down to the disk, a file
// replaced by another in one step, private temporary names, locks among
// processes, the command line, the console, the local time. Everything else
// uses the standard library. uPlatforma.cpp holds what both sides share;
// uPlatformaPosix.cpp and uPlatformaWindows.cpp are the two sides, and the
// build takes the one of its system.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A path of the file system for a UTF-8 name, and the UTF-8 name of a path.
// Every path made from a name of the program goes through these: on Windows
// a path made from a plain string would read it in the ANSI code page.
std::filesystem::path SciezkaFs(std::string_view aUtf8);
std::string TekstSciezki(const std::filesystem::path& aSciezka);

// The program's arguments as UTF-8, argument 0 first. On Windows they come
// from the UTF-16 command line, whatever the ANSI code page holds.
std::vector<std::string> ArgumentyProgramu(int argc, char** argv);
// Lets UTF-8 texts on standard output and error read right in a console.
void PrzygotujKonsole();

// Broken-down local time of a moment.
std::tm CzasLokalny(std::time_t aCzas);

// A number of the running process (for names that must differ among processes).
unsigned long IdProcesu();

// The folder of this user's own settings: $XDG_CONFIG_HOME/mt940zk (or
// ~/.config/mt940zk) on POSIX, %APPDATA%\mt940zk on Windows.
std::string KatalogKonfiguracjiUzytkownika();

// A file name as the file system tells names apart: itself on POSIX, in
// upper case on Windows, where "WYCIĄG.BK1" names the file "wyciąg.bk1".
std::string KluczNazwyPliku(const std::string& aNazwa);

// A name the file system takes as a plain file name inside a folder: on
// Windows no stream (":"), no wildcard or device name (CON, NUL, COM1…)
// and no trailing dot or blank, which Windows drops. The caller checks
// the rest ("/", "\", "..", control characters).
bool NazwaPlikuDozwolona(std::string_view aNazwa);

// Opens a file by its UTF-8 name with an fopen mode ("wbx" creates it and
// fails when the name is taken). nullptr with errno set on failure.
std::FILE* OtworzPlikSystemowy(const std::string& aSciezka, const char* aTryb);

// Moves the file's position to byte aPozycja, also beyond 2 GB. 0, or the
// error code.
int UstawPozycjePliku(std::FILE* aPlik, long long aPozycja);

// Writes the file's buffers out and waits until the device holds them, so
// that a power loss after the return cannot take them. 0, or the error code.
int ZapiszNaDysk(std::FILE* aPlik);
// The same for a file given by name (one written by other means).
int ZapiszNaDysk(const std::string& aSciezka);
// The same for the closed files aPliki, side by side, which costs far less
// than one wait after another. 0, or the error code of the first file (in
// their order) that failed; aKtory then gets its index.
int ZapiszPlikiNaDysk(const std::vector<std::string>& aPliki, std::size_t& aKtory);
// Keeps the folder's own changes (a new name, a rename) on disk. Failures
// are not reported: some file systems cannot sync a folder at all.
void ZapiszKatalogNaDysk(const std::string& aKatalog);

// Gives the file aZ the name aNa in one step, replacing a file of that name:
// at every moment aNa is the old file or the new one. 0, or the error code.
int ZamienPlik(const std::string& aZ, const std::string& aNa);

// Gives the file aZ the further name aNa (a new name, not a copy): both
// names then hold the same file. 0, or the error code (some file systems
// have no such names).
int DodajNazwePliku(const std::string& aZ, const std::string& aNa);

// A file name that no other process or call of this one uses: for temporary
// files beside the files they become. Hidden, short, ending in ".tmp".
std::string NazwaTymczasowa();
// Whether a name is one NazwaTymczasowa gives.
bool JestNazwaTymczasowa(const std::string& aNazwa);
// Creates a new file of such a name in the folder aKatalog for writing
// ("wb"); aSciezka gets its path. nullptr with errno set when it cannot.
std::FILE* UtworzPlikTymczasowy(const std::string& aKatalog, std::string& aSciezka);

// The longest file name (bytes) that the folder takes.
std::size_t MaksymalnaDlugoscNazwy(const std::string& aKatalog);

// The access rights of the existing file aWzor given to the open file aPlik:
// a file replaced by a new one keeps them. Nothing when aWzor is missing.
void KopiujUprawnienia(const std::string& aWzor, std::FILE* aPlik);

// This process may write the file (or, for a folder, create files in it).
bool MoznaZapisac(const std::string& aSciezka);

// Full path of the running executable; empty when the system does not say.
std::string SciezkaProgramu();

// Creates a new folder, with a fresh name beginning with aPrzedrostek (a
// path), that only this user may enter; returns its path. 0 on success or
// the error code in aKodBledu.
std::string UtworzKatalogPrywatny(const std::string& aPrzedrostek, int& aKodBledu);

// An exclusive lock on a file among the processes of this system, held while
// the object lives: other holders wait. The file is created empty when it is
// missing. The lock belongs to the name: a holder may replace the file by a
// rename, and the next holder gets the new file. Throws EBlad when the file
// cannot be opened.
class TBlokadaPliku {
 public:
  explicit TBlokadaPliku(const std::string& aPlik);
  ~TBlokadaPliku();
  TBlokadaPliku(const TBlokadaPliku&) = delete;
  TBlokadaPliku& operator=(const TBlokadaPliku&) = delete;

 private:
  std::intptr_t fUchwyt = -1;
};
