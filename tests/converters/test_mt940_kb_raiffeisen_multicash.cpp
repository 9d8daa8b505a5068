// Kredyt Bank VideoTel 5.5, Raiffeisen, MultiCash and the two cooperative
// banks in the MultiCash layout, each through a whole run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uRodzImport.h"
#include "core/uStronyKodowe.h"
#include "shell/uPrzebieg.h"
#include "tests/support/TestSupport.h"

namespace {

// One golden pair per dialect: the format id, its folder under the test data, and the statement
// file in it. The expected import file is always "oczekiwany.txt" in the same folder.
struct TWzorzec {
  TRodzImport id;
  const char* katalog;
  const char* plik;
};

// Per dialect: a statement in the bank's own code page and the import file
// expected from it, worked out field by field.
const TWzorzec WZORCE[] = {
    {riMT940KredytBank, "kb_vt55", "wyciag.exp"}, {riMT940Raifassen, "raiffeisen", "wyciag.sta"},
    {riMultiCash, "multicash", "wyciag.sta"},     {riPBSMultiCash, "pbs_multicash", "wyciag.sta"},
    {riTyskiBankSp, "bs_tychy", "wyciag.sta"},
};

// Ends every line with CRLF, the last one too. An empty list gives an empty string.
std::string Wyciag(const std::vector<std::string>& aLinie) {
  std::string tresc;
  for (const auto& l : aLinie) tresc += l + "\r\n";
  return tresc;
}

// What one run leaves behind. The entries of all reports are flattened into one list in the order
// shown, and messages keep only their text, not their kind.
struct TWynik {
  TWynikPrzebiegu wynik;
  std::vector<std::vector<std::string>> linie;
  std::vector<std::string> raport;  // entries of every report shown
  std::vector<std::string> komunikaty;
  bool jestWyjscie;
};

// Writes the text as "wyciag.sta" in a fresh temporary folder and converts it to "import.txt"
// there. The recorder is made before the run, and its reports and messages are read after it.
// Output fields are read only when the file exists, so a failed run leaves linie empty and
// jestWyjscie false.
TWynik Konwertuj(TRodzImport aId, const std::string& aTresc) {
  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  Zapisz(tmp / "wyciag.sta", aTresc);
  TWynik w;
  w.wynik = KonwertujTestowo(aId, tmp / "wyciag.sta", tmp / "import.txt");
  w.jestWyjscie = Istnieje(tmp / "import.txt");
  if (w.jestWyjscie) w.linie = PolaImportu(tmp / "import.txt");
  for (const auto& r : kom.fRaporty) w.raport.insert(w.raport.end(), r.begin(), r.end());
  for (const auto& k : kom.fKomunikaty) w.komunikaty.push_back(k.tekst);
  return w;
}

// Substring match against every text; returns false on an empty list.
bool Zawiera(const std::vector<std::string>& aTeksty, const std::string& aFragment) {
  for (const auto& t : aTeksty)
    if (t.find(aFragment) != std::string::npos) return true;
  return false;
}

}  // namespace

// Each sample is copied into a temporary folder under its own name and converted there. The output
// must equal the expected file byte for byte, and no report may be shown, so any field that falls
// back to a default with a report entry breaks the test.
TEST(DialektyMT940, WzorcowyPlikImportu) {
  for (const auto& w : WZORCE) {
    SCOPED_TRACE(w.katalog);
    TKatalogTymczasowy tmp;
    TNagrywaczKomunikatow kom;
    const std::string wejscie = tmp / w.plik, wyjscie = tmp / "import.txt";
    Zapisz(wejscie, Odczytaj(DaneTestowe(std::string(w.katalog) + "/" + w.plik)));
    EXPECT_EQ(KonwertujTestowo(w.id, wejscie, wyjscie), TWynikPrzebiegu::Sukces);
    EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(DaneTestowe(std::string(w.katalog) + "/oczekiwany.txt")));
    EXPECT_TRUE(kom.fRaporty.empty());
  }
}

