/*
 * Builds the report window and shows the report either in an HTML view or as plain lines. Four
 * actions (save, print, mail, close) are each shared by a menu entry, a small tool button and a
 * large button in a hidden row. CreateBrowser makes the view through UtworzWidokHtml. WBLoadHTML
 * writes the report's HTML into a private temporary folder for the view to load, and PoWczytaniu
 * marks the document loaded or, on failure, switches to plain mode later. SetNoHTML drops the view
 * and fills the text view, and fNoHTML then decides what saving writes and what printing uses.
 * Mailing starts xdg-email as a process with no parent, and its exit code picks the message shown.
 */
#include "gui/oOknoRaportu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/oShowRaportRtf.h"
#include "core/uUslugi.h"
#include "gui/oKomunikat.h"
#include "gui/uCzcionka.h"

namespace {

// One message for three cases: no program found, a failed start and exit code 3.
const char* const BRAK_KLIENTA_POCZTY = "Brak domyślnego klienta poczty!.";
// xdg-email hands the body to the mail client inside one mailto address;
// past about 128 KiB the system refuses the argument, and percent-encoding
// may triple the text.
constexpr qsizetype NAJWIEKSZA_TRESC_LISTU = 30000;

// A function-local static, so UstawPolecenieXdgEmail can replace the command and each mail action
// reads the current one; the setter writes through the returned reference.
QString& PolecenieXdgEmail() {
  static QString polecenie = "xdg-email";
  return polecenie;
}

QString Q(const std::string& aTekst) { return QString::fromStdString(aTekst); }

// --- Images of the actions: the desktop's icon theme where it has them,
// else drawn here, 24 pixels like the rest of the tool panel.

QPixmap Plotno() {
  // The 24×24 transparent canvas each drawn image starts from, so only the painted areas show on
  // the button.
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  return p;
}

QPixmap Dyskietka() {
  QPixmap p = Plotno();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  QPainterPath obrys;
  obrys.moveTo(3, 3);
  obrys.lineTo(18, 3);
  obrys.lineTo(21, 6);
  obrys.lineTo(21, 21);
  obrys.lineTo(3, 21);
  obrys.closeSubpath();
  m.setPen(QPen(QColor(20, 40, 90), 1));
  m.setBrush(QColor(45, 85, 170));
  m.drawPath(obrys);
  m.setBrush(QColor(200, 205, 215));  // the shutter
  m.drawRect(QRectF(7, 3.5, 9, 6));
  m.setBrush(QColor(45, 85, 170));
  m.drawRect(QRectF(12.5, 4.5, 2, 4));
  m.setBrush(Qt::white);  // the label
  m.drawRect(QRectF(6, 13, 12, 7.5));
  m.setPen(QPen(QColor(150, 150, 150), 1));
  m.drawLine(QPointF(8, 15.5), QPointF(16, 15.5));
  m.drawLine(QPointF(8, 18), QPointF(16, 18));
  return p;
}

QPixmap Drukarka() {
  QPixmap p = Plotno();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  m.setPen(QPen(QColor(90, 90, 90), 1));
  m.setBrush(Qt::white);
  m.drawRect(QRectF(7, 2.5, 10, 8));  // the sheet going in
  m.setBrush(QColor(120, 125, 135));
  m.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
  m.setBrush(QColor(90, 200, 90));
  m.drawEllipse(QPointF(18.5, 12.5), 1.2, 1.2);
  m.setBrush(Qt::white);  // the printed sheet
  m.drawRect(QRectF(6.5, 15.5, 11, 6));
  m.setPen(QPen(QColor(60, 60, 60), 1));
  m.drawLine(QPointF(8.5, 18), QPointF(15.5, 18));
  m.drawLine(QPointF(8.5, 20), QPointF(13.5, 20));
  return p;
}

QPixmap ListWychodzacy() {
  QPixmap p = Plotno();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  m.setPen(QPen(QColor(90, 90, 90), 1));
  m.setBrush(QColor(250, 245, 225));
  m.drawRect(QRectF(1.5, 6.5, 15, 11));
  m.drawPolyline(QPolygonF({QPointF(1.5, 6.5), QPointF(9, 12.5), QPointF(16.5, 6.5)}));
  QPainterPath strzalka;  // going out, to the right
  strzalka.moveTo(12, 14);
  strzalka.lineTo(17, 14);
  strzalka.lineTo(17, 10.5);
  strzalka.lineTo(22.5, 16);
  strzalka.lineTo(17, 21.5);
  strzalka.lineTo(17, 18);
  strzalka.lineTo(12, 18);
  strzalka.closeSubpath();
  m.setPen(QPen(QColor(30, 110, 30), 1));
  m.setBrush(QColor(70, 170, 60));
  m.drawPath(strzalka);
  return p;
}

QPixmap Drzwi() {
  QPixmap p = Plotno();
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  m.setPen(QPen(QColor(70, 70, 70), 1));
  m.setBrush(QColor(40, 40, 40));  // the opening behind the door
  m.drawRect(QRectF(5.5, 2.5, 13, 19));
  QPainterPath skrzydlo;  // half open, towards the viewer
  skrzydlo.moveTo(5.5, 2.5);
  skrzydlo.lineTo(14, 4.5);
  skrzydlo.lineTo(14, 23);
  skrzydlo.lineTo(5.5, 21.5);
  skrzydlo.closeSubpath();
  m.setPen(QPen(QColor(90, 50, 20), 1));
  m.setBrush(QColor(170, 105, 50));
  m.drawPath(skrzydlo);
  m.setBrush(QColor(240, 200, 60));
  m.drawEllipse(QPointF(12, 13), 1, 1);
  return p;
}

// The image list of the actions, by the names of its entries.
QIcon Obrazek(const QString& aNazwa) {
  // Each entry ties an action's image name to the icon theme's name and to the function that draws
  // the fallback.
  struct TObrazek {
    const char* nazwa;
    const char* motyw;  // the icon theme's name for it
    QPixmap (*rysuj)();
  };
  static const TObrazek obrazki[] = {{"diskette_24", "document-save-as", Dyskietka},
                                     {"printer_24", "document-print", Drukarka},
                                     {"mail_out_24", "mail-send", ListWychodzacy},
                                     {"door3_24", "application-exit", Drzwi}};
  // A known name prefers the theme's icon and falls back to the drawn pixmap, which is drawn on
  // each call whether it is used or not. An unknown name gives an empty icon.
  for (const TObrazek& o : obrazki)
    if (aNazwa == o.nazwa) return QIcon::fromTheme(o.motyw, QIcon(o.rysuj()));
  return {};
}

// Only 1, 4 and 5 have a text. Any other code, including -1 for a crash, gives an empty text, so
// the error message shows empty quotes.
QString TekstBleduPoczty(int aKod) {
  // The exit codes of xdg-email.
  switch (aKod) {
    case 1: return "Błędne wywołanie programu pocztowego";
    case 4: return "Nie udało się otworzyć okna nowej wiadomości";
    case 5: return "Brak dostępu";
    default: return {};
  }
}

}  // namespace

