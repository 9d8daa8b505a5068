/*
 * Builds the conversion report as two views of the same entries: a plain list of lines and a list
 * of HTML items, grouped into collapsible tables, one per section. Every text is copied once into
 * the TTekstyRaportu arena, and both views hold only its ids, which can carry ESCAPUJ and LAMANIE
 * flags so that escaping happens only when the document is written. Each section records where its
 * rows begin and where its head ends, so titles and top entries can be inserted later and the
 * markers shift with every insertion. A section must exist before rows are added; most adders open
 * the default one when the HTML list is empty.
 */
#include "core/oShowRaportRtf.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>

#include "core/uBledy.h"
#include "core/uPlikTekstowy.h"
#include "core/uStronyKodowe.h"
#include "core/uTekst.h"
#include "core/uUslugi.h"

namespace {

// Drawn by tests/browser/ikony.py: a solid triangle in the lower right for
// an expanded section, a hollow one pointing right for a collapsed one.
const char* const PNG_ROZWINIETA =
    "iVBORw0KGgoAAAANSUhEUgAAAAoAAAAKCAYAAACNMs+9AAABpUlEQVR4AQGaAWX+ADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwAAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMP8wMDAAADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDD/MDAw/zAwMAAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAw/zAwMP8wMDD/MDAwAAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMP8wMDD/MDAw/zAwMP8wMDAAADAwMAAwMDAAMDAwADAwMAAwMDD/MDAw/zAwMP8wMDD/MDAw/zAwMAAAMDAwADAwMAAwMDAAMDAw/zAwMP8wMDD/MDAw/zAwMP8wMDD/MDAwAAAwMDAAMDAwADAwMP8wMDD/MDAw/zAwMP8wMDD/MDAw/zAwMP8wMDAAADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAD9j1Ql6md/lQAAAABJRU5ErkJggg==";
// Both icons are turned into data: URLs by IkonaRozwinieta and IkonaZwinieta, and the script swaps
// them when a title is clicked.
const char* const PNG_ZWINIETA =
    "iVBORw0KGgoAAAANSUhEUgAAAAoAAAAKCAYAAACNMs+9AAABpUlEQVR4AQGaAWX+ADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAAMDAwADAwMAAwMDD/MDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwAAAwMDAAMDAwADAwMP8wMDD/MDAwADAwMAAwMDAAMDAwADAwMAAwMDAAADAwMAAwMDAAMDAw/zAwMAAwMDD/MDAwADAwMAAwMDAAMDAwADAwMAAAMDAwADAwMAAwMDD/MDAwADAwMAAwMDD/MDAwADAwMAAwMDAAMDAwAAAwMDAAMDAwADAwMP8wMDAAMDAwADAwMP8wMDAAMDAwADAwMAAwMDAAADAwMAAwMDAAMDAw/zAwMAAwMDD/MDAwADAwMAAwMDAAMDAwADAwMAAAMDAwADAwMAAwMDD/MDAw/zAwMAAwMDAAMDAwADAwMAAwMDAAMDAwAAAwMDAAMDAwADAwMP8wMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMAAwMDAAMDAwADAwMACdxUYz7DswrgAAAABJRU5ErkJggg==";

// The row classes used below are "line" for every other row, "error1" and "error2" for error rows,
// "title" for section heads and "emptyrow" for separators.
const char* const LINIA_STYLU =
    "<style>body{margin:2px;background:white}table{font: 10pt arial,helvetica,verdana;position:relative;width:100%;"
    "border-spacing:0px}caption{padding: 6pt;border:0px solid;background: #2B7BD5; color: #FFFFFF;font: bold 12pt "
    "verdana,arial}.emptyrow, .title{background: #CACACA}.title{cursor: pointer;font: 12pt verdana,arial;text-align: "
    "left;}td{padding-left: 10px; padding-top:2px; padding-bottom:2px}th, td, caption{border-bottom: 2px solid "
    "white}th{font-weight:normal; padding-top: 4px; padding-bottom: 4px}.line{background: #EEEEEE }.error1{background: "
    "#FF0000; color: #FFFFFF; font-weight:bold }.error2{color: #FF0000; font-weight:bold }.err{border-bottom: 2px "
    "solid #FF0000}</style>";

// rozwin toggles the icon by its name ("open" or "closed") and hides or shows every td of the
// table whose id NextSection gave ("t0", "t1" ...), so the th title row stays visible; podswietl
// and odswietl recolour that th on hover.
std::string LiniaSkryptu() {
  return "<script>"
         "function rozwin(id){var t=document.getElementById(id);if(!t)return;"
         "var i=t.getElementsByTagName(\"img\")[0];"
         "if(i){if(i.name==\"open\"){i.src=\"" + TfShowRaportRtf::IkonaZwinieta() + "\";i.name=\"closed\"}"
         "else{i.src=\"" + TfShowRaportRtf::IkonaRozwinieta() + "\";i.name=\"open\"}}"
         "var c=t.getElementsByTagName(\"td\");"
         "for(var k=0;k<c.length;k++){c[k].style.display=(c[k].style.display==\"none\")?\"table-cell\":\"none\"}}"
         "function podswietl(id){var t=document.getElementById(id);var h=t?t.getElementsByTagName(\"th\")[0]:null;"
         "if(h){h.style.background=\"#B0B0B0\";h.style.color=\"white\"}}"
         "function odswietl(id){var t=document.getElementById(id);var h=t?t.getElementsByTagName(\"th\")[0]:null;"
         "if(h){h.style.background=\"#CACACA\";h.style.color=\"#000000\"}}"
         "function klick(c){c.style.fontWeight=\"bold\"}"
         "function unklick(c){c.style.fontWeight=\"normal\"}"
         "</script>";
}

// Entry texts carry values read from the statement file: none of them may
// turn into markup or script in the document. With aLamanie, CR LF becomes
// "<br>".
void DopiszEscapowane(std::string& aCel, std::string_view aTekst, bool aLamanie) {
  // An index rather than a range-for, because a CR LF pair is consumed as one step.
  for (std::size_t i = 0; i < aTekst.size(); ++i) {
    const char c = aTekst[i];
    switch (c) {
      case '&': aCel += "&amp;"; break;
      case '<': aCel += "&lt;"; break;
      case '>': aCel += "&gt;"; break;
      case '"': aCel += "&quot;"; break;
      case '\'': aCel += "&#39;"; break;
      // A lone CR, or CR LF without aLamanie, falls through and is copied as it is.
      case '\r':
        if (aLamanie && i + 1 < aTekst.size() && aTekst[i + 1] == '\n') {
          aCel += "<br>";
          ++i;
          break;
        }
        [[fallthrough]];
      default: aCel.push_back(c);
    }
  }
}

std::string Escapuj(std::string_view aTekst) {
  std::string wynik;
  // Escaping only lengthens the text, so the input size is a lower bound.
  wynik.reserve(aTekst.size());
  DopiszEscapowane(wynik, aTekst, false);
  return wynik;
}

// 7 gives "07", 12 gives "12".
std::string DwieCyfry(int aLiczba) { return (aLiczba < 10 ? "0" : "") + std::to_string(aLiczba); }

std::string Zlacz(const std::vector<std::string>& aLinie) {
  std::string wynik;
  // Every line, the last included, ends with CR LF.
  for (const auto& l : aLinie) wynik += l + "\r\n";
  return wynik;
}

bool PotrzebujeEscapowania(std::string_view aTekst) {
  // The same five characters DopiszEscapowane replaces; CR LF is checked separately by Html.
  return aTekst.find_first_of("&<>\"'") != std::string_view::npos;
}

// Compares without case by upper-casing the CP1250 form of the UTF-8 text.
std::string BezWielkosci(const std::string& aTekst) { return DuzeLiteryCp1250(Utf8NaCp1250(aTekst)); }

}  // namespace

