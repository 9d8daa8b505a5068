// The start modes of the desktop program: hidden and automatic runs with
// their exit codes, an invalid "-f" value, and the interactive start.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <filesystem>

#include "gui/uStart.h"
#include "shell/uFormaty.h"
#include "tests/gui/TestyGui.h"

namespace {

// Fixture for the start modes: a statement in a temporary directory and settings asking for no
// backup copies.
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
    // The first argument stands where the program's own path is expected, ahead of the options.
    std::vector<std::string> argumenty{"/opt/mt940zk/mt940zk"};
    argumenty.insert(argumenty.end(), aOpcje.begin(), aOpcje.end());
    return UruchomProgram(*qApp, argumenty, fUstawienia);
  }
};

// First visible top-level main window, or nullptr. The timers below poll it during a run.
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
    // The || keeps the flag true once a window was seen on any tick of the 1 ms timer.
    QObject::connect(&podglad, &QTimer::timeout, [&] { oknoWidoczne = oknoWidoczne || WidoczneOkno(); });
    podglad.start(1);
    const int kod = s.Start({"-h", "-in", s.fWejscie, "-out", s.fWyjscie, "-f", "14"});

    QCOMPARE(kod, 0);
    QVERIFY(!oknoWidoczne);
    QCOMPARE(Odczytaj(s.fWyjscie), ImportBgz());
    QVERIFY(s.fKomunikaty.fKomunikaty.empty());  // a hidden success says nothing
    // A hidden run writes the format list and stores the position given by "-f".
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
    QTest::newRow("no such format") << "39" << true << 2 << "-f: pozycja formatu musi być liczbą od 0 do 38"
                                    << "import.txt";
    QTest::newRow("-f no integer") << "czternaście" << true << 2 << "-f: pozycja formatu musi być liczbą od 0 do 38"
                                   << "import.txt";
    // wyciag.sta is a file, so a path under it cannot be created. That gives code 1, while the
    // input and argument errors give 2.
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
    // Stored beforehand, so the check below can tell a stored "14" from a rejected value that left
    // 18.
    s.fUstawienia.FormatSave(18);
    // brak.sta is never written.
    const std::string in = wejscie ? s.fWejscie : s.fTmp / "brak.sta";
    const std::string out = s.fTmp / wyjscie.toStdString();
    QCOMPARE(s.Start({"-h", "-in", in, "-out", out, "-f", format.toStdString()}), kod);
    QVERIFY(s.fKomunikaty.Powiedzial(komunikat.toStdString()));
    QVERIFY(!Istnieje(out));
    QCOMPARE(Odczytaj(s.fWejscie), WyciagBgz());
    // Even in the "no input" row the valid "14" is stored.
    QCOMPARE(s.fUstawienia.FormatSave(), format == "14" ? 14 : 18);  // a bad "-f" is never stored
  }

  void niepoprawneFNieUruchamiaAutomatycznegoStartu() {
    TSrodowisko s;
    s.fUstawienia.FormatSave(14);
    s.fUstawienia.AutoStart(true);
    // An invalid "-f" ends with code 2 before the automatic start runs.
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
    // The automatic run's window is 116 high, against 261 for the normal window below.
    QCOMPARE(wysokosc, 116);
    QCOMPARE(Odczytaj(s.fWyjscie), ImportBgz());
    QVERIFY(s.fUstawienia.CzytajIni("FORMAT_LIST").empty());  // only a hidden run or closing writes it
    // The window is gone when the start returns.
    QVERIFY(!WidoczneOkno());
  }

  void interaktywnyStartPoNiepoprawnymF() {
    TSrodowisko s;
    s.fUstawienia.FormatSave(14);
    bool otwarte = false;
    // Runs once the window's event loop is going. It checks that the combo shows the stored
    // position 14 and closes the window so the start can return.
    QTimer::singleShot(0, [&] {
      if (TfMainWindow* okno = WidoczneOkno()) {
        otwarte = true;
        QCOMPARE(okno->CB_ImportZ->currentIndex(), 14);
        okno->close();
      }
    });
    QCOMPARE(s.Start({"-f", "abc", "-out", s.fWyjscie}), 0);

    QVERIFY(otwarte);
    QVERIFY(s.fKomunikaty.Powiedzial("-f: pozycja formatu musi być liczbą od 0 do 38"));
    // "-out" is still stored even though "-f" was invalid.
    QCOMPARE(s.fUstawienia.PlikTo(), s.fWyjscie);
    QVERIFY(!Istnieje(s.fWyjscie));  // the user starts runs, not the start-up
    // Closing the window wrote the format list.
    QVERIFY(!s.fUstawienia.CzytajIni("FORMAT_LIST").empty());
  }

  // Shift held at start, or "-auto 0": the normal window instead of the
  // automatic run, and the automatic start stays off.
  void wyjscieZAutomatycznegoStartu_data() {
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("opcja");
    QTest::newRow("Shift") << true << "";
    QTest::newRow("-auto 0") << false << "0";
  }
  void wyjscieZAutomatycznegoStartu() {
    QFETCH(bool, shift);
    QFETCH(QString, opcja);
    TSrodowisko s;
    s.fUstawienia.AutoStart(true);
    s.fUstawienia.FormatSave(14);
    int wysokosc = -1;
    QTimer::singleShot(0, [&] {
      if (TfMainWindow* okno = WidoczneOkno()) {
        wysokosc = okno->height();
        okno->close();
      }
    });
    std::vector<std::string> argumenty{"/opt/mt940zk/mt940zk", "-in", s.fWejscie, "-out", s.fWyjscie};
    if (!opcja.isEmpty()) argumenty.insert(argumenty.end(), {"-auto", opcja.toStdString()});
    // The fourth argument tells whether Shift is held. "-auto 0" is appended only in its row.
    QCOMPARE(UruchomProgram(*qApp, argumenty, s.fUstawienia, shift), 0);

    QCOMPARE(wysokosc, 261);
    QVERIFY(!Istnieje(s.fWyjscie));  // nothing ran by itself
    // The automatic start is stored as off.
    QCOMPARE(s.fUstawienia.CzytajIni("AUTO_START"), std::string("0"));
  }

  // Qt's own texts (standard buttons, file dialogs) in Polish.
  void polskieTekstyQt() {
    // Kept so the default locale can be put back at the end.
    const QLocale poprzednie;
    const auto anuluj = [] {
      // A fresh button box on each call reads the translation in force at that moment.
      return QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text().remove('&');
    };
    QCOMPARE(anuluj(), QString("Cancel"));
    QTranslator* tlumaczenia = ZaladujTlumaczeniaQt(*qApp);
    QVERIFY2(tlumaczenia, "qt6-translations-l10n");
    QCOMPARE(anuluj(), QString("Anuluj"));
    QFileDialog dialog;
    // Only the non-native dialog has the "lookInLabel" child that findChild looks for.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* szukajW = dialog.findChild<QLabel*>("lookInLabel");
    QVERIFY(szukajW);
    QVERIFY2(!szukajW->text().startsWith("Look in"), qPrintable(szukajW->text()));
    // Undoes the loading, so later tests see untranslated texts again.
    QCoreApplication::removeTranslator(tlumaczenia);
    delete tlumaczenia;
    QLocale::setDefault(poprzednie);
  }

  // The hidden start on a computer without a display: the real program, with
  // no display and no platform named, runs on the offscreen platform, says
  // its messages on standard error and ends.
  void ukrytyStartBezEkranu_data() {
    QTest::addColumn<bool>("wejscie");
    QTest::addColumn<bool>("pytaj");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("stderrZawiera");
    QTest::newRow("converts") << true << false << 0 << "";
    QTest::newRow("no input: the message on stderr") << false << false << 2 << "Brak pliku wejściowego";
    QTest::newRow("ASK: nobody to ask, the stored file") << true << true << 0 << "nie pyta o plik wejściowy";
  }
  void ukrytyStartBezEkranu() {
    QFETCH(bool, wejscie);
    QFETCH(bool, pytaj);
    QFETCH(int, kod);
    QFETCH(QString, stderrZawiera);
    TSrodowisko s;
    const std::string program = s.fTmp / "mt940zk";
    // A copy of the real program, next to which the settings file below is written.
    std::filesystem::copy_file(GUI_PATH, program);
    Zapisz(s.fTmp / "Mt904_2ZKSQL.ini",
           std::string("[MAIN]\r\nPLIK_FROM=") + (wejscie ? s.fWejscie : s.fTmp / "brak.sta") + "\r\nASK=" +
               (pytaj ? "1" : "0") + "\r\n");
    const TWynikProcesu w = UruchomProces(program, {"-h", "-out", s.fWyjscie, "-f", "14"},
                                          {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, 60);
    // On a wrong code, the message shows the code and standard error.
    QVERIFY2(w.kod == kod, qPrintable(QString::number(w.kod) + ": " + QString::fromStdString(w.stderrTekst)));
    QVERIFY2(QString::fromStdString(w.stderrTekst).contains(stderrZawiera), w.stderrTekst.c_str());
    // Output exists exactly when the run ended with 0, and then holds the full import.
    QCOMPARE(Istnieje(s.fWyjscie), kod == 0);
    if (kod == 0) QCOMPARE(Odczytaj(s.fWyjscie), ImportBgz());
  }
};

ZAREJESTRUJ_TEST_GUI(TestStartu);

#include "test_start.moc"