// The title falls back to "Raport" when the report has none. A report that asks for plain mode
// sets it before any view exists, so a later CreateBrowser returns at once.
TfOknoRaportu::TfOknoRaportu(const TfShowRaportRtf& aRaport, QWidget* aRodzic) : QDialog(aRodzic), fRaport(aRaport) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowTitle(aRaport.Tytul().empty() ? QString("Raport") : Q(aRaport.Tytul()));
  setFont(Czcionka("MS Sans Serif", 8));
  ZbudujKontrolki();
  resize(777, 608);
  setMinimumSize(650, 500);
  setMaximumSize(1366, 768);
  if (aRaport.NoHTML()) SetNoHTML(true);
}

TfOknoRaportu::~TfOknoRaportu() = default;

// The object name is the image name. The window shortcut context, together with addAction on the
// dialog itself, makes the key work anywhere in this window, even while the button row that also
// carries the action is hidden.
QAction* TfOknoRaportu::Akcja(const QString& aTekst, const QString& aObrazek, const QKeySequence& aSkrot,
                              void (TfOknoRaportu::*aCel)()) {
  auto* a = new QAction(Obrazek(aObrazek), aTekst, this);
  a->setObjectName(aObrazek);
  a->setShortcut(aSkrot);
  a->setShortcutContext(Qt::WindowShortcut);
  connect(a, &QAction::triggered, this, aCel);
  addAction(a);
  return a;
}

