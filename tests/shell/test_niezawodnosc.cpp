// Nothing lost, whatever happens: an output appears whole or not at all, the
// report and the backups never take the statement's place, a setting reads
// back as it was stored and a run keeps its own command line, a full disk is
// said once, and a process killed at any moment leaves the old state or the
// complete result.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/uListaPlikImp.h"
#include "core/uPlatforma.h"
#include "core/uTekst.h"
#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"
#include "shell/uUruchomienie.h"
#include "tests/converters/PomocMT940.h"
#include "tests/shell/PomocPrzebiegu.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A run that fails or is aborted leaves the output name as it found it (an
// older output stays whole), and no file of its own behind.
TEST_F(Niezawodnosc, NieudanyPrzebiegZostawiaStaryWynik) {
  const struct {
    const char* opis;
    TRodzImport id;
    std::string tresc;
    long long przerwijPoKrokach;
  } przypadki[] = {
      {"first-generation MT940 aborted", riMT940, Odczytaj(DaneTestowe("bph/wyciag.sta")), 3},
      {"MT940 engine aborted", riBGZ, Odczytaj(DaneTestowe("bgz/wyciag.sta")), 3},
      {"CSV engine without a row", riMillenniumCSV, "\r\n\r\n", -1},
      {"first-generation CSV without a header", riCitiBank, "02,x\r\n", -1},
      {"XML without its end tag", riGetin, "<WYCIAGI data=\"1\"><WYCIAG opis=\"a\"><OPERACJA></OPERACJA>\r\n", -1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Format(p.id);
    Zapisz(wejscie, p.tresc);
    Zapisz(wyjscie, "starszy wynik\r\n");
    okno.fPrzerwijPoKrokach = p.przerwijPoKrokach;
    okno.fKroki = 0;
    EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
    EXPECT_EQ(Odczytaj(wyjscie), "starszy wynik\r\n");
    EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()),
              (std::vector<std::string>{"Mt904_2ZKSQL.ini", "wyciag.sta", "wynik.txt"}));
  }
}

// An output name that is a link: the file it points to gets the result, the
// link stays a link.
TEST_F(Niezawodnosc, WynikPrzezDowiazanie) {
  fs::create_directory(tmp / "cel");
  Zapisz(tmp / "cel/import.txt", "stary\r\n");
  fs::create_symlink(tmp / "cel/import.txt", wyjscie);
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_TRUE(fs::is_symlink(wyjscie));
  EXPECT_EQ(Odczytaj(tmp / "cel/import.txt"), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));
  EXPECT_EQ(PlikiWKatalogu(tmp / "cel"), std::vector<std::string>{"import.txt"});
}

// Per-account output is all or nothing: an account whose name cannot be a
// file in the folder stops the run before the first file appears.
TEST_F(Niezawodnosc, PlikiRachunkowWszystkieAlboZaden) {
  const std::string katalog = tmp / "konta";
  fs::create_directory(katalog);
  Format(riBreBank);
  okno.fWielePlikow = true;
  u.PlikTo(katalog);
  const auto wyciag = [](const std::string& aKonto) {
    return ":25:PL" + aKonto + "\r\n:28C:1/1\r\n:60F:C170315PLN100,00\r\n:61:1703150315CN5,00NTRF\r\n:86:TYT.: x\r\n"
           ":62F:C170315PLN105,00\r\n";
  };
  const std::string dobre = "61109010140000071219812874", dlugie(300, '7'), zajete = "27114020040000300201355387";
  fs::create_directory(katalog + "/" + zajete + ".txt");
  const struct {
    const char* opis;
    std::string drugie;
    const char* komunikat;
  } przypadki[] = {
      {"a name too long for a file", dlugie, "jest za długi na nazwę pliku wynikowego"},
      {"a folder of the account file's name", zajete, "W katalogu wynikowym jest katalog o nazwie pliku rachunku"},
  };
  Zapisz(katalog + "/" + dobre + ".txt", "stary\r\n");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zapisz(wejscie, wyciag(dobre) + wyciag(p.drugie));
    EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
    EXPECT_EQ(Bledy(p.komunikat), 1);
    EXPECT_EQ(PlikiWKatalogu(katalog), (std::vector<std::string>{zajete + ".txt", dobre + ".txt"}));
    EXPECT_EQ(Odczytaj(katalog + "/" + dobre + ".txt"), "stary\r\n");
  }
}

