#pragma once
// Errors raised by the program carry a Polish message in UTF-8.

#include <stdexcept>
#include <string>

class EBlad : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An output could not be written (a full disk, a device gone): every further
// line would fail the same way, so a conversion ends at the first one.
class EBladZapisu : public EBlad {
 public:
  using EBlad::EBlad;
};
