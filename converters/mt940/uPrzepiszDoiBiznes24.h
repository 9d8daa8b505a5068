#pragma once
// BZ WBK iBiznes24: the layout of Minibank24 (">"-numbered sub-fields read
// out of the collected details, the currency from every ":61:" line); the
// two differ only in what the run sets.

#include "converters/mt940/uPrzepiszDoMinibank24.h"

class TPrzepiszDoiBiznes24 : public TPrzepiszDoMinibank24 {
 public:
  using TPrzepiszDoMinibank24::TPrzepiszDoMinibank24;
};
