/*
 * Decides whether the signed-in user meets a condition text. CheckConsitions has ConditionParser
 * cut the text into pairs and passes each to TryCheck, which finds the checker registered for the
 * key. The VIP checkers share one CheckCondition that reads both tiers and leaves the comparison
 * to Passes.
 */
#include "data/items/client_condition.h"

#include <cctype>
#include <utility>

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/runtime/named_enum.h"

namespace Corvel::Client::Condition {

using Shared::VIP_TIER;

namespace {

std::string ConditionLower(std::string_view text) {
  std::string lower(text);
  // The cast matters because std::tolower is undefined for negative values other than EOF, which a
  // plain char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string ConditionUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The result points into the caller's text and is valid only as long as that text.
std::string_view TrimConditionText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

VIP_TIER Base_Vip_Condition::UserTier() const {
  return Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip().Tier;
}

// The value is raised to capitals first, so gold names GOLD. A value that names no tier fails
// under each comparison, VIP_UNDER included.
bool Base_Vip_Condition::CheckCondition(const std::string& value) {
  VIP_TIER named = VIP_TIER::NONE;
  if (!rt::TryParse(ConditionUpper(value), named)) return false;
  return Passes(UserTier(), named);
}

// Relies on the enum's numbers rising with the tier.
bool VIP_OVER::Passes(VIP_TIER user, VIP_TIER named) const {
  return static_cast<int32_t>(user) >= static_cast<int32_t>(named);
}
bool VIP::Passes(VIP_TIER user, VIP_TIER named) const {
  return user == named;
}
bool VIP_UNDER::Passes(VIP_TIER user, VIP_TIER named) const {
  return static_cast<int32_t>(user) <= static_cast<int32_t>(named);
}

Checker_Client_Condition::Checker_Client_Condition() {
  Regist(std::make_shared<VIP_OVER>());
  Regist(std::make_shared<VIP>());
  Regist(std::make_shared<VIP_UNDER>());
}

bool Checker_Client_Condition::Regist(std::shared_ptr<IChecker_Condition> checker) {
  if (!checker) return false;
  // The key is taken before the checker is moved away below. A name already taken keeps its first
  // checker.
  std::string key = ConditionLower(checker->TypeName());
  return _checkers.emplace(std::move(key), std::move(checker)).second;
}

std::vector<Shared::Conditions> Checker_Client_Condition::ConditionParser(std::string_view text) {
  std::vector<Shared::Conditions> pairs;
  const std::string_view trimmed = TrimConditionText(text);
  if (trimmed.empty()) return pairs;
  std::size_t start = 0;
  // Brackets only separate, so "[vip_over:GOLD]" yields an empty piece, "vip_over:GOLD" and
  // another empty piece. After a closing bracket start equals the size, which substr still
  // accepts.
  while (start <= trimmed.size()) {
    const std::size_t stop = trimmed.find_first_of("[]", start);
    const std::string_view piece = trimmed.substr(
        start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
    const std::size_t colon = piece.find(':');
    if (!piece.empty() && colon != std::string_view::npos && colon > 0) {
      pairs.emplace_back(rt::NStr(piece.substr(0, colon)), rt::NStr(piece.substr(colon + 1)));
    }
    if (stop == std::string_view::npos) break;
    start = stop + 1;
  }
  return pairs;
}

// A text without pairs passes, as nothing in it can fail.
bool Checker_Client_Condition::CheckConsitions(std::string_view text, std::string& faildType) {
  faildType.clear();
  for (const Shared::Conditions& pair : ConditionParser(text)) {
    bool success = false;
    TryCheck(pair, success);
    if (!success) {
      faildType = pair.key.Value();
      return false;
    }
  }
  return true;
}

Checker_Client_Condition::Report Checker_Client_Condition::TryCheck(const Shared::Conditions& pair,
                                                                    bool& success) {
  Report report;
  report.CheckType = pair.key.Value();
  // The key is not lowered here, so vip_over finds its checker and VIP_OVER does not.
  const auto found = _checkers.find(pair.key.Value());
  if (found == _checkers.end()) {
    success = false;
    return report;
  }
  // A copy: the checker may register others while it answers.
  const std::shared_ptr<IChecker_Condition> checker = found->second;
  report.Proceed = true;
  success = checker->CheckCondition(pair.value.Value());
  return report;
}

}  // namespace Corvel::Client::Condition
