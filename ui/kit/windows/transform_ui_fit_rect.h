// A frame that follows another rectangle every frame and wraps it, wider by its left and
// right padding (Horizontal) and taller by its top and bottom padding (Vertical), shifted
// toward the larger padding.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace eng {
class LayoutRect;
}

namespace Corvel::UI {

class Transform_UI_Fit_Rect : public eng::Cloneable<Transform_UI_Fit_Rect, eng::Behaviour> {
 public:
  enum Direction : int32_t { Horizontal = 1, Vertical = 2 };
  // In whole units.
  struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };

  int32_t _direction = Horizontal | Vertical;
  RectOffset _padding;

  void SetTarget(eng::LayoutRect* target);

 protected:
  void OnCreate() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Fit();

  eng::ObjPtr<eng::LayoutRect> _targetRectTransform;
  eng::ObjPtr<eng::LayoutRect> _thisRectTransform;
  std::array<eng::Vector3, 4> _worldCorners{};
  std::array<eng::Vector3, 4> _localCorners{};
};

}  // namespace Corvel::UI
