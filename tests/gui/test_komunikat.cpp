// The message dialog as the user meets it: what it shows for each kind, its
// buttons, answers, confirmation, countdown and the size of its text, answered
// through the test hook of the message layer.

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <functional>

#include "gui/oKomunikat.h"

// Declared here instead of through TestyGui.h; main_gui.cpp defines it and appends the class to
// its registry.
int ZarejestrujTestGui(const char* aNazwa, QObject* (*aFabryka)());

// Registers the enums with Qt's meta-type system so QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(TKomButtonType)
Q_DECLARE_METATYPE(TKomRodzajOkna)
Q_DECLARE_METATYPE(TKomKDodIkona)

namespace {

using TUzytkownik = std::function<void(TfKomunikat&)>;

// Shows one message; aUzytkownik looks at the dialog and answers it.
// aWywolania counts the dialogs shown.
TKomButtonType Pokaz(const TUzytkownik& aUzytkownik, const QString& aTekst, const TKomPrzyciski& aPrzyciski,
                     TKomButtonType aDomyslny, TKomRodzajOkna aRodzaj = TKomRodzajOkna::kInformacja,
                     const QString& aOpisDod = {}, const QString& aOpisCheckBox = {}, int aCzas = -1,
                     const TArrayKDodIkony& aIkony = {}, int aRozmiar = 100, int* aWywolania = nullptr) {
  // The scoped hook receives the dialog the message layer would show, so the test answers it
  // instead of a user. The hook lives only for this call.
  TObslugaOknaTestowaZakres zakres([&](QDialog& aOkno) {
    if (aWywolania) ++*aWywolania;
    auto* komunikat = qobject_cast<TfKomunikat*>(&aOkno);
    // QVERIFY returns from the lambda only, so a dialog of another type records a failure and
    // skips aUzytkownik.
    QVERIFY(komunikat);
    aUzytkownik(*komunikat);
  });
  // When no dialog is shown, as with an empty button list, the hook never runs and *aWywolania
  // stays as it was.
  return PokazKomunikat(aTekst, aPrzyciski, aDomyslny, aRodzaj, aOpisDod, aOpisCheckBox, aCzas, aIkony, aRozmiar);
}

// Binds the desktop message layer for one test.
struct TKomunikatyWTescie {
  // The body of the destructor runs before okna is destroyed, so the layer is unbound with nullptr
  // while okna still exists.
  TKomunikatyOkna okna;
  TKomunikatyWTescie() { UstawKomunikaty(&okna); }
  ~TKomunikatyWTescie() { UstawKomunikaty(nullptr); }
};

// One entry per QTextBlock in document order, so each line break or markup paragraph of the
// message gives one string.
QStringList Akapity(const QTextEdit* aPole) {
  QStringList akapity;
  for (QTextBlock b = aPole->document()->begin(); b.isValid(); b = b.next()) akapity << b.text();
  return akapity;
}

// The expected height of one line uses a bold copy of the box's font; the size tests multiply it,
// e.g. four lines in krotkiTekst.
int WysokoscLiniiPola(const QTextEdit* aPole) {
  QFont pogrubiona = aPole->font();
  pogrubiona.setBold(true);
  return QFontMetrics(pogrubiona).height();
}

// The width a plain line needs in the box's font, character by character.
int SzerokoscLinii(const QTextEdit* aPole, const QString& aLinia) {
  // Summing horizontalAdvance per QChar ignores kerning between characters; an empty line gives 0.
  const QFontMetrics miara(aPole->font());
  int w = 0;
  for (const QChar z : aLinia) w += miara.horizontalAdvance(z);
  return w;
}

// The widest box allowed depends on this width, see NajszerszePole.
int SzerokoscEkranu() { return QGuiApplication::primaryScreen()->geometry().width(); }

// The widest the box may get with that many buttons.
int NajszerszePole(int aPrzyciskow) {
  // The share of the screen kept free on each side shrinks as buttons are added: 20% for one, 18%
  // for two, 16% for three, 14% for four or more.
  const double udzial = aPrzyciskow >= 4 ? 0.14 : aPrzyciskow == 3 ? 0.16 : aPrzyciskow == 2 ? 0.18 : 0.20;
  // For example, a 1920-wide screen with one button gives 1920 − 2·384 − 55 − 10 = 1087; 55 is the
  // text box's left edge, as krotkiTekst checks.
  return SzerokoscEkranu() - 2 * qRound(SzerokoscEkranu() * udzial) - 55 - 10;
}

// Compares the icons by rendering both at 32×32 and comparing the images, so two QIcon objects
// with the same picture count as equal.
bool TakiSamObraz(const QIcon& a, const QIcon& b) {
  return a.pixmap(32, 32).toImage() == b.pixmap(32, 32).toImage();
}

}  // namespace

