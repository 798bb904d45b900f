// What waits in the lobby's event queue, head first, for flow tests: the class name of each
// event without its namespace (the one being handled, when any, included), or a text per
// event from a describer.
//
//   EXPECT_EQ(testing_support::QueuedEvents(), (std::vector<std::string>{"Reward_Collect",
//   "Up_Recommend_Sign"}));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/queue/manager_event.h"

namespace testing_support {

using EventDescriber = std::function<std::string(const Corvel::Outgame::Event::IEvent&)>;

inline std::vector<std::string> QueuedEvents(const EventDescriber& describe = {}) {
  std::vector<std::string> events;
  if (!Corvel::Outgame::Event::Manager_Event::IsValidInstance()) return events;
  Corvel::Outgame::Event::Manager_Event::Instance()->ForEach(
      [&](const std::shared_ptr<Corvel::Outgame::Event::IEvent>& event) {
        if (!event) return;
        if (describe) {
          events.push_back(describe(*event));
          return;
        }
        const std::string name = event->ClassName();
        const auto dot = name.rfind('.');
        events.push_back(dot == std::string::npos ? name : name.substr(dot + 1));
      });
  return events;
}

}  // namespace testing_support
