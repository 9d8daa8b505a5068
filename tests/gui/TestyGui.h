#pragma once
// Shared pieces of the window tests: the registry of test classes that
// main runs, a window whose file dialogs the test answers, a BGŻ statement
// with its import file worked out by hand, and a helper that deals with a
// modal window once it is open.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gui/oMainWindow.h"
#include "tests/support/TestSupport.h"

// The registry of test classes that main_gui.cpp runs.
int ZarejestrujTestGui(const char* aNazwa, QObject* (*aFabryka)());
#define ZAREJESTRUJ_TEST_GUI(Klasa) \
  static const int rejestracja##Klasa = ZarejestrujTestGui(#Klasa, []() -> QObject* { return new Klasa; })

// The main window with its dialogs answered by the test.
class TOknoDoTestow : public TfMainWindow {
 public:
  using TfMainWindow::TfMainWindow;

  QString fPlikDoWybrania;     // the file "chosen" in a file dialog; empty cancels it
  QString fKatalogDoWybrania;  // the folder "chosen"; empty cancels it
  int fDialogiPlikow = 0;
  QString fFiltrDialogu;       // the filter the last file dialog opened on
  QString fKatalogDialogu;     // the folder it opened in
  QString fStartKatalogu;      // where the folder dialog started

 protected:
  QString PokazDialogPliku(QFileDialog& aDialog) override {
    ++fDialogiPlikow;
    fFiltrDialogu = aDialog.selectedNameFilter();
    fKatalogDialogu = aDialog.directory().absolutePath();
    return fPlikDoWybrania;
  }
  QString PokazDialogKatalogu(const QString& aStart) override {
    fStartKatalogu = aStart;
    return fKatalogDoWybrania;
  }
};

// Calls aDzialanie with the first modal window of type T as soon as one is
// open (a modal window blocks the test's own code until it closes). The
// watch ends with aKontekst.
template <typename T>
void GdyModalne(QObject* aKontekst, std::function<void(T*)> aDzialanie) {
  auto* zegar = new QTimer(aKontekst);
  zegar->setInterval(5);
  QObject::connect(zegar, &QTimer::timeout, [zegar, aDzialanie] {
    if (T* okno = qobject_cast<T*>(QApplication::activeModalWidget())) {
      zegar->stop();
      zegar->deleteLater();
      aDzialanie(okno);
    }
  });
  zegar->start();
}

// A BGŻ statement file (Windows-1250) of two statements and three
// operations, and the import file it converts into.
std::string WyciagBgz();
std::string ImportBgz();
