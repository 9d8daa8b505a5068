// The report window: shown after a conversion with values that did not
// convert, its collapsible HTML view, plain mode, save, print to PDF, the
// mail client's call, and entries from a bank's file that look like markup.

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBlock>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/oShowRaportRtf.h"
#include "core/uPliki.h"
#include "gui/oKomunikat.h"
#include "gui/oOknoRaportu.h"
#include "gui/uWidokHtml.h"
#include "shell/uFormaty.h"
#include "tests/gui/TestyGui.h"

namespace {

// Messages recorded; the report goes to the real window.
struct TKomunikatyIRaport : TNagrywaczKomunikatow {
  TKomunikatyOkna fOkna;
  void PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) override {
    TNagrywaczKomunikatow::PokazRaport(aRaport, aTytul);
    fOkna.PokazRaport(aRaport, aTytul);
  }
};

// Runs the event loop, as the program's own runs, until aWarunek holds or
// aMs have passed. (QTest's waiting sleeps between its rounds, and the web
// engine, which talks to its page process through this loop, crawls then.)
bool Czekaj(const std::function<bool()>& aWarunek, int aMs) {
  QElapsedTimer czas;
  czas.start();
  QEventLoop petla;
  QTimer zegar;
  zegar.setInterval(5);
  QObject::connect(&zegar, &QTimer::timeout, &petla, [&] {
    if (aWarunek() || czas.elapsed() > aMs) petla.quit();
  });
  zegar.start();
  if (!aWarunek()) petla.exec();
  return aWarunek();
}

// Runs a script in the window's page and waits for its value.
QVariant Skrypt(TfOknoRaportu& aOkno, const QString& aSkrypt) {
  if (!aOkno.Przegladarka()) return {};
  auto wynik = std::make_shared<std::optional<QVariant>>();
  aOkno.Przegladarka()->UruchomSkrypt(aSkrypt, [wynik](const QVariant& w) { *wynik = w; });
  Czekaj([&] { return wynik->has_value(); }, 10000);
  return wynik->value_or(QVariant());
}

// Cells of table t0, how many of them are hidden, and the title icon's name.
const char* const STAN_TABELI =
    "(function(){var t=document.getElementById('t0');var c=t.getElementsByTagName('td');var n=0;"
    "for(var i=0;i<c.length;i++)if(getComputedStyle(c[i]).display=='none')n++;"
    "return c.length+','+n+','+t.getElementsByTagName('img')[0].name;})()";
const char* const KLIK_W_TYTUL = "document.querySelector('#t0 tr.title th').click()";

bool CzekajNaDokument(TfOknoRaportu& aOkno) {
  return Czekaj([&] { return aOkno.DokumentZaladowany() || aOkno.NoHTML(); }, 30000) && aOkno.DokumentZaladowany();
}

// A report as the engines leave it: entries, then ShowRaport's title.
std::unique_ptr<TfShowRaportRtf> Raport(const std::vector<std::string>& aWpisy, bool aBledy = false) {
  auto r = std::make_unique<TfShowRaportRtf>("Import wyciągu bankowego w formacie MT940");
  for (const auto& w : aWpisy) r->AddPoz(w, true, aBledy);
  r->AddTitle("Import wyciągu", 0);
  return r;
}

// Answers the next save dialog with aPlik; returns the texts of the simple
// message boxes that followed (each closed).
QStringList ZapiszJako(TfOknoRaportu& aOkno, const QString& aPlik) {
  QStringList komunikaty;
  TObslugaOknaTestowaZakres zakres([&](QDialog& d) {
    if (auto* m = qobject_cast<QMessageBox*>(&d)) {
      komunikaty << m->text();
    } else {
      auto* dialog = qobject_cast<QFileDialog*>(&d);
      QVERIFY2(dialog, d.metaObject()->className());
      dialog->selectFile(aPlik);
    }
    d.accept();
  });
  aOkno.AP_ZapiszJakoExecute();
  return komunikaty;
}