// Each private slot is a QtTest test function; a slot ending in _data supplies rows that the slot
// of the same name reads with QFETCH, once per row.
class TTestKomunikatu : public QObject {
  Q_OBJECT

 private slots:
  // The three entry points of the converters, through the bound message layer.
  void punktyWejscia() {
    // Must outlive the KomPytanie, KomBlad and KomInformacja calls below, which go through the
    // bound layer.
    TKomunikatyWTescie komunikaty;
    QString tytul;
    QStringList tekst;
    QList<int> przyciski;
    QTextCharFormat pierwszy;
    // zapisz copies what the open dialog shows so the checks can run after the call returns;
    // pierwszy is the character format of the first fragment of the first paragraph.
    const auto zapisz = [&](TfKomunikat& k) {
      tytul = k.windowTitle();
      tekst = Akapity(k.Tekst());
      przyciski.clear();
      for (auto* b : k.Przyciski()) przyciski << b->Tag;
      pierwszy = k.Tekst()->document()->begin().begin().fragment().charFormat();
    };

    {
      TObslugaOknaTestowaZakres zakres([&](QDialog& o) {
        auto& k = static_cast<TfKomunikat&>(o);
        zapisz(k);
        QCOMPARE(k.RodzajOkna(), TKomRodzajOkna::kPytanie);
        QCOMPARE(k.Domyslny(), k.Przycisk(kTak));
        // Nacisnij reports whether the press was taken; answering kNie makes KomPytanie return
        // false.
        QVERIFY(k.Nacisnij(kNie));
      });
      // The \r\n splits the text into the two paragraphs compared below.
      QVERIFY(!KomPytanie("Przerwać konwersję?\r\nDane zostaną usunięte."));
    }
    QCOMPARE(tytul, QString("Pytanie"));
    QCOMPARE(tekst, QStringList({"Przerwać konwersję?", "Dane zostaną usunięte."}));
    QCOMPARE(przyciski, QList<int>({kTak, kNie}));
    {
      // Pressing kTak makes KomPytanie return true.
      TObslugaOknaTestowaZakres zakres([&](QDialog& o) { static_cast<TfKomunikat&>(o).Nacisnij(kTak); });
      QVERIFY(KomPytanie("Przerwać?"));
    }
    {
      // A file name that looks like markup of another kind stays text.
      TObslugaOknaTestowaZakres zakres([&](QDialog& o) {
        auto& k = static_cast<TfKomunikat&>(o);
        zapisz(k);
        QCOMPARE(k.RodzajOkna(), TKomRodzajOkna::kBlad);
        k.Nacisnij(kOK);
      });
      KomBlad("Brak pliku /dane/<img src=x>&amp;.sta");
    }
    QCOMPARE(tytul, QString("Błąd"));
    QCOMPARE(tekst, QStringList({"Brak pliku /dane/<img src=x>&amp;.sta"}));
    QCOMPARE(przyciski, QList<int>({kOK}));
    {
      TObslugaOknaTestowaZakres zakres([&](QDialog& o) {
        auto& k = static_cast<TfKomunikat&>(o);
        zapisz(k);
        k.Nacisnij(kOK);
      });
      // A \r\n and a lone \r both end a paragraph, giving the three entries checked below.
      KomInformacja("Zapisano do pliku: /dane/<B>^<C:clRed>a.txt\r\nGotowe.\rKoniec.");
    }
    // The program's messages are plain text: a file name keeps every
    // character, only the line breaks make paragraphs.
    QCOMPARE(tytul, QString("Informacja"));
    QCOMPARE(tekst, QStringList({"Zapisano do pliku: /dane/<B>^<C:clRed>a.txt", "Gotowe.", "Koniec."}));
    // Normal weight and no foreground brush show that neither <B> nor <C:clRed> in the file name
    // was applied.
    QCOMPARE(pierwszy.fontWeight(), int(QFont::Normal));
    QVERIFY(!pierwszy.hasProperty(QTextFormat::ForegroundBrush));

    // Markup stays for a caller that writes it on purpose.
    Pokaz([&](TfKomunikat& k) { zapisz(k); k.Nacisnij(kOK); }, "<B>Gotowe</B>^Zapisano 3 pliki.", {kOK}, kOK);
    QCOMPARE(tekst, QStringList({"Gotowe", "Zapisano 3 pliki."}));
    QCOMPARE(pierwszy.fontWeight(), int(QFont::Bold));
  }

