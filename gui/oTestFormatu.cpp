#include "gui/oTestFormatu.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/uListaPlikImp.h"
#include "core/uStronyKodowe.h"
#include "shell/uTestFormatu.h"

TfTestFormatu::TfTestFormatu(QWidget* aRodzic) : QDialog(aRodzic) {
  setWindowTitle("Test");
  QFont czcionka("Tahoma", 8);
  czcionka.setStyleHint(QFont::SansSerif);
  setFont(czcionka);
  setSizeGripEnabled(true);

  SG = new QTableWidget(0, LICZBA_POL_LINII, this);
  SG->verticalHeader()->hide();
  SG->setShowGrid(true);
  SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  SG->horizontalHeader()->setHighlightSections(false);
  // Nothing can be selected or edited: the view only shows the file.
  SG->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG->setSelectionMode(QAbstractItemView::NoSelection);
  SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG->setFocusPolicy(Qt::NoFocus);
  SG->setWordWrap(false);
  SG->setColumnWidth(0, 64);
  SG->setColumnWidth(1, 63);
  SG->setColumnWidth(2, 89);
  for (int k = 3; k < LICZBA_POL_LINII; ++k) SG->setColumnWidth(k, 64);

  auto* panel = new QWidget(this);
  panel->setFixedHeight(58);
  BB_Zamknij = new QPushButton("&Zamknij", panel);
  BB_Zamknij->setFixedSize(110, 25);
  BB_Zamknij->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  auto* uklPanelu = new QHBoxLayout(panel);
  uklPanelu->setContentsMargins(0, 16, 20, 17);
  uklPanelu->addStretch();
  uklPanelu->addWidget(BB_Zamknij, 0, Qt::AlignRight | Qt::AlignBottom);
  connect(BB_Zamknij, &QPushButton::clicked, this, &TfTestFormatu::BB_ZamknijClick);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  auto* uklSiatki = new QVBoxLayout;
  uklSiatki->setContentsMargins(20, 10, 20, 0);
  uklSiatki->addWidget(SG);
  uklad->addLayout(uklSiatki, 1);
  uklad->addWidget(panel);

  resize(1200, 667);
  if (const QScreen* ekran = aRodzic ? aRodzic->screen() : screen()) {
    const QRect obszar = ekran->availableGeometry();
    move(obszar.center() - QPoint(width() / 2, height() / 2));
  }
  UstawNaglowki();
}

void TfTestFormatu::BB_ZamknijClick() { close(); }

void TfTestFormatu::UstawNaglowki() {
  QStringList naglowki;
  for (const char* n : NAGLOWKI_POL_LINII) naglowki << QString::fromUtf8(n);
  SG->setHorizontalHeaderLabels(naglowki);
}

void TfTestFormatu::LoadFile(const std::string& aFilePath) {
  UstawNaglowki();
  const std::vector<std::vector<std::string>> wiersze = CzytajPlikImportu(aFilePath);
  SG->clearContents();
  SG->setRowCount(static_cast<int>(wiersze.size()));
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const auto& pola = wiersze[i];
    // A line with more fields than the import line has shows the first 26.
    const std::size_t ile = std::min<std::size_t>(pola.size(), LICZBA_POL_LINII);
    for (std::size_t j = 0; j < ile; ++j)
      SG->setItem(static_cast<int>(i), static_cast<int>(j),
                  new QTableWidgetItem(QString::fromStdString(Cp1250NaUtf8(pola[j]))));
  }
  DopasujKolumny();
}

void TfTestFormatu::DopasujKolumny() {
  const QFontMetrics miara(SG->font());
  // The cell's own margins come on top of the text, as the style draws it.
  const int margines = 2 * (SG->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, SG) + 1);
  for (int k = 0; k < SG->columnCount(); ++k) {
    int najszerszy = 10;
    for (int w = 0; w < SG->rowCount(); ++w)
      if (const QTableWidgetItem* komorka = SG->item(w, k))
        najszerszy = std::max(najszerszy, miara.horizontalAdvance(komorka->text()));
    if (const QTableWidgetItem* naglowek = SG->horizontalHeaderItem(k))
      najszerszy = std::max(najszerszy, miara.horizontalAdvance(naglowek->text()));
    const int szerokosc = 5 + najszerszy + margines;
    SG->setColumnWidth(k, std::max(szerokosc, SG->horizontalHeader()->sectionSizeHint(k)));
  }
}