bool TLimitWpisow::Przyjmij(const std::string& aRodzaj) {
  // Kinds are searched linearly and appended in first-seen order, which is also the order of the
  // summary.
  auto r = std::find_if(fRodzaje.begin(), fRodzaje.end(), [&](const TRodzaj& x) { return x.nazwa == aRodzaj; });
  if (r == fRodzaje.end()) r = fRodzaje.insert(fRodzaje.end(), TRodzaj{aRodzaj});
  // Up to LIMIT entries of one kind are accepted; every later one is only counted as skipped and
  // false is returned.
  if (r->przyjete < LIMIT) {
    ++r->przyjete;
    return true;
  }
  ++r->pominiete;
  return false;
}

std::vector<std::string> TLimitWpisow::Podsumowanie() {
  std::vector<std::string> teksty;
  for (const auto& r : fRodzaje) {
    // Kinds with nothing skipped produce no text.
    if (r.pominiete == 0) continue;
    // Digits in groups of three, as people read them: 484 816.
    std::string liczba = std::to_string(r.pominiete);
    // For 1234567: a space goes in at 4 ("1234 567"), then at 1 ("1 234 567"); the loop stops at i
    // = 1.
    for (std::size_t i = liczba.size(); i > 3; i -= 3) liczba.insert(i - 3, " ");
    teksty.push_back(r.nazwa + ": … i " + liczba + " dalszych błędów tego rodzaju");
  }
  // The counts start afresh, so the next report summarises only what it skipped itself.
  fRodzaje.clear();
  return teksty;
}

