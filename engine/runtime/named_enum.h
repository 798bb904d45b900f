// Enumerations with the managed runtime's names: ToString, Parse/TryParse, GetValues/GetNames,
// IsDefined, member attributes and [Flags] operators, from one table per enum.
//
//   RT_ENUM(Color, int32_t, (Red, 1)(Green, 2)(Blue, 4, {"Description", "Sky"}, {"IsProduct"}))
//   RT_FLAGS_ENUM(Access, int32_t, (None, 0)(Read, 1)(Write, 2)(ReadWrite, 3))
//
// declares `enum class Color : int32_t { Red = 1, Green = 2, Blue = 4 };` plus the table, in the
// namespace where the macro stands. Inside a class use RT_NESTED_ENUM / RT_NESTED_FLAGS_ENUM
// (the table becomes a hidden friend of the class). Each member is (Name, value) followed by up
// to four attributes {"Key"} or {"Key", "Value"}: the member markers that the managed code read
// by reflection (descriptions, IsProduct and the like).
//
//   rt::ToString(Color::Green)            "Green"
//   rt::ToString(static_cast<Color>(8))   "8"            (undefined values print as numbers)
//   rt::ToString(Access::Read | static_cast<Access>(4))  "5" ; Access(3) "ReadWrite"
//   rt::TryParse("read, write", value, /*ignore_case=*/true)  Access::ReadWrite
//   rt::GetEnumAttribute(Color::Blue, "Description")           "Sky"
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/exception.h"

namespace rt {

struct EnumAttribute {
  constexpr EnumAttribute() = default;
  constexpr EnumAttribute(std::string_view k, std::string_view v = {})
      : key(k), value(v) {}  // NOLINT
  std::string_view key;
  std::string_view value;
};

class EnumAttributes {
 public:
  static constexpr std::size_t kCapacity = 4;

  constexpr EnumAttributes() = default;
  constexpr EnumAttributes(std::initializer_list<EnumAttribute> items) {
    for (const EnumAttribute& item : items) {
      if (count_ == kCapacity) throw InvalidOperationException("Too many enum member attributes");
      items_[count_++] = item;
    }
  }
  constexpr const EnumAttribute* Find(std::string_view key) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (items_[i].key == key) return &items_[i];
    }
    return nullptr;
  }
  constexpr std::size_t size() const { return count_; }
  constexpr const EnumAttribute* begin() const { return items_.data(); }
  constexpr const EnumAttribute* end() const { return items_.data() + count_; }

 private:
  std::array<EnumAttribute, kCapacity> items_{};
  std::size_t count_ = 0;
};

// One member: its value as the bits of the underlying type, zero-extended to 64 bits.
struct EnumEntry {
  std::uint64_t bits;
  std::string_view name;
  EnumAttributes attributes;
};

struct EnumInfo {
  const EnumEntry* entries;  // declaration order
  std::size_t count;
  bool flags;
  bool is_signed;
  int size;  // bytes of the underlying type
};

namespace named_enum_detail {

// The value-independent work, compiled once in named_enum.cpp.
std::string Format(const EnumInfo& info, std::uint64_t bits);
std::string NumberText(const EnumInfo& info, std::uint64_t bits);
enum class ParseError { None, Empty, NotFound, Overflow };
ParseError Parse(const EnumInfo& info, std::string_view text, bool ignore_case,
                 std::uint64_t& bits);
// Entry indexes sorted by unsigned value (the order of Enum.GetValues), stable for equal values.
std::vector<std::size_t> SortedOrder(const EnumInfo& info);
const EnumEntry* FindByBits(const EnumInfo& info, std::uint64_t bits);
[[noreturn]] void ThrowParseError(const EnumInfo& info, ParseError error, std::string_view text);

template <class E>
constexpr std::uint64_t Bits(E value) {
  using U = std::underlying_type_t<E>;
  return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<U>>(static_cast<U>(value)));
}

template <class E>
constexpr E FromBits(std::uint64_t bits) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(static_cast<std::make_unsigned_t<U>>(bits)));
}

}  // namespace named_enum_detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  { RtEnumTable(value) } -> std::same_as<const EnumInfo&>;
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  return RtEnumTable(E{});
}

