// What the kit's popups and bars ask of the out-game flow driver, which lives above the kit:
// filled at start-up. Without a filled port the checks answer "allowed" and the collect and
// VIP steps do nothing (logged).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/reward_data.h"

namespace Corvel::UIKit {

class UICorvel;

class IOutgameFlowPort {
 public:
  virtual ~IOutgameFlowPort() = default;
  // Whether the player may receive the rewards now (cash for a barred account: false, after
  // the driver's own box).
  virtual eng::task::Task<bool> CanGetRewardProcess(std::vector<Shared::ItemTypeValue> rewards) = 0;
  // Queues the collect display of the rewards and changes, shown in turn with the other queued
  // work.
  virtual void ReserveCollectCurrencyProcess(RewardData reward) = 0;
  // Shows the collect effect of the rewards and changes now; ends when it has.
  virtual eng::task::Task<void> Reward_Collect(RewardData reward) = 0;
  // Starts the VIP lounge flow without waiting for it.
  virtual void OpenVIP() = 0;
  // The same, the lounge opened over the given owner windows (it hides and restores them); a
  // driver that keeps no owners opens it as OpenVIP does.
  virtual void OpenVIPFrom(std::vector<eng::ObjPtr<UICorvel>> /*owners*/) { OpenVIP(); }
  // The advert gate of an advert-paid choice: the rewarded advert of the placement, else the
  // waiting-advert popup of the same placement; true once either was watched.
  virtual eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement) = 0;
};

class OutgameFlowPort {
 public:
  OutgameFlowPort() = delete;
  static void Set(std::shared_ptr<IOutgameFlowPort> port);
  // Null until filled.
  static IOutgameFlowPort* Get();

  // The port's answers, or the defaults above without one.
  static eng::task::Task<bool> CanGetRewardProcess(std::vector<Shared::ItemTypeValue> rewards);
  static void ReserveCollectCurrencyProcess(RewardData reward);
  static eng::task::Task<void> Reward_Collect(RewardData reward);
  static void OpenVIP();
  // Without a port no advert is shown: false.
  static eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement);
};

}  // namespace Corvel::UIKit
