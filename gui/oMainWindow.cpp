/*
 * The converter's main window: a fixed-size dialog built in code at absolute positions, whose
 * controls are loaded from the settings object and write each edit back to it at once. Handlers
 * wrap settings writes in Bezpiecznie, which turns a thrown std::exception into an error message
 * instead of letting it escape a slot. A run (Uruchom, or the test button) disables the settings
 * panel and hands the window itself to MakeAll or PrzebiegTestu, which call back into its
 * progress, pause, file-choice and event methods; KoniecPrzebiegu re-enables it. The format hint
 * under the list is computed on the thread pool, and a check number drops answers of older checks.
 * Closing during a run silences the message layer until the run ends.
 */
#include "gui/oMainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "core/uPliki.h"
#include "gui/oTestFormatu.h"
#include "gui/uCzcionka.h"
#include "gui/uStart.h"
#include "shell/uFormaty.h"
#include "shell/uTestFormatu.h"

namespace {

// WYSOKOSC is 90 + 171, the top rows plus Panel1; WYSOKOSC_AUTOSTARTU cuts the window just below
// the format list, and SprawdzFormatPliku shows no hint at any height but WYSOKOSC.
constexpr int SZEROKOSC = 449;
constexpr int WYSOKOSC = 261;
constexpr int WYSOKOSC_AUTOSTARTU = 116;
// PokazPodpowiedz moves the rows by this height plus 2 pixels of gap.
constexpr int WYSOKOSC_PODPOWIEDZI = 16;
const char* const PYTANIE_PRZERWIJ = "Czy przerwać przetwarzanie?";

QString Q(const std::string& aTekst) { return QString::fromStdString(aTekst); }
std::string S(const QString& aTekst) { return aTekst.toStdString(); }

// A caption wider than its place (a wider font than the window was made
// for) is narrowed a little rather than cut off.
void Zmiesc(QWidget* aKontrolka, int aSzer) {
  QFont f = aKontrolka->font();
  // Tries stretches 97, 94, 91, 88 and 85, stopping at the first that fits; a caption still too
  // wide at 85 is clipped by the resize below, whose width never exceeds aSzer.
  for (int rozciagniecie = 97; aKontrolka->sizeHint().width() > aSzer && rozciagniecie >= 85; rozciagniecie -= 3) {
    f.setStretch(rozciagniecie);
    aKontrolka->setFont(f);
  }
  aKontrolka->resize(std::min(aKontrolka->sizeHint().width(), aSzer), aKontrolka->sizeHint().height());
}

// aDo: where the next control on the right begins.
QLabel* Etykieta(const QString& aTekst, QWidget* aRodzic, int aX, int aY, int aDo) {
  auto* l = new QLabel(aTekst, aRodzic);
  l->move(aX, aY);
  // The 2 pixels are the gap before the next control: "Import z" from x 10 to 88 gets 76 pixels.
  Zmiesc(l, aDo - aX - 2);
  return l;
}

QCheckBox* Pole(const QString& aTekst, QWidget* aRodzic, int aX, int aY, int aDo, bool aTabStop = true) {
  auto* c = new QCheckBox(aTekst, aRodzic);
  c->move(aX, aY);
  Zmiesc(c, aDo - aX - 2);
  // ClickFocus keeps the box out of the Tab order while a mouse click can still focus it.
  if (!aTabStop) c->setFocusPolicy(Qt::ClickFocus);
  return c;
}

QLineEdit* Edycja(QWidget* aRodzic, int aX, int aY, int aSzer, bool aTabStop = true) {
  auto* e = new QLineEdit(aRodzic);
  e->setFont(Czcionka("Arial", 9));
  // The height comes from the size hint, so it follows the Arial font set just above.
  e->setGeometry(aX, aY, aSzer, e->sizeHint().height());
  if (!aTabStop) e->setFocusPolicy(Qt::ClickFocus);
  return e;
}

QToolButton* Wybor(QWidget* aRodzic, int aX, int aY) {
  auto* b = new QToolButton(aRodzic);
  b->setText("...");
  b->setAutoRaise(true);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  b->setGeometry(aX, aY, 23, 22);
  return b;
}

// The initial place of a file dialog from the text of an edit box: its
// folder, with the file itself preselected.
void UstawMiejsceDialogu(QFileDialog& aDialog, const QString& aTekst) {
  // An empty text leaves the dialog in its default folder.
  if (aTekst.isEmpty()) return;
  const QFileInfo info(aTekst);
  // A folder opens as itself with nothing selected; anything else, existing or not, opens its
  // parent folder with its name preselected.
  if (info.isDir()) {
    aDialog.setDirectory(aTekst);
    return;
  }
  aDialog.setDirectory(info.absolutePath());
  aDialog.selectFile(info.fileName());
}

QStringList WszystkieFiltry() {
  QStringList filtry;
  // Filters are numbered from 1, the numbering FiltrDialogu expects, in the order of FiltryPlikow.
  for (int nr = 1; nr <= static_cast<int>(FiltryPlikow().size()); ++nr) filtry << TfMainWindow::FiltrDialogu(nr);
  return filtry;
}

}  // namespace

