// Text-to-value conversion with a fallback, for values that arrive as text (table
// constants, tutorial command arguments, activity records). An empty text fails every Try
// operation except TryParse<T> and makes every To operation return its default.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/exception.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/type_name.h"

namespace Util::Runtime {

// The type converter TryParse<T> uses for T. Specialise it (static bool kAvailable = true;
// static T ConvertFromString(std::string_view)) for a type of one's own; the built-in ones
// cover texts, bool, the integer and floating types and named enumerations.
template <class T>
struct ArgConverter {
  static constexpr bool kAvailable = false;
};

class ArgParser {
 public:
  ArgParser() = delete;

  // White space around, a leading sign of the current culture, decimal digits, in range.
  static bool TryToInt(std::string_view value, int32_t& result);
  static int32_t ToInt(std::string_view value, int32_t defaultValue);
  static bool TryToLong(std::string_view value, int64_t& result);
  static int64_t ToLong(std::string_view value, int64_t defaultValue);
  // "True" or "False" in any letter case, white space around allowed.
  static bool TryToBool(std::string_view value, bool& result);
  static bool ToBool(std::string_view value, bool defaultValue);
  // Invariant culture, no thousands separators.
  static bool TryToFloat(std::string_view value, float& result);
  static float ToFloat(std::string_view value, float defaultValue);
  // Invariant culture, every number style but hexadecimal.
  static bool TryToDouble(std::string_view value, double& result);
  static double ToDouble(std::string_view value, double defaultValue);

  // A member name (any letter case), a comma-separated list of names, or a number (defined
  // or not).
  template <rt::NamedEnum T>
  static bool TryToEnum(std::string_view value, T& result) {
    result = T{};
    if (value.empty()) return false;
    return rt::TryParse(value, result, /*ignore_case=*/true);
  }
  template <rt::NamedEnum T>
  static T ToEnum(std::string_view value, T defaultValue) {
    T result{};
    return TryToEnum(value, result) ? result : defaultValue;
  }

  // Through ArgConverter<T>: false (and T's default) when T has none; text the converter
  // rejects throws its error.
  template <class T>
  static bool TryParse(std::string_view source, T& value) {
    if constexpr (ArgConverter<T>::kAvailable) {
      value = ArgConverter<T>::ConvertFromString(source);
      return true;
    } else {
      value = T{};
      return false;
    }
  }
};

namespace arg_parser_detail {

// The converters' failure: "<text> is not a valid value for <type>." wrapping the parser's.
[[noreturn]] void ThrowNotValid(std::string_view text, std::string_view type_name,
                                const rt::Exception& inner);
bool ConvertBool(std::string_view text);
int64_t ConvertSigned(std::string_view text, int64_t min, int64_t max, std::string_view type_name);
uint64_t ConvertUnsigned(std::string_view text, uint64_t max, std::string_view type_name);
double ConvertDouble(std::string_view text, std::string_view type_name);

}  // namespace arg_parser_detail

template <>
struct ArgConverter<std::string> {
  static constexpr bool kAvailable = true;
  static std::string ConvertFromString(std::string_view text) { return std::string(text); }
};

template <>
struct ArgConverter<bool> {
  static constexpr bool kAvailable = true;
  static bool ConvertFromString(std::string_view text) {
    return arg_parser_detail::ConvertBool(text);
  }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> &&
         !std::is_same_v<T, char>) struct ArgConverter<T> {
  static constexpr bool kAvailable = true;
  static T ConvertFromString(std::string_view text) {
    if constexpr (std::is_signed_v<T>) {
      return static_cast<T>(arg_parser_detail::ConvertSigned(text, std::numeric_limits<T>::min(),
                                                             std::numeric_limits<T>::max(),
                                                             rt::ShortTypeName<T>()));
    } else {
      return static_cast<T>(arg_parser_detail::ConvertUnsigned(text, std::numeric_limits<T>::max(),
                                                               rt::ShortTypeName<T>()));
    }
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct ArgConverter<T> {
  static constexpr bool kAvailable = true;
  static T ConvertFromString(std::string_view text) {
    return static_cast<T>(arg_parser_detail::ConvertDouble(text, rt::ShortTypeName<T>()));
  }
};

template <rt::NamedEnum T>
struct ArgConverter<T> {
  static constexpr bool kAvailable = true;
  static T ConvertFromString(std::string_view text) { return rt::Parse<T>(text, true); }
};

}  // namespace Util::Runtime