std::string WartoscDoRaportu(std::string_view aTekst) {
  constexpr std::size_t NAJWYZEJ = 40;
  // At most 40 bytes of CP1250 text, one byte per character, are converted to UTF-8; a
  // 50-character value shows its first 40 followed by "…".
  return Cp1250NaUtf8(aTekst.substr(0, NAJWYZEJ)) + (aTekst.size() > NAJWYZEJ ? "…" : "");
}

TTekstyRaportu::Id TTekstyRaportu::Dodaj(std::string_view aTekst) {
  const char* poczatek = nullptr;
  // A long text would leave much of a shared block unused, so it gets an exact-size block and the
  // block being filled keeps its free space.
  if (aTekst.size() > BLOK / 4) {
    // A long text gets a block of its own; the one being filled stays so.
    fBloki.push_back(std::unique_ptr<char[]>(new char[aTekst.size()]));
    std::memcpy(fBloki.back().get(), aTekst.data(), aTekst.size());
    poczatek = fBloki.back().get();
  } else if (!aTekst.empty()) {
    // When the text does not fit, a fresh block is started and the rest of the old one stays
    // unused; blocks are never moved or freed before Czysc, so every view given out stays valid.
    if (aTekst.size() > fIleWolnych) {
      fBloki.push_back(std::unique_ptr<char[]>(new char[BLOK]));
      fWolne = fBloki.back().get();
      fIleWolnych = BLOK;
    }
    std::memcpy(fWolne, aTekst.data(), aTekst.size());
    poczatek = fWolne;
    fWolne += aTekst.size();
    fIleWolnych -= aTekst.size();
  }
  // An empty text is stored as a null pointer with size 0; the id is its index in fKawalki.
  fKawalki.push_back({poczatek, aTekst.size()});
  return static_cast<Id>(fKawalki.size() - 1);
}

TTekstyRaportu::Id TTekstyRaportu::Stala(std::string_view aTekst) {
  // Constant markup is stored once; the map key is a view into the arena itself, valid for as long
  // as the arena.
  if (const auto s = fStale.find(aTekst); s != fStale.end()) return s->second;
  const Id id = Dodaj(aTekst);
  // The key is taken from the stored copy, not from aTekst, which may not outlive the call.
  fStale.emplace((*this)[id], id);
  return id;
}

void TTekstyRaportu::Czysc() {
  // The map goes first, since its keys point into the blocks freed below; after Czysc every id and
  // view given out is invalid.
  fStale.clear();
  fKawalki.clear();
  fBloki.clear();
  fWolne = nullptr;
  fIleWolnych = 0;
}

const std::string& TfShowRaportRtf::IkonaRozwinieta() {
  // Built once, on the first call.
  static const std::string adres = std::string("data:image/png;base64,") + PNG_ROZWINIETA;
  return adres;
}

const std::string& TfShowRaportRtf::IkonaZwinieta() {
  static const std::string adres = std::string("data:image/png;base64,") + PNG_ZWINIETA;
  return adres;
}

// Entry times and the time column of AddLines come from fZegar.
TfShowRaportRtf::TfShowRaportRtf(std::string aTytul) : fTytul(std::move(aTytul)), fZegar(Teraz) {}

// --- Plain list ----------------------------------------------------------------

std::vector<std::string> TfShowRaportRtf::Linie(const std::vector<Id>& aLinie) const {
  std::vector<std::string> wynik;
  wynik.reserve(aLinie.size());
  for (const Id l : aLinie) wynik.emplace_back(fTeksty[l]);
  return wynik;
}

std::vector<TfShowRaportRtf::TPozycja> TfShowRaportRtf::Pozycje() const {
  std::vector<TPozycja> wynik;
  wynik.reserve(fPozycje.size());
  // Copies the texts out, since views into the arena end with ClearRaport.
  for (const TWpis& w : fPozycje) wynik.push_back({std::string(fTeksty[w.tekst]), w.czas, w.separator, w.blad});
  return wynik;
}