  // Each row pairs a kind with its window title and the QStyle standard pixmap, stored as int.
  void rodzajeOkien_data() {
    QTest::addColumn<TKomRodzajOkna>("rodzaj");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<int>("ikona");
    QTest::newRow("pytanie") << TKomRodzajOkna::kPytanie << "Pytanie" << int(QStyle::SP_MessageBoxQuestion);
    QTest::newRow("błąd") << TKomRodzajOkna::kBlad << "Błąd" << int(QStyle::SP_MessageBoxCritical);
    QTest::newRow("uwaga") << TKomRodzajOkna::kUwaga << "Uwaga" << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("informacja") << TKomRodzajOkna::kInformacja << "Informacja" << int(QStyle::SP_MessageBoxInformation);
  }
  void rodzajeOkien() {
    QFETCH(TKomRodzajOkna, rodzaj);
    QFETCH(QString, tytul);
    QFETCH(int, ikona);
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          QCOMPARE(k.windowTitle(), tytul);
          // The window icon must look like the style's standard icon for the kind, compared as
          // images.
          const QIcon wzor = k.style()->standardIcon(QStyle::StandardPixmap(ikona));
          QVERIFY(TakiSamObraz(k.windowIcon(), wzor));
          QVERIFY(!k.Ikona()->pixmap().isNull());
          // The icon label sits at (10,10) and is exactly as large as its pixmap in
          // device-independent pixels.
          QCOMPARE(k.Ikona()->pos(), QPoint(10, 10));
          QCOMPARE(k.Ikona()->size(), k.Ikona()->pixmap().deviceIndependentSize().toSize());
          QVERIFY(k.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
          // With no close button the dialog can only be left through its buttons, as
          // zamykanieBezPrzycisku checks.
          QVERIFY(!k.windowFlags().testFlag(Qt::WindowCloseButtonHint));
          QVERIFY(k.isModal());
          k.Nacisnij(kOK);
        },
        "Tekst", {kOK}, kOK, rodzaj);
    QCOMPARE(odpowiedz, kOK);
  }

  void wlasnyTytul() {
    TfKomunikat k;
    QString tytul;
    TObslugaOknaTestowaZakres zakres([&](QDialog& o) {
      tytul = o.windowTitle();
      static_cast<TfKomunikat&>(o).Nacisnij(kOK);
    });
    // kCustomCaption takes the window title from the last argument of KomNew.
    QCOMPARE(k.KomNew("x", {kOK}, kOK, TKomRodzajOkna::kCustomCaption, {}, {}, -1, {}, 100, "Import wyciągu"), kOK);
    QCOMPARE(tytul, QString("Import wyciągu"));
  }

  // Captions, glyphs and places of the standard buttons, at the normal size and half as large again.
  void przyciskiStandardowe_data() {
    // Widths follow the order of wszystkie; at 150 each is the value at 100 times 1.5 rounded
    // down, e.g. 65 → 97 and 130 → 195.
    QTest::addColumn<int>("rozmiar");
    QTest::addColumn<QList<int>>("szerokosci");
    QTest::newRow("100") << 100 << QList<int>{65, 65, 70, 65, 70, 65, 130, 130, 130, 100};
    QTest::newRow("150") << 150 << QList<int>{97, 97, 105, 97, 105, 97, 195, 195, 195, 150};
  }
  void przyciskiStandardowe() {
    QFETCH(int, rozmiar);
    QFETCH(QList<int>, szerokosci);
    const TKomPrzyciski wszystkie = {kTak, kNie, kAnuluj, kOK, kPomoc, kUsun, kTakWsz, kNieWsz, kAnulujWsz, kArchiw};
    const QStringList tytuly = {"&Tak", "&Nie", "&Anuluj", "&OK", "&Pomoc", "&Usuń", "T&ak na wszystkie",
                                "Nie na &wszystkie", "A&nuluj wszystko", "A&rchiwizuj"};
    const QList<TBitBtnKind> glify = {TBitBtnKind::bkYes,    TBitBtnKind::bkCancel, TBitBtnKind::bkCancel,
                                      TBitBtnKind::bkOK,     TBitBtnKind::bkHelp,   TBitBtnKind::bkCancel,
                                      TBitBtnKind::bkAll,    TBitBtnKind::bkCancel, TBitBtnKind::bkCancel,
                                      TBitBtnKind::bkCustom};
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          QCOMPARE(k.Przyciski().size(), wszystkie.size());
          int x = 0;
          for (qsizetype i = 0; i < wszystkie.size(); ++i) {
            const TBitBtnKom* b = k.Przyciski()[i];
            QCOMPARE(b->Tag, int(wszystkie[i]));
            QCOMPARE(b->text(), tytuly[i]);
            QCOMPARE(b->Kind(), glify[i]);
            QVERIFY(b->MaGlif());
            // Buttons sit in one row 10 apart from x 0, at y 14, with height rozmiar·25/100: 25 at
            // 100, 37 at 150. At 100, x runs 0, 75, 150, 230 and so on.
            QCOMPARE(b->geometry(), QRect(x, 14, szerokosci[i], rozmiar * 25 / 100));
            x += szerokosci[i] + 10;
          }
          // Drops the gap after the last button: at 100 the widths sum to 890, plus nine gaps of
          // 10, giving w = 980.
          const int w = x - 10;
          QCOMPARE(k.ListwaPrzyciskow()->width(), w);
          QCOMPARE(k.PasekPrzyciskow()->height(), rozmiar * 45 / 100);
          // The strip is wider than 300, so the text is as wide as the strip.
          QCOMPARE(k.Tekst()->width(), w);
          // 55 to the left of the text, the text as wide as the strip, 15 on the right: 55 + 980 +
          // 15 = 1050 at 100.
          QCOMPARE(k.width(), 55 + w + 15);
          // The strip is centred: (1050 − 980) / 2 = 35 at 100.
          QCOMPARE(k.ListwaPrzyciskow()->x(), (k.width() - w) / 2);
          QCOMPARE(k.PasekPrzyciskow()->geometry().bottom(), k.height() - 1);
          // kUsun is the default because it is passed as aDomyslny, though it is not the first
          // button.
          QCOMPARE(k.Domyslny(), k.Przycisk(kUsun));
          QCOMPARE(k.font().family(), QString(rozmiar == 100 ? "MS Sans Serif" : "Arial"));
          QCOMPARE(k.font().pointSize(), rozmiar == 100 ? 8 : 12);
          k.Nacisnij(kArchiw);
        },
        "Co zrobić z plikiem?", wszystkie, kUsun, TKomRodzajOkna::kPytanie, {}, {}, -1, {}, rozmiar);
    QCOMPARE(odpowiedz, kArchiw);
  }

  // The last row asks for a default that is not among the buttons.
  void odpowiedzi_data() {
    QTest::addColumn<TKomPrzyciski>("przyciski");
    QTest::addColumn<TKomButtonType>("domyslny");
    QTest::addColumn<TKomButtonType>("nacisniety");
    QTest::newRow("Nie") << TKomPrzyciski{kTak, kNie} << kTak << kNie;
    QTest::newRow("Anuluj") << TKomPrzyciski{kTak, kNie, kAnuluj} << kNie << kAnuluj;
    QTest::newRow("Tak na wszystkie") << TKomPrzyciski{kTak, kTakWsz, kNie, kNieWsz} << kTak << kTakWsz;
    QTest::newRow("domyślny spoza listy") << TKomPrzyciski{kOK} << kNie << kOK;
  }
  void odpowiedzi() {
    QFETCH(TKomPrzyciski, przyciski);
    QFETCH(TKomButtonType, domyslny);
    QFETCH(TKomButtonType, nacisniety);
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          QCOMPARE(k.Domyslny(), k.Przycisk(domyslny));
          // When no button matches the default, Domyslny() is null and the answer before any press
          // is kTak.
          QCOMPARE(k.Odpowiedz(), k.Domyslny() ? domyslny : kTak);
          QVERIFY(k.Nacisnij(nacisniety));
        },
        "Pytanie o plik", przyciski, domyslny, TKomRodzajOkna::kPytanie);
    QCOMPARE(odpowiedz, nacisniety);
  }

  // An empty button list returns kAnuluj without showing a dialog, so the hook never counts a
  // call.
  void pustaListaPrzyciskow() {
    int wywolania = 0;
    QCOMPARE(Pokaz([](TfKomunikat&) {}, "x", {}, kOK, TKomRodzajOkna::kInformacja, {}, {}, -1, {}, 100, &wywolania),
             kAnuluj);
    QCOMPARE(wywolania, 0);
  }

  // Escape, the window's close and Enter in the text do not answer.
  void zamykanieBezPrzycisku() {
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          QTest::keyClick(&k, Qt::Key_Escape);
          QVERIFY(k.isVisible());
          k.close();
          QVERIFY(k.isVisible());
          k.CheckBox()->setFocus();
          QTest::keyClick(k.Tekst(), Qt::Key_Return);
          QVERIFY(k.isVisible());
          QCOMPARE(k.focusWidget(), k.Domyslny());
          QVERIFY(!k.NacisnietoPrzycisk());
          k.Nacisnij(kNie);
        },
        "Zamknąć?", {kTak, kNie}, kNie, TKomRodzajOkna::kPytanie);
    QCOMPARE(odpowiedz, kNie);
  }

  // opisy holds the captions of the extra buttons separated by ';'. Captions and ikony go to the
  // extra buttons in list order, not by their number: in the third row kDod3 gets the first
  // caption and kiRetry. A missing caption leaves the button empty.
  void przyciskiDodatkowe_data() {
    QTest::addColumn<TKomPrzyciski>("przyciski");
    QTest::addColumn<QString>("opisy");
    QTest::addColumn<TArrayKDodIkony>("ikony");
    QTest::addColumn<QStringList>("tytuly");
    QTest::addColumn<QList<bool>>("zGlifem");
    QTest::newRow("dwa słowa") << TKomPrzyciski{kDod1, kDod2} << "Zapisz;Odrzuć" << TArrayKDodIkony{}
                               << QStringList{"Zapisz", "Odrzuć"} << QList<bool>{false, false};
    QTest::newRow("brak drugiej części") << TKomPrzyciski{kDod1, kDod2} << "Zapisz" << TArrayKDodIkony{}
                                         << QStringList{"Zapisz", ""} << QList<bool>{false, false};
    QTest::newRow("glify dla pierwszych") << TKomPrzyciski{kOK, kDod3, kDod1, kDod2} << "Ponów;Pomiń;Zamknij"
                                          << TArrayKDodIkony{kiRetry, kiBrak} << QStringList{"&OK", "Ponów", "Pomiń", "Zamknij"}
                                          << QList<bool>{true, true, false, false};
  }
  void przyciskiDodatkowe() {
    QFETCH(TKomPrzyciski, przyciski);
    QFETCH(QString, opisy);
    QFETCH(TArrayKDodIkony, ikony);
    QFETCH(QStringList, tytuly);
    QFETCH(QList<bool>, zGlifem);
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          for (qsizetype i = 0; i < przyciski.size(); ++i) {
            const TBitBtnKom* b = k.Przyciski()[i];
            QCOMPARE(b->text(), tytuly[i]);
            QCOMPARE(b->MaGlif(), zGlifem[i]);
            // Standard buttons have fixed widths, checked in przyciskiStandardowe; only extra
            // buttons are sized to their caption.
            if (przyciski[i] < kDod1) continue;
            const int tekst = QFontMetrics(b->font()).horizontalAdvance(tytuly[i]);
            // An extra button is 16 + caption + 10 wide with a glyph, and caption + 20 without.
            QCOMPARE(b->width(), zGlifem[i] ? 16 + tekst + 10 : tekst + 20);
          }
          k.Nacisnij(przyciski.last());
        },
        "Co dalej?", przyciski, kDod1, TKomRodzajOkna::kPytanie, opisy, {}, -1, ikony);
    QCOMPARE(odpowiedz, przyciski.last());
  }

  // An 80-character caption of wide letters would need more than 300, so the width stops at 300.
  // kiRetry gives the bkRetry glyph; this call passes the captions and icons before the kind.
  void przyciskDodatkowyNajwyzej300() {
    TfKomunikat k;
    TObslugaOknaTestowaZakres zakres([&](QDialog& o) {
      auto& okno = static_cast<TfKomunikat&>(o);
      QCOMPARE(okno.Przycisk(kDod1)->width(), 300);
      QCOMPARE(okno.Przycisk(kDod1)->Kind(), TBitBtnKind::bkRetry);
      okno.Nacisnij(kDod1);
    });
    QCOMPARE(k.KomNew("x", {kDod1}, kDod1, QString(80, QChar('W')), {kiRetry}, TKomRodzajOkna::kUwaga, {}, -1, 100),
             kDod1);
  }

  // "Tak" with a confirmation box closes only once the box is ticked.
  void potwierdzenieTak() {
    // Pressing Tak before ticking the box counts as a press but leaves the dialog open, and
    // close() still does nothing. Once ticked, Tak closes it. The box starts at x 55 and takes the
    // rest of the width.
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          QVERIFY(k.CheckBox()->isVisible());
          QVERIFY(k.PasekCheckBox()->isVisible());
          QCOMPARE(k.CheckBox()->text(), QString("Rozumiem, że plik zostanie usunięty"));
          QCOMPARE(k.CheckBox()->x(), 55);
          QCOMPARE(k.CheckBox()->width(), k.width() - 55);
          QVERIFY(!k.Potwierdzenie());
          k.Nacisnij(kTak);
          QVERIFY(k.isVisible());
          QVERIFY(k.NacisnietoPrzycisk());
          k.close();
          QVERIFY(k.isVisible());
          k.CheckBox()->click();
          QVERIFY(k.Potwierdzenie());
          QVERIFY(k.isVisible());
          k.Nacisnij(kTak);
          QVERIFY(!k.isVisible());
        },
        "Usunąć plik wejściowy?", {kTak, kNie}, kNie, TKomRodzajOkna::kPytanie, {},
        "Rozumiem, że plik zostanie usunięty");
    QCOMPARE(odpowiedz, kTak);
  }

  // In these rows the box shows for Tak/Nie and for a sole OK, but not for OK with Nie or without
  // a caption. With a sole OK, a ticked box turns the answer into kTak; unticked it stays kOK.
  void potwierdzenie_data() {
    QTest::addColumn<TKomPrzyciski>("przyciski");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<bool>("widoczne");
    QTest::addColumn<bool>("zaznacz");
    QTest::addColumn<TKomButtonType>("nacisniety");
    QTest::addColumn<TKomButtonType>("odpowiedz");
    QTest::newRow("Nie bez zaznaczenia") << TKomPrzyciski{kTak, kNie} << "Potwierdzam" << true << false << kNie << kNie;
    QTest::newRow("sam OK zaznaczony") << TKomPrzyciski{kOK} << "Nie pokazuj więcej" << true << true << kOK << kTak;
    QTest::newRow("sam OK bez zaznaczenia") << TKomPrzyciski{kOK} << "Nie pokazuj więcej" << true << false << kOK << kOK;
    QTest::newRow("OK nie jedyny") << TKomPrzyciski{kOK, kNie} << "Potwierdzam" << false << false << kOK << kOK;
    QTest::newRow("bez opisu") << TKomPrzyciski{kTak, kNie} << "" << false << false << kTak << kTak;
  }
  void potwierdzenie() {
    QFETCH(TKomPrzyciski, przyciski);
    QFETCH(QString, opis);
    QFETCH(bool, widoczne);
    QFETCH(bool, zaznacz);
    QFETCH(TKomButtonType, nacisniety);
    QFETCH(TKomButtonType, odpowiedz);
    int wysokoscBezPaska = 0;
    const TKomButtonType wynik = Pokaz(
        [&](TfKomunikat& k) {
          QCOMPARE(k.CheckBox()->isVisible(), widoczne);
          QCOMPARE(k.PasekCheckBox()->isVisible(), widoczne);
          // Potwierdzenie is already true when no box is shown, so nothing blocks the answer.
          QCOMPARE(k.Potwierdzenie(), !widoczne);
          wysokoscBezPaska = k.PasekTekstu()->height() + k.PasekPrzyciskow()->height();
          // A visible box strip adds 24 to the height of the text and button strips.
          QCOMPARE(k.height(), wysokoscBezPaska + (widoczne ? 24 : 0));
          if (zaznacz) k.CheckBox()->click();
          k.Nacisnij(nacisniety);
        },
        "Plik zapisano.", przyciski, przyciski.first(), TKomRodzajOkna::kInformacja, {}, opis);
    QCOMPARE(wynik, odpowiedz);
  }

  // Driven second by second through the dialog's own handler.
  void odliczanie() {
    QStringList tytuly;
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          QVERIFY(k.Zegar());
          QVERIFY(k.Zegar()->isActive());
          QCOMPARE(k.Zegar()->interval(), 1000);
          k.Zegar()->stop();
          tytuly << k.windowTitle();
          for (int i = 0; i < 5 && k.isVisible(); ++i) {
            k.Timer();
            tytuly << k.windowTitle();
          }
        },
        "Przerwać?", {kTak, kNie}, kNie, TKomRodzajOkna::kPytanie, {}, {}, 5);
    QCOMPARE(odpowiedz, kNie);
    QCOMPARE(tytuly, QStringList({"Pytanie 5s", "Pytanie 4s", "Pytanie 3s", "Pytanie 2s", "Pytanie 1s", "Pytanie 0s"}));
  }

  // With an unticked box and kTak as the default, the countdown does not close the dialog but goes
  // below zero: seven calls from 5 give −2.
  void odliczaniePonizejZera() {
    const TKomButtonType odpowiedz = Pokaz(
        [&](TfKomunikat& k) {
          k.Zegar()->stop();
          for (int i = 0; i < 7; ++i) k.Timer();
          QVERIFY(k.isVisible());
          QCOMPARE(k.Czas(), -2);
          QCOMPARE(k.windowTitle(), QString("Pytanie -2s"));
          k.CheckBox()->click();
          k.Nacisnij(kTak);
        },
        "Usunąć?", {kTak, kNie}, kTak, TKomRodzajOkna::kPytanie, {}, "Potwierdzam", 5);
    QCOMPARE(odpowiedz, kTak);
  }

  // A custom title also gets the seconds appended: 3s, then 2s after one call.
  void odliczanieWlasnegoTytulu() {
    TfKomunikat k;
    QStringList tytuly;
    TObslugaOknaTestowaZakres zakres([&](QDialog& o) {
      auto& okno = static_cast<TfKomunikat&>(o);
      okno.Zegar()->stop();
      tytuly << okno.windowTitle();
      okno.Timer();
      tytuly << okno.windowTitle();
      okno.Nacisnij(kOK);
    });
    k.KomNew("x", {kOK}, kOK, TKomRodzajOkna::kCustomCaption, {}, {}, 3, {}, 100, "Import wyciągu");
    QCOMPARE(tytuly, QStringList({"Import wyciągu 3s", "Import wyciągu 2s"}));
  }

  // The real clock closes the dialog by itself.
  void odliczanieZegarem() {
    // With a count of 1 and the real timer, QTRY waits up to 5 s for the dialog to close by itself
    // with the default kNie.
    const TKomButtonType odpowiedz =
        Pokaz([&](TfKomunikat& k) { QTRY_VERIFY_WITH_TIMEOUT(!k.isVisible(), 5000); }, "Koniec za chwilę.", {kOK, kNie},
              kNie, TKomRodzajOkna::kInformacja, {}, {}, 1);
    QCOMPARE(odpowiedz, kNie);
  }

  // ---- the size of the text ----

  // Three short lines: the narrow box, one line height spare.
  void krotkiTekst_data() {
    QTest::addColumn<TKomPrzyciski>("przyciski");
    QTest::newRow("jeden przycisk") << TKomPrzyciski{kOK};
    QTest::newRow("dwa przyciski") << TKomPrzyciski{kTak, kNie};
  }
  // Three lines plus one spare give a height of 4·linia. The box keeps its minimum width 245, so
  // the dialog is 55 + 245 + 15 = 315. The text strip is at least 50 high, and the button strip
  // adds 45.
  void krotkiTekst() {
    QFETCH(TKomPrzyciski, przyciski);
    Pokaz(
        [&](TfKomunikat& k) {
          const int linia = WysokoscLiniiPola(k.Tekst());
          QCOMPARE(k.WysokoscLinii(), linia);
          QCOMPARE(k.Tekst()->geometry(), QRect(55, 10, 245, 4 * linia));
          QCOMPARE(k.width(), 315);
          QCOMPARE(k.PasekTekstu()->height(), std::max(50, 4 * linia + 10));
          QCOMPARE(k.height(), k.PasekTekstu()->height() + 45);
          QCOMPARE(k.Tekst()->lineWrapMode(), QTextEdit::WidgetWidth);
          QVERIFY(k.Tekst()->isReadOnly());
          QCOMPARE(k.Tekst()->focusPolicy(), Qt::ClickFocus);
          QCOMPARE(k.Tekst()->palette().color(QPalette::Base), k.palette().color(QPalette::Button));
          k.Nacisnij(przyciski.first());
        },
        "Konwersja zakończona.\r\nZapisano 12 operacji.\r\nPlik: wynik.txt", przyciski, przyciski.first());
  }

  // A line that needs more room widens the box to its width plus the margins, tabs counted.
  void szerokaLinia_data() {
    QTest::addColumn<QString>("linia");
    QTest::addColumn<int>("zapas");
    QTest::newRow("bez tabulatorów") << "Nie udało się odczytać daty operacji w wierszu 17" << 20;
    QTest::newRow("jeden tabulator") << "Saldo początkowe rachunku:\t1 234 567,89 PLN" << 40 + 20;
    QTest::newRow("dwa tabulatory") << "Saldo końcowe rachunku:\t\t1 234 567,89 PLN" << 80 + 20;
    QTest::newRow("trzy tabulatory") << "Saldo:\t\t\t1 234 567,89 PLN" << 120 + 20;
  }
  void szerokaLinia() {
    QFETCH(QString, linia);
    QFETCH(int, zapas);
    Pokaz(
        [&](TfKomunikat& k) {
          const int potrzebna = SzerokoscLinii(k.Tekst(), linia) + zapas;
          QVERIFY2(potrzebna > 245 && potrzebna < NajszerszePole(1), "the line must need a wider box");
          QCOMPARE(k.Tekst()->width(), potrzebna + 5);
          QCOMPARE(k.width(), 55 + potrzebna + 5 + 15);
          // Two lines plus one spare line.
          QCOMPARE(k.Tekst()->height(), 3 * WysokoscLiniiPola(k.Tekst()));
          k.Nacisnij(kOK);
        },
        "Krótko\r\n" + linia, {kOK}, kOK);
  }

  // Tabs weigh more than their length: the tabbed line is the one measured.
  void liniaZTabulatoramiWazyWiecej() {
    const QString tabulatory = "a\t\tb";             // 4 characters, weight 20
    const QString dluzsza = "iiiiiiiiiiiiiiiiiii";  // 19 characters, weight 19
    Pokaz(
        [&](TfKomunikat& k) {
          // Measured on the tabbed line: still narrow, so the box stays 245.
          QVERIFY(SzerokoscLinii(k.Tekst(), tabulatory) + 100 < 245);
          QCOMPARE(k.Tekst()->width(), 245);
          k.Nacisnij(kOK);
        },
        dluzsza + "\r\n" + tabulatory, {kOK}, kOK);
    const QString waskieI = QString(300, QChar('i'));  // long but measured only if chosen
    Pokaz(
        [&](TfKomunikat& k) {
          QVERIFY(SzerokoscLinii(k.Tekst(), waskieI) > 245);
          QVERIFY(k.Tekst()->width() > 245);
          k.Nacisnij(kOK);
        },
        tabulatory + "\r\n" + waskieI, {kOK}, kOK);
  }

  // A line longer than the screen allows: the box stops at the screen margin and wraps.
  void bardzoDlugaLinia_data() {
    QTest::addColumn<TKomPrzyciski>("przyciski");
    QTest::newRow("1") << TKomPrzyciski{kOK};
    QTest::newRow("2") << TKomPrzyciski{kTak, kNie};
    QTest::newRow("3") << TKomPrzyciski{kTak, kNie, kAnuluj};
    QTest::newRow("4") << TKomPrzyciski{kTak, kNie, kAnuluj, kPomoc};
  }
  // Sixty words of eight letters joined by spaces need more width than the screen allows. The box
  // stops at NajszerszePole for the button count and wraps into whole lines, at least four. Laying
  // out the document at the viewport width checks that the text fits with one line spare, allowing
  // 2 pixels.
  void bardzoDlugaLinia() {
    QFETCH(TKomPrzyciski, przyciski);
    const QString linia = QStringList(60, "operacja").join(' ');
    Pokaz(
        [&](TfKomunikat& k) {
          const int linia1 = WysokoscLiniiPola(k.Tekst());
          QCOMPARE(k.Tekst()->width(), NajszerszePole(int(przyciski.size())));
          QCOMPARE(k.Tekst()->height() % linia1, 0);
          // Wrapped: several lines, all of them inside the box with a line to spare.
          QVERIFY(k.Tekst()->height() >= 4 * linia1);
          QTextDocument* d = k.Tekst()->document();
          d->setTextWidth(k.Tekst()->viewport()->width());
          QVERIFY(d->size().height() <= k.Tekst()->height() - linia1 + 2);
          k.Nacisnij(przyciski.first());
        },
        linia, przyciski, przyciski.first());
  }

  // An information taller than the screen scrolls; other kinds grow with the text.
  void wysokiTekst_data() {
    QTest::addColumn<TKomRodzajOkna>("rodzaj");
    QTest::newRow("informacja") << TKomRodzajOkna::kInformacja;
    QTest::newRow("błąd") << TKomRodzajOkna::kBlad;
  }
  // Two hundred lines: an information dialog is the screen height minus 100, with the text strip
  // 70 and the text 80 smaller and a scroll bar always on, e.g. 980, 910 and 900 on a 1080-high
  // screen. An error dialog grows to 201 lines, one spare, plus 10 and 45, with no scroll bar.
  void wysokiTekst() {
    QFETCH(TKomRodzajOkna, rodzaj);
    QStringList linie;
    for (int i = 1; i <= 200; ++i) linie << QString("Wiersz %1: nie rozpoznano kwoty").arg(i);
    const int ekran = QGuiApplication::primaryScreen()->geometry().height();
    Pokaz(
        [&](TfKomunikat& k) {
          const int linia = WysokoscLiniiPola(k.Tekst());
          if (rodzaj == TKomRodzajOkna::kInformacja) {
            QCOMPARE(k.height(), ekran - 100);
            QCOMPARE(k.PasekTekstu()->height(), ekran - 100 - 70);
            QCOMPARE(k.Tekst()->height(), ekran - 100 - 80);
            QCOMPARE(k.Tekst()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
          } else {
            QCOMPARE(k.Tekst()->height(), 201 * linia);
            QCOMPARE(k.height(), 201 * linia + 10 + 45);
            QCOMPARE(k.Tekst()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
          }
          QCOMPARE(k.PasekPrzyciskow()->geometry().bottom(), k.height() - 1);
          k.Nacisnij(kOK);
        },
        linie.join("\r\n"), {kOK}, kOK, rodzaj);
  }

  // ---- around the dialog ----

  // A stay-on-top window of the program steps down while the dialog is shown.
  void oknoNaWierzchu() {
    // The stay-on-top window loses its flag while the dialog is open and gets it back afterwards,
    // still visible.
    QWidget okno;
    okno.setWindowFlag(Qt::WindowStaysOnTopHint);
    okno.show();
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    bool naWierzchuPodczas = true;
    Pokaz(
        [&](TfKomunikat& k) {
          naWierzchuPodczas = okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
          k.Nacisnij(kOK);
        },
        "x", {kOK}, kOK);
    QVERIFY(!naWierzchuPodczas);
    QVERIFY(okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(okno.isVisible());
  }

  // A dialog the hook leaves open ends without an answer instead of waiting for a user.
  void hakZostawiaOtwarte() {
    // The hook answers nothing; the dialog is closed without an answer after the warning that
    // ignoreMessage expects, and KomPytanie returns false.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("zamykam je bez odpowiedzi"));
    TKomunikatyWTescie komunikaty;
    TObslugaOknaTestowaZakres zakres([](QDialog&) {});
    QVERIFY(!KomPytanie("Przerwać?"));
  }
};

namespace {
// Runs at static initialisation, so the class is in the runner's registry before main starts.
const int gRejestracja = ZarejestrujTestGui("TTestKomunikatu", []() -> QObject* { return new TTestKomunikatu; });
}

#include "test_komunikat.moc"
