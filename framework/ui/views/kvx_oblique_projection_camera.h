// Scene cameras with a cabinet-style oblique projection, and world objects pinned to a
// fraction of the screen.
//
// KVXObliqueProjectionCamera turns the camera on its object orthographic and shears its
// projection so that depth shows as a shift along camObliqueAngle, camObliqueScale units per
// unit of depth, zero at camObliqueCenterDistance in front of the camera. The matrix is
// rebuilt on the frame after the camera's size, pixel width, aspect or clip planes change.
//
// KVXAnchorWorldObjectToScreen places objectTransform (its own transform when not set) at
// (xPosition × screen width + xOffset, yPosition × screen height + yOffset) as seen by
// cameraReference (the main camera when not set), keeping this object's world z.
#pragma once

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace KVX {

struct KVXRay {
  eng::Vector3 origin;
  eng::Vector3 direction;  // unit length, or zero when the ray has no direction
};

class KVXObliqueProjectionCamera : public eng::Cloneable<KVXObliqueProjectionCamera> {
 public:
  float camObliqueAngle = 45.0f;
  float camObliqueScale = 0.4f;
  float camObliqueCenterDistance = 0.0f;

  // Takes the camera on this object when none is held, makes it orthographic and sets the
  // sheared projection on it.
  void ApplyObliqueProjection();
  // Rebuilds the projection when the camera's values differ from those it was built with.
  void RecalculateProjectionIfNeeded();
  void SetObliqueRecedingAngle(float degrees);
  void SetObliqueScale(float scale);

  // Under the oblique projection: viewport (0..1, z = depth in front of the camera) to world,
  // and the ray through a screen pixel from the near plane to the far plane.
  eng::Vector3 ViewportToWorldPoint(const eng::Vector3& point);
  KVXRay ScreenPointToRay(const eng::Vector2& point);

  eng::Camera* camera() const { return _camera.Get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool NeedsRebuild() const;
  eng::Matrix4x4 CameraToWorldProjection() const;

  eng::ObjPtr<eng::Camera> _camera;
  float lastOrthographicSize = 0.0f;
  int lastPixelWidth = 0;
  float lastAspect = 0.0f;
  float lastNearPlane = 0.0f;
  float lastFarPlane = 0.0f;
  bool built_ = false;
};

class KVXAnchorWorldObjectToScreen : public eng::Cloneable<KVXAnchorWorldObjectToScreen> {
 public:
  eng::ObjPtr<eng::Camera> cameraReference;
  float xPosition = 0.0f;
  float yPosition = 0.0f;
  float xOffset = 0.0f;
  float yOffset = 0.0f;
  eng::ObjPtr<eng::Transform> objectTransform;

  void PositionElement();

 protected:
  void OnEnable() override { PositionElement(); }
};

}  // namespace KVX