QString PlainLines(const TfShowRaportRtf& aRaport) {
  QStringList l;
  for (const auto& s : aRaport.LiniePodgladu()) l << QString::fromStdString(s);
  return l.join('\n');
}

QString TekstPdf(const QString& aPlik) {
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", aPlik, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TTestOknaRaportu : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: nothing before it has shown a report in this process.
  void raportPoKonwersjiZwijaSieKliknieciem() {
    TKatalogTymczasowy tmp;
    TUstawienia ustawienia(tmp / "ustawienia.ini");
    TKomunikatyIRaport komunikaty;
    const std::string wejscie = tmp / "bgz_bledne.sta";
    Zapisz(wejscie, Odczytaj(DaneTestowe("../browser/bgz_bledne.sta")));
    ustawienia.FormatSave(FormatOId(riBGZ)->Pozycja);
    TOknoDoTestow glowne(ustawienia);
    glowne.UstawPauzePostepu(0);
    glowne.E_From->setText(QString::fromStdString(wejscie));
    glowne.E_To->setText(QString::fromStdString(tmp / "import.txt"));
    const bool zaladowanyPrzedRaportem = ModulHtmlZaladowany();

    QString tytul, przed, poPierwszym, poDrugim;
    bool zaladowany = false;
    TObslugaOknaTestowaZakres zakres([&](QDialog& d) {
      auto* okno = qobject_cast<TfOknoRaportu*>(&d);
      QVERIFY(okno);
      tytul = okno->windowTitle();
      zaladowany = CzekajNaDokument(*okno);
      przed = Skrypt(*okno, STAN_TABELI).toString();
      Skrypt(*okno, KLIK_W_TYTUL);
      poPierwszym = Skrypt(*okno, STAN_TABELI).toString();
      Skrypt(*okno, KLIK_W_TYTUL);
      poDrugim = Skrypt(*okno, STAN_TABELI).toString();
      okno->AO_Zamknij->trigger();
    });
    glowne.BB_Przerwij->click();

    QVERIFY(!zaladowanyPrzedRaportem);
    QCOMPARE(komunikaty.fRaporty.size(), std::size_t(1));
    QVERIFY(komunikaty.fRaporty[0].size() >= 2);
    QCOMPARE(tytul, QString("Import wyciągu"));
    QVERIFY(zaladowany);
    const QStringList stan = przed.split(',');
    QCOMPARE(stan.size(), 3);
    QVERIFY(stan[0].toInt() > 0);
    QCOMPARE(przed, stan[0] + ",0,open");
    QCOMPARE(poPierwszym, stan[0] + "," + stan[0] + ",closed");
    QCOMPARE(poDrugim, przed);
  }

  // Whatever an entry holds stays text: no element, no script of its own.
  void wpisyZPlikuBankuToTekst() {
    const std::vector<std::string> wpisy = {
        "<script>document.title='x'</script>Nieprawidłowa kwota",
        "<img src=x onerror=\"document.body.setAttribute('zly','1')\">",
        "&amp; \"cudzysłów\" 'apostrof' <b>gruby</b>",
        std::string("sterujące\x01\x1b[31m znaki"),
    };
    auto raport = Raport(wpisy, true);
    TfOknoRaportu okno(*raport);
    okno.CreateBrowser();
    okno.show();
    QVERIFY(CzekajNaDokument(okno));
    // Each fragment of the document is a line of its own: a cell's text comes between two line breaks.
    const QStringList komorki = Skrypt(okno,
                                       "Array.from(document.querySelectorAll('td'))"
                                       ".map(function(c){return c.textContent.replace(/^\\n|\\n$/g,'')})")
                                    .toStringList();
    for (const auto& w : wpisy) QVERIFY2(komorki.contains(QString::fromStdString(w)), w.c_str());
    QCOMPARE(Skrypt(okno, "document.querySelectorAll('script,img[src=x],b').length").toInt(), 1);
    QCOMPARE(Skrypt(okno, "document.title+'|'+document.body.hasAttribute('zly')").toString(), QString("|false"));
    // The same entries in plain mode, as they were.
    okno.SetNoHTML(true);
    QVERIFY(okno.RichEdit1->isVisible());
    QCOMPARE(okno.RichEdit1->toPlainText(), PlainLines(*raport));
    for (const auto& w : wpisy) QVERIFY(okno.RichEdit1->toPlainText().contains(QString::fromStdString(w)));
  }

  void trybTekstowy_data() {
    QTest::addColumn<int>("przyczyna");
    QTest::newRow("the document fails to load") << 0;
    QTest::newRow("no view can be made") << 1;
    QTest::newRow("the report asks for plain mode") << 2;
  }
  void trybTekstowy() {
    QFETCH(int, przyczyna);
    // A window whose document cannot be found.
    class TOknoBezDokumentu : public TfOknoRaportu {
     public:
      using TfOknoRaportu::TfOknoRaportu;
      QUrl AdresDokumentu(const QString& aPlik) const override {
        return QUrl::fromLocalFile(aPlik + ".nie-ma-takiego-pliku");
      }
    };
    const QString poprzedni = przyczyna == 1 ? UstawSciezkeModuluHtml("/nie/ma/takiego/modulu.so") : QString();
    auto raport = Raport({"Błędna data operacji: 23AB15", "Błędny numer wyciągu: 12X"});
    raport->SetNoHTML(przyczyna == 2);
    TOknoBezDokumentu okno(*raport);
    okno.CreateBrowser();
    okno.show();
    QVERIFY(Czekaj([&] { return okno.NoHTML(); }, 30000));
    if (przyczyna == 1) UstawSciezkeModuluHtml(poprzedni);
    QVERIFY(!okno.Przegladarka());
    QVERIFY(okno.RichEdit1->isVisible());
    QCOMPARE(okno.RichEdit1->toPlainText(), PlainLines(*raport));
    QVERIFY(okno.RichEdit1->toPlainText().contains("Błędny numer wyciągu: 12X"));
    if (przyczyna < 2) QVERIFY(okno.StatusBar1->currentMessage().startsWith("Raport pokazano jako tekst"));
  }

  void zapiszJako() {
    TKatalogTymczasowy tmp;
    auto raport = Raport({"Błędna kwota: 12,3x", "Data <spoza> zakresu"});
    TfOknoRaportu okno(*raport);
    okno.CreateBrowser();
    // Before the view has its document there is nothing to save from it.
    const QString wczesny = QString::fromStdString(tmp / "wczesny.HTML");
    QCOMPARE(ZapiszJako(okno, wczesny), QStringList{"Nie zaladowano dokumentu!"});
    QVERIFY(!QFileInfo::exists(wczesny));

    okno.show();
    QVERIFY(CzekajNaDokument(okno));
    QCOMPARE(ZapiszJako(okno, QString::fromStdString(tmp / "raport")), QStringList());
    QCOMPARE(Odczytaj(tmp / "raport.HTML"), raport->GetAsHtml(true));
    QCOMPARE(okno.Dokument().toStdString(), raport->GetAsHtml(true));

    const QString zly = QString::fromStdString(tmp / "nie-ma-katalogu/raport.HTML");
    QCOMPARE(ZapiszJako(okno, zly), QStringList{"Błąd zapisu!"});

    // Plain mode writes the plain lines, as a text file.
    okno.SetNoHTML(true);
    QCOMPARE(ZapiszJako(okno, QString::fromStdString(tmp / "raport_tekst")), QStringList());
    QCOMPARE(Odczytaj(tmp / "raport_tekst.txt"), raport->GetAllLinesAsString());
  }

  void zapiszPustyDokument() {
    TfShowRaportRtf raport("Raport");
    raport.SetForceHtml("<p>tylko HTML</p>");
    TfOknoRaportu okno(raport);
    int dialogi = 0;
    TObslugaOknaTestowaZakres zakres([&](QDialog& d) {
      ++dialogi;
      if (auto* m = qobject_cast<QMessageBox*>(&d)) QCOMPARE(m->text(), QString("Pusty dokument!"));
      d.accept();
    });
    okno.AP_ZapiszJakoExecute();
    QCOMPARE(dialogi, 1);
  }

  void drukujDoPdf_data() {
    QTest::addColumn<bool>("tekstowy");
    QTest::newRow("HTML view") << false;
    QTest::newRow("plain mode") << true;
  }
  void drukujDoPdf() {
    QFETCH(bool, tekstowy);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("brak pdftotext (poppler-utils)");
    TKatalogTymczasowy tmp;
    auto raport = Raport({"Błędna data księgowania: 2X0115", "Nieprawidłowa kwota <b>12,3x</b>"});
    TfOknoRaportu okno(*raport);
    okno.CreateBrowser();
    okno.show();
    QVERIFY(CzekajNaDokument(okno));
    if (tekstowy) okno.SetNoHTML(true);
    const QString pdf = QString::fromStdString(tmp / "raport.pdf");
    okno.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    okno.Drukarka().setOutputFileName(pdf);
    bool dialog = false;
    {
      TObslugaOknaTestowaZakres zakres([&](QDialog& d) {
        dialog = qobject_cast<QPrintDialog*>(&d) != nullptr;
        d.accept();
      });
      okno.AP_DrukujExecute();
    }
    QVERIFY(dialog);
    QVERIFY(Czekaj([&] { return !okno.DrukowanieTrwa(); }, 30000));
    const QString tekst = TekstPdf(pdf);
    QVERIFY2(tekst.contains("Błędna data księgowania: 2X0115"), qPrintable(tekst));
    QVERIFY2(tekst.contains("Nieprawidłowa kwota <b>12,3x</b>"), qPrintable(tekst));
  }

  void poczta_data() {
    QTest::addColumn<int>("kod");             // the stand-in's exit code; -1: no such command
    QTest::addColumn<int>("rodzaj");          // the message, -1 when none
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("compose window opened") << 0 << -1 << QString();
    QTest::newRow("no command") << -1 << int(kInformacja) << QString("Brak domyślnego klienta poczty!.");
    QTest::newRow("no mail client") << 3 << int(kInformacja) << QString("Brak domyślnego klienta poczty!.");
    QTest::newRow("client failed") << 4 << int(kBlad)
                                   << QString("Błąd programu pocztowego (4) \"Nie udało się otworzyć okna nowej "
                                              "wiadomości\"");
  }
  void poczta() {
    QFETCH(int, kod);
    QFETCH(int, rodzaj);
    QFETCH(QString, komunikat);
    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow komunikaty;
    // Writes its arguments, each ended by a NUL byte, then ends with the code given.
    const std::string zastepca = tmp / "xdg-email";
    Zapisz(zastepca, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.arg\"\nexit " +
                         std::to_string(std::max(kod, 0)) + "\n");
    QFile::setPermissions(QString::fromStdString(zastepca), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    const QString poprzednie =
        TfOknoRaportu::UstawPolecenieXdgEmail(QString::fromStdString(kod < 0 ? tmp / "brak" : zastepca));

    auto raport = Raport({"Błędna data: 23AB15", "Tekst z banku: <b>&amp;</b> ?32Firma"});
    raport->ShowRaport();  // the caption is the report's title
    TfOknoRaportu okno(*raport);
    okno.setWindowTitle("Import wyciągu");
    okno.AP_WyslijMailemExecute();
    if (kod >= 0) QTRY_VERIFY_WITH_TIMEOUT(Istnieje(zastepca + ".arg"), 10000);
    if (rodzaj >= 0) QTRY_VERIFY_WITH_TIMEOUT(!komunikaty.fKomunikaty.empty(), 10000);
    QTest::qWait(50);  // nothing more may come
    TfOknoRaportu::UstawPolecenieXdgEmail(poprzednie);

    if (rodzaj < 0) {
      QVERIFY(komunikaty.fKomunikaty.empty());
    } else {
      QCOMPARE(komunikaty.fKomunikaty.size(), std::size_t(1));
      QCOMPARE(int(komunikaty.fKomunikaty[0].rodzaj), rodzaj);
      QCOMPARE(QString::fromStdString(komunikaty.fKomunikaty[0].tekst), komunikat);
    }
    if (kod < 0) return;
    QString tresc;
    for (const auto& l : raport->LiniePodgladu()) tresc += QString::fromStdString(l) + "\r\n";
    QStringList argumenty = QString::fromUtf8(Odczytaj(zastepca + ".arg")).split(QChar(0));
    argumenty.removeLast();
    QCOMPARE(argumenty, (QStringList{"--utf8", "--subject", "Import wyciągu", "--body", tresc}));
  }

  // A body too long for one argument keeps whole lines and says it was cut.
  void pocztaDlugiRaport() {
    QStringList linie;
    for (int i = 0; i < 100000; ++i) linie << QString("Błędna kwota w wierszu %1: 12,3x").arg(i);
    const QStringList argumenty = TfOknoRaportu::ArgumentyXdgEmail("Import wyciągu", linie);
    const QString tresc = argumenty.at(4);
    QVERIFY(tresc.toUtf8().size() < 32 * 1024);
    QStringList wyslane = tresc.split("\r\n");
    QVERIFY(wyslane.takeLast().isEmpty());
    QVERIFY(wyslane.takeLast().contains("Raport skrócony"));
    QVERIFY(wyslane.size() > 100);
    QCOMPARE(wyslane, linie.mid(0, wyslane.size()));
  }

  void menuISkroty() {
    auto raport = Raport({"Błędna data: 23AB15"});
    TfOknoRaportu okno(*raport);
    QCOMPARE(okno.windowTitle(), QString("Import wyciągu bankowego w formacie MT940"));
    QStringList menu;
    for (QAction* m : okno.MainMenu->actions()) {
      menu << m->text() + ":";
      for (QAction* a : m->menu()->actions()) menu << (a->isSeparator() ? "-" : a->text() + " " + a->shortcut().toString());
    }
    QCOMPARE(menu, (QStringList{"Plik:", "Zapisz jako Ctrl+Z", "Wyślij mailem Ctrl+E", "-", "Drukuj F9", "Okno:",
                                "Zamknij Esc"}));

    // Each key opens what its action opens, wherever the focus is.
    okno.CreateBrowser();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(CzekajNaDokument(okno));
    QWidget* widok = okno.Przegladarka()->Kontrolka();
    QWidget* cel = widok->focusProxy() ? widok->focusProxy() : widok;
    const auto nacisnij = [&](Qt::Key aKlawisz, Qt::KeyboardModifiers aModyfikatory = Qt::NoModifier) {
      okno.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&okno));
      QTest::keyClick(cel, aKlawisz, aModyfikatory);
    };
    QStringList otwarte;
    {
      TObslugaOknaTestowaZakres zakres([&](QDialog& d) {
        otwarte << d.metaObject()->className();
        d.reject();
      });
      nacisnij(Qt::Key_Z, Qt::ControlModifier);
      nacisnij(Qt::Key_F9);
    }
    QCOMPARE(otwarte, (QStringList{"QFileDialog", "QPrintDialog"}));
    QVERIFY(okno.isVisible());
    nacisnij(Qt::Key_Escape);
    QTRY_VERIFY(!okno.isVisible());
  }

  // The largest reports a bank's file gives are shown whole in plain mode
  // (the HTML view's time for them is measured in bench/).
  void stoTysiecyWpisowJakoTekst() {
    TfShowRaportRtf raport("Import wyciągu");
    for (int i = 0; i < 100000; ++i) raport.AddPoz("Błędna kwota w wierszu " + std::to_string(i) + ": <b>12,3x</b>", true);
    TfOknoRaportu okno(raport);
    okno.SetNoHTML(true);
    QCOMPARE(okno.RichEdit1->blockCount(), static_cast<int>(raport.IleLiniiPodgladu()));
    QCOMPARE(okno.RichEdit1->document()->lastBlock().text(), QString("Błędna kwota w wierszu 99999: <b>12,3x</b>"));
  }
};

ZAREJESTRUJ_TEST_GUI(TTestOknaRaportu);

#include "test_okno_raportu.moc"
