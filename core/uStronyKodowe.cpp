#include "core/uStronyKodowe.h"

#include <bit>
#include <cstring>

#include "core/uSzukajZnaku.h"

const std::array<std::array<std::uint8_t, 4>, 18> TabelaZnakowPL = {{
    {0xA5, 0xA4, 0xA1, 0x8F},  // Ą
    {0xC6, 0x8F, 0xC6, 0x95},  // Ć
    {0xCA, 0xA8, 0xCA, 0x90},  // Ę
    {0xA3, 0x9D, 0xA3, 0x9C},  // Ł
    {0xD1, 0xE3, 0xD1, 0xA5},  // Ń
    {0xD3, 0xE0, 0xD3, 0xA3},  // Ó
    {0x8C, 0x97, 0xA6, 0x98},  // Ś
    {0x8F, 0x8D, 0xAC, 0xA0},  // Ź
    {0xAF, 0xBD, 0xAF, 0xA1},  // Ż
    {0xB9, 0xA5, 0xB1, 0x86},  // ą
    {0xE6, 0x86, 0xE6, 0x8D},  // ć
    {0xEA, 0xA9, 0xEA, 0x91},  // ę
    {0xB3, 0x88, 0xB3, 0x92},  // ł
    {0xF1, 0xE4, 0xF1, 0xA4},  // ń
    {0xF3, 0xA2, 0xF3, 0xA2},  // ó
    {0x9C, 0x98, 0xB6, 0x9E},  // ś
    {0x9F, 0xAB, 0xBC, 0xA6},  // ź
    {0xBF, 0xBE, 0xBF, 0xA7},  // ż
}};

