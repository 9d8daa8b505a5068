// The main window's controls: the format list, the caption, the per-account
// box and the output label, the choice and the check of the file names, and
// what each control writes into the settings file.

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "shell/uFormaty.h"
#include "tests/gui/TestyGui.h"

namespace {

// Fields are built in declaration order. fTmp comes first, so the directory exists before
// fUstawienia opens its ini file inside it.
struct TSrodowisko {
  TKatalogTymczasowy fTmp;
  TUstawienia fUstawienia{fTmp / "ustawienia.ini"};
  TNagrywaczKomunikatow fKomunikaty;

  // The format position is saved before the window is built, so the window opens with that format
  // already selected.
  std::unique_ptr<TOknoDoTestow> Okno(int aPozycja) {
    fUstawienia.FormatSave(aPozycja);
    return std::make_unique<TOknoDoTestow>(fUstawienia);
  }
};

}  // namespace

class TestOknaGlownego : public QObject {
  Q_OBJECT

 private slots:
  void listaFormatowITytul() {
    TSrodowisko s;
    auto okno = s.Okno(14);
    // The list has 39 entries, and position 14 opens at index 14.
    QCOMPARE(okno->CB_ImportZ->count(), 39);
    QCOMPARE(okno->CB_ImportZ->itemText(0), QString("MT940 (BPH)"));
    QCOMPARE(okno->CB_ImportZ->itemData(37).toInt(), 38);  // no entry for id 37
    QCOMPARE(okno->CB_ImportZ->itemText(38), QString("CitiDirect - SAP MT940"));
    QCOMPARE(okno->windowTitle(), QString("Przetwarzanie formatu Home Banking BGŻ – MT940 do Zenkora PRO"));

    // A new selection changes the caption at once.
    okno->CB_ImportZ->setCurrentIndex(37);
    QCOMPARE(okno->windowTitle(), QString("Przetwarzanie formatu PKO BP - iPKO Biznes - MT940 do Zenkora PRO"));

    // Position 39 selects nothing. The caption gets an empty name, leaving two spaces, and the
    // per-account box is disabled.
    auto bezFormatu = s.Okno(39);
    QCOMPARE(bezFormatu->CB_ImportZ->currentIndex(), -1);
    QCOMPARE(bezFormatu->windowTitle(), QString("Przetwarzanie formatu  do Zenkora PRO"));
    QVERIFY(!bezFormatu->CB_Katalog->isEnabled());
  }

  // The rows cover formats that allow per-account output (true) and formats that don't (false).
  void wieleKont_data() {
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<bool>("dostepne");
    QTest::newRow("BRE Bank") << 10 << true;
    QTest::newRow("MassCollect") << 16 << true;
    QTest::newRow("BGŻ") << 14 << false;
    QTest::newRow("MassPayment") << 27 << false;
    QTest::newRow("MT940 (BPH)") << 0 << false;
  }
  // The stored per-account flag keeps the box checked even where it is disabled. The label follows
  // whether the mode is available, not the tick.
  void wieleKont() {
    QFETCH(int, pozycja);
    QFETCH(bool, dostepne);
    TSrodowisko s;
    s.fUstawienia.WielePlik(true);
    auto okno = s.Okno(pozycja);
    QVERIFY(okno->CB_Katalog->isChecked());
    QCOMPARE(okno->CB_Katalog->isEnabled(), dostepne);
    QCOMPARE(okno->L_wyjscie->text(), QString(dostepne ? "Kat. wynikowy" : "Plik wynikowy"));

    // The output check follows the mode: a folder name passes only in per-account mode.
    okno->E_To->setText("/wyniki/wyciagi");
    // A name without a dot passes only as a folder, so it fails in file mode and asks for an
    // output file.
    QCOMPARE(okno->SprawdzPlikTo(), dostepne);
    QCOMPARE(s.fKomunikaty.Powiedzial("Proszę podać plik wynikowy."), !dostepne);
  }

