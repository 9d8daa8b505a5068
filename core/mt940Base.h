#pragma once
// The MT940 engine: reads a statement line by line, recognises the field
// tags and calls the dialect's hooks, which cut the values out of the lines.
// Each operation becomes one import line, written at once to the output file
// or kept per own account until the end.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/oShowRaportRtf.h"
#include "core/uKontrolaSald.h"
#include "core/uListaPlikImp.h"
#include "core/uUslugi.h"

class TCzytnikLinii;
class TPlikWyjsciowy;

class TmMT940Base {
 public:
  explicit TmMT940Base(IWlasciciel& aOwner);
  virtual ~TmMT940Base();
  TmMT940Base(const TmMT940Base&) = delete;
  TmMT940Base& operator=(const TmMT940Base&) = delete;

  // Checks the names before a conversion; shows its own message when not.
  bool PlikiOk(const std::string& APlikOd, const std::string& APlikDo);
  // Converts the whole input (opened by the caller). aWyjscie is the output
  // file, or the output folder when aWielePlikow is set. False when a line
  // raised an error or the user aborted.
  bool PrzetworzPlik(TCzytnikLinii& aWejscie, const std::string& aWyjscie, bool aWielePlikow);

  bool WalutaJestWNagl() const { return fWalutaJestWNagl; }
  void WalutaJestWNagl(bool a) { fWalutaJestWNagl = a; }
  bool SeparatorJestDef() const { return fSeparatorJestDef; }
  void SeparatorJestDef(bool a) { fSeparatorJestDef = a; }
  bool WalutaJestWPoz() const { return fWalutaJestWPoz; }
  void WalutaJestWPoz(bool a) { fWalutaJestWPoz = a; }
  bool WalutaJestWNaglOper() const { return fWalutaJestWNaglOper; }
  void WalutaJestWNaglOper(bool a) { fWalutaJestWNaglOper = a; }
  bool InnyTAG() const { return fInnyTAG; }
  void InnyTAG(bool a) { fInnyTAG = a; }

  // What the conversion wrote: its lines and files.
  TZapisano Zapisano() const;
  const TfShowRaportRtf& Raport() const { return *fRaportRtf; }
  bool Przerwano() const { return fPrzerwano; }

 protected:
  // --- Hooks: "line" is the raw input line, untrimmed ---------------------
  virtual void PrzetworzSzczegoly(std::string_view aLinia);
  virtual std::string PobierzSeparator(std::string_view aLinia);
  virtual std::string PobierzNrWyciagu(std::string_view aLinia);
  virtual std::string PobierzNrKonta(std::string_view aLinia);
  virtual std::string PobierzWalute(std::string_view aLinia);
  virtual std::string PobierzDateOper(std::string_view aLinia);
  virtual TWinienMa PobierzStroneOper(std::string_view aLinia);
  virtual std::string PobierzKwoteOper(std::string_view aLinia);
  virtual std::string PobierzNrBankuOd(std::string_view aLinia);
  virtual std::string PobierzIdentKontaOd(std::string_view aLinia);
  virtual std::string PobierzKontoOd(std::string_view aLinia);
  virtual std::string PobierzOpis20(std::string_view aLinia);
  virtual std::string PobierzOpis21(std::string_view aLinia);
  virtual std::string PobierzOpis22(std::string_view aLinia);
  virtual std::string PobierzOpis23(std::string_view aLinia);
  virtual std::string PobierzOpis24(std::string_view aLinia);
  virtual std::string PobierzOpis25(std::string_view aLinia);
  virtual std::string PobierzOpis26(std::string_view aLinia);
  virtual std::string PobierzNazweKontrah1(std::string_view aLinia);
  virtual std::string PobierzNazweKontrah2(std::string_view aLinia);
  virtual std::string PobierzNazweKontrah3(std::string_view aLinia);
  virtual std::string PobierzKursOper(std::string_view aLinia);
  virtual std::string PobierzDateOtwarcia(std::string_view aLinia);
  virtual std::string PobierzAdresKontrah(std::string_view aLinia);
  virtual void PrzetworzLinie(std::string_view aLinia);
  virtual std::string RozwinDate(std::string_view aData);
  virtual void AnalizujLinie(std::string_view aLinia);
  virtual void CzyscOperacje();
  virtual void ZapiszOperacje();

