/*
 * Builds and runs the program's modal message dialog. PokazKomunikat takes a form from a registry
 * keyed by class name, where TfKomunikat registers itself during static initialisation, and falls
 * back to a plain TfKomunikat when the name is not registered. KomNew lays out three bands (the
 * text, an optional confirmation checkbox and the button row), sizes them from the message through
 * UlozTekst, and runs the dialog through PokazModalnie. Button clicks, the countdown and the
 * window's close request all pass through OknoCloseQuery, which lets the dialog close only after
 * an answer exists and, for kTak, after a shown checkbox is ticked. A test hook set with
 * UstawObslugeOknaTestowa receives each modal window once it is shown, and any window still open
 * after the hook is rejected.
 */
#include "gui/oKomunikat.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <memory>

#include "core/oShowRaportRtf.h"
#include "gui/oOknoRaportu.h"
#include "gui/uKonwerterTextToRtf.h"

namespace {

// Shared by the text box and the checkbox, so the checkbox's caption lines up with the message.
constexpr int LEWA_TEKSTU = 55;  // the text's left edge, beside the icon

// ---- glyphs ----------------------------------------------------------------

QStyle::StandardPixmap PiktogramRodzaju(TBitBtnKind aKind) {
  // bkCustom and any unlisted value fall through to SP_CustomBase; SetKind never asks for
  // bkCustom's icon because it clears the icon for that kind.
  switch (aKind) {
    case TBitBtnKind::bkOK: return QStyle::SP_DialogOkButton;
    case TBitBtnKind::bkCancel: return QStyle::SP_DialogCancelButton;
    case TBitBtnKind::bkHelp: return QStyle::SP_DialogHelpButton;
    case TBitBtnKind::bkYes: return QStyle::SP_DialogYesButton;
    case TBitBtnKind::bkNo: return QStyle::SP_DialogNoButton;
    case TBitBtnKind::bkClose: return QStyle::SP_DialogCloseButton;
    case TBitBtnKind::bkAbort: return QStyle::SP_DialogAbortButton;
    case TBitBtnKind::bkRetry: return QStyle::SP_DialogRetryButton;
    case TBitBtnKind::bkIgnore: return QStyle::SP_DialogIgnoreButton;
    case TBitBtnKind::bkAll: return QStyle::SP_DialogYesToAllButton;
    case TBitBtnKind::bkCustom: break;
  }
  return QStyle::SP_CustomBase;
}

TBitBtnKind RodzajGlifu(TKomKDodIkona aIkona) {
  // kiBrak and any unlisted value map to bkCustom, which leaves an extra button without a glyph.
  switch (aIkona) {
    case kiCancel: return TBitBtnKind::bkCancel;
    case kiAll: return TBitBtnKind::bkAll;
    case kiClose: return TBitBtnKind::bkClose;
    case kiHelp: return TBitBtnKind::bkHelp;
    case kiIgnore: return TBitBtnKind::bkIgnore;
    case kiNo: return TBitBtnKind::bkNo;
    case kiOk: return TBitBtnKind::bkOK;
    case kiRetry: return TBitBtnKind::bkRetry;
    case kiBrak: break;
  }
  return TBitBtnKind::bkCustom;
}

// ---- standard buttons --------------------------------------------------------

struct TOpisPrzycisku {
  TBitBtnKind glif;
  const char* tytul;
  // KomNew scales it by the size percentage with integer division: kAnuluj's 70 at size 150 gives
  // 105 pixels.
  int szerokosc;  // at the size 100
};

// KomNew sends every value from kDod1 upward to its own branch, so the empty row below is only a
// fallback.
TOpisPrzycisku OpisPrzycisku(TKomButtonType aRodzaj) {
  switch (aRodzaj) {
    case kTak: return {TBitBtnKind::bkYes, "&Tak", 65};
    case kNie: return {TBitBtnKind::bkCancel, "&Nie", 65};
    case kAnuluj: return {TBitBtnKind::bkCancel, "&Anuluj", 70};
    case kOK: return {TBitBtnKind::bkOK, "&OK", 65};
    case kPomoc: return {TBitBtnKind::bkHelp, "&Pomoc", 70};
    case kUsun: return {TBitBtnKind::bkCancel, "&Usuń", 65};
    case kTakWsz: return {TBitBtnKind::bkAll, "T&ak na wszystkie", 130};
    case kNieWsz: return {TBitBtnKind::bkCancel, "Nie na &wszystkie", 130};
    case kAnulujWsz: return {TBitBtnKind::bkCancel, "A&nuluj wszystko", 130};
    case kArchiw: return {TBitBtnKind::bkCustom, "A&rchiwizuj", 100};
    case kDod1: case kDod2: case kDod3: case kDod4: break;
  }
  return {TBitBtnKind::bkCustom, "", 0};
}

// ---- kinds of window ---------------------------------------------------------

QString TytulRodzaju(TKomRodzajOkna aRodzaj) {
  // kCustomCaption gives an empty title here because KomNew uses aWndCaption for that kind.
  switch (aRodzaj) {
    case TKomRodzajOkna::kPytanie: return "Pytanie";
    case TKomRodzajOkna::kBlad: return "Błąd";
    case TKomRodzajOkna::kUwaga: return "Uwaga";
    case TKomRodzajOkna::kInformacja: return "Informacja";
    case TKomRodzajOkna::kCustomCaption: break;
  }
  return {};
}

QStyle::StandardPixmap IkonaRodzaju(TKomRodzajOkna aRodzaj) {
  switch (aRodzaj) {
    case TKomRodzajOkna::kPytanie: return QStyle::SP_MessageBoxQuestion;
    case TKomRodzajOkna::kBlad: return QStyle::SP_MessageBoxCritical;
    case TKomRodzajOkna::kUwaga: return QStyle::SP_MessageBoxWarning;
    case TKomRodzajOkna::kInformacja:
    case TKomRodzajOkna::kCustomCaption: break;
  }
  return QStyle::SP_MessageBoxInformation;
}

// Takes a window out of the top-most band or puts it back. Changing the flag
// hides a window, so a shown one is shown again.
void ZawszeNaWierzchu(QWidget* aOkno, bool aNaWierzchu) {
  // Changing a window flag hides a shown window in Qt, so visibility has to be read before the
  // change.
  const bool widoczne = aOkno->isVisible();
  aOkno->setWindowFlag(Qt::WindowStaysOnTopHint, aNaWierzchu);
  if (widoczne) aOkno->show();
}

// ---- the form registry and the test hook ----------------------------------------

QMap<QString, TFabrykaFormyKomunikatu>& Rejestr() {
  // A function-local static is built on first use, so registrations made from other static
  // initialisers find it ready whatever the initialisation order.
  static QMap<QString, TFabrykaFormyKomunikatu> rejestr;
  return rejestr;
}

// Runs at program load; a later registration under the same name replaces this factory, because
// QMap::insert overwrites the key.
[[maybe_unused]] const bool gZarejestrowany = [] {
  ZarejestrujFormeKomunikatu("TfKomunikat", [] { return new TfKomunikat; });
  return true;
}();

TObslugaOknaTestowa& ObslugaTestowa() {
  // Empty by default, so PokazModalnie adds no helper outside tests.
  static TObslugaOknaTestowa obsluga;
  return obsluga;
}

// Hands a shown window to the test hook from inside its modal loop.
class TWywolanieTestowe : public QObject {
 public:
  // Parented to the dialog, so it is deleted together with the dialog and needs no other owner.
  TWywolanieTestowe(QDialog& aOkno, TObslugaOknaTestowa aObsluga)
      : QObject(&aOkno), fOkno(aOkno), fObsluga(std::move(aObsluga)) {
    aOkno.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* aObiekt, QEvent* aZdarzenie) override {
    // The zero-delay timer fires only once exec has entered its event loop, so the hook sees a
    // fully shown window; fZaplanowane keeps a second show from calling the hook again.
    if (aObiekt == &fOkno && aZdarzenie->type() == QEvent::Show && !fZaplanowane) {
      fZaplanowane = true;
      QTimer::singleShot(0, this, [this] { Wywolaj(); });
    }
    // Returning false lets the show event still reach the window.
    return false;
  }