  void przelaczenieFormatuZostawiaZaznaczenie() {
    TSrodowisko s;
    auto okno = s.Okno(10);
    // Each click writes WielePlik to the settings at once.
    okno->CB_Katalog->click();
    QCOMPARE(s.fUstawienia.WielePlik(), true);
    QCOMPARE(okno->L_wyjscie->text(), QString("Kat. wynikowy"));
    okno->CB_Katalog->click();
    QCOMPARE(s.fUstawienia.WielePlik(), false);
    QCOMPARE(okno->L_wyjscie->text(), QString("Plik wynikowy"));
    okno->CB_Katalog->click();

    // Switching to a format without per-account output keeps the tick but disables the box.
    // TrybKatalogu is false then, so the mode needs both the tick and the format.
    okno->CB_ImportZ->setCurrentIndex(27);
    QVERIFY(okno->CB_Katalog->isChecked());
    QVERIFY(!okno->CB_Katalog->isEnabled());
    QCOMPARE(okno->L_wyjscie->text(), QString("Plik wynikowy"));
    QVERIFY(!okno->TrybKatalogu());
  }

  // A folder name must not contain a dot and a file name must contain one. An empty name fails in
  // both modes.
  void sprawdzenieWyjscia_data() {
    QTest::addColumn<bool>("katalog");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("folder") << true << "/wyniki/wyciagi" << "";
    QTest::newRow("folder with a dot") << true << "/wyniki/2024.03" << "Proszę podać katalog wynikowy.";
    QTest::newRow("no folder") << true << "" << "Proszę podać katalog wynikowy.";
    QTest::newRow("file") << false << "/wyniki/import.txt" << "";
    QTest::newRow("file without a dot") << false << "/wyniki/import" << "Proszę podać plik wynikowy.";
    QTest::newRow("no file") << false << "" << "Proszę podać plik wynikowy.";
  }
  void sprawdzenieWyjscia() {
    QFETCH(bool, katalog);
    QFETCH(QString, nazwa);
    QFETCH(QString, komunikat);
    TSrodowisko s;
    s.fUstawienia.WielePlik(katalog);
    auto okno = s.Okno(10);
    okno->E_To->setText(nazwa);
    // A failed check records exactly one kInformacja message; a passing one records none.
    QCOMPARE(okno->SprawdzPlikTo(), komunikat.isEmpty());
    if (komunikat.isEmpty()) {
      QVERIFY(s.fKomunikaty.fKomunikaty.empty());
    } else {
      QCOMPARE(s.fKomunikaty.fKomunikaty.size(), std::size_t{1});
      QCOMPARE(s.fKomunikaty.fKomunikaty[0].rodzaj, kInformacja);
      QCOMPARE(QString::fromStdString(s.fKomunikaty.fKomunikaty[0].tekst), komunikat);
    }
  }

  // A name picked without an extension gets ".txt". An empty pick, as in the "cancelled" row,
  // keeps the stored name.
  void wyborPlikuWynikowego_data() {
    QTest::addColumn<QString>("wybrany");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("no extension") << "/wyniki/import" << "/wyniki/import.txt";
    QTest::newRow("own extension") << "/wyniki/import.csv" << "/wyniki/import.csv";
    QTest::newRow("cancelled") << "" << "/stary/plik.txt";
  }
  void wyborPlikuWynikowego() {
    QFETCH(QString, wybrany);
    QFETCH(QString, wynik);
    TSrodowisko s;
    s.fUstawienia.PlikTo("/stary/plik.txt");
    auto okno = s.Okno(14);
    okno->fPlikDoWybrania = wybrany;
    okno->SpeedButton2->click();
    QCOMPARE(okno->fDialogiPlikow, 1);
    // FiltrDialogu(1) is the filter the output-file dialog uses.
    QCOMPARE(okno->fFiltrDialogu, TfMainWindow::FiltrDialogu(1));
    QCOMPARE(okno->E_To->text(), wynik);
    QCOMPARE(okno->L_To->text(), wynik);
    // Stored only when the box is left or a run starts.
    QCOMPARE(s.fUstawienia.PlikTo(), std::string("/stary/plik.txt"));
    okno->E_ToExit();
    QCOMPARE(QString::fromStdString(s.fUstawienia.PlikTo()), wynik);
  }

