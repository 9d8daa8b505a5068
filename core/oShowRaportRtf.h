#pragma once
// The conversion report: what went wrong while a statement was converted.
// Every entry shows twice: as rows of an HTML document (a table per section
// with a time column, shading, error rows and a collapsible title) and as a
// plain list of lines, which the console prints and the window falls back to.
// The window itself lives in the desktop program; here is the model and the
// document it shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/uData.h"

inline constexpr const char* TEKST_BANERU_BLEDU = "Wystąpiły problemy. Zapoznaj się z raportem!";
inline constexpr const char* LINIA_SEPARATORA = "-----------------------------------------------------";  // 53
inline constexpr const char* KROTKA_LINIA_SEPARATORA = "-----";

// Entries of one kind (the same text but for a line number or a value):
// the first LIMIT of a kind pass, the rest are only counted, so that a file
// of garbage cannot make a report of millions of entries.
class TLimitWpisow {
 public:
  static constexpr long long LIMIT = 1000;
  // Whether one more entry of the kind may be added.
  bool Przyjmij(const std::string& aRodzaj);
  // One text per kind that had more than the limit, in the order the kinds
  // first came ("<kind>: … i 484 816 dalszych błędów tego rodzaju"); the
  // counts start again.
  std::vector<std::string> Podsumowanie();

 private:
  struct TRodzaj {
    std::string nazwa;
    long long przyjete = 0, pominiete = 0;
  };
  std::vector<TRodzaj> fRodzaje;
};

// A value from the statement file (Windows-1250) as an entry may quote it:
// UTF-8, its first 40 characters, "…" when there were more.
std::string WartoscDoRaportu(std::string_view aTekst);

// The texts of a report, each kept once, one after another in blocks that
// never move; rows, lines and entries refer to them by number. A report of a
// million entries costs its texts and a few numbers per entry, not a string
// object per piece of markup.
class TTekstyRaportu {
 public:
  using Id = std::uint32_t;
  Id Dodaj(std::string_view aTekst);
  // One number for every copy of a text that does not change (markup, the
  // separator line): it is stored once.
  Id Stala(std::string_view aTekst);
  std::string_view operator[](Id aId) const { return {fKawalki[aId].poczatek, fKawalki[aId].dlugosc}; }
  void Czysc();

 private:
  static constexpr std::size_t BLOK = std::size_t{1} << 20;
  struct TKawalek {
    const char* poczatek;
    std::size_t dlugosc;
  };
  std::vector<std::unique_ptr<char[]>> fBloki;
  char* fWolne = nullptr;  // the free end of the last block
  std::size_t fIleWolnych = 0;
  std::vector<TKawalek> fKawalki;
  std::unordered_map<std::string_view, Id> fStale;
};

class TfShowRaportRtf {
 public:
  // One entry as AddPoz received it.
  struct TPozycja {
    std::string tekst;  // UTF-8
    TData czas;
    bool separator = false;
    bool blad = false;
  };

  explicit TfShowRaportRtf(std::string aTytul);  // CreateRaport: no owner, window caption aTytul

  // --- What the engines call ------------------------------------------------
  // One entry stamped with the current date and time; an empty text is ignored.
  void AddPoz(const std::string& aPoz, bool aWithSepLine = true, bool aError = false);
  // AddPoz for an entry of kind aRodzaj, under the limit of TLimitWpisow: the
  // entries beyond it are counted in one entry that ShowRaport adds. aTekst
  // makes the entry's text; it is not called for an entry beyond the limit.
  template <class F>
  void AddPozRodzaju(const std::string& aRodzaj, F&& aTekst) {
    if (fLimit.Przyjmij(aRodzaj)) AddPoz(aTekst(), true, false);
  }
  // Shows the report through the message layer when it holds anything; a
  // given title becomes the caption and the collapsible title of the first table.
  void ShowRaport(const std::string& aTytul = {});