// Per-account output of more lines than the memory holds (the rest wait in
// a spill file): every account's file holds the lines a single-file run of
// the same statements gives for it, in their order, byte for byte. A run that
// fails or is aborted after lines went to the spill file leaves the folder
// as it found it.
TEST_F(Niezawodnosc, PlikiRachunkowPonadBudzetPamieci) {
  constexpr int KONT = 150, RUND = 20, OPERACJI = 15;
  const auto rachunek = [](int k) { return "61109010140000071219" + std::to_string(100000 + k); };
  std::string tresc;
  for (int r = 0; r < RUND; ++r) {
    for (int k = 0; k < KONT; ++k) {
      tresc += ":25:PL" + rachunek(k) + "\n:28C:" + std::to_string(r + 1) + "/1\n:60F:C170315PLN" +
               std::to_string(r * OPERACJI) + ",00\n";
      for (int i = 0; i < OPERACJI; ++i)
        tresc += ":61:1703150315CN1,00NTRF\n:86:TYT.: " + rachunek(k) + " " + std::to_string(r * OPERACJI + i) + " " +
                 std::string(120, 'x') + "\n";
      tresc += ":62F:C170315PLN" + std::to_string((r + 1) * OPERACJI) + ",00\n";
    }
  }
  Zapisz(wejscie, tresc);
  Format(riBreBank);
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  std::map<std::string, std::string> oczekiwane;
  std::size_t bajtow = 0;
  const std::string jeden = Odczytaj(wyjscie);
  for (std::size_t od = 0, k; (k = jeden.find("\r\n", od)) != std::string::npos; od = k + 2) {
    const std::string linia = jeden.substr(od, k - od);
    // The description ("Opis operacji", field 9) begins with the account.
    std::size_t p = 0;
    for (int pole = 1; pole < 9; ++pole) p = linia.find('\t', p) + 1;
    ASSERT_NE(p, 0u) << linia;
    oczekiwane[linia.substr(p, 26) + ".txt"] += linia + "\r\n";
    bajtow += linia.size() + 2;
  }
  ASSERT_EQ(oczekiwane.size(), static_cast<std::size_t>(KONT));
  ASSERT_GT(bajtow, TListaPlikImp::BUDZET_PAMIECI);

  const std::string katalog = tmp / "konta";
  fs::create_directory(katalog);
  okno.fWielePlikow = true;
  u.PlikTo(katalog);
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  std::map<std::string, std::string> zapisane;
  for (const std::string& nazwa : PlikiWKatalogu(katalog)) zapisane[nazwa] = Odczytaj(katalog + "/" + nazwa);
  EXPECT_EQ(zapisane, oczekiwane);

  fs::remove_all(katalog);
  fs::create_directory(katalog);
  const long long linii = static_cast<long long>(std::count(tresc.begin(), tresc.end(), '\n'));
  const struct {
    const char* opis;
    std::string dopisek;
    long long przerwijPoKrokach;
  } przypadki[] = {
      {"an account that cannot be a file name, last", ":25:PL" + std::string(300, '7') + "\n" +
                                                          ":61:1703150315CN1,00NTRF\n:86:TYT.: x\n", -1},
      {"aborted near the end", "", linii * 9 / 10},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zapisz(wejscie, tresc + p.dopisek);
    okno.fPrzerwijPoKrokach = p.przerwijPoKrokach;
    okno.fKroki = 0;
    EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
    EXPECT_EQ(PlikiWKatalogu(katalog), std::vector<std::string>{});
  }
}

