// Code pages, text helpers and the import line's text forms.

#include <gtest/gtest.h>

#include "core/uBledy.h"
#include "core/uListaPlikImp.h"
#include "core/uStronyKodowe.h"
#include "core/uSzukajZnaku.h"
#include "core/uTekst.h"

namespace {

const std::string POLSKIE_UTF8 = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";

TEST(StronyKodowe, TabelaPolskichLiterWKazdejStronie) {
  const std::string w1250 = Utf8NaCp1250(POLSKIE_UTF8);
  ASSERT_EQ(w1250.size(), 18u);
  for (int kol = 0; kol < 4; ++kol) {
    std::string wStronie;
    for (const auto& wiersz : TabelaZnakowPL) wStronie.push_back(static_cast<char>(wiersz[static_cast<std::size_t>(kol)]));
    EXPECT_EQ(KonwertujZnaki(wStronie, kol, kzCp1250), w1250) << "kolumna " << kol;
    EXPECT_EQ(KonwertujZnaki(w1250, kzCp1250, kol), wStronie) << "kolumna " << kol;
  }
  EXPECT_EQ(Cp1250NaUtf8(w1250), POLSKIE_UTF8);
}

TEST(StronyKodowe, KonwersjaZachowujeDlugoscIZnakiSpozaTabeli) {
  const std::string ascii = ":61:170315C123,45NTRF//?<>^~";
  EXPECT_EQ(KonwertujZnaki(ascii, kzCp852, kzCp1250), ascii);
  EXPECT_EQ(Cp852NaCp1250("\xA5"), "\xB9");  // ą
  // The first row that holds a byte wins: 0x8F is Ć in CP852 (row 1), not Ź.
  EXPECT_EQ(Cp852NaCp1250("\x8F"), "\xC6");
  // Mazovia to CP852 and on to Windows-1250, as the cooperative bank's files need.
  EXPECT_EQ(Cp852NaCp1250(KonwertujZnaki("\x86\x92", kzMazovia, kzCp852)), "\xB9\xB3");  // ął
}

// Into a buffer kept from line to line, also the buffer's own line, whatever
// the length: each byte as the table's first row that holds it says.
TEST(StronyKodowe, KonwersjaDoBuforaIWMiejscu) {
  std::string wszystkie;
  for (int b = 0; b < 256; ++b) wszystkie.push_back(static_cast<char>(b));
  for (int z = 0; z < 4; ++z) {
    for (int na = 0; na < 4; ++na) {
      std::string oczekiwany = wszystkie;
      for (char& c : oczekiwany) {
        for (const auto& wiersz : TabelaZnakowPL) {
          if (wiersz[static_cast<std::size_t>(z)] == static_cast<std::uint8_t>(c)) {
            c = static_cast<char>(wiersz[static_cast<std::size_t>(na)]);
            break;
          }
        }
      }
      std::string bufor = "dłuższa poprzednia linia, która zostawia pamięć w buforze ......................................"
                          "..................................................................................................."
                          "...................................................................................................";
      KonwertujZnaki(wszystkie, z, na, bufor);
      EXPECT_EQ(bufor, oczekiwany) << z << " -> " << na;
      // Every length around the words the conversion takes at a time, the
      // letters at every place of them, into the buffer and where they lie.
      for (const std::size_t od : {std::size_t{0x7C}, std::size_t{0x80}, std::size_t{0x9B}}) {
        for (std::size_t dlugosc = 0; dlugosc <= 19; ++dlugosc) {
          KonwertujZnaki(std::string_view(wszystkie).substr(od, dlugosc), z, na, bufor);
          EXPECT_EQ(bufor, oczekiwany.substr(od, dlugosc)) << z << " -> " << na << " od " << od << ", " << dlugosc;
          bufor = wszystkie.substr(od, dlugosc);
          KonwertujZnaki(bufor, z, na, bufor);
          EXPECT_EQ(bufor, oczekiwany.substr(od, dlugosc)) << z << " -> " << na << " w miejscu od " << od << ", " << dlugosc;
        }
      }
    }
  }
}

TEST(StronyKodowe, Utf8NaCp1250ZastepujeNieznaneZnakiPytajnikiem) {
  EXPECT_EQ(Utf8NaCp1250("Zażółć"), "Za\xBF\xF3\xB3\xE6");
  EXPECT_EQ(Utf8NaCp1250("αβ"), "??");
  EXPECT_EQ(Utf8NaCp1250("\xC5"), "?");          // cut sequence
  // A character in more bytes than it needs is invalid: no TAB, line break
  // or NUL comes out of bytes that hold none.
  EXPECT_EQ(Utf8NaCp1250("a\xC0\x89" "b\xE0\x80\x8A" "c\xF0\x80\x80\x80"), "a??b???c????");
  EXPECT_EQ(Utf8NaCp1250("€ – „x”"), "\x80 \x96 \x84x\x94");
  // Every byte of Windows-1250 survives a round trip through UTF-8.
  std::string wszystkie;
  for (int b = 1; b < 256; ++b) wszystkie.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8NaCp1250(Cp1250NaUtf8(wszystkie)), wszystkie);
}