  // --- Entries and rows ------------------------------------------------------
  void ClearRaport();
  // An entry at the top of the current section, right below its caption and title.
  void AddTopPoz(const std::string& aPoz, bool aWithSepLine);
  // One row; aTime empty means no time cell.
  void AddLine(const std::string& aText, const std::string& aTime);
  // A row at the start of section aSection's body, before its existing rows.
  void AddTopLine(const std::string& aText, const std::string& aTime, int aSection);
  void AddLines(const std::vector<std::string>& aTextList, bool aSingleRow);
  void AddListPoz(const std::vector<std::string>& aStringList) { AddLines(aStringList, false); }
  // The text to the plain list and, escaped, to the HTML body, outside any row.
  void AddSimplePoz(const std::string& aPoz);
  void AddSeparator();
  void AddSeparatorLine();
  void AddShortSeparatorLine();

  // --- Sections --------------------------------------------------------------
  void AddCaption(const std::string& aCaption);
  // A collapsible title row: at the head of section aSection, or appended to
  // the current one when aSection is negative.
  void AddTitle(const std::string& aTitle, int aSection);
  void NextSection(const std::string& aTitle, const std::string& aCaption);

  // --- Buffered writing ------------------------------------------------------
  void EnableWriteToBuf() { fBufforEnabled = true; }
  void DisableWriteToBuf() { fBufforEnabled = false; }
  void StoreBuf();
  void ClearBuf();
  std::vector<std::string> Raport() const { return Linie(fBuff); }  // FBuff

  // --- The document ----------------------------------------------------------
  // The body, wrapped in the document's header and footer when aWithHeaders;
  // written to aToFileName (UTF-8) when that is not empty. Throws EBlad when
  // the file cannot be written.
  std::string GetAsHtml(bool aWithHeaders, const std::string& aToFileName = {}) const;
  // Appends HTML as it is (callers pass markup of their own, never file
  // content); when aForceHTML is empty, the text of aFromFileName. False when
  // that file cannot be read.
  bool SetForceHtml(const std::string& aForceHTML, const std::string& aFromFileName = {});
  // Takes the body items from aIndex to the end off and returns them joined
  // with CR LF; appending that text as one item gives back the same document.
  std::string CutHtmlTail(int aIndex);
  int HtmlItemsCount() const { return static_cast<int>(fBuffHTML.size()); }

  // --- The plain list --------------------------------------------------------
  std::string GetAllLinesAsString() const;  // plain view, each line followed by CR LF
  int LinesCount() const;
  // The plain lines (of FBuff when buffered writing is on, else of the plain view).
  std::vector<std::string> poz() const { return Linie(fBufforEnabled ? fBuff : fWidok); }
  // The same lines one by one, without copies.
  void KazdaLiniaPoz(const std::function<void(std::string_view)>& aCo) const;
  bool ContainsPoz(const std::string& aPoz) const;  // ignoring letter case
  std::vector<std::string> LiniePodgladu() const { return Linie(fWidok); }  // the plain view
  bool PodgladPusty() const { return fWidok.empty(); }
  std::size_t IleLiniiPodgladu() const { return fWidok.size(); }

  // --- Properties ------------------------------------------------------------
  const std::string& Tytul() const { return fTytul; }  // window caption
  // The entries added with AddPoz, in order (the banner is none of them).
  std::vector<TPozycja> Pozycje() const;
  std::size_t IlePozycji() const { return fPozycje.size(); }
  bool Pusty() const { return fWidok.empty() && fIleLiniiWszystkich == 0 && fBuffHTML.empty(); }
  int ErrorCount() const { return fErrorCount; }
  bool DisableAutoSepLine() const { return fDisableAutoSepLine; }
  void SetDisableAutoSepLine(bool aWartosc) { fDisableAutoSepLine = aWartosc; }
  void WlaczSeparracjeSekcji() { fWlaczSeparracjeSekcji = true; }
  void WylaczSeparracjeSekcji() { fWlaczSeparracjeSekcji = false; }
  const std::string& OpisPodgrupyBuf() const { return fOpisPodgrupyBuf; }
  void SetOpisPodgrupyBuf(std::string aOpis) { fOpisPodgrupyBuf = std::move(aOpis); }
  void SetOpisPodgrupyBufList(std::optional<std::vector<std::string>> aLinie) { fOpisPodgrupyBufList = std::move(aLinie); }
  // Plain mode: the window shows the plain view instead of HTML.
  bool NoHTML() const { return fNoHTML; }
  void SetNoHTML(bool aWartosc) { fNoHTML = aWartosc; }

