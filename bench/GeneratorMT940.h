/*
 * Generuj calls Wyciag once per statement. Wyciag picks the account in turn, writes the layout's
 * header and opening balance, then for each operation draws its data with Operacja() and writes it
 * with the layout's Operacja(b, ...). State is shared across statements: fWynik holds the file
 * totals, and its statement count also sets the account, date and statement number; fSalda and
 * fNaKoncie hold each account's balance and totals; fNrOperacji and the seed run on too.
 * CzytajImport sums a tab-separated import file, and Niezgodnosc compares those sums with the
 * generated totals, scaled from grosze to ten-thousandths.
 */
#pragma once
// Large MT940 statement files for the benchmarks, generated the same way on
// every run: statements of 50 to 200 operations whose balances add up and
// chain (each statement of an account opens with its last closing balance),
// in the layout of one bank. And the check of an import file against what
// was generated: its line count and the sums of its amount columns, so that
// a fast wrong conversion never counts as a speed.

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/uRodzImport.h"
#include "core/uStronyKodowe.h"

namespace bench {

enum class TUklad { MultiCash, BRE, ING, BGZ };

// Maps each layout to the import format the converter is run with; the return after the switch is
// reached only by a value outside the four enumerators.
inline TRodzImport FormatUkladu(TUklad aUklad) {
  switch (aUklad) {
    case TUklad::MultiCash: return riMultiCash;
    case TUklad::BRE: return riBreBank;
    case TUklad::ING: return riMT940ING;
    case TUklad::BGZ: return riBGZ;
  }
  return riMultiCash;
}

inline const char* NazwaUkladu(TUklad aUklad) {
  switch (aUklad) {
    case TUklad::MultiCash: return "MultiCash";
    case TUklad::BRE: return "BRE";
    case TUklad::ING: return "ING";
    case TUklad::BGZ: return "BGZ";
  }
  return "?";
}

// What the generated file holds; amounts in grosze.
struct TWygenerowane {
  // bajtow counts bytes written, wyciagow statements and operacji operations; przychod and rozchod
  // sum the credit and debit amounts, both kept positive.
  long long bajtow = 0, wyciagow = 0, operacji = 0;
  long long przychod = 0, rozchod = 0;
};

class TGenerator {
 public:
  // aKont own accounts, whose statements come in turn.
  explicit TGenerator(TUklad aUklad, int aKont = 3)
      : fUklad(aUklad), fKont(aKont), fSalda(static_cast<std::size_t>(aKont), 10000000),  // 100 000,00 zł each
        fNaKoncie(static_cast<std::size_t>(aKont)) {}

  // The account numbers (26 digits), and what was generated for each.
  std::string Rachunek(int aKonto) const {
    static const char* const rachunki[] = {"61109010140000071219812874", "27114020040000300201355387",
                                           "12105000861000002201234567"};
    if (aKonto < 3) return rachunki[aKonto];
    // Accounts 3 and up are built from two digits 10 to 99 taken from aKonto % 90, the fixed eight
    // digits and aKonto padded to 16 digits, 26 digits in all: account 5 gives 15, 10901014,
    // 0000000000000005.
    return Liczba(10 + aKonto % 90) + "10901014" + Liczba(aKonto, 16);
  }
  // aKonto must lie in 0 to Kont() - 1; the index is not checked.
  const TWygenerowane& NaKoncie(int aKonto) const { return fNaKoncie[static_cast<std::size_t>(aKonto)]; }
  int Kont() const { return fKont; }

  // Writes statements to aPlik until it holds at least aBajtow bytes.
  TWygenerowane Generuj(const std::string& aPlik, long long aBajtow) {
    std::FILE* f = std::fopen(aPlik.c_str(), "wb");
    if (!f) throw std::runtime_error("nie można utworzyć " + aPlik);
    std::string blok;
    // Only whole statements are written, so the file ends on a statement boundary and may pass
    // aBajtow by up to one statement. fWynik is never reset, so a second call on the same
    // generator continues the numbering, dates and balances, and compares aBajtow with the bytes
    // of both calls.
    while (fWynik.bajtow < aBajtow) {
      blok.clear();
      Wyciag(blok);
      if (std::fwrite(blok.data(), 1, blok.size(), f) != blok.size()) throw std::runtime_error("zapis " + aPlik);
      fWynik.bajtow += static_cast<long long>(blok.size());
    }
    if (std::fclose(f) != 0) throw std::runtime_error("zapis " + aPlik);
    return fWynik;
  }