TEtykietaSkrocona::TEtykietaSkrocona(QWidget* aRodzic, Qt::TextElideMode aGdzie) : QLabel(aRodzic), fGdzie(aGdzie) {
  // Plain text, so paths containing < or & are shown as written.
  setTextFormat(Qt::PlainText);
}

void TEtykietaSkrocona::UstawTekst(const QString& aTekst) {
  // The full text is kept so each resize elides again from it rather than from an already
  // shortened text; the tooltip always shows it whole.
  fPelny = aTekst;
  setToolTip(aTekst);
  Skroc();
}

void TEtykietaSkrocona::resizeEvent(QResizeEvent* aZdarzenie) {
  QLabel::resizeEvent(aZdarzenie);
  Skroc();
}

void TEtykietaSkrocona::Skroc() { setText(fontMetrics().elidedText(fPelny, fGdzie, contentsRect().width())); }

template <typename F>
void TfMainWindow::Bezpiecznie(F aDzialanie) {
  try {
    aDzialanie();
  } catch (const std::exception& e) {
    // Only std::exception is caught; anything else still propagates to the caller.
    KomBlad(e.what(), 100);
  }
}

QString TfMainWindow::FiltrDialogu(int aNr) {
  // aNr is 1-based; 0 or a number past the list makes at() throw std::out_of_range.
  const TFiltrPlikow& filtr = FiltryPlikow().at(static_cast<std::size_t>(aNr - 1));
  QString opis = QString::fromUtf8(filtr.Opis);
  // The description's own " (...)" tail is dropped and rebuilt from the patterns: a Wzorzec of
  // "*.Sta;*.*" gives " (*.Sta *.sta *.STA *)".
  const qsizetype nawias = opis.lastIndexOf(" (");
  if (nawias >= 0) opis.truncate(nawias);
  // File names here tell the case of their letters apart; the banks' files
  // come with their extensions in either case.
  QStringList wzorce;
  for (const QString& w : QString::fromUtf8(filtr.Wzorzec).split(';', Qt::SkipEmptyParts)) {
    if (w == "*.*") {
      // "*.*" would match only names with a dot; "*" matches every name.
      wzorce << "*";
      continue;
    }
    // A pattern already written in lower or upper case adds only its missing variant, since
    // duplicates are skipped.
    for (const QString& odmiana : {w, w.toLower(), w.toUpper()})
      if (!wzorce.contains(odmiana)) wzorce << odmiana;
  }
  return opis + " (" + wzorce.join(' ') + ")";
}

TfMainWindow::TfMainWindow(TUstawienia& aUstawienia, const TParametry& aParametry, QWidget* aRodzic)
    : QWidget(aRodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), fUstawienia(aUstawienia), fParametry(aParametry) {
  // Removes the context help button from the caption.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(Czcionka("MS Sans Serif", 8));
  // The order matters: the controls must exist before the list is filled, and the list must be
  // filled before WczytajKontrolki selects a stored position in it.
  ZbudujKontrolki();
  WypelnijListeFormatow();
  WczytajKontrolki();
  // Centred on its screen's available area; with no screen the window keeps its default place.
  if (const QScreen* ekran = screen()) {
    const QRect obszar = ekran->availableGeometry();
    move(obszar.center() - QPoint(width() / 2, height() / 2));
  }
}

