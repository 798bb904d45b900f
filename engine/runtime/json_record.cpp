// The non-template half of the record mapping: lenient scalar conversions, member lookup and
// failure texts, so each record's instantiation of the walker stays small.
#include "engine/runtime/json_record.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {

namespace json_record_detail {

// White space of the managed number parser.
bool IsNumberBlank(char c) {
  // The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
  // return. Wider blanks, such as a no-break space, are not trimmed.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Gives a view into the caller's text, so that text must outlive the result. A text of blanks
// alone ends up empty.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsNumberBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
  // With the lengths equal, the loop can index both texts with one counter.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The managed integer style: blanks around, one leading sign, decimal digits only.
// Gives the magnitude and the sign; false when malformed or above uint64.
bool ParseIntegerText(std::string_view text, bool& negative, std::uint64_t& magnitude) {
  text = TrimBlanks(text);
  negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Refuses an empty text, blanks alone and a lone sign. `magnitude` is not written on this path,
  // so callers must check the result before using it.
  if (text.empty()) return false;
  magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so the sum can never wrap. With 1844674407370955161 read so far, a
    // next digit 5 passes and gives the uint64 maximum, while a 6 lowers the limit to
    // 1844674407370955160 and is refused.
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

// The managed float style with group separators: blanks around, a sign, digits with ','
// among the whole digits, a '.', an exponent; or the invariant NaN and infinity symbols.
bool ParseFloatText(std::string_view text, double& result) {
  text = TrimBlanks(text);
  // The symbols match in this exact case only. "nan" goes on to the digit scan, finds no digit and
  // is refused.
  if (text == "NaN") {
    result = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (text == "Infinity" || text == "+Infinity" || text == "-Infinity") {
    result = text.front() == '-' ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
    return true;
  }
  std::string clean;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) clean += text[i++];
  bool digits = false;
  // A separator counts only once a whole digit came before it (",5" is no number).
  for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == ',' && digits));
       ++i) {
    // Separators are dropped without a look at group sizes, so "1,000.5" becomes "1000.5" and
    // "1,2,3" becomes "123".
    if (text[i] == ',') continue;
    clean += text[i];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    clean += text[i++];
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      digits = true;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, while "." and "-" do not.
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += text[i++];
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) clean += text[i++];
    bool exponent_digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      exponent_digits = true;
    }
    // An exponent mark must be followed by a digit, so "1e" and "1e+" are refused rather than read
    // as 1.
    if (!exponent_digits) return false;
  }
  // Whatever the scan did not consume makes the text malformed, such as the "x" of "1.5x" or a ','
  // after the point.
  if (i != text.size()) return false;
  // strtod rounds correctly and gives infinity or zero out of range, as the managed parser
  // does; the text is plain ASCII in the C locale's form by now.
  result = std::strtod(clean.c_str(), nullptr);
  return true;
}

// "System.Int32" gives "Int32"; a name without a dot is given whole. The result is a view into the
// argument.
std::string_view ShortTypeName(std::string_view type_name) {
  const auto dot = type_name.rfind('.');
  return dot == std::string_view::npos ? type_name : type_name.substr(dot + 1);
}

[[noreturn]] void FailIntegerRange(const std::string& number, JsonTypeName type_name,
                                   JsonReadContext& context) {
  // Kept in a local because `name` below is a view into it and must stay valid until the message
  // is built.
  const std::string full_name = type_name();
  const std::string_view name = ShortTypeName(full_name);
  // Picks the article by the first letter: "an Int32", but "a Byte".
  const bool vowel =
      !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
  context.Fail("JSON integer " + number + " is too large or small for " + (vowel ? "an " : "a ") +
               std::string(name) + ".");
}

