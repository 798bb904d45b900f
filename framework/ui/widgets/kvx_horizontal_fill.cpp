/*
 * Sizes and places the bar relative to its parent's rectangle. Enabling, resizing and reparenting
 * only mark the bar, and the next update does the work once, however many marks came in. A new
 * fill amount skips that wait and resizes the bar directly.
 */
#include "framework/ui/widgets/kvx_horizontal_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"

namespace KVX {

void KVXHorizontalFill::SetFillAmount(float value) {
  if (std::fabs(value - fillAmount_) <= std::numeric_limits<float>::denorm_min()) return;
  fillAmount_ = std::clamp(value, 0.0f, 1.0f);
  UpdateFillImage();
}

void KVXHorizontalFill::Initialize() {
  // Fills in only what is missing, so an image assigned beforehand is kept and repeated calls are
  // cheap.
  if (!image) image = GetComponent<eng::Image>();
  if (rectTransform_ == nullptr) rectTransform_ = eng::LayoutRect::Of(GetSceneObject());
  if (parentRectTransform_ == nullptr && rectTransform_ != nullptr)
    parentRectTransform_ = rectTransform_->ParentRect();
}

void KVXHorizontalFill::UpdateFillImage() {
  Initialize();
  if (rectTransform_ == nullptr || parentRectTransform_ == nullptr) return;
  const float width = parentRectTransform_->GetRect().width;
  const float horizontalPadding = static_cast<float>(padding.Horizontal());
  const bool empty = std::fabs(width * fillAmount_ - horizontalPadding) <=
                     std::numeric_limits<float>::denorm_min();
  if (empty && !displayIfZero) {
    if (image) image->SetEnabled(false);
    return;
  }
  if (image) image->SetEnabled(true);
  // The width runs from the minimum to the frame's: a frame of 200, a minimum of 20 and fill 0.5
  // give 20 + 180 * 0.5 = 110.
  rectTransform_->SetSizeDelta({minimumWidth + (width - minimumWidth) * fillAmount_,
                                -static_cast<float>(padding.Vertical())});
}

void KVXHorizontalFill::SetRectTransformPositions() {
  Initialize();
  if (rectTransform_ == nullptr) return;
  const bool leftToRight = fillDirection == KVXHorizontalFillDirection::LeftToRight;
  const float x = leftToRight ? 0.0f : 1.0f;
  // The current width is passed back unchanged; UpdateFillImage sets it afterwards.
  rectTransform_->SetLayout(
      {x, 0.0f}, {x, 1.0f}, {x, 0.0f},
      {static_cast<float>(padding.left), static_cast<float>(padding.bottom)},
      {rectTransform_->SizeDelta().x, -static_cast<float>(padding.Vertical())});
}

void KVXHorizontalFill::ApplyMaterialToBar(std::shared_ptr<eng::Material> material) {
  Initialize();
  if (image) image->SetMaterial(std::move(material));
}

void KVXHorizontalFill::OnTransformParentChanged() {
  // Initialize looks up only null pointers, so without these resets the bar would go on measuring
  // its former parent.
  parentRectTransform_ = nullptr;
  rectTransform_ = nullptr;
  Initialize();
  needsUpdate_ = true;
}

void KVXHorizontalFill::Update() {
  if (!needsUpdate_) return;
  // Cleared before the work, so a resize reported during it marks the bar for another pass.
  needsUpdate_ = false;
  SetRectTransformPositions();
  UpdateFillImage();
}

}  // namespace KVX
