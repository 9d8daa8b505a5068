// Runs started from the window: a whole conversion of a BGŻ statement, one
// aborted through the button's question, and the test view of "Testuj".

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/uPliki.h"
#include "gui/oTestFormatu.h"
#include "shell/uFormaty.h"
#include "tests/gui/TestyGui.h"

namespace {

// Fixture shared by each test of the window's runs. Members are built in declaration order, so
// fTmp exists before the settings file and the two paths are formed inside it.
struct TSrodowisko {
  TKatalogTymczasowy fTmp;
  TUstawienia fUstawienia{fTmp / "ustawienia.ini"};
  TNagrywaczKomunikatow fKomunikaty;
  std::string fWejscie = fTmp / "wyciag.sta";
  std::string fWyjscie = fTmp / "import.txt";
  // Held by pointer so the window is built in the constructor body, only after the statement is
  // written and the settings are set.
  std::unique_ptr<TOknoDoTestow> fOkno;
  // Highest value the progress bar reached in a test. It stays 0 when no run moved the bar.
  int fNajwiekszyPostep = 0;

  TSrodowisko() {
    // The input statement and the BGŻ format position are in place before the window is built from
    // these settings.
    Zapisz(fWejscie, WyciagBgz());
    fUstawienia.FormatSave(FormatOId(riBGZ)->Pozycja);
    fUstawienia.IleKopi(2);
    fOkno = std::make_unique<TOknoDoTestow>(fUstawienia);
    fOkno->UstawPauzePostepu(20);
    fOkno->E_From->setText(QString::fromStdString(fWejscie));
    fOkno->E_To->setText(QString::fromStdString(fWyjscie));
    // std::max keeps the peak, so a later reset of the bar does not lower it.
    QObject::connect(fOkno->ProgressBar1, &QProgressBar::valueChanged,
                     [this](int aWartosc) { fNajwiekszyPostep = std::max(fNajwiekszyPostep, aWartosc); });
  }

  // State that every finished, refused or aborted run must leave behind: button reads "Start", bar
  // hidden, no abort pending, no run in progress.
  void SprawdzBezczynne() const {
    QCOMPARE(fOkno->BB_Przerwij->text(), QString("Start"));
    QVERIFY(fOkno->ProgressBar1->isHidden());
    QVERIFY(!fOkno->Przerwij());
    QVERIFY(!fOkno->PrzebiegTrwa());
  }
};

}  // namespace

class TestPrzebieguOkna : public QObject {
  Q_OBJECT

 private slots:
  void startKonwertujeWyciag() {
    TSrodowisko s;
    // The click runs the whole conversion before it returns, which the checks right after it rely
    // on.
    s.fOkno->BB_Przerwij->click();

    QCOMPARE(Odczytaj(s.fWyjscie), ImportBgz());
    QVERIFY(s.fKomunikaty.Powiedzial("Konwersja zakończona sukcesem."));
    // The range is the statement's bytes; the bar goes all the way.
    QCOMPARE(s.fOkno->ProgressBar1->maximum(), static_cast<int>(WyciagBgz().size()));
    QCOMPARE(s.fNajwiekszyPostep, s.fOkno->ProgressBar1->maximum());
    // The names in the boxes were stored for the run, which kept its copy of the input.
    QCOMPARE(s.fUstawienia.PlikFrom(), s.fWejscie);
    QCOMPARE(s.fUstawienia.PlikTo(), s.fWyjscie);
    // With two copies requested, the finished run leaves the first backup, wyciag.bk1, holding the
    // unchanged statement.
    QCOMPARE(Odczytaj(s.fTmp / "wyciag.bk1"), WyciagBgz());
    s.SprawdzBezczynne();
  }

  // A range of a large file's bytes moves the bar once per division, not on
  // every line; a range of lines moves it on every step, up to its end.
  void pasekRuszaTylkoGdyZmieniaWartosc() {
    TSrodowisko s;
    s.fOkno->UstawPauzePostepu(0);
    QProgressBar* pasek = s.fOkno->ProgressBar1;
    std::vector<int> wartosci;
    QObject::connect(pasek, &QProgressBar::valueChanged, [&](int aWartosc) { wartosci.push_back(aWartosc); });
    const long long bajtow = 100'000'000;
    // 100,000,000 bytes are scaled to a range of 1000, 100,000 bytes per division. About 2.7
    // million calls in steps of 37 emit 1..999, and the final call emits 1000, giving 1000 values.
    s.fOkno->StartPostepu(bajtow);
    wartosci.clear();
    for (long long p = 0; p < bajtow; p += 37) s.fOkno->PostepDo(p);
    s.fOkno->PostepDo(bajtow);
    QCOMPARE(pasek->maximum(), 1000);
    QCOMPARE(static_cast<int>(wartosci.size()), 1000);
    QCOMPARE(wartosci.back(), 1000);

    // A range of 3 is not scaled. Five steps emit 1, 2 and 3, and the two steps past the end emit
    // nothing.
    s.fOkno->StartPostepu(3);
    wartosci.clear();
    for (int i = 0; i < 5; ++i) s.fOkno->KrokPostepu();
    QCOMPARE(wartosci, (std::vector<int>{1, 2, 3}));
    s.fOkno->KoniecPostepu();
  }