  // The chooser starts in the folder part of the old name, ending in "/". A cancel puts that start
  // folder into E_To rather than the old name, and an old name with no folder part leaves both
  // empty.
  void wyborKataloguWynikowego_data() {
    QTest::addColumn<QString>("poprzedni");
    QTest::addColumn<QString>("wybrany");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("chosen") << "/wyniki/stare/import" << "/wyniki/nowe" << "/wyniki/stare/" << "/wyniki/nowe";
    QTest::newRow("cancelled") << "/wyniki/stare/import" << "" << "/wyniki/stare/" << "/wyniki/stare/";
    QTest::newRow("cancelled, no folder part") << "import" << "" << "" << "";
  }
  void wyborKataloguWynikowego() {
    QFETCH(QString, poprzedni);
    QFETCH(QString, wybrany);
    QFETCH(QString, start);
    QFETCH(QString, wynik);
    TSrodowisko s;
    s.fUstawienia.WielePlik(true);
    s.fUstawienia.PlikTo(poprzedni.toStdString());
    auto okno = s.Okno(16);
    okno->fKatalogDoWybrania = wybrany;
    okno->SpeedButton2->click();
    // Picking a folder doesn't count as a file dialog, so the counter stays 0.
    QCOMPARE(okno->fDialogiPlikow, 0);
    QCOMPARE(okno->fStartKatalogu, start);
    QCOMPARE(okno->E_To->text(), wynik);
  }

  void wyborPlikuWejsciowego() {
    TSrodowisko s;
    const std::string stary = s.fTmp / "stary.sta";
    Zapisz(stary, "");
    s.fUstawienia.PlikFrom(stary);
    auto okno = s.Okno(34);  // BZ WBK - iBiznes24 - MT940

    // An empty pick keeps the old input file, and the dialog opens in that file's folder.
    okno->fPlikDoWybrania = "";
    okno->SpeedButton1->click();
    // The filter follows the selected format: position 34 gives the MT filter and position 14 the
    // text-file filter.
    QCOMPARE(okno->fFiltrDialogu, QString("Plik MT (*.MT *.mt)"));
    QCOMPARE(okno->fKatalogDialogu, QString::fromStdString(s.fTmp.Sciezka()));
    QCOMPARE(okno->E_From->text(), QString::fromStdString(stary));
    QCOMPARE(s.fUstawienia.PlikFrom(), stary);

    okno->fPlikDoWybrania = "/bank/nowy.mt";
    okno->SpeedButton1->click();
    QCOMPARE(okno->E_From->text(), QString("/bank/nowy.mt"));
    QCOMPARE(okno->L_From->text(), QString("/bank/nowy.mt"));
    QCOMPARE(s.fUstawienia.PlikFrom(), std::string("/bank/nowy.mt"));  // at once, for a run that asked

    okno->CB_ImportZ->setCurrentIndex(14);
    okno->SpeedButton1->click();
    QCOMPARE(okno->fFiltrDialogu, QString("Pliki tekstowe (*.txt *.TXT)"));
  }

  void filtryDialogu() {
    QCOMPARE(TfMainWindow::FiltrDialogu(2), QString("Wszystkie pliki (*)"));
    QCOMPARE(TfMainWindow::FiltrDialogu(3), QString("Plik Mt940 i STA (*.mt940 *.MT940 *.STA *.sta)"));
    QCOMPARE(TfMainWindow::FiltrDialogu(6), QString("Plik CSV (*.csv *.CSV *.000)"));
  }

