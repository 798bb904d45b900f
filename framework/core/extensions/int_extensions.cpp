#include "framework/core/extensions/int_extensions.h"

namespace KVX::IntExtensions {

std::string ToRomanNumeral(uint32_t argNum) {
  std::string text(argNum / 1000, 'M');
  const uint32_t rest = argNum % 1000;
  text += ROMAN_NUMERALS_HUNDREDS[rest / 100];
  text += ROMAN_NUMERALS_TENS[(rest % 100) / 10];
  text += ROMAN_NUMERALS_ONES[rest % 10];
  return text;
}

std::string ToRomanNumeral(int32_t argNum) {
  // The magnitude of the smallest value, 2,147,483,648, fits the unsigned type.
  const uint32_t magnitude =
      argNum < 0 ? 0u - static_cast<uint32_t>(argNum) : static_cast<uint32_t>(argNum);
  return (argNum < 0 ? "-" : "") + ToRomanNumeral(magnitude);
}

}  // namespace KVX::IntExtensions
