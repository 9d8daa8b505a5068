// Rules of the CSV and XML formats that their golden files do not show one by
// one: where a value comes from in its column, the messages of a file that is
// not whole, and how the own-loop converters end on a write error or an abort.

#include <gtest/gtest.h>

#include <filesystem>

#include "converters/csv_xml/uPrzepiszDoPlikXMLGetInBank.h"
#include "converters/csv_xml/uPrzetworzCiti.h"
#include "core/CSVBase.h"
#include "core/uPlikTekstowy.h"
#include "core/uStronyKodowe.h"
#include "tests/converters/PomocMT940.h"

namespace {

// Converts aTresc saved under the name aNazwa (some formats read the name).
TWynikKonwersji Konwertuj(TRodzImport aId, const std::string& aTresc, const std::string& aNazwa = "wyciag.csv") {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow nagrywacz;
  Zapisz(tmp / aNazwa, aTresc);
  TWynikKonwersji w;
  w.wynik = KonwertujTestowo(aId, tmp / aNazwa, tmp / "import.txt");
  if (Istnieje(tmp / "import.txt")) w.linie = PolaImportu(tmp / "import.txt");
  w.raport = TekstyRaportow(nagrywacz);
  w.komunikaty = nagrywacz.fKomunikaty;
  return w;
}

bool PowiedzialBlad(const TWynikKonwersji& aWynik, const std::string& aFragment) {
  for (const auto& k : aWynik.komunikaty)
    if (k.rodzaj == kBlad && k.tekst.find(aFragment) != std::string::npos) return true;
  return false;
}

std::string Wiersz(std::vector<std::pair<int, std::string>> aPola, int aKolumn, char aSep = ',') {
  std::vector<std::string> w(static_cast<std::size_t>(aKolumn));
  for (auto& [k, v] : aPola) w[static_cast<std::size_t>(k)] = v;
  std::string linia;
  for (std::size_t i = 0; i < w.size(); ++i) linia += (i ? std::string(1, aSep) : "") + w[i];
  return linia + "\r\n";
}

// Text of a test in the ISO 8859-2 bytes the db powerNET file has.
std::string Iso(const std::string& aUtf8) { return KonwertujZnaki(W1250(aUtf8), kzCp1250, kzIso88592); }

}  // namespace

// Fields 9 to 13: "Przychód", "PLN Przychód", "Rozchód", "PLN Rozchód", "Kurs".
TEST(CitiBankCSV, StronaWalutaIKwotyOperacji) {
  struct {
    const char *opis, *strona, *kwotaPln, *kwotaWaluty, *kurs, *waluta;
    std::vector<std::string> kwoty;
  } przypadki[] = {
      {"credit in PLN", "01", "100.50", "", "", "\"\"", {"100.5", "100.5", "0", "0", "0"}},
      {"side 03 is a credit too", "03", "100.50", "", "", "\"\"", {"100.5", "100.5", "0", "0", "0"}},
      {"any other side is a debit", "02", "100.50", "", "", "\"\"", {"0", "0", "100.5", "100.5", "0"}},
      {"quoted side code", "\"01\"", "100.50", "", "", "\"\"", {"100.5", "100.5", "0", "0", "0"}},
      {"foreign currency: column 19, no PLN column", "01", "106.25", "25.00", "4.25", "\"EUR\"",
       {"25", "0", "0", "0", "4.25"}},
      {"empty currency unquoted is PLN", "02", "\"7,5\"", "", "1", "", {"0", "0", "7.5", "7.5", "1"}},
      {"an amount that fails zeroes all four", "01", "\"1.234,56\"", "", "", "\"\"", {"0", "0", "0", "0", "0"}},
  };
  for (const auto& p : przypadki) {
    const std::string tresc = Wiersz({{0, "01"}, {1, "10103000190109850300012345"}, {4, "7"}}, 26) +
                              Wiersz({{0, "02"}, {6, "1"}, {7, p.kwotaPln}, {12, "15/05/2017"}, {14, p.strona},
                                      {19, p.kwotaWaluty}, {20, p.kurs}, {22, p.waluta}},
                                     26);
    const TWynikKonwersji w = Konwertuj(riCitiBank, tresc);
    ASSERT_EQ(w.wynik, TWynikPrzebiegu::Sukces) << p.opis;
    ASSERT_EQ(w.linie.size(), 1u) << p.opis;
    EXPECT_EQ(std::vector<std::string>(w.linie[0].begin() + 9, w.linie[0].begin() + 14), p.kwoty) << p.opis;
  }
}

