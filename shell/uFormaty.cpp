/*
 * Holds the program's fixed table of import formats. Each row carries a position, an id, names,
 * the traits that recognise its files, a Sterownik kind, per-kind settings and the factory that
 * builds its converter. ListaFormatow builds the table once on first use, and every other function
 * reads it: lookup by position or id, the per-account check, scoring a file's opening text against
 * every format's traits, and exporting positions with descriptions. A row's factory must sit in
 * the slot that Obslugiwany reads for its Sterownik.
 */
#include "shell/uFormaty.h"

#include <algorithm>

#include "converters/component/uPrzepiszDoMt940GetInBank.h"
#include "converters/component/uPrzepiszDoPlikCorpoInterComp.h"
#include "converters/component/uPrzepiszDoPlikMT940.h"
#include "converters/component/uPrzepiszDoPlikVideoTel.h"
#include "converters/csv_xml/uPrzepisDoPlikWBK.h"
#include "converters/csv_xml/uPrzepiszDoPlikKB24CSV.h"
#include "converters/csv_xml/uPrzepiszDoPlikMassCollectRaiffeisen.h"
#include "converters/csv_xml/uPrzepiszDoPlikMassPaymentRaiffeisen.h"
#include "converters/csv_xml/uPrzepiszDoPlikMillenniumCSV.h"
#include "converters/csv_xml/uPrzepiszDoPlikNordeaCSV.h"
#include "converters/csv_xml/uPrzepiszDoPlikPowerNET.h"
#include "converters/csv_xml/uPrzepiszDoPlikWBKeWyciag.h"
#include "converters/csv_xml/uPrzepiszDoPlikXMLGetInBank.h"
#include "converters/csv_xml/uPrzetworzCiti.h"
#include "converters/mt940/uPrzepiszDoBankPocztowy.h"
#include "converters/mt940/uPrzepiszDoBreBank.h"
#include "converters/mt940/uPrzepiszDoCitiBank_SAP_MT940.h"
#include "converters/mt940/uPrzepiszDoHSBC.h"
#include "converters/mt940/uPrzepiszDoING.h"
#include "converters/mt940/uPrzepiszDoMinibank24.h"
#include "converters/mt940/uPrzepiszDoMt940KB_VT5_5.h"
#include "converters/mt940/uPrzepiszDoMt940_Raifassen.h"
#include "converters/mt940/uPrzepiszDoMultiCach.h"
#include "converters/mt940/uPrzepiszDoMultiCachCollect.h"
#include "converters/mt940/uPrzepiszDoNordMT940.h"
#include "converters/mt940/uPrzepiszDoPBSMultiCash.h"
#include "converters/mt940/uPrzepiszDoPKOBP_MT940.h"
#include "converters/mt940/uPrzepiszDoPNBParibasFortis.h"
#include "converters/mt940/uPrzepiszDoPNBParibasWalutowy.h"
#include "converters/mt940/uPrzepiszDoPlikAliorBankMT940.h"
#include "converters/mt940/uPrzepiszDoPlikBGZ.h"
#include "converters/mt940/uPrzepiszDoPlikBSBrodnica.h"
#include "converters/mt940/uPrzepiszDoPlikBSGostynMT940.h"
#include "converters/mt940/uPrzepiszDoPlikMt940DZBankPolski.h"
#include "converters/mt940/uPrzepiszDoPlikPekoBiznes24.h"
#include "converters/mt940/uPrzepiszDoPlikRaboBankMT940.h"
#include "converters/mt940/uPrzepiszDoPowerNET_MT940.h"
#include "converters/mt940/uPrzepiszDoiBiznes24.h"
#include "core/uKonwerterWlasny.h"

