#pragma once
// The CSV engine: reads the whole input into a table first (TCsvFile), then
// walks its rows. A dialect says through the hooks which rows are statement
// headers and which are operations, and where each value stands; the engine
// fixes the order of the calls, cleans every returned text, converts texts to
// numbers and dates (listing failures in the report) and writes one import
// line per operation row, into one file or one file per own account.

#include <memory>
#include <optional>
#include <string>

#include "core/CSVFile.h"
#include "core/oShowRaportRtf.h"
#include "core/uListaPlikImp.h"
#include "core/uUslugi.h"

class TPlikWyjsciowy;

// The longest field the CSV converters take from a file (bytes).
inline constexpr std::size_t MAKS_POLE_CSV = 1 << 16;

// Said when no row of the file is a statement header or an operation.
inline constexpr const char* TEKST_BRAK_WIERSZY = "Plik nie zawiera wierszy wyciągu w wybranym formacie: ";

class TCSVBase {
 public:
  explicit TCSVBase(IWlasciciel& aOwner);
  virtual ~TCSVBase();
  TCSVBase(const TCSVBase&) = delete;
  TCSVBase& operator=(const TCSVBase&) = delete;

  // Checks the names before a conversion; shows its own message when not.
  bool PlikiOk(const std::string& APlikOd, const std::string& APlikDo);
  // Converts APlikFrom into aPlikTo (a folder when aWielePlikow is set).
  // Returns true; errors other than failed conversions reach the caller.
  bool PrzteworzPlik(const std::string& APlikFrom, const std::string& aPlikTo, char aSepCSV, bool aWielePlikow);

  // Conversions of the texts; a failure is listed in the report and gives 0.
  TKwota TransCurr(const std::string& aTekst, const std::string& aOpis);
  TData TransDate(const std::string& aTekst, const std::string& aOpis);
  int TransInt(const std::string& aTekst, const std::string& aOpis);

  bool WielePlikow() const { return fWielePlikow; }
  void WielePlikow(bool a) { fWielePlikow = a; }
  // What the conversion wrote: its lines and files.
  TZapisano Zapisano() const;
  const TfShowRaportRtf& Raport() const { return *fRaportRtf; }

 protected:
  // --- Hooks, in the order of their slots. "aWiersz" is the row, from 0. ----
  virtual std::string PobierzDateOd(int aWiersz);
  virtual std::string PobierzDateDo(int aWiersz);
  virtual std::string PobierzNrWyciagu(int aWiersz);
  virtual std::string PobierzNrKonta(int aWiersz);
  virtual std::string PobierzNrBanku(int aWiersz);
  virtual std::string PobierzWalute(int aWiersz);
  virtual std::string PobierzDateOper(int aWiersz);
  virtual TWinienMa PobierzStroneOper(int aWiersz) = 0;
  virtual std::string PobierzKwoteOper(int aWiersz);
  virtual std::string PobierzKontoOd(int aWiersz);
  virtual std::string PobierzOpis(int aWiersz);
  virtual std::string PobierzNazweKontrah(int aWiersz);
  virtual std::string PobierzAdresKontrah(int aWiersz);
  virtual std::string PobierzKursOper(int aWiersz);
  virtual std::string PobierzLp(int aWiersz);
  virtual TKwota KorygujKwote(TKwota aKwota);
  virtual std::string PobierzDodInfo(int aWiersz);
  virtual std::string PrzygotujDate(const std::string& aData);
  // Rewrites the finished import line where it stands.
  virtual void PrzygotujLinie(std::string& aLinia);
  virtual bool CzyNaglowek(int aWiersz) = 0;
  virtual bool CzyOperacja(int aWiersz) = 0;
  virtual bool CzyStopka(int aWiersz) = 0;
  virtual bool CzyNaglowekDodatkowy(int aWiersz);
  virtual void CzytajNaglowekDodatkowy(int aWiersz);
  virtual bool PrzetworzWiersze();
  virtual void CzytajNaglowek(int aWiersz);
  virtual void CzytajOperacje(int aWiersz);
  virtual void CzytajStopke(int aWiersz);
  virtual void CzyscOperacje();

  // --- Helpers for the engine and the dialects -------------------------------
  // The raw field, quote characters included; empty when absent.
  std::string PobierzPole(int aWiersz, int aKolumna) const;
  int LiczbaWierszy() const;
  static std::string UsunCudzyslowy(std::string aTekst);
  static std::string UsunSpacje(std::string aTekst);
  bool WalutaPLN() const;
  void ZapiszOperacje();

  bool fWielePlikow = false;
  TListaPlikImp fListaPlikImp;
  IWlasciciel& fOkno;
  std::unique_ptr<TCsvFile> fCSVFile;
  std::unique_ptr<TPlikWyjsciowy> fPlikTo;
  std::string fPlikFromPath;
  char fSepCSV = ',';
  std::unique_ptr<TfShowRaportRtf> fRaportRtf;
  std::string fDataOd;
  std::string fDataDo;
  std::string fNrWyciagu;
  std::string fNrKontaWlasciciela;
  std::string fNrBankuWlasciciela;
  std::string fWaluta;
  std::string fDataOper;
  TWinienMa fStronaOper = wmKredyt;
  std::string fKwotaOper;
  std::string fKontoOd;
  std::string fOpisOper;
  std::string fNazwaKontrah;
  std::string fAdresKontrah;
  std::string fLiniaDoZapisu;
  std::string fKursOper;
  std::string fLp;
  std::string fDodInfo;

 private:
  void RaportujBlad(const char* aRodzaj, const std::string& aOpis);
  // TransDate and TransInt, telling a value that did not convert.
  std::optional<TData> Data(const std::string& aTekst, const std::string& aOpis);
  std::optional<int> Liczba(const std::string& aTekst, const std::string& aOpis);
  const std::string& PolaWyciagu();
  struct TPolaWyciagu {
    std::string dataOd, dataDo, nrWyciagu;  // what the text was made of
    std::string tekst;
    bool dobre = false;
  } fPolaWyciagu;
};