TfMainWindow::~TfMainWindow() {
  // The format position is stored on destruction; a failing save is shown as a message rather than
  // thrown from the destructor.
  Bezpiecznie([&] { ZapiszPrzyZamknieciu(fUstawienia, CB_ImportZ->currentIndex()); });
}

void TfMainWindow::ZbudujKontrolki() {
  setFixedSize(SZEROKOSC, WYSOKOSC);

  L_From = new TEtykietaSkrocona(this);
  L_From->setGeometry(8, 5, SZEROKOSC - 16, fontMetrics().height() + 2);
  Label4 = Etykieta("do", this, 8, 22, SZEROKOSC);
  L_To = new TEtykietaSkrocona(this);
  L_To->setGeometry(8, 40, SZEROKOSC - 16, fontMetrics().height() + 2);

  BB_Przerwij = new QPushButton("Start", this);
  BB_Przerwij->setGeometry(8, 59, 75, 25);
  BB_Przerwij->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  BB_Test = new QPushButton("Testuj", this);
  BB_Test->setGeometry(88, 59, 75, 25);
  BB_Test->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(175, 64, 266, 16);
  ProgressBar1->setTextVisible(false);
  // Hidden until StartPostepu shows it.
  ProgressBar1->hide();

  Panel1 = new QWidget(this);
  // All settings controls sit on Panel1 so a run disables them with one call.
  Panel1->setGeometry(0, 90, SZEROKOSC, 171);

  Label5 = Etykieta("Import z", Panel1, 10, 13, 88);
  CB_ImportZ = new QComboBox(Panel1);
  CB_ImportZ->setFont(Czcionka("Arial", 9));
  CB_ImportZ->setEditable(false);
  CB_ImportZ->setMaxVisibleItems(20);
  CB_ImportZ->setGeometry(88, 8, 353, CB_ImportZ->sizeHint().height());
  // The hint shares its row with the input file; showing it pushes that row and every row below it
  // down.
  L_Podpowiedz = new TEtykietaSkrocona(Panel1, Qt::ElideRight);
  L_Podpowiedz->setGeometry(88, 33, 353, WYSOKOSC_PODPOWIEDZI);
  L_Podpowiedz->setStyleSheet("color: #9c2500");
  L_Podpowiedz->hide();

  Label1 = Etykieta("Plik wejściowy", Panel1, 10, 38, 88);
  E_From = Edycja(Panel1, 88, 33, 330, false);
  SpeedButton1 = Wybor(Panel1, 418, 34);

  L_wyjscie = Etykieta("Kat. wynikowy", Panel1, 10, 63, 88);
  // A fixed width of 76 pixels, so "Plik wynikowy", set later by UstawEtykieteWyjscia, fits the
  // same box.
  L_wyjscie->resize(88 - 10 - 2, L_wyjscie->height());  // room for either caption
  E_To = Edycja(Panel1, 88, 58, 330, false);
  SpeedButton2 = Wybor(Panel1, 418, 59);

  CB_Katalog = Pole("Wiele kont bankowych w jednym pliku", Panel1, 10, 91, 229);
  CHB_Ask = Pole("Pytaj o plik wejściowy", Panel1, 229, 91, SZEROKOSC);
  ChB_AutoStart = Pole("Automatyczny start", Panel1, 10, 117, 229, false);
  ChB_KasujPlikFrom = Pole("Kasuj plik wejściowy po przetworzeniu", Panel1, 229, 117, SZEROKOSC, false);
  Label3 = Etykieta("Ilość kopi", Panel1, 10, 143, 61);
  QE_IleKopi = Edycja(Panel1, 61, 140, 51);
  ChB_KasujPlikFromParametr =
      Pole("Kasuj plik wejściowy gdy jest 1 parametr", Panel1, 229, 142, SZEROKOSC, false);

  // Connected last; WczytajKontrolki blocks only the combo's signals, so a check box it changes
  // stores the value it has just read.
  connect(CB_ImportZ, &QComboBox::currentIndexChanged, this, &TfMainWindow::CB_ImportZChange);
  connect(E_From, &QLineEdit::editingFinished, this, &TfMainWindow::E_FromExit);
  connect(E_To, &QLineEdit::editingFinished, this, &TfMainWindow::E_ToExit);
  connect(SpeedButton1, &QToolButton::clicked, this, &TfMainWindow::SlownikBtn1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TfMainWindow::SlownikBtn2Click);
  connect(CB_Katalog, &QCheckBox::toggled, this, &TfMainWindow::CB_KatalogClick);
  connect(CHB_Ask, &QCheckBox::toggled, this, &TfMainWindow::CHB_AskClick);
  connect(ChB_AutoStart, &QCheckBox::toggled, this, &TfMainWindow::ChB_AutoStartClick);
  connect(ChB_KasujPlikFrom, &QCheckBox::toggled, this, &TfMainWindow::ChB_KasujPlikFromClick);
  connect(ChB_KasujPlikFromParametr, &QCheckBox::toggled, this, &TfMainWindow::ChB_KasujPlikFromParametrClick);
  connect(QE_IleKopi, &QLineEdit::editingFinished, this, &TfMainWindow::QE_IleKopiExit);
  connect(BB_Przerwij, &QPushButton::clicked, this, &TfMainWindow::BB_PrzerwijClick);
  connect(BB_Test, &QPushButton::clicked, this, &TfMainWindow::BB_TestClick);
}