 private:
  // The window waits in its modal loop meanwhile, so it outlives the hook.
  void Wywolaj() {
    fObsluga(fOkno);
    if (fOkno.isVisible()) {
      qWarning("Okno \"%s\" zostało otwarte po obsłudze testowej; zamykam je bez odpowiedzi.",
               qPrintable(fOkno.windowTitle()));
      // The qualified call bypasses overrides such as TfKomunikat::Zamknij, so fZamkniety stays
      // false and KomNew reports kAnuluj.
      fOkno.QDialog::done(QDialog::Rejected);
    }
  }

  QDialog& fOkno;
  TObslugaOknaTestowa fObsluga;
  bool fZaplanowane = false;
};

}  // namespace

// ---- TBitBtnKom --------------------------------------------------------------

QIcon TBitBtnKom::Glif(TBitBtnKind aKind) {
  // One icon per kind is fetched from the application style on first request and reused
  // afterwards.
  static QHash<int, QIcon> glify;  // made once per kind, kept for the program's life
  const int klucz = static_cast<int>(aKind);
  auto it = glify.find(klucz);
  if (it == glify.end()) it = glify.insert(klucz, QApplication::style()->standardIcon(PiktogramRodzaju(aKind)));
  return *it;
}

void TBitBtnKom::SetKind(TBitBtnKind aKind) {
  fKind = aKind;
  // fMaGlif is what MaGlif reports to KomNew when it measures an extra button's width.
  fMaGlif = aKind != TBitBtnKind::bkCustom;
  setIcon(fMaGlif ? Glif(aKind) : QIcon());
  setIconSize(QSize(SZEROKOSC_GLIFU, SZEROKOSC_GLIFU));
}

