// Cameras as components. A camera looks along its transform's Forward() with Up() as up;
// its image covers the viewport rectangle (normalised 0..1, origin bottom left) of the
// screen (ScreenSize). Screen points are pixels from the bottom left; viewport points are
// 0..1 across the camera's viewport; the z of screen and viewport points is the distance in
// front of the camera in world units.
//
// Orthographic: the view is 2 × OrthographicSize world units high. Perspective:
// FieldOfView is the vertical angle in degrees. A Base camera renders to the screen; Overlay
// cameras render on top of a base camera when listed in its stack (they keep their own
// viewport here). Drawing is the view's job; this is geometry only.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace eng {

enum class CameraRenderType { Base, Overlay };
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Cloneable<Camera> {
 public:
  Camera() = default;

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  float OrthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float value) { orthographic_size_ = value; }
  float FieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees) { field_of_view_ = degrees; }
  float NearClipPlane() const { return near_clip_plane_; }
  void SetNearClipPlane(float value) { near_clip_plane_ = value; }
  float FarClipPlane() const { return far_clip_plane_; }
  void SetFarClipPlane(float value) { far_clip_plane_ = value; }
  // Normalised viewport; default (0, 0, 1, 1).
  const Rect& ViewportRect() const { return rect_; }
  void SetViewportRect(const Rect& value) { rect_ = value; }
  // Higher depth draws later (on top).
  float Depth() const { return depth_; }
  void SetDepth(float value) { depth_ = value; }
  int CullingMask() const { return culling_mask_; }
  void SetCullingMask(int mask) { culling_mask_ = mask; }
  CameraClearFlags ClearFlags() const { return clear_flags_; }
  void SetClearFlags(CameraClearFlags value) { clear_flags_ = value; }
  const Color& BackgroundColor() const { return background_color_; }
  void SetBackgroundColor(const Color& value) { background_color_ = value; }

  CameraRenderType RenderType() const { return render_type_; }
  void SetRenderType(CameraRenderType value) { render_type_ = value; }
  // Overlay cameras drawn on this base camera, in order; destroyed ones drop out.
  std::vector<Camera*> CameraStack() const;
  // Adds an overlay camera (once); a base camera or this one is refused with a warning.
  void AddToStack(Camera* overlay);
  void RemoveFromStack(Camera* overlay);
  void ClearStack() { stack_.clear(); }

  // Pixel rectangle of the viewport on the screen.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  // World to camera space (camera at the origin looking along +z) and projection.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;
  // A projection set from outside (camera space looking along -z, clip space -1..1) replaces
  // the one computed from the orthographic or perspective settings, in drawing and in the
  // conversions above, until it is reset.
  void SetProjectionMatrix(const Matrix4x4& projection);
  void ResetProjectionMatrix() { has_custom_projection_ = false; }
  bool HasCustomProjection() const { return has_custom_projection_; }

  // Enabled cameras on active objects, in creation order.
  static std::vector<Camera*> AllCameras();
  static int AllCamerasCount();
  // The first of AllCameras() tagged "MainCamera", or nullptr.
  static Camera* Main();

 protected:
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  bool orthographic_ = false;
  float orthographic_size_ = 5.0f;
  float field_of_view_ = 60.0f;
  float near_clip_plane_ = 0.3f;
  float far_clip_plane_ = 1000.0f;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  float depth_ = 0.0f;
  int culling_mask_ = -1;
  CameraClearFlags clear_flags_ = CameraClearFlags::Skybox;
  Color background_color_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  CameraRenderType render_type_ = CameraRenderType::Base;
  std::vector<ObjPtr<Camera>> stack_;
  bool has_custom_projection_ = false;
  Matrix4x4 custom_projection_ = Matrix4x4::Identity();
};

}  // namespace eng
