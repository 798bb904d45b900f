// The lobby events of a collected quest step: the reward collection and the growth of the
// quest's gauge.
#pragma once

#include <cstdint>
#include <string>

#include "events/queue/manager_event.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Outgame::Event {

class Reward_Collect final : public IEvent {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Reward_Collect";
  std::string ClassName() const override { return kClassName; }
  UIKit::RewardData Data;
};

class Gauge_Increase_Normal_Quest final : public IEvent {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Gauge_Increase_Normal_Quest";
  std::string ClassName() const override { return kClassName; }
  int32_t QuestMainIndex = 0;
};

}  // namespace Corvel::Outgame::Event
