/*
 * Path and file helpers. They split and join names written either with "/" or the Windows way,
 * check whether files and folders exist, read sizes, set and clear the read-only state, measure
 * free space and give Polish texts for error codes. Copying goes through a temporary file:
 * KopiujPlik has KopiaTymczasowa check the source and the free space, copy into a temporary file
 * in the target's folder, push it to disk and compare sizes. ZamienPlik then gives the copy the
 * target's name, and ZapiszKatalogNaDysk keeps that name on disk.
 */
#include "core/uPliki.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/uBledy.h"
#include "core/uPlatforma.h"
#include "core/uTekst.h"
#include "core/uUslugi.h"

namespace fs = std::filesystem;

namespace {

// A path that begins with "/" is this platform's own and "/" alone parts it;
// one that begins with "\" is a network name parted by "\" alone; anything
// else may be a drive path ("\" and ":") or a relative one of this platform.
bool JestOgranicznikiem(char c, std::string_view aSciezka) {
  if (!aSciezka.empty() && aSciezka.front() == '/') return c == '/';
  if (!aSciezka.empty() && aSciezka.front() == '\\') return c == '\\';
  return c == '\\' || c == ':' || c == '/';
}

// Index of the last separator, or npos when there is none: "C:\dane\a.txt" gives 7, the "\" before
// "a"; in "/x:y" only "/" counts, so it gives 0.
std::size_t OstatniOgranicznik(std::string_view aSciezka) {
  for (std::size_t i = aSciezka.size(); i > 0; --i)
    if (JestOgranicznikiem(aSciezka[i - 1], aSciezka)) return i - 1;
  return std::string_view::npos;
}

// Only an ASCII letter followed by ":" counts: "1:" and "ą:" do not.
bool LiteraNapedu(std::string_view aSciezka) {
  return aSciezka.size() >= 2 && aSciezka[1] == ':' &&
         ((aSciezka[0] >= 'a' && aSciezka[0] <= 'z') || (aSciezka[0] >= 'A' && aSciezka[0] <= 'Z'));
}

// 0 also when the size cannot be read, as for a missing name or a folder.
std::uint64_t RozmiarPliku64(const std::string& aPlik) {
  std::error_code ec;
  const auto r = fs::file_size(SciezkaFs(aPlik), ec);
  return ec ? 0 : r;
}

}  // namespace

// "dane" and "dane\\x/y" take "/" ("dane/plik"); "C:" and "C:\dane" take "\\" ("C:\plik",
// "C:\dane\plik"). A folder that already ends with its separator gets no second one.
std::string PolaczSciezke(std::string_view aKatalog, std::string_view aNazwa) {
  if (aKatalog.empty()) return std::string(aNazwa);
  // A folder written the Windows way keeps "\\"; every other folder is this
  // platform's own, relative ones included, and takes "/".
  const bool windowsowy = aKatalog.find('/') == std::string_view::npos &&
                          (LiteraNapedu(aKatalog) || aKatalog.find('\\') != std::string_view::npos);
  const char sep = windowsowy ? '\\' : '/';
  std::string wynik(aKatalog);
  if (wynik.back() != sep) wynik.push_back(sep);
  return wynik + std::string(aNazwa);
}

// Whole text when there is no separator; empty when the path ends with one.
std::string NazwaZeSciezki(std::string_view aSciezka) {
  const std::size_t p = OstatniOgranicznik(aSciezka);
  return std::string(p == std::string_view::npos ? aSciezka : aSciezka.substr(p + 1));
}

// Keeps the closing separator: "a/b.txt" gives "a/", and "b.txt" gives an empty text.
std::string KatalogZeSciezki(std::string_view aSciezka) {
  const std::size_t p = OstatniOgranicznik(aSciezka);
  return p == std::string_view::npos ? std::string() : std::string(aSciezka.substr(0, p + 1));
}

