/*
 * Shows the message layer's errors, notices, questions and reports with standard Qt boxes and a
 * plain read-only text dialog. Each one is parented to the program's active window and titled with
 * the application name. Every text goes through TekstKomunikatu first, so CR LF and a lone CR both
 * reach the widgets as single line breaks.
 */
#include "gui/uKomunikatyProste.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/oShowRaportRtf.h"

namespace {

// Null when none of the program's windows is active; the boxes then open without a parent.
QWidget* Rodzic() { return QApplication::activeWindow(); }

QString Tytul() { return QApplication::applicationName(); }

}  // namespace

QString TekstKomunikatu(const std::string& aTekst) {
  QString tekst = QString::fromStdString(aTekst);
  // CR LF goes first so that the next pass sees only lone CRs: "a\r\nb" gives one break, not two.
  tekst.replace("\r\n", "\n");
  tekst.replace('\r', '\n');
  return tekst;
}

// The size argument is not used by these standard boxes.
void TKomunikatyProste::Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int) {
  switch (aRodzaj) {
    case kBlad: QMessageBox::critical(Rodzic(), Tytul(), TekstKomunikatu(aTekst)); break;
    case kPytanie:  // a question shown as a message has nothing to answer
    case kInformacja: QMessageBox::information(Rodzic(), Tytul(), TekstKomunikatu(aTekst)); break;
  }
}

bool TKomunikatyProste::Zapytaj(const std::string& aTekst, int) {
  // The buttons are added with Polish captions. Enter answers Tak as the default button, and
  // Escape answers Nie; only a click on Tak gives true.
  QMessageBox pytanie(QMessageBox::Question, Tytul(), TekstKomunikatu(aTekst), QMessageBox::NoButton, Rodzic());
  QPushButton* tak = pytanie.addButton("Tak", QMessageBox::YesRole);
  QPushButton* nie = pytanie.addButton("Nie", QMessageBox::NoRole);
  pytanie.setDefaultButton(tak);
  pytanie.setEscapeButton(nie);
  pytanie.exec();
  return pytanie.clickedButton() == tak;
}

// The dialog is modal and lives on the stack, so the call returns only after the user closes it.
void TKomunikatyProste::PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) {
  TfRaportProsty okno(aRaport.poz(), aTytul, Rodzic());
  okno.exec();
}

TfRaportProsty::TfRaportProsty(const std::vector<std::string>& aLinie, const std::string& aTytul, QWidget* aRodzic)
    : QDialog(aRodzic) {
  setWindowTitle(QString::fromStdString(aTytul));
  Tekst = new QPlainTextEdit(this);
  Tekst->setReadOnly(true);
  Tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList linie;
  // Each report line is normalised on its own, so a CR inside one line splits it into more lines
  // in the box.
  for (const auto& l : aLinie) linie << TekstKomunikatu(l);
  Tekst->setPlainText(linie.join('\n'));

  auto* przyciski = new QDialogButtonBox(this);
  przyciski->addButton("Zamknij", QDialogButtonBox::RejectRole);
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(Tekst);
  uklad->addWidget(przyciski);
  resize(700, 450);
}