namespace {

// Each of these templates builds converter T on the owner and returns it as the base that its
// factory slot takes; a table row names one instantiation, e.g. MT940<TPrzepiszDoING>.
template <class T>
std::unique_ptr<TmMT940Base> MT940(IWlasciciel& aOwner) {
  return std::make_unique<T>(aOwner);
}

template <class T>
std::unique_ptr<TCSVBase> CSV(IWlasciciel& aOwner) {
  // D rows give this factory after their CSV setting, a separator character and a flag such as
  // {',', false}.
  return std::make_unique<T>(aOwner);
}

// Rows of drivers A and B name only their factory after the filter.
template <class T>
std::unique_ptr<TKonwerterA> A(IWlasciciel& aOwner) {
  return std::make_unique<T>(aOwner);
}

template <class T>
std::unique_ptr<TKonwerterB> B(IWlasciciel& aOwner) {
  return std::make_unique<T>(aOwner);
}

// Short names so that each K(...) in the table fits on its row.
constexpr TUstaw T_ = TUstaw::Tak;
constexpr TUstaw N_ = TUstaw::Nie;
constexpr TUstaw Z_ = TUstaw::Zostaw;

// WalutaJestWNagl, SeparatorJestDef, WalutaJestWPoz, WalutaJestWNaglOper, InnyTAG, per-account from the window
constexpr TKonfigMT940 K(TUstaw aWNagl, TUstaw aSep, TUstaw aWPoz, TUstaw aWNaglOper = Z_, TUstaw aInnyTag = Z_,
                         bool aWiele = false) {
  // Arguments left out take Z_, and aWiele takes false. Only row 10 passes aWiele true; rows 26
  // and 38 set aInnyTag, and row 18 sets aWNaglOper.
  return TKonfigMT940{aWNagl, aSep, aWPoz, aWNaglOper, aInnyTag, aWiele};
}

// --- What recognises each format's files -----------------------------------
// MT940 files carry ":25:" and ":28"; what tells the dialects apart stands in
// their operations: the layout of ":61:" and the details of ":86:".

using M = TMiejsce;

// The shared ":25:" and ":28" come first, with no description and 0 as their third value. The
// format's own markers are appended after them in the order given, and ":61:" is the third field
// of every trait built here.
TCechyFormatu MT940Z(std::initializer_list<TZnacznik> aWlasne) {
  TCechyFormatu c{"MT940", {{":25:", nullptr, 0}, {":28", nullptr, 0}}, ":61:"};
  c.znaczniki.insert(c.znaczniki.end(), aWlasne);
  return c;
}

// Side mark followed at once by the amount, by the funds code N, or with no
// entry date before it.
const TZnacznik BEZ_KODU_WALUTY{":61:##########@#", "kwota zaraz po znaku strony", 1};
// Used by Z_RAIFFEISEN, Z_MULTICASH, Z_PEKAO, Z_PBS and Z_RABOBANK, and through copies by
// Z_BS_TYCHY and Z_ALIOR; an edit here changes how all of them are recognised.
const TZnacznik KOD_WALUTY{":61:##########@N", "kod waluty przed kwotą", 1};
// Used only by Z_MINIBANK24 and therefore by its copy Z_IBIZNES24.
const TZnacznik BEZ_DATY_KSIEGOWANIA{":61:######@", "bez daty księgowania w :61:", 2};
// Shared by Z_VIDEOTEL, Z_KB_VT55, Z_PEKAO, Z_PBS and Z_RABOBANK, and through copies by Z_BS_TYCHY
// and Z_ALIOR.
const TZnacznik PODPOLA_LT{":86:###<", "podpola z '<'", 2};
// Shared by Z_RAIFFEISEN and Z_MINIBANK24, and so by Z_IBIZNES24.
const TZnacznik PODPOLA_GT{":86:###>", "podpola z '>'", 2};
// Shared by Z_MULTICASH and Z_MULTICASH_COLLECT.
const TZnacznik PODPOLA_PYTAJNIK{":86:###?", "podpola z '?'", 2};
// Shared by Z_ING, Z_POCZTOWY and Z_PKO_BP.
const TZnacznik PODPOLA_TYLDA{"~2#", "podpola z '~'", 2};

const TCechyFormatu Z_BPH = MT940Z({{":86:###^", "podpola z '^'", 3}, {"^2#", nullptr, 1}});
// Not built through MT940Z, so this trait has no ":25:"/":28" pair; it lists its own markers and
// gives "<OPERACJA" as the third field.
const TCechyFormatu Z_GETIN{"XML",
                            {{"<WYCIAGI ", "znacznik wyciągów Getin", 0},
                             {"<WYCIAG ", nullptr, 0},
                             {"<OPERACJA>", "operacje", 1}},
                            "<OPERACJA"};
const TCechyFormatu Z_VIDEOTEL =
    MT940Z({PODPOLA_LT, {"<32", nullptr, 1}, {"<62", nullptr, 1}, {":25:/", nullptr, 1}});
// Both the unquoted and the quoted "02," are listed, each tied to the line start through
// M::PoczatekLinii.
const TCechyFormatu Z_CITI_CSV{"CSV z ','",
                               {{"01,", "wiersz nagłówka 01", 0, M::PoczatekLinii},
                                {"02,", "wiersze operacji 02", 2, M::PoczatekLinii},
                                {"\"02\",", nullptr, 2, M::PoczatekLinii}},
                               ""};
// ",T" and ",N" are tied to the line end through M::KoniecLinii, while the middle marker gives no
// place.
const TCechyFormatu Z_WBK_HISTORIA{"CSV z ','",
                                   {{",T", "wiersze operacji z T", 0, M::KoniecLinii},
                                    {"/####,,,,,", "nagłówek z numerem wyciągu", 2},
                                    {",N", "nagłówek z N", 2, M::KoniecLinii}},
                                   ""};
// ":28:" tied to the line start is added on top of the shared ":28", which gives no place.
const TCechyFormatu Z_CORPOINTERCOMP = MT940Z(
    {{"{1:", "koperta komunikatu SWIFT '{1:'", 0}, {"{4:", nullptr, 4}, {":28:", nullptr, 1, M::PoczatekLinii}});
const TCechyFormatu Z_CITI_MT940 = MT940Z({{"/BN/", "kody '/BN/'", 2},
                                           {"/AB/", nullptr, 1},
                                           {"/BI/", nullptr, 1},
                                           {"/OA/", nullptr, 1},
                                           {"/ER/", nullptr, 1}});
const TCechyFormatu Z_KB_VT55 = MT940Z({PODPOLA_LT, BEZ_KODU_WALUTY, {"<3#", nullptr, 1}});
const TCechyFormatu Z_MILLENNIUM{"CSV z ','",
                                 {{"Numer rachunku", "nagłówek 'Numer rachunku'", 0},
                                  {"Waluta", nullptr, 1},
                                  {"\"####-##-##\",\"####-##-##\"", "daty operacji", 2}},
                                 ""};
const TCechyFormatu Z_RAIFFEISEN = MT940Z({PODPOLA_GT, KOD_WALUTY, {">3#", nullptr, 1}});
const TCechyFormatu Z_BRE =
    MT940Z({{"TYT.", "pola ';' z 'TYT.'", 2}, {"RACH.", "'RACH.'", 2}, {"\x01", "ramki SOH/ETX", 1}});
const TCechyFormatu Z_MULTICASH = MT940Z({PODPOLA_PYTAJNIK, KOD_WALUTY, {"?2#", nullptr, 1}});
const TCechyFormatu Z_ING = MT940Z(
    {PODPOLA_TYLDA, {",##S0##", "typ operacji S0…", 2}, {":61:##########@0000", "kwota z zerami wiodącymi", 2}});
const TCechyFormatu Z_HSBC =
    MT940Z({{"/ORDP/", "'/ORDP/'", 1}, {"/REMI/", "'/REMI/'", 1}, {":61:##########@000", "kwota z zerami wiodącymi", 1}});
// ":86:###?00" is written out here rather than using PODPOLA_PYTAJNIK, whose text it begins with.
const TCechyFormatu Z_BGZ = MT940Z({{":86:###?00", "podpola z '?' od '?00'", 3}, BEZ_KODU_WALUTY});
const TCechyFormatu Z_PEKAO =
    MT940Z({PODPOLA_LT, KOD_WALUTY, {"<29", nullptr, 1}, {"<60", nullptr, 1}, {"<38", nullptr, 1}});
const TCechyFormatu Z_MASSCOLLECT{
    "CSV z ','",
    {{"999,", "nagłówek 999", 0, M::PoczatekLinii}, {"110,", "wiersze operacji 110", 2, M::PoczatekLinii}},
    ""};
const TCechyFormatu Z_EWYCIAG{"CSV z ','",
                              {{"/####,##-##-####,##-##-####", "nagłówek eWyciągu", 0},
                               {",T", "wiersze operacji z T", 2, M::KoniecLinii}},
                              ""};
const TCechyFormatu Z_MINIBANK24 = MT940Z({PODPOLA_GT, BEZ_DATY_KSIEGOWANIA, {">3#", nullptr, 1}});
const TCechyFormatu Z_KB_CSV{"CSV z ','",
                             {{"STMT,", "wiersz STMT", 0, M::PoczatekLinii},
                              {"ACC,", nullptr, 1, M::PoczatekLinii},
                              {"TRH,", nullptr, 1, M::PoczatekLinii},
                              {"TRN,", "wiersze operacji TRN", 2, M::PoczatekLinii}},
                             ""};
const TCechyFormatu Z_POCZTOWY = MT940Z({PODPOLA_TYLDA, {"S034", "typ operacji S034", 3}});
const TCechyFormatu Z_PBS =
    MT940Z({PODPOLA_LT, KOD_WALUTY, {"<27", nullptr, 1}, {"<28", nullptr, 1}, {"<38", nullptr, 1}});
// A copy of Z_PBS, so both rows match the same files. On equal points, stable_sort in
// RozpoznajFormaty keeps row 21 ahead of row 22.
const TCechyFormatu Z_BS_TYCHY = Z_PBS;
const TCechyFormatu Z_NORDEA{"CSV z '|'",
                             {{"####.##.#", "daty RRRR.MM.DD", 0, M::PoczatekLinii},
                              {"|", nullptr, 0},
                              {"|PLN|", nullptr, 1}},
                             ""};
const TCechyFormatu Z_FORTIS = MT940Z({{"Od:", "'Od:'", 2}, {"ACC:", "'ACC:'", 2}, {"Dla:", "'Dla:'", 2}});
// ":86:###<00" begins with the text of PODPOLA_LT but is written out with its own description and
// third value.
const TCechyFormatu Z_DZ_BANK = MT940Z({{":86:###<00", "podpola z '<' od '<00'", 2}, {"<3#", nullptr, 1}, BEZ_KODU_WALUTY});
const TCechyFormatu Z_BRODNICA = MT940Z(
    {{":28:", "':28:'", 2, M::PoczatekLinii}, {":61:######@#", "bez daty księgowania i kodu waluty", 2}});
const TCechyFormatu Z_MASSPAYMENT{
    "CSV z ','",
    {{",########,", "daty RRRRMMDD", 0}, {"#,########,", "wiersze z liczbą porządkową", 2, M::PoczatekLinii}},
    ""};
const TCechyFormatu Z_NORD = MT940Z({{"+2#", "podpola z '+'", 2}, {"+3#", nullptr, 1}});
const TCechyFormatu Z_WALUTOWY = MT940Z(
    {{"/ACC/", "'/ACC/'", 2}, {"/CUR/", "'/CUR/'", 2}, {"/ORDP/", nullptr, 1}, {"/BENM/", nullptr, 1}});
const TCechyFormatu Z_POWERNET_CSV{"CSV z ';'",
                                   {{";@;", "kod strony C/D w kolumnie", 0},
                                    {"Nadawca", "'Nadawca'", 2},
                                    {"Adresat", "'Adresat'", 2},
                                    {"Tre\xB6\xE6", "'Treść'", 1}},
                                   nullptr};
const TCechyFormatu Z_GOSTYNIN =
    MT940Z({{":61:############@", "dwie daty po 6 cyfr w :61:", 6}, {"<2#", nullptr, 1}});
const TCechyFormatu Z_RABOBANK = MT940Z({PODPOLA_LT, KOD_WALUTY, {"<3#", nullptr, 1}, {"<27", nullptr, 1}});
// A copy of Z_RABOBANK: a file that fits one of these two rows fits the other as well.
const TCechyFormatu Z_ALIOR = Z_RABOBANK;
// A copy of Z_MINIBANK24, so rows 18 and 34 match the same files.
const TCechyFormatu Z_IBIZNES24 = Z_MINIBANK24;
const TCechyFormatu Z_MULTICASH_COLLECT =
    MT940Z({PODPOLA_PYTAJNIK, {"COLLECT", "'COLLECT'", 3}, {"?60", nullptr, 1}});
const TCechyFormatu Z_POWERNET_MT940 = MT940Z({{"Nadawca", "'Nadawca'", 2},
                                               {"Adresat", "'Adresat'", 2},
                                               {"Tre\xB6\xE6", "'Treść'", 1},
                                               {",##F", "typ operacji F…", 2}});
const TCechyFormatu Z_PKO_BP =
    MT940Z({PODPOLA_TYLDA, {"~63SWRK", "'~63SWRK'", 2}, BEZ_KODU_WALUTY});
// Shares "/BN/" with Z_CITI_MT940 and a line-start ":28:" with Z_CORPOINTERCOMP and Z_BRODNICA.
const TCechyFormatu Z_CITI_SAP = MT940Z(
    {{"/PT/", "kody '/PT/'", 3}, {"/PY/", nullptr, 1}, {"/BN/", nullptr, 1}, {":28:", "':28:'", 1, M::PoczatekLinii}});

// Each row's first value is its position and equals its index here, 0 to 38. FormatNaPozycji
// indexes the vector with it and EksportListyFormatow prints it, so a row inserted anywhere but
// the end shifts every later position.
std::vector<TFormat> ZbudujListe() {
  using S = TSterownik;
  // The factory a row names must match its Sterownik, because Obslugiwany reads only that kind's
  // slot. A rows end in A<...> and B rows in B<...>, C rows give MT940<...> after their K(...)
  // settings, and D rows give CSV<...> after a separator and a flag. The nullptr entries fill the
  // slots before the one used.
  std::vector<TFormat> l = {
      {0, riMT940, "riMT940", "MT940 (BPH)", 3, S::A, &Z_BPH, {}, {}, nullptr, nullptr, A<TPrzepiszDoPlikMT940>},
      {1, riGetin, "riGetin", "Getin Bank (XML)", 4, S::A, &Z_GETIN, {}, {}, nullptr, nullptr, A<TPrzepiszDoPlikXML>},
      {2, riVideoTel, "riVideoTel", "VideoTel (MT940)", 5, S::A, &Z_VIDEOTEL, {}, {}, nullptr, nullptr,
       A<TPrzepiszDoPlikVideoTel>},
      {3, riCitiBank, "riCitiBank", "CitiBank Handlowy (CSV)", 6, S::B, &Z_CITI_CSV, {}, {}, nullptr, nullptr, nullptr,
       B<TPrzepiszDoPlikCiti>},
      {4, riWBK, "riWBK", "BZ WBK (CSV) - Historia operacji", 6, S::B, &Z_WBK_HISTORIA, {}, {}, nullptr, nullptr, nullptr,
       B<TPrzepiszDoPlikWBK>},
      {5, riCorpoInterComp, "riCorpoInterComp", "CorpoInterComp (MT940)", 1, S::A, &Z_CORPOINTERCOMP, {}, {}, nullptr, nullptr,
       A<TPrzepiszDoPlikCorpoInterComp>},
      {6, riMT940GetIn, "riMT940GetIn", "CitiBank Handlowy (MT940)", 2, S::A, &Z_CITI_MT940, {}, {}, nullptr, nullptr,
       A<TPrzepiszDoMt940GetInBank>},
      {7, riMT940KredytBank, "riMT940KredytBank", "Kredyt Bank - VideoTel 5.5 - (MT940)", 5, S::C, &Z_KB_VT55, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoMt940KB_VT5_5>},
      {8, riMillenniumCSV, "riMillenniumCSV", "Bank Millennium (CSV)", 1, S::D, &Z_MILLENNIUM, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoPlikMillenniumCSV>},
      {9, riMT940Raifassen, "riMT940Raifassen", "Raiffeisen Bank - (MT940)", 3, S::C, &Z_RAIFFEISEN, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoMt940_Raifassen>},
      {10, riBreBank, "riBreBank", "BRE Bank SA - BRESOK, iBRE - (MT940)", 2, S::C, &Z_BRE, K(N_, Z_, Z_, Z_, Z_, true), {},
       MT940<TPrzepiszDoBreBank>},
      {11, riMultiCash, "riMultiCash", "MultiCash MT940 - Pekao SA, Fortis , Raiffeisen, BPH", 3, S::C, &Z_MULTICASH, K(N_, T_, Z_),
       {}, MT940<TPrzepiszDoMultiCach>},
      {12, riMT940ING, "riMT940ING", "ING ONLINE MT940", 7, S::C, &Z_ING, K(T_, N_, N_), {}, MT940<TPrzepiszDoING>},
      {13, riHSBC, "riHSBC", "HSBCnet MT940", 3, S::C, &Z_HSBC, K(T_, N_, N_), {}, MT940<TPrzepiszDoHSBC>},
      {14, riBGZ, "riBGZ", "Home Banking BGŻ – MT940", 1, S::C, &Z_BGZ, K(T_, N_, N_), {}, MT940<TPrzepiszDoPlikBGZ>},
      {15, riPekaoBizes24, "riPekaoBizes24", "PekaoBiznes24 – MT940", 7, S::C, &Z_PEKAO, K(T_, N_, N_), {},
       MT940<TPrzepiszDoPlikPekoBiznes24>},
      {16, riMassCollectCSV, "riMassCollectCSV", "MassCollect - Raiffeisen", 8, S::D, &Z_MASSCOLLECT, {}, {',', true}, nullptr,
       CSV<TPrzepiszDoPlikMassCollectCSV>},
      {17, riWBKeWyciag, "riWBKeWyciag", "BZ WBK 24 - eWyciąg", 6, S::D, &Z_EWYCIAG, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoPlikWBKeWyciag>},
      {18, riMinibank24, "riMinibank24", "Minibank24 - MT940", 9, S::C, &Z_MINIBANK24, K(N_, N_, N_, T_), {},
       MT940<TPrzepiszDoMinibank24>},
      {19, riKB24CSV, "riKB24CSV", "Kredyt Bank - CSV Wersja 1.1", 6, S::D, &Z_KB_CSV, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoKB24CSV>},
      {20, riBankPocztowy, "riBankPocztowy", "Bank Pocztowy - MT940", 1, S::C, &Z_POCZTOWY, K(T_, N_, N_), {},
       MT940<TPrzepiszDoBankPocztowy>},
      {21, riPBSMultiCash, "riPBSMultiCash", "Podkarpacki Bank Spółdzielczy - MT940/Multicash", 1, S::C, &Z_PBS, K(T_, T_, N_),
       {}, [](IWlasciciel& aOwner) -> std::unique_ptr<TmMT940Base> {
         // Rows 21 and 22 build the same class and differ only by the RodzajImp set after
         // construction, alongside traits that are copies of each other.
         auto k = std::make_unique<TPrzepiszDoPBSMultiCash>(aOwner);
         k->RodzajImp = riPBSMultiCash;
         return k;
       }},
      {22, riTyskiBankSp, "riTyskiBankSp", "Bank Spółdzielczy w Tychach - MT940", 1, S::C, &Z_BS_TYCHY, K(T_, T_, N_), {},
       [](IWlasciciel& aOwner) -> std::unique_ptr<TmMT940Base> {
         auto k = std::make_unique<TPrzepiszDoPBSMultiCash>(aOwner);
         k->RodzajImp = riTyskiBankSp;
         return k;
       }},
      {23, riNordeaCSV, "riNordeaCSV", "Nordea - Corporate Solo 6.* - eksport transakcji (build-in)", 2, S::D, &Z_NORDEA, {},
       {'|', false}, nullptr, CSV<TPrzepiszDoPlikNordeaCSV>},
      {24, riFortis, "riFortis", "PNB Paribas Fortis - MT940", 1, S::C, &Z_FORTIS, K(T_, N_, N_), {},
       MT940<TPrzepiszDoPNBParibasFortis>},
      {25, riDZBankPolska, "riDZBankPolska", "DZ Bank Polska - MT940", 5, S::C, &Z_DZ_BANK, K(T_, N_, N_), {},
       MT940<TPrzepiszDoPlikMt940DZBankPolski>},
      {26, riBSBrodnica, "riBSBrodnica", "Bank Spółdzielczy w Brodnicy - MT940", 1, S::C, &Z_BRODNICA, K(T_, N_, N_, Z_, T_), {},
       MT940<TPrzepiszDoPlikBSBrodnica>},
      // Always one output file: the window offers per-account output for 10 and 16 only.
      {27, riMassPayment, "riMassPayment", "MassPayment - Raiffeisen", 10, S::D, &Z_MASSPAYMENT, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoPlikMassPaymentCSV>},
      {28, riNord, "riNord", "DnB Nord - NORDnet MT940", 2, S::C, &Z_NORD, K(T_, N_, N_), {}, MT940<TPrzepiszDoNordMT940>},
      {29, riParibasWalutowy, "riParibasWalutowy", "PNB Paribas - Walutowy", 1, S::C, &Z_WALUTOWY, K(N_, N_, N_), {},
       MT940<TPrzepiszDoPNBParibasWalutowy>},
      {30, riPowerNET, "riPowerNET", "Deutsche Bank - db powerNET - CSV", 1, S::D, &Z_POWERNET_CSV, {}, {';', false}, nullptr,
       CSV<TPrzepiszDoPlikPowerNET>},
      {31, riBSGostyn, "riBSGostyn", "Bank Spółdzielczy w Gostyninie - MT940", 1, S::C, &Z_GOSTYNIN, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoPlikBSGostynMT940>},
      {32, riRaboBank, "riRaboBank", "RaboBank - MT940", 1, S::C, &Z_RABOBANK, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoPlikRaboBankMT940>},
      {33, riAlior, "riAlior", "Alior Bank - MT940", 3, S::C, &Z_ALIOR, K(T_, Z_, Z_), {}, MT940<TPrzepiszDoPlikAliorBankMT940>},
      {34, riIBiznes24, "riIBiznes24", "BZ WBK - iBiznes24 - MT940", 11, S::C, &Z_IBIZNES24, K(N_, Z_, Z_), {},
       MT940<TPrzepiszDoiBiznes24>},
      {35, riMultiCashCollect, "riMultiCashCollect", "MultiCash MT940 - dla rachunków collectowych", 3, S::C, &Z_MULTICASH_COLLECT,
       K(N_, T_, Z_), {}, MT940<TPrzepiszDoMultiCachCollect>},
      {36, riPowerNET_MT940, "riPowerNET_MT940", "Deutsche Bank - db powerNET - MT940", 1, S::C, &Z_POWERNET_MT940, K(N_, T_, T_), {},
       MT940<TPrzepiszDoPowerNET_MT940>},
      {37, riPKO_BP, "riPKO_BP", "PKO BP - iPKO Biznes - MT940", 1, S::C, &Z_PKO_BP, K(T_, T_, N_), {},
       MT940<TPrzepiszDoPKOBP_MT940>},
      {38, riCitiBankSapMT940, "riCitiBankSapMT940", "CitiDirect - SAP MT940", 2, S::C, &Z_CITI_SAP, K(N_, T_, N_, Z_, T_), {},
       MT940<TPrzepiszDoCitiBank_SAP_MT940>},
  };
  return l;
}

}  // namespace