// The rotation after a good copy: the oldest falls away, the rest move on,
// and the input goes only now.
TEST_F(Niezawodnosc, RotacjaKopiiPoUdanejKopii) {
  u.IleKopi(3);
  u.KasujPlikFrom(true);
  Zapisz(tmp / "wyciag.bk1", "kopia 1\r\n");
  Zapisz(tmp / "wyciag.bk2", "kopia 2\r\n");
  Zapisz(tmp / "wyciag.bk3", "kopia 3\r\n");
  ASSERT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
  EXPECT_EQ(Odczytaj(tmp / "wyciag.bk1"), Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  EXPECT_EQ(Odczytaj(tmp / "wyciag.bk2"), "kopia 1\r\n");
  EXPECT_EQ(Odczytaj(tmp / "wyciag.bk3"), "kopia 2\r\n");
  EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()),
            (std::vector<std::string>{"Mt904_2ZKSQL.ini", "wyciag.bk1", "wyciag.bk2", "wyciag.bk3", "wynik.txt"}));
}

// An empty file is no statement of any format: the run fails with a message
// that names it, and neither an output nor a backup appears.
TEST_F(Niezawodnosc, PustyPlikWejsciowyWKazdymFormacie) {
  Zapisz(wejscie, "");
  for (const TFormat& f : ListaFormatow()) {
    SCOPED_TRACE(f.Opis);
    kom.fKomunikaty.clear();
    okno.fPozycja = f.Pozycja;
    EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Niepowodzenie);
    EXPECT_EQ(Bledy("Plik wejściowy jest pusty: " + wejscie), 1);
    EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()), (std::vector<std::string>{"Mt904_2ZKSQL.ini", "wyciag.sta"}));
  }
}

