#pragma once
// A plain binding of the message layer on standard message boxes, until the
// program's own message dialog takes its place.

#include <QDialog>
#include <string>
#include <vector>

#include "core/uUslugi.h"

class QPlainTextEdit;

class TKomunikatyProste : public IKomunikaty {
 public:
  void Pokaz(TRodzajKomunikatu aRodzaj, const std::string& aTekst, int aRozmiar) override;
  bool Zapytaj(const std::string& aTekst, int aRozmiar) override;
  void PokazRaport(const TfShowRaportRtf& aRaport, const std::string& aTytul) override;
};

// A report shown as its plain lines in a read-only text box.
class TfRaportProsty : public QDialog {
  Q_OBJECT

 public:
  TfRaportProsty(const std::vector<std::string>& aLinie, const std::string& aTytul, QWidget* aRodzic = nullptr);
  QPlainTextEdit* Tekst = nullptr;
};

// Message text for a Qt widget: UTF-8, line breaks of any kind as "\n".
QString TekstKomunikatu(const std::string& aTekst);