void TfOknoRaportu::ZbudujKontrolki() {
  // Every action is shared by its menu entry, tool button and large button, so disabling AP_Drukuj
  // during a print disables its menu entry and tool button too.
  AP_ZapiszJako = Akcja("Zapisz jako", "diskette_24", QKeySequence(Qt::CTRL | Qt::Key_Z),
                        &TfOknoRaportu::AP_ZapiszJakoExecute);
  AP_Drukuj = Akcja("Drukuj", "printer_24", QKeySequence(Qt::Key_F9), &TfOknoRaportu::AP_DrukujExecute);
  AP_WyslijMailem = Akcja("Wyślij mailem", "mail_out_24", QKeySequence(Qt::CTRL | Qt::Key_E),
                          &TfOknoRaportu::AP_WyslijMailemExecute);
  AO_Zamknij = Akcja("Zamknij", "door3_24", QKeySequence(Qt::Key_Escape), &TfOknoRaportu::AO_ZamknijExecute);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);

  // Set as the layout's menu bar, so it sits above the tool panel and outside the margins.
  MainMenu = new QMenuBar(this);
  QMenu* plik = MainMenu->addMenu("Plik");
  plik->addAction(AP_ZapiszJako);
  plik->addAction(AP_WyslijMailem);
  plik->addSeparator();
  plik->addAction(AP_Drukuj);
  MainMenu->addMenu("Okno")->addAction(AO_Zamknij);
  uklad->setMenuBar(MainMenu);

  P_przyciski = new QWidget(this);
  P_przyciski->setFixedHeight(36);
  P_edycja = new QWidget(P_przyciski);
  auto* edycja = new QHBoxLayout(P_edycja);
  edycja->setContentsMargins(4, 2, 4, 2);
  edycja->setSpacing(2);
  // setDefaultAction ties each tool button's icon, text and enabled state to its action, so these
  // follow the action with no further code.
  const auto przycisk = [&](QAction* aAkcja, const char* aNazwa) {
    auto* b = new QToolButton(P_edycja);
    b->setObjectName(aNazwa);
    b->setDefaultAction(aAkcja);
    b->setToolTip(aAkcja->text());
    b->setAutoRaise(true);
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(32, 32);
    edycja->addWidget(b);
    return b;
  };
  SB_ZapiszJako = przycisk(AP_ZapiszJako, "SB_ZapiszJako");
  SB_Drukuj = przycisk(AP_Drukuj, "SB_Drukuj");
  SB_WyslijMailem = przycisk(AP_WyslijMailem, "SB_WyslijMailem");
  auto* przyciski = new QHBoxLayout(P_przyciski);
  przyciski->setContentsMargins(0, 0, 0, 0);
  przyciski->addWidget(P_edycja);
  przyciski->addStretch();
  uklad->addWidget(P_przyciski);

  // The grey panel behind whichever view is shown, whether the text view or the HTML view added
  // later by CreateBrowser.
  P_RT = new QWidget(this);
  P_RT->setAutoFillBackground(true);
  QPalette szare = P_RT->palette();
  szare.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  P_RT->setPalette(szare);
  auto* rt = new QVBoxLayout(P_RT);
  rt->setContentsMargins(0, 0, 0, 0);
  RichEdit1 = new QPlainTextEdit(P_RT);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setReadOnly(true);
  RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit1->hide();  // filled when first shown: a long report takes a while
  rt->addWidget(RichEdit1);
  uklad->addWidget(P_RT, 1);

  P_BtnsForPanel = new QWidget(this);
  auto* duze = new QHBoxLayout(P_BtnsForPanel);
  // The large buttons copy the icon and text only once and trigger the action on click.
  // setAutoDefault(false) keeps Enter from pressing one of them.
  for (QAction* a : {AP_ZapiszJako, AP_Drukuj, AP_WyslijMailem, AO_Zamknij}) {
    auto* b = new QPushButton(a->icon(), a->text(), P_BtnsForPanel);
    b->setIconSize(QSize(24, 24));
    b->setMinimumHeight(40);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    duze->addWidget(b);
  }
  // Hidden at the start. changeEvent hides the row again each time the window becomes active.
  P_BtnsForPanel->hide();
  uklad->addWidget(P_BtnsForPanel);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(true);
  uklad->addWidget(StatusBar1);
}

