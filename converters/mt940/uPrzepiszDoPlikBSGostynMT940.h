#pragma once
// Bank Spółdzielczy w Gostyninie: "<"-numbered sub-fields read line by line,
// each value running to the end of its line (a later sub-field on the same
// line is repeated in it, as the bank's import always did). The mark of the
// side stands at the 13th character of the :61: text, a funds code after it.

#include "converters/mt940/uWspolneMT940.h"

class TPrzepiszDoPlikBSGostynMT940 : public TmMT940PodpolaDoKoncaLinii {
 public:
  using TmMT940PodpolaDoKoncaLinii::TmMT940PodpolaDoKoncaLinii;

 protected:
  TWinienMa PobierzStroneOper(std::string_view aLinia) override;
  std::string PobierzKwoteOper(std::string_view aLinia) override;
  std::string PobierzKontoOd(std::string_view aLinia) override;
  std::string PobierzAdresKontrah(std::string_view aLinia) override;
  void PrzetworzSzczegoly(std::string_view aLinia) override;
};