TfShowRaportRtf::Id TfShowRaportRtf::Html(Id aText, bool aBreaks) {
  const std::string_view tekst = fTeksty[aText];
  // Line breaks matter only for a text that has CR LF in it and is asked to keep them.
  const bool lamanie = aBreaks && tekst.find("\r\n") != std::string_view::npos;
  // Nothing to change: the plain id is reused and no copy is stored. "A & B" comes back with
  // ESCAPUJ; "a\r\nb" with aBreaks comes back with ESCAPUJ and LAMANIE.
  if (!lamanie && !PotrzebujeEscapowania(tekst)) return aText;
  return aText | ESCAPUJ | (aBreaks ? LAMANIE : 0);
}

void TfShowRaportRtf::DopiszHtml(std::string& aCel, Id aPozycja) const {
  // NUMER masks off the flags to get the arena index back.
  const std::string_view tekst = fTeksty[aPozycja & NUMER];
  if (!(aPozycja & ESCAPUJ)) {
    aCel += tekst;
    return;
  }
  DopiszEscapowane(aCel, tekst, aPozycja & LAMANIE);
}

TfShowRaportRtf::Id TfShowRaportRtf::Czas(const std::string& aTime) {
  // Rows added within the same second share one stored time text instead of a new copy each.
  if (fOstatniCzas.empty() || aTime != fOstatniCzas) {
    fOstatniCzas = aTime;
    fIdOstatniegoCzasu = fTeksty.Dodaj(aTime);
  }
  return fIdOstatniegoCzasu;
}

void TfShowRaportRtf::AddPlainLine(Id aText, bool aHtmlToo) {
  (fBufforEnabled ? fBuff : fWidok).push_back(aText);
  ++fIleLiniiWszystkich;
  // With aHtmlToo the same text also becomes a bare HTML item, outside any row.
  if (aHtmlToo) fBuffHTML.push_back(Html(aText, false));
}

void TfShowRaportRtf::InsertPlainLine(int aIndex, Id aText) {
  std::vector<Id>& lista = fBufforEnabled ? fBuff : fWidok;
  // The index is clamped: -5 inserts at the front, anything past the end appends.
  const auto poz = static_cast<std::size_t>(std::clamp<long long>(aIndex, 0, static_cast<long long>(lista.size())));
  lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(poz), aText);
  ++fIleLiniiWszystkich;
}

std::string TfShowRaportRtf::GetAllLinesAsString() const {
  std::string wynik;
  // Only stored lines are joined; buffered ones are left out, unlike in LinesCount.
  for (const Id l : fWidok) (wynik += fTeksty[l]) += "\r\n";
  return wynik;
}

int TfShowRaportRtf::LinesCount() const {
  return static_cast<int>(fWidok.size() + (fBufforEnabled ? fBuff.size() : 0));
}

void TfShowRaportRtf::KazdaLiniaPoz(const std::function<void(std::string_view)>& aCo) const {
  for (const Id l : fBufforEnabled ? fBuff : fWidok) aCo(fTeksty[l]);
}

bool TfShowRaportRtf::ContainsPoz(const std::string& aPoz) const {
  const std::string szukany = BezWielkosci(aPoz);
  for (const Id l : fBufforEnabled ? fBuff : fWidok)
    if (BezWielkosci(std::string(fTeksty[l])) == szukany) return true;
  return false;
}

void TfShowRaportRtf::StoreBuf() {
  // Both buffer calls do nothing while buffering is off.
  if (!fBufforEnabled) return;
  fWidok.insert(fWidok.end(), fBuff.begin(), fBuff.end());
  fBuff.clear();
}

void TfShowRaportRtf::ClearBuf() {
  if (fBufforEnabled) fBuff.clear();
}

// --- Sections ------------------------------------------------------------------

void TfShowRaportRtf::ZapewnijSekcje(int aSekcja) {
  const auto potrzeba = static_cast<std::size_t>(aSekcja) + 1;
  if (fCurrentSectionBegin.size() < potrzeba) {
    // Both vectors grow together and always share a size; new sections start at position 0.
    fCurrentSectionBegin.resize(potrzeba, 0);
    fPoczatekGlowy.resize(potrzeba, 0);
  }
}