// Runs the console program on the same samples. Its output must match the same expected files as
// the in-process run in the test above.
TEST(DialektyMT940, KonwersjaZWierszaPolecen) {
  for (const auto& w : WZORCE) {
    SCOPED_TRACE(w.katalog);
    TKatalogTymczasowy tmp;
    const std::string wejscie = tmp / w.plik, wyjscie = tmp / "import.txt";
    Zapisz(wejscie, Odczytaj(DaneTestowe(std::string(w.katalog) + "/" + w.plik)));
    // The list position of these formats equals their id.
    const auto proces = UruchomProces(
        SciezkaCli(), {"-h", "-in", wejscie, "-out", wyjscie, "-f", std::to_string(static_cast<int>(w.id))});
    // Exit code 0 is required: these samples convert without any report, as the golden test also
    // demands.
    EXPECT_EQ(proces.kod, 0) << proces.stderrTekst;
    EXPECT_EQ(Odczytaj(wyjscie), Odczytaj(DaneTestowe(std::string(w.katalog) + "/oczekiwany.txt")));
  }
}

// A number that cannot take check digits is kept as written and reported
// once; the operation keeps the rest of its details and the file converts.
TEST(KredytBankVT55, NumerKontaZeZnakiemInnymNizCyfraZostajeBezCyfrKontrolnych) {
  // The first operation splits its account over sub-fields 30 and 31. Sub-field 30 keeps a
  // trailing space ("10201026 "), so the joined number is "10201026 0000123456789012"; it holds a
  // non-digit, so it is written as is and reported. The second operation has no space and gets
  // check digits 60 in front. The "<21 dalej" line appends to sub-field 20, giving "Opis dalej".
  const std::string wyciag = Wyciag({
      ":25:12150012341234567890123456",
      ":28C:1",
      ":60F:C170315PLN0,00",
      ":61:1703150315C10,00",
      ":86:020<20Opis",
      "<3010201026 <310000123456789012",
      "<21 dalej",
      "<27Firma",
      ":61:1703150315C5,00",
      ":86:020<20Drugi<3010201026<310000123456789012",
      ":62F:C170315PLN15,00",
  });
  const auto w = Konwertuj(riMT940KredytBank, wyciag);
  EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
  ASSERT_EQ(w.linie.size(), 2u);
  EXPECT_EQ(w.linie[0][19], "10201026 0000123456789012");
  EXPECT_EQ(w.linie[0][8], "Opis dalej");
  EXPECT_EQ(w.linie[0][16], "Firma");
  EXPECT_EQ(w.linie[1][19], "60102010260000123456789012");
  EXPECT_EQ(w.raport, (std::vector<std::string>{"Błąd w konwersji rachunku w linni 1, typ Konto kontrah.: '10201026 "
                                                "0000123456789012' zawiera znaki inne niż cyfry, zapisany bez cyfr "
                                                "kontrolnych"}));
  // The run must not end with the failure text, even though a report was shown.
  EXPECT_FALSE(Zawiera(w.komunikaty, TEKST_NIEPOWODZENIA));
}

// The table fixes which operation codes put sub-field 00 ("LOKATA") into the description instead
// of sub-field 20. Codes 9, 0900 and 020 keep sub-field 20.
TEST(Raiffeisen, LokataOpisanaRodzajemOperacji) {
  struct {
    const char* kod;
    const char* opis;
  } przypadki[] = {
      {"426", "LOKATA"}, {"427", "LOKATA"}, {"401", "LOKATA"},   {"942", "LOKATA"},      {"090", "LOKATA"},
      {"17", "LOKATA"},  {"90", "LOKATA"},  {"9", "Opis oper."}, {"0900", "Opis oper."}, {"020", "Opis oper."},
  };
  for (const auto& p : przypadki) {
    const std::string wyciag = Wyciag({
        ":25:12175000090000000012345678",
        ":28C:1",
        ":60F:C170301PLN0,00",
        ":61:1703010301DN5,00NTRF",
        std::string(":86:") + p.kod + ">00LOKATA>20Opis oper.",
        ":62F:D170301PLN5,00",
    });
    const auto w = Konwertuj(riMT940Raifassen, wyciag);
    ASSERT_EQ(w.linie.size(), 1u) << p.kod;
    EXPECT_EQ(w.linie[0][8], p.opis) << p.kod;
  }
}

