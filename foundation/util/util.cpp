#include "foundation/util/util.h"

#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/time_zone_provider.h"
#include "foundation/core/util.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Util {
namespace util_detail {

rt::Decimal PowerOf(int base, int exponent) {
  rt::Decimal result = rt::Decimal::One;
  const rt::Decimal factor(base);
  for (int i = 0; i < exponent; ++i) result = result * factor;
  for (int i = 0; i > exponent; --i) result = result / factor;
  return result;
}

std::string Capitals(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') result += c;
  }
  return result;
}

}  // namespace util_detail

std::string Util::ContractDigit(const rt::Decimal& value, int contractDigitCount,
                                int decimalPointCount, bool fixedDecimalPoint,
                                bool omitZeroDecimalPoint, ContractDigitType type) {
  std::string postfix;
  rt::Decimal working = value;
  if (CanAbbreviate(value, contractDigitCount)) Abbreviate(value, working, postfix);
  if (!fixedDecimalPoint) decimalPointCount = GetMaxDecimalPointCount(working, decimalPointCount);
  working = GetContractDigitValue(working, decimalPointCount, type);
  const char place = omitZeroDecimalPoint && !HasUnderDecimalPointValue(working) ? '#' : '0';
  std::string pattern = "0.";
  pattern.append(static_cast<std::size_t>(std::max(decimalPointCount, 0)), place);
  // Quoted, so the suffix is never read as a format character.
  if (!postfix.empty()) pattern += "'" + postfix + "'";
  return rt::ToString(working, pattern, rt::Culture::Current());
}

bool Util::CanAbbreviate(const rt::Decimal& value, int contractDigitCount) {
  return value >= util_detail::PowerOf(10, contractDigitCount);
}

void Util::Abbreviate(const rt::Decimal& value, rt::Decimal& contractValue, std::string& postfix) {
  contractValue = value;
  postfix = std::string(NumberAbbreviator[0]);
  for (int i = 1; i < 5; ++i) {
    const rt::Decimal power = util_detail::PowerOf(1000, i);
    if (value < power) break;
    contractValue = value / power;
    postfix = std::string(NumberAbbreviator[i]);
  }
}

int Util::GetMaxDecimalPointCount(const rt::Decimal& value, int countLimit) {
  const rt::Decimal whole = rt::Decimal::Floor(value);
  for (int n = countLimit; n >= 1; --n) {
    const rt::Decimal scale = util_detail::PowerOf(10, n);
    if (rt::Decimal::Floor(value * scale) > whole * scale) return n;
  }
  return 0;
}

rt::Decimal Util::GetContractDigitValue(const rt::Decimal& value, int decimalPointCount,
                                        ContractDigitType type) {
  const rt::Decimal scale = util_detail::PowerOf(10, decimalPointCount);
  switch (type) {
    case ContractDigitType::Floor:
      return rt::Decimal::Floor(value * scale) / scale;
    case ContractDigitType::Ceiling:
      return rt::Decimal::Ceiling(value * scale) / scale;
    case ContractDigitType::Round:
      return rt::Decimal::Round(value * scale) / scale;
    case ContractDigitType::Default:
      break;
  }
  return value;
}

bool Util::HasUnderDecimalPointValue(const rt::Decimal& value) {
  return rt::Decimal::Floor(value) < value;
}

std::string Util::GetGameName(std::string_view /*gameCode*/) {
  return FoundationPorts::GetString("Game_Title_Pentroll");
}

std::string Util::AbbreviateTimeZoneName(const rt::TimeZoneInfo& timeZone) {
  std::string result = util_detail::Capitals(timeZone.StandardName());
  if (result.empty()) result = util_detail::Capitals(timeZone.Id());
  return result;
}

std::string Util::Abbreviate(std::string_view text) {
  return util_detail::Capitals(text);
}

std::vector<uint8_t> Util::Encrypt(std::span<const uint8_t> bytesToEncrypt, int lengh,
                                   std::string_view key) {
  return ::Util::Runtime::Util::Encrypt(bytesToEncrypt, lengh, key);
}

std::vector<uint8_t> Util::Decrypt(std::span<const uint8_t> bytesToDecrypt, std::string_view key) {
  return ::Util::Runtime::Util::Decrypt(bytesToDecrypt, key);
}

std::string Util::LocalSaveKey(std::string_view key) {
  return std::string(key) + "_" + FoundationPorts::AccountUlid();
}

std::optional<std::vector<std::string>> Util::GetLocalSaveValue(std::string_view key,
                                                                char delimiter) {
  const std::string text = eng::StoredSettings::Shared().GetString(LocalSaveKey(key));
  if (text.empty()) return std::nullopt;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(delimiter, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

void Util::SetLocalSaveValue(std::string_view key, std::string_view val) {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  settings.SetString(LocalSaveKey(key), val);
  settings.Save();
}

}  // namespace Corvel::Util