void TfMainWindow::WypelnijListeFormatow() {
  // Keeps clear() and addItem from calling CB_ImportZChange halfway through the fill.
  const QSignalBlocker cisza(CB_ImportZ);
  CB_ImportZ->clear();
  // Items carry the format Id as data; the rest of the window works with the list position through
  // FormatNaPozycji.
  for (const TFormat& f : ListaFormatow()) CB_ImportZ->addItem(QString::fromUtf8(f.Opis), static_cast<int>(f.Id));
}

void TfMainWindow::WczytajKontrolki() {
  const QString from = Q(fUstawienia.PlikFrom());
  L_From->UstawTekst(from);
  E_From->setText(from);
  const QString to = Q(fUstawienia.PlikTo());
  L_To->UstawTekst(to);
  E_To->setText(to);
  QE_IleKopi->setText(QString::number(fUstawienia.IleKopi()));
  ChB_KasujPlikFrom->setChecked(fUstawienia.KasujPlikFrom());
  ChB_KasujPlikFromParametr->setChecked(fUstawienia.KasujPlikFromGdyParam());
  const int pozycja = fUstawienia.FormatSave();
  {
    const QSignalBlocker cisza(CB_ImportZ);
    // A stored position that FormatNaPozycji does not accept leaves nothing selected, and the
    // title then has no format name.
    CB_ImportZ->setCurrentIndex(FormatNaPozycji(pozycja) ? pozycja : -1);
  }
  UstawTytul();
  // fWysokosc is read after the automatic-start height is set, so SprawdzFormatPliku sees the real
  // height.
  if (fUstawienia.AutoStart()) setFixedSize(SZEROKOSC, WYSOKOSC_AUTOSTARTU);
  fWysokosc = height();
  CB_Katalog->setChecked(fUstawienia.WielePlik());
  // The box keeps its stored check even while disabled; TrybKatalogu ignores it for a format
  // without multiple accounts.
  CB_Katalog->setEnabled(FormatWieleKont());
  CHB_Ask->setChecked(fUstawienia.AskPlikFrom());
  UstawEtykieteWyjscia();
  SprawdzFormatPliku();
}

void TfMainWindow::UstawTytul() {
  const TFormat* format = FormatNaPozycji(CB_ImportZ->currentIndex());
  setWindowTitle("Przetwarzanie formatu " + (format ? QString::fromUtf8(format->Opis) : QString()) + " do Zenkora PRO");
}

bool TfMainWindow::FormatWieleKont() const { return ::FormatWieleKont(FormatNaPozycji(CB_ImportZ->currentIndex())); }

bool TfMainWindow::TrybKatalogu() const { return CB_Katalog->isChecked() && FormatWieleKont(); }

void TfMainWindow::UstawEtykieteWyjscia() { L_wyjscie->setText(TrybKatalogu() ? "Kat. wynikowy" : "Plik wynikowy"); }

// --- Handlers -----------------------------------------------------------------