  // An output name with no dot is refused before anything starts: no file, no progress, and the
  // box's name is not stored as PlikTo.
  void odmowaWyjsciaNicNieUruchamia() {
    TSrodowisko s;
    s.fOkno->E_To->setText(QString::fromStdString(s.fTmp / "bez_kropki"));
    s.fOkno->BB_Przerwij->click();
    QVERIFY(s.fKomunikaty.Powiedzial("Proszę podać plik wynikowy."));
    QVERIFY(!Istnieje(s.fTmp / "bez_kropki"));
    QCOMPARE(s.fNajwiekszyPostep, 0);
    QCOMPARE(s.fUstawienia.PlikTo(), std::string());
  }

  void przerwanie_data() {
    QTest::addColumn<bool>("odpowiedz");
    QTest::newRow("Tak: the run stops") << true;
    QTest::newRow("Nie: the run goes on") << false;
  }
  void przerwanie() {
    QFETCH(bool, odpowiedz);
    TSrodowisko s;
    // The answer the recorder gives to the question the second click asks.
    s.fKomunikaty.fOdpowiedz = odpowiedz;
    s.fOkno->UstawOdstepZdarzen(0);  // every line lets the click through
    bool klikniety = false;
    // On the first positive progress value, a second click is queued with a zero timer. The click
    // then arrives through the event loop in the middle of the run, and klikniety keeps it to one
    // click.
    QObject::connect(s.fOkno->ProgressBar1, &QProgressBar::valueChanged, [&](int aWartosc) {
      if (aWartosc > 0 && !klikniety) {
        klikniety = true;
        QTimer::singleShot(0, s.fOkno->BB_Przerwij, &QPushButton::click);
      }
    });
    s.fOkno->BB_Przerwij->click();

    QVERIFY(klikniety);
    QCOMPARE(s.fKomunikaty.fKomunikaty.front().rodzaj, kPytanie);
    QCOMPARE(s.fKomunikaty.fKomunikaty.front().tekst, std::string("Czy przerwać przetwarzanie?"));
    if (odpowiedz) {
      QVERIFY(s.fNajwiekszyPostep < s.fOkno->ProgressBar1->maximum());
      QVERIFY(!Istnieje(s.fWyjscie));  // half an import file is never left behind
      QVERIFY(!Istnieje(s.fTmp / "wyciag.bk1"));
      QCOMPARE(Odczytaj(s.fWejscie), WyciagBgz());
      // Said as information: a stop the user asked for is no error.
      QCOMPARE(s.fKomunikaty.fKomunikaty.size(), std::size_t{2});
      QCOMPARE(s.fKomunikaty.fKomunikaty.back().rodzaj, kInformacja);
      QCOMPARE(s.fKomunikaty.fKomunikaty.back().tekst, std::string(TEKST_PRZERWANIA));
    } else {
      // Answering no lets the run go on to the end of the bar and the full import.
      QCOMPARE(s.fNajwiekszyPostep, s.fOkno->ProgressBar1->maximum());
      QCOMPARE(Odczytaj(s.fWyjscie), ImportBgz());
      QVERIFY(s.fKomunikaty.Powiedzial("Konwersja zakończona sukcesem."));
    }
    s.SprawdzBezczynne();
  }

  void zamkniecieWTrakcie_data() {
    QTest::addColumn<bool>("odpowiedz");
    QTest::newRow("Tak: closes and stops") << true;
    QTest::newRow("Nie: stays open") << false;
  }
  void zamkniecieWTrakcie() {
    QFETCH(bool, odpowiedz);
    TSrodowisko s;
    s.fKomunikaty.fOdpowiedz = odpowiedz;
    s.fOkno->UstawOdstepZdarzen(0);
    s.fOkno->show();
    // Overwritten with close()'s result, which is false when the close is refused.
    bool zamkniete = true;
    bool proba = false;
    QObject::connect(s.fOkno->ProgressBar1, &QProgressBar::valueChanged, [&](int aWartosc) {
      if (aWartosc > 0 && !proba) {
        proba = true;
        // The close is queued through the event loop, so it happens while the run is in progress.
        QTimer::singleShot(0, s.fOkno.get(), [&] { zamkniete = s.fOkno->close(); });
      }
    });
    s.fOkno->BB_Przerwij->click();

    QVERIFY(proba);
    QCOMPARE(zamkniete, odpowiedz);
    QCOMPARE(s.fKomunikaty.fKomunikaty.front().tekst, std::string("Czy przerwać przetwarzanie?"));
    QCOMPARE(Istnieje(s.fWyjscie), !odpowiedz);
    QCOMPARE(Istnieje(s.fTmp / "wyciag.bk1"), !odpowiedz);
    // FORMAT_LIST is written only when the window really closed.
    QCOMPARE(s.fUstawienia.CzytajIni("FORMAT_LIST").empty(), !odpowiedz);
    // Closed: the run ends without a word, no dialog stands with no window
    // behind it. The window's message layer is back afterwards.
    QCOMPARE(s.fKomunikaty.fKomunikaty.size(), std::size_t{odpowiedz ? 1u : 2u});
    // After the run, the global message layer is the test recorder again.
    QCOMPARE(&Komunikaty(), static_cast<IKomunikaty*>(&s.fKomunikaty));
  }

