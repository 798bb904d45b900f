#include "engine/ui/ratio_fitter.h"

#include <algorithm>

namespace eng {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  ratio = std::max(ratio, 0.001f);
  if (ratio_ == ratio) return;
  ratio_ = ratio;
  UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
  if (updating_ || !IsActiveAndEnabled() || mode_ == AspectMode::None) return;
  LayoutRect* rect = LayoutRect::Of(GetSceneObject());
  if (rect == nullptr) return;
  const ObjPtr<Component> self(this);
  updating_ = true;
  const Vector2 size = rect->Size();
  switch (mode_) {
    case AspectMode::WidthControlsHeight:
      rect->SetSizeWithCurrentAnchors(LayoutRect::Axis::Vertical, size.x / ratio_);
      break;
    case AspectMode::HeightControlsWidth:
      rect->SetSizeWithCurrentAnchors(LayoutRect::Axis::Horizontal, size.y * ratio_);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      LayoutRect* parent = rect->ParentRect();
      const Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2(0, 0);
      // Fitting inside a parent wider than the ratio (or covering a narrower one) takes the
      // parent's height; otherwise its width.
      const bool parentWider = parentSize.x > parentSize.y * ratio_;
      const bool useHeight = (mode_ == AspectMode::FitInParent) == parentWider;
      const Vector2 wanted = useHeight ? Vector2(parentSize.y * ratio_, parentSize.y)
                                       : Vector2(parentSize.x, parentSize.x / ratio_);
      rect->SetLayout({0, 0}, {1, 1}, rect->Pivot(), {0, 0},
                      {wanted.x - parentSize.x, wanted.y - parentSize.y});
      break;
    }
    case AspectMode::None:
      break;
  }
  if (self) updating_ = false;
}

}  // namespace eng
