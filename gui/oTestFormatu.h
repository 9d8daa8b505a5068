#pragma once
// The test view: an import file shown as a table, one row per import line
// and one column per field.

#include <QAbstractTableModel>
#include <QDialog>
#include <string>
#include <string_view>
#include <vector>

class QPushButton;
class QTableView;

// The rows of an import file as the grid shows them: the header row of the
// field names, then one row per line. The file's Windows-1250 text is kept
// as read and converted only for the cells drawn, so a large file stays light.
class TModelImportu : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  void Ustaw(std::vector<std::vector<std::string>> aWiersze);
  // A cell's text (empty past the end of a short line).
  QString Tekst(int aWiersz, int aKolumna) const;
  // The same cell as the file holds it: one byte per character.
  std::string_view Pole(int aWiersz, int aKolumna) const;

  int rowCount(const QModelIndex& aRodzic = {}) const override;
  int columnCount(const QModelIndex& aRodzic = {}) const override;
  QVariant data(const QModelIndex& aIndeks, int aRola) const override;
  QVariant headerData(int aSekcja, Qt::Orientation aKierunek, int aRola) const override;
  Qt::ItemFlags flags(const QModelIndex& aIndeks) const override;

 private:
  std::vector<std::vector<std::string>> fWiersze;
};

class TfTestFormatu : public QDialog {
  Q_OBJECT

 public:
  explicit TfTestFormatu(QWidget* aRodzic = nullptr);

  // Fills the grid from the import file (Windows-1250, TAB-separated).
  // Throws EBlad when the file cannot be read.
  void LoadFile(const std::string& aFilePath);

  QTableView* SG = nullptr;
  TModelImportu* Model = nullptr;
  QPushButton* BB_Zamknij = nullptr;

 public slots:
  void BB_ZamknijClick();

 private:
  void DopasujKolumny();
};