// Looks only at the slot for the row's own Sterownik, so a factory in another slot does not count;
// a value outside the four cases gives false.
bool TFormat::Obslugiwany() const {
  switch (Sterownik) {
    case TSterownik::C: return FabrykaMT940 != nullptr;
    case TSterownik::D: return FabrykaCSV != nullptr;
    case TSterownik::A: return FabrykaA != nullptr;
    case TSterownik::B: return FabrykaB != nullptr;
  }
  return false;
}

const std::vector<TFormat>& ListaFormatow() {
  // Built on the first call and kept for the program's life; C++ runs this initialisation once
  // even if threads race. The rows point at the Z_ traits above, which live as long.
  static const std::vector<TFormat> lista = ZbudujListe();
  return lista;
}

const TFormat* FormatNaPozycji(int aPozycja) {
  const auto& lista = ListaFormatow();
  // Negative or past the end gives nullptr. The position is the vector index, e.g. 12 gives the
  // ING row.
  if (aPozycja < 0 || static_cast<std::size_t>(aPozycja) >= lista.size()) return nullptr;
  return &lista[static_cast<std::size_t>(aPozycja)];
}

const TFormat* FormatOId(TRodzImport aId) {
  // A linear scan over the 39 rows; the first row with the id wins.
  for (const auto& f : ListaFormatow())
    if (f.Id == aId) return &f;
  return nullptr;
}

