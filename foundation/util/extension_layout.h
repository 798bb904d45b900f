// Layout-rectangle geometry for the platform screens: presets, corners on screen and in
// canvas units, overlaps, conversions between rectangles, swipe directions, and bringing a
// child of a scroll view into view (at once or animated). The preset and corner operations
// are the UI geometry helpers' (foundation/ui/extension_ui.h) under this namespace's enums.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"

namespace eng {
class LayoutRect;
class ScrollView;
}  // namespace eng

namespace Corvel::Util {

enum class AnchorPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
  VertStretchLeft = 9,
  VertStretchRight = 10,
  VertStretchCenter = 11,
  HorStretchTop = 12,
  HorStretchMiddle = 13,
  HorStretchBottom = 14,
  StretchAll = 15,
};

enum class PivotPresets : int32_t {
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

enum class ScrollMoveDirectionType : int32_t {
  None = 0,
  LeftToRight = 1,
  RightToLeft = 2,
  BottomToTop = 3,
  TopToBottom = 4
};

namespace Extension {

enum class eCorners : int32_t {
  Left_Bottom = 0,
  Upper_Left = 1,
  Right_Upper = 2,
  Right_Bottom = 3,
  MAX = 4
};
enum class eSizeDir : int32_t { LEFT = 0, RIGHT = 1, UP = 2, BOTTOM = 3, MAX = 4 };
using Corners = std::array<eng::Vector2, 4>;

eng::Vector2 GetAnchorValue(PivotPresets presets);
eng::Vector2 GetPivot(PivotPresets presets);
void SetPivot(eng::LayoutRect* rect, PivotPresets preset);
// A missing rectangle is an error (rt::NullReferenceException).
void SetAnchor(eng::LayoutRect* rect, AnchorPresets allign, float offsetX = 0, float offsetY = 0);
AnchorPresets GetAnchor(const eng::LayoutRect* rect);

Corners GetScreenPosition(const eng::LayoutRect* rect);
Corners GetViewPort(const eng::LayoutRect* rect);
Corners GetRectTransformSize(const eng::LayoutRect* rect);
std::array<float, 4> GetDiffSize(const eng::LayoutRect* src, const eng::LayoutRect* dec);
// A corner or edge midpoint of the rectangle, local or world; (0, 0, 0) for stretch presets.
eng::Vector3 GetRectTransformPos(const eng::LayoutRect* rect, AnchorPresets presets, bool local);
// A missing root is an error (rt::NullReferenceException).
eng::Vector2 GetAnchoredPositionByLocalPosition(const eng::LayoutRect* root, PivotPresets presets,
                                                eng::Vector2 localPosition);
// (x, y, width, height) from the world corners; the zero rectangle for a missing element.
eng::Rect WorldRect(const eng::LayoutRect* rect);
// Touching edges do not overlap.
bool Overlaps(const eng::LayoutRect* a, const eng::LayoutRect* b);
bool Overlaps(const eng::LayoutRect* a, const eng::LayoutRect* b, bool allowInverse);
// A missing rectangle is an error (rt::NullReferenceException).
eng::Rect SwitchRectTransform(const eng::Rect& localRect, const eng::LayoutRect* srcRectTransform,
                              const eng::LayoutRect* dstRectTransform);
eng::Vector2 GetTouchedScreenPosRatio(eng::Vector2 screenPosition);
ScrollMoveDirectionType GetScrollMoveDirection(bool vertical, eng::Vector2 from, eng::Vector2 to);

// Moves the content so that the child's pivot comes to the content's own place, on the axes
// that scroll; the other axis keeps its anchored position. A missing view, content or child
// is an error (rt::NullReferenceException).
void SnapTo(eng::ScrollView* scrollView, eng::LayoutRect* child);
eng::Vector2 GetChildAnchoredPosition(eng::ScrollView* scrollView, const eng::LayoutRect* child,
                                      float topPadding, float bottomPadding);
// Eases the content to GetChildAnchoredPosition over duration seconds of game time; the
// first step runs inside the call. A view or child destroyed meanwhile ends the task with
// rt::NullReferenceException.
eng::task::Task<void> ScrollToChildAsync(eng::ScrollView* scrollView, eng::LayoutRect* child,
                                         float duration, float topPadding, float bottomPadding);

}  // namespace Extension
}  // namespace Corvel::Util
