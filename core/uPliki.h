#pragma once
// Paths, folders and careful file operations. File names are UTF-8.
// Paths keep the program's own rules for "/" and "\" so that names written
// by calling programs in either form are taken apart the same way.

#include <cstdint>
#include <string>
#include <string_view>

std::string PolaczSciezke(std::string_view aKatalog, std::string_view aNazwa);
std::string NazwaZeSciezki(std::string_view aSciezka);
std::string KatalogZeSciezki(std::string_view aSciezka);
std::string NazwaBezRozszerzenia(std::string_view aSciezka);
// Throws EBlad("Błąd tworzenia katalogu.") for an empty folder.
bool UtworzKatalogi(std::string_view aKatalog);
// Creates an absolute folder (or one with a drive letter) that is missing;
// throws EBlad when it cannot. Relative folders are left alone.
void ZapewnijKatalog(std::string_view aKatalog);
// The system temporary folder, with its trailing delimiter.
std::string KatalogTymczasowy();

bool PlikIstnieje(const std::string& aPlik);  // a regular file, not a folder
bool KatalogIstnieje(const std::string& aKatalog);
std::int32_t RozmiarPliku(const std::string& aPlik);
bool UstawTylkoDoOdczytu(const std::string& aPlik, bool aFlaga);
bool TylkoDoOdczytu(const std::string& aPlik);
// Deletes the file if it exists; throws EBlad("Błąd podczas usuwania pliku: X.").
void UsunPlik(const std::string& aPlik);
// Copies with checks; on failure shows "Błąd kopiowania pliku: ..." with
// KomBlad and returns false. aCel is at every moment the old file or the
// whole copy, never a part of it.
bool KopiujPlik(const std::string& aZrodlo, const std::string& aCel, bool aKasujTylkoDoOdczytu);
// The first step of KopiujPlik: a copy of aZrodlo under a new temporary name
// in the folder of aCel, on disk; returns that name. Throws EBlad with the
// reason when the copy cannot be made (nothing is left behind then).
std::string KopiaTymczasowa(const std::string& aZrodlo, const std::string& aCel);
// Drive letters exist only in names given as "A:..."; this platform has no
// floppy drives, so such a drive is never ready.
bool CzyDyskietka(std::string_view aSciezka);
bool NapedGotowy(char aLitera);
std::int64_t WolneMiejsceNapedu(char aLitera);
std::int64_t WolneMiejsceKB(const std::string& aSciezka);
std::string OpisBleduSystemu(int aKod);
