// The test view's grid loaded from an import file.

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include "core/uBledy.h"
#include "core/uListaPlikImp.h"
#include "gui/oTestFormatu.h"
#include "tests/gui/TestyGui.h"

namespace {

QString Komorka(const QTableView* aSiatka, int aWiersz, int aKolumna) {
  return aSiatka->model()->index(aWiersz, aKolumna).data().toString();
}

QString Naglowek(const QTableView* aSiatka, int aKolumna) {
  return aSiatka->model()->headerData(aKolumna, Qt::Horizontal).toString();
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
    const QTableView* sg = widok.SG;
    QCOMPARE(widok.windowTitle(), QString("Test"));
    QCOMPARE(sg->model()->columnCount(), 26);
    for (int k = 0; k < LICZBA_POL_LINII; ++k)
      QCOMPARE(Naglowek(sg, k), QString::fromUtf8(NAGLOWKI_POL_LINII[k]));
    QCOMPARE(Naglowek(sg, 25), QString("Kod SWIFT"));

    QCOMPARE(sg->model()->rowCount(), 2);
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
      int najszerszy = miara.horizontalAdvance(Naglowek(sg, k));
      for (int w = 0; w < sg->model()->rowCount(); ++w) najszerszy = std::max(najszerszy, miara.horizontalAdvance(Komorka(sg, w, k)));
      QVERIFY2(sg->columnWidth(k) >= najszerszy + 5, qPrintable(QString::number(k)));
    }
    QVERIFY(sg->columnWidth(2) > miara.horizontalAdvance("Zażółć gęślą jaźń"));
    QVERIFY(sg->columnWidth(2) > sg->columnWidth(1) + 30);

    // Loading again replaces what was shown.
    Zapisz(plik, "");
    widok.LoadFile(plik);
    QCOMPARE(widok.SG->model()->rowCount(), 0);
  }

  void brakPlikuToBlad() {
    TKatalogTymczasowy tmp;
    TfTestFormatu widok;
    QVERIFY_THROWS_EXCEPTION(EBlad, widok.LoadFile(tmp / "brak.txt"));
  }
};

ZAREJESTRUJ_TEST_GUI(TestWidokuTestu);

#include "test_widok_testu.moc"
