// The invitation reward as an attribution link carries it: the inviter's code and the rewards
// to show, read from the deep-link data under the keys of the application settings
// (OneLink_InviteCode_Key, which is also the link's type key, and OneLink_InviteReward_Key).
// The rewards travel as a JSON array of {"type", "value", "amount"} objects; anything else
// reads as no rewards. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Plugins::Deeplink {

class InviteRewardLink {
 public:
  std::string Code;
  std::vector<Shared::ItemTypeValue> Rewards;

  // The link's type key: the value of OneLink_InviteCode_Key ("" without settings).
  std::string Key() const;

  // The pending invite-reward link; an empty code and no rewards without one.
  static eng::task::Task<InviteRewardLink> GetData();
  // The rewards of the link's reward text.
  static std::vector<Shared::ItemTypeValue> ParseRewards(const std::string& text);
};

}  // namespace Corvel::Plugins::Deeplink