void TBitBtnKom::UstawGlifArchiwum() {
  // The kind stays bkCustom even though a glyph is shown; the archive button's width comes from
  // the OpisPrzycisku table, not from measuring.
  static const QIcon archiwum = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
  fKind = TBitBtnKind::bkCustom;
  fMaGlif = true;
  setIcon(archiwum);
  setIconSize(QSize(SZEROKOSC_GLIFU, SZEROKOSC_GLIFU));
}

// ---- registry ----------------------------------------------------------------

void ZarejestrujFormeKomunikatu(const QString& aNazwaKlasy, TFabrykaFormyKomunikatu aFabryka) {
  // A second registration under an existing name replaces the first.
  Rejestr().insert(aNazwaKlasy, std::move(aFabryka));
}

ITKomunikatyForm* UtworzFormeKomunikatu(const QString& aNazwaKlasy) {
  // An unknown name yields an empty function, and therefore nullptr.
  const TFabrykaFormyKomunikatu fabryka = Rejestr().value(aNazwaKlasy);
  return fabryka ? fabryka() : nullptr;
}

TObslugaOknaTestowa UstawObslugeOknaTestowa(TObslugaOknaTestowa aObsluga) {
  // The previous hook is returned so a test can put it back when it finishes.
  TObslugaOknaTestowa poprzednia = std::move(ObslugaTestowa());
  ObslugaTestowa() = std::move(aObsluga);
  return poprzednia;
}

int PokazModalnie(QDialog& aOkno) {
  // The hook is copied into the helper, so replacing the global hook later does not change a
  // window that is already being shown.
  if (ObslugaTestowa()) new TWywolanieTestowe(aOkno, ObslugaTestowa());
  return aOkno.exec();
}

// ---- TfKomunikat -------------------------------------------------------------

TfKomunikat::TfKomunikat() : ITKomunikatyForm(nullptr) {}

// With duplicate kinds in the row, the first button of that kind is returned.
TBitBtnKom* TfKomunikat::Przycisk(TKomButtonType aRodzaj) const {
  for (TBitBtnKom* b : fPrzyciski)
    if (b->Tag == aRodzaj) return b;
  return nullptr;
}

TKomButtonType TfKomunikat::KomNew(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski,
                                   TKomButtonType aDomyslnyPrzycisk, const QString& aOpisDodPrzyciskow,
                                   std::initializer_list<TKomKDodIkona> aIkony, TKomRodzajOkna aRodzajOkna,
                                   const QString& aOpisCheckBox, int aCzas, int aRozmiarProc) {
  // Converts the icon list into an array and forwards to the full overload with an empty custom
  // caption.
  const TArrayKDodIkony ikony(aIkony);
  return KomNew(aKomunikat, aPrzyciski, aDomyslnyPrzycisk, aRodzajOkna, aOpisDodPrzyciskow, aOpisCheckBox, aCzas,
                ikony, aRozmiarProc, QString());
}

