// The start modes of the desktop program: hidden and automatic runs with
// their exit codes, an invalid "-f" value, and the interactive start.

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QtTest>

#include "gui/uStart.h"
#include "shell/uFormaty.h"
#include "tests/gui/TestyGui.h"

namespace {

struct TSrodowisko {
  TKatalogTymczasowy fTmp;
  TUstawienia fUstawienia{fTmp / "ustawienia.ini"};
  TNagrywaczKomunikatow fKomunikaty;
  std::string fWejscie = fTmp / "wyciag.sta";
  std::string fWyjscie = fTmp / "import.txt";

  TSrodowisko() {
    Zapisz(fWejscie, WyciagBgz());
    fUstawienia.IleKopi(0);
  }
  // The options after the program's own path.
  int Start(const std::vector<std::string>& aOpcje) {
    std::vector<std::string> argumenty{"/opt/mt940zk/mt940zk"};
    argumenty.insert(argumenty.end(), aOpcje.begin(), aOpcje.end());
    return UruchomProgram(*qApp, argumenty, fUstawienia);
  }
};

TfMainWindow* WidoczneOkno() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* okno = qobject_cast<TfMainWindow*>(w); okno && okno->isVisible()) return okno;
  return nullptr;
}

}  // namespace

class TestStartu : public QObject {
  Q_OBJECT

 private slots:
  void ukrytyStart() {
    TSrodowisko s;
    bool oknoWidoczne = false;
    QTimer podglad;
    QObject::connect(&podglad, &QTimer::timeout, [&] { oknoWidoczne = oknoWidoczne || WidoczneOkno(); });
    podglad.start(1);
    const int kod = s.Start({"-h", "-in", s.fWejscie, "-out", s.fWyjscie, "-f", "14"});

    QCOMPARE(kod, 0);
    QVERIFY(!oknoWidoczne);
    QCOMPARE(Odczytaj(s.fWyjscie), ImportBgz());
    QVERIFY(s.fKomunikaty.fKomunikaty.empty());  // a hidden success says nothing
    QVERIFY(s.fUstawienia.CzytajIni("FORMAT_LIST").starts_with("0:MT940 (BPH);"));
    QCOMPARE(s.fUstawienia.FormatSave(), 14);
  }

  void ukrytyStartKodyWyjscia_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("wejscie");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("wyjscie");
    QTest::newRow("no input") << "14" << false << 2 << "Brak pliku wejściowego" << "import.txt";
    QTest::newRow("no such format") << "39" << true << 2 << "Wybierz rodzaj importu" << "import.txt";
    QTest::newRow("-f no integer") << "czternaście" << true << 2 << "'czternaście' nie jest poprawną liczbą całkowitą"
                                   << "import.txt";
    QTest::newRow("output cannot be created") << "14" << true << 1 << "Nie można utworzyć pliku"
                                              << "wyciag.sta/import.txt";
  }
  void ukrytyStartKodyWyjscia() {
    QFETCH(QString, format);
    QFETCH(bool, wejscie);
    QFETCH(int, kod);
    QFETCH(QString, komunikat);
    QFETCH(QString, wyjscie);
    TSrodowisko s;
    s.fUstawienia.FormatSave(18);
    const std::string in = wejscie ? s.fWejscie : s.fTmp / "brak.sta";
    const std::string out = s.fTmp / wyjscie.toStdString();
    QCOMPARE(s.Start({"-h", "-in", in, "-out", out, "-f", format.toStdString()}), kod);
    QVERIFY(s.fKomunikaty.Powiedzial(komunikat.toStdString()));
    QVERIFY(!Istnieje(out));
    QCOMPARE(Odczytaj(s.fWejscie), WyciagBgz());
  }

  void niepoprawneFNieUruchamiaAutomatycznegoStartu() {
    TSrodowisko s;
    s.fUstawienia.FormatSave(14);
    s.fUstawienia.AutoStart(true);
    QCOMPARE(s.Start({"-in", s.fWejscie, "-out", s.fWyjscie, "-f", "x"}), 2);
    QVERIFY(!Istnieje(s.fWyjscie));
    QCOMPARE(s.fUstawienia.FormatSave(), 14);
  }

  void automatycznyStart() {
    TSrodowisko s;
    s.fUstawienia.AutoStart(true);
    int wysokosc = -1;
    QTimer podglad;
    QObject::connect(&podglad, &QTimer::timeout, [&] {
      if (TfMainWindow* okno = WidoczneOkno()) wysokosc = okno->height();
    });
    podglad.start(1);
    // "-h" does not hide an automatic start.
    const int kod = s.Start({"-h", "-in", s.fWejscie, "-out", s.fWyjscie, "-f", "14"});

    QCOMPARE(kod, 0);
    QCOMPARE(wysokosc, 116);
    QCOMPARE(Odczytaj(s.fWyjscie), ImportBgz());
    QVERIFY(s.fUstawienia.CzytajIni("FORMAT_LIST").empty());  // only a hidden run or closing writes it
    QVERIFY(!WidoczneOkno());
  }

  void interaktywnyStartPoNiepoprawnymF() {
    TSrodowisko s;
    s.fUstawienia.FormatSave(14);
    bool otwarte = false;
    QTimer::singleShot(0, [&] {
      if (TfMainWindow* okno = WidoczneOkno()) {
        otwarte = true;
        QCOMPARE(okno->CB_ImportZ->currentIndex(), 14);
        okno->close();
      }
    });
    QCOMPARE(s.Start({"-f", "abc", "-out", s.fWyjscie}), 0);

    QVERIFY(otwarte);
    QVERIFY(s.fKomunikaty.Powiedzial("'abc' nie jest poprawną liczbą całkowitą"));
    QCOMPARE(s.fUstawienia.PlikTo(), s.fWyjscie);
    QVERIFY(!Istnieje(s.fWyjscie));  // the user starts runs, not the start-up
    QVERIFY(!s.fUstawienia.CzytajIni("FORMAT_LIST").empty());
  }
};

ZAREJESTRUJ_TEST_GUI(TestStartu);

#include "test_start.moc"