 private:
  // fZiarno starts at 15 and moves by a fixed step with each draw, so the same calls give the same
  // file for the same layout, account count and size.
  std::uint64_t Los() {  // splitmix64: the same numbers on every machine
    std::uint64_t z = (fZiarno += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A value in 0 to aIle - 1 by remainder, so aIle must be positive; 50 + Los(151) spans 50 to
  // 200.
  int Los(int aIle) { return static_cast<int>(Los() % static_cast<std::uint64_t>(aIle)); }

  // Polish text in the code page the bank writes.
  std::string Tekst(std::string_view aUtf8) const {
    // Every text goes to cp1250 first; MultiCash and ING then convert it to cp852, BRE to ISO
    // 8859-2, and BGZ keeps cp1250.
    const std::string cp1250 = Utf8NaCp1250(aUtf8);
    switch (fUklad) {
      case TUklad::MultiCash:
      case TUklad::ING: return KonwertujZnaki(cp1250, kzCp1250, kzCp852);
      case TUklad::BRE: return KonwertujZnaki(cp1250, kzCp1250, kzIso88592);
      case TUklad::BGZ: return cp1250;
    }
    return cp1250;
  }

  static std::string Kwota(long long aGrosze, int aCyfr = 0) {
    char b[40];
    // Whole zloty are zero-padded to aCyfr digits, where 0 means no padding, followed by a comma
    // and two-digit grosze. Kwota(123456, 7) gives 0001234,56 and Kwota(5) gives 0,05. Callers
    // pass non-negative amounts.
    std::snprintf(b, sizeof b, "%0*lld,%02lld", aCyfr, aGrosze / 100, aGrosze % 100);
    return b;
  }
  static std::string Saldo(const char* aTag, const std::string& aData, long long aGrosze) {
    // The sign goes into the D/C mark and the amount is written without it; zero counts as C.
    // Saldo(":60F:", "100101", -250) gives :60F:D100101PLN2,50.
    return std::string(aTag) + (aGrosze < 0 ? "D" : "C") + aData + "PLN" + Kwota(aGrosze < 0 ? -aGrosze : aGrosze) +
           "\r\n";
  }
  // YYMMDD of the statement's day: dates move on with every statement.
  std::string Data() const {
    const long long k = fWynik.wyciagow;
    char b[24];
    // Day k % 28 + 1, month k / 28 % 12 + 1 and year 10 + k / 336 % 15, so every month has 28 days
    // and dates repeat after 5040 statements. For k = 30 this gives 100203.
    std::snprintf(b, sizeof b, "%02lld%02lld%02lld", 10 + k / 336 % 15, k / 28 % 12 + 1, k % 28 + 1);
    return b;
  }
  std::string Liczba(long long aWartosc, int aCyfr = 0) const {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", aCyfr, aWartosc);
    return b;
  }

  // One drawn operation: grosze is positive and the side is in kredyt, the texts are already in
  // the layout's code page, konto has 24 digits, and nr runs over the whole file.
  struct TOperacja {
    bool kredyt;
    long long grosze;
    std::string nazwa1, nazwa2, opis1, opis2, konto;
    long long nr;
  };

  TOperacja Operacja() {
    static const char* const firmy[][2] = {
        {"Biuro Rachunkowe Żaneta", " Kowalska"},
        {"Przedsiębiorstwo Handlowe", " ŁĄCZNIK Sp. z o.o."},
        {"Zakład Energetyczny", " Śląsk S.A."},
        {"Spółdzielnia Mleczarska", " Łąka w Żywcu"},
        {"Jan Kowalski", ""},
        {"Urząd Skarbowy", " w Łodzi"},
    };
    static const char* const tytuly[][2] = {
        {"Faktura VAT nr ", "/2017 za usługi księgowe"},
        {"Zapłata za fakturę ", " – towar zgodnie z umową"},
        {"Opłata za energię ", " okres rozliczeniowy"},
        {"Zwrot nadpłaty ", ""},
    };
    TOperacja o;
    // Credits draw 100 to 5 000 099 grosze and debits 1 to 2 000 000, so no amount is zero.
    o.kredyt = Los(2) == 0;
    o.grosze = o.kredyt ? 100 + Los(5000000) : 1 + Los(2000000);
    const auto& f = firmy[Los(6)];
    const auto& t = tytuly[Los(4)];
    o.nazwa1 = Tekst(f[0]);
    o.nazwa2 = Tekst(f[1]);
    // Runs across all statements and accounts from 1, so each operation of a file gets its own
    // invoice number and reference.
    o.nr = ++fNrOperacji;
    o.opis1 = Tekst(t[0]) + Liczba(o.nr);
    o.opis2 = Tekst(t[1]);
    // Eight digits from 10000000 to 99999999, four zeros and a 12-digit padded draw make 24
    // digits; the writers put two more digits in front for ?38.
    o.konto = Liczba(10000000 + Los(90000000)) + "0000" + Liczba(Los(1000000000), 12);
    return o;
  }

  void Wyciag(std::string& b) {
    // Statement k goes to account k % fKont (0, 1, 2, 0 with three accounts), and its number runs
    // from 1 to 999 and then starts again.
    const int konto = static_cast<int>(fWynik.wyciagow % fKont);
    TWygenerowane& naKoncie = fNaKoncie[static_cast<std::size_t>(konto)];
    const std::string data = Data();
    const long long nr = fWynik.wyciagow % 999 + 1;
    const std::string rachunek = Rachunek(konto);
    // A reference, so the operations below move the stored balance and the account's next
    // statement opens where this one closed.
    long long& saldo = fSalda[static_cast<std::size_t>(konto)];
    switch (fUklad) {
      case TUklad::MultiCash:
        b += ":20:MC/" + Liczba(fWynik.wyciagow) + "\r\n:25:PL" + rachunek + "\r\n:28C:" + Liczba(nr) + "/1\r\n";
        break;
      case TUklad::BRE: {
        std::string spacje = "PL " + rachunek.substr(0, 2);
        // The rest of the number comes as 24 digits in six groups of four, each after a space.
        for (std::size_t i = 2; i < rachunek.size(); i += 4) spacje += " " + rachunek.substr(i, 4);
        b += ":20:ST" + data + "CYC/" + Liczba(fWynik.wyciagow) + "\r\n:25:" + spacje + "\r\n:28C:" + Liczba(nr) +
             "/1\r\n";
        break;
      }
      case TUklad::ING:
        b += ":20:ING" + data + "\r\n:25:/PL" + rachunek + "\r\n:28C:" + Liczba(nr, 5) + "/001\r\n";
        break;
      case TUklad::BGZ:
        b += ":20:BGZ" + Liczba(fWynik.wyciagow, 4) + "\r\n:25:" + rachunek + "\r\n:28C:" + Liczba(nr, 5) + "/001\r\n";
        break;
    }
    b += Saldo(":60F:", data, saldo);
    // The file totals and the account totals are both raised before each operation is written.
    const int operacji = 50 + Los(151);
    for (int i = 0; i < operacji; ++i) {
      const TOperacja o = Operacja();
      (o.kredyt ? fWynik.przychod : fWynik.rozchod) += o.grosze;
      (o.kredyt ? naKoncie.przychod : naKoncie.rozchod) += o.grosze;
      saldo += o.kredyt ? o.grosze : -o.grosze;
      ++fWynik.operacji;
      ++naKoncie.operacji;
      Operacja(b, data, o);
    }
    b += Saldo(":62F:", data, saldo);
    // BRE repeats the closing balance as :64:, and every layout except ING ends the statement with
    // a - line.
    if (fUklad == TUklad::BRE) b += Saldo(":64:", data, saldo);
    if (fUklad != TUklad::ING) b += "-\r\n";
    // Raised last, because the account, date and number above all read the count of this
    // statement.
    ++fWynik.wyciagow;
    ++naKoncie.wyciagow;
  }

  void Operacja(std::string& b, const std::string& aData, const TOperacja& o) {
    const std::string strona = o.kredyt ? "C" : "D";
    // YYMMDD without its year, written as the entry date right after the value date.
    const std::string dzien = aData.substr(2);
    switch (fUklad) {
      case TUklad::MultiCash:
        // Lines of at most 65 characters: a long value runs on the next line.
        b += ":61:" + aData + dzien + strona + "N" + Kwota(o.grosze, 7) + "NTRF//REF" + Liczba(o.nr) + "\r\n";
        // The second title line is split at its middle byte and continued on a line of its own.
        b += ":86:" + std::string(o.kredyt ? "051" : "020") + "?00PRZELEW?20" + o.opis1 + "?21" +
             o.opis2.substr(0, o.opis2.size() / 2) + "\r\n" + o.opis2.substr(o.opis2.size() / 2) + "?22" +
             Tekst("ref. ") + Liczba(o.nr) + "\r\n";
        b += "?30" + o.konto.substr(0, 8) + "?31" + o.konto.substr(8) + "\r\n";
        b += "?32" + o.nazwa1 + "?33" + o.nazwa2 + "\r\n";
        b += "?38PL" + Liczba(10 + o.nr % 90) + o.konto + "\r\n";
        if (o.nr % 4 == 0) b += "?63SWRK" + Liczba(o.nr, 16) + "\r\n";
        break;
      case TUklad::BRE: {
        b += ":61:" + aData + dzien + strona + "N" + Kwota(o.grosze) + "NTRFNONREF//MB" + Liczba(o.nr) + "\r\n";
        b += Tekst("911-TRANSAKCJA KRAJOWA") + "\r\n";
        // One ";"-separated text, broken into lines of 65 characters.
        const std::string szczegoly = std::string(o.kredyt ? "770 PRZELEW KRAJOWY; Z RACH.: " : "945 PRZELEW WYCH.; NA RACH.: ") +
                                      o.konto + (o.kredyt ? "; OD: " : "; DLA: ") + o.nazwa1 + o.nazwa2 + Tekst("; TYT.: ") +
                                      o.opis1 + o.opis2;
        b += ":86:";
        // The first line holds 61 characters after the four of :86: and later lines hold 65, so a
        // 150-character text gives lines of 61, 65 and 24.
        std::size_t od = 0, szer = 61;
        while (od < szczegoly.size()) {
          b += szczegoly.substr(od, szer) + "\r\n";
          od += szer;
          szer = 65;
        }
        break;
      }
      case TUklad::ING:
        // ING pads the amount to 12 whole digits and puts no N before its code S020 or S034.
        b += ":61:" + aData + dzien + strona + Kwota(o.grosze, 12) + "S0" + (o.kredyt ? "20" : "34") + "REF" +
             Liczba(o.nr) + "\r\n";
        b += ":86:" + std::string(o.kredyt ? "020" : "034") + "~00PRZELEW~20" + o.opis1 + "~21" + o.opis2 + "\r\n";
        b += "~32" + o.nazwa1 + "~33" + o.nazwa2 + "\r\n";
        // The counterpart account is split 4-4-16 with hyphens.
        b += "~38PL " + Liczba(10 + o.nr % 90) + " " + o.konto.substr(0, 4) + "-" + o.konto.substr(4, 4) + "-" +
             o.konto.substr(8) + "\r\n";
        break;
      case TUklad::BGZ:
        b += ":61:" + aData + dzien + strona + Kwota(o.grosze) + "NTRFNONREF//A" + Liczba(o.nr) + "\r\n";
        b += ":86:152?00PRZELEW?10" + Liczba(o.nr % 1000, 6) + "?38" + Liczba(10 + o.nr % 90) + o.konto + "\r\n";
        b += "?32" + o.nazwa1 + "?33" + o.nazwa2 + "?34?35UL. " + Tekst("DŁUGA ") + Liczba(o.nr % 200) + "\r\n";
        b += "?20" + o.opis1 + "?21" + o.opis2 + "?22?23\r\n";
        break;
    }
  }

  TUklad fUklad;
  int fKont;
  std::uint64_t fZiarno = 15;
  std::vector<long long> fSalda;
  std::vector<TWygenerowane> fNaKoncie;
  long long fNrOperacji = 0;
  // Totals of every Generuj call; its statement count drives the account, date and statement
  // number.
  TWygenerowane fWynik;
};

// What an import file holds: its lines and the sums of its amount columns
// (in ten-thousandths), read line by line.
struct TImport {
  // linii counts every line ended by LF, bad ones included. zlychLinii counts lines without 26
  // tab-separated fields or without a CR before the LF, plus a trailing line that has no LF.
  long long linii = 0, zlychLinii = 0;
  long long przychod = 0, plnPrzychod = 0, rozchod = 0, plnRozchod = 0;
};

inline long long KwotaPola(std::string_view aPole) {
  bool ujemna = !aPole.empty() && aPole[0] == '-';
  if (ujemna) aPole.remove_prefix(1);
  long long calosc = 0, ulamek = 0;
  int cyfrUlamka = -1;
  for (char c : aPole) {
    if (c == '.') cyfrUlamka = 0;
    else if (cyfrUlamka < 0) calosc = calosc * 10 + (c - '0');
    else if (cyfrUlamka < 4) ulamek = ulamek * 10 + (c - '0'), ++cyfrUlamka;
  }
  for (int i = cyfrUlamka < 0 ? 0 : cyfrUlamka; i < 4; ++i) ulamek *= 10;
  const long long w = calosc * 10000 + ulamek;
  return ujemna ? -w : w;
}

inline TImport CzytajImport(const std::string& aPlik) {
  TImport w;
  std::FILE* f = std::fopen(aPlik.c_str(), "rb");
  if (!f) throw std::runtime_error("brak pliku " + aPlik);
  std::string linia;
  std::vector<std::string_view> pola;
  // The fields are views into linia, valid only until linia is cleared after the call; 26 fields
  // means 25 tabs.
  const auto linie = [&] {
    ++w.linii;
    pola.clear();
    std::size_t od = 0;
    for (;;) {
      const std::size_t p = linia.find('\t', od);
      pola.emplace_back(std::string_view(linia).substr(od, p == std::string::npos ? std::string::npos : p - od));
      if (p == std::string::npos) break;
      od = p + 1;
    }
    // The CR left by splitting on LF alone stays on field 25, which is never summed.
    if (pola.size() != 26 || linia.empty() || linia.back() != '\r') {
      ++w.zlychLinii;
      return;
    }
    // Niezgodnosc compares columns 9 and 10 with the credits and columns 11 and 12 with the
    // debits.
    w.przychod += KwotaPola(pola[9]);
    w.plnPrzychod += KwotaPola(pola[10]);
    w.rozchod += KwotaPola(pola[11]);
    w.plnRozchod += KwotaPola(pola[12]);
  };
  char bufor[1 << 16];
  std::size_t ile;
  // A line that runs past a 64 KiB chunk keeps collecting in linia over the next read.
  while ((ile = std::fread(bufor, 1, sizeof bufor, f)) > 0) {
    for (std::size_t i = 0; i < ile; ++i) {
      if (bufor[i] == '\n') {
        linie();
        linia.clear();
      } else {
        linia.push_back(bufor[i]);
      }
    }
  }
  std::fclose(f);
  if (!linia.empty()) ++w.zlychLinii;  // a last line without CR LF
  return w;
}

// Empty when the import holds exactly the generated operations.
inline std::string Niezgodnosc(const TWygenerowane& aWe, const TImport& aWy) {
  // Each mismatch adds "what: found instead of expected; ", so several can show at once. Generated
  // grosze times 100 give ten-thousandths: 12,34 zł is 1234 grosze and must sum to 123400.
  std::string b;
  const auto rozne = [&](const char* aCo, long long a, long long b2) {
    if (a != b2) b += std::string(aCo) + ": " + std::to_string(b2) + " zamiast " + std::to_string(a) + "; ";
  };
  rozne("linii", aWe.operacji, aWy.linii);
  rozne("złych linii", 0, aWy.zlychLinii);
  rozne("przychód", aWe.przychod * 100, aWy.przychod);
  rozne("PLN przychód", aWe.przychod * 100, aWy.plnPrzychod);
  rozne("rozchód", aWe.rozchod * 100, aWy.rozchod);
  rozne("PLN rozchód", aWe.rozchod * 100, aWy.plnRozchod);
  return b;
}

}  // namespace bench