  // The clock of the time stamps (Teraz unless a test fixes it).
  void UstawZegar(std::function<TData()> aZegar) { fZegar = std::move(aZegar); }

  // The data addresses of the title row's icons (PNG, 10 x 10 with alpha).
  static const std::string& IkonaRozwinieta();
  static const std::string& IkonaZwinieta();

 private:
  using Id = TTekstyRaportu::Id;
  // An entry as kept: its text by number.
  struct TWpis {
    Id tekst;
    bool separator;
    bool blad;
    TData czas;
  };

  std::vector<std::string> Linie(const std::vector<Id>& aLinie) const;
  void AddPlainLine(Id aText, bool aHtmlToo);
  void InsertPlainLine(int aIndex, Id aText);
  void DodajWiersz(Id aText, const std::string& aTime);
  void AddAutoSepLine(int aPosition);
  void StartDefaultSection();
  std::vector<std::string> AddHtmlHeader() const;
  std::vector<std::string> AddHtmlFooter() const;
  // An item of the body is a text's number, with two marks when the text is
  // escaped as it is written out (with its line breaks as "<br>" too): an
  // entry's text is kept once for the plain line and the row.
  static constexpr Id ESCAPUJ = Id{1} << 31;
  static constexpr Id LAMANIE = Id{1} << 30;
  static constexpr Id NUMER = LAMANIE - 1;
  Id Html(Id aText, bool aBreaks);
  void DopiszHtml(std::string& aCel, Id aPozycja) const;
  Id Czas(const std::string& aTime);

  // The row's HTML items, the plain line written on the way.
  std::vector<Id> Wiersz(Id aText, const std::string& aTime, bool aPierwszyWSekcji);
  std::vector<Id> WierszTytulu(const std::string& aTitle);
  // Inserts items into the body and moves every recorded position behind aIndex.
  void WstawHtml(int aIndex, const std::vector<Id>& aItems);
  void ZapewnijSekcje(int aSekcja);

  std::string fTytul;
  TTekstyRaportu fTeksty;
  std::vector<TWpis> fPozycje;
  std::vector<Id> fBuffHTML;
  // Every plain line ever added, to the view or the buffer: whether the
  // report was ever written to.
  std::size_t fIleLiniiWszystkich = 0;
  std::vector<Id> fWidok;  // plain view lines
  std::vector<Id> fBuff;
  std::string fOstatniCzas;  // the time cell of the last row, kept once for the rows of one second
  Id fIdOstatniegoCzasu = 0;
  bool fBufforEnabled = false;
  int fSectionCount = -1;
  int fCurrentSection = 0;
  // Per section: where its body rows start, and where a title of its head goes
  // (right after its caption and earlier titles, before its top entries).
  std::vector<int> fCurrentSectionBegin = std::vector<int>(10, 0);
  std::vector<int> fPoczatekGlowy = std::vector<int>(10, 0);
  std::string fID;
  bool fInsertEndTableOnNewSection = false;
  bool fParity = true;
  bool fError = false;
  int fErrorCount = 0;
  bool fDisableAutoSepLine = false;
  bool fWlaczSeparracjeSekcji = false;
  std::string fOpisPodgrupyBuf;
  std::optional<std::vector<std::string>> fOpisPodgrupyBufList;
  bool fNoHTML = false;
  std::function<TData()> fZegar;
  TLimitWpisow fLimit;
};