// Column 7 may begin with the counterparty's account, digits in groups: the
// first 34 characters then hold the quote, the 26 digits with their spaces
// and the space after them.
TEST(KredytBankCSV, KontoKontrahentaZPoczatkuOpisu) {
  struct {
    const char *opis, *kolumna7, *konto;
  } przypadki[] = {
      {"quoted account before the title", "\"12 1020 1026 0000 0102 0304 0506 Zapłata\"", "12102010260000010203040506"},
      {"without the quote the title's first letter is in", "12 1020 1026 0000 0102 0304 0506 Zapłata", ""},
      {"short text with a space", "\"Opłata\"", ""},
      {"short text of digits", "12345", "12345"},
      {"a dash after the account", "\"12102010260000010203040506 - przelew wewn.\"", ""},
  };
  for (const auto& p : przypadki) {
    const std::string tresc = "ACC,x,\"PL12 1500 1038 (RACHUNEK)\",x,PLN\r\nSTMT,1,01/05/2017,x,31/05/2017\r\nTRH\r\n"
                              "TRN,x,02/05/2017,x,\"-1,00\",x,x," +
                              W1250(p.kolumna7) + "\r\n";
    const TWynikKonwersji w = Konwertuj(riKB24CSV, tresc);
    ASSERT_EQ(w.linie.size(), 1u) << p.opis;
    EXPECT_EQ(w.linie[0][19], p.konto) << p.opis;
    EXPECT_EQ(w.linie[0][11], "1") << p.opis;  // "-1,00" is a debit of 1
    EXPECT_EQ(w.linie[0][5], "") << p.opis;    // no bank code in this format
  }
}

// The details text: "Adresat" or "Nadawca", a fixed part of 28 characters,
// the counterparty, then "Treść" and the description; letters of any case,
// Polish ones included, in ISO 8859-2.
TEST(PowerNetCSV, KontrahentIOpisZeSzczegolow) {
  const std::string stala(28, '#');
  struct {
    const char* opis;
    std::string szczegoly, kontrahent, tytul;
  } przypadki[] = {
      {"payee", "Przelew Adresat" + stala + "Jan Nowak Treść Czynsz", "Jan Nowak ", " Czynsz"},
      {"payer after a payee: the payer wins", "Adresat" + stala + "Firma A Nadawca" + stala + "Firma B Treść X",
       "Firma B ", " X"},
      {"words in other letter case", "NADAWCA" + stala + "Żabka TREŚĆ: opłata", "Żabka ", ": opłata"},
      {"name shorter than the fixed part", "Adresat krótko", "", "Adresat krótko"},
      {"neither word", "Opłata za prowadzenie rachunku", "", "Opłata za prowadzenie rachunku"},
  };
  for (const auto& p : przypadki) {
    const std::string tresc = Iso("x;x;x;x;12 1880;1,00;C;PLN;x;x;x;x;" + p.szczegoly + "\r\n");
    const TWynikKonwersji w = Konwertuj(riPowerNET, tresc, "powernet_2017-05-31.csv");
    ASSERT_EQ(w.linie.size(), 1u) << p.opis;
    EXPECT_EQ(w.linie[0][16], W1250(p.kontrahent)) << p.opis;
    EXPECT_EQ(w.linie[0][8], W1250(p.tytul)) << p.opis;
  }
}

TEST(PowerNetCSV, NazwaPlikuBezDatyDajeWpisyRaportuWKazdymWierszu) {
  const TWynikKonwersji w = Konwertuj(riPowerNET, "x;x;x;x;1;1,00;C\r\nx;x;x;x;2;2,00;D\r\n", "wyciag.csv");
  EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
  ASSERT_EQ(w.linie.size(), 2u);
  for (const auto& l : w.linie) {
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[14], "");
    EXPECT_EQ(l[2], "0");
  }
  EXPECT_EQ(w.raport.size(), 8u);  // Data od, Data zamknięcia, Numer wyciągu, Data oper. per row
  EXPECT_EQ(w.raport[7], "Błąd w konwersji daty w linni 1, typ Data oper.");
}

// A file that is not whole or of another layout fails with its message and
// leaves no output: a statement cut off could not be told from a complete one.
TEST(GetinXML, PlikBezZnacznikowLubNiekompletny) {
  const std::string op = "<OPERACJA><KWOTA>1</KWOTA></OPERACJA>";
  struct {
    const char* opis;
    std::string tresc, komunikat;
  } przypadki[] = {
      {"no container", "<WYCIAG opis=\"a\">" + op + "</WYCIAG>\r\n", TEKST_BRAK_WYCIAGOW_XML},
      {"container without statements", "<WYCIAGI a=\"1\">\r\n</WYCIAGI>\r\n", TEKST_BRAK_WYCIAGOW_XML},
      {"statement without its end tag", "<WYCIAGI a=\"1\">\r\n<WYCIAG opis=\"a\">\r\n" + op + "\r\n",
       std::string(TEKST_NIEKOMPLETNY_XML) + "</WYCIAG>"},
      {"first statement unclosed, the second closed",
       "<WYCIAGI a=\"1\"><WYCIAG waluta=\"PLN\">" + op + "<WYCIAG waluta=\"EUR\">" + op + "</WYCIAG></WYCIAGI>",
       std::string(TEKST_NIEKOMPLETNY_XML) + "</WYCIAG>"},
      {"operation without its end tag",
       "<WYCIAGI a=\"1\"><WYCIAG opis=\"a\"><OPERACJA><KWOTA>1</KWOTA>" + op + "</WYCIAG></WYCIAGI>",
       std::string(TEKST_NIEKOMPLETNY_XML) + "</OPERACJA>"},
  };
  for (const auto& p : przypadki) {
    const TWynikKonwersji w = Konwertuj(riGetin, p.tresc, "wyciag.xml");
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::Niepowodzenie) << p.opis;
    EXPECT_TRUE(w.linie.empty()) << p.opis;
    EXPECT_TRUE(PowiedzialBlad(w, p.komunikat)) << p.opis;
  }
}

