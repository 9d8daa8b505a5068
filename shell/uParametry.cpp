/*
 * Turns the command line into settings and start-up flags, and holds the small checks that the
 * window and the console program share. CzytajParametry walks the arguments once, upper-casing
 * each one. Option values are pinned into the settings through PrzypnijIni, while messages and the
 * report path come back in TParametry. ZapiszCB and ZapiszPrzyZamknieciu write settings back, and
 * SprawdzNazweWyjscia judges an output name only by whether it holds a dot.
 */
#include "shell/uParametry.h"

#include "core/uStronyKodowe.h"
#include "core/uTekst.h"
#include "shell/uFormaty.h"

// The parsed number is range-checked before narrowing, so "3000000000" gives nullopt instead of a
// wrapped int.
std::optional<int> ParsujLiczbeCalkowita(const std::string& aTekst) {
  const auto liczba = ParsujLiczbe(aTekst);
  if (!liczba || *liczba < INT32_MIN || *liczba > INT32_MAX) return std::nullopt;
  return static_cast<int>(*liczba);
}

TParametry CzytajParametry(const std::vector<std::string>& aArgumenty, TUstawienia& aUstawienia) {
  TParametry p;
  // An option given as the last argument gets an empty value, so a trailing "-in" pins an empty
  // PLIK_FROM.
  const auto wartosc = [&](std::size_t i) { return i + 1 < aArgumenty.size() ? aArgumenty[i + 1] : std::string(); };
  bool poOpcjiZWartoscia = false;
  // A value is not skipped: one that looks like an option acts as one too.
  for (std::size_t i = 0; i < aArgumenty.size(); ++i) {
    const std::string opcja = DuzeLiteryAscii(aArgumenty[i]);
    // Taken from the previous argument, so in "-raport -wynik" the second word is not reported as
    // an unknown option.
    const bool jestWartoscia = poOpcjiZWartoscia;
    poOpcjiZWartoscia = opcja == "-IN" || opcja == "-OUT" || opcja == "-F" || opcja == "-RAPORT" || opcja == "-AUTO";
    if (opcja == "-H") {
      p.fStartHidden = true;
    } else if (opcja == "-IN") {
      aUstawienia.PrzypnijIni("PLIK_FROM", ZamienTekst("\"", "", wartosc(i)));
      p.fPodanoPlikInWParam = true;
    } else if (opcja == "-OUT") {
      aUstawienia.PrzypnijIni("PLIK_TO", ZamienTekst("\"", "", wartosc(i)));
    } else if (opcja == "-F") {
      // A position outside the list, once stored, would fail every later call without "-f".
      const auto nr = ParsujLiczbeCalkowita(wartosc(i));
      if (nr && FormatNaPozycji(*nr))
        aUstawienia.PrzypnijIni("RODZAJ_IMPORT_Z", std::to_string(*nr));
      else
        p.fBladFormatu = "-f: pozycja formatu musi być liczbą od 0 do " + std::to_string(ListaFormatow().size() - 1);
    } else if (opcja == "-ASK") {
      aUstawienia.PrzypnijIni("ASK", "1");
    } else if (opcja == "-RAPORT") {
      p.fPlikRaportu = wartosc(i);
    } else if (opcja == "-AUTO") {
      const std::string tekst = wartosc(i);
      if (tekst == "0" || tekst == "1")
        aUstawienia.PrzypnijIni("AUTO_START", tekst);
      else
        p.fUwagi.push_back("-auto: wartość musi być 0 lub 1 (podano: \"" + tekst + "\"); AUTO_START bez zmian.");
    } else if (i > 0 && !jestWartoscia && opcja.size() > 1 && opcja[0] == '-') {
      p.fUwagi.push_back("Nieznana opcja: " + aArgumenty[i] + " (pominięta). Opcje programu: mt940zk-cli --help");
    }
  }
  // Only an exact "1" in the first position counts; options after it are still read.
  p.FParamKasujPlikFrom = aArgumenty.size() > 1 && aArgumenty[1] == "1";
  return p;
}

void ZapiszCB(TUstawienia& aUstawienia) { aUstawienia.ZapiszIni("FORMAT_LIST", EksportListyFormatow()); }

void ZapiszPrzyZamknieciu(TUstawienia& aUstawienia, int aPozycja) {
  // One step: a number another process stores meanwhile is not overwritten.
  aUstawienia.ZmienIni("ILE_KOPII", [](const std::string& aStara) {
    // A stored value outside the int range also falls back to 5.
    const auto liczba = ParsujLiczbeCalkowita(aStara);
    return std::to_string(liczba ? *liczba : 5);
  });
  aUstawienia.FormatSave(aPozycja);
}

std::optional<std::string> SprawdzNazweWyjscia(const std::string& aNazwa, bool aTrybKatalogu) {
  // A dot anywhere counts, also in a folder part: "dane.v2/wynik" is refused in folder mode.
  if (aTrybKatalogu) {
    if (aNazwa.empty() || aNazwa.find('.') != std::string::npos) return std::string("Proszę podać katalog wynikowy.");
  } else if (aNazwa.empty() || aNazwa.find('.') == std::string::npos) {
    return std::string("Proszę podać plik wynikowy.");
  }
  return std::nullopt;
}
