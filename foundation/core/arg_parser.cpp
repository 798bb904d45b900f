/*
 * Converts text to values by two routes that fail differently. The Try operations of ArgParser
 * return false, and each To operation wraps its Try to give the default instead. The Convert
 * functions, used by the header's ArgConverter types, throw, and the numeric ones wrap the
 * parser's error through ThrowNotValid. Culture differs too: integers and ConvertDouble follow the
 * current culture, while TryToFloat and TryToDouble use the invariant one.
 */
#include "foundation/core/arg_parser.h"

#include "engine/runtime/culture.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/numeric.h"
#include "engine/runtime/utf16.h"

namespace Util::Runtime {
namespace arg_parser_detail {

// Strips white space and NUL characters from both ends. The result is a view into the caller's
// text, so it must not outlive it; text made only of such characters gives an empty view.
std::string_view TrimWhite(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end) {
    // NextCodePoint advances pos past a whole code point, so begin moves on only once that
    // character is known to be strippable.
    std::size_t pos = begin;
    if (!rt::u16::IsWhiteSpace(rt::u16::NextCodePoint(text, pos)) && text[begin] != '\0') break;
    begin = pos;
  }
  while (end > begin) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character. For
    // the ideographic space, E3 80 80, start moves from the final 80 to E3 and all three bytes go
    // together.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t pos = start;
    if (!rt::u16::IsWhiteSpace(rt::u16::NextCodePoint(text, pos)) && text[start] != '\0') break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

// Uses invariant upper-casing, so the outcome does not depend on the current culture.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return rt::u16::ToUpperInvariant(a) == rt::u16::ToUpperInvariant(b);
}

// Writes result in every case. It is false both for "False" and for unrecognised text, so only the
// return value tells them apart.
bool TryBool(std::string_view text, bool& result) {
  const std::string_view trimmed = TrimWhite(text);
  if (EqualsIgnoreCase(trimmed, "True")) {
    result = true;
    return true;
  }
  if (EqualsIgnoreCase(trimmed, "False")) {
    result = false;
    return true;
  }
  result = false;
  return false;
}

// Quotes the text as given, before trimming: "abc" for Int32 reads "abc is not a valid value for
// Int32." The header declares it noreturn, which lets the Convert functions end in a catch block
// without returning a value.
void ThrowNotValid(std::string_view text, std::string_view type_name, const rt::Exception& inner) {
  throw rt::Exception(
      std::string(text) + " is not a valid value for " + std::string(type_name) + ".", inner);
}

bool ConvertBool(std::string_view text) {
  bool result = false;
  if (!TryBool(text, result)) {
    // Thrown as it is, without the ThrowNotValid wrapping that the numeric conversions add.
    throw rt::FormatException("String '" + std::string(text) +
                              "' was not recognized as a valid Boolean.");
  }
  return result;
}

int64_t ConvertSigned(std::string_view text, int64_t min, int64_t max, std::string_view type_name) {
  try {
    const int64_t value =
        rt::Parse<int64_t>(TrimWhite(text), rt::NumberStyles::Integer, rt::Culture::Current());
    // Parsing covers the full 64 bits, so narrower types are checked here. For int16_t, "40000"
    // parses but exceeds 32767; the overflow thrown inside the try is then caught below and
    // wrapped like a parser error.
    if (value < min || value > max) {
      throw rt::OverflowException("Value was either too large or too small for an " +
                                  std::string(type_name) + ".");
    }
    return value;
  } catch (const rt::FormatException& failure) {
    ThrowNotValid(text, type_name, failure);
  } catch (const rt::OverflowException& failure) {
    ThrowNotValid(text, type_name, failure);
  }
}

uint64_t ConvertUnsigned(std::string_view text, uint64_t max, std::string_view type_name) {
  try {
    const uint64_t value =
        rt::Parse<uint64_t>(TrimWhite(text), rt::NumberStyles::Integer, rt::Culture::Current());
    // Only the upper bound needs a check, since the parsed type cannot go below zero.
    if (value > max) {
      throw rt::OverflowException("Value was either too large or too small for a " +
                                  std::string(type_name) + ".");
    }
    return value;
  } catch (const rt::FormatException& failure) {
    ThrowNotValid(text, type_name, failure);
  } catch (const rt::OverflowException& failure) {
    ThrowNotValid(text, type_name, failure);
  }
}

// Has no range check of its own; the header casts the result to the requested floating type.
double ConvertDouble(std::string_view text, std::string_view type_name) {
  try {
    return rt::Parse<double>(TrimWhite(text),
                             rt::NumberStyles::Float | rt::NumberStyles::AllowThousands,
                             rt::Culture::Current());
  } catch (const rt::FormatException& failure) {
    ThrowNotValid(text, type_name, failure);
  } catch (const rt::OverflowException& failure) {
    ThrowNotValid(text, type_name, failure);
  }
}

}  // namespace arg_parser_detail

bool ArgParser::TryToInt(std::string_view value, int32_t& result) {
  // Cleared first, so empty text leaves 0 rather than the caller's old value.
  result = 0;
  if (value.empty()) return false;
  return rt::TryParse(value, rt::NumberStyles::Integer, rt::Culture::Current(), result);
}

int32_t ArgParser::ToInt(std::string_view value, int32_t defaultValue) {
  int32_t result = 0;
  // The default stands in for failure only: "0" gives 0, while "" gives defaultValue.
  return TryToInt(value, result) ? result : defaultValue;
}

bool ArgParser::TryToLong(std::string_view value, int64_t& result) {
  result = 0;
  if (value.empty()) return false;
  return rt::TryParse(value, rt::NumberStyles::Integer, rt::Culture::Current(), result);
}

int64_t ArgParser::ToLong(std::string_view value, int64_t defaultValue) {
  int64_t result = 0;
  return TryToLong(value, result) ? result : defaultValue;
}

bool ArgParser::TryToBool(std::string_view value, bool& result) {
  result = false;
  if (value.empty()) return false;
  return arg_parser_detail::TryBool(value, result);
}

bool ArgParser::ToBool(std::string_view value, bool defaultValue) {
  bool result = false;
  return TryToBool(value, result) ? result : defaultValue;
}

bool ArgParser::TryToFloat(std::string_view value, float& result) {
  result = 0.0f;
  if (value.empty()) return false;
  // With the invariant culture, "1.5" reads the same whatever the user's decimal separator is.
  return rt::TryParse(value, rt::NumberStyles::Float, rt::Culture::Invariant(), result);
}

float ArgParser::ToFloat(std::string_view value, float defaultValue) {
  float result = 0.0f;
  return TryToFloat(value, result) ? result : defaultValue;
}

bool ArgParser::TryToDouble(std::string_view value, double& result) {
  result = 0.0;
  if (value.empty()) return false;
  // The wider style accepts group separators: "1,234.5" gives 1234.5 here but fails in TryToFloat.
  return rt::TryParse(value, rt::NumberStyles::Any, rt::Culture::Invariant(), result);
}

double ArgParser::ToDouble(std::string_view value, double defaultValue) {
  double result = 0.0;
  return TryToDouble(value, result) ? result : defaultValue;
}

}  // namespace Util::Runtime