TEST(StronyKodowe, WielkieLiteryZPolskimi) {
  EXPECT_EQ(Cp1250NaUtf8(DuzeLiteryCp1250(Utf8NaCp1250("żółw ąę śćź ńł abc"))), "ŻÓŁW ĄĘ ŚĆŹ ŃŁ ABC");
  EXPECT_EQ(DuzeLiteryAscii("pln\xB9"), "PLN\xB9");
}

TEST(Tekst, ZnakBezWielkosci) {
  for (const char c : {':', '?', '~', '<', '1', ' '}) EXPECT_TRUE(ZnakBezWielkosci(c)) << c;
  for (const std::string& c : {std::string("a"), std::string("A"), Utf8NaCp1250("ł"), Utf8NaCp1250("Ż")})
    EXPECT_FALSE(ZnakBezWielkosci(c[0])) << c;
}

// The searches take a text in blocks of sixteen and eight bytes, the end as
// a block that overlaps the one before: every length up to three blocks,
// the byte at every place, and the same byte just outside the text, which
// must not be found.
TEST(Tekst, SzukanieZnakuWKazdymMiejscu) {
  for (std::size_t dlugosc = 0; dlugosc <= 40; ++dlugosc) {
    for (std::size_t gdzie = 0; gdzie <= dlugosc; ++gdzie) {  // dlugosc: nowhere in the text
      for (const char znak : {'?', '\r', '\n'}) {
        std::string bufor(dlugosc + 2, 'a');
        bufor.front() = bufor.back() = znak;
        const char* const od = bufor.data() + 1;
        const char* const do_ = od + dlugosc;
        if (gdzie < dlugosc) bufor[1 + gdzie] = znak;
        if (gdzie + 1 < dlugosc) bufor[2 + gdzie] = znak;  // only the first counts
        const std::string opis = std::to_string(dlugosc) + " / " + std::to_string(gdzie) + " / " + std::to_string(znak);
        if (znak == '?') {
          EXPECT_EQ(ZnajdzZnak(od, do_, znak), od + gdzie) << opis;
          EXPECT_EQ(ZnajdzKoniecLinii(od, do_), do_) << opis;
        } else {
          EXPECT_EQ(ZnajdzKoniecLinii(od, do_), od + gdzie) << opis;
          EXPECT_EQ(ZnajdzZnak(od, do_, '?'), do_) << opis;
        }
      }
    }
  }
  // Bytes of the upper half are no match for their lower-half twins.
  const std::string gorne = "\xBF\xBF\xBF\xBF\xBF\xBF\xBF\xBF\xBF?";
  EXPECT_EQ(ZnajdzZnak(gorne.data(), gorne.data() + gorne.size(), '?'), gorne.data() + 9);
}

