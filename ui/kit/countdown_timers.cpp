/*
 * Bridges item views to the kit: registration hands the item port one shared starter, which
 * forwards each request only to components of the matching runtime type.
 */
#include "ui/kit/countdown_timers.h"

#include <memory>
#include <utility>

#include "ui/kit/component_corvel_timer.h"

namespace Corvel::UIKit {

void CountdownTimers::StartTimer(eng::Component& timer, int32_t sec, std::function<void()> onEnd) {
  if (auto* countdown = dynamic_cast<Component_Corvel_Timer*>(&timer))
    countdown->StartTimer(sec, std::move(onEnd));
}

void RegisterItemViewPorts() {
  Corvel::Item::ItemViewPorts::SetCountdownTimers(std::make_shared<CountdownTimers>());
}

}  // namespace Corvel::UIKit
