// Paths, folders, careful copying and deleting, and the text file reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

#include "core/uBledy.h"
#include "core/uListaPlikImp.h"
#include "core/uPlikTekstowy.h"
#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(Sciezki, LaczenieIRozbior) {
  EXPECT_EQ(PolaczSciezke("C:\\out", "A.txt"), "C:\\out\\A.txt");
  EXPECT_EQ(PolaczSciezke("C:\\out\\", "A.txt"), "C:\\out\\A.txt");
  EXPECT_EQ(PolaczSciezke("/srv/out", "x"), "/srv/out/x");
  EXPECT_EQ(PolaczSciezke("/srv/out/", "x"), "/srv/out/x");
  EXPECT_EQ(PolaczSciezke("wyniki", "x"), "wyniki/x");  // a relative folder of this platform
  EXPECT_EQ(PolaczSciezke("", "x"), "x");
  EXPECT_EQ(NazwaZeSciezki("C:file.txt"), "file.txt");
  EXPECT_EQ(NazwaZeSciezki("/a/b/c.sta"), "c.sta");
  EXPECT_EQ(NazwaZeSciezki("a/b.sta"), "b.sta");
  EXPECT_EQ(KatalogZeSciezki("file.txt"), "");
  EXPECT_EQ(KatalogZeSciezki("/a/b/c.sta"), "/a/b/");
  EXPECT_EQ(KatalogZeSciezki("C:\\a\\b.txt"), "C:\\a\\");
  EXPECT_EQ(NazwaBezRozszerzenia("C:\\dir\\wyciag.mt940"), "wyciag");
  EXPECT_EQ(NazwaBezRozszerzenia("/tmp/wyciag.sta"), "wyciag");
  EXPECT_EQ(NazwaBezRozszerzenia("wyciag"), "wyciag");
}

TEST(Katalogi, TworzenieTylkoBezwzglednych) {
  TKatalogTymczasowy tmp;
  const std::string gleboki = tmp / "a/b/c";
  EXPECT_NO_THROW(ZapewnijKatalog(gleboki));
  EXPECT_TRUE(KatalogIstnieje(gleboki));
  EXPECT_NO_THROW(ZapewnijKatalog("wzgledny_nie_powstanie"));
  EXPECT_FALSE(KatalogIstnieje("wzgledny_nie_powstanie"));
  EXPECT_THROW(UtworzKatalogi(""), EBlad);
  EXPECT_EQ(KatalogTymczasowy().back(), static_cast<char>(std::filesystem::path::preferred_separator));
}

TEST(Pliki, KopiowanieZKontrolaIKomunikatem) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  EXPECT_FALSE(KopiujPlik(tmp / "brak.sta", tmp / "k.sta", true));
  ASSERT_EQ(kom.fKomunikaty.size(), 1u);
  EXPECT_EQ(kom.fKomunikaty[0].rodzaj, kBlad);
  EXPECT_EQ(kom.fKomunikaty[0].tekst, "Błąd kopiowania pliku: brak.sta\r\rBrak pliku źródłowego.");

  Zapisz(tmp / "z.sta", "abc");
  Zapisz(tmp / "k.sta", "stare");
  ASSERT_TRUE(UstawTylkoDoOdczytu(tmp / "k.sta", true));
  EXPECT_TRUE(KopiujPlik(tmp / "z.sta", tmp / "k.sta", true));
  EXPECT_EQ(Odczytaj(tmp / "k.sta"), "abc");
  EXPECT_EQ(RozmiarPliku(tmp / "k.sta"), 3);
}

TEST(Pliki, UsuwanieTakzeTylkoDoOdczytu) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "r.txt", "x");
  UstawTylkoDoOdczytu(tmp / "r.txt", true);
  EXPECT_NO_THROW(UsunPlik(tmp / "r.txt"));
  EXPECT_FALSE(Istnieje(tmp / "r.txt"));
  EXPECT_NO_THROW(UsunPlik(tmp / "nie_ma.txt"));
  EXPECT_FALSE(UstawTylkoDoOdczytu(tmp / "nie_ma.txt", true));
}

TEST(PlikTekstowy, KoncaLiniiCrLfLfIPojedynczyCr) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "w.txt", "a\r\nb\nc\rd\r\n\r\ne");
  TCzytnikLinii czytnik(tmp / "w.txt");
  std::vector<std::string> linie;
  std::string l;
  while (czytnik.CzytajLinie(l)) linie.push_back(l);
  EXPECT_EQ(linie, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  EXPECT_EQ(PoliczLinie(tmp / "w.txt"), 6);
  Zapisz(tmp / "pusty.txt", "");
  EXPECT_EQ(PoliczLinie(tmp / "pusty.txt"), 0);
  EXPECT_THROW(TCzytnikLinii(tmp / "brak.txt"), EBlad);
}

