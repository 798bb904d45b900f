// Number parsing with the managed rules (int.Parse, double.TryParse ...): the culture's
// signs, decimal and group separators, white space where the styles allow it.
//
// Defaults, as the managed overloads without styles use them: integers
// NumberStyles::Integer (white space around, a leading sign, digits only); float and
// double NumberStyles::Float | AllowThousands ("1e3", " -1,234.5 "); the culture is the
// current one. A float or double text may also be the culture's NaN or infinity symbol.
// Values beyond the type are a failure, not a wrap: TryParse returns false, Parse throws
// rt::OverflowException ("Value was either too large or too small for an Int32.");
// a text that is not a number makes TryParse return false and Parse throw
// rt::FormatException ("Input string was not in a correct format."). As in the older
// runtime, a fraction on an integer type (allowed by AllowDecimalPoint) counts as overflow
// unless it is zero, and "-0" reads as positive zero.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/runtime/culture.h"
#include "engine/runtime/numeric.h"

namespace rt {

bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, int32_t& result);
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, int64_t& result);
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, uint32_t& result);
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, uint64_t& result);
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, float& result);
bool TryParse(std::string_view text, NumberStyles styles, const Culture& culture, double& result);

// The default styles of T, as described above.
template <class T>
constexpr NumberStyles DefaultNumberStyles() {
  if constexpr (std::is_floating_point_v<T>) {
    return NumberStyles::Float | NumberStyles::AllowThousands;
  } else {
    return NumberStyles::Integer;
  }
}

// TryParse(text, result): default styles, current culture.
template <class T>
bool TryParse(std::string_view text, T& result) requires requires {
  TryParse(text, NumberStyles::None, Culture::Current(), result);
}
{ return TryParse(text, DefaultNumberStyles<T>(), Culture::Current(), result); }

// Parse<int32_t>(text) ... for the types of TryParse.
template <class T>
T Parse(std::string_view text, NumberStyles styles, const Culture& culture);

template <class T>
T Parse(std::string_view text) {
  return Parse<T>(text, DefaultNumberStyles<T>(), Culture::Current());
}

template <class T>
T Parse(std::string_view text, const Culture& culture) {
  return Parse<T>(text, DefaultNumberStyles<T>(), culture);
}

}  // namespace rt
