// Hooks the UI into the frame loop once per world: pointer dispatch in the PointerDispatch
// phase, canvas placement and the layout pass at the end of the frame. Canvases and event
// systems call EnsureHooked when they become live.
#pragma once

namespace eng {

class UiSystem {
 public:
  static void EnsureHooked();
};

}  // namespace eng