// Separators here are "/", "\\" and ":" whatever the path begins with. A name whose only dot comes
// first, as ".profil", is kept whole; "raport.txt" gives "raport", cut where its last extension
// first appears.
std::string NazwaBezRozszerzenia(std::string_view aSciezka) {
  // On this platform both "/" and "\" part a path given by a calling program.
  std::string_view nazwa = aSciezka;
  const std::size_t p = nazwa.find_last_of("/\\:");
  if (p != std::string_view::npos) nazwa.remove_prefix(p + 1);
  const std::size_t kropka = nazwa.rfind('.');
  if (kropka == std::string_view::npos || kropka == 0) return std::string(nazwa);
  const std::string_view rozszerzenie = nazwa.substr(kropka);
  return std::string(nazwa.substr(0, nazwa.find(rozszerzenie)));
}

// Throws EBlad on an empty name and returns false when a folder cannot be made. One closing
// separator is dropped first. Names under three characters, as "C:" or "/", and names that are
// their own folder are taken as done. Otherwise the parent, which KatalogZeSciezki returns with
// its separator, is made first by recursion, and that recursion drops the separator again.
bool UtworzKatalogi(std::string_view aKatalog) {
  if (aKatalog.empty()) throw EBlad("Błąd tworzenia katalogu.");
  std::string katalog(aKatalog);
  if (katalog.size() > 1 && (katalog.back() == '/' || katalog.back() == '\\')) katalog.pop_back();
  if (katalog.size() < 3 || KatalogIstnieje(katalog) || KatalogZeSciezki(katalog) == katalog) return true;
  std::string rodzic = KatalogZeSciezki(katalog);
  if (!rodzic.empty() && !UtworzKatalogi(rodzic)) return false;
  std::error_code ec;
  fs::create_directory(SciezkaFs(katalog), ec);
  return !ec && KatalogIstnieje(katalog);
}

// Only absolute names are made: those starting with "/" or "\", or with a drive letter other than
// A and B. Relative names are left as they are. Throws when the folder is still missing
// afterwards.
void ZapewnijKatalog(std::string_view aKatalog) {
  if (aKatalog.empty()) return;
  const char c = aKatalog.front();
  const bool bezwzgledny = c == '/' || c == '\\' ||
                           (LiteraNapedu(aKatalog) && c != 'a' && c != 'A' && c != 'b' && c != 'B');
  if (!bezwzgledny || KatalogIstnieje(std::string(aKatalog))) return;
  UtworzKatalogi(aKatalog);
  if (!KatalogIstnieje(std::string(aKatalog))) throw EBlad("Nie można utworzyć katalogu: " + std::string(aKatalog));
}

std::string KatalogTymczasowy() {
  std::error_code ec;
  std::string katalog = TekstSciezki(fs::temp_directory_path(ec));
  // Falls back to "/tmp" when the system gives no temporary folder; the result always ends with a
  // separator.
  if (ec || katalog.empty()) katalog = "/tmp";
  if (katalog.back() != '/' && katalog.back() != fs::path::preferred_separator)
    katalog.push_back(static_cast<char>(fs::path::preferred_separator));
  return katalog;
}

bool PlikIstnieje(const std::string& aPlik) {
  std::error_code ec;
  return !aPlik.empty() && fs::is_regular_file(SciezkaFs(aPlik), ec);
}

bool KatalogIstnieje(const std::string& aKatalog) {
  std::error_code ec;
  return !aKatalog.empty() && fs::is_directory(SciezkaFs(aKatalog), ec);
}

// The low 32 bits read as signed: 3 GiB (0xC0000000) comes out negative, and 4 GiB + 5 bytes comes
// out as 5.
std::int32_t RozmiarPliku(const std::string& aPlik) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(RozmiarPliku64(aPlik) & 0xFFFFFFFFu));
}

namespace {

// Write rights for anyone; on Windows the read-only attribute clears them all.
constexpr fs::perms ZAPIS = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

}  // namespace

// Read-only means no write right for anyone; a missing name is not read-only.
bool TylkoDoOdczytu(const std::string& aPlik) {
  std::error_code ec;
  const fs::file_status st = fs::status(SciezkaFs(aPlik), ec);
  return !ec && fs::exists(st) && (st.permissions() & ZAPIS) == fs::perms::none;
}