TEST(PlikTekstowy, DlugaLiniaPrzezGraniceBufora) {
  TKatalogTymczasowy tmp;
  const std::string dluga(2 * TCzytnikLinii::ROZMIAR_BLOKU + 5, 'x');
  Zapisz(tmp / "w.txt", dluga + "\r\n" + std::string(65535, 'y') + "\r\nz");
  TCzytnikLinii czytnik(tmp / "w.txt");
  std::string l;
  ASSERT_TRUE(czytnik.CzytajLinie(l));
  EXPECT_EQ(l, dluga);
  ASSERT_TRUE(czytnik.CzytajLinie(l));
  EXPECT_EQ(l.size(), 65535u);
  ASSERT_TRUE(czytnik.CzytajLinie(l));
  EXPECT_EQ(l, "z");
  EXPECT_FALSE(czytnik.CzytajLinie(l));
}

// A break that a block boundary cuts: a CR as the block's last byte is one
// break with the LF after it, or a break of its own before other text. The
// position counts each line with its break.
TEST(PlikTekstowy, LamanieNaGranicyBlokuIPozycja) {
  TKatalogTymczasowy tmp;
  const std::size_t B = TCzytnikLinii::ROZMIAR_BLOKU;
  for (const std::size_t dlugosc : {B - 2, B - 1, B, B + 1}) {
    for (const std::string lamanie : {"\r\n", "\r", "\n"}) {
      SCOPED_TRACE(std::to_string(dlugosc) + " " + std::to_string(lamanie.size()));
      const std::string tresc = std::string(dlugosc, 'x') + lamanie + "y" + lamanie + "z";
      Zapisz(tmp / "w.txt", tresc);
      TCzytnikLinii czytnik(tmp / "w.txt");
      EXPECT_EQ(czytnik.Rozmiar(), static_cast<long long>(tresc.size()));
      std::vector<std::string> linie;
      std::vector<long long> pozycje;
      for (std::string_view l; czytnik.CzytajLinie(l);) {
        linie.emplace_back(l);
        pozycje.push_back(czytnik.Pozycja());
      }
      const auto po = [&](std::size_t n) { return static_cast<long long>(n); };
      EXPECT_EQ(linie, (std::vector<std::string>{std::string(dlugosc, 'x'), "y", "z"}));
      EXPECT_EQ(pozycje, (std::vector<long long>{po(dlugosc + lamanie.size()), po(dlugosc + 2 * lamanie.size() + 1),
                                                 po(tresc.size())}));
    }
  }
}