  void kontrolkiZapisujaUstawienia() {
    TSrodowisko s;
    auto okno = s.Okno(14);
    // Each checkbox click writes its ini key at once, "1" when ticked and "0" when cleared.
    okno->CHB_Ask->click();
    okno->ChB_AutoStart->click();
    okno->ChB_KasujPlikFrom->click();
    okno->ChB_KasujPlikFromParametr->click();
    QCOMPARE(s.fUstawienia.CzytajIni("ASK"), std::string("1"));
    QCOMPARE(s.fUstawienia.CzytajIni("AUTO_START"), std::string("1"));
    QCOMPARE(s.fUstawienia.CzytajIni("KASUJ_PLIK_FROM"), std::string("1"));
    QCOMPARE(s.fUstawienia.CzytajIni("KASUJ_PLIK_FROM_GDY_PARAMETR"), std::string("1"));
    okno->CHB_Ask->click();
    QCOMPARE(s.fUstawienia.CzytajIni("ASK"), std::string("0"));

    okno->E_From->setText("/bank/wyciag.sta");
    okno->E_FromExit();
    QCOMPARE(s.fUstawienia.PlikFrom(), std::string("/bank/wyciag.sta"));

    okno->QE_IleKopi->setText("7");
    okno->QE_IleKopiExit();
    QCOMPARE(s.fUstawienia.IleKopi(), 7);
    // Text that isn't a number keeps the previous count, 7, and records a kBlad message naming the
    // text.
    okno->QE_IleKopi->setText("siedem");
    okno->QE_IleKopiExit();
    QCOMPARE(s.fUstawienia.IleKopi(), 7);
    QVERIFY(s.fKomunikaty.Powiedzial("'siedem' nie jest poprawną liczbą całkowitą"));
    QCOMPARE(s.fKomunikaty.fKomunikaty.back().rodzaj, kBlad);
  }

  void kontrolkiZUstawien() {
    TSrodowisko s;
    // Paths with Polish letters must come back unchanged in the edits and labels.
    s.fUstawienia.PlikFrom("/bank/ą.sta");
    s.fUstawienia.PlikTo("/wyniki/ą.txt");
    s.fUstawienia.IleKopi(3);
    s.fUstawienia.KasujPlikFrom(true);
    s.fUstawienia.AskPlikFrom(true);
    s.fUstawienia.AutoStart(true);
    auto okno = s.Okno(14);
    QCOMPARE(okno->E_From->text(), QString("/bank/ą.sta"));
    QCOMPARE(okno->L_From->text(), QString("/bank/ą.sta"));
    QCOMPARE(okno->E_To->text(), QString("/wyniki/ą.txt"));
    QCOMPARE(okno->L_To->text(), QString("/wyniki/ą.txt"));
    QCOMPARE(okno->QE_IleKopi->text(), QString("3"));
    QVERIFY(okno->ChB_KasujPlikFrom->isChecked());
    QVERIFY(!okno->ChB_KasujPlikFromParametr->isChecked());
    QVERIFY(okno->CHB_Ask->isChecked());
    // AUTO_START is stored but never shown as ticked. While it is set the window opens at height
    // 116; cleared, at 261.
    QVERIFY(!okno->ChB_AutoStart->isChecked());  // never loaded
    QCOMPARE(okno->height(), 116);
    QCOMPARE(okno->CB_ImportZ->currentIndex(), 14);

    s.fUstawienia.AutoStart(false);
    QCOMPARE(s.Okno(14)->height(), 261);
  }

  // Paths longer than the window is wide lose their middle, never their
  // ends, and show whole in the tooltip; their characters are text.
  void dlugieSciezkiWEtykietach() {
    TSrodowisko s;
    // The 80 "k"s make the path wider than the label. "<B>" and "^" check that the label treats
    // markup characters as plain text.
    const QString dluga = "/srv/ksiegowosc/" + QString(80, 'k') + "/wyciagi/2024/<B>marzec^/wyciag.sta";
    s.fUstawienia.PlikFrom(dluga.toStdString());
    s.fUstawienia.PlikTo("/wyniki/import.txt");
    auto okno = s.Okno(14);
    const QString widac = okno->L_From->text();
    // U+2026 marks the cut, which falls in the middle so both ends survive.
    QVERIFY2(widac.contains(QChar(0x2026)), qPrintable(widac));
    QVERIFY(widac.startsWith("/srv/"));
    QVERIFY(widac.endsWith("^/wyciag.sta"));
    QVERIFY(okno->L_From->fontMetrics().horizontalAdvance(widac) <= okno->L_From->width());
    QCOMPARE(okno->L_From->toolTip(), dluga);
    QCOMPARE(okno->L_From->textFormat(), Qt::PlainText);
    QCOMPARE(okno->L_To->text(), QString("/wyniki/import.txt"));
  }

