#pragma once
// The conversion report: what went wrong while a statement was converted.
// Entries are kept in order, each with its time stamp and flags; the plain
// lines are what the console prints and the window falls back to.

#include <string>
#include <vector>

#include "core/uData.h"

class TfShowRaportRtf {
 public:
  struct TPozycja {
    std::string tekst;  // UTF-8
    TData czas;
    bool separator = false;
    bool blad = false;
  };

  explicit TfShowRaportRtf(std::string aTytul);  // CreateRaport

  // One entry stamped with the current date and time; an empty text is ignored.
  void AddPoz(const std::string& aPoz, bool aWithSepLine, bool aError);
  // Shows the report through the message layer when it holds anything.
  void ShowRaport(const std::string& aTytul) const;

  const std::string& Tytul() const { return fTytul; }
  const std::vector<TPozycja>& Pozycje() const { return fPozycje; }
  bool Pusty() const { return fPozycje.empty(); }
  int ErrorCount() const { return fErrorCount; }
  // Plain lines: the error banner first when there were errors, then each
  // entry as "time  text".
  std::vector<std::string> poz() const;

 private:
  std::string fTytul;
  std::vector<TPozycja> fPozycje;
  int fErrorCount = 0;
};

inline constexpr const char* TEKST_BANERU_BLEDU = "Wystąpiły problemy. Zapoznaj się z raportem!";
