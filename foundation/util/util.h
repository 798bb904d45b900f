// Small helpers shared by the platform code: compact amounts with a thousands suffix
// (1.23M), the localized game title, time-zone abbreviations, the save files' AES
// transform, account-scoped stored texts and a random enumeration member.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/decimal.h"
#include "engine/runtime/named_enum.h"
#include "foundation/util/extension_collections.h"

namespace rt {
class TimeZoneInfo;
}

namespace Corvel::Util {

RT_ENUM(ContractDigitType, int32_t, (Default, 0)(Floor, 1)(Ceiling, 2)(Round, 3))

class Util {
 public:
  Util() = delete;

  // Index i stands for 1000^i; there is nothing beyond "T".
  static constexpr std::string_view NumberAbbreviator[5] = {"", "K", "M", "B", "T"};

  // The compact text of an amount in the current culture: shortened with a suffix once it
  // reaches 10^contractDigitCount, decimalPointCount places (or fewer, unless
  // fixedDecimalPoint, when the first places are zero), rounded as type says, and without
  // places for a whole value when omitZeroDecimalPoint.
  static std::string ContractDigit(const rt::Decimal& value, int contractDigitCount,
                                   int decimalPointCount, bool fixedDecimalPoint,
                                   bool omitZeroDecimalPoint, ContractDigitType type);
  static bool CanAbbreviate(const rt::Decimal& value, int contractDigitCount);
  // value divided by the largest power of 1000 (up to 1000^4) it reaches, and its suffix.
  static void Abbreviate(const rt::Decimal& value, rt::Decimal& contractValue,
                         std::string& postfix);
  static int GetMaxDecimalPointCount(const rt::Decimal& value, int countLimit);
  static rt::Decimal GetContractDigitValue(const rt::Decimal& value, int decimalPointCount,
                                           ContractDigitType type);
  static bool HasUnderDecimalPointValue(const rt::Decimal& value);

  // The localized game title (the same key for every game code).
  static std::string GetGameName(std::string_view gameCode);
  // The capitals A-Z of the zone's standard name (Korea Standard Time gives KST), else of
  // its identifier.
  static std::string AbbreviateTimeZoneName(const rt::TimeZoneInfo& timeZone);
  // The capitals A-Z of text, in order.
  static std::string Abbreviate(std::string_view text);

  // The save files' AES-128-CBC transform (see foundation/core/util.h).
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytesToEncrypt, int lengh,
                                      std::string_view key);
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytesToDecrypt,
                                      std::string_view key);

  // The stored text under key + "_" + the signed-in account's ULID, split at delimiter
  // (empty fields kept); nothing when the text is empty.
  static std::optional<std::vector<std::string>> GetLocalSaveValue(std::string_view key,
                                                                   char delimiter);
  // Stores val under the account-scoped key and flushes the stored settings.
  static void SetLocalSaveValue(std::string_view key, std::string_view val);
  static std::string LocalSaveKey(std::string_view key);

  // A member of T, each with the same chance.
  template <rt::NamedEnum T>
  static T Random() {
    const std::vector<T> values = rt::GetValues<T>();
    return Extension::Random(&values);
  }
};

}  // namespace Corvel::Util
