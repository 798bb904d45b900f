// The sign-up form's birth date: a date-time starting at the local current date and time,
// with its month name (invariant culture), day and year as the date picker shows them. The
// birthday check reads its Time.
#pragma once

#include <string>

#include "engine/runtime/date_time.h"

namespace Corvel::UI {

class Formatter_Date {
 public:
  Formatter_Date() : _time(rt::DateTime::Now()) {}
  explicit Formatter_Date(rt::DateTime time) : _time(time) {}

  rt::DateTime Time() const { return _time; }
  void SetTime(rt::DateTime time) { _time = time; }
  // "January" to "December".
  std::string Month() const;
  // Without leading zeros.
  std::string Day() const { return std::to_string(_time.Day()); }
  std::string Year() const { return std::to_string(_time.Year()); }

 private:
  rt::DateTime _time;
};

}  // namespace Corvel::UI
