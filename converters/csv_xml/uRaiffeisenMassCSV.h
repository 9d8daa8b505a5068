#pragma once
// What Raiffeisen's two mass-payment reports share: dates as YYYYMMDD,
// amounts in grosze, always PLN, every operation a credit, operations
// numbered by their row, the counterparty's name (with "|" between its
// lines) serving as its address too.

#include "core/CSVBase.h"

class TRaiffeisenMassCSV : public TCSVBase {
 protected:
  // Columns of an operation row that differ between the two reports.
  struct TKolumny {
    int data, kwota, kontoOd, nazwa, opis;
  };
  TRaiffeisenMassCSV(IWlasciciel& aOwner, TKolumny aKolumny) : TCSVBase(aOwner), fKolumny(aKolumny) {}

  std::string PobierzDateOd(int aWiersz) override;
  std::string PobierzDateDo(int aWiersz) override;
  std::string PobierzWalute(int aWiersz) override;
  std::string PobierzDateOper(int aWiersz) override;
  TWinienMa PobierzStroneOper(int aWiersz) override;
  std::string PobierzKwoteOper(int aWiersz) override;
  std::string PobierzKontoOd(int aWiersz) override;
  std::string PobierzOpis(int aWiersz) override;
  std::string PobierzNazweKontrah(int aWiersz) override;
  std::string PobierzAdresKontrah(int aWiersz) override;
  std::string PobierzKursOper(int aWiersz) override;
  std::string PobierzLp(int aWiersz) override;
  TKwota KorygujKwote(TKwota aKwota) override;
  std::string PrzygotujDate(const std::string& aData) override;
  bool CzyStopka(int aWiersz) override;

 private:
  TKolumny fKolumny;
};