TKomButtonType TfKomunikat::KomNew(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski,
                                   TKomButtonType aDomyslnyPrzycisk, TKomRodzajOkna aRodzajOkna,
                                   const QString& aOpisDodPrzyciskow, const QString& aOpisCheckBox, int aCzas,
                                   const TArrayKDodIkony& aIkony, int aRozmiarProc, const QString& aWndCaption) {
  // With no buttons nothing is built or shown, and the answer is kAnuluj.
  if (aPrzyciski.isEmpty()) return kAnuluj;
  const int p = aRozmiarProc;
  // Scales design pixels by the percentage with integer division: T(45) at size 110 is 4950 / 100
  // = 49.
  const auto T = [p](int n) { return p * n / 100; };
  fRodzajOkna = aRodzajOkna;

  // The font first, so that the extra buttons are measured in it.
  QFont czcionka(p == 100 ? "MS Sans Serif" : "Arial");
  czcionka.setPointSize(p == 100 ? 8 : RozmiarCzcionkiProc(p));
  setFont(czcionka);

  // Three bands: the message, the confirmation, the buttons.
  fPasekTekstu = new QWidget(this);
  // Temporary height; the band is resized once the text has been measured.
  fPasekTekstu->setGeometry(0, 0, 0, 100);
  fIkona = new QLabel(fPasekTekstu);
  fTekst = new QTextEdit(fPasekTekstu);
  fTekst->move(LEWA_TEKSTU, 10);
  fTekst->setReadOnly(true);
  fTekst->setFrameShape(QFrame::NoFrame);
  fTekst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fTekst->setLineWrapMode(QTextEdit::NoWrap);
  // Tab stops every half inch: the width allowed for tabs in UlozTekst fits them.
  fTekst->setTabStopDistance(48);
  fTekst->setFocusPolicy(Qt::ClickFocus);
  fTekst->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  fTekst->viewport()->setCursor(Qt::ArrowCursor);
  fTekst->installEventFilter(this);

  fPasekCheckBox = new QWidget(this);
  fPasekCheckBox->resize(500, 24);
  wCheckBox = new QCheckBox(aOpisCheckBox, fPasekCheckBox);
  wCheckBox->move(LEWA_TEKSTU, 3);
  wCheckBox->hide();
  // potwierdzenie follows the checkbox, and OknoCloseQuery reads it when the answer is kTak.
  connect(wCheckBox, &QCheckBox::toggled, this, [this](bool aZaznaczony) { potwierdzenie = aZaznaczony; });

  fPasekPrzyciskow = new QWidget(this);
  fPasekPrzyciskow->resize(0, T(45));
  fListwa = new QWidget(fPasekPrzyciskow);

  // When aCzas is zero or less no timer exists, and the title carries no seconds.
  if (aCzas > 0) {
    fZegar = new QTimer(this);
    fZegar->setInterval(1000);
    connect(fZegar, &QTimer::timeout, this, &TfKomunikat::Timer);
    fZegar->start();
    czas = aCzas;
  }

  // The buttons, left to right in list order.
  QString opisyDodatkowych = aOpisDodPrzyciskow;
  int x = 0;
  int numerDodatkowego = 0;
  for (const TKomButtonType rodzaj : aPrzyciski) {
    auto* b = new TBitBtnKom(fListwa);
    b->Tag = rodzaj;
    int szerokosc = 0;
    // Each extra button takes the next ';'-separated piece of aOpisDodPrzyciskow and the next icon
    // of aIkony: "A;B" captions the first extra button "A" and the second "B", and any button
    // after the pieces run out gets an empty caption.
    if (rodzaj >= kDod1) {
      ++numerDodatkowego;
      if (numerDodatkowego <= aIkony.size()) b->SetKind(RodzajGlifu(aIkony[numerDodatkowego - 1]));
      const qsizetype srednik = opisyDodatkowych.indexOf(';');
      b->setText(srednik < 0 ? opisyDodatkowych : opisyDodatkowych.left(srednik));
      opisyDodatkowych = srednik < 0 ? QString() : opisyDodatkowych.mid(srednik + 1);
      const int tekst = QFontMetrics(b->font()).horizontalAdvance(b->text());
      // Fits the caption, with a maximum of 300: a caption 80 pixels wide and without a glyph
      // gives 80 + 20 = 100.
      szerokosc = std::min(300, b->MaGlif() ? TBitBtnKom::SZEROKOSC_GLIFU + tekst + 10 : tekst + 20);
    } else {
      const TOpisPrzycisku opis = OpisPrzycisku(rodzaj);
      if (rodzaj == kArchiw)
        b->UstawGlifArchiwum();
      else
        b->SetKind(opis.glif);
      b->setText(QString::fromUtf8(opis.tytul));
      szerokosc = T(opis.szerokosc);
    }
    // Buttons sit side by side at y 14 with a 10-pixel gap; x ends one gap past the last button.
    b->setGeometry(x, 14, szerokosc, T(25));
    x += szerokosc + 10;
    connect(b, &QPushButton::clicked, this, [this, b] { klik(b); });
    // The checkbox appears only when it has a caption and there is a kTak button or a single kOK
    // button.
    if (!aOpisCheckBox.isEmpty() && (rodzaj == kTak || (rodzaj == kOK && aPrzyciski.size() == 1))) wCheckBox->show();
    if (rodzaj == aDomyslnyPrzycisk && !button) {
      b->setFocus();
      button = b;
      // The default answer is preset, so a countdown that runs out answers with the default
      // button.
      odpowiedz = rodzaj;
    }
    fPrzyciski.append(b);
  }
  // The row's width without the gap after the last button.
  const int w = x - 10;
  fListwa->resize(w, T(45));

  // Caption, icon and sound of the kind.
  fTytul = aRodzajOkna == TKomRodzajOkna::kCustomCaption ? aWndCaption : TytulRodzaju(aRodzajOkna);
  setWindowTitle(czas > 0 ? QString("%1 %2s").arg(fTytul).arg(czas) : fTytul);
  const QIcon ikona = style()->standardIcon(IkonaRodzaju(aRodzajOkna));
  const int bokIkony = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  fIkona->setPixmap(ikona.pixmap(bokIkony, bokIkony));
  fIkona->setGeometry(QRect(QPoint(10, 10), fIkona->pixmap().deviceIndependentSize().toSize()));
  setWindowIcon(ikona);
  QApplication::beep();

  // The text, sized to what it holds.
  fTekst->resize(w >= 300 ? w : 300 - LEWA_TEKSTU, fTekst->height());
  UlozTekst(fTekst, aKomunikat, p, static_cast<int>(aPrzyciski.size()));

  // The window's width follows the text box's right edge plus a 15-pixel margin.
  const int szerokoscOkna = fTekst->x() + fTekst->width() + 15;
  fPasekTekstu->resize(szerokoscOkna, std::max(50, fTekst->height() + 10));
  fPasekPrzyciskow->resize(szerokoscOkna, T(45));
  // Centres the button row within the window's width.
  fListwa->move((szerokoscOkna - w) / 2, 0);
  QPalette paleta = fTekst->palette();
  // Gives the read-only box the button colour as its background, so it blends into the dialog.
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
  fTekst->setPalette(paleta);

  const bool zPotwierdzeniem = !wCheckBox->isHidden();
  // Without a checkbox, a kTak answer needs no confirmation to close.
  if (!zPotwierdzeniem) potwierdzenie = true;
  fPasekCheckBox->setVisible(zPotwierdzeniem);
  fPasekCheckBox->resize(szerokoscOkna, 24);
  wCheckBox->resize(szerokoscOkna - LEWA_TEKSTU, wCheckBox->sizeHint().height());

  int wysokoscOkna = fPasekTekstu->height() + (zPotwierdzeniem ? fPasekCheckBox->height() : 0) + fPasekPrzyciskow->height();
  const QRect ekran = QGuiApplication::primaryScreen()->geometry();
  // Only information windows are capped: on a screen 1080 pixels high the window gets 980 pixels,
  // the text band 910 and the scrolling text box 900; windows of other kinds keep their full
  // height.
  if (aRodzajOkna == TKomRodzajOkna::kInformacja && wysokoscOkna > ekran.height() - 100) {
    wysokoscOkna = ekran.height() - 100;
    fPasekTekstu->resize(szerokoscOkna, wysokoscOkna - 70);
    fTekst->resize(fTekst->width(), fPasekTekstu->height() - 10);
    fTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  // The message band on top, the buttons at the bottom, the confirmation just above them.
  fPasekPrzyciskow->move(0, wysokoscOkna - fPasekPrzyciskow->height());
  fPasekCheckBox->move(0, fPasekPrzyciskow->y() - fPasekCheckBox->height());
  setFixedSize(szerokoscOkna, wysokoscOkna);

  // A dialog with a title bar only and kept above other windows; it is set before the first show,
  // so hiding is not a concern here.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  move(ekran.center() - QPoint(szerokoscOkna / 2, wysokoscOkna / 2));

  // A stay-on-top window of the program would hide the dialog: lower it for the time being.
  QWidget* const aktywne = QApplication::activeWindow();
  // The active window is restored after the answer; the QPointer below covers its deletion while
  // the dialog is open.
  const bool obnizone = aktywne != nullptr && aktywne != this && aktywne->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  const QPointer<QWidget> obnizoneOkno = obnizone ? aktywne : nullptr;
  if (obnizone) ZawszeNaWierzchu(aktywne, false);
  // Lets the flag change and the reshow take effect before the modal loop starts.
  QCoreApplication::processEvents();

  // The value exec returns is not used; the answer comes from odpowiedz, set by klik or the timer.
  PokazModalnie(*this);
  if (fZegar) fZegar->stop();
  // Only the test hook ends the loop without a button: that is no answer.
  if (!fZamkniety) odpowiedz = kAnuluj;

  if (QWidget* const okno = obnizoneOkno.data()) {
    ZawszeNaWierzchu(okno, true);
    QCoreApplication::processEvents();
  }
  return odpowiedz;
}

// Fills the box with the message, widens it to the widest line within limits set by the screen,
// then sets its height from the number of wrapped lines.
void TfKomunikat::UlozTekst(QTextEdit* aTekst, const QString& aKomunikat, int aRozmiarProc, int aLiczbaPrzyciskow) {
  TKonwerterTextToRtf konwerter(nullptr, aTekst, aRozmiarProc);
  if (fZwyklyTekst)
    konwerter.WyswietlZwyklyTekst(aKomunikat);
  else
    konwerter.WyswietlZformatowanyTekst(aKomunikat);
  QTextDocument* dokument = aTekst->document();
  dokument->setDocumentMargin(0);

  // The widest line: the longest, tabs counted extra.
  const auto tabulatory = [](const QString& aLinia) {
    // Counts at most three: a line containing "\t\t\t" counts 3 however many tabs it holds.
    return aLinia.contains("\t\t\t") ? 3 : aLinia.contains("\t\t") ? 2 : aLinia.contains('\t') ? 1 : 0;
  };
  QTextBlock najszerszy = dokument->begin();
  qsizetype najwiekszaWaga = -1;
  for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
    // A line of 30 characters containing "\t\t" weighs 30 + 16 = 46; the first line with the
    // largest weight wins.
    const qsizetype waga = blok.text().size() + 8 * tabulatory(blok.text());
    if (waga > najwiekszaWaga) {
      najwiekszaWaga = waga;
      najszerszy = blok;
    }
  }

  QFont pogrubiona = aTekst->font();
  pogrubiona.setBold(true);
  // The bold font's height is used as the line height, so formatted bold text fits.
  fWysokoscLinii = QFontMetrics(pogrubiona).height();
  if (fWysokoscLinii <= 0) fWysokoscLinii = 12;

  // Its width, each character in its own style.
  int t = 0;
  for (auto it = najszerszy.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    // Each fragment is measured in its own font, resolved against the document's default, so bold
    // or larger runs widen the line.
    const QFontMetrics miara(fragment.charFormat().font().resolve(dokument->defaultFont()));
    const QString tekst = fragment.text();
    // Glyph by glyph: a tab counts as its own glyph, not as the way to the next tab stop.
    for (qsizetype i = 0; i < tekst.size(); ++i) {
      // A surrogate pair is measured as a single character; a lone high surrogate at the end is
      // measured alone.
      if (tekst[i].isHighSurrogate() && i + 1 < tekst.size()) {
        t += miara.horizontalAdvance(tekst.mid(i, 2));
        ++i;
      } else {
        t += miara.horizontalAdvance(tekst[i]);
      }
    }
  }
  // Adds 40 pixels per counted tab level and 20 pixels of margin.
  t += 40 * tabulatory(najszerszy.text()) + 20;

  const int szerokoscEkranu = QGuiApplication::primaryScreen()->geometry().width();
  // The fraction of the screen kept free on each side depends on the button count: with 2 buttons
  // on a screen 1920 pixels wide m is 346, and the box may grow to 1920 - 692 - 55 - 10 = 1163
  // pixels.
  const double udzial = aLiczbaPrzyciskow >= 4 ? 0.14 : aLiczbaPrzyciskow == 3 ? 0.16 : aLiczbaPrzyciskow == 2 ? 0.18 : 0.20;
  const int m = qRound(szerokoscEkranu * udzial);
  const int lewa = aTekst->x();
  // The box only grows here: a box that is already wide enough keeps its width.
  if (aTekst->width() < t) {
    const int najwiecej = szerokoscEkranu - 2 * m - lewa - 10;
    if (najwiecej < t)
      aTekst->resize(najwiecej, aTekst->height());
    else if (290 - lewa < t)
      aTekst->resize(t + 5, aTekst->height());
  }

  // Wrapped at the box's width, every shown line counted, and one line spare.
  aTekst->setLineWrapMode(QTextEdit::WidgetWidth);
  // Wrapping at the box's inner width makes the line count match what the user sees.
  dokument->setTextWidth(aTekst->width() - 2 * aTekst->frameWidth());
  // Calling size() forces layout of every block, so lineCount below is valid.
  dokument->size();  // lays the whole document out
  int linie = 0;
  for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next())
    linie += blok.layout() ? std::max(1, blok.layout()->lineCount()) : 1;
  // One spare line keeps the last line from being clipped: 3 lines at 15 pixels give a box 60
  // pixels high.
  aTekst->resize(aTekst->width(), fWysokoscLinii * (linie + 1));
}

