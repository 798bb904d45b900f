// A view displayed by the framework's UI manager, as far as the manager drives it: the frame
// step, whether it is animating in or out, and the back button.
#pragma once

#include "framework/core/base/kvx_time_vals.h"

namespace KVX {

class KVXUIView {
 public:
  virtual ~KVXUIView() = default;
  virtual void DoUpdate(KVXTimeVals argTimeVals) = 0;
  // Its enter animation runs or exit animations are pending.
  virtual bool IsAnimating() const = 0;
  // True when the view handled the back button.
  virtual bool OnAndroidBackButtonPressed() = 0;
  // The screen size changed (width, height in pixels).
  virtual void OnScreenSizeChanged(int, int) {}
};

}  // namespace KVX
