#pragma once
// MT940 (BPH), the first-generation MT940 converter, and the base of the
// converters built on it. It reads the whole statement file into one text and
// then cuts that text into operation blocks by their tags; each value stands
// at a fixed position of the block or in a numbered sub-field of its details.
// One import line per operation goes straight to the output; there is no
// report, problems are told through messages.
//
// The text is held once. Statements, blocks and details are views into it,
// and cutting a block only moves the start of the view, so a file costs time
// and memory in proportion to its size however many operations it holds.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/uData.h"
#include "core/uKontrolaSald.h"
#include "core/uKonwerterWlasny.h"
#include "core/uKwota.h"

struct TPolaLiniiImp;

// An amount as the ":61:" field writes it, from the start of aTekst: its
// digits, then a comma and every digit after it. It ends at the first other
// character, so "100,5N" is 100,5 and an amount without a comma keeps all its
// digits; a comma with no digit after it leaves the whole units. With
// aSpacje, spaces between the digits are dropped. Returns the amount text
// (empty when no digit stands there) and where in aTekst the amount ended.
struct TKwotaPola {
  std::string tekst;
  std::size_t koniec = 0;
};
TKwotaPola CzytajKwote(std::string_view aTekst, bool aSpacje = false);

class TPrzepiszDoPlikMT940 : public TKonwerterA {
 public:
  using TKonwerterA::TKonwerterA;