// Rounds a floating value half to even into [min, max] as a signed value; false when out of
// range or not finite.
bool RoundToSigned(double value, std::int64_t min, std::int64_t max, std::int64_t& result) {
  if (!std::isfinite(value)) return false;
  // nearbyint follows the current rounding mode, which by default takes halves to the even
  // neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value);
  // The bounds are -2^63 and 2^63, both exact as doubles. The upper one is excluded because 2^63
  // does not fit int64, and casting it would be undefined. The caller's narrower range is tested
  // only after the cast.
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) return false;
  result = static_cast<std::int64_t>(rounded);
  return result >= min && result <= max;
}

bool RoundToUnsigned(double value, std::uint64_t max, std::uint64_t& result) {
  if (!std::isfinite(value)) return false;
  const double rounded = std::nearbyint(value);
  // A small negative still passes: -0.4 rounds to -0.0, which compares equal to 0.0 and gives 0.
  // From -0.6 the rounded value is -1 and is refused.
  if (!(rounded >= 0.0 && rounded < 18446744073709551616.0)) return false;
  result = static_cast<std::uint64_t>(rounded);
  return result <= max;
}

// The invariant text of a boolean or number.
std::string ScalarText(const Json& value) {
  switch (value.Kind()) {
    case JsonKind::Bool:
      return value.AsBool() ? "True" : "False";
    case JsonKind::Integer:
      return std::to_string(value.AsInt64());
    case JsonKind::Unsigned:
      return std::to_string(value.AsUInt64());
    default:
      // Only numbers may get here, since AsDouble throws for other kinds. A value held as float is
      // narrowed back first, so 0.1f gives "0.1" and not the longer text of its double.
      return value.IsSingle() ? JsonFloatText(static_cast<float>(value.AsDouble()))
                              : JsonDoubleText(value.AsDouble());
  }
}

// The value as the managed messages quote it.
std::string ValueText(const Json& value) {
  switch (value.Kind()) {
    case JsonKind::Null:
      return "{null}";
    case JsonKind::String:
      // The text is put between quotes as it is, with no escaping, since this goes into a message
      // and not into JSON.
      return '"' + value.AsString() + '"';
    case JsonKind::Array:
    case JsonKind::Object:
      return value.ToString();
    default:
      return ScalarText(value);
  }
}

}  // namespace json_record_detail

const Json* JsonReadContext::FindMember(const JsonObject& object, std::string_view name) const {
  // FindIgnoreCase itself tries the exact name first, so an exact match wins even when an earlier
  // member differs only in case.
  return options_.ignore_case ? object.FindIgnoreCase(name) : object.Find(name);
}

std::string JsonReadContext::Path() const {
  std::string path;
  for (const Segment& segment : path_) {
    // kNoIndex marks a member segment; any other index is an array position.
    if (segment.index != kNoIndex) {
      path += '[' + std::to_string(segment.index) + ']';
      continue;
    }
    // Decides between dotted and bracketed form. Bytes from 0x80 up count as plain, so UTF-8 names
    // stay dotted, while an empty name or one with a blank or dot is bracketed: "items[2].name",
    // but "items['a b']".
    const bool plain =
        !segment.name.empty() && std::all_of(segment.name.begin(), segment.name.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
                 static_cast<unsigned char>(c) >= 0x80;
        });
    if (plain) {
      if (!path.empty()) path += '.';
      path += segment.name;
    } else {
      path += "['";
      path += segment.name;
      path += "']";
    }
  }
  return path;
}

void JsonReadContext::Fail(std::string_view message) const {
  std::string text(message);
  // The path is taken from the segments open at this moment, so a caller must enter a member or
  // index before reading its value and leave it only afterwards.
  text += " Path '" + Path() + "'.";
  throw JsonSerializationException(std::move(text));
}

void JsonReadContext::FailConversion(const Json& value, std::string_view type_name) const {
  Fail("Error converting value " + json_record_detail::ValueText(value) + " to type '" +
       std::string(type_name) + "'.");
}