// The separator is the character right after the three-digit code on the first ":86:" line. The
// same character opens the continuation line, so all four separators must give equal fields.
TEST(MultiCash, SeparatorZPierwszejLiniiSzczegolow) {
  for (const char* sep : {"?", "~", "<", "^"}) {
    const std::string s = sep;
    const std::string wyciag = Wyciag({
        ":25:PL61109010140000071219812874",
        ":28C:1",
        ":60F:C170315PLN0,00",
        ":61:1703150315CN10,00NTRF",
        ":86:020" + s + "20Opis" + s + "21 dalszy" + s + "32Nazwa",
        s + "3810901014000007121981287",
        ":62F:C170315PLN10,00",
    });
    const auto w = Konwertuj(riMultiCash, wyciag);
    ASSERT_EQ(w.linie.size(), 1u) << sep;
    EXPECT_EQ(w.linie[0][8], "Opis dalszy") << sep;
    EXPECT_EQ(w.linie[0][16], "Nazwa") << sep;
    // The 23 digits of sub-field 38 are copied unchanged, with no check digits.
    EXPECT_EQ(w.linie[0][19], "10901014000007121981287") << sep;
  }
}

// The 16 digits after "SWRK" in sub-field 63 get check digits of their own, "94", giving 18
// characters. The bank number in sub-field 30 on the next line is not put in front.
TEST(MultiCash, KontoWirtualneBezNumeruBankuMaCyfryKontrolneSamegoNumeru) {
  const std::string wyciag = Wyciag({
      ":25:PL61109010140000071219812874",
      ":28C:1",
      ":60F:C170315PLN0,00",
      ":61:1703150315CN10,00NTRF",
      ":86:020?63SWRK1234567890123456",
      "?3010901014",
      ":62F:C170315PLN10,00",
  });
  const auto w = Konwertuj(riMultiCash, wyciag);
  ASSERT_EQ(w.linie.size(), 1u);
  EXPECT_EQ(w.linie[0][20], "941234567890123456");
}

// Whatever the file holds, the conversion ends and writes only what converts.
TEST(DialektyMT940, ZlyPlikNieZatrzymujeKonwersji) {
  // Every tag with an empty value, followed by the closing "-".
  const std::string tylkoZnaczniki = Wyciag({":20:", ":25:", ":28C:", ":60F:", ":61:", ":86:", ":62F:", ":64:", "-"});
  // Operation lines cut at successively longer prefixes, none of them a complete operation.
  const std::string uciete =
      Wyciag({":25:PL61109010140000071219812874", ":28C:1", ":60F:C170315PLN0,00", ":61:", ":61:17", ":61:1703150315",
              ":61:1703150315C", ":61:1703150315RC", ":86:020<20x", ":62F:C170315PLN0,00"});
  for (const auto& wz : WZORCE) {
    SCOPED_TRACE(wz.katalog);
    // An empty file is no statement: the run fails before the converter starts.
    const auto pusty = Konwertuj(wz.id, "");
    EXPECT_EQ(pusty.wynik, TWynikPrzebiegu::Niepowodzenie);
    EXPECT_FALSE(pusty.jestWyjscie);

    // Nothing converts; a file with none of the dialect's markers is told
    // it does not fit, and leaves no output.
    for (const std::string* tresc : {&tylkoZnaczniki, &uciete}) {
      const auto w = Konwertuj(wz.id, *tresc);
      EXPECT_TRUE(w.linie.empty());
      EXPECT_TRUE(Zawiera(w.raport, "typ Kwota oper."));
      // Either outcome is allowed per dialect, but a failure must say the file does not fit the
      // format and must leave no output.
      if (w.wynik == TWynikPrzebiegu::Niepowodzenie) {
        EXPECT_TRUE(Zawiera(w.komunikaty, "Plik nie pasuje do formatu"));
        EXPECT_FALSE(w.jestWyjscie);
      } else {
        EXPECT_EQ(w.wynik, TWynikPrzebiegu::SukcesZRaportem);
      }
    }
    // Whatever the dialect does with the cut lines, a file of bare tags must fail for each one in
    // the table.
    EXPECT_EQ(Konwertuj(wz.id, tylkoZnaczniki).wynik, TWynikPrzebiegu::Niepowodzenie);
  }
}

