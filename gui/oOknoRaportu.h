#pragma once
// The window of the conversion report: the report's HTML document in a web
// view, where clicking the title row collapses the entries, or its plain
// lines when HTML cannot be shown here. From it the user saves the report,
// prints it and hands it to the desktop's mail client.

#include <QByteArray>
#include <QDialog>
#include <QPrinter>
#include <QString>
#include <QUrl>
#include <memory>

#include "gui/uWidokHtml.h"

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;
class QTemporaryDir;
class QToolButton;
class TfShowRaportRtf;

class TfOknoRaportu : public QDialog {
  Q_OBJECT

 public:
  // The report must outlive the window.
  explicit TfOknoRaportu(const TfShowRaportRtf& aRaport, QWidget* aRodzic = nullptr);
  ~TfOknoRaportu() override;

  // Prepares the HTML view; where it cannot be made the window goes to plain mode.
  void CreateBrowser();
  // Loads the current document into the HTML view.
  void WBLoadHTML();
  // Plain mode: the plain lines instead of the HTML view, which is freed.
  bool NoHTML() const { return fNoHTML; }
  void SetNoHTML(bool aNoHTML);
  // The HTML view, while there is one.
  IWidokHtml* Przegladarka() const { return fPrzegladarka.get(); }
  // The view holds the document (its load has finished without error).
  bool DokumentZaladowany() const { return fZaladowany; }
  // The document handed to the view, as loaded and as saved.
  const QByteArray& Dokument() const { return fDokument; }
  // What the print dialog starts from and prints to.
  QPrinter& Drukarka() { return fDrukarka; }
  bool DrukowanieTrwa() const { return fDrukowanie; }

  // The command that opens the mail client's compose window (xdg-email).
  // Returns the previous one.
  static QString UstawPolecenieXdgEmail(const QString& aPolecenie);
  // The arguments for a message with this subject and these plain lines.
  static QStringList ArgumentyXdgEmail(const QString& aTemat, const QStringList& aLinie);

  // --- Controls ----------------------------------------------------------------
  QMenuBar* MainMenu = nullptr;
  QWidget* P_przyciski = nullptr;
  QWidget* P_edycja = nullptr;
  QToolButton* SB_ZapiszJako = nullptr;
  QToolButton* SB_Drukuj = nullptr;
  QToolButton* SB_WyslijMailem = nullptr;
  QWidget* P_RT = nullptr;
  QPlainTextEdit* RichEdit1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QWidget* P_BtnsForPanel = nullptr;
  QAction* AP_ZapiszJako = nullptr;
  QAction* AP_Drukuj = nullptr;
  QAction* AP_WyslijMailem = nullptr;
  QAction* AO_Zamknij = nullptr;

 public slots:
  void AP_ZapiszJakoExecute();
  void AP_DrukujExecute();
  void AP_WyslijMailemExecute();
  void AO_ZamknijExecute();

 protected:
  void showEvent(QShowEvent* aZdarzenie) override;     // FormShow
  void changeEvent(QEvent* aZdarzenie) override;       // FormActivate
  // Where the view loads the document from.
  virtual QUrl AdresDokumentu(const QString& aPlik) const { return QUrl::fromLocalFile(aPlik); }

 private:
  void ZbudujKontrolki();
  QAction* Akcja(const QString& aTekst, const QString& aObrazek, const QKeySequence& aSkrot, void (TfOknoRaportu::*aCel)());
  void WB_RaportNavigateError();
  void PoWczytaniu(bool aOk);
  void WypelnijWidokTekstowy();
  // A simple message box of the platform.
  void Powiedz(const QString& aTekst);

  const TfShowRaportRtf& fRaport;
  QPrinter fDrukarka;  // before the view: a print under way uses it until the view is gone
  std::unique_ptr<IWidokHtml> fPrzegladarka;
  std::unique_ptr<QTemporaryDir> fKatalog;  // the document the view loads lives here, private to the user
  QByteArray fDokument;
  bool fNoHTML = false;
  bool fZaladowany = false;
  bool fDrukowanie = false;
  bool fWidokTekstowyWypelniony = false;
};