// --- the views ---------------------------------------------------------------------

void TfOknoRaportu::CreateBrowser() {
  // In plain mode nothing is made. The view is created once and reused, so a second call only
  // reloads the document. If it cannot be made, the window goes to plain mode with the reason from
  // UtworzWidokHtml in the status bar.
  if (fNoHTML) return;
  if (!fPrzegladarka) {
    QString blad;
    fPrzegladarka.reset(UtworzWidokHtml(P_RT, &blad));
    if (!fPrzegladarka) {
      SetNoHTML(true);
      StatusBar1->showMessage("Raport pokazano jako tekst: " + blad);
      return;
    }
    P_RT->layout()->addWidget(fPrzegladarka->Kontrolka());
    // Each finished load, good or bad, reaches PoWczytaniu through this callback.
    fPrzegladarka->UstawPoWczytaniu([this](bool aOk) { PoWczytaniu(aOk); });
  }
  WBLoadHTML();
}

void TfOknoRaportu::WBLoadHTML() {
  if (fNoHTML || !fPrzegladarka) return;
  // Cleared first, so saving and HTML printing treat the document as not ready until the view
  // reports a successful load. fDokument is built anew on each call and is the exact bytes saving
  // writes.
  fZaladowany = false;
  fDokument = QByteArray::fromStdString(fRaport.GetAsHtml(true));
  // The engine takes a document of any size from a file (not from memory);
  // the file is in a folder only this user can read, gone with the window.
  if (!fKatalog) fKatalog = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/mt940zk-raport-XXXXXX");
  // An invalid temporary folder gives an empty path, and the check below counts an empty path as a
  // failure before any open.
  const QString plik = fKatalog->isValid() ? fKatalog->filePath("raport.html") : QString();
  // QSaveFile replaces raport.html only on commit, so a short or failed write leaves the previous
  // file and sends the window to plain mode.
  QSaveFile zapis(plik);
  if (plik.isEmpty() || !zapis.open(QIODevice::WriteOnly) || zapis.write(fDokument) != fDokument.size() ||
      !zapis.commit()) {
    SetNoHTML(true);
    StatusBar1->showMessage("Raport pokazano jako tekst: nie można przygotować dokumentu HTML.");
    return;
  }
  StatusBar1->showMessage("Wczytywanie raportu...");
  // AdresDokumentu is virtual; by default it is the file's local URL.
  fPrzegladarka->Wczytaj(AdresDokumentu(plik));
}

void TfOknoRaportu::PoWczytaniu(bool aOk) {
  // A good load clears the "Wczytywanie raportu..." message and lets saving and printing use the
  // HTML.
  if (aOk) {
    fZaladowany = true;
    StatusBar1->clearMessage();
    return;
  }
  // Not from inside the view's own signal: plain mode frees the view.
  QTimer::singleShot(0, this, [this] { WB_RaportNavigateError(); });
}

// The guard makes a second failure after the switch to plain mode do nothing.
void TfOknoRaportu::WB_RaportNavigateError() {
  if (fNoHTML) return;
  SetNoHTML(true);
  StatusBar1->showMessage("Raport pokazano jako tekst: nie udało się wyświetlić dokumentu HTML.");
}

void TfOknoRaportu::WypelnijWidokTekstowy() {
  // The flag keeps a later switch to plain mode, or a plain print, from building the text again.
  if (fWidokTekstowyWypelniony) return;
  fWidokTekstowyWypelniony = true;
  // Plain text: whatever the bank's file put into an entry stays text.
  QStringList linie;
  linie.reserve(static_cast<qsizetype>(fRaport.IleLiniiPodgladu()));
  for (const std::string& l : fRaport.LiniePodgladu()) linie.append(Q(l));
  // The lines are joined with '\n', so the text has no trailing newline.
  RichEdit1->setPlainText(linie.join('\n'));
}