// Setting clears every write right, clearing adds only the owner's. True without a change when the
// file is already so; false for anything but a regular file.
bool UstawTylkoDoOdczytu(const std::string& aPlik, bool aFlaga) {
  std::error_code ec;
  const fs::path plik = SciezkaFs(aPlik);
  const fs::file_status st = fs::status(plik, ec);
  if (ec || !fs::is_regular_file(st)) return false;
  const fs::perms tryb = st.permissions();
  const fs::perms nowy = aFlaga ? (tryb & ~ZAPIS) : (tryb | fs::perms::owner_write);
  if (nowy == tryb) return true;
  fs::permissions(plik, nowy, fs::perm_options::replace, ec);
  return !ec;
}

// A missing file is no error. A read-only one is made writable first; throws when the file is
// still there afterwards.
void UsunPlik(const std::string& aPlik) {
  if (!PlikIstnieje(aPlik)) return;
  bool usuniety = true;
  if (TylkoDoOdczytu(aPlik) && !UstawTylkoDoOdczytu(aPlik, false)) usuniety = false;
  if (usuniety) {
    std::error_code ec;
    fs::remove(SciezkaFs(aPlik), ec);
    usuniety = !PlikIstnieje(aPlik);
  }
  if (!usuniety) throw EBlad("Błąd podczas usuwania pliku: " + aPlik + ".");
}

bool CzyDyskietka(std::string_view aSciezka) {
  return LiteraNapedu(aSciezka) && (aSciezka[0] == 'A' || aSciezka[0] == 'a' || aSciezka[0] == 'B' || aSciezka[0] == 'b');
}

// Checks the letter, upper-casing it and throwing for anything but A to Z, and always answers that
// the drive is not ready. A floppy path therefore always ends in a "no disk" error in
// KopiaTymczasowa.
bool NapedGotowy(char aLitera) {
  if (aLitera >= 'a' && aLitera <= 'z') aLitera = static_cast<char>(aLitera - 32);
  if (aLitera < 'A' || aLitera > 'Z') throw EBlad("Błędny identyfikator napędu.");
  return false;  // no drive letters here
}

std::int64_t WolneMiejsceNapedu(char aLitera) {
  (void)aLitera;
  // -1: free space unknown.
  return -1;
}

// "/dane/nowy/x.txt" with "/dane/nowy" missing measures the volume of "/dane". The walk stops at
// the root even when that is no folder. Space is given as the available space, in KB, and -1 on
// any error.
std::int64_t WolneMiejsceKB(const std::string& aSciezka) {
  // The volume is the one of the nearest existing folder on the path.
  fs::path p = SciezkaFs(aSciezka).parent_path();
  std::error_code ec;
  if (p.empty()) p = ".";
  while (!p.empty() && !fs::is_directory(p, ec)) {
    if (p == p.parent_path()) break;
    p = p.parent_path();
  }
  if (p.empty()) return -1;
  const fs::space_info miejsce = fs::space(p, ec);
  if (ec || miejsce.available == static_cast<std::uintmax_t>(-1)) return -1;
  return static_cast<std::int64_t>(miejsce.available / 1024);
}

std::string OpisBleduSystemu(int aKod) {
  switch (aKod) {
    case ENOENT: return "Nie można odnaleźć określonego pliku.";
    case EACCES:
    case EPERM: return "Odmowa dostępu.";
    case ENOSPC: return "Za mało miejsca na dysku.";
    case EROFS: return "Nośnik jest chroniony przed zapisem.";
    case EISDIR: return "Podana nazwa jest nazwą katalogu.";
    case ENOTDIR: return "Nie można odnaleźć określonej ścieżki.";
    case EEXIST: return "Plik już istnieje.";
    case EIO: return "Błąd wejścia/wyjścia urządzenia.";
    case EFBIG: return "Plik jest za duży.";
    case ENAMETOOLONG: return "Nazwa pliku jest za długa.";
    default: break;
  }
  // Codes not listed get the C library's text for them.
  const char* opis = std::strerror(aKod);
  return opis ? std::string(opis) : "Error in GetErrorString(" + std::to_string(aKod) + ") : " + std::to_string(errno);
}