template <NamedEnum E>
bool IsFlagsEnum() {
  return EnumInfoOf<E>().flags;
}

template <NamedEnum E>
std::string ToString(E value) {
  return named_enum_detail::Format(EnumInfoOf<E>(), named_enum_detail::Bits(value));
}

// Enum.TryParse: a member name, a comma-separated list of names (their values or-ed), or a
// number (defined or not). Surrounding white space is ignored.
template <NamedEnum E>
bool TryParse(std::string_view text, E& value, bool ignore_case = false) {
  std::uint64_t bits = 0;
  if (named_enum_detail::Parse(EnumInfoOf<E>(), text, ignore_case, bits) !=
      named_enum_detail::ParseError::None) {
    value = E{};
    return false;
  }
  value = named_enum_detail::FromBits<E>(bits);
  return true;
}

// Enum.Parse: as TryParse, failing with ArgumentException (OverflowException for a number
// outside the underlying type).
template <NamedEnum E>
E Parse(std::string_view text, bool ignore_case = false) {
  std::uint64_t bits = 0;
  const EnumInfo& info = EnumInfoOf<E>();
  const auto error = named_enum_detail::Parse(info, text, ignore_case, bits);
  if (error != named_enum_detail::ParseError::None) {
    named_enum_detail::ThrowParseError(info, error, text);
  }
  return named_enum_detail::FromBits<E>(bits);
}

template <NamedEnum E>
bool IsDefined(E value) {
  return named_enum_detail::FindByBits(EnumInfoOf<E>(), named_enum_detail::Bits(value)) != nullptr;
}

template <NamedEnum E>
bool IsDefined(std::string_view name) {
  const EnumInfo& info = EnumInfoOf<E>();
  for (std::size_t i = 0; i < info.count; ++i) {
    if (info.entries[i].name == name) return true;
  }
  return false;
}

// Enum.GetValues / GetNames: sorted by the values' unsigned bits, as the managed runtime does.
template <NamedEnum E>
std::vector<E> GetValues() {
  const EnumInfo& info = EnumInfoOf<E>();
  std::vector<E> values;
  for (std::size_t i : named_enum_detail::SortedOrder(info)) {
    values.push_back(named_enum_detail::FromBits<E>(info.entries[i].bits));
  }
  return values;
}

template <NamedEnum E>
std::vector<std::string_view> GetNames() {
  const EnumInfo& info = EnumInfoOf<E>();
  std::vector<std::string_view> names;
  for (std::size_t i : named_enum_detail::SortedOrder(info)) names.push_back(info.entries[i].name);
  return names;
}

// The member whose name ToString gives for value; nullptr for an undefined value or a
// combination of flags.
template <NamedEnum E>
const EnumEntry* GetEnumMember(E value) {
  const EnumInfo& info = EnumInfoOf<E>();
  const std::string name = ToString(value);
  for (std::size_t i = 0; i < info.count; ++i) {
    if (info.entries[i].name == name) return &info.entries[i];
  }
  return nullptr;
}

// GetEnumAttribute: the value of the member's attribute key ("" for a bare marker); nothing
// when the value names no single member or the member lacks the attribute.
template <NamedEnum E>
std::optional<std::string_view> GetEnumAttribute(E value, std::string_view key) {
  const EnumEntry* member = GetEnumMember(value);
  if (member == nullptr) return std::nullopt;
  const EnumAttribute* attribute = member->attributes.Find(key);
  if (attribute == nullptr) return std::nullopt;
  return attribute->value;
}

template <NamedEnum E>
bool HasEnumAttribute(E value, std::string_view key) {
  return GetEnumAttribute(value, key).has_value();
}

// Enum.HasFlag: every bit of flag is set in value.
template <class E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flag) {
  return (named_enum_detail::Bits(value) & named_enum_detail::Bits(flag)) ==
         named_enum_detail::Bits(flag);
}

}  // namespace rt

// ---- table macros --------------------------------------------------------------------------

// Walks a sequence (a, b...)(c, d...) with two alternating macros; the one left behind at the
// end is pasted with _END, which expands to nothing. The walkers emit each item's macro name
// deferred (followed by RT_ENUM_EMPTY()), so the items' commas appear only after the paste.
#define RT_ENUM_EMPTY()
#define RT_ENUM_CAT(a, b) RT_ENUM_CAT_I(a, b)
#define RT_ENUM_CAT_I(a, b) a##b