// Rows of garbage: every operation is imported, but the report keeps 1 000
// entries of a kind and counts the rest in one.
TEST(LimitRaportu, TysiacWpisowJednegoRodzajuIJedenZamykajacy) {
  const struct {
    TRodzImport id;
    std::string naglowek, wiersz;
    const char* rodzaj;
  } przypadki[] = {
      {riMillenniumCSV, "Numer rachunku: 1,Waluta: PLN,,Data od: 2017-05-01,Data do: 2017-05-31\r\n",
       "1,x,x,x,2017-05-02,abc,x,x,Z rachunku: 1,Nazwa: a,Opis: b\r\n", "typ Kwota oper."},
      {riBGZ, ":20:X\r\n:25:12203000451110000000123456\r\n:28C:1\r\n", ":61:1713990399C1,00NTRF\r\n:86:x\r\n",
       "typ Data oper."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    const TWynikKonwersji w = KonwertujTresc(p.id, p.naglowek + Powtorz(p.wiersz, 1500));
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
    EXPECT_EQ(w.linie.size(), 1500u);
    int wpisow = 0, zamykajacych = 0;
    for (const auto& wpis : w.raport) {
      wpisow += wpis.find(p.rodzaj) != std::string::npos && wpis.find("w linni") != std::string::npos;
      zamykajacych += wpis.ends_with(std::string(p.rodzaj) + ": … i 500 dalszych błędów tego rodzaju");
    }
    EXPECT_EQ(wpisow, 1000);
    EXPECT_EQ(zamykajacych, 1);
  }
}

// A field longer than any value of an import line: its beginning is
// imported and the report says so; the converter's memory stays bounded by
// that length, not by the longest line of the file.
TEST(LimitRaportu, PoleDluzszeNizLimitJestUcinaneZWpisem) {
  const std::string dlugie(100000, 'd');
  const TWynikKonwersji w = KonwertujTresc(
      riMillenniumCSV, "Numer rachunku: 1,Waluta: PLN,,Data od: 2017-05-01,Data do: 2017-05-31\r\n"
                       "1,x,x,x,2017-05-02,1050,x," + dlugie + ",Z rachunku: 1,Nazwa: a,Opis: b\r\n");
  EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
  ASSERT_EQ(w.linie.size(), 1u);
  EXPECT_EQ(w.linie[0][21], std::string(65536, 'd'));
  EXPECT_EQ(w.linie[0][9], "10.5");
  EXPECT_EQ(w.raport, std::vector<std::string>{"Wiersz 2 ma pole dłuższe niż 65536 bajtów – zaimportowano jego początek"});
}

// A UTF-8 file whose characters are written in more bytes than they need
// (found by fuzzing): such bytes are no characters, and no TAB or line break
// made of them reaches the import line, which keeps its 26 fields.
TEST(ZleWejscie, ZbytDlugieZnakiUtf8NieRozbijajaLiniiImportu) {
  const std::string wzor = Odczytaj(DaneTestowe("wbk_ewyciag/wyciag.csv"));
  const std::string tresc = ZamienTekst("Zwrot kaucji", "Zwrot\xC0\x89kaucji\xE0\x80\x8Ax\xC0\x8D", wzor);
  ASSERT_NE(tresc, wzor);
  const TWynikKonwersji w = KonwertujTresc(riWBKeWyciag, tresc);
  ASSERT_FALSE(w.linie.empty());
  bool zmieniony = false;
  for (const auto& l : w.linie) {
    ASSERT_EQ(l.size(), 26u);
    for (const auto& pole : l)
      for (const char c : pole) EXPECT_GE(static_cast<unsigned char>(c), 0x20u);
    zmieniony |= l[8].find("Zwrot??kaucji???x??") != std::string::npos;
  }
  EXPECT_TRUE(zmieniony);
}

// Every value the program stores reads back exactly: blanks at its ends and
// quotes survive; a hand-written quoted value still loses its quotes.
TEST(UstawieniaNiezawodne, WartoscCzytanaJakZapisana) {
  TKatalogTymczasowy tmp;
  const std::string wartosci[] = {"'q.sta'", "trail.sta ", " lead.sta", "\"x\"", "\"", "'", "a\"b", "\tz\t",
                                  "", "C:\\Program Files\\a b.sta", "\"niedomkniety", "''"};
  for (const auto& w : wartosci) {
    SCOPED_TRACE("[" + w + "]");
    TUstawienia(tmp / "u.ini").ZapiszIni("PLIK_FROM", w);
    EXPECT_EQ(TUstawienia(tmp / "u.ini").PlikFrom(), w);
  }
  Zapisz(tmp / "u.ini", "[MAIN]\r\nPLIK_FROM = \"C:\\a b.sta\" \r\nPLIK_TO='wy.txt'\r\n");
  EXPECT_EQ(TUstawienia(tmp / "u.ini").PlikFrom(), "C:\\a b.sta");
  EXPECT_EQ(TUstawienia(tmp / "u.ini").PlikTo(), "wy.txt");
}

// A report document must not take the place of the input, the output or a
// backup of the input: it is written before the backup is taken.
TEST_F(KonsolaNiezawodna, RaportNieZastepujeWejsciaWynikuAniKopii) {
  fs::create_directory(tmp / "inny");
  const struct {
    std::string raport;
    const char* komunikat;  // nullptr: the report may go there
  } przypadki[] = {
      {tmp / "wyciag.sta", "Plik raportu nie może być plikiem wejściowym"},
      {tmp / "inny/../wyciag.sta", "Plik raportu nie może być plikiem wejściowym"},
      {tmp / "wynik.txt", "Plik raportu nie może być plikiem wynikowym"},
      {tmp / "wyciag.bk1", "Plik raportu nie może mieć nazwy kopii zapasowej pliku wejściowego"},
      {tmp / "wyciag.bk9", "Plik raportu nie może mieć nazwy kopii zapasowej pliku wejściowego"},
      {tmp / "inny/wyciag.bk1", nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.raport);
    for (const char* k : {"wynik.txt", "wyciag.bk1", "inny/wyciag.bk1"}) fs::remove(tmp / k);
    const TWynikProcesu w =
        UruchomProces(program, {"-h", "-in", wejscie, "-out", tmp / "wynik.txt", "-f", "14", "-raport", p.raport});
    EXPECT_EQ(Odczytaj(wejscie), WYCIAG_Z_RAPORTEM);
    if (p.komunikat) {
      EXPECT_EQ(w.kod, 2);
      EXPECT_NE(w.stderrTekst.find(p.komunikat), std::string::npos) << w.stderrTekst;
      EXPECT_FALSE(Istnieje(tmp / "wynik.txt"));
      EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
    } else {
      EXPECT_EQ(w.kod, 3) << w.stderrTekst;
      EXPECT_EQ(Odczytaj(tmp / "wyciag.bk1"), WYCIAG_Z_RAPORTEM);
      EXPECT_NE(Odczytaj(p.raport).find("Błąd w konwersji daty"), std::string::npos);
    }
  }
}

// An input whose name begins and ends with quotes or blanks is converted,
// and deleted, under its own name by the next start too, which reads it from
// the settings.
TEST_F(KonsolaNiezawodna, NazwaZCudzyslowamiWUstawieniach) {
  const fs::path poprzedni = fs::current_path();
  fs::current_path(tmp.Sciezka());  // the calling program passes a name relative to its folder
  struct TPowrot {
    fs::path katalog;
    ~TPowrot() { fs::current_path(katalog); }
  } powrot{poprzedni};
  const std::string dziwna = "'q.sta' ";
  Zapisz(tmp / dziwna, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  Zapisz(tmp / "q.sta", "inny plik\r\n");
  TWynikProcesu w = UruchomProces(program, {"-h", "-in", dziwna, "-out", tmp / "wy.txt", "-f", "14"});
  ASSERT_EQ(w.kod, 0) << w.stderrTekst;
  fs::remove(tmp / "wy.txt");
  Zapisz(tmp / "Mt904_2ZKSQL.ini", Odczytaj(tmp / "Mt904_2ZKSQL.ini") + "KASUJ_PLIK_FROM=1\r\n");
  w = UruchomProces(program, {"-h"});
  ASSERT_EQ(w.kod, 0) << w.stderrTekst;
  EXPECT_EQ(Odczytaj(tmp / "wy.txt"), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));
  EXPECT_FALSE(Istnieje(tmp / dziwna));
  EXPECT_EQ(Odczytaj(tmp / "q.sta"), "inny plik\r\n");
}

// Two calling programs start the console program at the same moment, each
// with its own input, output and format: each run converts its own file.
TEST_F(KonsolaNiezawodna, RownoczesnePrzebiegiUzywajaWlasnychParametrow) {
  const struct {
    std::string wejscie, wyjscie, format, oczekiwany;
  } strony[2] = {
      {tmp / "a.sta", tmp / "a.txt", "14", Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt"))},
      {tmp / "b.sta", tmp / "b.txt", "0", Odczytaj(DaneTestowe("bph/oczekiwany.txt"))},
  };
  Zapisz(strony[0].wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  Zapisz(strony[1].wejscie, Odczytaj(DaneTestowe("bph/wyciag.sta")));
  Zapisz(tmp / "Mt904_2ZKSQL.ini", "[MAIN]\r\nILE_KOPII=0\r\n");
  int dobrych = 0;
  std::string bledy;  // what the runs that went wrong said
  constexpr int PAR = 25;
  for (int para = 0; para < PAR; ++para) {
    for (const auto& s : strony) fs::remove(s.wyjscie);
    int pid[2];
    for (int i = 0; i < 2; ++i)
      pid[i] = UruchomWTle(program, {"-h", "-in", strony[i].wejscie, "-out", strony[i].wyjscie, "-f", strony[i].format},
                           {}, tmp / ("stderr" + std::to_string(i)));
    bool dobra = true;
    for (int i = 0; i < 2; ++i) {
      const int kod = Czekaj(pid[i]);
      const bool ta = kod == 0 && Istnieje(strony[i].wyjscie) && Odczytaj(strony[i].wyjscie) == strony[i].oczekiwany;
      if (!ta) bledy += "kod " + std::to_string(kod) + ": " + Odczytaj(tmp / ("stderr" + std::to_string(i))) + "\n";
      dobra = ta && dobra;
    }
    dobrych += dobra;
  }
  EXPECT_EQ(dobrych, PAR) << bledy;
  EXPECT_EQ(TUstawienia(tmp / "Mt904_2ZKSQL.ini").IleKopi(), 0);  // the other keys survived every pair
}

}  // namespace