void TfShowRaportRtf::WstawHtml(int aIndex, const std::vector<Id>& aItems) {
  // Positions after aIndex shift by the number of items; a position equal to aIndex stays, so it
  // then points at the first inserted item, and callers move it past when they need to.
  fBuffHTML.insert(fBuffHTML.begin() + aIndex, aItems.begin(), aItems.end());
  const int ile = static_cast<int>(aItems.size());
  for (int s = 0; s <= fSectionCount && s < static_cast<int>(fCurrentSectionBegin.size()); ++s) {
    if (fCurrentSectionBegin[static_cast<std::size_t>(s)] > aIndex) fCurrentSectionBegin[static_cast<std::size_t>(s)] += ile;
    if (fPoczatekGlowy[static_cast<std::size_t>(s)] > aIndex) fPoczatekGlowy[static_cast<std::size_t>(s)] += ile;
  }
}

void TfShowRaportRtf::NextSection(const std::string& aTitle, const std::string& aCaption) {
  ++fSectionCount;
  // The previous section's table is closed only if one was opened.
  if (fInsertEndTableOnNewSection) fBuffHTML.push_back(fTeksty.Stala("</table>"));
  fCurrentSection = fSectionCount;
  ZapewnijSekcje(fSectionCount);
  fID = "t" + std::to_string(fSectionCount);
  fBuffHTML.push_back(fTeksty.Dodaj("<table id=\"" + fID + "\" cellspacing=\"0\">"));
  const auto s = static_cast<std::size_t>(fSectionCount);
  // Rows and the head both begin right after the opening table tag.
  fCurrentSectionBegin[s] = fPoczatekGlowy[s] = HtmlItemsCount();
  fInsertEndTableOnNewSection = true;
  if (!aCaption.empty()) AddCaption(aCaption);
  if (!aTitle.empty()) AddTitle(aTitle, -1);
}

void TfShowRaportRtf::StartDefaultSection() { NextSection({}, "Raport"); }

void TfShowRaportRtf::AddCaption(const std::string& aCaption) {
  // With nothing in the document yet, the caption opens the first section instead.
  if (fBuffHTML.empty()) {
    NextSection({}, aCaption);
    return;
  }
  fBuffHTML.push_back(fTeksty.Dodaj("<caption class=\"caption\">" + Escapuj(aCaption) + "</caption>"));
  const auto s = static_cast<std::size_t>(fCurrentSection);
  // Titles and top entries go below the caption.
  fCurrentSectionBegin[s] = fPoczatekGlowy[s] = HtmlItemsCount();
}

std::vector<TfShowRaportRtf::Id> TfShowRaportRtf::WierszTytulu(const std::string& aTitle) {
  // The handlers name fID, which the caller sets to the target section's id before the call; the
  // row starts in the expanded state that rozwin expects.
  return {fTeksty.Stala("<tr class=\"title\">"),
          fTeksty.Dodaj("<th width=604 onclick=rozwin(\"" + fID + "\") onmouseover=podswietl(\"" + fID +
                        "\") onmouseout=odswietl(\"" + fID + "\") onmousedown=klick(this) onmouseup=unklick(this) colspan=2>"),
          fTeksty.Dodaj("&nbsp<img name=\"open\" src=\"" + IkonaRozwinieta() + "\">&nbsp" + Escapuj(aTitle)),
          fTeksty.Stala("</th>"), fTeksty.Stala("</tr>")};
}

// A title belongs to its section's head: it goes after the caption and any
// earlier title, and the section's top entries and rows follow it.
void TfShowRaportRtf::AddTitle(const std::string& aTitle, int aSection) {
  if (fSectionCount < 0) StartDefaultSection();
  // An out-of-range aSection, such as -1, appends the title at the end of the current section; a
  // valid one inserts it at that section's head.
  const bool wSekcji = aSection >= 0 && aSection <= fSectionCount;
  const int sekcja = wSekcji ? aSection : fCurrentSection;
  const auto s = static_cast<std::size_t>(sekcja);
  const int gdzie = wSekcji ? fPoczatekGlowy[s] : HtmlItemsCount();
  fID = "t" + std::to_string(sekcja);
  const std::vector<Id> wiersz = WierszTytulu(aTitle);
  WstawHtml(gdzie, wiersz);
  const int za = gdzie + static_cast<int>(wiersz.size());
  // Markers that sat at the insertion point move past the title, so a second title follows the
  // first and top entries stay below both.
  if (fCurrentSectionBegin[s] == gdzie) fCurrentSectionBegin[s] = za;
  if (fPoczatekGlowy[s] == gdzie) fPoczatekGlowy[s] = za;
  // Resets fID to the newest section for later title rows.
  fID = "t" + std::to_string(fSectionCount);
}

