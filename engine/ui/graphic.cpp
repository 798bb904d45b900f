/*
 * Gives drawable elements their default quad, rectangle hit test and tint fades. Mesh and hit test
 * both start from the layout rectangle, looked up on each call. Fades write the tint and leave the
 * base colour, which goes into the vertices, alone.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"

namespace eng {

void Graphic::CrossFadeColor(const Color& target, float /*duration*/, bool /*ignore_time_scale*/,
                             bool use_alpha) {
  float alpha = tint_.a;
  tint_ = target;
  if (!use_alpha) tint_.a = alpha;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale) {
  // A new fade replaces the one running.
  TweenManager::Kill(&tint_);
  // Comes after the kill, so a fade already running cannot overwrite the alpha set here.
  if (duration <= 0) {
    tint_.a = alpha;
    return;
  }
  // The callbacks look the graphic up through this handle at each step, so they do nothing once it
  // is gone.
  ObjPtr<Graphic> handle(this);
  auto tween = Tweens::To<float>(
      [handle]() -> float {
        Graphic* g = handle.Get();
        return g ? g->tint_.a : 0.0f;
      },
      [handle](float value) {
        if (Graphic* g = handle.Get()) g->tint_.a = value;
      },
      alpha, duration);
  // The address of tint_ is the key the Kill above searches by; without it, a second fade would
  // run beside the first.
  tween->SetTarget(&tint_).SetLink(this).SetUpdate(ignore_time_scale);
}

LayoutRect* Graphic::GetLayoutRect() const {
  return LayoutRect::Of(GetSceneObject());
}

Canvas* Graphic::GetCanvas() const {
  return Canvas::Of(GetSceneObject());
}

bool Graphic::IsRaycastLocationValid(const Vector2& local_point) const {
  LayoutRect* rect = GetLayoutRect();
  return rect && rect->GetRect().Contains(local_point);
}

Rect Graphic::GetPixelAdjustedRect() const {
  LayoutRect* rect = GetLayoutRect();
  return rect ? rect->GetRect() : Rect();
}

UIMesh Graphic::BuildMesh() const {
  UIMesh mesh;
  OnPopulateMesh(mesh);
  return mesh;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) const {
  mesh.Clear();
  const Rect r = GetPixelAdjustedRect();
  mesh.AddVert({r.XMin(), r.YMin(), 0}, color_, {0, 0});
  mesh.AddVert({r.XMin(), r.YMax(), 0}, color_, {0, 1});
  mesh.AddVert({r.XMax(), r.YMax(), 0}, color_, {1, 1});
  mesh.AddVert({r.XMax(), r.YMin(), 0}, color_, {1, 0});
  // Both triangles share the diagonal from vertex 0 to vertex 2; the indices count on the mesh
  // having been cleared first.
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

// Texture pixels become fractions: a rectangle spanning x 64 to 128 and y 0 to 64 in a 256 by 128
// texture gives (0.25, 0, 0.5, 0.5).
Vector4 OuterUV(const Sprite* sprite) {
  if (!sprite || !sprite->Texture()) return Vector4();
  const float w = static_cast<float>(sprite->Texture()->Width());
  const float h = static_cast<float>(sprite->Texture()->Height());
  if (w <= 0 || h <= 0) return Vector4();
  const Rect& r = sprite->TextureRect();
  return Vector4(r.XMin() / w, r.YMin() / h, r.XMax() / w, r.YMax() / h);
}

void Graphic::OnEnable() {
  LayoutRebuilder::MarkDirty();
}
void Graphic::OnDisable() {
  LayoutRebuilder::MarkDirty();
}

}  // namespace eng
