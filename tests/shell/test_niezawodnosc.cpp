// Nothing lost, whatever happens: an output appears whole or not at all, the
// report and the backups never take the statement's place, a setting reads
// back as it was stored and a run keeps its own command line, a full disk is
// said once, and a process killed at any moment leaves the old state or the
// complete result.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/uPlatforma.h"
#include "core/uTekst.h"
#include "shell/uFormaty.h"
#include "shell/uPrzebieg.h"
#include "shell/uUruchomienie.h"
#include "tests/converters/PomocMT940.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A statement whose opening date does not convert: the run succeeds with a
// report entry (exit 3), so that a report document is written.
constexpr const char* WYCIAG_Z_RAPORTEM = ":25:X\r\n:28C:7\r\n:60F:C179999PLN0,00\r\n:61:1703150315C1,00NTRF\r\n";

std::string Powtorz(const std::string& aTekst, int aRazy) {
  std::string wynik;
  for (int i = 0; i < aRazy; ++i) wynik += aTekst;
  return wynik;
}

// Files the process may write grow no larger than aBajtow while the object
// lives; a write beyond fails as on a full disk (EFBIG instead of a signal).
class TLimitPlikow {
 public:
  explicit TLimitPlikow(rlim_t aBajtow) {
    getrlimit(RLIMIT_FSIZE, &fPoprzedni);
    fSygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit nowy = fPoprzedni;
    nowy.rlim_cur = aBajtow;
    setrlimit(RLIMIT_FSIZE, &nowy);
  }
  ~TLimitPlikow() {
    setrlimit(RLIMIT_FSIZE, &fPoprzedni);
    std::signal(SIGXFSZ, fSygnal);
  }
  TLimitPlikow(const TLimitPlikow&) = delete;
  TLimitPlikow& operator=(const TLimitPlikow&) = delete;

 private:
  rlimit fPoprzedni{};
  void (*fSygnal)(int) = SIG_DFL;
};

// A whole run in a folder of its own, with its settings there.
class Niezawodnosc : public ::testing::Test {
 protected:
  void SetUp() override {
    wejscie = tmp / "wyciag.sta";
    wyjscie = tmp / "wynik.txt";
    Zapisz(wejscie, Odczytaj(DaneTestowe("bgz/wyciag.sta")));
    u.PlikFrom(wejscie);
    u.PlikTo(wyjscie);
    Format(riBGZ);
  }
  void Format(TRodzImport aId) { okno.fPozycja = FormatOId(aId)->Pozycja; }
  TWynikPrzebiegu Uruchom() { return MakeAll(u, okno, flagi); }
  int Bledy(const std::string& aFragment) const {
    int ile = 0;
    for (const auto& k : kom.fKomunikaty) ile += k.rodzaj == kBlad && k.tekst.find(aFragment) != std::string::npos;
    return ile;
  }

  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  TUstawienia u{tmp / "Mt904_2ZKSQL.ini"};
  TOknoTestowe okno;
  TFlagiPrzebiegu flagi;
  std::string wejscie, wyjscie;
};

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