  // The input file of one format with another format selected: a line under
  // the list names the formats the file looks like; the choice stays the
  // user's. A fitting format, or no readable, non-empty file, hides it.
  void podpowiedzFormatu() {
    TSrodowisko s;
    const std::string bgz = s.fTmp / "wyciag.sta";
    Zapisz(bgz, WyciagBgz());
    s.fUstawienia.PlikFrom(bgz);
    auto okno = s.Okno(8);  // Bank Millennium (CSV)
    const auto widoczna = [&] { return okno->L_Podpowiedz->isVisibleTo(okno.get()); };
    // QTRY polls the event loop, because the hint can appear after the call that triggers it
    // returns.
    QTRY_VERIFY(widoczna());  // already when the settings load
    QVERIFY2(okno->L_Podpowiedz->Pelny().startsWith(
                 "Plik wygląda na inny format: 14 — Home Banking BGŻ – MT940; "),
             qPrintable(okno->L_Podpowiedz->Pelny()));
    QCOMPARE(okno->CB_ImportZ->currentIndex(), 8);
    // The hint adds 18 pixels to the window and pushes E_From below it.
    QCOMPARE(okno->height(), 261 + 18);
    QVERIFY(okno->E_From->y() > okno->L_Podpowiedz->geometry().bottom());

    // Selecting the format the file fits hides the hint and returns the height to 261.
    okno->CB_ImportZ->setCurrentIndex(14);
    QTRY_VERIFY(!widoczna());
    QCOMPARE(okno->height(), 261);

    const auto wybierz = [&](const std::string& aPlik) {
      okno->E_From->setText(QString::fromStdString(aPlik));
      okno->E_FromExit();
    };
    okno->CB_ImportZ->setCurrentIndex(8);
    QTRY_VERIFY(widoczna());
    // An empty file hides the hint, and so does a missing one at 906.
    Zapisz(s.fTmp / "pusty.csv", "");
    wybierz(s.fTmp / "pusty.csv");
    QTRY_VERIFY(!widoczna());
    okno->fPlikDoWybrania = QString::fromStdString(bgz);
    okno->SpeedButton1->click();
    QTRY_VERIFY(widoczna());
    wybierz(s.fTmp / "brak.sta");
    QTRY_VERIFY(!widoczna());
    Zapisz(s.fTmp / "raport.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
    wybierz(s.fTmp / "raport.pdf");
    // A readable, non-empty file that fits no format still shows the hint, with this text, and the
    // extra 18 pixels.
    QTRY_COMPARE(okno->L_Podpowiedz->Pelny(), QString("Plik nie pasuje do żadnego formatu z listy."));
    QCOMPARE(okno->height(), 261 + 18);
  }

  void zamkniecieIZniszczenie() {
    TSrodowisko s;
    s.fUstawienia.ZapiszIni("ILE_KOPII", "dużo");
    {
      auto okno = s.Okno(14);
      QCloseEvent zamkniecie;
      QApplication::sendEvent(okno.get(), &zamkniecie);
      QVERIFY(zamkniecie.isAccepted());
      // Closing writes FORMAT_LIST as "id:name" pairs joined by ";".
      const std::string lista = s.fUstawienia.CzytajIni("FORMAT_LIST");
      QVERIFY(lista.starts_with("0:MT940 (BPH);1:Getin Bank (XML);"));
      QVERIFY(lista.ends_with(";38:CitiDirect - SAP MT940"));
      okno->CB_ImportZ->setCurrentIndex(-1);
      // Clearing the selection records no message.
      QVERIFY(s.fKomunikaty.fKomunikaty.empty());  // nothing runs, nothing to ask
    }
    // After the window is destroyed, a count that isn't a number is stored as 5 and the empty
    // selection as -1.
    QCOMPARE(s.fUstawienia.CzytajIni("ILE_KOPII"), std::string("5"));
    QCOMPARE(s.fUstawienia.CzytajIni("RODZAJ_IMPORT_Z"), std::string("-1"));
  }
};

ZAREJESTRUJ_TEST_GUI(TestOknaGlownego);

#include "test_oknoglowne.moc"