void TfKomunikat::klik(TBitBtnKom* aPrzycisk) {
  // Tag holds the TKomButtonType that KomNew gave the button.
  odpowiedz = static_cast<TKomButtonType>(aPrzycisk->Tag);
  // A lone kOK with its checkbox ticked reports kTak to the caller.
  if (odpowiedz == kOK && wCheckBox->isVisibleTo(this) && wCheckBox->isChecked()) odpowiedz = kTak;
  NacisnietoPrzycick = true;
  // kTak without a tick on a shown checkbox leaves the dialog open until the box is ticked and a
  // button is pressed again.
  if (OknoCloseQuery()) Zamknij();
}

bool TfKomunikat::Nacisnij(TKomButtonType aRodzaj) {
  TBitBtnKom* b = Przycisk(aRodzaj);
  if (!b) return false;
  // click() emits clicked, so the press takes the same path through klik as a user's; a kind
  // missing from the row returns false.
  b->click();
  return true;
}

// An answer must exist, and kTak also needs potwierdzenie, which is true whenever the checkbox is
// hidden.
bool TfKomunikat::OknoCloseQuery() const { return NacisnietoPrzycick && (odpowiedz != kTak || potwierdzenie); }

void TfKomunikat::Zamknij() {
  fZamkniety = true;
  // fZamkniety tells KomNew that a real answer ended the loop; odpowiedz becomes exec's result
  // code.
  QDialog::done(odpowiedz);
}

