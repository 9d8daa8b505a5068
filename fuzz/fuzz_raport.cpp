// The report document built by any sequence of calls with any texts: it is
// always one whole HTML document, and no text of an entry becomes markup:
// every "<" of the body begins one of the report's own tags.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/oShowRaportRtf.h"
#include "core/uStronyKodowe.h"
#include "fuzz/WspolneFuzz.h"

namespace {

bool ZnacznikRaportu(std::string_view aPo) {
  for (const char* z : {"tr", "td", "th", "table", "caption", "img", "br", "body", "/"})
    if (aPo.substr(0, std::string_view(z).size()) == z) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aDane, std::size_t aRozmiar) {
  // Pieces separated by NUL bytes: the first byte of each says what to do.
  std::vector<std::string> kawalki(1);
  for (std::size_t i = 0; i < aRozmiar; ++i) {
    if (aDane[i] == 0)
      kawalki.emplace_back();
    else
      kawalki.back().push_back(static_cast<char>(aDane[i]));
  }
  TfShowRaportRtf r("Raport");
  r.UstawZegar([] { return TData{}; });
  for (const auto& k : kawalki) {
    if (k.empty()) continue;
    const std::string tekst = Cp1250NaUtf8(k.substr(1));
    const auto op = static_cast<unsigned char>(k[0]);
    switch (op % 12) {
      case 0: r.AddPoz(tekst, op & 16, op & 32); break;
      case 1: r.AddTopPoz(tekst, op & 16); break;
      case 2: r.AddLine(tekst, op & 16 ? "12:00" : ""); break;
      case 3: r.NextSection(tekst, op & 16 ? tekst : ""); break;
      case 4: r.AddTitle(tekst, static_cast<int>(op / 16) - 1); break;
      case 5: r.AddSeparatorLine(); break;
      case 6: r.AddSimplePoz(tekst); break;
      case 7: r.AddPozRodzaju(tekst.substr(0, 1), [&] { return tekst; }); break;
      case 8: r.SetOpisPodgrupyBuf(tekst); break;
      case 9: r.AddLines({tekst, tekst}, op & 16); break;
      case 10: r.SetDisableAutoSepLine(op & 16); break;
      case 11: r.ShowRaport(tekst); break;
    }
  }
  const std::string dok = r.GetAsHtml(true);
  SPRAWDZ(dok.rfind("<!DOCTYPE html>\r\n", 0) == 0);
  SPRAWDZ(dok.size() >= 9 && dok.compare(dok.size() - 9, 9, "</html>\r\n") == 0);
  const std::size_t cialo = dok.find("<body>");
  SPRAWDZ(cialo != std::string::npos);
  SPRAWDZ(dok.find("<script", cialo) == std::string::npos);
  for (std::size_t p = dok.find('<', cialo + 1); p != std::string::npos; p = dok.find('<', p + 1))
    SPRAWDZ(ZnacznikRaportu(std::string_view(dok).substr(p + 1)));
  return 0;
}
