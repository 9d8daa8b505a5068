#pragma once
// The settings file "Mt904_2ZKSQL.ini", section "MAIN". Every read opens the
// file and takes one value; every write goes to the file at once: the
// command line and the window hand values to the run through it.

#include <functional>
#include <map>
#include <string>
#include <vector>

inline constexpr const char* NAZWA_PLIKU_USTAWIEN = "Mt904_2ZKSQL.ini";

class TUstawienia {
 public:
  // aPlik: where the settings are read and written. aZapasowy, when given, is
  // where they go when aPlik's folder refuses writing.
  explicit TUstawienia(std::string aPlik, std::string aZapasowy = {});

  // Full path of the file in use now.
  std::string PlikIni() const;
  std::string CzytajIni(const std::string& aKlucz) const;
  int CzytajIniInt(const std::string& aKlucz, int aDomyslna) const;
  bool CzytajIniBool(const std::string& aKlucz) const;
  // Line breaks cannot enter a value: they would start new keys. Any other
  // value reads back exactly as it was written. Other processes may write
  // the same file at the same time: each change is made under a lock of the
  // file, so that none is lost.
  void ZapiszIni(const std::string& aKlucz, const std::string& aTekst);
  // Writes the key's new value made from its stored one, in one locked step.
  void ZmienIni(const std::string& aKlucz, const std::function<std::string(const std::string&)>& aZmiana);
  // Writes the value and keeps it for this process: its reads get this
  // value (or what this process writes later), whatever another process
  // stores meanwhile. The command line's values, which belong to its run.
  void PrzypnijIni(const std::string& aKlucz, const std::string& aTekst);
  void ZapiszIniBool(const std::string& aKlucz, bool aWartosc);
  void ZapiszIniInt(const std::string& aKlucz, int aWartosc);

  std::string PlikFrom() const { return CzytajIni("PLIK_FROM"); }
  void PlikFrom(const std::string& a) { ZapiszIni("PLIK_FROM", a); }
  std::string PlikTo() const { return CzytajIni("PLIK_TO"); }
  void PlikTo(const std::string& a) { ZapiszIni("PLIK_TO", a); }
  int FormatSave() const { return CzytajIniInt("RODZAJ_IMPORT_Z", 0); }
  void FormatSave(int a) { ZapiszIniInt("RODZAJ_IMPORT_Z", a); }
  bool AskPlikFrom() const { return CzytajIniBool("ASK"); }
  void AskPlikFrom(bool a) { ZapiszIniBool("ASK", a); }
  bool AutoStart() const { return CzytajIniBool("AUTO_START"); }
  void AutoStart(bool a) { ZapiszIniBool("AUTO_START", a); }
  bool KasujPlikFrom() const { return CzytajIniBool("KASUJ_PLIK_FROM"); }
  void KasujPlikFrom(bool a) { ZapiszIniBool("KASUJ_PLIK_FROM", a); }
  bool KasujPlikFromGdyParam() const { return CzytajIniBool("KASUJ_PLIK_FROM_GDY_PARAMETR"); }
  void KasujPlikFromGdyParam(bool a) { ZapiszIniBool("KASUJ_PLIK_FROM_GDY_PARAMETR", a); }
  int IleKopi() const { return CzytajIniInt("ILE_KOPII", 5); }
  void IleKopi(int a) { ZapiszIniInt("ILE_KOPII", a); }
  bool WielePlik() const { return CzytajIniBool("WIELE_PLIK"); }
  void WielePlik(bool a) { ZapiszIniBool("WIELE_PLIK", a); }

 private:
  bool UzyjZapasowego() const;
  std::string fPlik;
  std::string fZapasowy;
  std::map<std::string, std::string> fPrzypiete;  // upper-case key -> value
};

// Where the settings live for a program started from aKatalogProgramu: beside
// the executable; when that folder cannot be written, in the user's
// configuration folder (KatalogKonfiguracjiUzytkownika, core/uPlatforma.h).
TUstawienia UstawieniaProgramu(const std::string& aKatalogProgramu);
// Folder of the running executable.
std::string KatalogProgramu();
