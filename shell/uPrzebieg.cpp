#include "shell/uPrzebieg.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/uPlatforma.h"
#include "core/uPlikTekstowy.h"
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
  const fs::path pa = SciezkaFs(a), pb = SciezkaFs(b);
  return fs::exists(pa, ec) && fs::exists(pb, ec) && fs::equivalent(pa, pb, ec);
}

// The same file, also when one of them or both do not exist yet.
bool TaSamaNazwa(const std::string& a, const std::string& b) {
  if (TenSamPlik(a, b)) return true;
  std::error_code ea, eb;
  const fs::path pa = fs::weakly_canonical(SciezkaFs(a), ea), pb = fs::weakly_canonical(SciezkaFs(b), eb);
  return !ea && !eb && KluczNazwyPliku(TekstSciezki(pa)) == KluczNazwyPliku(TekstSciezki(pb));
}

fs::path KatalogPliku(const std::string& aPlik) {
  const fs::path katalog = SciezkaFs(aPlik).parent_path();
  return katalog.empty() ? fs::path(".") : katalog;
}

// The output stands where the rotation writes a backup of the input: in the
// input's folder, named like its copy number N, for any N, since "ILE_KOPII"
// may grow before the next run.
bool NazwaKopiiWejscia(const std::string& aWejscie, const std::string& aWyjscie) {
  const std::string kopia1 = NazwaKopii(aWejscie, 1);
  std::string przedrostek = KluczNazwyPliku(TekstSciezki(SciezkaFs(kopia1).filename()));
  przedrostek.pop_back();  // the "1"
  const std::string nazwa = KluczNazwyPliku(TekstSciezki(SciezkaFs(aWyjscie).filename()));
  if (nazwa.size() <= przedrostek.size() || nazwa.compare(0, przedrostek.size(), przedrostek) != 0) return false;
  const std::string numer = nazwa.substr(przedrostek.size());
  if (numer.front() == '0') return false;
  for (char c : numer)
    if (c < '0' || c > '9') return false;
  std::error_code ec;
  return fs::equivalent(KatalogPliku(kopia1), KatalogPliku(aWyjscie), ec);
}

// A file that holds no byte. Its reported size does not say it: files of
// some file systems (/proc) report 0 and hold data.
bool PlikPusty(const std::string& aPlik) {
  if (!PlikIstnieje(aPlik)) return false;
  std::FILE* plik = OtworzPlikSystemowy(aPlik, "rb");
  if (!plik) return false;
  char bajt;
  const bool pusty = std::fread(&bajt, 1, 1, plik) == 0 && !std::ferror(plik);
  std::fclose(plik);
  return pusty;
}

// What a run that writes must refuse before it writes anything; the message.
std::optional<std::string> SprawdzPlikiZapisu(const std::string& aWejscie, const std::string& aWyjscie,
                                              bool aSprawdzOdczyt) {
  // A file we may not read is as good as missing: say so before the run
  // starts instead of failing in the middle of it.
  if (aSprawdzOdczyt) {
    try {
      TCzytnikLinii proba(aWejscie);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  }
  // Creating the output would empty the very file we are about to read.
  if (TenSamPlik(aWejscie, aWyjscie)) return "Plik wynikowy nie może być plikiem wejściowym: " + aWyjscie;
  // The rotation after the run would overwrite or rename the new output.
  if (NazwaKopiiWejscia(aWejscie, aWyjscie))
    return "Plik wynikowy nie może mieć nazwy kopii zapasowej pliku wejściowego: " + aWyjscie;
  return std::nullopt;
}

}  // namespace

std::string NiePasujeDoFormatu(const std::string& aPlik, const TFormat& aFormat) {
  const std::string poczatek = PoczatekPliku(aPlik);
  if (poczatek.empty() || DopasujFormat(poczatek, aFormat).pasuje) return {};
  const std::string tekst = std::string("Plik nie pasuje do formatu „") + aFormat.Opis + "”.";
  const auto formaty = RozpoznajFormaty(poczatek);
  if (formaty.empty()) return tekst + " Nie wygląda też na żaden inny format z listy.";
  return tekst + " Wygląda na format: " + OpisFormatow(formaty);
}

std::string PodpowiedzFormatu(const std::string& aPlik, const TFormat& aFormat) {
  // A pipe or a device would block the reading, and is no statement anyway.
  if (!PlikIstnieje(aPlik)) return {};
  const std::string poczatek = PoczatekPliku(aPlik);
  if (poczatek.empty() || DopasujFormat(poczatek, aFormat).pasuje) return {};
  const auto formaty = RozpoznajFormaty(poczatek);
  if (formaty.empty()) return "Plik nie pasuje do żadnego formatu z listy.";
  return "Plik wygląda na inny format: " + OpisFormatow(formaty);
}

