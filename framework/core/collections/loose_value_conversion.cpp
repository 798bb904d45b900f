#include "framework/core/collections/loose_value_conversion.h"

#include <cmath>
#include <string_view>

#include "engine/runtime/format.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/numeric.h"

namespace KVX::LooseValueConversion {

namespace loose_value_conversion_detail {

constexpr std::string_view kListTypeName = "System.Collections.Generic.List`1[System.Object]";
constexpr std::string_view kObjectTypeName =
    "System.Collections.Generic.Dictionary`2[System.String,System.Object]";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace loose_value_conversion_detail

std::optional<std::string> ToText(const rt::Json& value) {
  namespace d = loose_value_conversion_detail;
  switch (value.Kind()) {
    case rt::JsonKind::Null:
      return std::nullopt;
    case rt::JsonKind::Bool:
      return std::string(value.AsBool() ? "True" : "False");
    case rt::JsonKind::Integer:
      return rt::Format("{0}", value.AsInt64());
    case rt::JsonKind::Unsigned:
      return rt::Format("{0}", value.AsUInt64());
    case rt::JsonKind::Double:
      return rt::Format("{0}", value.AsDouble());
    case rt::JsonKind::String:
      return value.AsString();
    case rt::JsonKind::Array:
      return std::string(d::kListTypeName);
    case rt::JsonKind::Object:
      return std::string(d::kObjectTypeName);
  }
  return std::nullopt;
}

std::optional<int32_t> ToInt32(const rt::Json& value) {
  switch (value.Kind()) {
    case rt::JsonKind::Bool:
      return value.AsBool() ? 1 : 0;
    case rt::JsonKind::Integer: {
      const int64_t whole = value.AsInt64();
      if (whole < INT32_MIN || whole > INT32_MAX) return std::nullopt;
      return static_cast<int32_t>(whole);
    }
    case rt::JsonKind::Double: {
      const double number = value.AsDouble();
      // Convert.ToInt32(double)'s range: halves beyond the limits round out of range.
      if (!(number >= -2147483648.5 && number < 2147483647.5)) return std::nullopt;
      return static_cast<int32_t>(rt::RoundHalfEven(number));
    }
    case rt::JsonKind::String: {
      int32_t parsed = 0;
      if (!rt::TryParse(value.AsString(), parsed)) return std::nullopt;
      return parsed;
    }
    default:
      return std::nullopt;
  }
}

std::optional<float> ToSingle(const rt::Json& value) {
  switch (value.Kind()) {
    case rt::JsonKind::Bool:
      return value.AsBool() ? 1.0f : 0.0f;
    case rt::JsonKind::Integer:
      return static_cast<float>(value.AsInt64());
    case rt::JsonKind::Unsigned:
      return static_cast<float>(value.AsUInt64());
    case rt::JsonKind::Double:
      return static_cast<float>(value.AsDouble());
    case rt::JsonKind::String: {
      float parsed = 0.0f;
      if (!rt::TryParse(value.AsString(), parsed)) return std::nullopt;
      return parsed;
    }
    default:
      return std::nullopt;
  }
}

std::optional<bool> ToBoolean(const rt::Json& value) {
  namespace d = loose_value_conversion_detail;
  switch (value.Kind()) {
    case rt::JsonKind::Bool:
      return value.AsBool();
    case rt::JsonKind::Integer:
      return value.AsInt64() != 0;
    case rt::JsonKind::Unsigned:
      return value.AsUInt64() != 0;
    case rt::JsonKind::Double:
      return value.AsDouble() != 0.0;
    case rt::JsonKind::String: {
      const std::string_view text = d::Trim(value.AsString());
      if (d::EqualsIgnoreCase(text, "true")) return true;
      if (d::EqualsIgnoreCase(text, "false")) return false;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<rt::DateTime> ToDateTime(const rt::Json& value) {
  if (!value.IsString()) return std::nullopt;
  rt::DateTime parsed;
  if (!rt::DateTime::TryParse(value.AsString(), parsed)) return std::nullopt;
  return parsed;
}

}  // namespace KVX::LooseValueConversion
