// Fills the item views' timer port with the kit's count-down timer view.
#pragma once

#include "data/items/item_view_ports.h"

namespace Corvel::UIKit {

class CountdownTimers final : public Corvel::Item::ICountdownTimers {
 public:
  // A component that is no Component_Corvel_Timer is left alone.
  void StartTimer(eng::Component& timer, int32_t sec, std::function<void()> onEnd) override;
};

// Sets the item views' timer port.
void RegisterItemViewPorts();

}  // namespace Corvel::UIKit
