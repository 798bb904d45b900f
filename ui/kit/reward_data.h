// What the reward-collect effect shows and collects: the rewards of an answer, where the
// effect starts, and how it plays.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector3.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::UIKit {

struct RewardData {
  std::vector<Shared::ItemTypeValue> Rewards;
  // World point the effect flies from; none: the screen's default.
  std::optional<eng::Vector3> StartPoint;
  bool IsTransparent = false;
  bool IsSequential = false;

  static RewardData Create(const Shared::Complete_Lobby_Quest& response, std::optional<eng::Vector3> startPoint,
                           bool isTransparent, bool isSequential) {
    return {std::vector<Shared::ItemTypeValue>(response.rewards.begin(), response.rewards.end()), startPoint,
            isTransparent, isSequential};
  }
};

}  // namespace Corvel::UIKit
