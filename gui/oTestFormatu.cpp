/*
 * Shows an import file as a read-only table. TModelImportu holds the rows as raw field strings and
 * presents LICZBA_POL_LINII columns, turning a field from code page 1250 into UTF-8 only when it
 * is shown or measured. TfTestFormatu puts the model in a table view with no selection, editing or
 * focus. LoadFile replaces the rows through CzytajPlikImportu and then widens each column to fit
 * its longest text, header included.
 */
#include "gui/oTestFormatu.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/uListaPlikImp.h"
#include "core/uStronyKodowe.h"
#include "shell/uTestFormatu.h"

void TModelImportu::Ustaw(std::vector<std::vector<std::string>> aWiersze) {
  // The reset brackets the move, so attached views drop their old indexes and reread the row
  // count.
  beginResetModel();
  fWiersze = std::move(aWiersze);
  endResetModel();
}

QString TModelImportu::Tekst(int aWiersz, int aKolumna) const {
  // The row must be in range. A column past the row's last field gives an empty text, so short
  // lines show blank cells.
  const auto& pola = fWiersze[static_cast<std::size_t>(aWiersz)];
  const auto k = static_cast<std::size_t>(aKolumna);
  return k < pola.size() ? QString::fromStdString(Cp1250NaUtf8(pola[k])) : QString();
}

std::string_view TModelImportu::Pole(int aWiersz, int aKolumna) const {
  // The raw bytes, with no conversion. The view stays valid only until the next Ustaw.
  const auto& pola = fWiersze[static_cast<std::size_t>(aWiersz)];
  const auto k = static_cast<std::size_t>(aKolumna);
  return k < pola.size() ? std::string_view(pola[k]) : std::string_view();
}

int TModelImportu::rowCount(const QModelIndex& aRodzic) const {
  // A flat table: a valid parent has no children.
  return aRodzic.isValid() ? 0 : static_cast<int>(fWiersze.size());
}

int TModelImportu::columnCount(const QModelIndex& aRodzic) const { return aRodzic.isValid() ? 0 : LICZBA_POL_LINII; }

QVariant TModelImportu::data(const QModelIndex& aIndeks, int aRola) const {
  if (!aIndeks.isValid() || aRola != Qt::DisplayRole) return {};
  return Tekst(aIndeks.row(), aIndeks.column());
}

QVariant TModelImportu::headerData(int aSekcja, Qt::Orientation aKierunek, int aRola) const {
  // Only horizontal display headers within the column range have a text.
  if (aKierunek != Qt::Horizontal || aRola != Qt::DisplayRole || aSekcja < 0 || aSekcja >= LICZBA_POL_LINII) return {};
  return QString::fromUtf8(NAGLOWKI_POL_LINII[aSekcja]);
}

Qt::ItemFlags TModelImportu::flags(const QModelIndex& aIndeks) const {
  // Shown, never selected nor edited.
  return aIndeks.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

TfTestFormatu::TfTestFormatu(QWidget* aRodzic) : QDialog(aRodzic) {
  setWindowTitle("Test");
  QFont czcionka("Tahoma", 8);
  czcionka.setStyleHint(QFont::SansSerif);
  setFont(czcionka);
  setSizeGripEnabled(true);

  Model = new TModelImportu(this);
  SG = new QTableView(this);
  SG->setModel(Model);
  SG->verticalHeader()->hide();
  SG->verticalHeader()->setDefaultSectionSize(SG->fontMetrics().height() + 8);
  SG->setShowGrid(true);
  SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  SG->horizontalHeader()->setHighlightSections(false);
  // Nothing can be selected or edited: the view only shows the file.
  SG->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG->setSelectionMode(QAbstractItemView::NoSelection);
  SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG->setFocusPolicy(Qt::NoFocus);
  SG->setWordWrap(false);
  // These starting widths are replaced by DopasujKolumny once a file is loaded.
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
  // Centred on the parent's screen when there is a parent, else on the dialog's own.
  if (const QScreen* ekran = aRodzic ? aRodzic->screen() : screen()) {
    const QRect obszar = ekran->availableGeometry();
    move(obszar.center() - QPoint(width() / 2, height() / 2));
  }
}

void TfTestFormatu::BB_ZamknijClick() { close(); }

void TfTestFormatu::LoadFile(const std::string& aFilePath) {
  // The order matters: the model must hold the new rows before the columns are measured.
  Model->Ustaw(CzytajPlikImportu(aFilePath));
  DopasujKolumny();
}

void TfTestFormatu::DopasujKolumny() {
  const QFontMetrics miara(SG->font());
  // The cell's own margins come on top of the text, as the style draws it.
  const int margines = 2 * (SG->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, SG) + 1);
  // One character of the file is one character on screen, never wider than
  // the font's widest: a text too short to beat the widest so far needs no
  // measuring, which keeps a large file quick to show.
  const int najszerszyZnak = std::max(1, miara.maxWidth());
  for (int k = 0; k < Model->columnCount(); ++k) {
    int najszerszy = std::max(10, miara.horizontalAdvance(Model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString()));
    // Dates, codes and amounts repeat down a column: each text is measured once.
    std::unordered_set<std::string_view> zmierzone;
    for (int w = 0; w < Model->rowCount(); ++w) {
      const std::string_view tekst = Model->Pole(w, k);
      // Sizes are bytes of the code-page-1250 text, one per character. For example, with a widest
      // character of 10 px and 80 px so far, an 8-byte field (80 ≤ 80) is skipped, and a 9-byte
      // field is measured unless the same text was measured before.
      if (static_cast<long long>(tekst.size()) * najszerszyZnak <= najszerszy || !zmierzone.insert(tekst).second)
        continue;
      najszerszy = std::max(najszerszy, miara.horizontalAdvance(Model->Tekst(w, k)));
    }
    // The width is the widest text plus 5 pixels and the margins, never below the header section's
    // own size hint.
    SG->setColumnWidth(k, std::max(5 + najszerszy + margines, SG->horizontalHeader()->sectionSizeHint(k)));
  }
}
