#include "shell/uFormaty.h"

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

template <class T>
std::unique_ptr<TmMT940Base> MT940(IWlasciciel& aOwner) {
  return std::make_unique<T>(aOwner);
}

template <class T>
std::unique_ptr<TCSVBase> CSV(IWlasciciel& aOwner) {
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

constexpr TUstaw T_ = TUstaw::Tak;
constexpr TUstaw N_ = TUstaw::Nie;
constexpr TUstaw Z_ = TUstaw::Zostaw;

// WalutaJestWNagl, SeparatorJestDef, WalutaJestWPoz, WalutaJestWNaglOper, InnyTAG, per-account from the window
constexpr TKonfigMT940 K(TUstaw aWNagl, TUstaw aSep, TUstaw aWPoz, TUstaw aWNaglOper = Z_, TUstaw aInnyTag = Z_,
                         bool aWiele = false) {
  return TKonfigMT940{aWNagl, aSep, aWPoz, aWNaglOper, aInnyTag, aWiele};
}

std::vector<TFormat> ZbudujListe() {
  using S = TSterownik;
  std::vector<TFormat> l = {
      {0, riMT940, "riMT940", "MT940 (BPH)", 3, S::A, {}, {}, nullptr, nullptr, A<TPrzepiszDoPlikMT940>},
      {1, riGetin, "riGetin", "Getin Bank (XML)", 4, S::A, {}, {}, nullptr, nullptr, A<TPrzepiszDoPlikXML>},
      {2, riVideoTel, "riVideoTel", "VideoTel (MT940)", 5, S::A, {}, {}, nullptr, nullptr,
       A<TPrzepiszDoPlikVideoTel>},
      {3, riCitiBank, "riCitiBank", "CitiBank Handlowy (CSV)", 6, S::B, {}, {}, nullptr, nullptr, nullptr,
       B<TPrzepiszDoPlikCiti>},
      {4, riWBK, "riWBK", "BZ WBK (CSV) - Historia operacji", 6, S::B, {}, {}, nullptr, nullptr, nullptr,
       B<TPrzepiszDoPlikWBK>},
      {5, riCorpoInterComp, "riCorpoInterComp", "CorpoInterComp (MT940)", 1, S::A, {}, {}, nullptr, nullptr,
       A<TPrzepiszDoPlikCorpoInterComp>},
      {6, riMT940GetIn, "riMT940GetIn", "CitiBank Handlowy (MT940)", 2, S::A, {}, {}, nullptr, nullptr,
       A<TPrzepiszDoMt940GetInBank>},
      {7, riMT940KredytBank, "riMT940KredytBank", "Kredyt Bank - VideoTel 5.5 - (MT940)", 5, S::C, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoMt940KB_VT5_5>},
      {8, riMillenniumCSV, "riMillenniumCSV", "Bank Millennium (CSV)", 1, S::D, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoPlikMillenniumCSV>},
      {9, riMT940Raifassen, "riMT940Raifassen", "Raiffeisen Bank - (MT940)", 3, S::C, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoMt940_Raifassen>},
      {10, riBreBank, "riBreBank", "BRE Bank SA - BRESOK, iBRE - (MT940)", 2, S::C, K(N_, Z_, Z_, Z_, Z_, true), {},
       MT940<TPrzepiszDoBreBank>},
      {11, riMultiCash, "riMultiCash", "MultiCash MT940 - Pekao SA, Fortis , Raiffeisen, BPH", 3, S::C, K(N_, T_, Z_),
       {}, MT940<TPrzepiszDoMultiCach>},
      {12, riMT940ING, "riMT940ING", "ING ONLINE MT940", 7, S::C, K(T_, N_, N_), {}, MT940<TPrzepiszDoING>},
      {13, riHSBC, "riHSBC", "HSBCnet MT940", 3, S::C, K(T_, N_, N_), {}, MT940<TPrzepiszDoHSBC>},
      {14, riBGZ, "riBGZ", "Home Banking BGŻ – MT940", 1, S::C, K(T_, N_, N_), {}, MT940<TPrzepiszDoPlikBGZ>},
      {15, riPekaoBizes24, "riPekaoBizes24", "PekaoBiznes24 – MT940", 7, S::C, K(T_, N_, N_), {},
       MT940<TPrzepiszDoPlikPekoBiznes24>},
      {16, riMassCollectCSV, "riMassCollectCSV", "MassCollect - Raiffeisen", 8, S::D, {}, {',', true}, nullptr,
       CSV<TPrzepiszDoPlikMassCollectCSV>},
      {17, riWBKeWyciag, "riWBKeWyciag", "BZ WBK 24 - eWyciąg", 6, S::D, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoPlikWBKeWyciag>},
      {18, riMinibank24, "riMinibank24", "Minibank24 - MT940", 9, S::C, K(N_, N_, N_, T_), {},
       MT940<TPrzepiszDoMinibank24>},
      {19, riKB24CSV, "riKB24CSV", "Kredyt Bank - CSV Wersja 1.1", 6, S::D, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoKB24CSV>},
      {20, riBankPocztowy, "riBankPocztowy", "Bank Pocztowy - MT940", 1, S::C, K(T_, N_, N_), {},
       MT940<TPrzepiszDoBankPocztowy>},
      {21, riPBSMultiCash, "riPBSMultiCash", "Podkarpacki Bank Spółdzielczy - MT940/Multicash", 1, S::C, K(T_, T_, N_),
       {}, [](IWlasciciel& aOwner) -> std::unique_ptr<TmMT940Base> {
         auto k = std::make_unique<TPrzepiszDoPBSMultiCash>(aOwner);
         k->RodzajImp = riPBSMultiCash;
         return k;
       }},
      {22, riTyskiBankSp, "riTyskiBankSp", "Bank Spółdzielczy w Tychach - MT940", 1, S::C, K(T_, T_, N_), {},
       [](IWlasciciel& aOwner) -> std::unique_ptr<TmMT940Base> {
         auto k = std::make_unique<TPrzepiszDoPBSMultiCash>(aOwner);
         k->RodzajImp = riTyskiBankSp;
         return k;
       }},
      {23, riNordeaCSV, "riNordeaCSV", "Nordea - Corporate Solo 6.* - eksport transakcji (build-in)", 2, S::D, {},
       {'|', false}, nullptr, CSV<TPrzepiszDoPlikNordeaCSV>},
      {24, riFortis, "riFortis", "PNB Paribas Fortis - MT940", 1, S::C, K(T_, N_, N_), {},
       MT940<TPrzepiszDoPNBParibasFortis>},
      {25, riDZBankPolska, "riDZBankPolska", "DZ Bank Polska - MT940", 5, S::C, K(T_, N_, N_), {},
       MT940<TPrzepiszDoPlikMt940DZBankPolski>},
      {26, riBSBrodnica, "riBSBrodnica", "Bank Spółdzielczy w Brodnicy - MT940", 1, S::C, K(T_, N_, N_, Z_, T_), {},
       MT940<TPrzepiszDoPlikBSBrodnica>},
      // Always one output file: the window offers per-account output for 10 and 16 only.
      {27, riMassPayment, "riMassPayment", "MassPayment - Raiffeisen", 10, S::D, {}, {',', false}, nullptr,
       CSV<TPrzepiszDoPlikMassPaymentCSV>},
      {28, riNord, "riNord", "DnB Nord - NORDnet MT940", 2, S::C, K(T_, N_, N_), {}, MT940<TPrzepiszDoNordMT940>},
      {29, riParibasWalutowy, "riParibasWalutowy", "PNB Paribas - Walutowy", 1, S::C, K(N_, N_, N_), {},
       MT940<TPrzepiszDoPNBParibasWalutowy>},
      {30, riPowerNET, "riPowerNET", "Deutsche Bank - db powerNET - CSV", 1, S::D, {}, {';', false}, nullptr,
       CSV<TPrzepiszDoPlikPowerNET>},
      {31, riBSGostyn, "riBSGostyn", "Bank Spółdzielczy w Gostyninie - MT940", 1, S::C, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoPlikBSGostynMT940>},
      {32, riRaboBank, "riRaboBank", "RaboBank - MT940", 1, S::C, K(T_, Z_, Z_), {},
       MT940<TPrzepiszDoPlikRaboBankMT940>},
      {33, riAlior, "riAlior", "Alior Bank - MT940", 3, S::C, K(T_, Z_, Z_), {}, MT940<TPrzepiszDoPlikAliorBankMT940>},
      {34, riIBiznes24, "riIBiznes24", "BZ WBK - iBiznes24 - MT940", 11, S::C, K(N_, Z_, Z_), {},
       MT940<TPrzepiszDoiBiznes24>},
      {35, riMultiCashCollect, "riMultiCashCollect", "MultiCash MT940 - dla rachunków collectowych", 3, S::C,
       K(N_, T_, Z_), {}, MT940<TPrzepiszDoMultiCachCollect>},
      {36, riPowerNET_MT940, "riPowerNET_MT940", "Deutsche Bank - db powerNET - MT940", 1, S::C, K(N_, T_, T_), {},
       MT940<TPrzepiszDoPowerNET_MT940>},
      {37, riPKO_BP, "riPKO_BP", "PKO BP - iPKO Biznes - MT940", 1, S::C, K(T_, T_, N_), {},
       MT940<TPrzepiszDoPKOBP_MT940>},
      {38, riCitiBankSapMT940, "riCitiBankSapMT940", "CitiDirect - SAP MT940", 2, S::C, K(N_, T_, N_, Z_, T_), {},
       MT940<TPrzepiszDoCitiBank_SAP_MT940>},
  };
  return l;
}

}  // namespace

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
  static const std::vector<TFormat> lista = ZbudujListe();
  return lista;
}

const TFormat* FormatNaPozycji(int aPozycja) {
  const auto& lista = ListaFormatow();
  if (aPozycja < 0 || static_cast<std::size_t>(aPozycja) >= lista.size()) return nullptr;
  return &lista[static_cast<std::size_t>(aPozycja)];
}

const TFormat* FormatOId(TRodzImport aId) {
  for (const auto& f : ListaFormatow())
    if (f.Id == aId) return &f;
  return nullptr;
}

bool FormatWieleKont(const TFormat* aFormat) {
  return aFormat && (aFormat->Id == riBreBank || aFormat->Id == riMassCollectCSV);
}

std::string EksportListyFormatow() {
  std::string tekst;
  for (const auto& f : ListaFormatow()) {
    if (!tekst.empty()) tekst += ";";
    tekst += std::to_string(f.Pozycja) + ":" + f.Opis;
  }
  return tekst;
}

const std::vector<TFiltrPlikow>& FiltryPlikow() {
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
