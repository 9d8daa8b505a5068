#pragma once
// The test view: an import file shown as a table, one row per import line
// and one column per field.

#include <QDialog>
#include <string>

class QPushButton;
class QTableWidget;

class TfTestFormatu : public QDialog {
  Q_OBJECT

 public:
  explicit TfTestFormatu(QWidget* aRodzic = nullptr);

  // Fills the grid from the import file (Windows-1250, TAB-separated).
  // Throws EBlad when the file cannot be read.
  void LoadFile(const std::string& aFilePath);

  QTableWidget* SG = nullptr;
  QPushButton* BB_Zamknij = nullptr;

 public slots:
  void BB_ZamknijClick();

 private:
  void UstawNaglowki();
  void DopasujKolumny();
};
