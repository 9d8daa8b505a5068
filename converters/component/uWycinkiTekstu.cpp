#include "converters/component/uWycinkiTekstu.h"

std::string_view Wycinek(std::string_view aTekst, long long aPoz, long long aIle) {
  if (aPoz < 1) aPoz = 1;
  const auto od = static_cast<std::size_t>(aPoz - 1);
  if (od >= aTekst.size() || aIle == 0) return {};
  return aTekst.substr(od, aIle < 0 ? std::string_view::npos : static_cast<std::size_t>(aIle));
}

std::optional<std::string_view> Za(std::string_view aTekst, std::string_view aZnacznik) {
  const std::size_t p = aTekst.find(aZnacznik);
  if (aZnacznik.empty() || p == std::string_view::npos) return std::nullopt;
  return aTekst.substr(p + aZnacznik.size());
}

std::string_view DoZnacznika(std::string_view aTekst, std::string_view aZnacznik) {
  return aTekst.substr(0, aTekst.find(aZnacznik));
}

std::string LamaniaNaSpacje(std::string_view aTekst) {
  std::string wynik;
  wynik.reserve(aTekst.size());
  for (std::size_t i = 0; i < aTekst.size(); ++i) {
    if (aTekst[i] == '\r' && i + 1 < aTekst.size() && aTekst[i + 1] == '\n') {
      wynik.push_back(' ');
      ++i;
    } else {
      wynik.push_back(aTekst[i]);
    }
  }
  return wynik;
}
