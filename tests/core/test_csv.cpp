// The CSV reader and the CSV engine, driven through a small dialect of the
// tests' own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CSVBase.h"
#include "core/CSVFile.h"
#include "core/ListaStringList.h"
#include "core/uBledy.h"
#include "tests/support/TestSupport.h"

namespace {

using TWiersze = std::vector<std::vector<std::string>>;

// Turns the whole list into plain rows so a test can compare it in one EXPECT against a literal
// table. Rows are walked by index up to Count(), each through the list StringLista gives for it.
TWiersze Tabela(const TListaStringList& aLista) {
  TWiersze wynik;
  for (std::size_t r = 0; r < aLista.Count(); ++r) {
    std::vector<std::string> pola;
    for (const auto pole : *aLista.StringLista(r)) pola.emplace_back(pole);
    wynik.push_back(pola);
  }
  return wynik;
}

// Field order matters: the tests build options positionally, for example utf8{',', false, true},
// so inserting a field shifts every case. The defaults are a comma separator, no code-page
// conversion, no doubled-quote handling and Windows-1250 as the input column.
struct TOpcje {
  char sep = ',';
  bool cp852 = false, utf8 = false, podwojne = false;
  TKolumnaZnakow znakiZ = kzCp1250;
};

// TCsvFile reads from a path, so the text goes through a temporary file. The quote character is
// always '"'. Run must succeed, and the rows are then read back by index, each with its own field
// count, so rows of different lengths are kept as they are.
TWiersze Czytaj(const std::string& aTresc, TOpcje aOpcje = {}) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "plik.csv", aTresc);
  TCsvFile plik(tmp / "plik.csv", aOpcje.sep, '"', aOpcje.cp852, aOpcje.utf8, aOpcje.podwojne);
  // The character column is set before Run because the conversion is applied while the file is
  // read. The ISO 8859-2 case expects its letters converted before the line is split.
  plik.ZnakiZ(aOpcje.znakiZ);
  EXPECT_TRUE(plik.Run());
  TWiersze wynik(plik.LiczbaWierszy());
  for (std::size_t r = 0; r < wynik.size(); ++r)
    for (std::size_t k = 0, ile = plik.LiczbaPol(r); k < ile; ++k) wynik[r].emplace_back(plik.Pole(r, k));
  return wynik;
}

}  // namespace

