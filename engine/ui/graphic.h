// Drawable UI elements: a colour, whether pointer hits stop on it, the tint controls put
// over the colour (kept as values; a view multiplies them when it draws) and the material it
// draws with (none: the UI's default material). A copied graphic shares its material.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/graphics/material.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_mesh.h"

namespace eng {

class Canvas;
class Camera;
class LayoutRect;

class Graphic : public Behaviour {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& value) { color_ = value; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float value) { color_.a = value; }
  // Whether pointer hits stop on this element.
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool value) { raycast_target_ = value; }

  // Tint applied by transitions (the renderer's colour). A colour cross-fade reaches its target at
  // once; an alpha cross-fade runs over its duration (unscaled when asked), a new one replacing
  // the fade under way.
  const Color& TintColor() const { return tint_; }
  void CrossFadeColor(const Color& target, float duration, bool ignore_time_scale, bool use_alpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale);

  // The material set on it; null means the default UI material.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  LayoutRect* GetLayoutRect() const;
  Canvas* GetCanvas() const;
  // Whether a screen point lies on it (the shape test; hit order is the event system's).
  virtual bool IsRaycastLocationValid(const Vector2& local_point) const;

  // Its rectangle in local space, as drawn (empty without a layout rectangle).
  Rect GetPixelAdjustedRect() const;
  // The mesh it draws now (OnPopulateMesh on an empty mesh).
  UIMesh BuildMesh() const;

 protected:
  // Fills the mesh; by default one quad over the rectangle in the graphic's colour, with the
  // texture coordinates 0..1.
  virtual void OnPopulateMesh(UIMesh& mesh) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycast_target_ = true;
  std::shared_ptr<Material> material_;
};

}  // namespace eng