// A 1 MiB description in sub-field 20, a 1 MiB digit string in sub-field 30, and a 1 MiB bare
// continuation line. The run must succeed, and the amount of 10,00 must still come through.
TEST(DialektyMT940, LiniaJednegoMegabajta) {
  const std::string megabajt(1 << 20, 'A');
  const std::string cyfry(1 << 20, '7');
  struct {
    TRodzImport id;
    const char* sep;
    const char* operacja;
  } przypadki[] = {{riMT940KredytBank, "<", ":61:1703150315C10,00"},
                   {riMT940Raifassen, ">", ":61:1703150315CN10,00NTRF"},
                   {riMultiCash, "?", ":61:1703150315CN10,00NTRF"},
                   {riPBSMultiCash, "<", ":61:1703150315CN10,00NTRF"},
                   {riTyskiBankSp, "<", ":61:1703150315CN10,00NTRF"}};
  for (const auto& p : przypadki) {
    // Traces by separator and numeric format id, since two dialects share "<".
    SCOPED_TRACE(p.sep + std::to_string(static_cast<int>(p.id)));
    const std::string s = p.sep;
    const std::string wyciag = Wyciag({
        ":25:PL61109010140000071219812874",
        ":28C:1",
        ":60F:C170315PLN0,00",
        p.operacja,
        ":86:020" + s + "20" + megabajt + s + "32Nazwa",
        s + "30" + cyfry + s + "315",
        megabajt,
        ":62F:C170315PLN10,00",
    });
    const auto w = Konwertuj(p.id, wyciag);
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::Sukces);
    ASSERT_EQ(w.linie.size(), 1u);
    EXPECT_EQ(w.linie[0][9], "10");
    // Only the prefix is compared, because the bare megabyte line after sub-field 31 may add text
    // to the field.
    EXPECT_EQ(w.linie[0][8].compare(0, megabajt.size(), megabajt), 0);
  }
}

// A MultiCash export of Bank BPH whose CP852 bytes were once read as
// Windows-1250 and stored as UTF-8: turned back into the bank's bytes, its
// operations must add up to the change of the balances.
TEST(MultiCash, PrawdziwyWyciagBPHZgadzaSieZSaldami) {
  const std::string plik = KatalogWspolny() + "/samples/real/mt940-bph-multicash/bph_sta.txt";
  if (!Istnieje(plik)) GTEST_SKIP() << "brak pliku " << plik;
  // Turning the stored UTF-8 back into Windows-1250 gives the bytes the bank wrote. The same bytes
  // feed both the converter and the balance check below.
  const std::string tresc = Utf8NaCp1250(Odczytaj(plik));

  TKatalogTymczasowy tmp;
  TNagrywaczKomunikatow kom;
  Zapisz(tmp / "bph.sta", tresc);
  ASSERT_EQ(KonwertujTestowo(riMultiCash, tmp / "bph.sta", tmp / "import.txt"), TWynikPrzebiegu::Sukces);

  const TBilansWyciagow bilans = BilansWyciagow(tresc);
  int linii = 0;
  // The sum of the imported amounts must equal the change between opening and closing balances,
  // and the line count must equal the number of operations.
  EXPECT_EQ(SaldoImportu(tmp / "import.txt", &linii), bilans.zmianaSald);
  EXPECT_EQ(linii, bilans.operacji);
  EXPECT_EQ(bilans.operacji, 4);

  const auto linie = PolaImportu(tmp / "import.txt");
  ASSERT_FALSE(linie.empty());
  // The counterparty's name and address arrive joined, in Windows-1250.
  EXPECT_EQ(linie[0][16], W1250("OPAKOWANIA SP. Z O.O UL. ROMAŃSKA 24 80-253 GDAŃSK"));
  EXPECT_EQ(linie[0][19], "21109011020000999999874157");
}