// Turning plain mode on drops the view, clears the loaded and printing flags and re-enables
// printing, so save and print take the plain path from then on. Turning it off only hides the text
// view; a view is made by CreateBrowser, which fNoHTML no longer stops.
void TfOknoRaportu::SetNoHTML(bool aNoHTML) {
  fNoHTML = aNoHTML;
  if (aNoHTML) {
    fPrzegladarka.reset();  // a print it had under way ends with it
    fZaladowany = false;
    fDrukowanie = false;
    AP_Drukuj->setEnabled(true);
    WypelnijWidokTekstowy();
    RichEdit1->show();
  } else {
    RichEdit1->hide();
  }
}

// WBLoadHTML returns at once in plain mode or without a view, so this loads only when a view
// exists and fDokument is still empty.
void TfOknoRaportu::showEvent(QShowEvent* aZdarzenie) {
  QDialog::showEvent(aZdarzenie);
  // The view got its document when it was made; a window shown again reloads it.
  if (fDokument.isEmpty()) WBLoadHTML();
}

void TfOknoRaportu::changeEvent(QEvent* aZdarzenie) {
  QDialog::changeEvent(aZdarzenie);
  // Only when the window gains activation, not when it loses it.
  if (aZdarzenie->type() == QEvent::ActivationChange && isActiveWindow()) P_BtnsForPanel->hide();
}

void TfOknoRaportu::Powiedz(const QString& aTekst) {
  // The box has the window's title and a single OK button.
  QMessageBox okno(QMessageBox::Information, windowTitle(), aTekst, QMessageBox::Ok, this);
  PokazModalnie(okno);
}

// --- actions -------------------------------------------------------------------------

