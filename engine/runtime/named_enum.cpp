/*
 * Turns enum values into text and back for the templates in the header, which pass each value as
 * raw bits plus the enum's EnumInfo table. Bits are zero-extended from the underlying type
 * throughout, so table entries, parsed numbers and values compare as plain unsigned integers; the
 * sign comes back only when a number is printed. Format looks for an exact member first, then a
 * flag combination, then falls back to the number. Parse goes the other way, trying a number
 * before names, and reports failures as a ParseError that ThrowParseError turns into an exception.
 */
#include "engine/runtime/named_enum.h"

#include <algorithm>
#include <numeric>

#include "engine/runtime/string_comparer.h"

namespace rt::named_enum_detail {

std::string_view Trim(std::string_view text) {
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Moves the type's top bit up to bit 63, then shifts back arithmetically to copy the sign down:
// for a one-byte type, 0xFF becomes -1.
std::int64_t SignExtend(const EnumInfo& info, std::uint64_t bits) {
  const int shift = 64 - info.size * 8;
  return static_cast<std::int64_t>(bits << shift) >> shift;
}

// The eight-byte case stands apart because shifting a 64-bit value by 64 is undefined.
std::uint64_t Mask(const EnumInfo& info) {
  return info.size >= 8 ? ~0ull : (1ull << (info.size * 8)) - 1;
}

// The managed OverflowException text of each underlying type.
std::string_view OverflowMessage(const EnumInfo& info) {
  switch (info.size) {
    case 1:
      return info.is_signed ? "Value was either too large or too small for a signed byte."
                            : "Value was either too large or too small for an unsigned byte.";
    case 2:
      return info.is_signed ? "Value was either too large or too small for an Int16."
                            : "Value was either too large or too small for a UInt16.";
    case 4:
      return info.is_signed ? "Value was either too large or too small for an Int32."
                            : "Value was either too large or too small for a UInt32.";
    default:
      return info.is_signed ? "Value was either too large or too small for an Int64."
                            : "Value was either too large or too small for a UInt64.";
  }
}

std::string NumberText(const EnumInfo& info, std::uint64_t bits) {
  return info.is_signed ? std::to_string(SignExtend(info, bits)) : std::to_string(bits);
}

// Where several members share a value, the first declared one is found, so that is the name Format
// prints.
const EnumEntry* FindByBits(const EnumInfo& info, std::uint64_t bits) {
  for (std::size_t i = 0; i < info.count; ++i) {
    if (info.entries[i].bits == bits) return &info.entries[i];
  }
  return nullptr;
}

// The comparison is unsigned, so negative members come after the non-negative ones: an int32_t -1
// is held as 0xFFFFFFFF.
std::vector<std::size_t> SortedOrder(const EnumInfo& info) {
  std::vector<std::size_t> order(info.count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&info](std::size_t a, std::size_t b) {
    return info.entries[a].bits < info.entries[b].bits;
  });
  return order;
}

// [Flags] text as the managed runtime builds it: with the values in ascending order, walk
// from the largest down, taking every value whose bits are all still set; print the taken
// names in ascending order joined by ", ". Zero is the zero member's name or "0"; leftover
// bits that no member covers make the whole value print as a number.
std::string FormatFlags(const EnumInfo& info, std::uint64_t bits) {
  const std::vector<std::size_t> order = SortedOrder(info);
  if (bits == 0) {
    return !order.empty() && info.entries[order[0]].bits == 0
               ? std::string(info.entries[order[0]].name)
               : std::string("0");
  }
  std::uint64_t rest = bits;
  std::vector<std::size_t> taken;
  for (std::size_t k = order.size(); k-- > 0;) {
    const std::uint64_t value = info.entries[order[k]].bits;
    if (k == 0 && value == 0) break;
    // With Read 1, Write 2, ReadWrite 3 and a further Run 8, the value 11 takes Run (rest 3), then
    // ReadWrite (rest 0), and nothing more fits: "ReadWrite, Run". Subtracting equals clearing the
    // bits, since all of them are known to be set.
    if ((rest & value) == value && value != 0) {
      rest -= value;
      taken.push_back(order[k]);
    }
  }
  if (rest != 0) return NumberText(info, bits);
  std::string text;
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
    if (!text.empty()) text += ", ";
    text += info.entries[*it].name;
  }
  return text;
}

