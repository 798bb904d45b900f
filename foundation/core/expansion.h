// Date texts of the cash screens: reading a server date in any of the forms the server and
// older clients wrote (UTC), writing one back, and the cash texts of whole amounts.
//
//   rt::DateTime when;
//   if (!DX::Expansion::TryParseUtcTime(text, when)) { /* when is the server's now */ }
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"

namespace DX {

class Expansion {
 public:
  Expansion() = delete;

  // Tried in turn: the round-trip form ("o"); exactly "yyyy-MM-ddTHH:mm:ss.fffffffZ",
  // "yyyy-MM-dd HH:mm:ssZ", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss",
  // "MM/dd/yyyy HH:mm:ss"; then a free reading; all in the invariant culture, a text without
  // zone taken as UTC. The result is UTC; on failure it is the server's current time and
  // the answer false. Never throws.
  static bool TryParseUtcTime(std::string_view dateString, rt::DateTime& result);
  static rt::DateTime FromEpochSeconds(std::string_view timeStr);
  // Whether the date of timeStr is before today's (before yesterday's) date on the device.
  static bool IsYesterday(std::string_view timeStr);
  static bool MoreThanADay(std::string_view timeStr);
  // The invariant general text ("MM/dd/yyyy HH:mm:ss"), which TryParseUtcTime reads back.
  static std::string ToEpochSecondsStr(rt::DateTime time);
  // The cash text of value with the region's symbol; formatString is not used.
  static std::string FormatDividedValue(int value, std::string_view formatString);
  static std::string FormatDollarInExchange(int value);
};

}  // namespace DX
