// Operations on UI elements' layout rectangles: anchor and pivot presets, setters, the
// element's rectangle in world, screen and canvas coordinates, alignment offsets between
// elements, and a full layout rebuild. World corners run bottom-left, top-left, top-right,
// bottom-right. Operations that read the framework UI's root reach it through the UI
// manager's port (kvx_framework_manager_slots.h); without an installed UI manager they throw
// rt::NullReferenceException, as reading an absent manager would.
#pragma once

#include <cstdint>

#include "engine/core/camera.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"

namespace KVX {

enum class AnchorPreset : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
  // Leaves the anchors as they are: no caller uses it and it names no anchors.
  BottomStretch = 9,
  VerticalStretchLeft = 10,
  VerticalStretchRight = 11,
  VerticalStretchCenter = 12,
  HorizontalStretchTop = 13,
  HorizontalStretchMiddle = 14,
  HorizontalStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPreset : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

namespace RectTransformExtensions {

void SetAnchor(eng::LayoutRect& transform, AnchorPreset align);
void SetPivot(eng::LayoutRect& transform, PivotPreset preset);
// Moves the local position so that the element stays where it was (scale and rotation not
// taken into account).
void SetPivotAndKeepPosition(eng::LayoutRect& transform, const eng::Vector2& pivot);
void SetAnchoredPosition(eng::LayoutRect& transform, float x, float y);
void SetAnchoredPositionX(eng::LayoutRect& transform, float x);
void SetAnchoredPositionY(eng::LayoutRect& transform, float y);
void SetSizeDelta(eng::LayoutRect& transform, float x, float y);
void SetSizeDeltaX(eng::LayoutRect& transform, float x);
void SetSizeDeltaY(eng::LayoutRect& transform, float y);

// y pointing down: (top-left.x, -top-left.y, width, height).
eng::Rect GetWorldRect(const eng::LayoutRect& transform);
// y pointing up: (bottom-left.x, bottom-left.y, width, height).
eng::Rect GetWorldSpaceRect(const eng::LayoutRect& transform);
eng::Rect GetScreenSpaceRect(const eng::LayoutRect& transform, const eng::Camera& argUiCamera);
eng::Rect GetScreenSpaceRect(const eng::LayoutRect& transform, const eng::Canvas& argCanvas,
                             const eng::Camera& argUiCamera);
// Against the framework UI root and the main camera.
eng::Rect GetScreenSpaceRect(const eng::LayoutRect& transform);
eng::Rect GetWorldSpaceRectRelativeToCamera(const eng::LayoutRect& transform,
                                            const eng::Camera& argUiCamera,
                                            const eng::Camera& argWorldCamera);
eng::Rect GetCanvasSpaceRect(const eng::LayoutRect& transform, bool argUseBottomLeftOrigin);
// A point of GetCanvasSpaceRect(false); an unknown preset logs and gives the middle centre.
eng::Vector2 GetCanvasSpacePivotPoint(const eng::LayoutRect& transform, PivotPreset pivot);
eng::Vector3 AlignToPoint(const eng::LayoutRect& transform, const eng::Canvas& canvas,
                          const eng::Camera& uiCamera, const eng::Vector3& worldPoint,
                          PivotPreset pivot);
eng::Vector3 AlignToContainer(const eng::LayoutRect& transform, const eng::Canvas& canvas,
                              const eng::Camera& camera, const eng::LayoutRect& targetTransform,
                              PivotPreset myPivot, PivotPreset targetPivot);
// Inner layout controllers are rebuilt before the ones that contain them.
void ForceCompleteRebuildLayoutImmediate(eng::LayoutRect& transform);

}  // namespace RectTransformExtensions
}  // namespace KVX
