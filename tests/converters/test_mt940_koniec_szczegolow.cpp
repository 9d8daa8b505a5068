// The details of a statement's last operation end where the statement does:
// the closing balance, the trailer "-", the SOH/ETX bytes that frame
// statements and the next statement's ":20:" are no text of the operation,
// in any dialect, whether or not the statement has its closing balance.

#include <gtest/gtest.h>

#include "core/mt940Base.h"
#include "tests/converters/PomocMT940.h"

namespace {

struct TDialekt {
  TRodzImport id;
  const char* nazwa;
  const char* linia61;                // a credit of 10,00
  std::vector<std::string> szczegoly;  // the ":86:" line and what follows it
  // What the operation's details give: "Opis operacji", "Kontrahent",
  // "Konto kontrah.".
  const char* opis;
  const char* kontrahent;
  const char* konto;
};

const TDialekt DIALEKTY[] = {
    {riMT940KredytBank, "Kredyt Bank", "1703150315C10,00", {":86:020<20Tytul", "<27Firma", "<3010201026<310000123456789012"},
     "Tytul", "Firma", "60102010260000123456789012"},
    {riMT940Raifassen, "Raiffeisen", "1703150315CN10,00NTRF", {":86:020>20Tytul>32Firma>3010201026>310000123456789012"},
     "Tytul", "Firma", "102010260000123456789012"},
    {riBreBank, "BRE", "1703150315CN10,00NTRF", {":86:020 PRZELEW; Z RACH.: 12 3456; OD: Firma;", "TYT.: Tytul"},
     "Tytul", "Firma", "123456"},
    {riMultiCash, "MultiCash", "1703150315CN10,00NTRF", {":86:020?20Tytul?32Firma", "?3812345"}, "Tytul", "Firma",
     "12345"},
    {riMT940ING, "ING", "1703150315C000000000010,00S020", {":86:020~20Tytul~32Firma", "~3812345"}, "Tytul", "Firma",
     "12345"},
    {riHSBC, "HSBC", "1703150315C0000000010,00NTRF", {":86:Firma", "/REMI/Tytul"}, "/REMI/Tytul", "Firma", ""},
    {riBGZ, "BGŻ", "1703150315C10,00NTRF", {":86:020?00X?10Y?12345?Firma", "????Tytul???"}, "Tytul  ", "Firma  ",
     "12345"},
    {riPekaoBizes24, "Pekao", "1703150315CN10,00NTRF", {":86:020<20Tytul<27Firma", "<3812345"}, "Tytul", "Firma",
     "12345"},
    {riMinibank24, "Minibank24", "170315CN10,00NTRF", {":86:>20Tytul>32Firma", ">3112345"}, "Tytul", "Firma", "12345"},
    // The last sub-field of the details keeps its text.
    {riBankPocztowy, "Bank Pocztowy", "1703150315C10,00S034", {":86:020~20Tytul~27Firma", "~3112345"},
     " Tytul     ", " Firma ", "12345"},
    {riPBSMultiCash, "PBS", "1703150315CN10,00NTRF", {":86:020<20Tytul<27Firma", "<3812345"}, "Tytul", "Firma ",
     "12345"},
    {riTyskiBankSp, "BS Tychy", "1703150315CN10,00NTRF", {":86:020<20Tytul<27Firma", "<3812345"}, "Tytul", "Firma ",
     "12345"},
    {riBSBrodnica, "BS Brodnica", "170315C10,00NTRF", {":86:12 3456", "Tytul"}, "Tytul ", "", "12 3456"},
    {riIBiznes24, "iBiznes24", "170315CN10,00NTRF", {":86:020>20Tytul>3112345", ">32Firma"}, "Tytul", "Firma",
     "12345"},
    // Values without "?" run to the end of the collected details.
    {riCitiBankSapMT940, "CitiDirect SAP", "1703150315CN10,00NTRF", {":86:/BI/12345?/BN/Firma?", "/PY/Tytul"},
     "Tytul", "Firma", "12345"},
    {riMultiCashCollect, "MultiCash Collect", "1703150315CN10,00NTRF", {":86:020?20Tytul?3812345", "?32Firma"},
     "Tytul", "Firma", "7812345"},
    // Each value runs to the end of its line.
    {riPKO_BP, "PKO BP", "1703150315C10,00NTRF", {":86:020~3812345", "~32Firma", "~20Tytul"}, "Tytul", "Firma",
     "12345"},
    {riPowerNET_MT940, "db powerNET", "170315C10,00FMSC", {":86:Nadawca 12345 Firma Tre\xB6\xE6 Tytul"}, " Tytul",
     "Firma ", "12345"},
    // The account runs to the end of the details.
    {riFortis, "PNB Paribas Fortis", "1703150315C10,00NTRF", {":86:Tytul", "Od:Firma", "ACC:12345"}, "Tytul", "Firma",
     "12345"},
    // The title runs to the end of the details.
    {riParibasWalutowy, "PNB Paribas Walutowy", "1703150315C10,00NTRF", {":86:/ORDP/Firma/ACC/12345/REMI/Tytul"},
     "Tytul", "Firma", "12345"},
    {riDZBankPolska, "DZ Bank", "1703150315C10,00NTRF",
     {":86:020<20Tytul", "<32Firma", "<3010901014", "<310000071219812874"}, "Tytul", "Firma",
     "61109010140000071219812874"},
    // The last sub-field runs to the end of the details.
    {riNord, "DnB Nord", "1703150315CN10,00NTRF", {":86:020+20Tytul+30 12345+32Firma"}, "Tytul ", "Firma ", "12345"},
    {riBSGostyn, "BS Gostynin", "170315170315CN10,00NTRF", {":86:<20Tytul", "<27Firma", "<3812345"}, "Tytul", "Firma",
     "12345"},
    {riRaboBank, "RaboBank", "1703150315CN10,00NTRF",
     {":86:<20Tytul", "<27Firma", "<3010901014", "<310000071219812874"}, "Tytul", "Firma",
     "61109010140000071219812874"},
    {riAlior, "Alior", "1703150315CN10,00NTRF", {":86:<20Tytul", "<27Firma", "<3010901014", "<310000071219812874"},
     "Tytul", "Firma", "61109010140000071219812874"},
};

std::string Naglowek(const TDialekt& d, const char* aNr) {
  // Some banks take the whole ":28C:" value as the number (Minibank24 and
  // iBiznes24 drop its "/", PNB Paribas and DZ Bank join the sequence to it),
  // BS Brodnica reads ":28:".
  const bool calosc = d.id == riMT940KredytBank || d.id == riMT940Raifassen || d.id == riBankPocztowy ||
                      d.id == riMinibank24 || d.id == riIBiznes24 || d.id == riFortis || d.id == riParibasWalutowy ||
                      d.id == riDZBankPolska || d.id == riBSGostyn || d.id == riRaboBank || d.id == riAlior;
  const std::string nr = d.id == riBSBrodnica ? std::string(":28:") + aNr + "/1"
                         : calosc             ? std::string(":28C:") + aNr
                                              : std::string(":28C:") + aNr + "/1";
  return ":25:PL61109010140000071219812874\r\n" + nr + "\r\n:60F:C170315PLN100,00\r\n";
}

std::string Operacja(const TDialekt& d) {
  std::string t = std::string(":61:") + d.linia61 + "\r\n";
  for (const auto& l : d.szczegoly) t += l + "\r\n";
  return t;
}

// What may stand between the last operation of a statement and the next one.
const struct {
  const char* nazwa;
  const char* tekst;
} KONCE[] = {
    {"closing balance, trailer, SOH/ETX", ":62F:C170315PLN110,00\r\n:64:C170315PLN110,00\r\n-\x03\r\n\x01\r\n"},
    {"intermediate closing balance, continued statement", ":62M:C170315PLN110,00\r\n-\r\n"},
    {"no closing balance, trailer only", "-\r\n"},
    {"no closing balance, no trailer", ""},
    {"closing balance in a block", ":62F:C170315PLN110,00\r\n-}\r\n"},
};

TEST(KoniecSzczegolow, OstatniaOperacjaWyciaguNieBierzeTegoCoPoNiej) {
  for (const auto& d : DIALEKTY) {
    for (const auto& k : KONCE) {
      SCOPED_TRACE(std::string(d.nazwa) + ", " + k.nazwa);
      const std::string tresc = "\x01\r\n:20:ST1\r\n" + Naglowek(d, "1") + Operacja(d) + k.tekst + ":20:NEXT\r\n" +
                                Naglowek(d, "2") + Operacja(d) + ":62F:C170315PLN110,00\r\n-\x03\r\n";
      const auto w = KonwertujTresc(d.id, tresc);
      ASSERT_EQ(w.linie.size(), 2u);
      for (const auto& pola : w.linie) {
        EXPECT_EQ(pola[8], d.opis);
        EXPECT_EQ(pola[16], d.kontrahent);
        EXPECT_EQ(pola[19], d.konto);
        EXPECT_EQ(pola[9], "10");
      }
      EXPECT_EQ(w.linie[0][2], "1");
      EXPECT_EQ(w.linie[1][2], "2");
    }
  }
}

TEST(KoniecSzczegolow, LinieKtoreNieSaSzczegolami) {
  const struct {
    const char* linia;
    bool koniec;
  } przypadki[] = {
      {":62F:C170315PLN1,00", true}, {":62M:C170315PLN1,00", true}, {"x:62F:C1", true},
      {":20:ST1", true},             {":64:C170315PLN1,00", true},  {":65:C170316PLN1,00", true},
      {":90D:2PLN3,00", true},       {"-", true},                   {"-\x03", true},
      {" - ", true},                 {"-}", true},                  {"\x01", true},
      {"\x03\x01", true},            {":86:020~20x", false},        {"~20Zaplata", false},
      {"", false},                   {"   ", false},                {"-20 zl", false},
      {"ZAPLATA:20:", false},        {":2:", false},                {":ab:", false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(KoniecSzczegolow(p.linia), p.koniec) << '"' << p.linia << '"';
}

}  // namespace
