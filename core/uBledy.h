#pragma once
// Errors raised by the program carry a Polish message in UTF-8.

#include <stdexcept>
#include <string>

class EBlad : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