// Ticks once per second; when it reaches zero the current answer, preset to the default button, is
// used like a click, and a kTak still needing a tick keeps the window open while the timer runs
// on.
void TfKomunikat::Timer() {
  --czas;
  setWindowTitle(QString("%1 %2s").arg(fTytul).arg(czas));
  if (czas == 0) {
    NacisnietoPrzycick = true;
    if (OknoCloseQuery()) Zamknij();
  }
}

// The window's close button and keys: allowed only after an answer.
void TfKomunikat::reject() {
  // A close request before any answer is ignored, so the dialog cannot be dismissed without
  // choosing.
  if (OknoCloseQuery()) Zamknij();
}

void TfKomunikat::keyPressEvent(QKeyEvent* aZdarzenie) {
  // There is no cancel button: Escape does nothing.
  if (aZdarzenie->key() == Qt::Key_Escape) {
    aZdarzenie->accept();
    return;
  }
  ITKomunikatyForm::keyPressEvent(aZdarzenie);
}

void TfKomunikat::showEvent(QShowEvent* aZdarzenie) {
  ITKomunikatyForm::showEvent(aZdarzenie);
  // Raising and activating on show brings the dialog above windows of other programs.
  raise();
  activateWindow();
}

void TfKomunikat::changeEvent(QEvent* aZdarzenie) {
  ITKomunikatyForm::changeEvent(aZdarzenie);
  // Raising whenever the dialog becomes active again keeps it above the program's other windows.
  if (aZdarzenie->type() == QEvent::ActivationChange && isActiveWindow()) raise();
}