std::string OpisFormatow(const std::vector<TRozpoznanyFormat>& aFormaty, std::size_t aIle) {
  std::string jakie;
  for (std::size_t i = 0; i < aFormaty.size() && i < aIle; ++i)
    jakie += (i ? "; " : "") + std::to_string(aFormaty[i].format->Pozycja) + " — " + aFormaty[i].format->Opis;
  return jakie;
}

std::string NazwaKopii(const std::string& aPlik, int aNr) {
  const std::size_t nazwa = PoczatekNazwy(aPlik);
  const std::size_t kropka = aPlik.rfind('.');
  const std::string przyrostek = ".bk" + std::to_string(aNr);
  if (kropka == std::string::npos || kropka < nazwa) return aPlik + przyrostek;
  if (JestRozszerzeniemKopii(std::string_view(aPlik).substr(kropka))) return aPlik + przyrostek;
  return aPlik.substr(0, kropka) + przyrostek;
}

bool ZrobKopie(const std::string& aPlik, int aIleKopii, bool aKasujPlikFrom) {
  if (aIleKopii <= 0 || !PlikIstnieje(aPlik)) return true;
  const std::string kopia1 = NazwaKopii(aPlik, 1);
  std::string tymczasowa;
  try {
    // Copy 1 is made whole and on disk under a name of its own first: a copy
    // that fails (a full disk, a folder we may not write) leaves the older
    // copies as they were and the input where it is.
    tymczasowa = KopiaTymczasowa(aPlik, kopia1);
  } catch (const std::exception& e) {
    KomBlad("Błąd kopiowania pliku: " + NazwaZeSciezki(aPlik) + "\r\r" + e.what(), 100);
    return false;
  }
  // Each older copy moves one number on. It keeps its own name until the
  // next one takes it over, so that at no moment a copy number is missing
  // (where the file system has no second names, it is renamed instead).
  for (int k = aIleKopii - 1; k >= 1; --k) {
    const std::string zrodlo = NazwaKopii(aPlik, k), cel = NazwaKopii(aPlik, k + 1);
    if (!PlikIstnieje(zrodlo)) continue;
    const std::string druga = TekstSciezki(KatalogPliku(cel) / NazwaTymczasowa());
    // The second name goes in any case: a rename onto another name of the
    // same file (two copies left as one file by a killed run) keeps it, and
    // a failed rename only loses an old copy.
    if (DodajNazwePliku(zrodlo, druga) == 0) ZamienPlik(druga, cel);
    else ZamienPlik(zrodlo, cel);
    std::error_code ec;
    fs::remove(SciezkaFs(druga), ec);
  }
  if (const int kod = ZamienPlik(tymczasowa, kopia1)) {
    std::error_code ec;
    fs::remove(SciezkaFs(tymczasowa), ec);
    KomBlad("Błąd kopiowania pliku: " + NazwaZeSciezki(aPlik) + "\r\r" + OpisBleduSystemu(kod), 100);
    return false;
  }
  ZapiszKatalogNaDysk(TekstSciezki(KatalogPliku(kopia1)));
  // The input goes only when its newest copy is safe on disk.
  if (aKasujPlikFrom) {
    try {
      UsunPlik(aPlik);
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
      return false;
    }
  }
  return true;
}

std::optional<std::string> SprawdzPlikRaportu(const std::string& aRaport, const std::string& aWejscie,
                                              const std::string& aWyjscie) {
  if (TaSamaNazwa(aRaport, aWejscie)) return "Plik raportu nie może być plikiem wejściowym: " + aRaport;
  if (TaSamaNazwa(aRaport, aWyjscie)) return "Plik raportu nie może być plikiem wynikowym: " + aRaport;
  if (NazwaKopiiWejscia(aWejscie, aRaport))
    return "Plik raportu nie może mieć nazwy kopii zapasowej pliku wejściowego: " + aRaport;
  return std::nullopt;
}