std::string TfShowRaportRtf::CutHtmlTail(int aIndex) {
  // An index outside the list cuts nothing and returns an empty text.
  if (aIndex < 0 || aIndex >= HtmlItemsCount()) return {};
  // Joined without a line break after the last item: the document puts one
  // after every item, so the text appended back as one item reads the same.
  std::string wynik;
  for (int i = aIndex; i < HtmlItemsCount(); ++i) {
    if (i > aIndex) wynik += "\r\n";
    DopiszHtml(wynik, fBuffHTML[static_cast<std::size_t>(i)]);
  }
  fBuffHTML.erase(fBuffHTML.begin() + aIndex, fBuffHTML.end());
  // Markers inside the removed tail fall back to its start.
  for (auto& p : fCurrentSectionBegin) p = std::min(p, aIndex);
  for (auto& p : fPoczatekGlowy) p = std::min(p, aIndex);
  return wynik;
}

// --- Rows ----------------------------------------------------------------------

std::vector<TfShowRaportRtf::Id> TfShowRaportRtf::Wiersz(Id aText, const std::string& aTime, bool aPierwszyWSekcji) {
  // An empty text becomes a non-breaking space, which also makes the row a single cell spanning
  // both columns.
  const Id html = fTeksty[aText].empty() ? fTeksty.Stala("&nbsp") : Html(aText, true);
  // An escaped text holds "&": it is neither of the markers compared below.
  const std::string_view tekstHtml = html & ESCAPUJ ? std::string_view("&") : fTeksty[html];
  std::vector<Id> w;
  w.reserve(8);
  if (fError)
    w.push_back(fTeksty.Stala(aPierwszyWSekcji ? "<tr class=\"error1\">" : "<tr class=\"error2\">"));
  else
    w.push_back(fTeksty.Stala(fParity ? "<tr class=\"line\">" : "<tr >"));
  // Parity flips on every row, error rows included.
  fParity = !fParity;
  if (!aTime.empty() && tekstHtml != "&nbsp") {
    w.insert(w.end(), {fTeksty.Stala("<td width=\"125px\">"), Czas(aTime), fTeksty.Stala("</td>"), fTeksty.Stala("<td>")});
  } else {
    w.push_back(fTeksty.Stala("<td colspan=2>"));
  }
  AddPlainLine(aText, false);
  // Separator texts leave the cell empty in the HTML while keeping their place in the plain list.
  if (tekstHtml != KROTKA_LINIA_SEPARATORA && tekstHtml != LINIA_SEPARATORA) w.push_back(html);
  w.insert(w.end(), {fTeksty.Stala("</td>"), fTeksty.Stala("</tr>")});
  return w;
}

void TfShowRaportRtf::DodajWiersz(Id aText, const std::string& aTime) {
  if (fBuffHTML.empty()) StartDefaultSection();
  // The row counts as first when nothing has been added since the section's row marker.
  const bool pierwszy = HtmlItemsCount() == fCurrentSectionBegin[static_cast<std::size_t>(fCurrentSection)];
  const std::vector<Id> w = Wiersz(aText, aTime, pierwszy);
  fBuffHTML.insert(fBuffHTML.end(), w.begin(), w.end());
}

void TfShowRaportRtf::AddLine(const std::string& aText, const std::string& aTime) {
  DodajWiersz(fTeksty.Dodaj(aText), aTime);
}

void TfShowRaportRtf::AddTopLine(const std::string& aText, const std::string& aTime, int aSection) {
  if (fBuffHTML.empty()) StartDefaultSection();
  const int sekcja = aSection >= 0 && aSection <= fSectionCount ? aSection : fCurrentSection;
  // The marker is not moved past the row, so each later top line goes above the earlier ones.
  WstawHtml(fCurrentSectionBegin[static_cast<std::size_t>(sekcja)], Wiersz(fTeksty.Dodaj(aText), aTime, true));
}

void TfShowRaportRtf::AddLines(const std::vector<std::string>& aTextList, bool aSingleRow) {
  // One time for the whole list.
  const TSkladnikiDaty t = RozlozDate(fZegar());
  const std::string czas = DwieCyfry(t.godzina) + ":" + DwieCyfry(t.minuta) + ":" + DwieCyfry(t.sekunda);
  if (aSingleRow) {
    std::string razem;
    // Joined with a space after each line, the last one too.
    for (const auto& l : aTextList) razem += l + " ";
    AddLine(razem, czas);
    return;
  }
  for (const auto& l : aTextList) {
    AddLine(l, czas);
    // A bare "<br>" item follows each row.
    fBuffHTML.push_back(fTeksty.Stala("<br>"));
  }
}