// Enter in the text moves to the default button instead of pressing anything.
bool TfKomunikat::eventFilter(QObject* aObiekt, QEvent* aZdarzenie) {
  if (aObiekt == fTekst && aZdarzenie->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(aZdarzenie)->key();
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
      // Consuming the key keeps QTextEdit from handling Enter.
      if (button) button->setFocus();
      return true;
    }
  }
  return ITKomunikatyForm::eventFilter(aObiekt, aZdarzenie);
}

// ---- entry points --------------------------------------------------------------

TKomButtonType PokazKomunikat(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski,
                              TKomButtonType aDomyslnyPrzycisk, TKomRodzajOkna aRodzajOkna,
                              const QString& aOpisDodPrzyciskow, const QString& aOpisCheckBox, int aCzas,
                              const TArrayKDodIkony& aIkony, int aRozmiarProc, bool aZnaczniki) {
  // Taking the form from the registry lets a registered replacement be used; unique_ptr deletes
  // the dialog once the answer is returned.
  std::unique_ptr<ITKomunikatyForm> forma(UtworzFormeKomunikatu("TfKomunikat"));
  if (!forma) forma = std::make_unique<TfKomunikat>();
  // With aZnaczniki false the message is shown as plain text, not formatted.
  forma->UstawZwyklyTekst(!aZnaczniki);
  return forma->KomNew(aKomunikat, aPrzyciski, aDomyslnyPrzycisk, aRodzajOkna, aOpisDodPrzyciskow, aOpisCheckBox,
                       aCzas, aIkony, aRozmiarProc, QString());
}