// A backup that cannot be made leaves the earlier copies and the input as
// they were, and the run ends with warnings (exit 3).
TEST_F(Niezawodnosc, NieudanaKopiaNieRuszaStarszychKopii) {
  u.IleKopi(3);
  u.KasujPlikFrom(true);
  const std::string bk1 = tmp / "wyciag.bk1";
  const struct {
    const char* opis;
    std::function<void()> przygotuj;
    rlim_t limit;  // of file sizes while the run lasts: the input (859 B) does not fit, the output (571 B) does
    const char* powod;
  } przypadki[] = {
      {"a folder where copy 1 goes", [&] { fs::create_directory(bk1); }, RLIM_INFINITY,
       "Podana nazwa jest nazwą katalogu."},
      {"a full disk", [&] { Zapisz(bk1, "kopia 1\r\n"); }, 700, "Plik jest za duży."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    kom.fKomunikaty.clear();
    fs::remove_all(bk1);
    fs::remove(wyjscie);
    Zapisz(tmp / "wyciag.bk2", "kopia 2\r\n");
    Zapisz(tmp / "wyciag.bk3", "kopia 3\r\n");
    p.przygotuj();
    const std::string bk1Przed = fs::is_regular_file(bk1) ? Odczytaj(bk1) : "";
    TWynikPrzebiegu wynik;
    {
      TLimitPlikow limit(p.limit);
      wynik = Uruchom();
    }
    EXPECT_EQ(wynik, TWynikPrzebiegu::SukcesZRaportem);
    EXPECT_EQ(KodWyjscia(wynik), 3);
    EXPECT_EQ(Bledy(std::string("Błąd kopiowania pliku: wyciag.sta\r\r") + p.powod), 1);
    EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")));
    EXPECT_EQ(Odczytaj(wejscie), Odczytaj(DaneTestowe("bgz/wyciag.sta")));
    if (fs::is_regular_file(bk1)) {
      EXPECT_EQ(Odczytaj(bk1), bk1Przed);
    }
    EXPECT_EQ(Odczytaj(tmp / "wyciag.bk2"), "kopia 2\r\n");
    EXPECT_EQ(Odczytaj(tmp / "wyciag.bk3"), "kopia 3\r\n");
    EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()),
              (std::vector<std::string>{"Mt904_2ZKSQL.ini", "wyciag.bk1", "wyciag.bk2", "wyciag.bk3", "wyciag.sta",
                                        "wynik.txt"}));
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

// A full disk while the output is written: one message that names the
// output and the system's reason, the conversion ends at once, nothing is
// left behind. Inputs large enough that the output fills its buffer many
// times over.
TEST_F(Niezawodnosc, PelnyDyskJednymKomunikatem) {
  const struct {
    TRodzImport id;
    const char* fixture;
  } przypadki[] = {
      {riMT940, "bph/wyciag.sta"},
      {riCitiBank, "citi/wyciag.csv"},
      {riBGZ, "bgz/wyciag.sta"},
      {riMillenniumCSV, "millennium/wyciag.csv"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.fixture);
    kom.fKomunikaty.clear();
    Format(p.id);
    Zapisz(wejscie, Powtorz(Odczytaj(DaneTestowe(p.fixture)), 300));
    TWynikPrzebiegu wynik;
    {
      TLimitPlikow limit(5000);
      wynik = Uruchom();
    }
    EXPECT_EQ(wynik, TWynikPrzebiegu::Niepowodzenie);
    EXPECT_EQ(Bledy("Błąd zapisu pliku: " + wyjscie + "\r\nPlik jest za duży."), 1);
    int bledy = 0;
    for (const auto& k : kom.fKomunikaty) bledy += k.rodzaj == kBlad;
    EXPECT_LE(bledy, 2);  // that one, and the run's closing message
    EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()), (std::vector<std::string>{"Mt904_2ZKSQL.ini", "wyciag.sta"}));
  }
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

// Many processes change the same settings file at once, each its own key:
// no change is lost.
TEST(UstawieniaNiezawodne, RownoczesneZmianyNieGina) {
  TKatalogTymczasowy tmp;
  const std::string plik = tmp / "u.ini";
  constexpr int PROCESOW = 6, ZMIAN = 25;
  std::vector<pid_t> procesy;
  for (int p = 0; p < PROCESOW; ++p) {
    const pid_t pid = fork();
    if (pid == 0) {
      int kod = 0;
      try {
        TUstawienia u(plik);
        for (int z = 1; z <= ZMIAN; ++z) u.ZapiszIni("KLUCZ_" + std::to_string(p), std::to_string(z));
      } catch (...) {
        kod = 1;
      }
      _exit(kod);
    }
    procesy.push_back(pid);
  }
  for (const pid_t pid : procesy) EXPECT_EQ(Czekaj(pid), 0);
  TUstawienia u(plik);
  for (int p = 0; p < PROCESOW; ++p) EXPECT_EQ(u.CzytajIni("KLUCZ_" + std::to_string(p)), std::to_string(ZMIAN)) << p;
  EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()), std::vector<std::string>{"u.ini"});
}

// The console program itself, run from a folder of its own so that its
// settings file (beside the executable) belongs to the test.
class KonsolaNiezawodna : public ::testing::Test {
 protected:
  void SetUp() override {
    program = tmp / "mt940zk-cli";
    fs::copy_file(SciezkaCli(), program);
    wejscie = tmp / "wyciag.sta";
    Zapisz(wejscie, WYCIAG_Z_RAPORTEM);
  }
  TKatalogTymczasowy tmp;
  std::string program, wejscie;
};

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
  constexpr int PAR = 25;
  for (int para = 0; para < PAR; ++para) {
    for (const auto& s : strony) fs::remove(s.wyjscie);
    int pid[2];
    for (int i = 0; i < 2; ++i)
      pid[i] = UruchomWTle(program, {"-h", "-in", strony[i].wejscie, "-out", strony[i].wyjscie, "-f", strony[i].format});
    bool dobra = true;
    for (int i = 0; i < 2; ++i) {
      dobra = Czekaj(pid[i]) == 0 && dobra;
      dobra = Istnieje(strony[i].wyjscie) && Odczytaj(strony[i].wyjscie) == strony[i].oczekiwany && dobra;
    }
    dobrych += dobra;
  }
  EXPECT_EQ(dobrych, PAR);
  EXPECT_EQ(TUstawienia(tmp / "Mt904_2ZKSQL.ini").IleKopi(), 0);  // the other keys survived every pair
}

