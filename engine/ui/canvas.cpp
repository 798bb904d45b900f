#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/detail/ui_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace canvas_detail {

ui_detail::LiveList<Canvas>& Live() {
  static ui_detail::LiveList<Canvas> list;
  return list;
}

}  // namespace canvas_detail

const std::vector<Canvas*>& Canvas::AllCanvases() {
  return canvas_detail::Live().Items();
}

void Canvas::OnEnable() {
  canvas_detail::Live().Add(this);
  UiSystem::EnsureHooked();
  LayoutRebuilder::MarkDirty();
}

void Canvas::OnDisable() {
  canvas_detail::Live().Remove(this);
  LayoutRebuilder::MarkDirty();
}

Canvas* Canvas::Of(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
      return canvas;
  }
  return nullptr;
}

bool Canvas::IsRootCanvas() const {
  SceneObject* owner = GetSceneObject();
  return !owner || !Of(owner->Parent());
}

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Canvas* up = root; up;) {
    root = up;
    SceneObject* parent = up->GetSceneObject() ? up->GetSceneObject()->Parent() : nullptr;
    up = Of(parent);
  }
  return root;
}

const Canvas* Canvas::SortingCanvas() const {
  const Canvas* canvas = this;
  while (!canvas->override_sorting_) {
    SceneObject* parent = canvas->GetSceneObject() ? canvas->GetSceneObject()->Parent() : nullptr;
    const Canvas* up = Of(parent);
    if (!up) break;
    canvas = up;
  }
  return canvas;
}

int Canvas::EffectiveSortingOrder() const {
  return SortingCanvas()->sorting_order_;
}

float Canvas::ScaleFactor() const {
  return IsRootCanvas() ? scale_factor_ : RootCanvas()->scale_factor_;
}

void Canvas::SetScaleFactor(float value) {
  if (value > 0.0f) scale_factor_ = value;
}

Camera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  switch (root->render_mode_) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->world_camera_.Get();
    case RenderMode::WorldSpace:
      return root->world_camera_ ? root->world_camera_.Get() : Camera::Main();
  }
  return nullptr;
}

LayoutRect* Canvas::GetLayoutRect() const {
  return LayoutRect::Of(GetSceneObject());
}

void Canvas::UpdatePlacement() {
  if (!IsRootCanvas() || render_mode_ == RenderMode::WorldSpace) return;
  if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
    scaler->Apply();
  }
  LayoutRect* rect = GetLayoutRect();
  if (!rect) return;
  float width = static_cast<float>(ScreenSize::Width());
  float height = static_cast<float>(ScreenSize::Height());
  Vector2 size(width / scale_factor_, height / scale_factor_);
  Vector3 position(width * 0.5f, height * 0.5f, 0.0f);
  Quaternion rotation = Quaternion::Identity();
  float world_per_pixel = 1.0f;
  Camera* camera = render_mode_ == RenderMode::ScreenSpaceCamera ? world_camera_.Get() : nullptr;
  if (camera) {
    Transform* eye = camera->GetTransform();
    float view_height =
        camera->Orthographic()
            ? 2.0f * camera->OrthographicSize()
            : 2.0f * plane_distance_ * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    world_per_pixel = view_height / height;
    position = eye->Position() + eye->Forward() * plane_distance_;
    rotation = eye->Rotation();
  }
  float scale = scale_factor_ * world_per_pixel;
  const Vector2 zero = Vector2::Zero();
  if (rect->AnchorMin() != zero || rect->AnchorMax() != zero ||
      rect->Pivot() != Vector2(0.5f, 0.5f) || rect->SizeDelta().x != size.x ||
      rect->SizeDelta().y != size.y) {
    rect->SetLayout(zero, zero, Vector2(0.5f, 0.5f), rect->AnchoredPosition(), size);
  }
  if (rect->Parent()) {
    // A root canvas under a plain transform: place it in world terms.
    rect->SetPosition(position);
    rect->SetRotation(rotation);
  } else {
    if (!(rect->LocalPosition() == position)) rect->SetLocalPosition(position);
    if (!(rect->LocalRotation() == rotation)) rect->SetLocalRotation(rotation);
  }
  Vector3 local_scale(scale, scale, scale);
  if (!(rect->LocalScale() == local_scale)) rect->SetLocalScale(local_scale);
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : std::vector<Canvas*>(AllCanvases())) {
    CatchAndLog([&] { canvas->UpdatePlacement(); });
  }
  LayoutRebuilder::RebuildIfDirty();
}

}  // namespace eng
