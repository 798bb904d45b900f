// Number texts as the managed runtime the client was written for writes them: standard
// formats (N F D P C G R X E with optional precision) and custom patterns ("#,##0",
// "0.0#", "#,##0.00;(#,##0.00)", "0%"), with the culture's separators and patterns.
//
// Default texts follow the older runtime: a float shows at most 7 significant digits and a
// double at most 15 ("G"), and the fixed-point formats round that 7- or 15-digit text half
// away from zero, so 1.005 with "F2" gives "1.01". Only "R" gives the shortest text that
// reads back to the same value (0.1 + 0.2 gives "0.30000000000000004"). Negative zero and
// values that round to zero print without a sign. An unknown standard format letter, and
// "D"/"X" on a floating-point or decimal value, throw rt::FormatException.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/culture.h"

namespace rt {

class Decimal;

std::string ToString(signed char value, std::string_view format, const Culture& culture);
std::string ToString(unsigned char value, std::string_view format, const Culture& culture);
std::string ToString(short value, std::string_view format, const Culture& culture);
std::string ToString(unsigned short value, std::string_view format, const Culture& culture);
std::string ToString(int value, std::string_view format, const Culture& culture);
std::string ToString(unsigned value, std::string_view format, const Culture& culture);
std::string ToString(long value, std::string_view format, const Culture& culture);
std::string ToString(unsigned long value, std::string_view format, const Culture& culture);
std::string ToString(long long value, std::string_view format, const Culture& culture);
std::string ToString(unsigned long long value, std::string_view format, const Culture& culture);
std::string ToString(float value, std::string_view format, const Culture& culture);
std::string ToString(double value, std::string_view format, const Culture& culture);
// Decimal texts keep the value's scale under "G" without precision ("12.50"); the other
// formats round half away from zero, as the managed decimal does.
std::string ToString(const Decimal& value, std::string_view format, const Culture& culture);
// "True" / "False" whatever the format and culture.
std::string ToString(bool value, std::string_view format, const Culture& culture);
// A character is its own text (UTF-8 byte); a text is itself.
std::string ToString(char value, std::string_view format, const Culture& culture);
std::string ToString(std::string_view value, std::string_view format, const Culture& culture);
std::string ToString(const char* value, std::string_view format, const Culture& culture);
std::string ToString(const std::string& value, std::string_view format, const Culture& culture);

// The managed ToString() without arguments: the general format in the current culture
// (Culture::Current(), the invariant culture unless set otherwise).
template <class T>
std::string ToString(const T& value) requires requires(const T& v) {
  ToString(v, std::string_view{}, Culture::Current());
}
{ return ToString(value, std::string_view{}, Culture::Current()); }

// The managed ToString(format): that format in the current culture.
template <class T>
std::string ToString(const T& value, std::string_view format) requires requires(const T& v) {
  ToString(v, format, Culture::Current());
}
{ return ToString(value, format, Culture::Current()); }

// The managed ToString(IFormatProvider): the general format in the given culture.
template <class T>
std::string ToString(const T& value, const Culture& culture) requires requires(const T& v) {
  ToString(v, std::string_view{}, culture);
}
{ return ToString(value, std::string_view{}, culture); }

}  // namespace rt
