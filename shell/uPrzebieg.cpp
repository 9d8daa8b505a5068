#include "shell/uPrzebieg.h"

#include <filesystem>
#include <memory>

#include "core/uPliki.h"
#include "core/uStronyKodowe.h"
#include "shell/uFormaty.h"
#include "shell/uSterowniki.h"

namespace fs = std::filesystem;

namespace {

std::size_t PoczatekNazwy(const std::string& aPlik) {
  const std::size_t p = aPlik.find_last_of("/\\");
  return p == std::string::npos ? 0 : p + 1;
}

bool JestRozszerzeniemKopii(std::string_view aRozszerzenie) {
  if (aRozszerzenie.size() < 4) return false;
  if (DuzeLiteryAscii(aRozszerzenie.substr(0, 3)) != ".BK") return false;
  for (char c : aRozszerzenie.substr(3))
    if (c < '0' || c > '9') return false;
  return true;
}

bool TenSamPlik(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

}  // namespace

std::string NazwaKopii(const std::string& aPlik, int aNr) {
  const std::size_t nazwa = PoczatekNazwy(aPlik);
  const std::size_t kropka = aPlik.rfind('.');
  const std::string przyrostek = ".bk" + std::to_string(aNr);
  if (kropka == std::string::npos || kropka < nazwa) return aPlik + przyrostek;
  if (JestRozszerzeniemKopii(std::string_view(aPlik).substr(kropka))) return aPlik + przyrostek;
  return aPlik.substr(0, kropka) + przyrostek;
}

void ZrobKopie(const std::string& aPlik, int aIleKopii, bool aKasujPlikFrom) {
  for (int k = aIleKopii - 1; k >= 0; --k) {
    const std::string cel = NazwaKopii(aPlik, k + 1);
    const std::string zrodlo = k == 0 ? aPlik : NazwaKopii(aPlik, k);
    UsunPlik(cel);
    bool skopiowany = false;
    if (PlikIstnieje(zrodlo)) {
      if (k == 0) {
        skopiowany = KopiujPlik(zrodlo, cel, true);
      } else {
        std::error_code ec;
        fs::rename(zrodlo, cel, ec);  // a failed rename only loses an old copy
      }
    }
    // The input goes only when its newest copy is safe.
    if (k == 0 && aKasujPlikFrom && skopiowany) UsunPlik(aPlik);
  }
}

TWynikPrzebiegu MakeAll(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno, const TFlagiPrzebiegu& aFlagi) {
  if (aUstawienia.AskPlikFrom() && !aFlagi.fPodanoPlikInWParam) {
    if (!FormatNaPozycji(aOkno.WybranaPozycja())) {
      KomInformacja(TEKST_WYBIERZ_FORMAT, 100);
      return TWynikPrzebiegu::NieRozpoczety;
    }
    aOkno.WybierzPlikFrom();
    if (!aOkno.SprawdzPlikTo()) return TWynikPrzebiegu::NieRozpoczety;
  }

  const TFormat* format = FormatNaPozycji(aOkno.WybranaPozycja());
  if (!format) {
    KomInformacja(TEKST_WYBIERZ_FORMAT, 100);
    return TWynikPrzebiegu::NieRozpoczety;
  }
  std::unique_ptr<TKonwersja> konwersja = UtworzKonwersje(*format, aOkno);
  if (!konwersja) {
    KomBlad(std::string("Format \"") + format->Opis +
                "\" nie jest jeszcze obsługiwany przez ten program. Plik nie został przetworzony.",
            100);
    return TWynikPrzebiegu::Niepowodzenie;
  }

  if (!konwersja->PlikiOk(aUstawienia.PlikFrom(), aUstawienia.PlikTo())) return TWynikPrzebiegu::NieRozpoczety;
  // Creating the output would empty the very file we are about to read.
  if (TenSamPlik(aUstawienia.PlikFrom(), aUstawienia.PlikTo())) {
    KomInformacja("Plik wynikowy nie może być plikiem wejściowym: " + aUstawienia.PlikTo(), 100);
    return TWynikPrzebiegu::NieRozpoczety;
  }

  if (aFlagi.FParamKasujPlikFrom) {
    try {
      if (aUstawienia.KasujPlikFromGdyParam()) UsunPlik(aUstawienia.PlikFrom());
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
      return TWynikPrzebiegu::Niepowodzenie;
    }
    return TWynikPrzebiegu::Sukces;
  }

  bool wynik = false;
  bool raportMaWpisy = false;
  bool skonczona = false;
  try {
    try {
      wynik = konwersja->Przetworz(aUstawienia, aOkno);
      raportMaWpisy = konwersja->RaportMaWpisy();
      // An abort leaves an incomplete output: it is no success.
      if (aOkno.Przerwij()) wynik = false;
      skonczona = true;
    } catch (...) {
      aOkno.KoniecPostepu();
      throw;
    }
    aOkno.KoniecPostepu();
    if (wynik) ZrobKopie(aUstawienia.PlikFrom(), aUstawienia.IleKopi(), aUstawienia.KasujPlikFrom());
  } catch (const std::exception& e) {
    const bool wielePlikow = konwersja->WielePlikow();
    konwersja.reset();
    // An output cut short by the error must not be imported by mistake.
    if (!skonczona && !wielePlikow) {
      try {
        UsunPlik(aUstawienia.PlikTo());
      } catch (const std::exception&) {
      }
    }
    KomBlad(e.what(), 100);
    return TWynikPrzebiegu::Niepowodzenie;
  }
  konwersja.reset();

  if (!wynik) {
    try {
      UsunPlik(aUstawienia.PlikTo());  // a folder of that name is no file and stays
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
    }
    KomBlad(TEKST_NIEPOWODZENIA, 100);
    return TWynikPrzebiegu::Niepowodzenie;
  }
  if (!aFlagi.fStartHidden && !aFlagi.fTest) KomInformacja(TEKST_SUKCESU, 100);
  return raportMaWpisy ? TWynikPrzebiegu::SukcesZRaportem : TWynikPrzebiegu::Sukces;
}