  // --- Helpers for the engine and the dialects ------------------------------
  bool WalutaPLN() const;
  TKwota KonwertujKwote(const std::string& aTekst, const std::string& aEtykieta);
  TData KonwertujDate(const std::string& aTekst, const std::string& aEtykieta);
  int KonwertujLiczbe(const std::string& aTekst, const std::string& aEtykieta);
  // The counterparty's account as an NRB: the check digits in front of the
  // basic number (bank code and account). A number with anything but digits
  // in it has none: it is kept as written, the report says so, and the
  // conversion goes on.
  std::string KontoNRB(const std::string& aNumerPodstawowy);
  // Flushes the pending operation, if there is one.
  void ZapiszOczekujaca();
  // The line in the code page of the import file: KonwertujZnaki from column
  // aZ to aNa, into the engine's own line buffer, kept from line to line.
  // Converting that line again converts it where it stands. A dialect
  // converts every line of its file the same way: once it has asked for an
  // input line, the reader converts the lines after it as it reads them, and
  // those come back as they are.
  std::string_view Przekodowana(std::string_view aLinia, int aZ, int aNa) {
    if (fLiniaPrzekodowana && aZ == fZCzytnika && aNa == fNaCzytnika && aLinia.data() == fLiniaCzytnika.data() &&
        aLinia.size() == fLiniaCzytnika.size())
      return aLinia;
    return PrzekodowanaKopia(aLinia, aZ, aNa);
  }

  IWlasciciel& fOkno;
  bool fWalutaJestWNagl = false;
  bool fSeparatorJestDef = false;
  bool fWalutaJestWPoz = false;
  bool fWielePlikow = false;
  TListaPlikImp fListaPlikImp;
  bool fWalutaJestWNaglOper = false;
  bool fInnyTAG = false;
  int fLp = 0;
  std::unique_ptr<TfShowRaportRtf> fRaportRtf;
  std::string fNrKontaWlasciciela;
  std::string fNrBankuWlasciciela;
  std::string fNrWyciagu;
  std::string fWaluta;
  std::string fDataOper;
  TWinienMa fStronaOper = wmKredyt;
  std::string fKwotaOper;
  bool fTerazSzczegoly = false;
  std::string fNrBankuOd;
  std::string fIdentKontaOd;
  std::string fKontoOd;
  std::string fSep;
  std::string fOpisOper;
  std::string fNazwaKontrah;
  std::string fAdresKontrah;
  std::string fLiniaDoZapisu;
  std::string fKursOper;
  std::string fDataOtwarcia;
  std::unique_ptr<TPlikWyjsciowy> fPlikTo;
  std::string fKontoOdWirt;

 private:
  void RaportujBladKonwersji(const char* aRodzaj, const std::string& aEtykieta);
  // Fields 1 to 8 of the import line, which the statement gives: their text
  // is made once per statement, and what did not convert is reported for
  // every operation, as if it had been converted again.
  const std::string& PolaWyciagu();
  struct TPolaWyciagu {
    std::string dataOtwarcia, nrWyciagu, nrBanku;  // what the text was made of
    bool dataJest = false, nrJest = false;
    bool zrobione = false;
    unsigned zmiany = 0;  // fZmianyWyciagu when the texts were last compared
    std::string tekst;
  } fPolaWyciagu;
  // The rate, mostly the same text for every operation, converted once for
  // as long as it stays the same; a failure is reported for each operation.
  TKwota KursOperacji();
  struct TKurs {
    std::string tekst;
    std::optional<TKwota> kurs;
    bool zrobiony = false;
  } fKurs;
  // The field "Data operacji" the same way, for the operations of one day.
  const std::string& PoleDatyOper();
  struct TPoleDaty {
    std::string dataOper;
    bool jest = false, zrobione = false;
    std::string tekst;
  } fPoleDatyOper;
  // How many times the header lines have set fDataOtwarcia, fNrWyciagu and
  // fNrBankuWlasciciela, which only the engine sets: PolaWyciagu compares
  // them only after a change.
  unsigned fZmianyWyciagu = 0;
  // An operation opened by ":61:" that has not been flushed yet.
  bool fOperacjaOczekuje = false;
  // Each statement's operations must lead from its opening balance to its
  // closing one; a statement that does not add up is reported.
  TKontrolaSald fKontrolaSald;
  // The last ":25:" began a statement that has seen neither its closing
  // balance nor its trailer.
  bool fWyciagBezZakonczenia = false;
  bool fPrzerwano = false;
  std::string fLinia;  // a line converted to the import file's code page (Przekodowana)
  // The input of the conversion, its line being processed, and whether the
  // reader converted that line (Przekodowana).
  TCzytnikLinii* fCzytnik = nullptr;
  std::string_view fLiniaCzytnika;
  bool fLiniaPrzekodowana = false;
  bool fCzytnikPrzekodowuje = false;  // the reader converts what it reads
  int fZCzytnika = -1, fNaCzytnika = -1;  // from which code page to which
  // Przekodowana for a line the reader did not convert.
  std::string_view PrzekodowanaKopia(std::string_view aLinia, int aZ, int aNa);
};

// A line that ends the details of an operation: a closing balance, another
// field tag than ":86:" at the start of the line (":20:", ":64:", ":65:" ...),
// the "-" trailer of a statement, or a line of nothing but framing bytes
// (SOH, ETX) and blanks.
bool KoniecSzczegolow(std::string_view aLinia);

// Amount text as the ":61:" line carries it: up to two decimal digits after
// the first ","; without a "," the leading run of digits.
std::string KwotaDoPrzecinka(std::string_view aTekst);
std::string_view KwotaDoPrzecinkaWidok(std::string_view aTekst);