void TfMainWindow::CB_ImportZChange() {
  UstawTytul();
  CB_Katalog->setEnabled(FormatWieleKont());
  UstawEtykieteWyjscia();
  SprawdzFormatPliku();
}

void TfMainWindow::E_FromExit() {
  // The name is stored first, and the hint is checked even when storing fails.
  Bezpiecznie([&] { fUstawienia.PlikFrom(S(E_From->text())); });
  SprawdzFormatPliku();
}

void TfMainWindow::SprawdzFormatPliku() {
  // Each check takes a new number; a result arriving after a newer check began is dropped.
  const int nr = ++fNrSprawdzenia;
  const TFormat* format = FormatNaPozycji(CB_ImportZ->currentIndex());
  const std::string plik = S(E_From->text());
  // A hidden start shows nothing; the automatic start's window has no room.
  if (!format || plik.empty() || fParametry.fStartHidden || fWysokosc != WYSOKOSC) {
    PokazPodpowiedz({});
    return;
  }
  // The promise is shared by the pool task and the future the watcher holds, so it outlives
  // whichever finishes first.
  auto obietnica = std::make_shared<QPromise<QString>>();
  auto* obserwator = new QFutureWatcher<QString>(this);
  connect(obserwator, &QFutureWatcher<QString>::finished, this, [this, obserwator, nr] {
    // Runs in the window's thread; the watcher is freed whether or not its result is still wanted.
    if (nr == fNrSprawdzenia) PokazPodpowiedz(obserwator->result());
    obserwator->deleteLater();
  });
  obserwator->setFuture(obietnica->future());
  // Started before the task is queued, so the future is already running when the task adds its
  // result.
  obietnica->start();
  // A window gone in the meantime drops its watcher; the look ends on its own.
  QThreadPool::globalInstance()->start([obietnica, plik, format] {
    // PodpowiedzFormatu runs off the GUI thread on a copy of the file name.
    obietnica->addResult(Q(PodpowiedzFormatu(plik, *format)));
    obietnica->finish();
  });
}

void TfMainWindow::PokazPodpowiedz(const QString& aTekst) {
  L_Podpowiedz->UstawTekst(aTekst);
  const bool pokaz = !aTekst.isEmpty();
  // Same visibility as before: only the text changes and nothing moves.
  if (pokaz == L_Podpowiedz->isVisibleTo(this)) return;
  // The rows below the list make room for the line, and give it back.
  const int dy = pokaz ? WYSOKOSC_PODPOWIEDZI + 2 : -(WYSOKOSC_PODPOWIEDZI + 2);
  for (QWidget* w : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != L_Podpowiedz && w->y() > CB_ImportZ->geometry().bottom()) w->move(w->x(), w->y() + dy);
  Panel1->resize(Panel1->width(), Panel1->height() + dy);
  // The window grows or shrinks by the same 18 pixels, from 261 to 279 and back.
  setFixedSize(SZEROKOSC, height() + dy);
  L_Podpowiedz->setVisible(pokaz);
}

void TfMainWindow::E_ToExit() {
  Bezpiecznie([&] { fUstawienia.PlikTo(S(E_To->text())); });
}

void TfMainWindow::SlownikBtn1Click() {
  Bezpiecznie([&] { WybierzPlikFrom(); });
}

void TfMainWindow::SlownikBtn2Click() {
  if (TrybKatalogu()) {
    const QString katalog = Q(KatalogZeSciezki(S(E_To->text())));
    const QString wybrany = PokazDialogKatalogu(katalog);
    // A cancelled folder dialog still replaces the text with the folder taken from it, dropping
    // any file name.
    E_To->setText(wybrany.isEmpty() ? katalog : wybrany);
  } else {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(WszystkieFiltry());
    // The first filter is preselected whatever format is chosen.
    dialog.selectNameFilter(FiltrDialogu(1));
    UstawMiejsceDialogu(dialog, E_To->text());
    QString plik = PokazDialogPliku(dialog);
    // Remembered even on cancel; WybierzPlikFrom falls back to it when no format is chosen.
    fOstatniFiltr = dialog.selectedNameFilter();
    if (plik.isEmpty()) return;
    // A name without an extension gets ".txt": "wynik" becomes "wynik.txt".
    if (QFileInfo(plik).suffix().isEmpty()) plik += ".txt";
    E_To->setText(plik);
  }
  E_To->setFocus();
  L_To->UstawTekst(E_To->text());
}

