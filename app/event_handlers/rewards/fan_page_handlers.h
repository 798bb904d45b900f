// The fan-page reward's handler: the promotion code that reached the application through the
// fan-page link is checked with the game server, its bonus popup shown and the code redeemed
// (given up when the player may not receive cash). A code is handled once per run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/lobby_start_events.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Outgame::Event {

// Registers the handler classes of this file by their names.
void RegisterFanPageHandlers();

class Handler_Reward_Fan_Page : public Base_Handler<Reward_Fan_Page> {
 public:
  // A promotion code as the fan-page link may carry one (Reward_Fan_PageLink::IsWellFormedCode).
  static bool IsValidRewardCode(const std::string& code);

 protected:
  void Handle(const std::shared_ptr<Reward_Fan_Page>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Reward_Fan_Page> self,
                                           std::shared_ptr<Reward_Fan_Page> target);
  // Redeems the code and shows what it granted; false when the server never answered.
  static eng::task::Task<bool> ShowRewardPopup(std::string code,
                                               std::vector<Shared::ItemTypeValue> rewards);
};

}  // namespace Corvel::Outgame::Event
