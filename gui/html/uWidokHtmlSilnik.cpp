// The report's HTML view on the web engine: the module that the report window
// loads the first time it shows a report (see gui/uWidokHtml.h).

#include <QPointer>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "gui/uWidokHtml.h"

namespace {

// The page shows one document of our own and nothing else.
class TStronaRaportu : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;
  // The only address navigation may reach; Wczytaj stores it before loading.
  QUrl fDokument;

 protected:
  // Link clicks, redirects and scripts leading anywhere else are refused, while the document's own
  // load passes because its address was stored first.
  bool acceptNavigationRequest(const QUrl& aAdres, NavigationType, bool) override { return aAdres == fDokument; }
  // Script errors are not the user's business.
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

class TWidokHtml : public IWidokHtml {
 public:
  explicit TWidokHtml(QWidget* aRodzic) : fWidok(new QWebEngineView(aRodzic)) {
    fWidok->setObjectName("WB_Raport");
    fWidok->setContextMenuPolicy(Qt::NoContextMenu);
    // The page is parented to the view, so deleting the view also deletes the page.
    fStrona = new TStronaRaportu(QWebEngineProfile::defaultProfile(), fWidok);
    QWebEngineSettings* ustawienia = fStrona->settings();
    ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    ustawienia->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    ustawienia->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    ustawienia->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    fWidok->setPage(fStrona);
    // With the view as context, both connections drop when the view is destroyed, so the captured
    // this is never used afterwards.
    QObject::connect(fStrona, &QWebEnginePage::loadFinished, fWidok, [this](bool aOk) { Zglos(aOk); });
    QObject::connect(fStrona, &QWebEnginePage::renderProcessTerminated, fWidok,
                     [this](QWebEnginePage::RenderProcessTerminationStatus aStan, int) {
                       // A render process that crashes or is killed is reported to the caller as a
                       // failed load.
                       if (aStan != QWebEnginePage::NormalTerminationStatus) Zglos(false);
                     });
  }

  // If the parent widget has already destroyed the view, the QPointer is null and deleting it does
  // nothing.
  ~TWidokHtml() override { delete fWidok.data(); }

  QWidget* Kontrolka() override { return fWidok; }

  void UstawPoWczytaniu(std::function<void(bool)> aPoWczytaniu) override { fPoWczytaniu = std::move(aPoWczytaniu); }

  void Wczytaj(const QUrl& aAdres) override {
    fStrona->fDokument = aAdres;
    fStrona->load(aAdres);
  }

  void UruchomSkrypt(const QString& aSkrypt, std::function<void(const QVariant&)> aWynik) override {
    // The result callback may be empty; the wrapper then discards the value.
    fStrona->runJavaScript(aSkrypt, [aWynik](const QVariant& aWartosc) {
      if (aWynik) aWynik(aWartosc);
    });
  }

  void Drukuj(QPrinter& aDrukarka, std::function<void(bool)> aKoniec) override {
    // Printing through a printer paints the engine's pages as pictures; a PDF
    // file made by the engine itself keeps its text searchable.
    if (aDrukarka.outputFormat() == QPrinter::PdfFormat && !aDrukarka.outputFileName().isEmpty()) {
      // Single-shot connections fire for one print and then disconnect, so callbacks from earlier
      // Drukuj calls are never called again.
      QObject::connect(
          fStrona, &QWebEnginePage::pdfPrintingFinished, fWidok,
          [aKoniec](const QString&, bool aOk) { aKoniec(aOk); }, Qt::SingleShotConnection);
      fStrona->printToPdf(aDrukarka.outputFileName(), aDrukarka.pageLayout(), aDrukarka.pageRanges());
      return;
    }
    QObject::connect(
        fWidok, &QWebEngineView::printFinished, fWidok, [aKoniec](bool aOk) { aKoniec(aOk); },
        Qt::SingleShotConnection);
    fWidok->print(&aDrukarka);
  }

 private:
  void Zglos(bool aOk) {
    if (fPoWczytaniu) fPoWczytaniu(aOk);
  }

  QPointer<QWebEngineView> fWidok;
  TStronaRaportu* fStrona = nullptr;
  std::function<void(bool)> fPoWczytaniu;
};

}  // namespace

// Exported with C linkage so the report window can find it by its plain name; a constructor
// exception gives nullptr, and its message goes to aBlad when aBlad is not null.
extern "C" Q_DECL_EXPORT IWidokHtml* mt940zk_UtworzWidokHtml(QWidget* aRodzic, QString* aBlad) {
  try {
    return new TWidokHtml(aRodzic);
  } catch (const std::exception& e) {
    if (aBlad) *aBlad = QString::fromUtf8(e.what());
    return nullptr;
  }
}