TEST(CsvFile, DzieliLinieWedlugRegul) {
  // Only the separator is given for kreska, srednik and kropka; every other option keeps its
  // default.
  const TOpcje przecinek{}, kreska{'|'}, srednik{';'}, kropka{'.'};
  const TOpcje cp852{',', true}, utf8{',', false, true}, podwojne{',', false, false, true};
  const TOpcje iso{';', false, false, false, kzIso88592};
  struct {
    const char* opis;
    TOpcje opcje;
    std::string linia;
    std::vector<std::string> pola;
  } przypadki[] = {
      {"quoted amount keeps its comma as a point", przecinek, "1,\"1234,56\",x", {"1", "\"1234.56\"", "x"}},
      {"spaces and quotes stay in the fields", przecinek, " a , \"b\" ", {" a ", " \"b\" "}},
      {"separator at the end gives an empty field", przecinek, "a,b,", {"a", "b", ""}},
      {"only separators", przecinek, ",,,", {"", "", "", ""}},
      {"a lone quote protects nothing", przecinek, "1,Firma \"Alfa,100", {"1", "Firma \"Alfa", "100"}},
      {"a closed pair before a lone quote still protects", przecinek, "\"a,b\",c\",d",
       {"\"a.b\"", "c\"", "d"}},
      {"point as separator: quoted point becomes a comma", kropka, "1.\"2.5\".x", {"1", "\"2,5\"", "x"}},
      {"vertical bar inside quotes stays in the value", kreska, "1|\"a|b\"|2", {"1", "\"a|b\"", "2"}},
      {"semicolon inside quotes stays in the value", srednik, "1;\"a;b;c\";2", {"1", "\"a;b;c\"", "2"}},
      {"semicolon: a comma inside quotes is left alone", srednik, "\"250,00\";C", {"\"250,00\"", "C"}},
      {"semicolon: a lone quote protects nothing", srednik, "\"a;b\";c\";d", {"\"a;b\"", "c\"", "d"}},
      {"bar: quoted empty value and separator at the end", kreska, "\"\"|x|", {"\"\"", "x", ""}},
      {"without options the bytes are untouched", przecinek, W1250("zażółć,gęślą"), {W1250("zażółć"), W1250("gęślą")}},
      {"CP852 letters become Windows-1250", cp852, "\xA5\xA8\x88,\xE0\x97\xBD", {W1250("ąĘł"), W1250("ÓŚŻ")}},
      {"ISO 8859-2 letters become Windows-1250 before the split", iso, "\xA1\xA6\xB6;\xBC\xC6\xB1",
       {W1250("ĄŚś"), W1250("źĆą")}},
      {"UTF-8 is decoded; a letter without a code becomes ?", utf8, "zażółć,α", {W1250("zażółć"), "?"}},
      {"doubled quotes collapse, outer quotes go, then protect", podwojne,
       "\"2017-05-01,\"\"Opis, z przecinkiem\"\",N\"", {"2017-05-01", "\"Opis. z przecinkiem\"", "N"}},
      {"a line without doubled quotes is left as it is", podwojne, "\"a\",\"b\"", {"\"a\"", "\"b\""}},
      {"doubled quotes are kept without the option", przecinek, "\"a \"\"b\"\"\",c", {"\"a \"\"b\"\"\"", "c"}},
  };
  for (const auto& p : przypadki) {
    // The CRLF is appended so each case is a complete line. The case fails unless it yields
    // exactly one row.
    const TWiersze wiersze = Czytaj(p.linia + "\r\n", p.opcje);
    ASSERT_EQ(wiersze.size(), 1u) << p.opis;
    EXPECT_EQ(wiersze[0], p.pola) << p.opis;
  }
}

