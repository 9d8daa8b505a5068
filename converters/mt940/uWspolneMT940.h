#pragma once
// What several MT940 dialects read the same way: header values, the side of
// an operation with its reversal mark, numbered sub-fields of the details,
// and the collecting of an operation's details lines for the dialects that
// take them apart only when the operation is written.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/mt940Base.h"
#include "core/uTekst.h"

// --- Pieces of text ----------------------------------------------------------

// Equal texts; a separator of one character compared as a character.
inline bool RowneKrotkie(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.size() != 1 ? a == b : a[0] == b[0]);
}

// The value up to the first separator, or the whole value without one.
std::string Utnij(std::string_view aWartosc, std::string_view aSep);
std::string_view UtnijWidok(std::string_view aWartosc, std::string_view aSep);
// Every character that is not a decimal digit removed.
std::string TylkoCyfry(std::string_view aTekst);

// --- Statement header --------------------------------------------------------

// The balance text after ":60F:" or, on an intermediate opening balance,
// after ":60M:" (both carry the date and the currency at the same places).
std::string TekstSalda60(std::string_view aLinia);
// The text after ":28C:", cut before its first "/" (number/sequence).
std::string NrWyciagu28C(std::string_view aLinia);
// The text after ":28C:"; a number written with its sequence (00012/001)
// gives the two joined (00012001), anything after a second "/" dropped.
std::string NrWyciaguZSekwencja(std::string_view aLinia);
// An account number as the banks print it (PL12 3456-7890 / ...) reduced to
// its digits: every "PL", then every space, "-" and "/" removed.
std::string KontoBezPL(std::string_view aKonto);
// The same into aCel, which keeps its memory (aKonto must not lie in it).
void KontoBezPL(std::string_view aKonto, std::string& aCel);

// --- The ":61:" line -------------------------------------------------------

// The :61: text: what follows the tag on the line (a view into it).
inline std::string_view Tekst61(std::string_view aLinia) { return TekstZaWidok(aLinia, ":61:"); }

// The side of the debit/credit mark that aZnak starts with: C is money in,
// D money out; a reversal turns the side round, so RC (a credit taken back)
// is money out and RD (a debit taken back) money in. Letter case is ignored;
// any other mark counts as money out.
TWinienMa StronaZnaku(std::string_view aZnak);
// The same for the mark at the 1-based position aPoz of aTekst.
TWinienMa StronaZnaku(std::string_view aTekst, long long aPoz);
// What follows the debit/credit mark that stands at position aPoz of a :61:
// text (or line): from aPoz + 1, or from aPoz + 2 after a reversal mark "R"
// in either letter case. Everything a dialect reads at a fixed place after
// the mark (funds code, amount) is read from here, so RC and RD move it by
// one as they should. A view into aTekst.
std::string_view ZaZnakiem(std::string_view aTekst, long long aPoz);
// The same for the mark at the 11th character of the :61: text.
inline std::string_view ZaZnakiemStrony(std::string_view aTekst61) { return ZaZnakiem(aTekst61, 11); }
// The operation date (YYMMDD) of the banks that give it as the year of the
// value date with the month and day of the entry date (characters 1-2 and
// 7-10 of the :61: text). The year is the one that puts it next to the value
// date: a December entry of a January value date falls in the year before,
// a January entry of a December value date in the year after.
std::string DataKsiegowania61(std::string_view aTekst61);
// The amount of the ":61:" line in the MultiCash layout: after the mark,
// without a funds-code character in front (any non-digit, or only "N" when
// aTylkoN), as KwotaDoPrzecinka cuts it, leading zeros dropped.
std::string KwotaOperZR(std::string_view aLinia, bool aTylkoN);

// --- Numbered sub-fields of the details ---------------------------------------

// The value of the sub-field aSep + aKod ("~20"): the text after the marker
// up to the next separator. Empty when the marker is absent (letter case as
// written) or there is no separator.
std::string Podpole(std::string_view aTekst, std::string_view aSep, std::string_view aKod);
std::string_view PodpoleWidok(std::string_view aTekst, std::string_view aSep, std::string_view aKod);

