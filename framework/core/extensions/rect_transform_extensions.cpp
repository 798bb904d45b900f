#include "framework/core/extensions/rect_transform_extensions.h"

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/exception.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_coordinates_util.h"

namespace KVX::RectTransformExtensions {

namespace rect_transform_extensions_detail {

struct AnchorPair {
  eng::Vector2 min;
  eng::Vector2 max;
};

bool AnchorsOf(AnchorPreset align, AnchorPair& out) {
  switch (align) {
    case AnchorPreset::TopLeft:
      out = {{0, 1}, {0, 1}};
      return true;
    case AnchorPreset::TopCenter:
      out = {{0.5f, 1}, {0.5f, 1}};
      return true;
    case AnchorPreset::TopRight:
      out = {{1, 1}, {1, 1}};
      return true;
    case AnchorPreset::MiddleLeft:
      out = {{0, 0.5f}, {0, 0.5f}};
      return true;
    case AnchorPreset::MiddleCenter:
      out = {{0.5f, 0.5f}, {0.5f, 0.5f}};
      return true;
    case AnchorPreset::MiddleRight:
      out = {{1, 0.5f}, {1, 0.5f}};
      return true;
    case AnchorPreset::BottomLeft:
      out = {{0, 0}, {0, 0}};
      return true;
    case AnchorPreset::BottomCenter:
      out = {{0.5f, 0}, {0.5f, 0}};
      return true;
    case AnchorPreset::BottomRight:
      out = {{1, 0}, {1, 0}};
      return true;
    case AnchorPreset::VerticalStretchLeft:
      out = {{0, 0}, {0, 1}};
      return true;
    case AnchorPreset::VerticalStretchRight:
      out = {{1, 0}, {1, 1}};
      return true;
    case AnchorPreset::VerticalStretchCenter:
      out = {{0.5f, 0}, {0.5f, 1}};
      return true;
    case AnchorPreset::HorizontalStretchTop:
      out = {{0, 1}, {1, 1}};
      return true;
    case AnchorPreset::HorizontalStretchMiddle:
      out = {{0, 0.5f}, {1, 0.5f}};
      return true;
    case AnchorPreset::HorizontalStretchBottom:
      out = {{0, 0}, {1, 0}};
      return true;
    case AnchorPreset::StretchAll:
      out = {{0, 0}, {1, 1}};
      return true;
    default:
      return false;
  }
}

bool PivotOf(PivotPreset preset, eng::Vector2& out) {
  switch (preset) {
    case PivotPreset::TopLeft:
      out = {0, 1};
      return true;
    case PivotPreset::TopCenter:
      out = {0.5f, 1};
      return true;
    case PivotPreset::TopRight:
      out = {1, 1};
      return true;
    case PivotPreset::MiddleLeft:
      out = {0, 0.5f};
      return true;
    case PivotPreset::MiddleCenter:
      out = {0.5f, 0.5f};
      return true;
    case PivotPreset::MiddleRight:
      out = {1, 0.5f};
      return true;
    case PivotPreset::BottomLeft:
      out = {0, 0};
      return true;
    case PivotPreset::BottomCenter:
      out = {0.5f, 0};
      return true;
    case PivotPreset::BottomRight:
      out = {1, 0};
      return true;
    default:
      return false;
  }
}

const char* PivotName(PivotPreset preset) {
  switch (preset) {
    case PivotPreset::TopLeft:
      return "TopLeft";
    case PivotPreset::TopCenter:
      return "TopCenter";
    case PivotPreset::TopRight:
      return "TopRight";
    case PivotPreset::MiddleLeft:
      return "MiddleLeft";
    case PivotPreset::MiddleCenter:
      return "MiddleCenter";
    case PivotPreset::MiddleRight:
      return "MiddleRight";
    case PivotPreset::BottomLeft:
      return "BottomLeft";
    case PivotPreset::BottomCenter:
      return "BottomCenter";
    case PivotPreset::BottomRight:
      return "BottomRight";
    default:
      return nullptr;
  }
}

eng::LayoutRect& UiRoot() {
  KVXUIManagerPort* ui = KVXFrameworkManagerSlots::UI();
  eng::LayoutRect* root = ui ? ui->uiRoot() : nullptr;
  if (root == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  return *root;
}

void CollectControllers(const eng::SceneObject& object, std::vector<eng::Component*>& found) {
  if (!object.ActiveInHierarchy()) return;
  for (eng::LayoutGroup* group : object.GetComponents<eng::LayoutGroup>()) found.push_back(group);
  for (eng::ContentSizeFitter* fitter : object.GetComponents<eng::ContentSizeFitter>())
    found.push_back(fitter);
  const eng::Transform* transform = object.GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    CollectControllers(*transform->GetChild(i)->GetSceneObject(), found);
  }
}

}  // namespace rect_transform_extensions_detail

void SetAnchor(eng::LayoutRect& transform, AnchorPreset align) {
  rect_transform_extensions_detail::AnchorPair anchors;
  if (!rect_transform_extensions_detail::AnchorsOf(align, anchors)) return;
  transform.SetAnchorMin(anchors.min);
  transform.SetAnchorMax(anchors.max);
}

void SetPivot(eng::LayoutRect& transform, PivotPreset preset) {
  eng::Vector2 pivot;
  if (rect_transform_extensions_detail::PivotOf(preset, pivot)) transform.SetPivot(pivot);
}

void SetPivotAndKeepPosition(eng::LayoutRect& transform, const eng::Vector2& pivot) {
  const eng::Rect rect = transform.GetRect();
  const eng::Vector2 old = transform.Pivot();
  const eng::Vector3 shift(rect.width * (old.x - pivot.x), rect.height * (old.y - pivot.y), 0.0f);
  const eng::Vector3 before = transform.LocalPosition();
  transform.SetPivot(pivot);
  transform.SetLocalPosition(before - shift);
}

void SetAnchoredPosition(eng::LayoutRect& transform, float x, float y) {
  transform.SetAnchoredPosition({x, y});
}
void SetAnchoredPositionX(eng::LayoutRect& transform, float x) {
  transform.SetAnchoredPosition({x, transform.AnchoredPosition().y});
}
void SetAnchoredPositionY(eng::LayoutRect& transform, float y) {
  transform.SetAnchoredPosition({transform.AnchoredPosition().x, y});
}
void SetSizeDelta(eng::LayoutRect& transform, float x, float y) {
  transform.SetSizeDelta({x, y});
}
void SetSizeDeltaX(eng::LayoutRect& transform, float x) {
  transform.SetSizeDelta({x, transform.SizeDelta().y});
}
void SetSizeDeltaY(eng::LayoutRect& transform, float y) {
  transform.SetSizeDelta({transform.SizeDelta().x, y});
}

eng::Rect GetWorldRect(const eng::LayoutRect& transform) {
  const auto c = transform.WorldCorners();
  return {c[1].x, -c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

eng::Rect GetWorldSpaceRect(const eng::LayoutRect& transform) {
  const auto c = transform.WorldCorners();
  return {c[0].x, c[0].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

eng::Rect GetScreenSpaceRect(const eng::LayoutRect& transform, const eng::Camera& argUiCamera) {
  const eng::Rect r = GetWorldSpaceRect(transform);
  const eng::Vector3 p1 = argUiCamera.WorldToScreenPoint({r.x, r.y, 0.0f});
  const eng::Vector3 p2 = argUiCamera.WorldToScreenPoint({r.XMax(), r.YMax(), 0.0f});
  return {p1.x, p1.y, p2.x - p1.x, p2.y - p1.y};
}

eng::Rect GetScreenSpaceRect(const eng::LayoutRect& transform, const eng::Canvas& argCanvas,
                             const eng::Camera& argUiCamera) {
  const eng::LayoutRect* canvasRect = argCanvas.GetLayoutRect();
  if (canvasRect == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  const eng::Rect c = GetWorldSpaceRect(*canvasRect);
  const eng::Rect r = GetWorldSpaceRect(transform);
  const float sx = static_cast<float>(argUiCamera.PixelWidth()) / c.width;
  const float sy = static_cast<float>(argUiCamera.PixelHeight()) / c.height;
  return {(r.x - c.x) * sx, (r.y - c.y) * sy, r.width * sx, r.height * sy};
}

eng::Rect GetScreenSpaceRect(const eng::LayoutRect& transform) {
  const eng::Rect u = GetWorldRect(rect_transform_extensions_detail::UiRoot());
  const eng::Camera* camera = eng::Camera::Main();
  if (camera == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  const float sx = static_cast<float>(camera->PixelWidth()) / u.width;
  const float sy = static_cast<float>(camera->PixelHeight()) / u.height;
  const auto c = transform.WorldCorners();
  return {sx * c[1].x, -sy * c[1].y, sx * c[2].x - sx * c[1].x, sy * c[1].y - sy * c[0].y};
}

eng::Rect GetWorldSpaceRectRelativeToCamera(const eng::LayoutRect& transform,
                                            const eng::Camera& argUiCamera,
                                            const eng::Camera& argWorldCamera) {
  const eng::Rect s = GetScreenSpaceRect(transform, argUiCamera);
  const eng::Vector3 p1 = argWorldCamera.ScreenToWorldPoint({s.x, s.y, 0.0f});
  const eng::Vector3 p2 = argWorldCamera.ScreenToWorldPoint({s.XMax(), s.YMax(), 0.0f});
  return {p1.x, p1.y, p2.x - p1.x, p2.y - p1.y};
}

eng::Rect GetCanvasSpaceRect(const eng::LayoutRect& transform, bool argUseBottomLeftOrigin) {
  const float s = rect_transform_extensions_detail::UiRoot().LocalScale().x;
  const auto c = transform.WorldCorners();
  const float width = c[2].x / s - c[1].x / s;
  const float height = c[1].y / s - c[0].y / s;
  if (argUseBottomLeftOrigin) return {c[0].x / s, c[0].y / s, width, height};
  return {c[1].x / s, -c[1].y / s, width, height};
}

eng::Vector2 GetCanvasSpacePivotPoint(const eng::LayoutRect& transform, PivotPreset pivot) {
  const eng::Rect r = GetCanvasSpaceRect(transform, false);
  const float left = r.x, middleX = r.x + r.width * 0.5f, right = r.x + r.width;
  const float top = r.y, middleY = r.y + r.height * 0.5f, bottom = r.y + r.height;
  switch (pivot) {
    case PivotPreset::TopLeft:
      return {left, top};
    case PivotPreset::TopCenter:
      return {middleX, top};
    case PivotPreset::TopRight:
      return {right, top};
    case PivotPreset::MiddleLeft:
      return {left, middleY};
    case PivotPreset::MiddleCenter:
      return {middleX, middleY};
    case PivotPreset::MiddleRight:
      return {right, middleY};
    case PivotPreset::BottomLeft:
      return {left, bottom};
    case PivotPreset::BottomCenter:
      return {middleX, bottom};
    case PivotPreset::BottomRight:
      return {right, bottom};
    default: {
      const char* name = rect_transform_extensions_detail::PivotName(pivot);
      KVXLogger::LogError("Unable to find PivotPreset: " +
                          (name ? std::string(name) : std::to_string(static_cast<int32_t>(pivot))));
      return {middleX, middleY};
    }
  }
}

eng::Vector3 AlignToPoint(const eng::LayoutRect& transform, const eng::Canvas& canvas,
                          const eng::Camera& uiCamera, const eng::Vector3& worldPoint,
                          PivotPreset pivot) {
  const eng::Vector2 point = GetCanvasSpacePivotPoint(transform, pivot);
  return worldPoint - KVXCoordinatesUtil::CanvasPointToWorldPoint(canvas, uiCamera, point);
}

eng::Vector3 AlignToContainer(const eng::LayoutRect& transform, const eng::Canvas& canvas,
                              const eng::Camera& camera, const eng::LayoutRect& targetTransform,
                              PivotPreset myPivot, PivotPreset targetPivot) {
  const eng::Vector3 target = KVXCoordinatesUtil::CanvasPointToWorldPoint(
      canvas, camera, GetCanvasSpacePivotPoint(targetTransform, targetPivot));
  const eng::Vector3 mine = KVXCoordinatesUtil::CanvasPointToWorldPoint(
      canvas, camera, GetCanvasSpacePivotPoint(transform, myPivot));
  return target - mine;
}

void ForceCompleteRebuildLayoutImmediate(eng::LayoutRect& transform) {
  std::vector<eng::Component*> controllers;
  rect_transform_extensions_detail::CollectControllers(*transform.GetSceneObject(), controllers);
  for (auto it = controllers.rbegin(); it != controllers.rend(); ++it) {
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::LayoutRect::Of((*it)->GetSceneObject()));
  }
}

}  // namespace KVX::RectTransformExtensions
