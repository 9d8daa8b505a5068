#pragma once
// The table a CSV file is read into: row n is a list of the field texts of
// that row, in column order. Rows and columns are numbered from 0.
//
// Statement files are held whole while they are converted, so the field texts
// live in large blocks that never move (one allocation per block, not one per
// field), and each row keeps only views into them.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TListaStringList {
 public:
  using TWiersz = std::vector<std::string_view>;

  TListaStringList() = default;
  TListaStringList(const TListaStringList&) = delete;
  TListaStringList& operator=(const TListaStringList&) = delete;

  // Appends aTekst as the next field of row aListIndex when that row exists;
  // otherwise appends a new row holding it at the end of the table.
  void DodajDoListy(std::size_t aListIndex, std::string_view aTekst);
  // Appends a new row with these fields (one row per line of a file).
  void DodajWiersz(const std::vector<std::string_view>& aPola);

  // The field text; empty when the row or the field does not exist.
  std::string_view GetPole(std::size_t aListIndex, std::size_t aStringIndex) const;
  // The row; nullptr when it does not exist.
  const TWiersz* GetStringLista(std::size_t aListIndex) const;
  // Its number of fields; 0 when it does not exist.
  std::size_t GetStringListCount(std::size_t aListIndex) const;

  std::string_view Pole(std::size_t aListIndex, std::size_t aStringIndex) const {
    return GetPole(aListIndex, aStringIndex);
  }
  const TWiersz* StringLista(std::size_t aListIndex) const { return GetStringLista(aListIndex); }
  std::size_t StringListCount(std::size_t aListIndex) const { return GetStringListCount(aListIndex); }
  std::size_t Count() const { return fWiersze.size(); }

  void Clear();

 private:
  // A copy of the text in the block store; the view stays valid until Clear.
  std::string_view Przechowaj(std::string_view aTekst);

  std::vector<TWiersz> fWiersze;
  std::vector<std::unique_ptr<char[]>> fBloki;
  std::size_t fWolneWBloku = 0;
  char* fWolne = nullptr;
};
