#pragma once
// Getin Bank (XML): a "<WYCIAGI ...>" container of statements, each a
// "<WYCIAG opis=... rachunek=... waluta=...>" element holding "<OPERACJA>"
// elements. The file is joined into one text (line breaks dropped) and the
// values are cut out by searching for their tags: no XML parsing, no entity
// decoding, the bytes as they stand. One pass over the text, whatever its
// size.

#include <string>
#include <string_view>

#include "core/uData.h"
#include "core/uKonwerterWlasny.h"

// Said when the file holds no statement of this format.
inline constexpr const char* TEKST_BRAK_WYCIAGOW_XML = "Plik nie zawiera wyciągów w formacie Getin Bank (XML): ";
// Said when a statement or an operation lacks its end tag: the file was cut.
inline constexpr const char* TEKST_NIEKOMPLETNY_XML = "Plik jest niekompletny, brak znacznika końca ";

class TPrzepiszDoPlikXML : public TKonwerterA {
 public:
  using TKonwerterA::TKonwerterA;
  bool Prztworz(TCzytnikLinii& aWejscie, TPlikWyjsciowy& aWyjscie) override;

 private:
  // False (with its message) when the statement cannot be read whole or
  // its lines cannot be written.
  bool PrzetworzWyciag(std::string_view aWyciag, TPlikWyjsciowy& aWyjscie, const std::string& aNazwaPliku);

  int fIloscOperacja = 0;
  int fIloscWyciag = 0;
  TData fDataOd;
  TData fDataDo;
};
