// Composite formatting as the managed String.Format does it:
//   rt::Format("{0}/{1}", a, b)               current culture
//   rt::Format(culture, "{0:N2} {1,-8}|", x, s)  a given culture
// Placeholders are "{index[,alignment][:format]}"; "{{" and "}}" stand for single braces;
// a positive alignment pads on the left, a negative one on the right, counted in UTF-16
// code units as the managed strings count them.
//
// Each argument is written with ToString(value, format, culture), found by ordinary and
// argument-dependent lookup (numbers, bool, rt::Decimal, texts here; rt::DateTime and
// rt::TimeSpan in their headers; a type of the client's adds its own beside it). A type
// with only a member ToString() or a free ToString(value) is written with it and ignores
// the format, as a managed object that is not IFormattable does. A named enumeration
// (RT_ENUM) prints its names, or its number with "D". Types that convert to a text
// (rt::NStr) are written as texts. A null const char* and an empty std::optional are the
// empty text, as a null argument is.
//
// A malformed pattern throws rt::FormatException: "Input string was not in a correct
// format." for a brace out of place or a bad alignment, "Index (zero based) must be
// greater than or equal to zero and less than the size of the argument list." for an
// index without argument. FormatTo leaves the text produced before the failure in its
// output, which the localisation service shows.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/culture.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/number_format.h"

namespace rt {

// One argument of a composite format, type-erased; it refers to the value, which must
// outlive it (the argument list of one call).
class FormatArg {
 public:
  using Writer = void (*)(const void* value, std::string_view format, const Culture& culture,
                          std::string& out);
  FormatArg(const void* value, Writer writer) : value_(value), writer_(writer) {}
  void Write(std::string_view format, const Culture& culture, std::string& out) const {
    writer_(value_, format, culture, out);
  }

 private:
  const void* value_;
  Writer writer_;
};

namespace format_detail {

template <class T>
concept CultureFormattable = requires(const T& v, std::string_view f, const Culture& c) {
  { ToString(v, f, c) } -> std::convertible_to<std::string>;
};
template <class T>
concept MemberFormattable = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept FreeFormattable = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};

// A named enumeration prints its member names; "D" gives the number and "X" the
// hexadecimal digits of the type's width, as Enum.ToString(format) does.
template <class E>
void WriteEnum(E value, std::string_view format, const Culture& culture, std::string& out) {
  using Underlying = std::underlying_type_t<E>;
  auto number = static_cast<Underlying>(value);
  if (format == "D" || format == "d") {
    out += ToString(number, std::string_view{}, culture);
  } else if (format == "X" || format == "x") {
    std::string hex_format(1, format[0]);
    hex_format += std::to_string(2 * sizeof(Underlying));
    out += ToString(number, hex_format, culture);
  } else {
    out += rt::ToString(value);
  }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

template <class T>
void WriteValue(const void* value, std::string_view format, const Culture& culture,
                std::string& out) {
  const T& v = *static_cast<const T*>(value);
  if constexpr (NamedEnum<T>) {
    WriteEnum(v, format, culture, out);
  } else if constexpr (IsOptional<T>::value) {
    // A nullable value: its text, or nothing when it has none, as a null argument.
    if (v.has_value()) WriteValue<typename T::value_type>(&*v, format, culture, out);
  } else if constexpr (CultureFormattable<T>) {
    out += ToString(v, format, culture);
  } else if constexpr (TextLike<T>) {
    out += static_cast<std::string_view>(v);
  } else if constexpr (MemberFormattable<T>) {
    out += v.ToString();
  } else {
    out += ToString(v);
  }
}

template <class T>
constexpr bool Writable() {
  if constexpr (IsOptional<T>::value) {
    return Writable<typename T::value_type>();
  } else {
    return NamedEnum<T> || CultureFormattable<T> || TextLike<T> || MemberFormattable<T> ||
           FreeFormattable<T>;
  }
}

}  // namespace format_detail

template <class T>
FormatArg MakeFormatArg(const T& value) {
  static_assert(format_detail::Writable<T>(),
                "no ToString(value, format, culture), value.ToString() or ToString(value)");
  return FormatArg(&value, &format_detail::WriteValue<T>);
}

// The engine of the templates below: appends pattern filled with args to out.
void FormatListTo(std::string& out, const Culture& culture, std::string_view pattern,
                  const FormatArg* args, std::size_t count);

template <class... Args>
void FormatTo(std::string& out, const Culture& culture, std::string_view pattern,
              const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list = {MakeFormatArg(args)...};
  FormatListTo(out, culture, pattern, list.data(), list.size());
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
  std::string out;
  FormatTo(out, culture, pattern, args...);
  return out;
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return Format(Culture::Current(), pattern, args...);
}

}  // namespace rt