TEST(GetinXML, DlugiOpisJednaLinia) {
  const std::string opis(10 << 20, 'x');
  const TWynikKonwersji w = Konwertuj(riGetin,
                                      "<WYCIAGI a=\"1\"><WYCIAG waluta=\"PLN\"><OPERACJA><OPIS>" + opis +
                                          "</OPIS><KWOTA>2.5</KWOTA><STRONA>D</STRONA></OPERACJA></WYCIAG></WYCIAGI>",
                                      "wyciag.xml");
  EXPECT_EQ(w.wynik, TWynikPrzebiegu::Sukces);
  ASSERT_EQ(w.linie.size(), 1u);
  EXPECT_EQ(w.linie[0][8].size(), opis.size());
  EXPECT_EQ(w.linie[0][11], "2.5");
}

// The converter steps the progress once per input line and stops, writing
// nothing, when the owner asks it to.
TEST(GetinXML, PostepIPrzerwanie) {
  for (const bool przerwij : {false, true}) {
    TKatalogTymczasowy tmp;
    TWlascicielCichy owner;
    owner.fPrzerwij = przerwij;
    TPrzepiszDoPlikXML konwerter(owner);
    TCzytnikLinii wejscie(DaneTestowe("getin/wyciag.xml"));
    TPlikWyjsciowy wyjscie(tmp / "import.txt");
    EXPECT_EQ(konwerter.Prztworz(wejscie, wyjscie), !przerwij);
    wyjscie.Zamknij();
    EXPECT_EQ(owner.fKroki, przerwij ? 0 : 13);
    EXPECT_EQ(Odczytaj(tmp / "import.txt").empty(), przerwij);
  }
}

// A full disk ends the conversion at the first line that cannot be written,
// with one message, and the conversion counts as failed.
TEST(KonwerteryWlasne, BladZapisuKonczyKonwersjeJednymKomunikatem) {
  if (!Istnieje("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TKatalogTymczasowy tmp;
  std::string citi = Wiersz({{0, "01"}, {1, "10103000190109850300012345"}, {4, "7"}}, 26);
  std::string xml = "<WYCIAGI a=\"1\"><WYCIAG waluta=\"PLN\">\r\n";
  for (int i = 0; i < 3000; ++i) {
    citi += Wiersz({{0, "02"}, {2, "Przelew za fakturę"}, {6, std::to_string(i)}, {7, "1.00"}, {12, "02/05/2017"}}, 26);
    xml += "<OPERACJA><OPIS>Przelew za fakturę</OPIS><KWOTA>1</KWOTA></OPERACJA>\r\n";
  }
  xml += "</WYCIAG></WYCIAGI>\r\n";
  Zapisz(tmp / "citi.csv", citi);
  Zapisz(tmp / "getin.xml", xml);

  TWlascicielCichy owner;
  {
    TNagrywaczKomunikatow nagrywacz;
    TPrzepiszDoPlikCiti konwerter(owner);
    TPlikWyjsciowy pelny("/dev/full");
    EXPECT_FALSE(konwerter.Prztworz(tmp / "citi.csv", pelny));
    ASSERT_EQ(nagrywacz.fKomunikaty.size(), 1u);
    EXPECT_EQ(nagrywacz.fKomunikaty[0].rodzaj, kBlad);
    EXPECT_TRUE(nagrywacz.Powiedzial("Błąd zapisu pliku: /dev/full"));
  }
  {
    TNagrywaczKomunikatow nagrywacz;
    TPrzepiszDoPlikXML konwerter(owner);
    TCzytnikLinii wejscie(tmp / "getin.xml");
    TPlikWyjsciowy pelny("/dev/full");
    EXPECT_FALSE(konwerter.Prztworz(wejscie, pelny));
    ASSERT_EQ(nagrywacz.fKomunikaty.size(), 1u);
    EXPECT_TRUE(nagrywacz.Powiedzial("Błąd zapisu pliku: /dev/full"));
  }
}