TEST(CsvFile, PusteLinieNieDodajaWierszyINiePrzesuwajaPol) {
  struct {
    const char* opis;
    std::string tresc;
    TWiersze wiersze;
  } przypadki[] = {
      {"empty file", "", {}},
      {"only line breaks", "\r\n\r\n\n", {}},
      {"empty line at the end", "a,b\r\n\r\n", {{"a", "b"}}},
      {"empty lines between rows", "a,b\r\n\r\n\r\nc,d\r\ne,f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
      {"LF and lone CR end lines too", "a,b\nc,d\re", {{"a", "b"}, {"c", "d"}, {"e"}}},
      {"a lone quote stays within its line", "\"\r\na,b\r\n", {{"\""}, {"a", "b"}}},
  };
  // Empty lines must neither add rows nor leave empty rows between the real ones. A lone quote
  // must not join a line break into a field.
  for (const auto& p : przypadki) EXPECT_EQ(Czytaj(p.tresc), p.wiersze) << p.opis;
}

TEST(CsvFile, DlugaLiniaIZnacznikKolejnosciBajtow) {
  std::string linia;
  // Each piece is 6 bytes, and i % 10 makes field 99999 read "pole9".
  for (int i = 0; i < 100000; ++i) linia += "pole" + std::to_string(i % 10) + ",";  // about 600 kB
  // The 500000-byte field after the last separator makes 100001 fields in the line. It must come
  // back whole, so the reader may not cut long fields.
  linia += std::string(500000, 'x');
  const TWiersze wiersze = Czytaj(linia + "\r\nkoniec\r\n");
  ASSERT_EQ(wiersze.size(), 2u);
  ASSERT_EQ(wiersze[0].size(), 100001u);
  EXPECT_EQ(wiersze[0][99999], "pole9");
  EXPECT_EQ(wiersze[0][100000], std::string(500000, 'x'));
  EXPECT_EQ(wiersze[1], std::vector<std::string>{"koniec"});

  const TOpcje utf8{',', false, true};
  // With the UTF-8 option the byte-order mark must not stick to the first field, which has to be
  // exactly "Numer".
  EXPECT_EQ(Czytaj("\xEF\xBB\xBFNumer,1\r\n", utf8), (TWiersze{{"Numer", "1"}}));
}

TEST(CsvFile, BrakPlikuToBladZOpisem) {
  TKatalogTymczasowy tmp;
  // The file is never written, so Run has nothing to open.
  TCsvFile plik(tmp / "brak.csv", ',', '"', false, false, false);
  // After the throw the object still holds a readable description of the failure.
  EXPECT_THROW(plik.Run(), EBlad);
  EXPECT_EQ(plik.OpisBledu(), "Podany plik nie istnieje");
}

TEST(ListaStringList, PolaIWierszePozaTabelaSaPuste) {
  // Rows are created only by appending. An index past the end does not leave gaps; it opens the
  // next row.
  TListaStringList lista;
  lista.DodajDoListy(5, "a");  // no row 5: a new row at the end, row 0
  lista.DodajDoListy(0, "b");
  lista.DodajDoListy(1, "c");
  lista.DodajDoListy(0, "d");  // row 0 exists: appended there
  EXPECT_EQ(Tabela(lista), (TWiersze{{"a", "b", "d"}, {"c"}}));
  // Reading past the end of a row or of the table gives an empty string, a null row pointer and a
  // count of zero rather than failing.
  EXPECT_EQ(lista.Pole(0, 3), "");
  EXPECT_EQ(lista.Pole(7, 0), "");
  EXPECT_EQ(lista.StringLista(2), nullptr);
  EXPECT_EQ(lista.StringListCount(2), 0u);
  EXPECT_EQ(lista.StringListCount(0), 3u);
}

// ---------------------------------------------------------------------------
// The engine, through a dialect whose column 0 says what a row is:
// N header, O operation, NO both, X a row whose reading fails.
// Header:    1 date from, 2 date to, 3 statement no., 4 own account, 5 currency
// Operation: 1 date, 2 side C/D, 3 amount, 4 counterparty account,
//            5 description, 6 name, 7 address, 8 rate, 9 number, 10 extra text,
//            11 own account (per-account mode)
namespace {

// Column 0 decides the kind of a row by substring, so "NO" is a header and an operation at once.
// "X" makes CzyOperacja throw EBlad, which the error-propagation test relies on. CzyStopka never
// matches, so no row is a footer.
class TDialektTestowy : public TCSVBase {
 public:
  using TCSVBase::TCSVBase;

 protected:
  std::string Typ(int r) const { return PobierzPole(r, 0); }
  bool CzyNaglowek(int r) override { return Typ(r).find('N') != std::string::npos; }
  bool CzyOperacja(int r) override {
    if (Typ(r) == "X") throw EBlad("zepsuty wiersz");
    return Typ(r).find('O') != std::string::npos;
  }
  bool CzyStopka(int) override { return false; }
  std::string PobierzDateOd(int r) override { return PobierzPole(r, 1); }
  std::string PobierzDateDo(int r) override { return PobierzPole(r, 2); }
  std::string PobierzNrWyciagu(int r) override { return PobierzPole(r, 3); }
  // In per-account mode the account comes from column 11 of each operation row, not from the
  // header's column 4. That is why NAGLOWEK never becomes a file name.
  std::string PobierzNrKonta(int r) override { return PobierzPole(r, fWielePlikow ? 11 : 4); }
  std::string PobierzWalute(int r) override { return PobierzPole(r, 5); }
  std::string PobierzDateOper(int r) override { return PobierzPole(r, 1); }
  // Anything but exactly "D", an empty field included, is read as a credit.
  TWinienMa PobierzStroneOper(int r) override { return PobierzPole(r, 2) == "D" ? wmDebet : wmKredyt; }
  std::string PobierzKwoteOper(int r) override { return PobierzPole(r, 3); }
  std::string PobierzKontoOd(int r) override { return PobierzPole(r, 4); }
  std::string PobierzOpis(int r) override { return PobierzPole(r, 5); }
  std::string PobierzNazweKontrah(int r) override { return PobierzPole(r, 6); }
  std::string PobierzAdresKontrah(int r) override { return PobierzPole(r, 7); }
  std::string PobierzKursOper(int r) override { return PobierzPole(r, 8); }
  std::string PobierzLp(int r) override { return PobierzPole(r, 9); }
  std::string PobierzDodInfo(int r) override { return PobierzPole(r, 10); }
};

struct TWynikKonwersji {
  std::vector<std::vector<std::string>> linie;  // fields of each import line
  std::vector<std::string> raport;              // report entries, texts only
  // Copied from the owner after the run; the two-row file in CzyscZwroconeTekstyIBudujeLinie
  // expects 2.
  long long kroki = 0;
};

// Converts into a single file with a comma separator, since false turns off per-account mode. It
// then returns the fields of every import line, the texts of the report entries and the owner's
// step count.
TWynikKonwersji Konwertuj(const std::string& aTresc) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "we.csv", aTresc);
  TWlascicielCichy owner;
  TDialektTestowy d(owner);
  EXPECT_TRUE(d.PrzteworzPlik(tmp / "we.csv", tmp / "wy.txt", ',', false));
  TWynikKonwersji w;
  w.linie = PolaImportu(tmp / "wy.txt");
  for (const auto& p : d.Raport().Pozycje()) w.raport.push_back(p.tekst);
  w.kroki = owner.fKroki;
  return w;
}

}  // namespace