void TfShowRaportRtf::AddSimplePoz(const std::string& aPoz) { AddPlainLine(fTeksty.Dodaj(aPoz), true); }

void TfShowRaportRtf::AddSeparator() {
  // On an empty document this only opens the default section; no empty row is added.
  if (fBuffHTML.empty()) {
    StartDefaultSection();
    return;
  }
  fBuffHTML.insert(fBuffHTML.end(), {fTeksty.Stala("<tr class=\"emptyrow\">"), fTeksty.Stala("<td colspan=2>"),
                                     fTeksty.Stala(""), fTeksty.Stala("</td>"), fTeksty.Stala("</tr>")});
}

void TfShowRaportRtf::AddSeparatorLine() {
  AddSeparator();
  AddPlainLine(fTeksty.Stala(LINIA_SEPARATORA), false);
}

void TfShowRaportRtf::AddShortSeparatorLine() {
  AddSeparator();
  AddPlainLine(fTeksty.Stala(KROTKA_LINIA_SEPARATORA), false);
}

void TfShowRaportRtf::AddAutoSepLine(int aPosition) {
  if (fDisableAutoSepLine) return;
  // -1 appends the plain separator; any other value inserts it at that index.
  if (aPosition == -1)
    AddPlainLine(fTeksty.Stala(LINIA_SEPARATORA), false);
  else
    InsertPlainLine(aPosition, fTeksty.Stala(LINIA_SEPARATORA));
  // An HTML separator row would be appended at the end, far from a top entry placed at position 0,
  // so none is added then.
  if (aPosition == 0 && !fBuffHTML.empty()) return;
  AddSeparator();
}

// --- Entries -------------------------------------------------------------------

void TfShowRaportRtf::AddPoz(const std::string& aPoz, bool aWithSepLine, bool aError) {
  if (aPoz.empty()) return;
  // A pending subgroup description opens its own section, titled with it, before the first entry
  // that follows and only once.
  if (!fOpisPodgrupyBuf.empty()) {
    AddPlainLine(fTeksty.Stala(""), false);
    AddPlainLine(fTeksty.Dodaj(fOpisPodgrupyBuf), false);
    if (fBuffHTML.empty()) StartDefaultSection();
    NextSection(fOpisPodgrupyBuf, {});
    AddAutoSepLine(-1);
    fOpisPodgrupyBuf.clear();
  }
  // Pending description lines become untimed rows and are dropped after use.
  if (fOpisPodgrupyBufList && !fOpisPodgrupyBufList->empty()) {
    AddPlainLine(fTeksty.Stala(""), false);
    for (const auto& l : *fOpisPodgrupyBufList) AddLine(l, {});
    AddAutoSepLine(-1);
    fOpisPodgrupyBufList.reset();
  }
  if (fWlaczSeparracjeSekcji) AddAutoSepLine(-1);
  if (aWithSepLine) AddAutoSepLine(-1);
  const TData czas = fZegar();
  const Id tekst = fTeksty.Dodaj(aPoz);
  // The entry keeps its time and flags for Pozycje; fError colours this row only and is reset
  // below.
  fPozycje.push_back({tekst, aWithSepLine, aError, czas});
  fError = aError;
  DodajWiersz(tekst, FormatujDateCzas(czas));
  // Only the first error adds the banner; it is built while fError is still set, so its row gets
  // the "error1" class.
  if (aError && ++fErrorCount == 1) AddTopPoz(TEKST_BANERU_BLEDU, true);
  fError = false;
}

void TfShowRaportRtf::AddTopPoz(const std::string& aPoz, bool aWithSepLine) {
  if (fBuffHTML.empty()) StartDefaultSection();
  const auto s = static_cast<std::size_t>(fCurrentSection);
  const int gdzie = fCurrentSectionBegin[s];
  const Id tekst = fTeksty.Dodaj(aPoz);
  const std::vector<Id> w = Wiersz(tekst, {}, true);
  WstawHtml(gdzie, w);
  // The marker moves past the entry, so the next top entry goes below this one.
  fCurrentSectionBegin[s] = gdzie + static_cast<int>(w.size());
  if (aWithSepLine) AddAutoSepLine(0);
  // In the plain list the separator is inserted at 0 first and the entry ahead of it, giving
  // entry, separator, then the older lines.
  InsertPlainLine(0, tekst);
}

