#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace eng {

void RectMask::SetPadding(float left, float bottom, float right, float top) {
  padding_[0] = left;
  padding_[1] = bottom;
  padding_[2] = right;
  padding_[3] = top;
}

Rect RectMask::ClipRect() const {
  LayoutRect* rect = LayoutRect::Of(GetSceneObject());
  if (!rect) return Rect();
  Rect r = rect->GetRect();
  return Rect::MinMaxRect(r.XMin() + padding_[0], r.YMin() + padding_[1], r.XMax() - padding_[2],
                          r.YMax() - padding_[3]);
}

bool RectMask::Overlaps(const LayoutRect& rect) const {
  LayoutRect* own = LayoutRect::Of(GetSceneObject());
  if (!own) return true;
  // The other rectangle's corners in the mask's space; their bounds against the clip.
  Matrix4x4 to_mask = own->WorldToLocalMatrix();
  float x_min = 1e30f, y_min = 1e30f, x_max = -1e30f, y_max = -1e30f;
  for (const Vector3& corner : rect.WorldCorners()) {
    Vector3 p = to_mask.MultiplyPoint3x4(corner);
    x_min = std::min(x_min, p.x);
    y_min = std::min(y_min, p.y);
    x_max = std::max(x_max, p.x);
    y_max = std::max(y_max, p.y);
  }
  Rect clip = ClipRect();
  return x_max > clip.XMin() && x_min < clip.XMax() && y_max > clip.YMin() && y_min < clip.YMax();
}

bool RectMask::IsVisible(const LayoutRect& rect) {
  SceneObject* owner = rect.GetSceneObject();
  for (SceneObject* o = owner ? owner->Parent() : nullptr; o; o = o->Parent()) {
    RectMask* mask = o->GetComponent<RectMask>();
    if (mask && mask->IsActiveAndEnabled() && !mask->Overlaps(rect)) return false;
  }
  return true;
}

}  // namespace eng