TEST(CSVBase, CzyscZwroconeTekstyIBudujeLinie) {
  const std::string dlugi(600, 'o');
  // The header has a leading space in the date, a space inside the statement number and a spaced
  // account number. The operation has a spaced amount, doubled quotes in the description, a
  // 600-character name, single quotes in the extra text and a leading space in its number.
  const TWynikKonwersji w = Konwertuj(
      "N,\" 2017-05-01\",2017-05-31 ,\"12 3\",\"12 1160 2202 0000 0000 1234 5678\",\" pln\"\r\n"
      "O,2017-05-02,D,\" 1 234.5\",\"10 1020\",\" Zapłata \"\"x\"\" \",\"" + dlugi + "\",\" ul. Polna 5 \",\"4.25\",\" 7\",\" dod. 'info' \"\r\n");
  ASSERT_EQ(w.linie.size(), 1u);
  const auto& l = w.linie[0];
  ASSERT_EQ(l.size(), 26u);
  // Dates and numbers are trimmed and lose their spaces. Column 5 gets the eight digits after the
  // check digits of the own account, "11602202". The description loses its quotes but keeps its
  // outer spaces. The debit of 1234.5 fills columns 11 and 12 while column 9 stays "0". The name
  // is cut to 500 characters. Column 15 holds "7" from the operation's column 9.
  const std::vector<std::string> oczekiwane = {
      "2017-05-01", "2017-05-31", "123", "", "", "11602202", "", "0", " Zapłata x ", "0", "0", "1234.5", "1234.5",
      "4.25", "2017-05-02", "7", std::string(500, 'o'), " ul. Polna 5 ", "", "101020", "", " dod. info ", "",
      "", "", ""};
  EXPECT_EQ(l, oczekiwane);
  EXPECT_TRUE(w.raport.empty());
  EXPECT_EQ(w.kroki, 2);
}