TEST(Tekst, ZnacznikiWLinii) {
  struct {
    const char* tekst;
    const char* znacznik;
    const char* za;
    const char* przed;
  } przypadki[] = {
      {":61:170315C1,00", ":61:", "170315C1,00", ""},
      {"ab:86:cd:86:ef", ":86:", "cd:86:ef", "ab"},
      {"abc>20opis", ">20", "opis", "abc"},
      {"Nazwa: x", "NAZWA:", " x", ""},  // letter case ignored
      {"abcdef", "XY", "bcdef", ""},      // absent: the text from position m
      {"", ":25:", "", ""},
      {"a:6:61x:61:", ":61:", "", "a:6:61x"},  // false starts, the marker at the very end
      {"?2?2?20x", "?20", "x", "?2?2"},
      {"::28c:5", ":28C:", "5", ":"},  // the letters after a colon still ignore case
      // Markers that begin with a letter, in texts longer than the blocks they are looked for in.
      {"0000000012345,67s020REF1 xyz", "S", "020REF1 xyz", "0000000012345,67"},
      {"przelew; nazw x; NAZWA nie; nazwa: Jan Kowalski", "NAZWA:", " Jan Kowalski", "przelew; nazw x; NAZWA nie; "},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(TekstZa(p.tekst, p.znacznik), p.za) << p.tekst;
    EXPECT_EQ(TekstPrzed(p.tekst, p.znacznik), p.przed) << p.tekst;
  }
  EXPECT_EQ(TekstMiedzy("a<20>opis<30>b", "<20>", "<30>"), "opis");
  EXPECT_EQ(TekstMiedzy("a<30>b<20>c", "<20>", "<30>"), "");
  EXPECT_EQ(TekstMiedzy("a<20>c", "<20>", "<30>"), "");
  EXPECT_EQ(TekstMiedzy(Utf8NaCp1250("xżółwy"), Utf8NaCp1250("Ż"), "Y"), Utf8NaCp1250("ółw"));
  EXPECT_FALSE(ZawieraTekst("abc", ""));
  EXPECT_FALSE(ZawieraTekst(":61:", ":61 "));
  EXPECT_TRUE(ZawieraTekst("x:61:", ":61:"));
}

TEST(Tekst, ZamianaPozycjeIPola) {
  EXPECT_EQ(ZamienTekst("'", "", "O'Ne'il"), "ONeil");
  EXPECT_EQ(ZamienTekst("a", "a", "banana"), "banana");
  EXPECT_EQ(ZamienTekst("a", "aa", "banana"), "baanaanaa");
  EXPECT_EQ(ZamienTekst("", "x", "abc"), "abc");
  std::string zmienna = "a-b-c";
  EXPECT_EQ(ZamienWszystko("-", "+", zmienna), 2);
  EXPECT_EQ(zmienna, "a+b+c");
  EXPECT_EQ(PozycjaTekstu(Utf8NaCp1250("żółw"), Utf8NaCp1250("ŻÓŁW")), 1u);
  EXPECT_EQ(PozycjaTekstu("x", "abc"), 0u);
  EXPECT_EQ(DopelnijTekst("7", 2, 'P', '0'), "07");
  EXPECT_EQ(DopelnijTekst("7", 3, 'L', '_'), "7__");
  EXPECT_EQ(DopelnijTekst("7", 3, 'X', '_'), "7");
  EXPECT_EQ(DopelnijTekst("2017", 2, 'P', '0'), "20");
  EXPECT_EQ(DopelnijTekst("2017", 0, 'P', '0'), "");
  const char* tekst = "a;b;;d";
  const char* pola[] = {"a", "b", "", "d", ""};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(PoleTekstu(tekst, n, ';'), pola[n - 1]) << n;
  EXPECT_EQ(PoleTekstu(tekst, 0, ';'), "a");
  EXPECT_EQ(PoleTekstu("a;", 2, ';'), "");
  EXPECT_EQ(LiczbaPol(tekst, ';'), 4);
  EXPECT_EQ(LiczbaPol("", ';'), 0);
  std::string s = "   ";
  UsunSpacjeBrzegowe(s);
  EXPECT_EQ(s, "");
  s = "  x  ";
  UsunSpacjeBrzegowe(s);
  EXPECT_EQ(s, "x");
  s = "000120";
  UsunZnakiWiodace(s, '0');
  EXPECT_EQ(s, "120");
  s = "000";
  UsunZnakiWiodace(s, '0');
  EXPECT_EQ(s, "");
  EXPECT_EQ(Kopiuj("abcdef", 0, 2), "ab");
  EXPECT_EQ(Kopiuj("abcdef", 6, 5), "f");
  EXPECT_EQ(Kopiuj("abcdef", 7, 1), "");
  EXPECT_EQ(ZnakNa("abc", 4), '\0');
}

