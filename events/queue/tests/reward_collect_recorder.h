// The lobby's event queue handling its default queue, with the collect effects asked for
// through it recorded: each applies its balances, as the real collect does, and is kept.
#pragma once

#include <memory>
#include <vector>

#include "events/queue/event_base.h"
#include "events/queue/manager_event.h"
#include "events/queue/quest_events.h"
#include "ui/kit/reward_data.h"

namespace reward_collect_recorder {

struct CollectRecorder
    : Corvel::Outgame::Event::Base_Handler<Corvel::Outgame::Event::Reward_Collect> {
  std::vector<Corvel::UIKit::RewardData> collected;
  void Handle(const std::shared_ptr<Corvel::Outgame::Event::Reward_Collect>& target) override;
};

// Registers a recorder as the collect handler, then starts the queue handling its events.
std::shared_ptr<CollectRecorder> StartEvents();

}  // namespace reward_collect_recorder