TEST(CSVBase, NieudaneKonwersjeTrafiajaDoRaportuIDajaZero) {
  // A credit whose amount has a point as thousands separator, a bad date, a
  // number too big for 32 bits, an empty rate; then a debit with no amount.
  const TWynikKonwersji w = Konwertuj(
      "N,2017-02-30,2017-05-31,99999999999,ACC,EUR\r\n"
      "O,2017-13-01,C,\"1.234,56\",,,,,,7\r\n"
      "O,2017-05-02,D,,,,,,1,8\r\n");
  // Every failed value is written as "0" or "", and the line is still produced.
  ASSERT_EQ(w.linie.size(), 2u);
  EXPECT_EQ(w.linie[0][9], "0");    // Przychód
  EXPECT_EQ(w.linie[0][13], "0");   // Kurs
  EXPECT_EQ(w.linie[0][0], "");     // Data od
  EXPECT_EQ(w.linie[0][2], "0");    // Numer wyciągu
  EXPECT_EQ(w.linie[0][14], "");    // Data operacji
  EXPECT_EQ(w.linie[1][11], "0");   // Rozchód
  EXPECT_EQ(w.linie[1][12], "0");   // PLN Rozchód
  EXPECT_EQ(w.linie[1][13], "1");
  // The number in each entry is the operation's column 9 (7 and 8), not the file row. The header
  // fields are converted again for every operation, so the bad date from and statement number are
  // reported once per operation. The empty rate of the first operation is an error, while the
  // second's rate "1" converts.
  const std::vector<std::string> oczekiwany = {
      "Błąd w konwersji liczby zmiennoprzecinkowej w linni 7, typ Kwota oper.",
      "Błąd w konwersji liczby zmiennoprzecinkowej w linni 7, typ Kurs oper.",
      "Błąd w konwersji daty w linni 7, typ Data od",
      "Błąd w konwersji liczby całkowitej w linni 7, typ Numer wyciągu",
      "Błąd w konwersji daty w linni 7, typ Data oper.",
      "Błąd w konwersji liczby zmiennoprzecinkowej w linni 8, typ Kwota oper.",
      "Błąd w konwersji daty w linni 8, typ Data od",
      "Błąd w konwersji liczby całkowitej w linni 8, typ Numer wyciągu",
  };
  EXPECT_EQ(w.raport, oczekiwany);
}

TEST(CSVBase, NaglowekIOperacjaWJednymWierszuIOperacjaPrzedNaglowkiem) {
  const TWynikKonwersji w = Konwertuj(
      "O,2017-05-01,C,1,,,,,1,1\r\n"
      "NO,2017-05-02,2017-05-31,5,12 1160 2202,PLN,,,,1,2\r\n"
      "O,2017-05-03,C,2,,,,,1,3\r\n");
  // A row that is both header and operation gives one line. The operation before any header still
  // gives a line of its own.
  ASSERT_EQ(w.linie.size(), 3u);
  // Before the first header the statement fields are empty.
  EXPECT_EQ(w.linie[0][0], "");
  EXPECT_EQ(w.linie[0][5], "");
  EXPECT_EQ(w.linie[0][10], "0");  // no currency: not PLN
  // The header of a row is read before its operation.
  EXPECT_EQ(w.linie[1][0], "2017-05-02");
  EXPECT_EQ(w.linie[1][2], "5");
  EXPECT_EQ(w.linie[1][5], "11602202");
  // The operation date comes from column 1, the same column the header reads its date from in that
  // row.
  EXPECT_EQ(w.linie[1][14], "2017-05-02");
  // The header stays in force for the rows after it.
  EXPECT_EQ(w.linie[2][1], "2017-05-31");
  EXPECT_EQ(w.linie[2][10], "2");
}

