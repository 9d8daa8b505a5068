#pragma once
// Code pages. Bank data lives as Windows-1250 bytes from the moment a line is
// read until it is written; messages, settings and file names are UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Columns of the Polish-letter table.
enum TKolumnaZnakow : int { kzCp1250 = 0, kzCp852 = 1, kzIso88592 = 2, kzMazovia = 3 };

// 18 Polish letters (Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż) in four code pages.
extern const std::array<std::array<std::uint8_t, 4>, 18> TabelaZnakowPL;

// Replaces each byte found in column aZ by the byte of column aNa of the
// first row that holds it; the length never changes.
std::string KonwertujZnaki(std::string_view aTekst, int aZ, int aNa);
void KonwertujZnakiWMiejscu(char* aTekst, std::size_t aDlugosc, int aZ, int aNa);
// The same into aCel, which keeps its memory from line to line.
void KonwertujZnaki(std::string_view aTekst, int aZ, int aNa, std::string& aCel);
std::string Cp852NaCp1250(std::string_view aTekst);

std::string Cp1250NaUtf8(std::string_view aTekst);
// Characters that Windows-1250 lacks become "?". Invalid UTF-8 bytes too.
std::string Utf8NaCp1250(std::string_view aTekst);
// The same where the text lies (the result is never longer); its new length.
std::size_t Utf8NaCp1250WMiejscu(char* aTekst, std::size_t aDlugosc);

// Upper case of Windows-1250 text, Polish (and other Central European)
// letters included.
extern const std::array<char, 256> DUZE_CP1250;
inline char DuzaLiteraCp1250(char c) { return DUZE_CP1250[static_cast<std::uint8_t>(c)]; }
std::string DuzeLiteryCp1250(std::string_view aTekst);
// Upper case of ASCII letters only.
std::string DuzeLiteryAscii(std::string_view aTekst);

// A line of a Podkarpacki Bank Spółdzielczy statement, which the MultiCash
// program writes in DOS Latin-2 (CP852), in Windows-1250: every byte of the
// upper half to the same character, the 18 Polish letters as Cp852NaCp1250
// gives them; frame and shading characters, which Windows-1250 lacks, to "?".
// ASCII bytes and the length stay as they are.
std::string KonwertujZnakiPBS(std::string_view aLinia);