// A run killed hard at any moment leaves the previous state or the complete
// result: the output is the old file or the whole new one, the input is
// there or safe in copy 1, every copy holds a whole earlier version, and no
// name holds part of a file. The run is killed at a series of moments across
// its length (measured first).
TEST_F(KonsolaNiezawodna, ZabityPrzebiegZostawiaStaryStanLubCalyWynik) {
  const std::string statement = Powtorz(Odczytaj(DaneTestowe("bgz/wyciag.sta")), 6000);  // 5 MB
  const std::string katalogWzoru = tmp / "wzor";
  fs::create_directory(katalogWzoru);
  Zapisz(katalogWzoru + "/w.sta", statement);
  fs::copy_file(SciezkaCli(), katalogWzoru + "/mt940zk-cli");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(UruchomProces(katalogWzoru + "/mt940zk-cli",
                          {"-h", "-in", katalogWzoru + "/w.sta", "-out", katalogWzoru + "/w.txt", "-f", "14"})
                .kod,
            0);
  const auto czas = std::chrono::steady_clock::now() - start;
  const std::string oczekiwany = Odczytaj(katalogWzoru + "/w.txt");

  const std::string wynik = tmp / "wynik.txt", bk1 = tmp / "wyciag.bk1", bk2 = tmp / "wyciag.bk2";
  const std::string staryWynik = "stary wynik\r\n", staraKopia1 = "kopia 1\r\n", staraKopia2 = "kopia 2\r\n";
  int zabitychPrzedKoncem = 0;
  for (int krok = 0; krok <= 12; ++krok) {
    SCOPED_TRACE(krok);
    Zapisz(tmp / "Mt904_2ZKSQL.ini", "[MAIN]\r\nILE_KOPII=2\r\nKASUJ_PLIK_FROM=1\r\n");
    Zapisz(wejscie, statement);
    Zapisz(wynik, staryWynik);
    Zapisz(bk1, staraKopia1);
    Zapisz(bk2, staraKopia2);
    for (const auto& e : fs::directory_iterator(tmp.Sciezka()))
      if (JestNazwaTymczasowa(e.path().filename().string())) fs::remove(e.path());

    const int pid = UruchomWTle(program, {"-h", "-in", wejscie, "-out", wynik, "-f", "14"});
    std::this_thread::sleep_for(czas * krok / 10);
    kill(pid, SIGKILL);
    zabitychPrzedKoncem += Czekaj(pid) == -SIGKILL && Odczytaj(wynik) == staryWynik;

    const std::string w = Odczytaj(wynik), k1 = Odczytaj(bk1), k2 = Odczytaj(bk2);
    const bool jestWejscie = Istnieje(wejscie);
    EXPECT_TRUE(w == staryWynik || w == oczekiwany);
    if (jestWejscie) {
      EXPECT_EQ(Odczytaj(wejscie), statement);
    }
    if (w == staryWynik) {
      // Nothing happens to the backups and the input before the output is in place.
      EXPECT_TRUE(jestWejscie);
      EXPECT_EQ(k1, staraKopia1);
      EXPECT_EQ(k2, staraKopia2);
    } else {
      EXPECT_TRUE(k1 == staraKopia1 || k1 == statement);
      EXPECT_TRUE(k2 == staraKopia2 || k2 == staraKopia1);
      if (k1 == statement) {
        EXPECT_EQ(k2, staraKopia1);  // the older copies moved on first
      }
      if (!jestWejscie) {
        EXPECT_EQ(k1, statement);  // the input went only after its copy
      }
    }
    for (const auto& nazwa : PlikiWKatalogu(tmp.Sciezka()))
      EXPECT_TRUE(nazwa == "Mt904_2ZKSQL.ini" || nazwa == "mt940zk-cli" || nazwa == "wzor" || nazwa == "wyciag.sta" ||
                  nazwa == "wynik.txt" || nazwa == "wyciag.bk1" || nazwa == "wyciag.bk2" || JestNazwaTymczasowa(nazwa))
          << nazwa;
  }
  EXPECT_GE(zabitychPrzedKoncem, 1);
}

}  // namespace
