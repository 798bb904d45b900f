// Relays pointer-down and pointer-up on a slider to two actions its owner sets; without an
// action the pointer event does nothing.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace Corvel {

class SliderSnapHandler : public eng::Cloneable<SliderSnapHandler>,
                          public eng::IPointerDownHandler,
                          public eng::IPointerUpHandler {
 public:
  void SetOnPointerUp(std::function<void()> action) { pointerUp = std::move(action); }
  void SetOnPointerDown(std::function<void()> action) { pointerDown = std::move(action); }
  void OnPointerUp(eng::PointerEventData&) override { Invoke(pointerUp); }
  void OnPointerDown(eng::PointerEventData&) override { Invoke(pointerDown); }

  std::function<void()> pointerUp;
  std::function<void()> pointerDown;

 private:
  // A copy: the action may replace itself or destroy this handler.
  static void Invoke(const std::function<void()>& action) {
    if (!action) return;
    const std::function<void()> call = action;
    call();
  }
};

}  // namespace Corvel
