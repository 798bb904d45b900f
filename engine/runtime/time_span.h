// A signed duration in 100-nanosecond ticks with the managed TimeSpan's arithmetic and
// texts. The double-valued factories and Add* of the older managed runtime the client was
// written for round to whole milliseconds (half away from zero); Total* multiply the tick
// count by the runtime's reciprocal constants, so their last bit matches that runtime.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class Culture;

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 600'000'000;
  static constexpr std::int64_t TicksPerHour = 36'000'000'000;
  static constexpr std::int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Throw rt::ArgumentOutOfRangeException when the total lies outside the tick range.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // Rounded to whole milliseconds; rt::OverflowException beyond the range,
  // rt::ArgumentException for NaN.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components, each with the sign of the span.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000);
  }
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;

  // rt::OverflowException when the result leaves the tick range.
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;
  TimeSpan Duration() const;

  static int Compare(TimeSpan a, TimeSpan b) {
    return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0);
  }
  int CompareTo(TimeSpan other) const { return Compare(*this, other); }
  bool Equals(TimeSpan other) const { return ticks_ == other.ticks_; }
  int GetHashCode() const {
    return static_cast<int>(static_cast<std::uint32_t>(ticks_) ^
                            static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks_) >> 32));
  }

  // Texts in the current culture: "c" (the default), "g", "G" or a custom pattern of
  // d h m s f F, quoted literals and "\" escapes ("mm\:ss"); rt::FormatException otherwise.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;

  // "[ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] | d:hh:mm:ss[.fffffff] }[ws]".
  // rt::FormatException for bad text, rt::OverflowException for a component out of range.
  static TimeSpan Parse(std::string_view text);
  static TimeSpan Parse(std::string_view text, const Culture& culture);
  static bool TryParse(std::string_view text, TimeSpan& result);
  static bool TryParse(std::string_view text, const Culture& culture, TimeSpan& result);
  // Exactly one pattern: "c", "g", "G" or custom ("mm\:ss", "hh\:mm\:ss", "%d").
  static TimeSpan ParseExact(std::string_view text, std::string_view format,
                             const Culture& culture);
  static bool TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                            TimeSpan& result);

 private:
  std::int64_t ticks_ = 0;
};

TimeSpan operator+(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a);
inline TimeSpan operator+(TimeSpan a) {
  return a;
}
constexpr bool operator==(TimeSpan a, TimeSpan b) {
  return a.Ticks() == b.Ticks();
}
constexpr auto operator<=>(TimeSpan a, TimeSpan b) {
  return a.Ticks() <=> b.Ticks();
}

// The span in the given culture; found by the composite formatter through ADL.
std::string ToString(const TimeSpan& value, std::string_view format, const Culture& culture);

}  // namespace rt