void TfMainWindow::CB_KatalogClick() {
  Bezpiecznie([&] { fUstawienia.WielePlik(CB_Katalog->isChecked()); });
  UstawEtykieteWyjscia();
}

void TfMainWindow::CHB_AskClick() {
  Bezpiecznie([&] { fUstawienia.AskPlikFrom(CHB_Ask->isChecked()); });
}

void TfMainWindow::ChB_AutoStartClick() {
  Bezpiecznie([&] { fUstawienia.AutoStart(ChB_AutoStart->isChecked()); });
}

void TfMainWindow::ChB_KasujPlikFromClick() {
  Bezpiecznie([&] { fUstawienia.KasujPlikFrom(ChB_KasujPlikFrom->isChecked()); });
}

void TfMainWindow::ChB_KasujPlikFromParametrClick() {
  Bezpiecznie([&] { fUstawienia.KasujPlikFromGdyParam(ChB_KasujPlikFromParametr->isChecked()); });
}

void TfMainWindow::QE_IleKopiExit() {
  const std::string tekst = S(QE_IleKopi->text());
  const auto liczba = ParsujLiczbeCalkowita(tekst);
  if (!liczba) {
    // On a bad number the setting keeps its old value and the box keeps the typed text.
    KomBlad("'" + tekst + "' nie jest poprawną liczbą całkowitą", 100);
    return;
  }
  Bezpiecznie([&] { fUstawienia.IleKopi(*liczba); });
}

void TfMainWindow::BB_PrzerwijClick() {
  if (fPostepTrwa) {
    // While progress runs this button reads "Przerwij"; a Yes only sets FPrzerwij, which the run
    // itself checks.
    if (KomPytanie(PYTANIE_PRZERWIJ, 100)) FPrzerwij = true;
    return;
  }
  // A second run from inside the first one (during its closing pause) is no run.
  if (fPrzebiegTrwa) return;
  // The output name is checked before anything is stored.
  if (!SprawdzPlikTo()) return;
  // The run reads the names back from the settings: unstored, they would be old ones.
  try {
    fUstawienia.PlikFrom(S(E_From->text()));
    fUstawienia.PlikTo(S(E_To->text()));
  } catch (const std::exception& e) {
    KomBlad(e.what(), 100);
    return;
  }
  Uruchom();
}

void TfMainWindow::BB_TestClick() {
  if (fPrzebiegTrwa) return;
  fPrzebiegTrwa = true;
  // fTest stays set for the test's whole length and is cleared before KoniecPrzebiegu.
  fTest = true;
  Panel1->setEnabled(false);
  BB_Test->setEnabled(false);
  TFlagiPrzebiegu flagi;
  flagi.fPodanoPlikInWParam = fParametry.fPodanoPlikInWParam;
  flagi.FParamKasujPlikFrom = fParametry.FParamKasujPlikFrom;
  Bezpiecznie([&] {
    PrzebiegTestu(fUstawienia, *this, flagi, S(E_From->text()), [this](const std::string& aPlik) {
      // Once closing has silenced the messages, the test result window is no longer shown.
      if (!fKomunikatyPrzedZamknieciem) PokazTest(aPlik);
    });
  });
  fTest = false;
  // Reached even after a std::exception, which Bezpiecznie has already shown.
  KoniecPrzebiegu();
}

TWynikPrzebiegu TfMainWindow::Uruchom() {
  // A call during a run changes nothing and reports that no run began.
  if (fPrzebiegTrwa) return TWynikPrzebiegu::NieRozpoczety;
  fPrzebiegTrwa = true;
  // The settings a run reads back stay as they were while it runs.
  Panel1->setEnabled(false);
  BB_Test->setEnabled(false);
  TFlagiPrzebiegu flagi;
  flagi.fStartHidden = fParametry.fStartHidden;
  flagi.fTest = fTest;
  flagi.fPodanoPlikInWParam = fParametry.fPodanoPlikInWParam;
  flagi.FParamKasujPlikFrom = fParametry.FParamKasujPlikFrom;
  // Stays Niepowodzenie when MakeAll throws.
  TWynikPrzebiegu wynik = TWynikPrzebiegu::Niepowodzenie;
  try {
    wynik = MakeAll(fUstawienia, *this, flagi);
  } catch (const std::exception& e) {
    KomBlad(e.what(), 100);
  }
  KoniecPrzebiegu();
  return wynik;
}

