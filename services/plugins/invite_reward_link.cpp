/*
 * Carries an inviter's code and a list of rewards through a deep link, with the rewards as JSON
 * text. TrySerialize writes the list for an outgoing link and ParseRewards reads it back, checking
 * every number it takes since the text comes from outside. GetData joins the incoming side: it
 * fetches both values, and a bad code, an overlong text or an out-of-range reward refuses the link
 * as a whole. Setting names are looked up at each call, with an empty key when there are no
 * settings.
 */
#include "services/plugins/invite_reward_link.h"

#include <cstdint>
#include <optional>

#include "appcore/scenes/object_setting_scriptable.h"
#include "data/client/info_runtime.h"
#include "engine/core/log.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins::Deeplink {

namespace invite_reward_link {

// The pointer to member picks which key is read, so one null check on the settings serves all
// keys.
std::string Setting(std::string App::Object_Setting_Scriptable::*key) {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  return settings ? (*settings).*key : std::string();
}

// The provider is asked again after each wait: it may be gone by then.
eng::task::Task<std::string> DeeplinkValue(std::string key) {
  PluginsProvider* provider = PluginsProvider::Instance();
  // An empty key, as Setting gives without settings, is answered here and never reaches the
  // provider.
  if (provider == nullptr || key.empty()) co_return std::string();
  co_return co_await provider->GetDeeplinkData(std::move(key));
}

}  // namespace invite_reward_link

std::string InviteRewardLink::Key() const {
  return invite_reward_link::Setting(&App::Object_Setting_Scriptable::OneLink_InviteCode_Key);
}

eng::task::Task<InviteRewardLink> InviteRewardLink::GetData() {
  InviteRewardLink link;
  link.Code = co_await invite_reward_link::DeeplinkValue(
      invite_reward_link::Setting(&App::Object_Setting_Scriptable::OneLink_InviteCode_Key));
  const std::string rewards = co_await invite_reward_link::DeeplinkValue(
      invite_reward_link::Setting(&App::Object_Setting_Scriptable::OneLink_InviteReward_Key));
  const bool codeWellFormed =
      link.Code.empty() || Data::Info_User_Friend_Battle::IsWellFormedInviteCode(link.Code);
  std::optional<std::vector<Shared::ItemTypeValue>> parsed;
  // The length is checked before the parser sees the text. If either test fails, parsed stays
  // empty, so every refusal goes through the one branch below.
  if (codeWellFormed && rewards.size() <= kMaxRewardsTextLength) parsed = ParseRewards(rewards);
  if (!parsed) {
    // Only the lengths are logged: the text could forge a line or flood the log.
    eng::Log::Info("# InviteRewardLink refused : code of " + std::to_string(link.Code.size()) +
                   " characters, rewards of " + std::to_string(rewards.size()) + " characters");
    InviteRewardLink refused;
    refused.Refused = true;
    co_return refused;
  }
  link.Rewards = std::move(*parsed);
  co_return link;
}

// An empty optional means refuse the link, while an empty list means it carries no rewards. Text
// that is no JSON array gives the empty list, entries that are no objects are skipped, and a field
// that is absent or of another kind keeps its default. So [5, {"amount": 3}] gives one reward with
// amount 3, and [{"amount": -1}] refuses everything.
std::optional<std::vector<Shared::ItemTypeValue>> InviteRewardLink::ParseRewards(
    const std::string& text) {
  std::vector<Shared::ItemTypeValue> rewards;
  const std::optional<rt::Json> json = rt::Json::TryParse(text);
  if (!json || !json->IsArray()) return rewards;
  for (const rt::Json& entry : json->AsArray()) {
    if (!entry.IsObject()) continue;
    Shared::ItemTypeValue reward;
    if (const rt::Json* type = entry.AsObject().Find("type"); type && type->IsInteger()) {
      const int64_t number = type->AsInt64();
      // Checked before the cast, which could otherwise cut a large number down to a defined type,
      // as 4294967297 becomes 1 in 32 bits.
      if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
      reward.type = static_cast<Shared::REWARD_TYPE>(number);
      if (!rt::IsDefined(reward.type) || reward.type == Shared::REWARD_TYPE::_UNKNOWN)
        return std::nullopt;
    }
    if (const rt::Json* value = entry.AsObject().Find("value"); value && value->IsNumber()) {
      const double number = value->AsDouble();
      // Written as a negated range so that NaN, for which every comparison is false, is refused as
      // well. Both ends of the range are accepted.
      if (!(number >= 0 && number <= kMaxRewardValue)) return std::nullopt;
      reward.value = rt::Decimal(number);
    }
    if (const rt::Json* amount = entry.AsObject().Find("amount"); amount && amount->IsInteger()) {
      const int64_t number = amount->AsInt64();
      // Bounds the amount to 0 through 2147483647, so the narrowing below keeps its value.
      if (number < 0 || number > INT32_MAX) return std::nullopt;
      reward.amount = static_cast<int32_t>(number);
    }
    rewards.push_back(reward);
  }
  return rewards;
}

}  // namespace Corvel::Plugins::Deeplink