TEST(Tekst, DatyJakoTekst) {
  const TData d = *ZbudujDate(2017, 3, 15, 14, 30, 5);
  EXPECT_EQ(FormatujDate('-', 4, false, d), "2017-03-15-14-30");
  EXPECT_EQ(FormatujDate('-', 4, true, d), "2017-03-15-14-30-05");
  EXPECT_EQ(FormatujDate('\0', 2, false, *ZbudujDate(2017, 3, 15)), "170315");
  EXPECT_EQ(FormatujDate('-', 4, false, TData{}), "");
  EXPECT_EQ(FormatujDateCzas(d), "15-03-2017 14:30:05");
  EXPECT_EQ(FormatujDateCzas(TData{}), "");
  EXPECT_EQ(TekstNaDate("15-03-2017", '-'), *ZbudujDate(2017, 3, 15));
  EXPECT_EQ(TekstNaDate("15032017", '\0'), *ZbudujDate(2017, 3, 15));
  EXPECT_EQ(TekstNaDate("15-03-17", '-'), TData{});
  EXPECT_THROW(TekstNaDate("2017-03-15", '-'), EBlad);
  EXPECT_THROW(TekstNaDate("31-02-2017", '-'), EBlad);
}

TEST(LiniaImportu, DwadziesciaSzescPolITekstyWartosci) {
  TPolaLiniiImp p;
  p.Przychod = p.PlnPrzychod = 12345000;
  p.DataOperacji = *ZbudujDate(2017, 3, 15);
  const std::string linia = FormatujLinieImp(p);
  EXPECT_EQ(linia, "\t\t0\t\t\t\t\t0\t\t1234.5\t1234.5\t0\t0\t0\t2017-03-15\t0\t\t\t\t\t\t\t\t\t\t");
  EXPECT_EQ(std::count(linia.begin(), linia.end(), '\t'), 25);
  // A TAB or line break in a bank's text must not add a field or a line.
  TPolaLiniiImp t;
  t.Kontrahent = "A\tB\r\nC";
  t.OpisOperacji = "\t";
  const std::string lt = FormatujLinieImp(t);
  EXPECT_EQ(std::count(lt.begin(), lt.end(), '\t'), 25);
  EXPECT_EQ(lt.find('\r'), std::string::npos);
  EXPECT_NE(lt.find("\tA B  C\t"), std::string::npos);
  // Nor any other control byte: NUL, the SOH/ETX framing of a statement.
  TPolaLiniiImp c;
  c.OpisOperacji = std::string("tytul-\x03\x01", 8) + std::string(1, '\0') + "x";
  c.Kontrahent = "\x1f\x7f\xb1";
  const std::string lc = FormatujLinieImp(c);
  EXPECT_NE(lc.find("\ttytul-   x\t"), std::string::npos);
  EXPECT_NE(lc.find("\t \x7f\xb1\t"), std::string::npos);
  EXPECT_EQ(std::count(lc.begin(), lc.end(), '\t'), 25);
  std::string z = "O'Neil 'x'";
  UsunApostrofy(z);
  EXPECT_EQ(z, "ONeil x");
}

// Long texts are cleaned in blocks: a control byte at any place of any
// length, the last one included, becomes a space; every other byte stays.
TEST(LiniaImportu, ZnakiSterujaceWDlugichTekstach) {
  for (std::size_t dlugosc : {15u, 16u, 17u, 31u, 32u, 33u, 100u}) {
    for (std::size_t miejsce = 0; miejsce < dlugosc; ++miejsce) {
      std::string tekst;
      for (std::size_t i = 0; i < dlugosc; ++i) tekst.push_back(static_cast<char>(0x20 + (i * 37) % 0xE0));
      tekst[miejsce] = static_cast<char>(miejsce % 0x20);
      std::string linia;
      TBudowaLinii(linia).Tekst(tekst).Puste();
      std::string oczekiwana = tekst;
      oczekiwana[miejsce] = ' ';
      ASSERT_EQ(linia, oczekiwana + "\t") << "długość " << dlugosc << ", miejsce " << miejsce;
    }
  }
}

TEST(LiniaImportu, NazwyPlikowRachunkow) {
  for (const char* dobra : {"12345678901234567890123456", "PL12 3456", "a.b"}) EXPECT_NO_THROW(SprawdzNazwePlikuKonta(dobra));
  for (const char* zla : {"", "..", ".", "a/b", "a\\b", "../x", "a\tb", "x\ny"}) EXPECT_THROW(SprawdzNazwePlikuKonta(zla), EBlad) << zla;
}

}  // namespace