void TfMainWindow::KoniecPrzebiegu() {
  fPrzebiegTrwa = false;
  Panel1->setEnabled(true);
  BB_Test->setEnabled(true);
  if (fKomunikatyPrzedZamknieciem) {
    // Puts back the message layer saved by WyciszDoKoncaPrzebiegu.
    UstawKomunikaty(fKomunikatyPrzedZamknieciem);
    fKomunikatyPrzedZamknieciem = nullptr;
  }
  // The input may be gone (deleted after the run) or be another file now.
  SprawdzFormatPliku();
}

void TfMainWindow::WyciszDoKoncaPrzebiegu() {
  // A second call would save the already unbound layer over the real one.
  if (fKomunikatyPrzedZamknieciem) return;
  fKomunikatyPrzedZamknieciem = &Komunikaty();
  UstawKomunikaty(nullptr);  // messages dropped, questions take their default
}

void TfMainWindow::closeEvent(QCloseEvent* aZdarzenie) {
  if (fPostepTrwa) {
    // Answering No keeps both the window and the run going.
    if (!KomPytanie(PYTANIE_PRZERWIJ, 100)) {
      aZdarzenie->ignore();
      return;
    }
    FPrzerwij = true;
  }
  // What the run would still say (also in its closing pause, after the
  // question is gone) would stand on the screen with no window behind it:
  // the user asked for the program to end.
  if (fPrzebiegTrwa) WyciszDoKoncaPrzebiegu();
  // The settings are stored before closing; a failure is shown but the close still goes ahead.
  Bezpiecznie([&] { ZapiszCB(fUstawienia); });
  aZdarzenie->accept();
}

// --- What a run needs of the window ----------------------------------------

// The bar has at most this many divisions. A range of a statement's bytes
// moves it only when a division is passed: moving it on every line would
// cost the conversion more time than its own work.
constexpr int PODZIALKA_POSTEPU = 1000;

void TfMainWindow::KrokPostepu() { PostepDo(fKroki + 1); }

void TfMainWindow::PostepDo(long long aPozycja) {
  // Most lines end before the next division: nothing to move.
  if (aPozycja >= fKroki && aPozycja < fNastepnaPodzialka) {
    fKroki = aPozycja;
    return;
  }
  fKroki = std::clamp<long long>(aPozycja, 0, fZakresPostepu);
  const long long podzialki = ProgressBar1->maximum();
  // With a range of 5,000,000 and 1000 divisions, step 12,345 gives 12,345 * 1000 / 5,000,000 = 2.
  const int wartosc = static_cast<int>(fKroki * podzialki / fZakresPostepu);
  if (wartosc != ProgressBar1->value()) ProgressBar1->setValue(wartosc);
  // The first step of the next division, rounded up: for value 2 that is (3 * 5,000,000 + 999) /
  // 1000 = 15,000. With a range of 10 the bar has 10 divisions and each step is one.
  fNastepnaPodzialka = ((wartosc + 1) * fZakresPostepu + podzialki - 1) / podzialki;
}

void TfMainWindow::PrzepuscZdarzenia() {
  // Letting events through on every line would cost a large statement more
  // time than its conversion; the window needs them far less often. Even
  // the clock is read only every 64th line.
  if (fOdstepZdarzenMs > 0 && (fWywolaniaZdarzen++ & 63) != 0) return;
  // A clock invalidated by StartPostepu lets the first call through at once.
  if (fZegarZdarzen.isValid() && fZegarZdarzen.elapsed() < fOdstepZdarzenMs) return;
  QCoreApplication::processEvents();
  fZegarZdarzen.start();
}

int TfMainWindow::WybranaPozycja() const { return CB_ImportZ->currentIndex(); }

bool TfMainWindow::WielePlikowZaznaczone() const { return CB_Katalog->isChecked(); }