TWynikPrzebiegu MakeAll(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno, const TFlagiPrzebiegu& aFlagi,
                        TZapisano* aZapisano) {
  if (aUstawienia.AskPlikFrom() && !aFlagi.fPodanoPlikInWParam) {
    if (!FormatNaPozycji(aOkno.WybranaPozycja())) {
      KomInformacja(TEKST_WYBIERZ_FORMAT, 100);
      return TWynikPrzebiegu::NieRozpoczety;
    }
    // A cancelled choice converts nothing: not the file stored from before.
    if (!aOkno.WybierzPlikFrom()) return TWynikPrzebiegu::NieRozpoczety;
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

  // The delete-only start writes nothing, so the checks of a run that writes
  // do not hold it up.
  if (aFlagi.FParamKasujPlikFrom) {
    try {
      if (aUstawienia.KasujPlikFromGdyParam()) UsunPlik(aUstawienia.PlikFrom());
    } catch (const std::exception& e) {
      KomBlad(e.what(), 100);
      return TWynikPrzebiegu::Niepowodzenie;
    }
    return TWynikPrzebiegu::Sukces;
  }

  // Driver B checks no names: its unreadable input fails when the run opens it.
  if (const auto blad = SprawdzPlikiZapisu(aUstawienia.PlikFrom(), aUstawienia.PlikTo(),
                                           format->Sterownik != TSterownik::B)) {
    KomInformacja(*blad, 100);
    return TWynikPrzebiegu::NieRozpoczety;
  }

  // An empty file is no statement of any format.
  if (PlikPusty(aUstawienia.PlikFrom())) {
    KomBlad("Plik wejściowy jest pusty: " + aUstawienia.PlikFrom(), 100);
    KomBlad(TEKST_NIEPOWODZENIA, 100);
    return TWynikPrzebiegu::Niepowodzenie;
  }

  bool wynik = false;
  bool raportMaWpisy = false;
  bool przerwana = false;
  TZapisano zapisano;
  std::string niePasuje;
  try {
    // The outputs wait under temporary names until the conversion has
    // succeeded: a failed, aborted or killed run leaves the output names as
    // they were.
    TWynikiDoZatwierdzenia wyniki;
    try {
      wynik = konwersja->Przetworz(aUstawienia, aOkno);
      raportMaWpisy = konwersja->RaportMaWpisy();
      zapisano = konwersja->Zapisano();
      // An abort leaves an incomplete output: it is no success.
      przerwana = aOkno.Przerwij();
      if (przerwana) wynik = false;
    } catch (...) {
      aOkno.KoniecPostepu();
      throw;
    }
    aOkno.KoniecPostepu();
    konwersja.reset();
    // Nothing written from a file of another format is no success: the
    // bookkeeper learns which format the file looks like.
    if (wynik && zapisano.linii == 0) niePasuje = NiePasujeDoFormatu(aUstawienia.PlikFrom(), *format);
    if (!niePasuje.empty()) wynik = false;
    if (wynik) wyniki.Zatwierdz();
  } catch (const std::exception& e) {
    konwersja.reset();
    KomBlad(e.what(), 100);
    return TWynikPrzebiegu::Niepowodzenie;
  }

  if (!wynik) {
    if (przerwana)
      KomInformacja(TEKST_PRZERWANIA, 100);
    else
      KomBlad(niePasuje.empty() ? std::string(TEKST_NIEPOWODZENIA) : niePasuje + "\r\n" + TEKST_NIEPOWODZENIA, 100);
    return TWynikPrzebiegu::Niepowodzenie;
  }
  // The outputs are on disk: only now may the input go.
  const bool kopie = ZrobKopie(aUstawienia.PlikFrom(), aUstawienia.IleKopi(), aUstawienia.KasujPlikFrom());
  if (aZapisano) *aZapisano = zapisano;
  if (!aFlagi.fStartHidden && !aFlagi.fTest) KomInformacja(TekstSukcesu(zapisano, aUstawienia.PlikTo()), 100);
  return raportMaWpisy || !kopie ? TWynikPrzebiegu::SukcesZRaportem : TWynikPrzebiegu::Sukces;
}

std::string LiczbaZOdmiana(long long aIle, const char* aJeden, const char* aKilka, const char* aWiele) {
  const long long jednosci = aIle % 10, dziesiatki = aIle % 100;
  const char* slowo = aIle == 1                                                   ? aJeden
                      : jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14) ? aKilka
                                                                                  : aWiele;
  return std::to_string(aIle) + " " + slowo;
}

std::string TekstSukcesu(const TZapisano& aZapisano, const std::string& aWyjscie) {
  // A statement of a quiet day: the file fits its format and holds nothing to book.
  if (aZapisano.linii == 0)
    return std::string(TEKST_SUKCESU) + "\r\nPlik nie zawierał żadnej operacji; nic nie zapisano do importu.";
  const std::string operacji = LiczbaZOdmiana(aZapisano.linii, "operację", "operacje", "operacji");
  if (aZapisano.wielePlikow)
    return std::string(TEKST_SUKCESU) + "\r\nZapisano " + operacji + " w " +
           LiczbaZOdmiana(aZapisano.plikow, "pliku", "plikach", "plikach") + " w katalogu: " + aWyjscie;
  return std::string(TEKST_SUKCESU) + "\r\nZapisano " + operacji + " do pliku: " + aWyjscie;
}