bool FormatWieleKont(const TFormat* aFormat) {
  // Null gives false; only rows 10 and 16 qualify.
  return aFormat && (aFormat->Id == riBreBank || aFormat->Id == riMassCollectCSV);
}

TDopasowanie DopasujFormat(std::string_view aPoczatek, const TFormat& aFormat) {
  // A null Cechy yields a default-constructed result instead of being dereferenced.
  return aFormat.Cechy ? Dopasuj(aPoczatek, *aFormat.Cechy) : TDopasowanie{};
}

// Every format is scored against the same opening text, and only matches are kept, ordered by
// punkty from the highest. stable_sort keeps table order on ties: if ING (row 12) and PKO BP (row
// 37) score alike, ING comes first. When nothing matches, the vector is empty.
std::vector<TRozpoznanyFormat> RozpoznajFormaty(std::string_view aPoczatek) {
  std::vector<TRozpoznanyFormat> wynik;
  for (const auto& f : ListaFormatow()) {
    TDopasowanie d = DopasujFormat(aPoczatek, f);
    if (d.pasuje) wynik.push_back({&f, std::move(d)});
  }
  std::stable_sort(wynik.begin(), wynik.end(), [](const TRozpoznanyFormat& a, const TRozpoznanyFormat& b) {
    return a.dopasowanie.punkty > b.dopasowanie.punkty;
  });
  return wynik;
}

