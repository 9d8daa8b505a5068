// What only POSIX systems have to offer a test of whole runs: a reader
// without rights, signals, file size limits, forked writers of the settings,
// a process killed outright.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/uPlatforma.h"
#include "shell/uUruchomienie.h"
#include "tests/shell/PomocPrzebiegu.h"

namespace fs = std::filesystem;

namespace {

// Relative names resolve inside the test's folder while it lives.
class TBiezacyKatalog {
 public:
  explicit TBiezacyKatalog(const std::string& aKatalog) : fPoprzedni(fs::current_path()) {
    fs::current_path(aKatalog);
  }
  ~TBiezacyKatalog() { fs::current_path(fPoprzedni); }
  TBiezacyKatalog(const TBiezacyKatalog&) = delete;
  TBiezacyKatalog& operator=(const TBiezacyKatalog&) = delete;

 private:
  fs::path fPoprzedni;
};

// A file the test may not read but may delete: no permissions on it, its
// folder open to all, and a root test acts as "nobody", the file's owner,
// while the object lives (root reads every file).
class TPlikNieczytelny {
 public:
  TPlikNieczytelny(const std::string& aKatalog, const std::string& aPlik) {
    fs::permissions(aPlik, fs::perms::none);
    fs::permissions(aKatalog, fs::perms::all);
    if (geteuid() == 0) fJakoNikt = chown(aPlik.c_str(), NIKT, NIKT) == 0 && seteuid(NIKT) == 0;
    std::FILE* f = std::fopen(aPlik.c_str(), "rb");
    fDziala = f == nullptr;
    if (f) std::fclose(f);
  }
  ~TPlikNieczytelny() {
    if (fJakoNikt && seteuid(0) != 0) std::abort();  // the rest of the tests need their rights back
  }
  TPlikNieczytelny(const TPlikNieczytelny&) = delete;
  TPlikNieczytelny& operator=(const TPlikNieczytelny&) = delete;
  bool Dziala() const { return fDziala; }

