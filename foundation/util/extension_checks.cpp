#include "foundation/util/extension_checks.h"

#include "engine/runtime/static_reset.h"
#include "engine/runtime/utf16.h"
#include "foundation/util/foundation_ports.h"

#include <optional>

namespace Corvel::Util::Extension {
namespace extension_checks_detail {

// The build's game code in lower case, taken once on first use.
const std::string& GameCodeLower() {
  static std::optional<std::string> lower;
  static const bool registered = rt::StaticReset::Register([] { lower.reset(); });
  (void)registered;
  if (!lower) lower = rt::u16::ToLowerInvariant(FoundationPorts::GameCode());
  return *lower;
}

bool IsSeparator(char c) {
  return c == ' ' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')' || c == '\t';
}

std::string NormalisedNationalNumber(std::string_view phoneNumber) {
  std::size_t start = 0;
  while (start < phoneNumber.size() && IsSeparator(phoneNumber[start])) ++start;
  if (start < phoneNumber.size() && phoneNumber[start] == '+') ++start;
  std::string digits;
  for (std::size_t i = start; i < phoneNumber.size(); ++i) {
    const char c = phoneNumber[i];
    if (c >= '0' && c <= '9') {
      if (digits.empty() && c == '0') continue;
      digits += c;
    } else if (!IsSeparator(c)) {
      return {};
    }
  }
  if (digits.size() < 2) return {};
  return digits;
}

std::string FullPhoneNumber(const std::string* dial, std::string_view phoneNumber) {
  if (dial == nullptr) return std::string(phoneNumber);
  const std::string national = NormalisedNationalNumber(phoneNumber);
  if (national.empty()) return {};
  return "+" + *dial + national;
}

}  // namespace extension_checks_detail

bool IsCash(Corvel::Shared::REWARD_TYPE itemType) {
  return itemType == Corvel::Shared::REWARD_TYPE::CASH ||
         itemType == Corvel::Shared::REWARD_TYPE::REAL_CASH;
}

bool ExistsCashReward(const std::vector<Corvel::Shared::ItemTypeValue>* rewards) {
  if (COUNT(rewards) == 0) return false;
  for (const Corvel::Shared::ItemTypeValue& reward : *rewards) {
    if (IsCash(reward.type)) return true;
  }
  return false;
}

bool ExistsCashReward(const rt::NList<Corvel::Shared::ItemTypeValue>& rewards) {
  return ExistsCashReward(rewards.IsNull() ? nullptr : &rewards.Items());
}

bool IsGameCode(std::string_view gameCode) {
  return rt::u16::ToLowerInvariant(gameCode) == extension_checks_detail::GameCodeLower();
}

bool IsValidEmail(std::string_view email) {
  return FoundationPorts::IsValidEmail(email);
}

std::string GetPhoneNumberFirstZeroRemoved(std::string_view phoneNumber) {
  return extension_checks_detail::NormalisedNationalNumber(phoneNumber);
}

}  // namespace Corvel::Util::Extension
