// An image sized as a fraction of a reference rectangle (its root canvas unless one is set):
// the width always, the height too when ratioType is Height. It follows screen-size changes
// while enabled, and only when the resolution manager exists as it becomes enabled.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class LayoutRect;
}

namespace Corvel::UI {

class Ratio_UI_Image : public eng::Cloneable<Ratio_UI_Image, eng::Behaviour> {
 public:
  enum class eRatio : int32_t { Width = 0, Height = 1, MAX = 2 };

  eRatio ratioType = eRatio::Width;
  float widthRatio = 0.0f;
  float heightRatio = 0.0f;
  eng::ObjPtr<eng::LayoutRect> parentRectTransform;

  // Applies the size now.
  void OnResolution();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  bool _subscribed = false;
};

}  // namespace Corvel::UI