 private:
  static constexpr uid_t NIKT = 65534;
  bool fJakoNikt = false;
  bool fDziala = false;
};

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

// An input the run cannot read stops it before anything is written, an older
// output stays; a delete-only start, which writes nothing, still deletes it.
TEST_F(Przebieg, NieczytelneWejscie) {
  for (TRodzImport id : {riBGZ, riMillenniumCSV}) {
    SCOPED_TRACE(id);
    kom.fKomunikaty.clear();
    okno.fPozycja = FormatOId(id)->Pozycja;
    Zapisz(wejscie, "x\r\n");
    Zapisz(wyjscie, "starszy wynik\r\n");
    u.KasujPlikFromGdyParam(true);
    {
      TPlikNieczytelny nieczytelny(tmp.Sciezka(), wejscie);
      ASSERT_TRUE(nieczytelny.Dziala());
      flagi.FParamKasujPlikFrom = false;
      EXPECT_EQ(Uruchom(), TWynikPrzebiegu::NieRozpoczety);
      EXPECT_TRUE(kom.Powiedzial("Nie można otworzyć pliku: " + wejscie));
      EXPECT_EQ(Odczytaj(wyjscie), "starszy wynik\r\n");
      EXPECT_EQ(okno.fStarty, 0);
      flagi.FParamKasujPlikFrom = true;
      EXPECT_EQ(Uruchom(), TWynikPrzebiegu::Sukces);
    }
    EXPECT_FALSE(Istnieje(wejscie));
    EXPECT_EQ(Odczytaj(wyjscie), "starszy wynik\r\n");
  }
}

// Ctrl+C or a service manager's SIGTERM in the middle of a conversion: the
// run stops as a stop asked for by the user. The output is a named pipe
// larger than its buffer holds, so the program is still writing it when the
// signal comes.
TEST_F(Konsola, SygnalPrzerywaKonwersje) {
  std::string duzy;
  for (int i = 0; i < 400; ++i) duzy += Odczytaj(DaneTestowe("bgz/wyciag.sta"));
  Zapisz(wejscie, duzy);
  struct sigaction budzik {}, poprzedni {};
  budzik.sa_handler = +[](int) {};  // no SA_RESTART: a stuck open or read ends with EINTR
  sigaction(SIGALRM, &budzik, &poprzedni);
  std::signal(SIGPIPE, SIG_IGN);
  for (const int sygnal : {SIGINT, SIGTERM}) {
    const std::string wyjscie = tmp / "wynik.txt";
    ASSERT_EQ(mkfifo(wyjscie.c_str(), 0600), 0);
    const std::string bledy = tmp / "stderr.txt";
    const std::vector<std::string> argumenty{program, "-h", "-in", wejscie, "-out", wyjscie, "-f", "14"};
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv;
      for (const auto& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      if (!freopen(bledy.c_str(), "w", stderr)) _exit(127);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    alarm(30);
    const int potok = open(wyjscie.c_str(), O_RDONLY);  // returns once the program writes its output
    ASSERT_GE(potok, 0);
    kill(pid, sygnal);
    std::string odczytane;
    char bufor[4096];
    for (ssize_t n; (n = read(potok, bufor, sizeof bufor)) > 0;) odczytane.append(bufor, static_cast<std::size_t>(n));
    close(potok);
    int stan = 0;
    ASSERT_EQ(waitpid(pid, &stan, 0), pid);
    alarm(0);
    ASSERT_TRUE(WIFEXITED(stan)) << "sygnał " << sygnal;
    EXPECT_EQ(WEXITSTATUS(stan), 1) << Odczytaj(bledy);
    EXPECT_NE(Odczytaj(bledy).find(std::string("Informacja: ") + TEKST_PRZERWANIA), std::string::npos) << Odczytaj(bledy);
    EXPECT_EQ(Odczytaj(bledy).find("Błąd"), std::string::npos) << Odczytaj(bledy);
    EXPECT_LT(odczytane.size(), 400 * Odczytaj(DaneTestowe("bgz/wyciag.oczekiwany.txt")).size());
    EXPECT_EQ(Odczytaj(wejscie), duzy);
    EXPECT_FALSE(Istnieje(tmp / "wyciag.bk1"));
    fs::remove(wyjscie);
  }
  sigaction(SIGALRM, &poprzedni, nullptr);
  std::signal(SIGPIPE, SIG_DFL);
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

// A run killed inside the rotation can leave two copies as two names of one
// file. The next rotation still moves every copy on and leaves no name of
// its own behind.
TEST_F(Niezawodnosc, KopieJakoDwieNazwyJednegoPliku) {
  const std::string bk1 = tmp / "wyciag.bk1", bk2 = tmp / "wyciag.bk2", bk3 = tmp / "wyciag.bk3";
  Zapisz(bk1, "kopia 1\r\n");
  fs::create_hard_link(bk1, bk2);
  Zapisz(bk3, "kopia 3\r\n");
  ASSERT_TRUE(ZrobKopie(wejscie, 3, false));
  EXPECT_EQ(Odczytaj(bk1), Odczytaj(DaneTestowe("bgz/wyciag.sta")));
  EXPECT_EQ(Odczytaj(bk2), "kopia 1\r\n");
  EXPECT_EQ(Odczytaj(bk3), "kopia 1\r\n");
  EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()),
            (std::vector<std::string>{"Mt904_2ZKSQL.ini", "wyciag.bk1", "wyciag.bk2", "wyciag.bk3", "wyciag.sta"}));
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
    // A run killed in the middle of the rotation may leave the two copies as
    // two names of one file: each gets a file of its own again.
    fs::remove(bk1);
    fs::remove(bk2);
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

// Per-account files land inside the folder given, whatever its name holds (a
// "\" is part of a name here); a folder that is not there fails the run and
// nothing is written beside it.
TEST_F(Przebieg, PlikiRachunkowTylkoWKataloguWynikowym) {
  TBiezacyKatalog biezacy(tmp.Sciezka());
  Zapisz(wejscie, WYCIAG_BRE);
  okno.fPozycja = FormatOId(riBreBank)->Pozycja;
  okno.fWielePlikow = true;
  u.IleKopi(0);
  fs::create_directory(tmp / "we\\wy");
  const struct {
    const char* katalog;
    TWynikPrzebiegu wynik;
  } przypadki[] = {
      {"we\\wy", TWynikPrzebiegu::Sukces},
      {"C:\\out", TWynikPrzebiegu::Niepowodzenie},
      {"brak/konta", TWynikPrzebiegu::Niepowodzenie},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.katalog);
    kom.fKomunikaty.clear();
    u.PlikTo(p.katalog);
    EXPECT_EQ(Uruchom(), p.wynik);
    if (p.wynik == TWynikPrzebiegu::Niepowodzenie) {
      EXPECT_EQ(KodWyjscia(p.wynik), 1);
      EXPECT_TRUE(kom.Powiedzial(std::string("Katalog wynikowy \"") + p.katalog + "\" nie istnieje."));
    }
    EXPECT_EQ(PlikiWKatalogu(tmp.Sciezka()), (std::vector<std::string>{"Mt904_2ZKSQL.ini", "we\\wy", "wyciag.sta"}));
  }
  EXPECT_EQ(PlikiWKatalogu(tmp / "we\\wy"), std::vector<std::string>{"61109010140000071219812874.txt"});
}

}  // namespace