TEST(CSVBase, WieleKontPliknaKazdeKontoZWierszaOperacji) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "we.csv",
         "N,2017-05-01,2017-05-31,1,NAGLOWEK,PLN\r\n"
         "O,2017-05-02,C,1,,,,,1,1,,A\r\n"
         "O,2017-05-02,C,2,,,,,1,2,,B\r\n"
         "O,2017-05-02,C,3,,,,,1,3,,A\r\n");
  std::filesystem::create_directory(tmp / "wy");
  TWlascicielCichy owner;
  TDialektTestowy d(owner);
  EXPECT_TRUE(d.PrzteworzPlik(tmp / "we.csv", tmp / "wy", ',', true));
  const auto a = PolaImportu(tmp / "wy/A.txt");
  const auto b = PolaImportu(tmp / "wy/B.txt");
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0][15], "1");
  EXPECT_EQ(a[1][15], "3");
  EXPECT_EQ(b[0][15], "2");
  EXPECT_FALSE(Istnieje(tmp / "wy/NAGLOWEK.txt"));
}

TEST(CSVBase, BladWierszaDochodziDoWywolujacego) {
  for (const bool wielePlikow : {false, true}) {
    TKatalogTymczasowy tmp;
    // The middle row "X" throws while rows are classified, after one good operation has already
    // been read.
    Zapisz(tmp / "we.csv", "O,2017-05-02,C,1,,,,,1,1,,A\r\nX\r\nO,2017-05-02,C,1,,,,,1,2,,A\r\n");
    std::filesystem::create_directory(tmp / "wy");
    TWlascicielCichy owner;
    TDialektTestowy d(owner);
    const std::string wyjscie = wielePlikow ? tmp / "wy" : tmp / "wy.txt";
    EXPECT_THROW(d.PrzteworzPlik(tmp / "we.csv", wyjscie, ',', wielePlikow), EBlad) << wielePlikow;
    // A per-account conversion cut short leaves no account files behind.
    if (wielePlikow) {
      // Even the account file of the first good operation must be gone.
      EXPECT_TRUE(std::filesystem::is_empty(tmp / "wy"));
    }
  }
}

TEST(CSVBase, PlikBezWierszyWyciaguNieJestKonwertowany) {
  // Neither an empty file nor a file whose rows are all of type "Z" has a header or an operation.
  for (const char* tresc : {"", "Z,1\r\nZ,2\r\n"}) {
    TKatalogTymczasowy tmp;
    Zapisz(tmp / "we.csv", tresc);
    TWlascicielCichy owner;
    TDialektTestowy d(owner);
    TNagrywaczKomunikatow nagrywacz;
    // False with the no-rows message naming the input path. Nothing is written into wy.txt.
    EXPECT_FALSE(d.PrzteworzPlik(tmp / "we.csv", tmp / "wy.txt", ',', false)) << tresc;
    EXPECT_TRUE(nagrywacz.Powiedzial(TEKST_BRAK_WIERSZY + tmp / "we.csv")) << tresc;
    EXPECT_EQ(Odczytaj(tmp / "wy.txt"), "") << tresc;
  }
}

TEST(CSVBase, PlikiOkSprawdzaWejscieIWyjscie) {
  TKatalogTymczasowy tmp;
  Zapisz(tmp / "we.csv", "a\r\n");
  TWlascicielCichy owner;
  TDialektTestowy d(owner);
  {
    TNagrywaczKomunikatow nagrywacz;
    EXPECT_FALSE(d.PlikiOk(tmp / "brak.csv", tmp / "wy.txt"));
    EXPECT_TRUE(nagrywacz.Powiedzial("Brak pliku wejściowego: " + tmp / "brak.csv"));
  }
  {
    TNagrywaczKomunikatow nagrywacz;
    // An empty output path is rejected even though the input exists.
    EXPECT_FALSE(d.PlikiOk(tmp / "we.csv", ""));
    EXPECT_TRUE(nagrywacz.Powiedzial("Nie określono pliku wynikowego!"));
  }
  {
    TNagrywaczKomunikatow nagrywacz;
    EXPECT_TRUE(d.PlikiOk(tmp / "we.csv", tmp / "wy.txt"));
    EXPECT_TRUE(nagrywacz.fKomunikaty.empty());
  }
}