void TfOknoRaportu::AP_ZapiszJakoExecute() {
  // An empty preview stops before any dialog opens.
  if (fRaport.PodgladPusty()) {
    Powiedz("Pusty dokument!");
    return;
  }
  QFileDialog dialog(this, "Zapisz jako");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Plain lines are no HTML: saved under an HTML name, an entry holding
  // markup would turn into markup in a browser.
  if (fNoHTML) {
    dialog.setNameFilter("Tekst (*.txt *.TXT)");
    dialog.setDefaultSuffix("txt");
  } else {
    dialog.setNameFilter("HTML (*.HTML *.html *.htm)");
    dialog.setDefaultSuffix("HTML");
  }
  // Nothing is written on cancel or when no file was chosen.
  if (PokazModalnie(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString plik = dialog.selectedFiles().constFirst();

  QByteArray tresc;
  // The content is chosen after the dialog. Plain mode writes all the report's lines. HTML mode
  // writes exactly the bytes the view loaded, and refuses while no load has finished.
  if (fNoHTML) {
    tresc = QByteArray::fromStdString(fRaport.GetAllLinesAsString());
  } else if (!fZaladowany) {
    Powiedz("Nie zaladowano dokumentu!");
    return;
  } else {
    tresc = fDokument;
  }
  // An existing file is replaced only once the whole content is written and committed.
  QSaveFile zapis(plik);
  if (!zapis.open(QIODevice::WriteOnly) || zapis.write(tresc) != tresc.size() || !zapis.commit())
    Powiedz("Błąd zapisu!");
}

void TfOknoRaportu::AP_DrukujExecute() {
  // The flag also stops a second print through the plain path while an HTML print is still under
  // way.
  if (fDrukowanie) return;  // the engine prints one job at a time
  // fDrukarka lives with the window, so each print dialog starts from the choices made last time.
  QPrintDialog dialog(&fDrukarka, this);
  if (PokazModalnie(dialog) != QDialog::Accepted) return;
  // The HTML path runs only with a finished load. It is asynchronous, so the flag and the disabled
  // action hold until the callback clears them, and the job is named after the window's title.
  if (fPrzegladarka && fZaladowany) {
    fDrukowanie = true;
    AP_Drukuj->setEnabled(false);
    StatusBar1->showMessage("Drukowanie...");
    fDrukarka.setDocName(windowTitle());
    fPrzegladarka->Drukuj(fDrukarka, [this](bool aOk) {
      fDrukowanie = false;
      AP_Drukuj->setEnabled(true);
      StatusBar1->clearMessage();
      if (!aOk) Powiedz("Błąd drukowania!");
    });
    return;
  }
  // Otherwise the plain lines are printed at once, with no job name. This also happens while a
  // view exists whose load has not finished, even though the text view is hidden.
  fDrukarka.setDocName({});
  WypelnijWidokTekstowy();
  RichEdit1->print(&fDrukarka);
}

QString TfOknoRaportu::UstawPolecenieXdgEmail(const QString& aPolecenie) {
  // The previous command is returned so the caller can put it back.
  QString poprzednie = PolecenieXdgEmail();
  PolecenieXdgEmail() = aPolecenie;
  return poprzednie;
}

// Each line counts its UTF-8 bytes plus 2 for the CRLF it gets. For example, lines of 98 bytes
// count 100 each: 300 lines reach exactly 30000 and all fit, and the 301st makes 30100, which is
// over, so it is replaced by the note and the loop stops.
QStringList TfOknoRaportu::ArgumentyXdgEmail(const QString& aTemat, const QStringList& aLinie) {
  QString tresc;
  qsizetype bajty = 0;
  for (const QString& linia : aLinie) {
    bajty += linia.toUtf8().size() + 2;
    if (bajty > NAJWIEKSZA_TRESC_LISTU) {
      tresc += "[...] Raport skrócony. Pełny raport można zapisać przyciskiem \"Zapisz jako\".\r\n";
      break;
    }
    tresc += linia + "\r\n";
  }
  // --utf8 tells xdg-email the subject and body are UTF-8 text.
  return {"--utf8", "--subject", aTemat, "--body", tresc};
}

void TfOknoRaportu::AP_WyslijMailemExecute() {
  const QString polecenie = PolecenieXdgEmail();
  // A command containing '/' is taken as a path and used only if it is executable. Any other
  // command is looked up on the search path. No result means the message and no process.
  const QString program =
      polecenie.contains('/') ? (QFileInfo(polecenie).isExecutable() ? polecenie : QString())
                              : QStandardPaths::findExecutable(polecenie);
  if (program.isEmpty()) {
    KomInformacja(BRAK_KLIENTA_POCZTY, 100);
    return;
  }
  QStringList linie;
  // All preview lines are passed on; ArgumentyXdgEmail trims them to the size limit.
  for (const std::string& l : fRaport.LiniePodgladu()) linie.append(Q(l));

  // Without a parent: the mail client it may become outlives this window,
  // and a process object that is destroyed ends its process.
  auto* proces = new QProcess;
  proces->setProgram(program);
  proces->setArguments(ArgumentyXdgEmail(windowTitle(), linie));
  // All three streams go to the null device, so the child never waits for input or writes into
  // this program's output.
  proces->setStandardInputFile(QProcess::nullDevice());
  proces->setStandardOutputFile(QProcess::nullDevice());
  proces->setStandardErrorFile(QProcess::nullDevice());
  // Both handlers use qApp as context and capture only the process, so they still run after this
  // window is gone. Here only a failed start deletes the process and shows the message.
  QObject::connect(proces, &QProcess::errorOccurred, qApp, [proces](QProcess::ProcessError aBlad) {
    if (aBlad != QProcess::FailedToStart) return;
    proces->deleteLater();
    KomInformacja(BRAK_KLIENTA_POCZTY, 100);
  });
  QObject::connect(proces, &QProcess::finished, qApp, [proces](int aKod, QProcess::ExitStatus aStan) {
    proces->deleteLater();
    if (aStan == QProcess::NormalExit && aKod == 0) return;
    if (aStan == QProcess::NormalExit && aKod == 3) {  // no mail client to hand the message to
      KomInformacja(BRAK_KLIENTA_POCZTY, 100);
      return;
    }
    // A crash reports -1 and gets an empty text. For example, exit code 5 shows the error with
    // "(5)" and "Brak dostępu".
    const int kod = aStan == QProcess::NormalExit ? aKod : -1;
    KomBlad(QString("Błąd programu pocztowego (%1) \"%2\"").arg(kod).arg(TekstBleduPoczty(kod)).toStdString(), 100);
  });
  // The message stays for 5 seconds unless replaced.
  StatusBar1->showMessage("Otwieranie okna nowej wiadomości...", 5000);
  proces->start();
}

// Used by the Zamknij action, whose shortcut is Escape.
void TfOknoRaportu::AO_ZamknijExecute() { close(); }
