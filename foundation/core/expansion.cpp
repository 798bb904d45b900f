#include "foundation/core/expansion.h"

#include <regex>
#include <string>
#include <vector>

#include "engine/runtime/culture.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/exception.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"

namespace DX {

namespace expansion_detail {

const std::vector<std::string>& ExactFormats() {
  static const std::vector<std::string> formats = {"yyyy-MM-ddTHH:mm:ss.fffffffZ",
                                                   "yyyy-MM-dd HH:mm:ssZ", "yyyy-MM-dd HH:mm:ss",
                                                   "yyyy/MM/dd HH:mm:ss", "MM/dd/yyyy HH:mm:ss"};
  return formats;
}

constexpr rt::DateTimeStyles kUtc =
    rt::DateTimeStyles::AssumeUniversal | rt::DateTimeStyles::AdjustToUniversal;

}  // namespace expansion_detail

bool Expansion::TryParseUtcTime(std::string_view dateString, rt::DateTime& result) {
  const rt::Culture& invariant = rt::Culture::Invariant();
  rt::DateTime parsed;
  if (rt::DateTime::TryParseExact(dateString, "o", invariant, rt::DateTimeStyles::RoundtripKind,
                                  parsed)) {
    result = parsed.Kind() == rt::DateTimeKind::Utc ? parsed : parsed.ToUniversalTime();
    return true;
  }
  if (rt::DateTime::TryParseExact(dateString, expansion_detail::ExactFormats(), invariant,
                                  expansion_detail::kUtc, parsed) ||
      rt::DateTime::TryParse(dateString, invariant, expansion_detail::kUtc, parsed)) {
    result = parsed;
    return true;
  }
  try {
    result = Corvel::Util::FoundationPorts::CurrentServerTime();
  } catch (const rt::InvalidOperationException&) {
    result = rt::DateTime();  // no clock yet: the default date-time, as the clock starts
  }
  return false;
}

rt::DateTime Expansion::FromEpochSeconds(std::string_view timeStr) {
  rt::DateTime result;
  TryParseUtcTime(timeStr, result);
  return result;
}

bool Expansion::IsYesterday(std::string_view timeStr) {
  return FromEpochSeconds(timeStr).Date() < rt::DateTime::Today();
}

bool Expansion::MoreThanADay(std::string_view timeStr) {
  return FromEpochSeconds(timeStr).Date() < rt::DateTime::Today().AddDays(-1);
}

std::string Expansion::ToEpochSecondsStr(rt::DateTime time) {
  return time.ToString("G", rt::Culture::Invariant());
}

std::string Expansion::FormatDividedValue(int value, std::string_view /*formatString*/) {
  return Corvel::Util::Extension::ToCashText(rt::Decimal(value), true);
}

std::string Expansion::FormatDollarInExchange(int value) {
  return FormatDividedValue(value, {});
}

bool Expansion::IsStartWith(std::string_view thisStr, std::string_view targetStr) {
  if (thisStr == targetStr) return true;
  std::regex target;
  try {
    target = std::regex(targetStr.begin(), targetStr.end());
  } catch (const std::regex_error& failure) {
    throw rt::ArgumentException(std::string("Invalid pattern '") + std::string(targetStr) +
                                "': " + failure.what());
  }
  const std::string text(thisStr);
  if (!std::regex_search(text, target)) return false;
  static const std::regex kRest("^_?[0-9]+$");
  return std::regex_search(std::regex_replace(text, target, ""), kRest);
}

}  // namespace DX
