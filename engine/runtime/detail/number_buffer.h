// The decimal digits of a value on their way to text, shared by the number and decimal
// formatters: value = 0.d1d2d3... x 10^scale, with the sign apart.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/culture.h"

namespace rt::number_detail {

struct NumberBuffer {
  enum class Kind { Integer, Floating, Decimal };
  Kind kind = Kind::Integer;
  bool negative = false;
  // Significant digits without leading zeros; empty for zero. Integer and floating
  // buffers carry no trailing zeros; a decimal keeps those of its scale ("1250" for 12.50).
  std::string digits;
  int scale = 0;
  // Significant digits of the type's general format (15 for double, 7 for float, 29 for
  // decimal, the width of the integer type).
  int precision = 0;
};

// Splits a standard format ("N2", "x8", "" for "G") into its letter and precision (-1 when
// absent); returns '\0' for a custom pattern.
char ParseStandardFormat(std::string_view format, int& precision);

// Formats number with a standard or custom format. Throws rt::FormatException for a
// standard letter the kind does not support.
std::string FormatNumber(NumberBuffer& number, std::string_view format, const Culture& culture);

}  // namespace rt::number_detail
