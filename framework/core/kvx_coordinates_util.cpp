#include "framework/core/kvx_coordinates_util.h"

#include "engine/runtime/exception.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "framework/core/extensions/rect_transform_extensions.h"

namespace KVX {

namespace kvx_coordinates_util_detail {

const eng::LayoutRect& RootOf(const eng::Canvas& canvas) {
  const eng::LayoutRect* rect = canvas.GetLayoutRect();
  if (rect == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  return *rect;
}

}  // namespace kvx_coordinates_util_detail

eng::Vector2 KVXCoordinatesUtil::CanvasPointToScreenPoint(const eng::Canvas& canvas,
                                                          const eng::Camera& uiCamera,
                                                          const eng::Vector2& point) {
  const eng::Vector2 size = kvx_coordinates_util_detail::RootOf(canvas).Size();
  return {point.x * static_cast<float>(uiCamera.PixelWidth()) / size.x,
          point.y * static_cast<float>(uiCamera.PixelHeight()) / size.y};
}

eng::Vector3 KVXCoordinatesUtil::ScreenPointToWorldPoint(const eng::Canvas& canvas,
                                                         const eng::Camera& worldCamera,
                                                         const eng::Vector2& point) {
  const eng::Vector3 w = worldCamera.ScreenToWorldPoint({point.x, point.y, 0.0f});
  const eng::Rect r =
      RectTransformExtensions::GetWorldRect(kvx_coordinates_util_detail::RootOf(canvas));
  return {w.x - r.x, -(w.y - r.y), w.z + canvas.PlaneDistance()};
}

eng::Vector2 KVXCoordinatesUtil::WorldPointToScreenPoint(const eng::Camera& worldCamera,
                                                         const eng::Vector3& point) {
  const eng::Vector3 s = worldCamera.WorldToScreenPoint({point.x, -point.y, point.z});
  return {s.x - static_cast<float>(worldCamera.PixelWidth()) * 0.5f,
          s.y - static_cast<float>(worldCamera.PixelHeight()) * 0.5f};
}

eng::Vector2 KVXCoordinatesUtil::ScreenPointToCanvasPoint(const eng::Canvas& canvas,
                                                          const eng::Camera& uiCamera,
                                                          const eng::Vector2& point) {
  eng::Vector2 local;
  if (!eng::RectUtility::ScreenPointToLocalPointInRectangle(
          kvx_coordinates_util_detail::RootOf(canvas), point, &uiCamera, local)) {
    return {0.0f, 0.0f};
  }
  return local;
}

eng::Vector3 KVXCoordinatesUtil::CanvasPointToWorldPoint(const eng::Canvas& canvas,
                                                         const eng::Camera& camera,
                                                         const eng::Vector2& point) {
  return ScreenPointToWorldPoint(canvas, camera, CanvasPointToScreenPoint(canvas, camera, point));
}

eng::Vector3 KVXCoordinatesUtil::WorldPointToCanvasPoint(const eng::Canvas& canvas,
                                                         const eng::Camera& worldCamera,
                                                         const eng::Camera& uiCamera,
                                                         const eng::Vector3& point) {
  const eng::Vector2 canvasPoint =
      ScreenPointToCanvasPoint(canvas, uiCamera, WorldPointToScreenPoint(worldCamera, point));
  return {canvasPoint.x, canvasPoint.y, 0.0f};
}

eng::Vector3 KVXCoordinatesUtil::WorldPointToCanvasPoint(const eng::Canvas& canvas,
                                                         const eng::Camera& uiCamera,
                                                         const eng::Vector3& point) {
  return WorldPointToCanvasPoint(canvas, uiCamera, uiCamera, point);
}

}  // namespace KVX