namespace {

// Per-byte lookup built once from the table: first matching row wins.
std::array<std::uint8_t, 256> ZbudujMape(int aZ, int aNa) {
  std::array<std::uint8_t, 256> mapa{};
  std::array<bool, 256> ustawiony{};
  for (int b = 0; b < 256; ++b) mapa[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
  for (const auto& wiersz : TabelaZnakowPL) {
    const std::uint8_t z = wiersz[static_cast<std::size_t>(aZ)];
    if (!ustawiony[z]) {
      ustawiony[z] = true;
      mapa[z] = wiersz[static_cast<std::size_t>(aNa)];
    }
  }
  return mapa;
}

const std::array<std::array<std::array<std::uint8_t, 256>, 4>, 4>& Mapy() {
  static const auto mapy = [] {
    std::array<std::array<std::array<std::uint8_t, 256>, 4>, 4> m{};
    for (int z = 0; z < 4; ++z)
      for (int na = 0; na < 4; ++na) m[static_cast<std::size_t>(z)][static_cast<std::size_t>(na)] = ZbudujMape(z, na);
    return m;
  }();
  return mapy;
}

// Windows-1250 0x80..0xFF as Unicode. Unassigned bytes map to the C1 control of
// the same number, as the platform does, so nothing is lost on a round trip.
constexpr std::uint16_t CP1250_GORA[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

void DopiszUtf8(std::string& s, std::uint32_t kod) {
  if (kod < 0x80) {
    s.push_back(static_cast<char>(kod));
  } else if (kod < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (kod >> 6)));
    s.push_back(static_cast<char>(0x80 | (kod & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xE0 | (kod >> 12)));
    s.push_back(static_cast<char>(0x80 | ((kod >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (kod & 0x3F)));
  }
}

struct TOdwrotna {
  // Unicode code points below 0x2200 that Windows-1250 has, to their byte.
  std::array<std::uint8_t, 0x2200> bajt{};
  TOdwrotna() {
    for (int i = 0; i < 128; ++i) bajt[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < 128; ++i) bajt[CP1250_GORA[i]] = static_cast<std::uint8_t>(0x80 + i);
  }
};

const TOdwrotna& Odwrotna() {
  static const TOdwrotna o;
  return o;
}

constexpr std::array<char, 256> ZbudujDuze() {
  std::array<char, 256> d{};
  for (int b = 0; b < 256; ++b) d[static_cast<std::size_t>(b)] = static_cast<char>(b);
  for (int b = 'a'; b <= 'z'; ++b) d[static_cast<std::size_t>(b)] = static_cast<char>(b - 32);
  // Pairs (small, capital) of the upper half whose distance is not 0x20.
  constexpr std::uint8_t pary[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F},
                                  {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA}, {0xBE, 0xBC}, {0xBF, 0xAF}};
  for (const auto& p : pary) d[p[0]] = static_cast<char>(p[1]);
  for (int b = 0xE0; b <= 0xFE; ++b)
    if (b != 0xF7) d[static_cast<std::size_t>(b)] = static_cast<char>(b - 0x20);
  return d;
}

}  // namespace

constexpr std::array<char, 256> DUZE_CP1250 = ZbudujDuze();

namespace {

// Copies aIle bytes from aZ to aDo (the same place allowed), each byte of the
// upper half through aMapa: the letters to convert all lie above 0x7F. Eight
// bytes go at a time, and only their upper-half bytes are looked up.
void PrzepiszPrzezMape(const char* aZ, char* aDo, std::size_t aIle, const std::array<std::uint8_t, 256>& aMapa) {
  const auto osiem = [&](std::size_t i) {
    std::uint64_t slowo;
    std::memcpy(&slowo, aZ + i, 8);
    std::memcpy(aDo + i, &slowo, 8);
    for (std::uint64_t gorne = slowo & 0x8080808080808080ULL; gorne != 0; gorne &= gorne - 1) {
      const int bajt = std::countr_zero(gorne) / 8;
      const std::size_t k = i + static_cast<std::size_t>(std::endian::native == std::endian::little ? bajt : 7 - bajt);
      aDo[k] = static_cast<char>(aMapa[static_cast<std::uint8_t>(aZ[k])]);
    }
  };
  std::size_t i = 0;
  for (; i + 8 <= aIle; i += 8) osiem(i);
  if (i == aIle) return;
  // The last eight bytes once more, when the source is still as it was.
  if (aIle >= 8 && aZ != aDo) {
    osiem(aIle - 8);
    return;
  }
  for (; i < aIle; ++i) aDo[i] = static_cast<char>(aMapa[static_cast<std::uint8_t>(aZ[i])]);
}

}  // namespace

void KonwertujZnaki(std::string_view aTekst, int aZ, int aNa, std::string& aCel) {
  if (aZ < 0 || aZ > 3 || aNa < 0 || aNa > 3) {
    aCel.assign(aTekst);
    return;
  }
  const auto& mapa = Mapy()[static_cast<std::size_t>(aZ)][static_cast<std::size_t>(aNa)];
  // aTekst may be aCel itself: it keeps its length, and every byte is read
  // before it is written.
  const std::size_t n = aTekst.size();
  aCel.resize(n);
  PrzepiszPrzezMape(aTekst.data(), aCel.data(), n, mapa);
}

void KonwertujZnakiWMiejscu(char* aTekst, std::size_t aDlugosc, int aZ, int aNa) {
  if (aZ < 0 || aZ > 3 || aNa < 0 || aNa > 3) return;
  const auto& mapa = Mapy()[static_cast<std::size_t>(aZ)][static_cast<std::size_t>(aNa)];
  const auto zamien = [&](std::size_t k) { aTekst[k] = static_cast<char>(mapa[static_cast<std::uint8_t>(aTekst[k])]); };
  // Nothing is copied: a block without upper-half bytes (most of a file) is
  // only looked at.
  std::size_t i = 0;
#ifdef MT940ZK_SSE2
  // Sixty-four bytes at a time: Polish letters stand here and there, and one
  // mask for four blocks keeps the loops' branches fewer and foreseeable.
  const auto maska = [&](std::size_t k) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(szukaj::Blok(aTekst + k))));
  };
  for (; i + 64 <= aDlugosc; i += 64)
    for (std::uint64_t gorne = maska(i) | maska(i + 16) << 16 | maska(i + 32) << 32 | maska(i + 48) << 48; gorne != 0;
         gorne &= gorne - 1)
      zamien(i + static_cast<std::size_t>(std::countr_zero(gorne)));
  for (; i + 16 <= aDlugosc; i += 16)
    for (auto gorne = static_cast<unsigned>(_mm_movemask_epi8(szukaj::Blok(aTekst + i))); gorne != 0; gorne &= gorne - 1)
      zamien(i + static_cast<std::size_t>(std::countr_zero(gorne)));
#endif
  for (; i + 8 <= aDlugosc; i += 8)
    for (std::uint64_t gorne = szukaj::Slowo(aTekst + i) & szukaj::GORNE; gorne != 0; gorne &= gorne - 1)
      zamien(i + static_cast<std::size_t>(std::countr_zero(gorne) / 8));
  for (; i < aDlugosc; ++i) zamien(i);
}

std::string KonwertujZnaki(std::string_view aTekst, int aZ, int aNa) {
  std::string wynik;
  KonwertujZnaki(aTekst, aZ, aNa, wynik);
  return wynik;
}

std::string Cp852NaCp1250(std::string_view aTekst) { return KonwertujZnaki(aTekst, kzCp852, kzCp1250); }

std::string Cp1250NaUtf8(std::string_view aTekst) {
  std::string wynik;
  wynik.reserve(aTekst.size() + aTekst.size() / 4);
  for (char c : aTekst) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80)
      wynik.push_back(c);
    else
      DopiszUtf8(wynik, CP1250_GORA[b - 0x80]);
  }
  return wynik;
}