namespace Corvel::Plugins::Deeplink {

// A null list becomes the text "null" and an empty one "[]"; ParseRewards reads both as no
// rewards. It also reads back only type, value and amount, so before and after do not influence an
// incoming link.
bool InviteRewardLink::TrySerialize(const rt::NList<Shared::ItemTypeValue>& rewards,
                                    std::string& json) {
  try {
    if (rewards.IsNull()) {
      json = "null";
      return true;
    }
    rt::Json list = rt::Json::NewArray();
    for (const Shared::ItemTypeValue& reward : rewards) {
      rt::Json entry = rt::Json::NewObject();
      entry.Set("type", rt::Json(static_cast<int64_t>(reward.type)));
      // The decimal passes through its text form to a double. std::stod throws when it finds no
      // number or one out of range, and the catch below then fails the whole list.
      entry.Set("value", rt::Json(std::stod(reward.value.ToString())));
      entry.Set("amount", rt::Json(reward.amount));
      // The currency snapshots travel only as present or not.
      entry.Set("before", rt::Json());
      entry.Set("after", rt::Json());
      list.AsArray().push_back(std::move(entry));
    }
    // Assigned only once the list is complete, so the caller gets the full text or, after a
    // failure, an empty one.
    json = list.ToString();
    return true;
  } catch (const std::exception&) {
    json.clear();
    return false;
  }
}

void InviteRewardLink::RequestGenerateInviteRewardLink(const Shared::InviteInfo* inviteInfo) {
  RequestGenerateInviteRewardLink(
      inviteInfo,
      invite_reward_link::Setting(&App::Object_Setting_Scriptable::OneLink_InviteCode_Key),
      invite_reward_link::Setting(&App::Object_Setting_Scriptable::OneLink_InviteReward_Key));
}

void InviteRewardLink::RequestGenerateInviteRewardLink(const Shared::InviteInfo* inviteInfo,
                                                       const std::string& codeKey,
                                                       const std::string& rewardKey) {
  if (inviteInfo == nullptr || !PluginsProvider::IsValidInstance()) return;
  std::string json;
  // Failing to serialise does not stop the request: the link is still asked for, with its code and
  // an empty reward text.
  if (!TrySerialize(inviteInfo->rewardsInvite, json)) json.clear();
  std::map<std::string, std::string> parameters{{codeKey, inviteInfo->myInviteCode.Value()}};
  // emplace leaves an existing entry alone, so if both keys were equal the invitation code would
  // stay and the rewards would be dropped.
  parameters.emplace(rewardKey, json);
  PluginsProvider::Instance()->RequestGenerateInviteLink(codeKey, parameters);
}

// Looked up by the code key, which is the type key the request was made under; the reward key only
// names a parameter.
std::string InviteRewardLink::GetInviteRewardLink() {
  PluginsProvider* provider = PluginsProvider::Instance();
  return provider ? provider->GetInviteLink(invite_reward_link::Setting(
                        &App::Object_Setting_Scriptable::OneLink_InviteCode_Key))
                  : std::string();
}

}  // namespace Corvel::Plugins::Deeplink
