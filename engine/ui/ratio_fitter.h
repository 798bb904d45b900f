// Keeps its own layout rectangle at a width-to-height ratio, by one of the modes of AspectMode:
// the height follows the width, the width follows the height, or the rectangle fits inside
// (or covers) its parent, centred, at the largest (smallest) size of that ratio. It sizes the
// rectangle when it is enabled, when its mode or ratio changes and when the rectangle's size
// changes (its own settings, or a parent it stretches with). None leaves the rectangle alone.
//
//   auto* fitter = icon->AddComponent<eng::AspectRatioFitter>();
//   fitter->SetAspectRatio(2.0f);                         // twice as wide as high
//   fitter->SetAspectMode(eng::AspectMode::FitInParent);
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image_fit_mode.h"
#include "engine/ui/layout_rect.h"

namespace eng {

class AspectRatioFitter : public Cloneable<AspectRatioFitter>, public IRectSizeChangedHandler {
 public:
  AspectRatioFitter() = default;

  AspectMode GetAspectMode() const { return mode_; }
  void SetAspectMode(AspectMode mode);
  // Width divided by height; kept at 0.001 or more.
  float GetAspectRatio() const { return ratio_; }
  void SetAspectRatio(float ratio);

  // Sizes the rectangle now (the component's own moments call it too).
  void UpdateRect();
  void OnRectSizeChanged() override { UpdateRect(); }

 protected:
  void OnEnable() override { UpdateRect(); }

 private:
  AspectMode mode_ = AspectMode::None;
  float ratio_ = 1.0f;
  // Set while this fitter changes the rectangle, whose size change calls it back.
  bool updating_ = false;
};

}  // namespace eng
