#pragma once
// The program's own message dialog: built at run time from a list of buttons,
// sized to its text, with a system icon for its kind, optional extra buttons,
// a confirmation check box and a countdown that closes it by itself. Every
// message of the program reaches it through KomInformacja, KomPytanie and
// KomBlad once TKomunikatyOkna is bound with UstawKomunikaty.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPushButton>
#include <QString>

#include <functional>
#include <initializer_list>

#include "core/uUslugi.h"

class QCheckBox;
class QLabel;
class QTextEdit;
class QTimer;

// Buttons and answers.
enum TKomButtonType {
  kTak, kNie, kAnuluj, kOK, kPomoc, kUsun, kTakWsz, kNieWsz, kAnulujWsz, kArchiw, kDod1, kDod2, kDod3, kDod4
};
// Kinds of window. Scoped: the message layer's own kinds carry the same names.
enum class TKomRodzajOkna { kPytanie, kBlad, kUwaga, kInformacja, kCustomCaption };
// Glyphs of the extra buttons.
enum TKomKDodIkona { kiBrak, kiCancel, kiAll, kiClose, kiHelp, kiIgnore, kiNo, kiOk, kiRetry };

using TKomPrzyciski = QList<TKomButtonType>;
using TArrayKDodIkony = QList<TKomKDodIkona>;

// The standard glyph kinds of a button.
enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// A button whose kind also gives it its glyph; each glyph is made once and
// shared by all buttons.
class TBitBtnKom : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;
  static constexpr int SZEROKOSC_GLIFU = 16;

  TBitBtnKind Kind() const { return fKind; }
  void SetKind(TBitBtnKind aKind);
  // The archive button's own glyph.
  void UstawGlifArchiwum();
  bool MaGlif() const { return fMaGlif; }
  int Tag = 0;

 private:
  static QIcon Glif(TBitBtnKind aKind);
  TBitBtnKind fKind = TBitBtnKind::bkCustom;
  bool fMaGlif = false;
};

// A message form: the entry points know only this and the registered class
// name, not the dialog behind it.
class ITKomunikatyForm : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;
  virtual TKomButtonType KomNew(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski,
                                TKomButtonType aDomyslnyPrzycisk, TKomRodzajOkna aRodzajOkna,
                                const QString& aOpisDodPrzyciskow, const QString& aOpisCheckBox, int aCzas,
                                const TArrayKDodIkony& aIkony, int aRozmiarProc, const QString& aWndCaption) = 0;
  virtual TKomButtonType KomNew(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski,
                                TKomButtonType aDomyslnyPrzycisk, const QString& aOpisDodPrzyciskow,
                                std::initializer_list<TKomKDodIkona> aIkony, TKomRodzajOkna aRodzajOkna,
                                const QString& aOpisCheckBox, int aCzas, int aRozmiarProc) = 0;

  // The next KomNew shows its text as written, with no markup: for texts
  // that carry file names and values from outside.
  void UstawZwyklyTekst(bool aZwykly) { fZwyklyTekst = aZwykly; }

 protected:
  bool fZwyklyTekst = false;
};

using TFabrykaFormyKomunikatu = std::function<ITKomunikatyForm*()>;
void ZarejestrujFormeKomunikatu(const QString& aNazwaKlasy, TFabrykaFormyKomunikatu aFabryka);
// A new form of the registered class, without owner; nullptr for a name not registered.
ITKomunikatyForm* UtworzFormeKomunikatu(const QString& aNazwaKlasy);

class TfKomunikat : public ITKomunikatyForm {
  Q_OBJECT

 public:
  TfKomunikat();

  TKomButtonType KomNew(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski, TKomButtonType aDomyslnyPrzycisk,
                        TKomRodzajOkna aRodzajOkna, const QString& aOpisDodPrzyciskow, const QString& aOpisCheckBox,
                        int aCzas, const TArrayKDodIkony& aIkony, int aRozmiarProc,
                        const QString& aWndCaption) override;
  TKomButtonType KomNew(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski, TKomButtonType aDomyslnyPrzycisk,
                        const QString& aOpisDodPrzyciskow, std::initializer_list<TKomKDodIkona> aIkony,
                        TKomRodzajOkna aRodzajOkna, const QString& aOpisCheckBox, int aCzas,
                        int aRozmiarProc) override;

