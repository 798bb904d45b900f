// A horizontal bar that fills a share of its parent, the bar's frame (progress and
// experience bars): at fill 0 the bar is minimumWidth wide, at fill 1 as wide as the frame,
// always as tall as the frame less the vertical padding. An empty bar is hidden unless
// displayIfZero. While enabled the component places the bar; it re-places it on the frame
// after it was enabled, resized or moved to another parent.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"

namespace KVX {

enum class KVXHorizontalFillDirection : int32_t { LeftToRight = 0, RightToLeft = 1 };

class KVXHorizontalFill : public eng::Cloneable<KVXHorizontalFill>,
                          public eng::IRectSizeChangedHandler {
 public:
  KVXHorizontalFillDirection fillDirection = KVXHorizontalFillDirection::LeftToRight;
  float minimumWidth = 0.0f;
  bool displayIfZero = false;
  eng::RectOffset padding;
  eng::ObjPtr<eng::Image> image;

  float FillAmount() const { return fillAmount_; }
  // A change by more than the smallest float is clamped into [0, 1], stored and shown.
  void SetFillAmount(float value);
  void Initialize();
  void UpdateFillImage();
  void SetRectTransformPositions();
  void ApplyMaterialToBar(std::shared_ptr<eng::Material> material);
  bool needsUpdate() const { return needsUpdate_; }

  void OnRectSizeChanged() override { needsUpdate_ = true; }

 protected:
  void OnEnable() override { needsUpdate_ = true; }
  void OnTransformParentChanged() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(image); }

 private:
  float fillAmount_ = 0.0f;
  eng::LayoutRect* parentRectTransform_ = nullptr;
  eng::LayoutRect* rectTransform_ = nullptr;
  bool needsUpdate_ = false;
};

}  // namespace KVX