void TfShowRaportRtf::ClearRaport() {
  fWidok.clear();
  fIleLiniiWszystkich = 0;
  fBuffHTML.clear();
  fPozycje.clear();
  fOpisPodgrupyBuf.clear();
  fOpisPodgrupyBufList.reset();
  // With buffering off fBuff may still hold lines from before, and its ids must stay readable.
  if (fBufforEnabled) fBuff.clear();
  // The buffered lines outlive a clear when buffering is off: their texts stay.
  if (fBuff.empty()) fTeksty.Czysc();
  fOstatniCzas.clear();
  fInsertEndTableOnNewSection = false;
  fError = false;
  fErrorCount = 0;
  fSectionCount = -1;
  fCurrentSection = 0;
  // The marker vectors keep their size, only their positions are reset.
  std::fill(fCurrentSectionBegin.begin(), fCurrentSectionBegin.end(), 0);
  std::fill(fPoczatekGlowy.begin(), fPoczatekGlowy.end(), 0);
}

// --- The document --------------------------------------------------------------

std::vector<std::string> TfShowRaportRtf::AddHtmlHeader() const {
  // The texts are UTF-8; without the declaration a saved file shows its
  // Polish letters garbled in most browsers.
  return {"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">", LINIA_STYLU, LiniaSkryptu(),
          "</head>", "<body>"};
}

std::vector<std::string> TfShowRaportRtf::AddHtmlFooter() const {
  std::vector<std::string> stopka;
  // The last section's table is closed only if a section was ever opened.
  if (fInsertEndTableOnNewSection) stopka.emplace_back("</table>");
  stopka.insert(stopka.end(), {"</body>", "</html>"});
  return stopka;
}

std::string TfShowRaportRtf::GetAsHtml(bool aWithHeaders, const std::string& aToFileName) const {
  std::string tekst;
  if (aWithHeaders) tekst += Zlacz(AddHtmlHeader());
  // Each item on a line of its own, escaped here if its id is flagged.
  for (const Id i : fBuffHTML) {
    DopiszHtml(tekst, i);
    tekst += "\r\n";
  }
  if (aWithHeaders) tekst += Zlacz(AddHtmlFooter());
  if (!aToFileName.empty()) {
    try {
      // Whole or not at all, whatever becomes of the conversion.
      TPlikWyjsciowy plik(aToFileName, TZapis::Natychmiast);
      plik.Pisz(tekst);
      plik.Zamknij();
    } catch (const EBlad& e) {
      // The file name is added to the error, which still goes to the caller.
      throw EBlad("Nie można zapisać raportu do pliku: " + aToFileName + "\r\n" + e.what());
    }
  }
  return tekst;
}

bool TfShowRaportRtf::SetForceHtml(const std::string& aForceHTML, const std::string& aFromFileName) {
  // Forced HTML is stored as one item, as it is.
  if (!aForceHTML.empty()) {
    fBuffHTML.push_back(fTeksty.Dodaj(aForceHTML));
    return true;
  }
  // With neither a text nor a file name nothing is added and the call still succeeds.
  if (aFromFileName.empty()) return true;
  try {
    fBuffHTML.push_back(fTeksty.Dodaj(CzytajPlik(aFromFileName)));
  } catch (const EBlad&) {
    // A file that cannot be read adds nothing and returns false.
    return false;
  }
  return true;
}

// --- Showing -------------------------------------------------------------------

void TfShowRaportRtf::ShowRaport(const std::string& aTytul) {
  // Summaries of skipped entries are added first, each as an entry with a separator line.
  for (const auto& tekst : fLimit.Podsumowanie()) AddPoz(tekst, true, false);
  // An empty report is not shown, and its title is kept.
  if (fWidok.empty() && fBuffHTML.empty()) return;
  if (!aTytul.empty()) fTytul = aTytul;
  // With fNoHTML, a report that has HTML but no plain lines is not shown.
  if (fWidok.empty() && !fBuffHTML.empty() && fNoHTML) return;
  // The title goes to the head of section 0 when no section exists yet or a title is given.
  if (fSectionCount < 0 || !aTytul.empty()) AddTitle(aTytul, 0);
  Komunikaty().PokazRaport(*this, fTytul);
}
