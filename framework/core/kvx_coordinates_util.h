// Conversions between UI canvas, screen and world coordinates. The world coordinates these
// produce and accept have their y axis negated against the engine's world y, matching the
// framework's world rectangle (RectTransformExtensions::GetWorldRect). A canvas without a
// layout rectangle is an error (rt::NullReferenceException).
#pragma once

#include "engine/core/camera.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"

namespace KVX {

class KVXCoordinatesUtil {
 public:
  KVXCoordinatesUtil() = delete;

  static eng::Vector2 CanvasPointToScreenPoint(const eng::Canvas& canvas,
                                               const eng::Camera& uiCamera,
                                               const eng::Vector2& point);
  static eng::Vector3 ScreenPointToWorldPoint(const eng::Canvas& canvas,
                                              const eng::Camera& worldCamera,
                                              const eng::Vector2& point);
  static eng::Vector2 WorldPointToScreenPoint(const eng::Camera& worldCamera,
                                              const eng::Vector3& point);
  // (0, 0) when the point cannot be converted.
  static eng::Vector2 ScreenPointToCanvasPoint(const eng::Canvas& canvas,
                                               const eng::Camera& uiCamera,
                                               const eng::Vector2& point);
  static eng::Vector3 CanvasPointToWorldPoint(const eng::Canvas& canvas, const eng::Camera& camera,
                                              const eng::Vector2& point);
  static eng::Vector3 WorldPointToCanvasPoint(const eng::Canvas& canvas,
                                              const eng::Camera& worldCamera,
                                              const eng::Camera& uiCamera,
                                              const eng::Vector3& point);
  static eng::Vector3 WorldPointToCanvasPoint(const eng::Canvas& canvas,
                                              const eng::Camera& uiCamera,
                                              const eng::Vector3& point);
};

}  // namespace KVX
