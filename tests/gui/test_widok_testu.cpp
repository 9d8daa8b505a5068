// The test view's grid loaded from an import file.

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

#include "core/uBledy.h"
#include "core/uListaPlikImp.h"
#include "gui/oTestFormatu.h"
#include "tests/gui/TestyGui.h"

namespace {

QString Komorka(const QTableWidget* aSiatka, int aWiersz, int aKolumna) {
  const QTableWidgetItem* k = aSiatka->item(aWiersz, aKolumna);
  return k ? k->text() : QString();
}

}  // namespace

class TestWidokuTestu : public QObject {
  Q_OBJECT

 private slots:
  void wczytujePlikImportu() {
    TKatalogTymczasowy tmp;
    const std::string plik = tmp / "import.txt";
    // A full line with Polish letters, an empty line, a short line with an
    // empty field between two tabs, and a quoted name.
    std::string pelna;
    for (int k = 0; k < LICZBA_POL_LINII; ++k) pelna += (k ? "\t" : "") + std::string("p") + std::to_string(k);
    Zapisz(plik, pelna + "\r\n" + "\r\n" + W1250("2024-03-01\t\tZażółć gęślą jaźń\t\"Firma\" SA") + "\r\n");

    TfTestFormatu widok;
    widok.LoadFile(plik);
    const QTableWidget* sg = widok.SG;
    QCOMPARE(widok.windowTitle(), QString("Test"));
    QCOMPARE(sg->columnCount(), 26);
    for (int k = 0; k < LICZBA_POL_LINII; ++k)
      QCOMPARE(sg->horizontalHeaderItem(k)->text(), QString::fromUtf8(NAGLOWKI_POL_LINII[k]));
    QCOMPARE(sg->horizontalHeaderItem(25)->text(), QString("Kod SWIFT"));

    QCOMPARE(sg->rowCount(), 2);
    QCOMPARE(Komorka(sg, 0, 0), QString("p0"));
    QCOMPARE(Komorka(sg, 0, 25), QString("p25"));
    QCOMPARE(Komorka(sg, 1, 0), QString("2024-03-01"));
    QCOMPARE(Komorka(sg, 1, 1), QString());
    QCOMPARE(Komorka(sg, 1, 2), QString("Zażółć gęślą jaźń"));
    QCOMPARE(Komorka(sg, 1, 3), QString("\"Firma\" SA"));
    QCOMPARE(Komorka(sg, 1, 4), QString());

    // Every text fits its column; a column is as wide as its widest text needs.
    const QFontMetrics miara(sg->font());
    for (int k = 0; k < LICZBA_POL_LINII; ++k) {
      int najszerszy = miara.horizontalAdvance(sg->horizontalHeaderItem(k)->text());
      for (int w = 0; w < sg->rowCount(); ++w) najszerszy = std::max(najszerszy, miara.horizontalAdvance(Komorka(sg, w, k)));
      QVERIFY2(sg->columnWidth(k) >= najszerszy + 5, qPrintable(QString::number(k)));
    }
    QVERIFY(sg->columnWidth(2) > miara.horizontalAdvance("Zażółć gęślą jaźń"));
    QVERIFY(sg->columnWidth(2) > sg->columnWidth(1) + 30);

    // Loading again replaces what was shown.
    Zapisz(plik, "");
    widok.LoadFile(plik);
    QCOMPARE(widok.SG->rowCount(), 0);
  }

  void brakPlikuToBlad() {
    TKatalogTymczasowy tmp;
    TfTestFormatu widok;
    QVERIFY_THROWS_EXCEPTION(EBlad, widok.LoadFile(tmp / "brak.txt"));
  }
};

ZAREJESTRUJ_TEST_GUI(TestWidokuTestu);

#include "test_widok_testu.moc"
