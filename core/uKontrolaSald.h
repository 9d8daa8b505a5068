#pragma once
// The balance check of a statement: its opening balance plus the income and
// minus the expense of the operations the converter wrote must give the
// closing balance the file states, exactly. A statement that does not add up
// hides a lost operation or one booked on the wrong side.

#include <optional>
#include <string>
#include <string_view>

#include "core/uKwota.h"

// The amount of a balance field such as ":60F:C170315PLN1000,00": the text
// after aTag read as the mark (C or D, a debit balance being negative), the
// date, the currency and the amount, with nothing but blanks after it.
// Nothing when it does not read so.
std::optional<TKwota> KwotaSalda(std::string_view aLinia, std::string_view aTag);
// The same for the text that follows the tag in a statement held whole,
// where the next field may follow the amount at once: the amount ends at the
// first character that is no digit, "," or ".".
std::optional<TKwota> KwotaSaldaZaTagiem(std::string_view aPoTagu);
// The same for whichever opening (":60F:", ":60M:") or closing (":62F:",
// ":62M:") balance the line holds.
std::optional<TKwota> SaldoOtwarcia(std::string_view aLinia);
std::optional<TKwota> SaldoZamkniecia(std::string_view aLinia);

// What is said of a statement cut off before its closing balance: the file
// may have lost more than that balance (texts UTF-8, an empty number says
// "bez numeru").
std::string TekstBrakuSaldaKoncowego(const std::string& aNrWyciagu, const std::string& aKonto);

// An amount for people: "1 073,45", "-50,00", "0,0125".
std::string KwotaDoRaportu(TKwota aKwota);

class TKontrolaSald {
 public:
  // A statement's opening balance; the sums start again. Nothing when the
  // statement gives none that converts: it is not checked.
  void Otwarcie(std::optional<TKwota> aSaldo);
  // An operation written to the import file.
  void Operacja(TKwota aPrzychod, TKwota aRozchod);
  // At the statement's closing balance: the text that says it does not add
  // up (texts UTF-8), or nothing when it does or cannot be checked. The
  // statement's check ends here.
  std::optional<std::string> Zamkniecie(std::optional<TKwota> aSaldo, const std::string& aNrWyciagu,
                                        const std::string& aKonto);
  // A new statement begins: the last one, left without its closing balance,
  // is not checked.
  void Porzuc();
  bool WToku() const { return fOtwarcie.has_value(); }

 private:
  std::optional<TKwota> fOtwarcie;
  TKwota fObroty = 0;
  // The sums left the range of an amount: the statement's amounts are no
  // real ones, and the check says so instead of comparing wrapped numbers.
  bool fPozaZakresem = false;
};