void TKomunikatyOkna::Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int aRozmiar) {
  // Every kind other than kBlad and kPytanie is shown as information.
  const TKomRodzajOkna rodzaj = aRodzaj == kBlad      ? TKomRodzajOkna::kBlad
                                : aRodzaj == kPytanie ? TKomRodzajOkna::kPytanie
                                                      : TKomRodzajOkna::kInformacja;
  // A time of -1 means no countdown.
  PokazKomunikat(QString::fromStdString(aTekst), {kOK}, kOK, rodzaj, {}, {}, -1, {}, aRozmiar, false);
}

bool TKomunikatyOkna::Zapytaj(const std::string& aTekst, int aRozmiar) {
  // Only kTak counts as yes; kNie, or kAnuluj after the test hook's rejection, gives false.
  return PokazKomunikat(QString::fromStdString(aTekst), {kTak, kNie}, kTak, TKomRodzajOkna::kPytanie, {}, {}, -1, {},
                        aRozmiar, false) == kTak;
}

void TKomunikatyOkna::PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) {
  // An empty report opens no window.
  if (aRaport.Pusty()) return;
  TfOknoRaportu okno(aRaport, QApplication::activeWindow());
  if (!aTytul.empty()) okno.setWindowTitle(QString::fromStdString(aTytul));
  okno.CreateBrowser();
  // Plain mode has nothing to show when every entry went into the HTML body only.
  if (okno.NoHTML() && aRaport.PodgladPusty()) return;
  PokazModalnie(okno);
}
