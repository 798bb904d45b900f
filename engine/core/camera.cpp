#include "engine/core/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"

namespace eng {

std::vector<Camera*> Camera::CameraStack() const {
  std::vector<Camera*> cameras;
  for (auto& camera : stack_) {
    if (Camera* c = camera.Get()) cameras.push_back(c);
  }
  return cameras;
}

void Camera::AddToStack(Camera* overlay) {
  if (!overlay || overlay == this || overlay->render_type_ != CameraRenderType::Overlay) {
    Log::Warning("Only overlay cameras other than the base camera itself can join a camera stack.");
    return;
  }
  for (auto& camera : stack_) {
    if (camera == overlay) return;
  }
  stack_.emplace_back(overlay);
}

void Camera::RemoveFromStack(Camera* overlay) {
  std::erase_if(stack_,
                [overlay](const ObjPtr<Camera>& c) { return c.Unchecked() == overlay || !c; });
}

Rect Camera::PixelRect() const {
  float w = static_cast<float>(ScreenSize::Width());
  float h = static_cast<float>(ScreenSize::Height());
  // The viewport is clipped to the screen, as a renderer would.
  float x0 = Mathf::Clamp01(rect_.XMin()), x1 = Mathf::Clamp01(rect_.XMax());
  float y0 = Mathf::Clamp01(rect_.YMin()), y1 = Mathf::Clamp01(rect_.YMax());
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::PixelWidth() const {
  return static_cast<int>(std::lround(PixelRect().width));
}
int Camera::PixelHeight() const {
  return static_cast<int>(std::lround(PixelRect().height));
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  if (!t) return Matrix4x4::Identity();
  // Rigid placement only: a camera's scale does not stretch what it sees.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

void Camera::SetProjectionMatrix(const Matrix4x4& projection) {
  custom_projection_ = projection;
  has_custom_projection_ = true;
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (has_custom_projection_) return custom_projection_;
  float aspect = Aspect();
  if (orthographic_) {
    float half_h = orthographic_size_;
    float half_w = half_h * aspect;
    return Matrix4x4::Ortho(-half_w, half_w, -half_h, half_h, near_clip_plane_, far_clip_plane_);
  }
  return Matrix4x4::Perspective(field_of_view_, aspect, near_clip_plane_, far_clip_plane_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 local = WorldToCameraMatrix().MultiplyPoint3x4(world);
  if (has_custom_projection_) {
    // Our camera space looks along +z; the projection's looks along -z.
    Vector4 clip = custom_projection_ * Vector4(local.x, local.y, -local.z, 1.0f);
    float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {0.5f + 0.5f * clip.x / w, 0.5f + 0.5f * clip.y / w, local.z};
  }
  float aspect = Aspect();
  if (orthographic_) {
    float half_h = orthographic_size_;
    return {0.5f + local.x / (2.0f * half_h * aspect), 0.5f + local.y / (2.0f * half_h), local.z};
  }
  float tan_half = std::tan(field_of_view_ * Mathf::Deg2Rad * 0.5f);
  if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
  return {0.5f + local.x / (2.0f * local.z * tan_half * aspect),
          0.5f + local.y / (2.0f * local.z * tan_half), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  float aspect = Aspect();
  Vector3 local;
  if (has_custom_projection_) {
    // The camera-space point at depth z whose projection lands on the viewport point: with
    // v = (x, y, -z, 1) solve (row0 - nx row3) . v = 0 and (row1 - ny row3) . v = 0.
    const Matrix4x4& p = custom_projection_;
    float nx = (viewport.x - 0.5f) * 2.0f;
    float ny = (viewport.y - 0.5f) * 2.0f;
    float z = -viewport.z;
    float a[2][3];
    for (int r = 0; r < 2; ++r) {
      float n = r == 0 ? nx : ny;
      a[r][0] = p(r, 0) - n * p(3, 0);
      a[r][1] = p(r, 1) - n * p(3, 1);
      a[r][2] = -((p(r, 2) - n * p(3, 2)) * z + (p(r, 3) - n * p(3, 3)));
    }
    float det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    if (det == 0.0f) {
      local = {0.0f, 0.0f, viewport.z};
    } else {
      local = {(a[0][2] * a[1][1] - a[0][1] * a[1][2]) / det,
               (a[0][0] * a[1][2] - a[0][2] * a[1][0]) / det, viewport.z};
    }
  } else if (orthographic_) {
    float half_h = orthographic_size_;
    local = {(viewport.x - 0.5f) * 2.0f * half_h * aspect, (viewport.y - 0.5f) * 2.0f * half_h,
             viewport.z};
  } else {
    float tan_half = std::tan(field_of_view_ * Mathf::Deg2Rad * 0.5f);
    local = {(viewport.x - 0.5f) * 2.0f * viewport.z * tan_half * aspect,
             (viewport.y - 0.5f) * 2.0f * viewport.z * tan_half, viewport.z};
  }
  const Transform* t = GetTransform();
  if (!t) return local;
  return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).MultiplyPoint3x4(local);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect r = PixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect r = PixelRect();
  return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f,
          r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : FindObjectsByType<Camera>()) {
    if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
  }
  return cameras;
}

int Camera::AllCamerasCount() {
  return static_cast<int>(AllCameras().size());
}

Camera* Camera::Main() {
  for (Camera* camera : AllCameras()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

void Camera::RemapReferences(const ObjectRemap& remap) {
  for (auto& camera : stack_) remap.Remap(camera);
}

}  // namespace eng