  bool Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) override;

 protected:
  // The operations a format may change, in the order the converters share.
  // aTekst is the text of the file or of one statement, aBlok one operation
  // block (what follows its ":61:" up to the next operation or the closing
  // balance).

  // Cuts block aNr out of aTekst and moves aTekst on to what follows it.
  virtual void PobierzBlokOperacji(std::string_view& aTekst, int aNr, std::string_view& aBlok);
  virtual std::string PobierzNrKonta(std::string_view aTekst);
  virtual std::string PobierzDateOper(std::string_view aBlok);
  virtual std::string PobierzNrWyciagu(std::string_view aTekst);
  virtual std::string PobierzKwoteOper(std::string_view aBlok);
  virtual std::string_view PobierzSzczegoly(std::string_view aBlok);
  virtual std::string PobierzKontoOd(std::string_view aBlok);
  virtual std::string RozwinDate(std::string_view aRRMMDD);
  virtual void UstawZakresDat(int aNr, TData aData);
  virtual void UstalZakresDat(std::string_view aTekst);
  virtual std::string PobierzOpis(std::string_view aBlok);
  virtual std::string PobierzNrBanku(std::string_view aKonto);
  virtual std::string PobierzNazweKontrah(std::string_view aBlok);
  virtual std::string PobierzNazweKontrah2(std::string_view aBlok);
  virtual bool CzyObciazenie(int aPoz, std::string_view aBlok);
  virtual void Cp852NaCp1250(std::string& aTekst);
  virtual std::string PobierzDodInfo(std::string_view aBlok);
  virtual std::string PobierzAdresKontrah(std::string_view aBlok);
  virtual std::string PobierzKodGVC(std::string_view aBlok);
  virtual std::string PobierzSeparator(std::string_view aTekst);
  virtual std::string PobierzWalute(std::string_view aTekst);
  virtual std::string PobierzKodSWIFT(std::string_view aBlok);

  // 1-based position of the amount in the block. Here a funds-code letter
  // stands between the side mark and the amount.
  virtual long long PozycjaKwoty(std::string_view aBlok);

  // --- What the converters of the family change besides -------------------

  // The values of one operation's line besides those every converter of the
  // family takes alike (PolaOperacji).
  virtual void UzupelnijLinie(TPolaLiniiImp& aPola, std::string_view aBlok);
  // A block that gets no line.
  virtual bool PominBlok(std::string_view) { return false; }

  // --- Steps the converters share ------------------------------------------

  // The header values of one statement.
  struct TNaglowekWyciagu {
    std::string kodBanku;
    std::string nrWyciagu;  // as the statement writes it
    bool pln = false;       // the statement's currency is PLN
  };

  // Reads every input line into aTekst (with CR LF after each when
  // aZLamaniem), converts its letters and takes the separator; counts into
  // aIle the lines that contain aLiczony. False when the user aborted or the
  // text cannot be converted (that has been said).
  bool WczytajPlik(TCzytnikLinii& aWejscie, std::string& aTekst, bool aZLamaniem, std::string_view aLiczony,
                   int& aIle);
  // Runs the conversion steps; an error none of them expected is said as
  // "Błąd konwersji." and fails the conversion.
  static bool Konwertuj(const std::function<bool()>& aKroki);
  // One statement: its header values, then one line per operation block;
  // its balances are checked against the lines written. aPoWyciagu is the
  // text that follows it, where a statement cut at its closing-balance tag
  // has the balance's value. False when a line could not be written.
  bool ZapiszWyciag(std::string_view aWyciag, TPlikWyjsciowy& aWyjscie, std::string_view aPoWyciagu = {});
  // Position right after the side mark at aPoz: one further after a
  // reversal, whose mark is "R" followed by the side it takes back.
  static long long ZaZnakiemStrony(std::string_view aBlok, int aPoz);
  // The sub-field aKod (two digits) of the details: the text after fSep + aKod
  // up to the next fSep or the end of the details; nothing when it is absent.
  std::optional<std::string_view> Podpole(std::string_view aSzczegoly, std::string_view aKod) const;
  // "Przychód"/"Rozchód" and their PLN columns from the amount text; an amount
  // that does not convert leaves them 0.
  static void UstawKwoty(TPolaLiniiImp& aPola, std::string_view aKwota, bool aDebet, bool aPLN);
  // Number of operations (":61:" tags) in the text.
  static int LiczOperacje(std::string_view aTekst);

  TNaglowekWyciagu fNaglowek;  // of the statement being converted
  int fLp = 0;           // input lines read
  int fIloscPrzelew = 0;  // operations of the statement being converted
  TData fDataOd;         // earliest operation date of the statement
  TData fDataDo;         // latest operation date of the statement
  std::string fSep;      // sub-field separator of the details

 private:
  bool WczytajTekst(TCzytnikLinii& aWejscie, std::string& aTekst, bool aZLamaniem, std::string_view aLiczony,
                    int& aIle);
  // The values every converter of the family takes alike: statement dates,
  // number and bank code, rate 1, the operation date.
  TPolaLiniiImp PolaOperacji(std::string_view aBlok);
  // The statement number of the next line: its text as an integer, or, when
  // it is none, one more than the last number given that way.
  std::int64_t NumerWyciagu(std::string_view aTekstNumeru);
  // The operation date of the block, or the previous operation's when the
  // block's does not convert.
  TData DataOperacji(std::string_view aBlok);
  // Writes the line; a write error is said once and ends the conversion.
  static bool ZapiszLinie(TPlikWyjsciowy& aWyjscie, const TPolaLiniiImp& aPola);

  // The sub-fields of aKody present in the details, in that order, each
  // followed by a space but the last of the list; with aBezPodwojnych every
  // pair of spaces is then deleted.
  std::string ZbierzPodpola(std::string_view aSzczegoly, std::initializer_list<const char*> aKody,
                            bool aBezPodwojnych) const;

  // Each statement's lines must lead from its opening balance to its closing
  // one; what does not add up is said once, at the end.
  void SprawdzSalda(std::string_view aWyciag, std::string_view aPoWyciagu, const std::string& aKonto);

  std::int64_t fOstatniNrWyciagu = 0;
  TData fPoprzedniaData;
  TKontrolaSald fKontrolaSald;
};

// The statements of a file, one after another: each runs up to and including
// its closing balance tag (":62F:" or ":62M:"); what follows the last one is
// one more statement, without a closing balance.
bool NastepnyWyciag(std::string_view& aReszta, std::string_view& aWyciag);