std::size_t Utf8NaCp1250WMiejscu(char* aTekst, std::size_t aDlugosc) {
  const auto& odw = Odwrotna();
  // Each character takes one byte where it took one to four: what is
  // written never overtakes what is still to be read.
  std::size_t i = 0, w = 0;
  while (i < aDlugosc) {
    const auto b = static_cast<std::uint8_t>(aTekst[i]);
    if (b < 0x80) {
      aTekst[w++] = static_cast<char>(b);
      ++i;
      continue;
    }
    std::size_t dl = 0;
    std::uint32_t kod = 0;
    if ((b & 0xE0) == 0xC0) {
      dl = 2;
      kod = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
      dl = 3;
      kod = b & 0x0Fu;
    } else if ((b & 0xF8) == 0xF0) {
      dl = 4;
      kod = b & 0x07u;
    }
    bool dobry = dl != 0 && i + dl <= aDlugosc;
    for (std::size_t k = 1; dobry && k < dl; ++k) {
      const auto n = static_cast<std::uint8_t>(aTekst[i + k]);
      if ((n & 0xC0) != 0x80) dobry = false;
      kod = (kod << 6) | (n & 0x3Fu);
    }
    // A character written in more bytes than it needs is no UTF-8: "\xC0\x89"
    // would otherwise bring a TAB (or a line break) into a text that had none.
    static constexpr std::uint32_t NAJMNIEJ[] = {0, 0, 0x80, 0x800, 0x10000};
    if (dobry && kod < NAJMNIEJ[dl]) dobry = false;
    if (!dobry) {
      aTekst[w++] = '?';
      ++i;
      continue;
    }
    const std::uint8_t bajt = kod < odw.bajt.size() ? odw.bajt[kod] : 0;
    aTekst[w++] = bajt != 0 ? static_cast<char>(bajt) : '?';
    i += dl;
  }
  return w;
}

std::string Utf8NaCp1250(std::string_view aTekst) {
  std::string wynik(aTekst);
  wynik.resize(Utf8NaCp1250WMiejscu(wynik.data(), wynik.size()));
  return wynik;
}


std::string DuzeLiteryCp1250(std::string_view aTekst) {
  std::string wynik(aTekst);
  for (char& c : wynik) c = DuzaLiteraCp1250(c);
  return wynik;
}

std::string DuzeLiteryAscii(std::string_view aTekst) {
  std::string wynik(aTekst);
  for (char& c : wynik)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return wynik;
}

namespace {

// CP852 0x80..0xFF in Windows-1250; '?' where Windows-1250 has no such character.
constexpr std::uint8_t CP852_NA_CP1250[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xF9, 0xE6, 0xE7, 0xB3, 0xEB, 0xD5, 0xF5, 0xEE, 0x8F, 0xC4, 0xC6,
    0xC9, 0xC5, 0xE5, 0xF4, 0xF6, 0xBC, 0xBE, 0x8C, 0x9C, 0xD6, 0xDC, 0x8D, 0x9D, 0xA3, 0xD7, 0xE8,
    0xE1, 0xED, 0xF3, 0xFA, 0xA5, 0xB9, 0x8E, 0x9E, 0xCA, 0xEA, 0xAC, 0x9F, 0xC8, 0xBA, 0xAB, 0xBB,
    '?',  '?',  '?',  '?',  '?',  0xC1, 0xC2, 0xCC, 0xAA, '?',  '?',  '?',  '?',  0xAF, 0xBF, '?',
    '?',  '?',  '?',  '?',  '?',  '?',  0xC3, 0xE3, '?',  '?',  '?',  '?',  '?',  '?',  '?',  0xA4,
    0xF0, 0xD0, 0xCF, 0xCB, 0xEF, 0xD2, 0xCD, 0xCE, 0xEC, '?',  '?',  '?',  '?',  0xDE, 0xD9, '?',
    0xD3, 0xDF, 0xD4, 0xD1, 0xF1, 0xF2, 0x8A, 0x9A, 0xC0, 0xDA, 0xE0, 0xDB, 0xFD, 0xDD, 0xFE, 0xB4,
    0xAD, 0xBD, 0xB2, 0xA1, 0xA2, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xFF, 0xFB, 0xD8, 0xF8, '?',  0xA0,
};

}  // namespace

std::string KonwertujZnakiPBS(std::string_view aLinia) {
  std::string wynik(aLinia);
  for (char& c : wynik) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 0x80) c = static_cast<char>(CP852_NA_CP1250[b - 0x80]);
  }
  return wynik;
}