  void anulowanyWyborPlikuNicNieUruchamia() {
    TSrodowisko s;
    s.fUstawienia.PlikFrom(s.fWejscie);
    // Turns on asking for the input file and deleting it, so that a cancelled choice has something
    // to prevent.
    s.fOkno->CHB_Ask->click();
    s.fOkno->ChB_KasujPlikFrom->click();
    s.fOkno->fPlikDoWybrania.clear();  // the user cancels the dialog
    s.fOkno->BB_Przerwij->click();

    // One file dialog was shown, and its cancellation stopped everything: no output, no backup,
    // the input intact, no messages.
    QCOMPARE(s.fOkno->fDialogiPlikow, 1);
    QVERIFY(!Istnieje(s.fWyjscie));
    QVERIFY(!Istnieje(s.fTmp / "wyciag.bk1"));
    QCOMPARE(Odczytaj(s.fWejscie), WyciagBgz());
    QCOMPARE(s.fNajwiekszyPostep, 0);
    QVERIFY(s.fKomunikaty.fKomunikaty.empty());
    s.SprawdzBezczynne();
  }

  void testujPokazujeWynikIPrzywracaWyjscie() {
    TSrodowisko s;
    s.fUstawienia.PlikTo("/prawdziwy/import.txt");
    std::string plikTestu;
    int wiersze = -1;
    QString kontrahent, naglowek;
    // The callback runs while the modal view is open. At that moment PlikTo holds the temporary
    // test file's name.
    GdyModalne<TfTestFormatu>(s.fOkno.get(), [&](TfTestFormatu* aWidok) {
      plikTestu = s.fUstawienia.PlikTo();
      wiersze = aWidok->SG->model()->rowCount();
      kontrahent = aWidok->SG->model()->index(1, 16).data().toString();
      naglowek = aWidok->SG->model()->headerData(2, Qt::Horizontal).toString();
      aWidok->BB_Zamknij->click();
    });
    s.fOkno->BB_Test->click();

    QCOMPARE(wiersze, 3);
    QCOMPARE(kontrahent, QString("32Bank Żółty  "));
    QCOMPARE(naglowek, QString("Numer wyciągu"));
    // The temporary name is the input's name followed by ".MT940.Temp.txt". The file is removed
    // after the view closes, and the real PlikTo is put back.
    QCOMPARE(QString::fromStdString(NazwaZeSciezki(plikTestu)), QString("wyciag.sta.MT940.Temp.txt"));
    QVERIFY(!Istnieje(plikTestu));
    QCOMPARE(s.fUstawienia.PlikTo(), std::string("/prawdziwy/import.txt"));
    QCOMPARE(s.fUstawienia.PlikFrom(), s.fWejscie);
    QVERIFY(!Istnieje(s.fWyjscie));
    QVERIFY(!s.fKomunikaty.Powiedzial("sukcesem"));
    s.SprawdzBezczynne();
    // The Test button is enabled again once the view is closed.
    QVERIFY(s.fOkno->BB_Test->isEnabled());
  }

  void testujBezPlikuWejsciowego() {
    TSrodowisko s;
    s.fUstawienia.PlikTo("/prawdziwy/import.txt");
    s.fOkno->E_From->setText(QString::fromStdString(s.fTmp / "brak.sta"));
    bool widok = false;
    GdyModalne<TfTestFormatu>(s.fOkno.get(), [&](TfTestFormatu* aWidok) {
      widok = true;
      aWidok->close();
    });
    s.fOkno->BB_Test->click();

    // With no input the view never opens. The last message is an error naming the temporary file,
    // while PlikTo still gets its real value back.
    QVERIFY(!widok);
    QVERIFY(s.fKomunikaty.Powiedzial("Brak pliku wejściowego"));
    // The view's reader tells that there is nothing to show.
    QCOMPARE(s.fKomunikaty.fKomunikaty.back().rodzaj, kBlad);
    QVERIFY(s.fKomunikaty.Powiedzial("brak.sta.MT940.Temp.txt"));
    QCOMPARE(s.fUstawienia.PlikTo(), std::string("/prawdziwy/import.txt"));
    s.SprawdzBezczynne();
  }
};

ZAREJESTRUJ_TEST_GUI(TestPrzebieguOkna);

#include "test_przebieg_okna.moc"
