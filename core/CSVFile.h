#pragma once
// The CSV reader: reads a whole delimited file into a table of rows and
// fields. It interprets nothing beyond the separator and the quote character:
// no header detection, no trimming, no unescaping; a field never spans a line
// break.

#include <string>
#include <string_view>
#include <vector>

#include "core/ListaStringList.h"
#include "core/uStronyKodowe.h"

class TCsvFile {
 public:
  TCsvFile(std::string aSciezkaPlik, char aSeparator, char aZnakTxt, bool aPrzetwarzajStrKod, bool aPrzetwarzajUTF8,
           bool aUsuwajPodwojne);
  TCsvFile(const TCsvFile&) = delete;
  TCsvFile& operator=(const TCsvFile&) = delete;

  // Reads the whole file into the table. Returns true; a file that cannot be
  // opened or read raises EBlad (a missing one also sets OpisBledu).
  bool Run();

  // The text of a field, quote characters included; empty when absent.
  std::string_view GetPole(std::size_t aNrLinii, std::size_t aNrPola) const {
    return fListaList.GetPole(aNrLinii, aNrPola);
  }
  std::string_view Pole(std::size_t aNrLinii, std::size_t aNrPola) const { return GetPole(aNrLinii, aNrPola); }

  const std::string& SciezkaPlik() const { return fSciezkaPlik; }
  void SciezkaPlik(std::string aSciezka) { fSciezkaPlik = std::move(aSciezka); }
  char Sep() const { return fSep; }
  void Sep(char aSep) { fSep = aSep; }
  const TListaStringList& ListaList() const { return fListaList; }
  const std::string& OpisBledu() const { return fOpisBledu; }
  // The code page of the file's Polish letters; each line is brought to
  // Windows-1250 before it is split. Windows-1250 (the default) is left as it is.
  void ZnakiZ(TKolumnaZnakow aKolumna) { fZnakiZ = aKolumna; }

  // The steps one line goes through, in this order, before it is split.
  // Public so that each rule can be checked on its own.
  void UsunPodwojneCudzyslowy(std::string& aLinia) const;
  void ChronSeparatory(std::string& aLinia) const;
  void Podziel(std::string_view aLinia, std::vector<std::string_view>& aPola) const;

 private:
  void PrzetworzLinie();
  // Quote characters that come in pairs: a last one without its partner
  // opens nothing.
  std::size_t ZnakiWParach(std::string_view aLinia) const;

  std::string fSciezkaPlik;
  char fSep;
  std::string fOpisBledu;
  TListaStringList fListaList;
  std::string fLinia;
  int fNrLinia = 0;
  char fZnakTxt;
  bool fPrzetwarzajStrKod;
  bool fPrzetwarzajUTF8;
  bool fUsuwajPodwojne;
  TKolumnaZnakow fZnakiZ = kzCp1250;
  std::vector<std::string_view> fPola;  // reused for every line
};
