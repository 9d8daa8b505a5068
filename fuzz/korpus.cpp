// Seed corpora of the fuzz targets, made from the test fixtures: each
// statement file with the byte that picks its own format, the CSV files with
// their separator, the fields of the CSV files for the amounts and dates, and
// the fixtures' lines as report texts. Usage: korpus_fuzz FOLDER.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "shell/uFormaty.h"

namespace fs = std::filesystem;

namespace {

// The format of each fixture folder.
const struct {
  // katalog names a folder under TEST_DATA_DIR; entries whose id gives no format from FormatOId
  // are skipped in main.
  const char* katalog;
  TRodzImport id;
} FOLDERY[] = {
    {"alior", riAlior},          {"bgz", riBGZ},
    {"bph", riMT940},            {"bre", riBreBank},
    {"brodnica", riBSBrodnica},  {"bs_gostynin", riBSGostyn},
    {"bs_tychy", riTyskiBankSp}, {"citi", riCitiBank},
    {"citi_mt940", riMT940GetIn}, {"citi_sap", riCitiBankSapMT940},
    {"corpointercomp", riCorpoInterComp}, {"dz_bank", riDZBankPolska},
    {"getin", riGetin},          {"hsbc", riHSBC},
    {"ibiznes24", riIBiznes24},  {"ing", riMT940ING},
    {"kb24", riKB24CSV},         {"kb_vt55", riMT940KredytBank},
    {"masscollect", riMassCollectCSV}, {"masspayment", riMassPayment},
    {"millennium", riMillenniumCSV}, {"minibank24", riMinibank24},
    {"multicash", riMultiCash},  {"multicash_collect", riMultiCashCollect},
    {"nord", riNord},            {"nordea", riNordeaCSV},
    {"pbs_multicash", riPBSMultiCash}, {"pekao", riPekaoBizes24},
    {"pko_bp", riPKO_BP},        {"pnb_fortis", riFortis},
    {"pnb_walutowy", riParibasWalutowy}, {"pocztowy", riBankPocztowy},
    {"powernet", riPowerNET_MT940}, {"powernet_csv", riPowerNET},
    {"rabobank", riRaboBank},    {"raiffeisen", riMT940Raifassen},
    {"videotel", riVideoTel},    {"wbk_ewyciag", riWBKeWyciag},
    {"wbk_historia", riWBK},
};

// Hand-written amounts and dates that seed the kwoty_daty corpus together with the fields cut from
// the CSV fixtures.
const char* const KWOTY_I_DATY[] = {"1234,56", "-0,01", " 1 234,5 ", "+1E+3", "12,3456789", "99999999999999999",
                                    "2017-05-31", "17-1-2", "2017-02-29", "0000-00-00", "2017-13-01", "-7"};

// Binary mode keeps CR LF and NUL bytes unchanged; a file that cannot be opened yields an empty
// string.
std::string Czytaj(const fs::path& aPlik) {
  std::ifstream f(aPlik, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Binary mode writes the bytes exactly, with no line-end translation.
void Zapisz(const fs::path& aPlik, const std::string& aTresc) {
  std::ofstream(aPlik, std::ios::binary) << aTresc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Użycie: korpus_fuzz KATALOG\n";
    return 2;
  }
  const fs::path cel = argv[1];
  // All five corpus folders are created first, so later writes never target a missing folder;
  // folders that already exist are kept.
  for (const char* t : {"konwersja", "csv", "strony_kodowe", "kwoty_daty", "raport"}) fs::create_directories(cel / t);
  // Shifting a format's position byte by this count gives a second range of bytes for the
  // multi-account copies: with 40 formats, position 3 gives bytes 3 and 43.
  const auto pozycji = static_cast<int>(ListaFormatow().size());
  // The set removes duplicate fields and sorts them; the hand-written values count toward the
  // 400-field limit checked below.
  std::set<std::string> pola(std::begin(KWOTY_I_DATY), std::end(KWOTY_I_DATY));
  for (const auto& f : FOLDERY) {
    const TFormat* format = FormatOId(f.id);
    if (!format) continue;
    for (const auto& e : fs::directory_iterator(fs::path(TEST_DATA_DIR) / f.katalog)) {
      const std::string nazwa = e.path().filename().string();
      // Only regular files whose names lack "oczekiwany" become seeds.
      if (!e.is_regular_file() || nazwa.find("oczekiwany") != std::string::npos) continue;
      const std::string tresc = Czytaj(e.path());
      // The folder prefix keeps same-named fixtures from different folders apart.
      const std::string id = std::string(f.katalog) + "_" + nazwa;
      Zapisz(cel / "konwersja" / id, std::string(1, static_cast<char>(format->Pozycja)) + tresc);
      if (FormatWieleKont(format))
        Zapisz(cel / "konwersja" / (id + "_konta"), std::string(1, static_cast<char>(format->Pozycja + pozycji)) + tresc);
      Zapisz(cel / "strony_kodowe" / id, tresc);
      std::string kawalki = tresc;
      // Each newline becomes NUL, so "a\nb\n" turns into "a\0b\0".
      for (char& c : kawalki)
        if (c == '\n') c = '\0';
      Zapisz(cel / "raport" / id, kawalki);
      if (format->Sterownik == TSterownik::D || format->Sterownik == TSterownik::B) {
        const char sep = format->CSV.Separator;
        // The first byte encodes the separator: 1 for ';', 2 for '|', 0 for any other.
        const char opcje = sep == ';' ? 1 : sep == '|' ? 2 : 0;
        Zapisz(cel / "csv" / id, std::string(1, opcje) + '\x40' + tresc);
        std::string pole;
        // A field ends at the separator, CR or LF; empty fields are not kept, and text after the
        // last line end is not added.
        for (const char c : tresc) {
          if (c == sep || c == '\r' || c == '\n') {
            if (!pole.empty() && pola.size() < 400) pola.insert(pole);
            pole.clear();
          } else {
            pole.push_back(c);
          }
        }
      }
    }
  }
  int nr = 0;
  // Files are numbered pole_0, pole_1 and so on in the set's sorted order.
  for (const auto& p : pola) Zapisz(cel / "kwoty_daty" / ("pole_" + std::to_string(nr++)), p);
  return 0;
}