// The two-digit sub-fields of one details line, taken apart in one pass:
// each value as Podpole reads it (the first occurrence of its code, up to
// the next separator). The values are views into the line, which must
// outlive their reading.
class TPodpolaLinii {
 public:
  void Czytaj(std::string_view aLinia, std::string_view aSep);
  // Holds this very text (the same characters at the same place).
  bool Czyta(std::string_view aLinia) const {
    return fLinia.data() != nullptr && aLinia.data() == fLinia.data() && aLinia.size() == fLinia.size();
  }
  void Zapomnij() { fLinia = {}; }
  bool Jest(int aKod) const {
    return fJednymPrzejsciem ? ((fJest[aKod >> 6] >> (aKod & 63)) & 1) != 0 : JestZnacznik(aKod);
  }
  std::string_view Wartosc(int aKod) const {
    if (!fJednymPrzejsciem) return WartoscZnacznika(aKod);
    if (!Jest(aKod)) return {};
    return std::string_view(fLinia.data() + fOd[aKod], fDo[aKod] - fOd[aKod]);
  }
  // The value of the sub-field aKod that goes on with aPrzedrostek ("?63SWRK"),
  // after it: what Podpole gives for the code and aPrzedrostek together
  // when the line holds them; nothing when it does not.
  std::optional<std::string_view> WartoscZa(int aKod, std::string_view aPrzedrostek) const {
    if (!Jest(aKod)) return std::nullopt;  // no marker of the code, none with the prefix
    return WartoscZaZnacznikiem(aKod, aPrzedrostek);
  }
  // Which of the codes 0 to 63 (bit n for code n) the line holds, when the
  // pass found them; all bits set when it did not look.
  std::uint64_t Kody0do63() const { return fJednymPrzejsciem ? fJest[0] : ~std::uint64_t{0}; }
  // The code of the last sub-field that starts on the line; -1 for none.
  int Ostatni() const { return fOstatni; }
  std::string_view Linia() const { return fLinia; }
  std::string_view Sep() const { return fSep; }

 private:
  bool JestZnacznik(int aKod) const;
  std::string_view WartoscZnacznika(int aKod) const;
  std::optional<std::string_view> WartoscZaZnacznikiem(int aKod, std::string_view aPrzedrostek) const;
  std::string_view fLinia;
  std::string fSep;
  // A separator of one character without letter case: the values are
  // found in the pass; any other is looked for code by code, as Podpole does.
  bool fJednymPrzejsciem = false;
  std::uint64_t fJest[2] = {0, 0};
  std::uint32_t fOd[100], fDo[100];
  int fOstatni = -1;
};

// A details line taken apart for as long as it is being read: the hooks
// asked meanwhile for a value of this very line find it there.
class TCzytanePodpola {
 public:
  TCzytanePodpola(TPodpolaLinii& aPodpola, std::string_view aLinia, std::string_view aSep) : fPodpola(aPodpola) {
    fPodpola.Czytaj(aLinia, aSep);
  }
  ~TCzytanePodpola() { fPodpola.Zapomnij(); }
  TCzytanePodpola(const TCzytanePodpola&) = delete;
  TCzytanePodpola& operator=(const TCzytanePodpola&) = delete;

 private:
  TPodpolaLinii& fPodpola;
};

// The value of a two-digit sub-field of aLinia (a view into it): from
// aPodpola when it is reading that line, else found anew.
std::string_view WartoscPodpola(const TPodpolaLinii& aPodpola, std::string_view aLinia, std::string_view aSep,
                                int aKod);

// Appends to aCel the values of the sub-fields of aKody present in the line,
// in the order given, with nothing between them.
void DopiszPodpola(std::string_view aLinia, std::string_view aSep, std::initializer_list<const char*> aKody,
                   std::string& aCel);
template <int... Kody>
void DopiszPodpola(const TPodpolaLinii& aPodpola, std::string& aCel) {
  // Most lines hold none of the codes asked for, or one or two.
  constexpr std::uint64_t szukane = ((Kody < 64 ? std::uint64_t{1} << (Kody & 63) : ~std::uint64_t{0}) | ...);
  if ((szukane & aPodpola.Kody0do63()) == 0) return;
  const auto dopisz = [&](int aKod) {
    if (const std::string_view wartosc = aPodpola.Wartosc(aKod); !wartosc.empty()) aCel.append(wartosc);
  };
  (dopisz(Kody), ...);
}

// --- A sub-field value wrapped onto the next details line ---------------------

// A line that starts neither with the separator nor with a tag carries on
// the value of the sub-field left open at the end of the line before.
class TOtwartePodpole {
 public:
  struct TCiagDalszy {
    std::string kod;         // empty: the line continues nothing
    std::string_view tekst;  // up to the line's first separator, never blank; a view into the line
  };
  TCiagDalszy CiagDalszy(std::string_view aLinia, std::string_view aSep) const {
    if (fKod < 0 || !Kontynuacja(aLinia, aSep)) return {};
    return Dalszy(aLinia, aSep);
  }
  // After a line is read: the last sub-field that starts on it stays open; a
  // continuation line that starts none leaves the open one open.
  void PoLinii(std::string_view aLinia, std::string_view aSep);
  void PoLinii(const TPodpolaLinii& aPodpola);
  void Zamknij() { fKod = -1; }

 private:
  static bool Kontynuacja(std::string_view aLinia, std::string_view aSep) {
    return !aSep.empty() && !RowneKrotkie(aLinia.substr(0, aSep.size()), aSep) && (aLinia.empty() || aLinia[0] != ':');
  }
  TCiagDalszy Dalszy(std::string_view aLinia, std::string_view aSep) const;
  int fKod = -1;  // the code of the open sub-field; -1 for none
};