std::string Format(const EnumInfo& info, std::uint64_t bits) {
  // The exact match comes first, for flags too, so a member that is itself a combination prints
  // under its own name instead of its parts.
  if (const EnumEntry* entry = FindByBits(info, bits)) return std::string(entry->name);
  return info.flags ? FormatFlags(info, bits) : NumberText(info, bits);
}

// A number of the underlying type: optional sign, decimal digits. Returns false when the text
// is no number; sets overflow when it is one outside the type's range.
bool ParseNumber(const EnumInfo& info, std::string_view text, std::uint64_t& bits, bool& overflow) {
  overflow = false;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  std::uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so magnitude never wraps. On overflow the scan goes on, because a
    // later non-digit still makes the text no number at all rather than one out of range.
    if (magnitude > (~0ull - digit) / 10) {
      overflow = true;
    } else {
      magnitude = magnitude * 10 + digit;
    }
  }
  if (overflow) return true;
  const int width = info.size * 8;
  if (info.is_signed) {
    const std::uint64_t max_positive = (1ull << (width - 1)) - 1;
    // The negative side reaches one further: with one byte, max_positive is 127, yet "-128" passes
    // and is stored as 0x80.
    if (negative ? magnitude > max_positive + 1 : magnitude > max_positive) {
      overflow = true;
      return true;
    }
    const std::uint64_t value = negative ? (~magnitude + 1) : magnitude;
    bits = value & Mask(info);
  } else {
    // "-0" is accepted for an unsigned type; any other negative number is an overflow.
    if ((negative && magnitude != 0) || magnitude > Mask(info)) {
      overflow = true;
      return true;
    }
    bits = magnitude;
  }
  return true;
}

ParseError Parse(const EnumInfo& info, std::string_view text, bool ignore_case,
                 std::uint64_t& bits) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return ParseError::Empty;
  const char first = trimmed[0];
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    bool overflow = false;
    // A text that starts like a number but is not one, such as "1,2", falls through to the name
    // lookup. Numbers are not accepted as list items there, so it ends as NotFound unless members
    // bear those names.
    if (ParseNumber(info, trimmed, bits, overflow)) {
      return overflow ? ParseError::Overflow : ParseError::None;
    }
  }
  const OrdinalIgnoreCaseComparer ignore;
  std::uint64_t result = 0;
  std::size_t start = 0;
  // The <= lets a trailing comma yield one last empty part: for "Read," start reaches 5, the
  // text's size, and the empty name gives NotFound. After the final part, start is size + 1 and
  // the loop ends.
  while (start <= trimmed.size()) {
    std::size_t comma = trimmed.find(',', start);
    if (comma == std::string_view::npos) comma = trimmed.size();
    const std::string_view part = Trim(trimmed.substr(start, comma - start));
    const EnumEntry* match = nullptr;
    for (std::size_t i = 0; i < info.count && match == nullptr; ++i) {
      const std::string_view name = info.entries[i].name;
      if (ignore_case ? ignore.Equals(name, part) : name == part) match = &info.entries[i];
    }
    if (match == nullptr) return ParseError::NotFound;
    result |= match->bits;
    start = comma + 1;
  }
  // Stored only after every part has matched, so a failed name list leaves the caller's bits
  // alone.
  bits = result;
  return ParseError::None;
}

// Every branch must throw, as the declaration is [[noreturn]]. Callers come here only with a real
// error; None would land in the default branch.
void ThrowParseError(const EnumInfo& info, ParseError error, std::string_view text) {
  switch (error) {
    case ParseError::Empty:
      throw ArgumentException("Must specify valid information for parsing in the string.");
    case ParseError::Overflow:
      throw OverflowException(std::string(OverflowMessage(info)));
    default:
      throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
  }
}

}  // namespace rt::named_enum_detail
