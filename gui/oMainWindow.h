#pragma once
// The program's main window: the format list, the input and output names,
// the options kept in the settings file, and the button that starts a run
// and aborts it. The window draws and asks; what a run does is decided in
// the shell, which reaches the window through IOknoPrzebiegu.

#include <QElapsedTimer>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

#include "shell/uParametry.h"
#include "shell/uPrzebieg.h"
#include "shell/uUstawienia.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

// A label that shows a text on one line, shortened with "…" where it does
// not fit (in the middle for paths, at the end for sentences), the whole
// text in its tooltip. Plain text: a "<b>" in a file name is no markup.
class TEtykietaSkrocona : public QLabel {
  Q_OBJECT

 public:
  explicit TEtykietaSkrocona(QWidget* aRodzic, Qt::TextElideMode aGdzie = Qt::ElideMiddle);
  void UstawTekst(const QString& aTekst);
  // The whole text, as given.
  const QString& Pelny() const { return fPelny; }

 protected:
  void resizeEvent(QResizeEvent* aZdarzenie) override;

 private:
  void Skroc();
  QString fPelny;
  Qt::TextElideMode fGdzie;
};

class TfMainWindow : public QWidget, public IOknoPrzebiegu {
  Q_OBJECT

 public:
  // Loads every control from aUstawienia; aParametry are the flags the
  // command line gave this start.
  explicit TfMainWindow(TUstawienia& aUstawienia, const TParametry& aParametry = {}, QWidget* aRodzic = nullptr);
  ~TfMainWindow() override;

  // One run with the start's flags (automatic and hidden starts, "Start").
  TWynikPrzebiegu Uruchom();
  // "Przetwarzanie formatu <caption> do Zenkora PRO".
  void UstawTytul();
  bool FormatWieleKont() const;
  // Per-account mode: the box ticked and a per-account format selected.
  bool TrybKatalogu() const;
  bool PrzebiegTrwa() const { return fPrzebiegTrwa; }
  // Pending events go through at most once per this many milliseconds.
  void UstawOdstepZdarzen(int aMs) { fOdstepZdarzenMs = aMs; }
  // Length of the pauses at the start and the end of the progress display.
  void UstawPauzePostepu(int aMs) { fPauzaMs = aMs; }

  // --- IOknoPrzebiegu ----------------------------------------------------------
  bool Przerwij() const override { return FPrzerwij; }
  void KrokPostepu() override;
  void PostepDo(long long aPozycja) override;
  void PrzepuscZdarzenia() override;
  int WybranaPozycja() const override;
  bool WielePlikowZaznaczone() const override;
  bool WybierzPlikFrom() override;
  bool SprawdzPlikTo() override;
  void StartPostepu(long long aIle) override;
  void KoniecPostepu() override;

  // The filter text of the file dialogs for filter number aNr (from 1).
  static QString FiltrDialogu(int aNr);

  // --- Controls ----------------------------------------------------------------
  TEtykietaSkrocona* L_From = nullptr;
  QLabel* Label4 = nullptr;
  TEtykietaSkrocona* L_To = nullptr;
  QPushButton* BB_Przerwij = nullptr;
  QPushButton* BB_Test = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QWidget* Panel1 = nullptr;
  QLabel* Label5 = nullptr;
  QComboBox* CB_ImportZ = nullptr;
  // Under the list, shown only when the input file does not fit the format.
  TEtykietaSkrocona* L_Podpowiedz = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* E_From = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* L_wyjscie = nullptr;
  QLineEdit* E_To = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QCheckBox* CB_Katalog = nullptr;
  QCheckBox* CHB_Ask = nullptr;
  QCheckBox* ChB_AutoStart = nullptr;
  QCheckBox* ChB_KasujPlikFrom = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* QE_IleKopi = nullptr;
  QCheckBox* ChB_KasujPlikFromParametr = nullptr;

 public slots:
  void CB_ImportZChange();
  void E_FromExit();
  void E_ToExit();
  void SlownikBtn1Click();
  void SlownikBtn2Click();
  void CB_KatalogClick();
  void CHB_AskClick();
  void ChB_AutoStartClick();
  void ChB_KasujPlikFromClick();
  void ChB_KasujPlikFromParametrClick();
  void QE_IleKopiExit();
  void BB_PrzerwijClick();
  void BB_TestClick();

 protected:
  void closeEvent(QCloseEvent* aZdarzenie) override;
  // The dialogs themselves: a file name, or empty when cancelled. Tests
  // answer them in place of the user.
  virtual QString PokazDialogPliku(QFileDialog& aDialog);
  virtual QString PokazDialogKatalogu(const QString& aStart);
  // Shows the test view of the temporary import file, modally.
  virtual void PokazTest(const std::string& aPlik);

 private:
  void ZbudujKontrolki();
  void WypelnijListeFormatow();
  void WczytajKontrolki();
  void UstawEtykieteWyjscia();
  // Looks at the input file beside the window's work (a slow or network
  // path never holds the window up) and shows or hides the format hint.
  void SprawdzFormatPliku();
  void PokazPodpowiedz(const QString& aTekst);
  void Pauza(int aMs);
  // The user closed the window during a run: the run unwinds without a word.
  void WyciszDoKoncaPrzebiegu();
  void KoniecPrzebiegu();
  // Runs aDzialanie; an error it raises is shown, not passed to Qt.
  template <typename F>
  void Bezpiecznie(F aDzialanie);

  TUstawienia& fUstawienia;
  TParametry fParametry;
  bool FPrzerwij = false;
  bool fTest = false;
  bool fPrzebiegTrwa = false;  // a run (or a test run) is under way
  bool fPostepTrwa = false;    // the caption is "Przerwij"
  long long fKroki = 0;          // where the progress stands, in the run's units
  long long fZakresPostepu = 1;  // the run's range in its units (lines, bytes)
  long long fNastepnaPodzialka = 0;  // where the bar moves on next
  unsigned fWywolaniaZdarzen = 0;
  QElapsedTimer fZegarZdarzen;
  int fOdstepZdarzenMs = 20;
  int fPauzaMs = 500;
  QString fOstatniFiltr;  // of the file dialog, as the user left it
  int fNrSprawdzenia = 0;  // only the latest look at the input file counts
  int fWysokosc = 0;       // of the window without the hint
  IKomunikaty* fKomunikatyPrzedZamknieciem = nullptr;
};