bool TfMainWindow::WybierzPlikFrom() {
  // Nobody could answer the dialog: the stored file, as the console program does.
  if (ProgramBezEkranu()) {
    KomInformacja("Bez ekranu program nie pyta o plik wejściowy; użyty zostanie plik: " + fUstawienia.PlikFrom(), 100);
    return true;
  }
  QFileDialog dialog(this);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(WszystkieFiltry());
  // Both "..." buttons share one dialog: with no format its filter stays as last used.
  if (const TFormat* format = FormatNaPozycji(CB_ImportZ->currentIndex()))
    dialog.selectNameFilter(FiltrDialogu(format->Filtr));
  else if (!fOstatniFiltr.isEmpty())
    dialog.selectNameFilter(fOstatniFiltr);
  UstawMiejsceDialogu(dialog, E_From->text());
  const QString plik = PokazDialogPliku(dialog);
  fOstatniFiltr = dialog.selectedNameFilter();
  // Cancel returns false and stores nothing.
  if (plik.isEmpty()) return false;
  E_From->setText(plik);
  // Stored at once: a run that asked for the file converts it.
  fUstawienia.PlikFrom(S(plik));
  // Not focused while the window is hidden, as in a hidden start.
  if (isVisible()) E_From->setFocus();
  L_From->UstawTekst(plik);
  SprawdzFormatPliku();
  return true;
}

bool TfMainWindow::SprawdzPlikTo() {
  if (const auto blad = SprawdzNazweWyjscia(S(E_To->text()), TrybKatalogu())) {
    // The error text from SprawdzNazweWyjscia is shown, and the caller starts no run.
    KomInformacja(*blad, 100);
    return false;
  }
  return true;
}

void TfMainWindow::StartPostepu(long long aIle) {
  fKroki = 0;
  // A next division of 0 sends the first PostepDo through the full path.
  fNastepnaPodzialka = 0;
  fWywolaniaZdarzen = 0;
  // An empty file would turn the bar into a busy indicator.
  fZakresPostepu = std::max<long long>(aIle, 1);
  // The bar's maximum is the range, capped at 1000: a range of 300 gives one division per step.
  ProgressBar1->setRange(0, static_cast<int>(std::min<long long>(fZakresPostepu, PODZIALKA_POSTEPU)));
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  BB_Przerwij->setText("Przerwij");
  BB_Przerwij->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  fPostepTrwa = true;
  // Cleared at both start and end so a stop asked for one run never stops the next.
  FPrzerwij = false;
  fZegarZdarzen.invalidate();
  // A pause of fPauzaMs after the bar appears; KoniecPostepu pauses the same way.
  Pauza(fPauzaMs);
}

void TfMainWindow::KoniecPostepu() {
  ProgressBar1->hide();
  BB_Przerwij->setText("Start");
  BB_Przerwij->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  fPostepTrwa = false;
  FPrzerwij = false;
  Pauza(fPauzaMs);
}

void TfMainWindow::Pauza(int aMs) {
  // Zero or a negative time means no pause.
  if (aMs <= 0) return;
  // The window stays painted and answers while the pause lasts.
  QEventLoop petla;
  // The timer is tied to the loop and quits it after aMs.
  QTimer::singleShot(aMs, &petla, &QEventLoop::quit);
  petla.exec();
}

// --- Dialogs ------------------------------------------------------------------

QString TfMainWindow::PokazDialogPliku(QFileDialog& aDialog) {
  // Cancel or no selection gives an empty string, which every caller treats as no choice.
  if (aDialog.exec() != QDialog::Accepted || aDialog.selectedFiles().isEmpty()) return {};
  return aDialog.selectedFiles().first();
}

QString TfMainWindow::PokazDialogKatalogu(const QString& aStart) {
  QFileDialog dialog(this, "Katalog", aStart);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setOption(QFileDialog::ReadOnly);  // no new folder from here
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString katalog = dialog.selectedFiles().first();
  while (katalog.size() > 1 && katalog.endsWith('/')) katalog.chop(1);
  return katalog;
}

void TfMainWindow::PokazTest(const std::string& aPlik) {
  TfTestFormatu okno(this);
  // Opens the file the test run names and shows it modally until the user closes it.
  okno.LoadFile(aPlik);
  okno.exec();
}
