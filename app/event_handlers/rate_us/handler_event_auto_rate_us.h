// The automatic rate-us prompt: at a good moment (after a level-up claim, after collected room
// results) it asks the player to rate the application, at most the constant
// "Outgame_RateUs_Count_Max" times a day, from level 3, while the server shows it and until
// the player has once gone to the store from it. Every check reads a fresh copy of the
// account's stored record and stores each change at once.
#pragma once

#include <memory>

#include "data/client/rate_us_data.h"
#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"

namespace Corvel::Outgame::Event {

class Handler_Event_Auto_Rate_Us : public Base_Handler<Event_Auto_Rate_Us> {
 public:
  static void Register();

  // The server shows the prompt and the player has never gone to the store from it.
  static bool CanRate(const Events::RateUsData& data);
  static bool CheckUserLevelCondition();
  // Fewer automatic prompts today than the constant allows.
  static bool HasRemainCount(const Events::RateUsData& data);

 protected:
  void Handle(const std::shared_ptr<Event_Auto_Rate_Us>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Event_Auto_Rate_Us> self,
                                           std::shared_ptr<Event_Auto_Rate_Us> target);
};

}  // namespace Corvel::Outgame::Event
