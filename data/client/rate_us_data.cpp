/*
 * Converts the rate-us record to and from one comma-separated line: three tick counts, then two
 * daily counters. Reading is all or nothing, so one bad field makes Parse return a default record,
 * whose text goes to the write-back callback if there is one. The counters restart when the date
 * changes.
 */
#include "data/client/rate_us_data.h"

#include <charconv>
#include <optional>
#include <vector>

namespace Corvel::Events {
namespace {

template <class I>
std::optional<I> ReadInteger(std::string_view text) {
  I value{};
  const auto* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<rt::DateTime> ReadTicks(std::string_view text) {
  const auto ticks = ReadInteger<int64_t>(text);
  if (!ticks || *ticks < rt::DateTime::MinTicks || *ticks > rt::DateTime::MaxTicks)
    return std::nullopt;
  return rt::DateTime(*ticks);
}

std::optional<RateUsData> TryRead(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    fields.push_back(text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Fields past the fifth are ignored; an empty one among the first five fails in ReadInteger.
  if (fields.size() < 5) return std::nullopt;
  const auto created = ReadTicks(fields[0]);
  const auto logged = ReadTicks(fields[1]);
  const auto automatic = ReadTicks(fields[2]);
  const auto autoCount = ReadInteger<int32_t>(fields[3]);
  const auto conditionCount = ReadInteger<int32_t>(fields[4]);
  if (!created || !logged || !automatic || !autoCount || !conditionCount) return std::nullopt;
  RateUsData data;
  data.LastCreateTime = *created;
  data.LogTime = *logged;
  data.LastAutoTime = *automatic;
  data.DayAutoCount = *autoCount;
  data.DayConditionCount = *conditionCount;
  return data;
}

}  // namespace

RateUsData RateUsData::Parse(std::string_view text,
                             const std::function<void(const std::string&)>& writeBack) {
  if (auto data = TryRead(text)) return *data;
  RateUsData zero;
  if (writeBack) writeBack(zero.ToString());
  return zero;
}

void RateUsData::UpdateConditionCheckTime(const rt::DateTime& now) {
  // Only the dates are compared, so an earlier day resets the counters too.
  if (LastCreateTime.Date() == now.Date()) return;
  LastCreateTime = now.Date();
  DayAutoCount = 0;
  DayConditionCount = 0;
}

std::string RateUsData::ToString() const {
  // The order must match the field indexes in TryRead.
  return std::to_string(LastCreateTime.Ticks()) + "," + std::to_string(LogTime.Ticks()) + "," +
         std::to_string(LastAutoTime.Ticks()) + "," + std::to_string(DayAutoCount) + "," +
         std::to_string(DayConditionCount);
}

}  // namespace Corvel::Events
