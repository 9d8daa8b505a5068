#pragma once
// Finding a byte in a statement line. The lines are short (tens of bytes),
// so the call and set-up of a library search cost more than the search:
// these look at sixteen bytes at a time (SSE2) where the processor has it,
// at eight (one 64-bit word) elsewhere, inline where they are used, and
// take the end of a text as one more block that overlaps the one before
// (whose bytes hold no match), never reading outside the text.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define MT940ZK_SSE2 1
#endif

namespace szukaj {

inline constexpr std::uint64_t JEDYNKI = 0x0101010101010101ULL;
inline constexpr std::uint64_t GORNE = 0x8080808080808080ULL;

// The high bit of each zero byte of aSlowo; above the first zero byte a
// byte may be marked wrongly, the lowest mark is always right.
inline std::uint64_t ZeroweBajty(std::uint64_t aSlowo) { return (aSlowo - JEDYNKI) & ~aSlowo & GORNE; }

// The eight bytes at aP as a word whose first byte is the lowest.
inline std::uint64_t Slowo(const char* aP) {
  std::uint64_t slowo = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&slowo, aP, 8);
  } else {
    for (int i = 0; i < 8; ++i) slowo |= std::uint64_t{static_cast<std::uint8_t>(aP[i])} << (8 * i);
  }
  return slowo;
}

#ifdef MT940ZK_SSE2
inline __m128i Blok(const char* aP) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(aP)); }
#endif

}  // namespace szukaj

// The first aZnak in [aOd, aDo); aDo when there is none.
inline const char* ZnajdzZnak(const char* aOd, const char* aDo, char aZnak) {
#ifdef MT940ZK_SSE2
  if (aDo - aOd >= 16) {
    const __m128i wzor = _mm_set1_epi8(aZnak);
    for (; aDo - aOd > 16; aOd += 16)
      if (const int maska = _mm_movemask_epi8(_mm_cmpeq_epi8(szukaj::Blok(aOd), wzor)))
        return aOd + std::countr_zero(static_cast<unsigned>(maska));
    // The last sixteen bytes end where the text ends; those before aOd were
    // seen and hold no match.
    const unsigned maska = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(szukaj::Blok(aDo - 16), wzor)));
    return maska ? aDo - 16 + std::countr_zero(maska) : aDo;
  }
#endif
  const std::uint64_t wzor = szukaj::JEDYNKI * static_cast<std::uint8_t>(aZnak);
  if (aDo - aOd >= 8) {
    for (; aDo - aOd > 8; aOd += 8)
      if (const std::uint64_t znaki = szukaj::ZeroweBajty(szukaj::Slowo(aOd) ^ wzor))
        return aOd + std::countr_zero(znaki) / 8;
    const std::uint64_t znaki = szukaj::ZeroweBajty(szukaj::Slowo(aDo - 8) ^ wzor);
    return znaki ? aDo - 8 + std::countr_zero(znaki) / 8 : aDo;
  }
  for (; aOd < aDo; ++aOd)
    if (*aOd == aZnak) return aOd;
  return aDo;
}

namespace szukaj {

// The first byte of [aOd, aDo) that aZnaki seeks (its Jest, and its Maska
// of a sixteen-byte block, one bit per byte); aDo when there is none.
template <class TZnaki>
inline const char* Pierwszy(const char* aOd, const char* aDo, const TZnaki& aZnaki) {
#ifdef MT940ZK_SSE2
  if (aDo - aOd >= 16) {
    for (; aDo - aOd > 16; aOd += 16)
      if (const unsigned m = aZnaki.Maska(aOd)) return aOd + std::countr_zero(m);
    const unsigned m = aZnaki.Maska(aDo - 16);
    return m ? aDo - 16 + std::countr_zero(m) : aDo;
  }
#endif
  for (; aOd < aDo; ++aOd)
    if (aZnaki.Jest(*aOd)) return aOd;
  return aDo;
}

// CR and LF.
struct TKoniecLinii {
  bool Jest(char c) const { return c == '\r' || c == '\n'; }
#ifdef MT940ZK_SSE2
  unsigned Maska(const char* p) const {
    const __m128i blok = Blok(p);
    const __m128i cr = _mm_cmpeq_epi8(blok, _mm_set1_epi8('\r')), lf = _mm_cmpeq_epi8(blok, _mm_set1_epi8('\n'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(cr, lf)));
  }
#endif
};

// Any of four characters (one may stand more than once).
struct TJedenZ {
  char a, b, c, d;
  bool Jest(char x) const { return x == a || x == b || x == c || x == d; }
#ifdef MT940ZK_SSE2
  unsigned Maska(const char* p) const {
    const __m128i blok = Blok(p);
    const __m128i ab = _mm_or_si128(_mm_cmpeq_epi8(blok, _mm_set1_epi8(a)), _mm_cmpeq_epi8(blok, _mm_set1_epi8(b)));
    const __m128i cd = _mm_or_si128(_mm_cmpeq_epi8(blok, _mm_set1_epi8(c)), _mm_cmpeq_epi8(blok, _mm_set1_epi8(d)));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ab, cd)));
  }
#endif
};

}  // namespace szukaj

// The first CR or LF in [aOd, aDo); aDo when there is none.
inline const char* ZnajdzKoniecLinii(const char* aOd, const char* aDo) {
  return szukaj::Pierwszy(aOd, aDo, szukaj::TKoniecLinii{});
}

// The first of the four characters in [aOd, aDo); aDo when there is none.
inline const char* ZnajdzJedenZ(const char* aOd, const char* aDo, char aA, char aB, char aC, char aD) {
  return szukaj::Pierwszy(aOd, aDo, szukaj::TJedenZ{aA, aB, aC, aD});
}

// Calls aCo(p) for every aZnak in [aOd, aDo), in order of place: the text is
// looked at once, sixteen (or eight) bytes at a time.
template <class TCo>
inline void KazdyZnak(const char* aOd, const char* aDo, char aZnak, TCo&& aCo) {
#ifdef MT940ZK_SSE2
  if (aDo - aOd >= 16) {
    const __m128i wzor = _mm_set1_epi8(aZnak);
    const auto maska = [&](const char* p) {
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(szukaj::Blok(p), wzor)));
    };
    for (; aDo - aOd >= 16; aOd += 16)
      for (unsigned m = maska(aOd); m != 0; m &= m - 1) aCo(aOd + std::countr_zero(m));
    // What is left as the end of the last sixteen bytes, the bytes seen before
    // shifted out.
    if (const auto reszta = static_cast<int>(aDo - aOd); reszta > 0)
      for (unsigned m = maska(aDo - 16) >> (16 - reszta); m != 0; m &= m - 1) aCo(aOd + std::countr_zero(m));
    return;
  }
#endif
  const std::uint64_t wzor = szukaj::JEDYNKI * static_cast<std::uint8_t>(aZnak);
  constexpr std::uint64_t DOLNE = ~szukaj::GORNE;
  for (; aDo - aOd >= 8; aOd += 8) {
    // The high bit of exactly each byte equal to aZnak.
    const std::uint64_t x = szukaj::Slowo(aOd) ^ wzor;
    for (std::uint64_t m = ~(((x & DOLNE) + DOLNE) | x | DOLNE); m != 0; m &= m - 1) aCo(aOd + std::countr_zero(m) / 8);
  }
  for (; aOd < aDo; ++aOd)
    if (*aOd == aZnak) aCo(aOd);
}