#define RT_ENUM_DEF_ITEM(name, value, ...) name = value,
#define RT_ENUM_DEF_A(...) RT_ENUM_DEF_ITEM RT_ENUM_EMPTY()(__VA_ARGS__) RT_ENUM_DEF_B
#define RT_ENUM_DEF_B(...) RT_ENUM_DEF_ITEM RT_ENUM_EMPTY()(__VA_ARGS__) RT_ENUM_DEF_A
#define RT_ENUM_DEF_A_END
#define RT_ENUM_DEF_B_END

#define RT_ENUM_ROW_ITEM(name, value, ...)                                \
  ::rt::EnumEntry{::rt::named_enum_detail::Bits(RtEnumSelf::name), #name, \
                  ::rt::EnumAttributes{__VA_ARGS__}},
#define RT_ENUM_ROW_A(...) RT_ENUM_ROW_ITEM RT_ENUM_EMPTY()(__VA_ARGS__) RT_ENUM_ROW_B
#define RT_ENUM_ROW_B(...) RT_ENUM_ROW_ITEM RT_ENUM_EMPTY()(__VA_ARGS__) RT_ENUM_ROW_A
#define RT_ENUM_ROW_A_END
#define RT_ENUM_ROW_B_END

#define RT_ENUM_TABLE(Name, Underlying, is_flags, seq, friend_kw)                                 \
  enum class Name : Underlying { RT_ENUM_CAT(RT_ENUM_DEF_A seq, _END) };                          \
  friend_kw inline const ::rt::EnumInfo& RtEnumTable(Name) {                                      \
    using RtEnumSelf = Name;                                                                      \
    static constexpr ::rt::EnumEntry entries[] = {RT_ENUM_CAT(RT_ENUM_ROW_A seq, _END)};          \
    static constexpr ::rt::EnumInfo info{entries, sizeof(entries) / sizeof(entries[0]), is_flags, \
                                         std::is_signed_v<Underlying>,                            \
                                         static_cast<int>(sizeof(Underlying))};                   \
    return info;                                                                                  \
  }

#define RT_ENUM_FLAG_OPERATORS(Name, friend_kw)                              \
  friend_kw constexpr Name operator|(Name a, Name b) {                       \
    return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) |  \
                             static_cast<std::underlying_type_t<Name>>(b));  \
  }                                                                          \
  friend_kw constexpr Name operator&(Name a, Name b) {                       \
    return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) &  \
                             static_cast<std::underlying_type_t<Name>>(b));  \
  }                                                                          \
  friend_kw constexpr Name operator^(Name a, Name b) {                       \
    return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) ^  \
                             static_cast<std::underlying_type_t<Name>>(b));  \
  }                                                                          \
  friend_kw constexpr Name operator~(Name a) {                               \
    return static_cast<Name>(~static_cast<std::underlying_type_t<Name>>(a)); \
  }                                                                          \
  friend_kw constexpr Name& operator|=(Name& a, Name b) {                    \
    return a = a | b;                                                        \
  }                                                                          \
  friend_kw constexpr Name& operator&=(Name& a, Name b) {                    \
    return a = a & b;                                                        \
  }                                                                          \
  friend_kw constexpr Name& operator^=(Name& a, Name b) {                    \
    return a = a ^ b;                                                        \
  }

#define RT_ENUM(Name, Underlying, seq) RT_ENUM_TABLE(Name, Underlying, false, seq, )
#define RT_FLAGS_ENUM(Name, Underlying, seq)   \
  RT_ENUM_TABLE(Name, Underlying, true, seq, ) \
  RT_ENUM_FLAG_OPERATORS(Name, )
#define RT_NESTED_ENUM(Name, Underlying, seq) RT_ENUM_TABLE(Name, Underlying, false, seq, friend)
#define RT_NESTED_FLAGS_ENUM(Name, Underlying, seq)  \
  RT_ENUM_TABLE(Name, Underlying, true, seq, friend) \
  RT_ENUM_FLAG_OPERATORS(Name, friend)