// Produces "0:MT940 (BPH);1:Getin Bank (XML);..." in table order, with ";" only between entries.
std::string EksportListyFormatow() {
  std::string tekst;
  for (const auto& f : ListaFormatow()) {
    if (!tekst.empty()) tekst += ";";
    tekst += std::to_string(f.Pozycja) + ":" + f.Opis;
  }
  return tekst;
}

const std::vector<TFiltrPlikow>& FiltryPlikow() {
  // Each filter pairs the text shown with its pattern list, the patterns joined by ";" without
  // spaces; the list is built once on the first call.
  static const std::vector<TFiltrPlikow> filtry = {
      {"Pliki tekstowe (*.txt)", "*.txt"},
      {"Wszystkie pliki (*.*)", "*.*"},
      {"Plik Mt940 i STA (*.mt940; *.STA)", "*.mt940;*.STA"},
      {"Plik XML (*.xml)", "*.xml"},
      {"Plik VideoTel (*.exp)", "*.exp"},
      {"Plik CSV (*.csv; *.000)", "*.csv;*.000"},
      {"Plik STA (*.sta)", "*.sta"},
      {"Plik PTK (*.PTK)", "*.PTK"},
      {"Plik EMT (*.EMT)", "*.EMT"},
      {"Plik RRZ (*.RRZ)", "*.RRZ"},
      {"Plik MT (*.MT)", "*.MT"},
  };
  return filtry;
}