std::int64_t JsonReadSigned(const Json& value, std::int64_t min, std::int64_t max,
                            JsonTypeName type_name, JsonReadContext& context) {
  switch (value.Kind()) {
    case JsonKind::Integer: {
      const std::int64_t number = value.AsInt64();
      // `min` and `max` are the limits of the target type, so one function serves every signed
      // width: 200 is refused for a range of -128 to 127.
      if (number < min || number > max) {
        json_record_detail::FailIntegerRange(std::to_string(number), type_name, context);
      }
      return number;
    }
    case JsonKind::Unsigned:
      // The Unsigned kind holds only values above the int64 maximum, so none can fit `max`. The
      // call does not return, so control never runs on into the Double case.
      json_record_detail::FailIntegerRange(std::to_string(value.AsUInt64()), type_name, context);
    case JsonKind::Double: {
      std::int64_t result;
      if (!json_record_detail::RoundToSigned(value.AsDouble(), min, max, result)) {
        context.FailConversion(value, type_name());
      }
      return result;
    }
    case JsonKind::String: {
      bool negative;
      std::uint64_t magnitude;
      if (json_record_detail::ParseIntegerText(value.AsString(), negative, magnitude)) {
        // Works out the size of `min` without negating it directly, which would overflow for the
        // int64 minimum. For min = -128 this is 127 + 1 = 128; for min = 0 it wraps to 0, so only
        // "-0" passes.
        if (negative && magnitude <= static_cast<std::uint64_t>(-(min + 1)) + 1) {
          // Negates in two steps because 2^63 has no positive int64 form: 128 becomes -127 - 1 =
          // -128. Zero is handled apart, since magnitude - 1 would wrap.
          return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
        }
        if (!negative && magnitude <= static_cast<std::uint64_t>(max)) {
          return static_cast<std::int64_t>(magnitude);
        }
      }
      // Reached by malformed texts and by well-formed ones out of range, so a text gets the
      // conversion message and not the integer range one.
      context.FailConversion(value, type_name());
    }
    default:
      context.FailConversion(value, type_name());
  }
}

std::uint64_t JsonReadUnsigned(const Json& value, std::uint64_t max, JsonTypeName type_name,
                               JsonReadContext& context) {
  switch (value.Kind()) {
    case JsonKind::Integer:
    case JsonKind::Unsigned: {
      auto number = value.TryGetUInt64();
      if (!number || *number > max) {
        // An empty `number` here means a negative value, which has to be printed through AsInt64.
        // Otherwise the value is above `max` and `number` can be dereferenced.
        const std::string text = value.IsInteger() && !number ? std::to_string(value.AsInt64())
                                                              : std::to_string(*number);
        json_record_detail::FailIntegerRange(text, type_name, context);
      }
      return *number;
    }
    case JsonKind::Double: {
      std::uint64_t result;
      if (!json_record_detail::RoundToUnsigned(value.AsDouble(), max, result)) {
        context.FailConversion(value, type_name());
      }
      return result;
    }
    case JsonKind::String: {
      bool negative;
      std::uint64_t magnitude;
      // The order matters: `negative` and `magnitude` are looked at only after parsing has
      // succeeded. "-0" is taken as 0, other negative texts are refused.
      if (json_record_detail::ParseIntegerText(value.AsString(), negative, magnitude) &&
          (!negative || magnitude == 0) && magnitude <= max) {
        return magnitude;
      }
      context.FailConversion(value, type_name());
    }
    default:
      context.FailConversion(value, type_name());
  }
}

double JsonReadDouble(const Json& value, JsonTypeName type_name, JsonReadContext& context) {
  if (auto number = value.TryGetDouble()) return *number;
  double result;
  if (const std::string* text = value.TryGetString()) {
    // `result` has a value only when the parse succeeds, so it is read on that path alone.
    if (json_record_detail::ParseFloatText(*text, result)) return result;
  }
  context.FailConversion(value, type_name());
}

