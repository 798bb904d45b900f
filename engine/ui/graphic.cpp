#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"

namespace eng {

void Graphic::CrossFadeColor(const Color& target, float /*duration*/, bool /*ignore_time_scale*/, bool use_alpha) {
  float alpha = tint_.a;
  tint_ = target;
  if (!use_alpha) tint_.a = alpha;
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignore_time_scale*/) { tint_.a = alpha; }

LayoutRect* Graphic::GetLayoutRect() const { return LayoutRect::Of(GetSceneObject()); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetSceneObject()); }

bool Graphic::IsRaycastLocationValid(const Vector2& local_point) const {
  LayoutRect* rect = GetLayoutRect();
  return rect && rect->GetRect().Contains(local_point);
}

void Graphic::OnEnable() { LayoutRebuilder::MarkDirty(); }
void Graphic::OnDisable() { LayoutRebuilder::MarkDirty(); }

}  // namespace eng
