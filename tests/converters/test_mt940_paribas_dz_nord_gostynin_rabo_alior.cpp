// PNB Paribas Fortis and Walutowy, DZ Bank, DnB Nord, BS Gostynin, RaboBank
// and Alior: the rules their hand-worked statements do not show on their own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/mt940/uWspolneMT940.h"
#include "tests/converters/PomocMT940.h"

namespace {

// One statement of one operation: the ":61:" text and the details lines.
std::string Wyciag(const std::string& a61, const std::vector<std::string>& aSzczegoly,
                   const char* aSaldoKoncowe = "0,00") {
  std::string t = ":20:T\r\n:25:/PL61109010140000071219812874\r\n:28C:1\r\n:60F:C170315PLN0,00\r\n:61:" + a61 + "\r\n";
  for (const auto& l : aSzczegoly) t += W1250(l) + "\r\n";
  return t + ":62F:C170315PLN" + aSaldoKoncowe + "\r\n-\r\n";
}

// The fields the details give.
struct TSzczegoly {
  std::string opis, kontrahent, adres, konto;
};

TSzczegoly Odczytane(const TWynikKonwersji& w) {
  if (w.linie.size() != 1) return {"<" + std::to_string(w.linie.size()) + " linii>", "", "", ""};
  const auto& p = w.linie[0];
  return {p[8], p[16], p[17], p[19]};
}

void PorownajSzczegoly(const TSzczegoly& aJest, const TSzczegoly& aMa) {
  EXPECT_EQ(aJest.opis, W1250(aMa.opis));
  EXPECT_EQ(aJest.kontrahent, W1250(aMa.kontrahent));
  EXPECT_EQ(aJest.adres, W1250(aMa.adres));
  EXPECT_EQ(aJest.konto, aMa.konto);
}

// The year of the value date with the entry date's month and day: across a
// New Year the entry date keeps the year it lies in.
TEST(DataKsiegowania, RokWalutyPrzesunietyDoDatyKsiegowania) {
  const struct {
    const char* tekst61;
    const char* data;
  } przypadki[] = {
      {"1703150316C1,00", "170316"},  // the same year
      {"1612310102C1,00", "170102"},  // value date in December, booked in January
      {"1701021230D1,00", "161230"},  // value date in January, booked in December
      {"1706300701C1,00", "170701"},  // neighbouring months of one year
      {"1701011231C1,00", "161231"},
      {"1712310101C1,00", "180101"},
      {"1707011230C1,00", "171230"},  // half a year apart: still the same year
      {"1703151332C1,00", "171332"},  // no date: left as it is, for the report
      {"17AB150315C1,00", "170315"},
      {"17", "17"},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(DataKsiegowania61(p.tekst61), p.data) << p.tekst61;
}

// Fortis finds the counterparty by its labels "ACC:", "Od:" and "Dla:", in
// the letter case given, both for finding a label and for cutting at it.
TEST(PNBParibasFortis, EtykietyKontrahenta) {
  const struct {
    const char* strona;
    std::vector<std::string> szczegoly;
    TSzczegoly ma;
  } przypadki[] = {
      {"C", {":86:Zapłata", "Od:ABC", "ACC:PL11 2222"}, {"Zapłata", "ABC", "", "PL11 2222"}},
      // A debit names its counterparty with "Dla:": without it, no name and no title.
      {"D", {":86:Zapłata", "Od:ABC", "ACC:PL11 2222"}, {"", "", "", "PL11 2222"}},
      {"D", {":86:Czynsz", "Dla:ZGM Sp. z o.o.", "ACC:1"}, {"Czynsz", "ZGM Sp. z o.o.", "", "1"}},
      // The account runs to the end of the details.
      {"C", {":86:Zapłata", "ACC:PL11 2222", "Od:ABC"}, {"ZapłataACC:PL11 2222", "ABC", "", "PL11 2222Od:ABC"}},
      // "kod:", "dla:" and "acc:" are no labels: the title is not cut at them.
      {"C", {":86:Zwrot kod:5", "Od:ABC"}, {"Zwrot kod:5", "ABC", "", ""}},
      {"D", {":86:Czynsz dla:lokalu 7", "Dla:ZGM"}, {"Czynsz dla:lokalu 7", "ZGM", "", ""}},
      {"C", {":86:Tytuł", "od:ABC", "acc:123"}, {"Tytułod:ABCacc:123", "", "", ""}},
      {"C", {":86:Bez etykiet", "w dwóch liniach"}, {"Bez etykietw dwóch liniach", "", "", ""}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.szczegoly[1]);
    const auto w = KonwertujTresc(riFortis, Wyciag(std::string("1703150315") + p.strona + "10,00NTRF", p.szczegoly));
    PorownajSzczegoly(Odczytane(w), p.ma);
  }
}

// Walutowy: the name is the last "/"-field before "/ACC/", the currency the
// 11th "/"-field of the details whatever the ":61:" line says.
TEST(PNBParibasWalutowy, KluczeSzczegolowIWaluta) {
  const struct {
    std::vector<std::string> szczegoly;
    TSzczegoly ma;
    const char* plnPrzychod;
  } przypadki[] = {
      {{":86:/ORDP/ABC SA/ACC/12345/REMI/Faktura 7/"}, {"Faktura 7", "ABC SA", "ABC SA", "12345"}, "0"},
      // Nothing before /ACC/: no name, and never the tag of the line.
      {{":86:/ACC/12345/REMI/Faktura 7"}, {"Faktura 7", "", "", "12345"}, "0"},
      {{":86:ABC SA/ACC/12345/"}, {"", "ABC SA", "ABC SA", "12345"}, "0"},
      // The account needs a "/" after it; no /ACC/, no counterparty.
      {{":86:/ORDP/ABC/ACC/12345"}, {"", "ABC", "ABC", ""}, "0"},
      {{":86:/REMI/Tytuł/ORDP/ABC"}, {"Tytuł", "", "", ""}, "0"},
      // The 11th field is the currency, in any letter case.
      {{":86:/ORDP/A/ACC/1/REMI/T/CHGS/0/CUR/PLN"}, {"T", "A", "A", "1"}, "10"},
      {{":86:/ORDP/A/ACC/1/REMI/T/CHGS/0/CUR/", "Pln/X"}, {"T", "A", "A", "1"}, "10"},
      {{":86:/ORDP/A/ACC/1/REMI/T/CHGS/0/PLN/EUR"}, {"T", "A", "A", "1"}, "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.szczegoly[0]);
    // ":61:" with PLN in its 11th "/"-field: not what counts.
    const auto w = KonwertujTresc(riParibasWalutowy, Wyciag("1703150315C10,00NTRF//a/b/c/d/e/f/g/h/PLN", p.szczegoly));
    ASSERT_EQ(w.linie.size(), 1u);
    PorownajSzczegoly(Odczytane(w), p.ma);
    EXPECT_EQ(w.linie[0][10], p.plnPrzychod);
  }
}

// DZ Bank: each sub-field runs to the end of its line; a line that starts
// with no marker goes on with the sub-field left open before it.
TEST(DZBank, LiniaBezZnacznikaCiagnieOtwartePodpole) {
  const struct {
    std::vector<std::string> szczegoly;
    TSzczegoly ma;
  } przypadki[] = {
      {{":86:020<20Zapłata za fak", "turę 12", "<21 termin 5"}, {"Zapłata za fakturę 12 termin 5", "", "", ""}},
      {{":86:020<20Tytuł", "<32Firma Krak", "ów", "<33 Sp. j."}, {"Tytuł", "Firma Kraków Sp. j.", "", ""}},
      // Only the last sub-field of a line is open; the ones before it run to
      // the end of their line as they always did.
      {{":86:020<20abc<21def", "ghi"}, {"abc<21defdefghi", "", "", ""}},
      // A sub-field the import does not take keeps its continuation to itself.
      {{":86:020<20Tytuł", "<27Nieczytane", "dalej"}, {"Tytuł", "", "", ""}},
      {{":86:020 bez podpól", "dalej"}, {"", "", "", ""}},
      // Only the first marker of a code counts.
      {{":86:020<20Pierwszy", "<20Drugi", "dalej"}, {"Pierwszy", "", "", ""}},
      {{":86:020<3010901014", "<31000007121981", "2874"}, {"", "", "", "61109010140000071219812874"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.szczegoly[0]);
    PorownajSzczegoly(Odczytane(KonwertujTresc(riDZBankPolska, Wyciag("1703150315C10,00NTRF", p.szczegoly))), p.ma);
  }
}

// An account whose pieces hold anything but digits cannot take check
// digits: it is kept as written and reported once, and the file converts,
// the next operation's account included.
TEST(DialektyMT940, KontoBezCyfrKontrolnychNieZatrzymujeKonwersji) {
  const struct {
    TRodzImport id;
    const char* linia61;
    const char* szczegoly;
  } przypadki[] = {
      {riDZBankPolska, "1703150315C10,00NTRF", ":86:020"},
      {riRaboBank, "1703150315CN10,00NTRF", ":86:020"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.id));
    const auto operacja = [&](const std::string& aKonto31, const std::string& aTytul) {
      return ":61:" + std::string(p.linia61) + "\r\n" + p.szczegoly + "\r\n<3010901014\r\n<31" + aKonto31 + "\r\n<20" +
             aTytul + "\r\n";
    };
    const std::string tresc = ":25:PL61109010140000071219812874\r\n:28C:1\r\n:60F:C170315PLN0,00\r\n" +
                              operacja(" 0000 0712 1981 2874", "Pierwsza") + operacja("0000071219812874", "Druga") +
                              ":62F:C170315PLN20,00\r\n";
    const auto w = KonwertujTresc(p.id, tresc);
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
    EXPECT_TRUE(w.komunikaty.empty());
    ASSERT_EQ(w.linie.size(), 2u);
    EXPECT_EQ(w.linie[0][19], "10901014 0000 0712 1981 2874");
    EXPECT_EQ(w.linie[0][8], "Pierwsza");
    EXPECT_EQ(w.linie[1][19], "61109010140000071219812874");
    EXPECT_EQ(w.linie[1][8], "Druga");
    EXPECT_EQ(w.raport,
              std::vector<std::string>{"Błąd w konwersji rachunku w linni 1, typ Konto kontrah.: '10901014 0000 "
                                       "0712 1981 2874' zawiera znaki inne niż cyfry, zapisany bez cyfr kontrolnych"});
  }
}

// Alior keeps only the digits of the pieces and builds the account as soon
// as both are known, whichever comes first.
TEST(AliorBank, KontoZObuPodpolWDowolnejKolejnosci) {
  const struct {
    std::vector<std::string> szczegoly;
    const char* konto;
  } przypadki[] = {
      {{":86:<3010901014", "<310000071219812874"}, "61109010140000071219812874"},
      {{":86:<310000 0712 1981 2874", "<30PL10901014"}, "61109010140000071219812874"},
      {{":86:<3010901014"}, ""},
      {{":86:<310000071219812874"}, ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.szczegoly[0]);
    const auto w = KonwertujTresc(riAlior, Wyciag("1703150315CN10,00NTRF", p.szczegoly, "10,00"));
    ASSERT_EQ(w.linie.size(), 1u);
    EXPECT_EQ(w.linie[0][19], p.konto);
    EXPECT_TRUE(w.raport.empty());
  }
}

}  // namespace
