// Texts of rt::Decimal through the shared number formatter.
#include "engine/runtime/decimal.h"
#include "engine/runtime/detail/number_buffer.h"
#include "engine/runtime/number_format.h"

namespace rt {

std::string ToString(const Decimal& value, std::string_view format, const Culture& culture) {
  number_detail::NumberBuffer number;
  number.kind = number_detail::NumberBuffer::Kind::Decimal;
  number.precision = 29;
  number.negative = value.IsNegative();
  std::string digits = value.DigitString();
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    // Zero keeps its scale for "G" ("0.00") and has no sign.
    number.negative = false;
    number.scale = -value.Scale();
  } else {
    number.digits = digits.substr(first);
    number.scale = static_cast<int>(number.digits.size()) - value.Scale();
  }
  return number_detail::FormatNumber(number, format, culture);
}

}  // namespace rt
