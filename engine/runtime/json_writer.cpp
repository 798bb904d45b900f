// The writer follows the common .NET JSON writer's defaults, since texts written here are
// read by the same kinds of readers the original client talked to:
//  - strings escape '"', '\\', the control characters below U+0020 (\b \t \n \f \r in short
//    form, the others as \u00XX with lower-case hex digits) and U+0085, U+2028, U+2029;
//    everything else is written as UTF-8. Malformed UTF-8 bytes are written as U+FFFD.
//  - whole numbers as plain digits; floating numbers as the shortest round-trip text in the
//    managed "R" layout, with ".0" added when the text has neither '.' nor an exponent
//    ("1.0", "-0.0", "1E+300"); a float member with its float text ("0.1");
//  - NaN and infinities as the strings "NaN", "Infinity" and "-Infinity".
#include "engine/runtime/json.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace rt {

namespace json_writer_detail {

// Lays out to_chars' shortest scientific text ("1.2345e+17") in the managed "R" form.
std::string RoundTripText(const char* first, const char* last, int precision) {
  std::string_view text(first, static_cast<std::size_t>(last - first));
  std::string result;
  if (text.front() == '-') {
    result += '-';
    text.remove_prefix(1);
  }
  const auto e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return result + "0";

  const int count = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before the decimal point
  if (point > std::max(count, precision) || point < -3) {
    result += digits[0];
    if (count > 1) {
      result += '.';
      result.append(digits, 1, std::string::npos);
    }
    result += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) result += '0';
    result += std::to_string(magnitude);
    return result;
  }
  if (point <= 0) {
    result += "0.";
    result.append(static_cast<std::size_t>(-point), '0');
    result += digits;
  } else if (point >= count) {
    result += digits;
    result.append(static_cast<std::size_t>(point - count), '0');
  } else {
    result.append(digits, 0, static_cast<std::size_t>(point));
    result += '.';
    result.append(digits, static_cast<std::size_t>(point), std::string::npos);
  }
  return result;
}

template <class T>
std::string FloatingText(T value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return RoundTripText(buffer, written.ptr, precision);
}

void AppendHex4(std::string& out, unsigned code) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
}

// Length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length;
  char32_t code;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\r':
          out += "\\r";
          break;
        default:
          if (c < 0x20) {
            AppendHex4(out, c);
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(text, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    const std::string_view sequence = text.substr(i, length);
    if (sequence == "\xC2\x85") {
      out += "\\u0085";
    } else if (sequence == "\xE2\x80\xA8") {
      out += "\\u2028";
    } else if (sequence == "\xE2\x80\xA9") {
      out += "\\u2029";
    } else {
      out += sequence;
    }
    i += length;
  }
  out += '"';
}

void AppendFloating(std::string& out, std::string text) {
  if (text == "NaN" || text == "Infinity" || text == "-Infinity") {
    out += '"' + text + '"';
    return;
  }
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  out += text;
}

void AppendNewLine(std::string& out, int depth) {
  out += '\n';
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void Write(std::string& out, const Json& value, bool indented, int depth) {
  switch (value.Kind()) {
    case JsonKind::Null:
      out += "null";
      return;
    case JsonKind::Bool:
      out += value.AsBool() ? "true" : "false";
      return;
    case JsonKind::Integer:
      out += std::to_string(value.AsInt64());
      return;
    case JsonKind::Unsigned:
      out += std::to_string(value.AsUInt64());
      return;
    case JsonKind::Double:
      AppendFloating(out, value.IsSingle() ? JsonFloatText(static_cast<float>(value.AsDouble()))
                                           : JsonDoubleText(value.AsDouble()));
      return;
    case JsonKind::String:
      AppendString(out, value.AsString());
      return;
    case JsonKind::Array: {
      const JsonArray& items = value.AsArray();
      out += '[';
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        if (indented) AppendNewLine(out, depth + 1);
        Write(out, items[i], indented, depth + 1);
      }
      if (indented && !items.empty()) AppendNewLine(out, depth);
      out += ']';
      return;
    }
    case JsonKind::Object: {
      const JsonObject& members = value.AsObject();
      out += '{';
      bool first = true;
      for (const JsonMember& member : members) {
        if (!first) out += ',';
        first = false;
        if (indented) AppendNewLine(out, depth + 1);
        AppendString(out, member.name);
        out += indented ? ": " : ":";
        Write(out, member.value, indented, depth + 1);
      }
      if (indented && !members.empty()) AppendNewLine(out, depth);
      out += '}';
      return;
    }
  }
}

}  // namespace json_writer_detail

std::string JsonDoubleText(double value) {
  return json_writer_detail::FloatingText(value, 15);
}

std::string JsonFloatText(float value) {
  return json_writer_detail::FloatingText(value, 7);
}

std::string Json::ToString(JsonFormatting formatting) const {
  std::string out;
  json_writer_detail::Write(out, *this, formatting == JsonFormatting::Indented, 0);
  return out;
}

}  // namespace rt