// An intermediate opening balance (":60M:", a statement continued over
// several messages) gives the date and the currency as ":60F:" does.
TEST(DialektyMT940, SaldoPosrednie60MJakSaldoOtwarcia) {
  // The details line defaults to one with sub-field 20. Only the Paribas case overrides it,
  // because that dialect reads each operation's currency from the details.
  const struct {
    TRodzImport id;
    const char* operacja;
    const char* szczegoly = ":86:020<20x";
  } przypadki[] = {{riMT940KredytBank, ":61:1703160316C10,00"},
                   {riMT940Raifassen, ":61:1703160316CN10,00NTRF"},
                   {riMultiCash, ":61:1703160316CN10,00NTRF"},
                   {riPBSMultiCash, ":61:1703160316CN10,00NTRF"},
                   {riTyskiBankSp, ":61:1703160316CN10,00NTRF"},
                   // These read the balance line by position.
                   {riFortis, ":61:1703160316C10,00NTRF"},
                   {riDZBankPolska, ":61:1703160316C10,00NTRF"},
                   {riNord, ":61:1703160316CN10,00NTRF"},
                   // The currency of each operation is in its details.
                   {riParibasWalutowy, ":61:1703160316C10,00NTRF", ":86:/ORDP/A/ACC/1/REMI/T/CHGS/0/CUR/PLN"},
                   {riBSGostyn, ":61:170316170316CN10,00NTRF"},
                   {riRaboBank, ":61:1703160316CN10,00NTRF"},
                   {riAlior, ":61:1703160316CN10,00NTRF"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.id));
    // The ":60M:" balance is dated 170315, while the operation is dated 170316. Both date fields
    // must come out as 2017-03-15, the balance's date, so they are taken from the balance line and
    // not from ":61:".
    const auto w = Konwertuj(p.id, Wyciag({":25:PL61109010140000071219812874", ":28C:1", ":60M:C170315PLN0,00",
                                           p.operacja, p.szczegoly, ":62F:C170316PLN10,00"}));
    EXPECT_EQ(w.wynik, TWynikPrzebiegu::Sukces);
    EXPECT_TRUE(w.raport.empty());
    ASSERT_EQ(w.linie.size(), 1u);
    EXPECT_EQ(w.linie[0][0], "2017-03-15");
    EXPECT_EQ(w.linie[0][1], "2017-03-15");
    EXPECT_EQ(w.linie[0][9], "10");
    // The statement is in PLN, so the PLN credit field repeats the amount.
    EXPECT_EQ(w.linie[0][10], "10");  // PLN
  }
}

// A value the bank broke over two lines goes on on the next line, which
// starts without a separator; the text after it is no part of it.
TEST(DialektyMT940, WartoscPodpolaNaDwochLiniach) {
  const struct {
    TRodzImport id;
    std::vector<std::string> szczegoly;
    const char* opis;
    const char* nazwa;
  } przypadki[] = {
      {riPBSMultiCash, {":86:020<20Zaplata za fak", "ture 12<27Firma"}, "Zaplata za fakture 12", "Firma "},
      {riTyskiBankSp, {":86:020<20Zaplata<27Firma Kra", "kow<28Sp. z o.o.", "<21 dalej"}, "Zaplata dalej",
       "Firma Krakow Sp. z o.o."},
      {riMultiCash, {":86:020?20Zaplata za fak", "ture 12?32Firma"}, "Zaplata za fakture 12", "Firma"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.id));
    std::vector<std::string> linie = {":25:PL61109010140000071219812874", ":28C:1", ":60F:C170315PLN0,00",
                                      ":61:1703150315CN10,00NTRF"};
    // The details go between the operation and the closing balance, as in a real statement.
    linie.insert(linie.end(), p.szczegoly.begin(), p.szczegoly.end());
    linie.push_back(":62F:C170315PLN10,00");
    const auto w = Konwertuj(p.id, Wyciag(linie));
    ASSERT_EQ(w.linie.size(), 1u);
    EXPECT_EQ(w.linie[0][8], p.opis);
    EXPECT_EQ(w.linie[0][16], p.nazwa);
  }
}