float JsonReadFloat(const Json& value, JsonTypeName type_name, JsonReadContext& context) {
  const double number = JsonReadDouble(value, type_name, context);
  // Beyond the float range (past the rounding midpoint above its largest value) the managed
  // conversion gives infinity; a plain cast would be undefined.
  constexpr double kLimit = 3.4028235677973366e38;
  // The midpoint itself counts as infinity, as rounding half to even would have it. NaN fails both
  // comparisons and reaches the cast, which keeps it NaN.
  if (number >= kLimit) return std::numeric_limits<float>::infinity();
  if (number <= -kLimit) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(number);
}

bool JsonReadBool(const Json& value, JsonReadContext& context) {
  if (auto flag = value.TryGetBool()) return *flag;
  if (auto number = value.TryGetDouble()) return *number != 0.0 || std::isnan(*number);
  if (const std::string* text = value.TryGetString()) {
    // Only the two words are taken from a text; "1" or an empty text fails, although the number 1
    // is read as true.
    const std::string_view trimmed = json_record_detail::TrimBlanks(*text);
    if (json_record_detail::EqualsAsciiIgnoreCase(trimmed, "true")) return true;
    if (json_record_detail::EqualsAsciiIgnoreCase(trimmed, "false")) return false;
  }
  context.FailConversion(value, "System.Boolean");
}

std::optional<std::string> JsonReadText(const Json& value, JsonReadContext& context) {
  switch (value.Kind()) {
    case JsonKind::Null:
      return std::nullopt;
    case JsonKind::String:
      return value.AsString();
    case JsonKind::Array:
    case JsonKind::Object:
      // Fail does not return, so arrays and objects never reach ScalarText below.
      context.Fail(std::string("Error reading string. Unexpected token: ") +
                   (value.IsArray() ? "StartArray." : "StartObject."));
    default:
      // The text follows the value, not its spelling in the JSON: 1.0 gives "1", because the
      // number texts add no ".0".
      return json_record_detail::ScalarText(value);
  }
}

Json JsonTraits<DateTime>::Write(const DateTime& value, const JsonWriteOptions&) {
  // The F digits drop trailing zeros, and the point too when no fraction is left; K adds "Z", an
  // offset or nothing by the kind of the time. Half a second past 03:04:05 in UTC ends in
  // "03:04:05.5Z".
  return Json(value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", Culture::Invariant()));
}

void JsonTraits<DateTime>::Read(const Json& json, DateTime& value, JsonReadContext& context) {
  const std::string* text = json.TryGetString();
  if (text == nullptr ||
      !DateTime::TryParse(*text, Culture::Invariant(), DateTimeStyles::RoundtripKind, value)) {
    context.FailConversion(json, "System.DateTime");
  }
}

Json JsonTraits<Decimal>::Write(const Decimal& value, const JsonWriteOptions&) {
  // The value is stored as a floating number, so a decimal 5 is written as 5.0.
  return Json(Decimal::ToDouble(value));
}

void JsonTraits<Decimal>::Read(const Json& json, Decimal& value, JsonReadContext& context) {
  try {
    if (const std::string* text = json.TryGetString()) {
      // The second attempt names styles that allow an exponent and group separators, so "1e3" is
      // taken. When both fail, the rest of the chain is skipped and the failure at the end reports
      // the text.
      if (Decimal::TryParse(*text, value) ||
          Decimal::TryParse(*text, value, NumberStyles::Float | NumberStyles::AllowThousands)) {
        return;
      }
    } else if (auto whole = json.TryGetInt64()) {
      // Whole numbers are tried before the double branch, so they keep every digit; as a double,
      // 9007199254740993 would become 9007199254740992.
      value = Decimal(*whole);
      return;
    } else if (auto big = json.TryGetUInt64()) {
      value = Decimal(*big);
      return;
    } else if (auto number = json.TryGetDouble()) {
      value = Decimal(*number);
      return;
    }
  } catch (const OverflowException&) {
    // out of the decimal range: reported as a conversion failure below
  }
  // Shared end for null, booleans, arrays, objects, unreadable texts and numbers out of range.
  context.FailConversion(json, "System.Decimal");
}

}  // namespace rt