// A continued value in the usual MultiCash layout: sub-fields 20 to 25 are
// the description, 32 and 33 the name.
inline void DopiszCiagDalszy(const TOtwartePodpole::TCiagDalszy& aCiag, std::string& aOpis, std::string& aNazwa) {
  if (aCiag.kod.size() != 2) return;
  const int kod = (aCiag.kod[0] - '0') * 10 + (aCiag.kod[1] - '0');
  if (kod >= 20 && kod <= 25) aOpis += aCiag.tekst;
  if (kod == 32 || kod == 33) aNazwa += aCiag.tekst;
}

// --- Dialects that read the details when the operation is written -----------

// How the collected details lines are joined.
enum TLaczenieLinii {
  llJednymCiagiem,   // nothing between the lines: a wrapped value goes on as it was
  llCRLFMiedzy,      // CR LF between the lines, none after the last
  llCRLFPoKazdej,    // CR LF after every line
  llSpacjaPoKazdej,  // one space after every line
};

// Collects the details lines of the pending operation into fLinieSzczeg,
// from its ":86:" line up to the line that ends them (KoniecSzczegolow), and
// empties them with the operation. The dialect takes them apart in its
// ZapiszOperacje before the engine's flush.
class TmMT940ZbieraneSzczegoly : public TmMT940Base {
 public:
  TmMT940ZbieraneSzczegoly(IWlasciciel& aOwner, TLaczenieLinii aLaczenie);

 protected:
  void PrzetworzSzczegoly(std::string_view aLinia) override;
  void CzyscOperacje() override;

  std::string fLinieSzczeg;

 private:
  const TLaczenieLinii fLaczenie;
};

// --- Dialects that read the tag lines at fixed positions of the raw line -----

// The own account is the digits of the ":25:" value; the opening balance
// line gives its date at characters 7-12 and its currency at 13-15; the
// ":61:" line gives the operation date from the value date's year and the
// entry date (DataKsiegowania61) and the side by the mark at its 15th
// character; the rate is 1. The details lines are collected. Read the
// amount after the mark with ZaZnakiem(line, POZ_ZNAKU_STRONY).
class TmMT940StalePozycje : public TmMT940ZbieraneSzczegoly {
 public:
  using TmMT940ZbieraneSzczegoly::TmMT940ZbieraneSzczegoly;
  static constexpr long long POZ_ZNAKU_STRONY = 15;

 protected:
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
};

// --- Dialects whose "<"-numbered values run to the end of their line --------

// The details lines carry sub-fields "<20", "<21" ... read line by line, each
// value running to the end of its line (a later sub-field on the same line
// is part of the value before it). The hooks read <20 ... <26 as the
// description, <27 ... <29 as the name, <30 and <31 as the counterparty's
// bank and account number. The header values stand after their tags: the
// own account is the ":25:" value without spaces, the statement number the
// ":28C:" value, the date and currency those of the opening balance; the
// operation date is the value date; the rate is 1.
class TmMT940PodpolaDoKoncaLinii : public TmMT940Base {
 public:
  using TmMT940Base::TmMT940Base;

 protected:
  std::string PobierzSeparator(std::string_view aLinia) override;
  std::string PobierzNrWyciagu(std::string_view aLinia) override;
  std::string PobierzNrKonta(std::string_view aLinia) override;
  std::string PobierzWalute(std::string_view aLinia) override;
  std::string PobierzDateOtwarcia(std::string_view aLinia) override;
  std::string PobierzDateOper(std::string_view aLinia) override;
  std::string PobierzKursOper(std::string_view aLinia) override;
  std::string PobierzNrBankuOd(std::string_view aLinia) override;
  std::string PobierzIdentKontaOd(std::string_view aLinia) override;
  std::string PobierzOpis20(std::string_view aLinia) override;
  std::string PobierzOpis21(std::string_view aLinia) override;
  std::string PobierzOpis22(std::string_view aLinia) override;
  std::string PobierzOpis23(std::string_view aLinia) override;
  std::string PobierzOpis24(std::string_view aLinia) override;
  std::string PobierzOpis25(std::string_view aLinia) override;
  std::string PobierzOpis26(std::string_view aLinia) override;
  std::string PobierzNazweKontrah1(std::string_view aLinia) override;
  std::string PobierzNazweKontrah2(std::string_view aLinia) override;
  std::string PobierzNazweKontrah3(std::string_view aLinia) override;

  // The pieces of <30 and <31 the line carries; once both are known the
  // counterparty's account is built with its check digits, again only when
  // a piece came, so that a number that cannot take them is reported once.
  void ZlozKontoOd(std::string_view aLinia);
  // Appends the description pieces <20 up to <19 + aIleOpisow and the name
  // pieces <27 ... <29 that the line carries, with nothing between them.
  void DopiszOpisINazwe(std::string_view aLinia, int aIleOpisow);
};
