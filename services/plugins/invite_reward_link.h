// The invitation reward as an attribution link carries it: the inviter's code and the rewards
// to show, read from the deep-link data under the keys of the application settings
// (OneLink_InviteCode_Key, which is also the link's type key, and OneLink_InviteReward_Key).
// The rewards travel as a JSON array of {"type", "value", "amount"} objects; anything else
// reads as no rewards. Main thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Plugins::Deeplink {

class InviteRewardLink {
 public:
  std::string Code;
  std::vector<Shared::ItemTypeValue> Rewards;
  // A link is anybody's text: its fields are checked as it is read, before anything logs,
  // stores, visits or sends them. A link whose code is no invitation code (1 to 16 ASCII
  // letters and digits) or whose reward text is longer than kMaxRewardsTextLength is refused
  // whole: Refused is set, the code is "" and there are no rewards.
  bool Refused = false;

  static constexpr std::size_t kMaxRewardsTextLength = 4096;

  // The link's type key: the value of OneLink_InviteCode_Key ("" without settings).
  std::string Key() const;

  // The largest reward value a link may show (far past any reward the server grants).
  static constexpr double kMaxRewardValue = 1e12;

  // The pending invite-reward link; an empty code and no rewards without one (or when it is
  // refused, also for a reward whose type, value or amount ParseRewards refuses: then only
  // its fields' lengths are logged).
  static eng::task::Task<InviteRewardLink> GetData();
  // The rewards of the link's reward text (none for a text that is no JSON array); nothing
  // when a reward's type is no known reward type (nor _UNKNOWN), its value is not from 0 to
  // kMaxRewardValue or its amount not from 0 to INT32_MAX.
  static std::optional<std::vector<Shared::ItemTypeValue>> ParseRewards(const std::string& text);

  // Asks for the player's referral link: {code key: the invitation code, reward key: the
  // invitee rewards' JSON text ("" when they cannot be written)}, the keys from the
  // application settings; nothing without an invitation record.
  static void RequestGenerateInviteRewardLink(const Shared::InviteInfo* inviteInfo);
  static void RequestGenerateInviteRewardLink(const Shared::InviteInfo* inviteInfo,
                                              const std::string& codeKey,
                                              const std::string& rewardKey);
  // The generated referral link; "" while none was generated.
  static std::string GetInviteRewardLink();
  // The rewards' JSON text: an array of {"type", "value", "amount", "before", "after"}
  // ("null" for a null list); false and "" when it cannot be written.
  static bool TrySerialize(const rt::NList<Shared::ItemTypeValue>& rewards, std::string& json);
};

}  // namespace Corvel::Plugins::Deeplink