// Any mix of line lengths and breaks, over several blocks: the lines and
// positions are those of a plain byte-by-byte split (CR LF, LF or a lone CR
// ends a line).
TEST(PlikTekstowy, LinieJakPodzialBajtPoBajcie) {
  TKatalogTymczasowy tmp;
  for (unsigned ziarno : {1u, 2u, 3u}) {
    SCOPED_TRACE(ziarno);
    std::mt19937 los(ziarno);
    std::string tresc;
    const char* const lamania[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\r"};
    while (tresc.size() < 3 * TCzytnikLinii::ROZMIAR_BLOKU) {
      const std::size_t dlugosc = los() % 50 == 0 ? los() % 70000 : los() % 130;
      for (std::size_t i = 0; i < dlugosc; ++i) tresc.push_back(static_cast<char>('a' + los() % 26));
      tresc += lamania[los() % 5];
    }
    if (ziarno == 2) tresc += "ostatnia bez łamania";
    Zapisz(tmp / "w.txt", tresc);

    std::vector<std::string> oczekiwane;
    std::vector<long long> oczekiwanePozycje;
    for (std::size_t i = 0, od = 0; i <= tresc.size(); ++i) {
      if (i == tresc.size()) {
        if (od < i) {
          oczekiwane.push_back(tresc.substr(od));
          oczekiwanePozycje.push_back(static_cast<long long>(i));
        }
        break;
      }
      if (tresc[i] != '\r' && tresc[i] != '\n') continue;
      oczekiwane.push_back(tresc.substr(od, i - od));
      if (tresc[i] == '\r' && i + 1 < tresc.size() && tresc[i + 1] == '\n') ++i;
      od = i + 1;
      oczekiwanePozycje.push_back(static_cast<long long>(od));
    }

    TCzytnikLinii czytnik(tmp / "w.txt");
    std::vector<std::string> linie;
    std::vector<long long> pozycje;
    for (std::string_view l; czytnik.CzytajLinie(l);) {
      linie.emplace_back(l);
      pozycje.push_back(czytnik.Pozycja());
    }
    ASSERT_EQ(linie.size(), oczekiwane.size());
    EXPECT_TRUE(linie == oczekiwane);
    EXPECT_TRUE(pozycje == oczekiwanePozycje);
  }
}

// Lines converted as the reader reads them: from the line after the request
// on, across block boundaries, each byte once; the line handed out before
// and a second, other request leave their bytes as they are.
TEST(PlikTekstowy, PrzekodowanieOdNastepnejLinii) {
  TKatalogTymczasowy tmp;
  const std::size_t B = TCzytnikLinii::ROZMIAR_BLOKU;
  // CP852 Ą Ł ż, and the Windows-1250 ones they become.
  const std::string pl852 = "\xA4\x9D\xBE", pl1250 = "\xA5\xA3\xBF";
  std::string dluga;
  while (dluga.size() < B + 40) dluga += "abc" + pl852 + "defghij";
  Zapisz(tmp / "w.txt", pl852 + "\r\n" + dluga + "\r\n" + pl852 + "x");
  std::string oczekiwana;
  while (oczekiwana.size() < dluga.size()) oczekiwana += "abc" + pl1250 + "defghij";

  TCzytnikLinii czytnik(tmp / "w.txt");
  std::string_view l;
  ASSERT_TRUE(czytnik.CzytajLinie(l));
  EXPECT_FALSE(czytnik.Przekodowuje(kzCp852, kzCp1250));
  czytnik.Przekodowuj(kzCp852, kzCp1250);
  czytnik.Przekodowuj(kzIso88592, kzCp1250);
  EXPECT_EQ(l, pl852);
  EXPECT_TRUE(czytnik.Przekodowuje(kzCp852, kzCp1250));
  EXPECT_FALSE(czytnik.Przekodowuje(kzIso88592, kzCp1250));
  ASSERT_TRUE(czytnik.CzytajLinie(l));
  EXPECT_EQ(l, oczekiwana);
  ASSERT_TRUE(czytnik.CzytajLinie(l));
  EXPECT_EQ(l, pl1250 + "x");
  EXPECT_FALSE(czytnik.CzytajLinie(l));
}

TEST(PlikiRachunkow, KolejnoscPierwszegoWystapieniaICrLf) {
  TKatalogTymczasowy tmp;
  TListaPlikImp lista;
  lista.Dodaj("A", "1");
  lista.Dodaj("B", "2");
  lista.Dodaj("A", "3");
  ASSERT_EQ(lista.Pliki().size(), 2u);
  EXPECT_EQ(lista.Pliki()[0]->NazwaPlik(), "A");
  lista.Zapisz(tmp.Sciezka());
  EXPECT_EQ(Odczytaj(tmp / "A.txt"), "1\r\n3\r\n");
  EXPECT_EQ(Odczytaj(tmp / "B.txt"), "2\r\n");
  EXPECT_THROW(lista.Zapisz(tmp / "nie_ma_katalogu"), EBlad);
}

// Lines beyond the memory budget wait in a spill file: whatever the budget,
// every file holds its own lines in their order, byte for byte, and the
// folder holds the account files only (the spill file goes with the list,
// also when it was never written out).
TEST(PlikiRachunkow, PonadBudzetPamieciTeSamePliki) {
  std::vector<std::pair<std::string, std::string>> linie;
  for (int i = 0; i < 3000; ++i) {
    // Accounts in turn, and now and then a long run of one of them.
    const int konto = i % 500 < 100 ? 7 : i * 37 % 61;
    linie.emplace_back("K" + std::to_string(konto), std::string(static_cast<std::size_t>(i % 97), 'a' + i % 26) +
                                                        "\t" + std::to_string(i));
  }
  std::map<std::string, std::string> oczekiwane;
  for (const auto& [konto, linia] : linie) oczekiwane[konto + ".txt"] += linia + "\r\n";
  for (const std::size_t budzet : {std::size_t{1} << 30, std::size_t{4096}, std::size_t{1}}) {
    SCOPED_TRACE(budzet);
    TKatalogTymczasowy tmp;
    {
      TListaPlikImp lista;
      lista.Katalog(tmp.Sciezka());
      lista.Budzet(budzet);
      for (const auto& [konto, linia] : linie) lista.Dodaj(konto, linia);
      EXPECT_EQ(lista.Linii(), 3000);
      ASSERT_EQ(lista.Pliki().size(), oczekiwane.size());
      EXPECT_EQ(lista.Pliki()[0]->NazwaPlik(), "K7");  // the first line's account
      lista.Zapisz(tmp.Sciezka());
    }
    std::map<std::string, std::string> zapisane;
    for (const auto& e : fs::directory_iterator(tmp.Sciezka()))
      zapisane[e.path().filename().string()] = Odczytaj(e.path().string());
    EXPECT_EQ(zapisane, oczekiwane);
  }
  // A conversion that failed: nothing was written, and nothing stays.
  TKatalogTymczasowy tmp;
  {
    TListaPlikImp lista;
    lista.Katalog(tmp.Sciezka());
    lista.Budzet(1);
    for (const auto& [konto, linia] : linie) lista.Dodaj(konto, linia);
  }
  EXPECT_TRUE(fs::is_empty(tmp.Sciezka()));
  // A spill into a folder that is not there ends the conversion at once.
  TListaPlikImp lista;
  lista.Katalog(tmp / "nie_ma");
  lista.Budzet(1);
  EXPECT_THROW(lista.Dodaj("A", std::string(100, 'x')), EBladZapisu);
}

}  // namespace