// Returns the name of a temporary file in aCel's folder that holds a full copy already pushed to
// disk. Every failure after that file is created removes it before throwing EBlad.
std::string KopiaTymczasowa(const std::string& aZrodlo, const std::string& aCel) {
  if (CzyDyskietka(aZrodlo) && !NapedGotowy(aZrodlo[0])) throw EBlad("Brak dyskietki źródłowej w stacji.");
  if (!PlikIstnieje(aZrodlo)) throw EBlad("Brak pliku źródłowego.");
  const std::uint64_t rozmiar = RozmiarPliku64(aZrodlo);
  if (CzyDyskietka(aCel)) {
    if (!NapedGotowy(aCel[0])) throw EBlad("Brak dyskietki w stacji.");
    if (WolneMiejsceNapedu(aCel[0]) < static_cast<std::int64_t>(rozmiar) + 100) throw EBlad("Brak miejsca na dyskietce.");
  } else {
    // A free space of 0 or -1 (unknown) skips the check. Sizes are compared in whole KB, so a
    // 1500-byte file needs 1 KB.
    const std::int64_t wolneKB = WolneMiejsceKB(aCel);
    if (wolneKB > 0 && wolneKB < static_cast<std::int64_t>(rozmiar / 1024)) throw EBlad("Brak miejsca na dysku docelowym.");
  }
  // A folder as target fails before any temporary file exists.
  if (KatalogIstnieje(aCel)) throw EBlad(OpisBleduSystemu(EISDIR));

  std::FILE* z = OtworzPlikSystemowy(aZrodlo, "rb");
  if (!z) throw EBlad(OpisBleduSystemu(errno));
  std::string tymczasowy;
  std::FILE* c = UtworzPlikTymczasowy(TekstSciezki(SciezkaFs(aCel).parent_path()), tymczasowy);
  if (!c) {
    const int kod = errno;
    std::fclose(z);
    throw EBlad(OpisBleduSystemu(kod));
  }
  int kod = 0;
  std::vector<char> bufor(1 << 16);
  std::size_t ile = 0;
  while (kod == 0 && (ile = std::fread(bufor.data(), 1, bufor.size(), z)) > 0)
    if (std::fwrite(bufor.data(), 1, ile, c) != ile) kod = errno ? errno : EIO;
  // A read error ends the loop like the end of the file; ferror tells them apart.
  if (kod == 0 && std::ferror(z)) kod = EIO;
  std::fclose(z);
  if (kod == 0) kod = ZapiszNaDysk(c);
  if (std::fclose(c) != 0 && kod == 0) kod = errno;
  std::error_code ec;
  // Compared after closing, so a copy cut short without an error code still fails.
  if (kod == 0 && RozmiarPliku64(tymczasowy) != rozmiar) {
    fs::remove(SciezkaFs(tymczasowy), ec);
    throw EBlad("Rozmiar po skopiowaniu pliku jest różny od rozmiaru pliku źródłowego.");
  }
  if (kod != 0) {
    fs::remove(SciezkaFs(tymczasowy), ec);
    throw EBlad(OpisBleduSystemu(kod));
  }
  return tymczasowy;
}

// With aKasujTylkoDoOdczytu false, a read-only target is refused as access denied; with true it is
// replaced by the rename. Any EBlad is shown through KomBlad, naming only the source, and turns
// into false.
bool KopiujPlik(const std::string& aZrodlo, const std::string& aCel, bool aKasujTylkoDoOdczytu) {
  try {
    if (!aKasujTylkoDoOdczytu && PlikIstnieje(aCel) && TylkoDoOdczytu(aCel)) throw EBlad(OpisBleduSystemu(EACCES));
    const std::string tymczasowy = KopiaTymczasowa(aZrodlo, aCel);
    // The copy takes the name in one step: aCel is the old file or the whole new one.
    if (const int kod = ZamienPlik(tymczasowy, aCel)) {
      std::error_code ec;
      fs::remove(SciezkaFs(tymczasowy), ec);
      throw EBlad(OpisBleduSystemu(kod));
    }
    const fs::path katalog = SciezkaFs(aCel).parent_path();
    // The folder goes to disk so that the new name itself survives.
    ZapiszKatalogNaDysk(katalog.empty() ? "." : TekstSciezki(katalog));
    return true;
  } catch (const EBlad& e) {
    KomBlad("Błąd kopiowania pliku: " + NazwaZeSciezki(aZrodlo) + "\r\r" + e.what());
    return false;
  }
}