  // What the dialog shows and holds (for the test hook).
  TKomRodzajOkna RodzajOkna() const { return fRodzajOkna; }
  QTextEdit* Tekst() const { return fTekst; }
  QLabel* Ikona() const { return fIkona; }
  QCheckBox* CheckBox() const { return wCheckBox; }
  QWidget* PasekTekstu() const { return fPasekTekstu; }
  QWidget* PasekCheckBox() const { return fPasekCheckBox; }
  QWidget* PasekPrzyciskow() const { return fPasekPrzyciskow; }
  QWidget* ListwaPrzyciskow() const { return fListwa; }
  const QList<TBitBtnKom*>& Przyciski() const { return fPrzyciski; }  // in strip order
  TBitBtnKom* Przycisk(TKomButtonType aRodzaj) const;                 // the first of that kind
  TBitBtnKom* Domyslny() const { return button; }
  QTimer* Zegar() const { return fZegar; }
  int Czas() const { return czas; }
  int WysokoscLinii() const { return fWysokoscLinii; }
  TKomButtonType Odpowiedz() const { return odpowiedz; }
  bool Potwierdzenie() const { return potwierdzenie; }
  bool NacisnietoPrzycisk() const { return NacisnietoPrzycick; }

  // Acts as the user pressing the button; false when the dialog has none of that kind.
  bool Nacisnij(TKomButtonType aRodzaj);

 public slots:
  void Timer();  // one second of the countdown

 protected:
  void reject() override;
  void keyPressEvent(QKeyEvent* aZdarzenie) override;
  void showEvent(QShowEvent* aZdarzenie) override;
  void changeEvent(QEvent* aZdarzenie) override;
  bool eventFilter(QObject* aObiekt, QEvent* aZdarzenie) override;

 private:
  void klik(TBitBtnKom* aPrzycisk);
  bool OknoCloseQuery() const;
  void Zamknij();
  void UlozTekst(QTextEdit* aTekst, const QString& aKomunikat, int aRozmiarProc, int aLiczbaPrzyciskow);

  int czas = 0;
  bool NacisnietoPrzycick = false;
  QCheckBox* wCheckBox = nullptr;
  TBitBtnKom* button = nullptr;
  bool potwierdzenie = false;
  TKomButtonType odpowiedz = kTak;

  TKomRodzajOkna fRodzajOkna = TKomRodzajOkna::kInformacja;
  QString fTytul;  // the caption without the countdown
  bool fZamkniety = false;
  int fWysokoscLinii = 0;
  QWidget* fPasekTekstu = nullptr;
  QWidget* fPasekCheckBox = nullptr;
  QWidget* fPasekPrzyciskow = nullptr;
  QWidget* fListwa = nullptr;
  QLabel* fIkona = nullptr;
  QTextEdit* fTekst = nullptr;
  QTimer* fZegar = nullptr;
  QList<TBitBtnKom*> fPrzyciski;
};

// Shows one message in a new dialog of the registered class and returns the answer.
TKomButtonType PokazKomunikat(const QString& aKomunikat, const TKomPrzyciski& aPrzyciski,
                              TKomButtonType aDomyslnyPrzycisk, TKomRodzajOkna aRodzajOkna,
                              const QString& aOpisDodPrzyciskow = {}, const QString& aOpisCheckBox = {},
                              int aCzas = -1, const TArrayKDodIkony& aIkony = {}, int aRozmiarProc = 100,
                              bool aZnaczniki = true);

// The message layer of the desktop program. The program's messages are
// plain texts with file names and values from outside in them: they are
// shown as written, line breaks as paragraphs, never as markup.
class TKomunikatyOkna : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int aRozmiar) override;
  bool Zapytaj(const std::string& aTekst, int aRozmiar) override;
  // The report window, modal.
  void PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) override;
};

// Test hook: while set, every modal window of the message layer (the dialog,
// the report) is handed to it once it is on screen, inside its modal loop, and
// the hook acts as the user. A window still open when the hook returns is
// closed without an answer (the dialog then answers kAnuluj), so that a test
// never waits for a user. Returns the hook set before.
using TObslugaOknaTestowa = std::function<void(QDialog&)>;
TObslugaOknaTestowa UstawObslugeOknaTestowa(TObslugaOknaTestowa aObsluga);

// Sets the hook for a scope and puts the previous one back.
class TObslugaOknaTestowaZakres {
 public:
  explicit TObslugaOknaTestowaZakres(TObslugaOknaTestowa aObsluga)
      : fPoprzednia(UstawObslugeOknaTestowa(std::move(aObsluga))) {}
  ~TObslugaOknaTestowaZakres() { UstawObslugeOknaTestowa(std::move(fPoprzednia)); }
  TObslugaOknaTestowaZakres(const TObslugaOknaTestowaZakres&) = delete;
  TObslugaOknaTestowaZakres& operator=(const TObslugaOknaTestowaZakres&) = delete;

 private:
  TObslugaOknaTestowa fPoprzednia;
};

// Runs a window's modal loop, through the test hook when one is set.
int PokazModalnie(QDialog& aOkno);
