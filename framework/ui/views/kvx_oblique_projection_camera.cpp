/*
 * Builds a sheared orthographic projection for a camera and converts viewport and screen points to
 * world space through its inverse. ApplyObliqueProjection records the camera values it used;
 * Update and both conversions compare them with the current ones and rebuild first when they
 * differ, so a conversion need not wait for the next frame. PositionElement stands apart and
 * places an object through a camera's own ScreenToWorldPoint.
 */
#include "framework/ui/views/kvx_oblique_projection_camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/screen_size.h"
#include "engine/math/vector4.h"

namespace KVX {

void KVXObliqueProjectionCamera::Start() {
  if (!_camera) _camera = GetComponent<eng::Camera>();
  ApplyObliqueProjection();
}

void KVXObliqueProjectionCamera::Update() {
  RecalculateProjectionIfNeeded();
}

void KVXObliqueProjectionCamera::ApplyObliqueProjection() {
  if (!_camera) _camera = GetComponent<eng::Camera>();
  eng::Camera* cam = _camera.Get();
  if (!cam) return;
  cam->SetOrthographic(true);
  // The recorded values come from the computed projection, not from a matrix set earlier.
  lastOrthographicSize = cam->OrthographicSize();
  lastPixelWidth = cam->PixelWidth();
  lastAspect = cam->Aspect();
  lastNearPlane = cam->NearClipPlane();
  lastFarPlane = cam->FarClipPlane();
  const float s = lastOrthographicSize;
  const float a = lastAspect;
  eng::Matrix4x4 m = eng::Matrix4x4::Ortho(-s * a, s * a, -s, s, lastNearPlane, lastFarPlane);
  // The half turn is needed because points in front have negative z in camera space, so the shear
  // terms must change sign to push depth along the angle. With 45 degrees, scale 0.4 and centre
  // distance 0, a point 10 units away shifts by 10 * 0.4 * 0.707, about 2.83 units right and up.
  const float theta = (camObliqueAngle + 180.0f) * std::numbers::pi_v<float> / 180.0f;
  m(0, 2) = m(0, 0) * camObliqueScale * std::cos(theta);
  m(1, 2) = m(1, 1) * camObliqueScale * std::sin(theta);
  // The total shift becomes m(0, 2) * (z + distance), so a distance of 10 leaves points at z = -10
  // unshifted.
  m(0, 3) = m(0, 3) + camObliqueCenterDistance * m(0, 2);
  m(1, 3) = m(1, 3) + camObliqueCenterDistance * m(1, 2);
  cam->SetProjectionMatrix(m);
  built_ = true;
}

bool KVXObliqueProjectionCamera::NeedsRebuild() const {
  const eng::Camera* cam = _camera.Get();
  if (!cam) return false;
  // Exact comparison works because the stored values came from these same getters. The oblique
  // fields are not compared, so their setters rebuild on their own.
  return !built_ || cam->OrthographicSize() != lastOrthographicSize ||
         cam->PixelWidth() != lastPixelWidth || cam->Aspect() != lastAspect ||
         cam->NearClipPlane() != lastNearPlane || cam->FarClipPlane() != lastFarPlane;
}

void KVXObliqueProjectionCamera::RecalculateProjectionIfNeeded() {
  if (NeedsRebuild()) ApplyObliqueProjection();
}

void KVXObliqueProjectionCamera::SetObliqueRecedingAngle(float degrees) {
  camObliqueAngle = degrees;
  ApplyObliqueProjection();
}

void KVXObliqueProjectionCamera::SetObliqueScale(float scale) {
  camObliqueScale = scale;
  ApplyObliqueProjection();
}

eng::Matrix4x4 KVXObliqueProjectionCamera::CameraToWorldProjection() const {
  // Projection camera space looks along -z; flip it into this object's space.
  const eng::Transform* t = GetTransform();
  eng::Matrix4x4 local_to_world = t ? t->LocalToWorldMatrix() : eng::Matrix4x4::Identity();
  eng::Matrix4x4 c = local_to_world * eng::Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
  // Needs a held camera, which both callers check first. The product takes clip space back to
  // camera space, then to world.
  return c * _camera->ProjectionMatrix().Inverse();
}

eng::Vector3 KVXObliqueProjectionCamera::ViewportToWorldPoint(const eng::Vector3& point) {
  RecalculateProjectionIfNeeded();
  if (!_camera) return point;
  const float n = _camera->NearClipPlane();
  const float f = _camera->FarClipPlane();
  // Maps near to -1 and far to 1: with planes at 1 and 11, z = 6 gives (0.5 - 0.5) * 2 = 0. Equal
  // planes give 0 instead of a division by zero.
  const float depth = f != n ? ((point.z - n) / (f - n) - 0.5f) * 2.0f : 0.0f;
  eng::Vector4 r = CameraToWorldProjection() *
                   eng::Vector4((point.x - 0.5f) * 2.0f, (point.y - 0.5f) * 2.0f, depth, 1.0f);
  return {r.x, r.y, r.z};
}

KVXRay KVXObliqueProjectionCamera::ScreenPointToRay(const eng::Vector2& point) {
  RecalculateProjectionIfNeeded();
  if (!_camera) return {};
  const float width = static_cast<float>(_camera->PixelWidth());
  const float height = static_cast<float>(_camera->PixelHeight());
  const float u = width > 0.0f ? (point.x / width - 0.5f) * 2.0f : 0.0f;
  const float w = height > 0.0f ? (point.y / height - 0.5f) * 2.0f : 0.0f;
  const eng::Matrix4x4 p = CameraToWorldProjection();
  // Clip depth -1 is the near plane and 1 the far one. The shear tilts the ray off the view axis,
  // in the same direction for every pixel.
  eng::Vector4 near4 = p * eng::Vector4(u, w, -1.0f, 1.0f);
  eng::Vector4 far4 = p * eng::Vector4(u, w, 1.0f, 1.0f);
  eng::Vector3 near_point{near4.x, near4.y, near4.z};
  eng::Vector3 along{far4.x - near4.x, far4.y - near4.y, far4.z - near4.z};
  const float length = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
  eng::Vector3 direction = length > 1e-5f
                               ? eng::Vector3{along.x / length, along.y / length, along.z / length}
                               : eng::Vector3{0.0f, 0.0f, 0.0f};
  return {near_point, direction};
}

void KVXAnchorWorldObjectToScreen::PositionElement() {
  eng::Camera* cam = cameraReference ? cameraReference.Get() : eng::Camera::Main();
  eng::Transform* target = objectTransform ? objectTransform.Get() : GetTransform();
  const eng::Transform* self = GetTransform();
  if (!cam || !target || !self || !cam->GetTransform()) return;
  const float z = self->Position().z;
  // With xPosition 0.5, xOffset 10 and a width of 1920, x is 970. The depth is a plain z
  // difference, which fits a camera looking along world z.
  const eng::Vector3 screen{xPosition * static_cast<float>(eng::ScreenSize::Width()) + xOffset,
                            yPosition * static_cast<float>(eng::ScreenSize::Height()) + yOffset,
                            z - cam->GetTransform()->Position().z};
  const eng::Vector3 world = cam->ScreenToWorldPoint(screen);
  target->SetPosition({world.x, world.y, z});
}

}  // namespace KVX
