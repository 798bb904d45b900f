/*
 * Computes positions, overlaps and directions of layout rectangles and moves scroll contents. The
 * preset functions and several corner functions forward to ExtensionUI, casting enums by number,
 * so the enums of both sides must keep equal values. The rest works from the four corners of a
 * rectangle or from anchored positions. For scrolling, SnapTo places the content at once, while
 * ScrollToChildAsync takes its goal from GetChildAnchoredPosition and approaches it frame by
 * frame.
 */
#include "foundation/util/extension_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/extension_ui.h"

namespace Corvel::Util::Extension {

namespace extension_layout_detail {

using ::UI::Runtime::Common::ExtensionUI;

// The raw edges (a negative extent is not turned round).
struct Edges {
  float xMin, xMax, yMin, yMax;
};
// With x 10 and width -4 this gives xMin 10 and xMax 6, so the minimum may lie above the maximum.
Edges Raw(const eng::Rect& r) {
  return {r.x, r.x + r.width, r.y, r.y + r.height};
}

// Describes the same area with extents that are not negative: x 10 with width -4 becomes x 6 with
// width 4.
eng::Rect Positive(eng::Rect r) {
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

// The tolerance is a millionth of the larger magnitude, so near 1000 a gap under 0.001 counts as
// equal. The tiny lower bound is needed because the comparison is strict: without it two zeros
// would not be equal.
bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::denorm_min() * 8);
}

eng::Vector3 Midpoint(const eng::Vector3& a, const eng::Vector3& b) {
  return (a + b) * 0.5f;
}

// A missing element is the caller's error, reported as the engine reports a null reference.
template <class T>
T* Require(T* object) {
  if (!object)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  return object;
}

}  // namespace extension_layout_detail

eng::Vector2 GetAnchorValue(PivotPresets presets) {
  return extension_layout_detail::ExtensionUI::PivotPoint(
      static_cast<::UI::Runtime::Common::PivotPresets>(presets));
}
eng::Vector2 GetPivot(PivotPresets presets) {
  return GetAnchorValue(presets);
}

void SetPivot(eng::LayoutRect* rect, PivotPresets preset) {
  extension_layout_detail::ExtensionUI::SetPivot(
      rect, static_cast<::UI::Runtime::Common::PivotPresets>(preset));
}

void SetAnchor(eng::LayoutRect* rect, AnchorPresets allign, float offsetX, float offsetY) {
  extension_layout_detail::ExtensionUI::SetAnchor(
      extension_layout_detail::Require(rect),
      static_cast<::UI::Runtime::Common::AnchorPresets>(allign), offsetX, offsetY);
}

AnchorPresets GetAnchor(const eng::LayoutRect* rect) {
  return static_cast<AnchorPresets>(extension_layout_detail::ExtensionUI::GetAnchor(rect));
}

Corners GetScreenPosition(const eng::LayoutRect* rect) {
  return extension_layout_detail::ExtensionUI::GetScreenPosition(rect);
}
Corners GetViewPort(const eng::LayoutRect* rect) {
  return extension_layout_detail::ExtensionUI::GetViewPort(rect);
}
Corners GetRectTransformSize(const eng::LayoutRect* rect) {
  return extension_layout_detail::ExtensionUI::GetRectTransformSize(rect);
}
std::array<float, 4> GetDiffSize(const eng::LayoutRect* src, const eng::LayoutRect* dec) {
  return extension_layout_detail::ExtensionUI::GetDiffSize(src, dec);
}

// Corners run from bottom left through top left and top right to bottom right, so the centre is
// the midpoint of the diagonal 0 to 2. A null rectangle also gives (0, 0, 0), which a caller
// cannot tell from a real point at the origin.
eng::Vector3 GetRectTransformPos(const eng::LayoutRect* rect, AnchorPresets presets, bool local) {
  if (!rect) return {};
  const auto c = local ? rect->LocalCorners() : rect->WorldCorners();
  using extension_layout_detail::Midpoint;
  switch (presets) {
    case AnchorPresets::TopLeft:
      return c[1];
    case AnchorPresets::TopRight:
      return c[2];
    case AnchorPresets::BottomLeft:
      return c[0];
    case AnchorPresets::BottomRight:
      return c[3];
    case AnchorPresets::TopCenter:
      return Midpoint(c[1], c[2]);
    case AnchorPresets::MiddleLeft:
      return Midpoint(c[0], c[1]);
    case AnchorPresets::MiddleCenter:
      return Midpoint(c[0], c[2]);
    case AnchorPresets::MiddleRight:
      return Midpoint(c[3], c[2]);
    case AnchorPresets::BottomCenter:
      return Midpoint(c[0], c[3]);
    default:
      return {};
  }
}

eng::Vector2 GetAnchoredPositionByLocalPosition(const eng::LayoutRect* root, PivotPresets presets,
                                                eng::Vector2 localPosition) {
  const eng::Rect r = extension_layout_detail::Require(root)->GetRect();
  const eng::Vector2 a = GetAnchorValue(presets);
  // Subtracts the anchor point from the position. A rectangle at (-50, -20) sized 100 x 40 with
  // anchor value (1, 1) has its anchor point at (50, 20), so the local position (60, 20) becomes
  // (10, 0).
  return {localPosition.x - (r.x + a.x * r.width), localPosition.y - (r.y + a.y * r.height)};
}

eng::Rect WorldRect(const eng::LayoutRect* rect) {
  if (!rect) return {};
  const auto c = rect->WorldCorners();
  // Width is taken along the top edge and height along the left edge, both signed, so a mirrored
  // element keeps a negative extent for Overlaps to deal with.
  return {c[0].x, c[0].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

bool Overlaps(const eng::LayoutRect* a, const eng::LayoutRect* b) {
  return Overlaps(a, b, false);
}

bool Overlaps(const eng::LayoutRect* a, const eng::LayoutRect* b, bool allowInverse) {
  if (!a || !b) return false;
  eng::Rect ra = WorldRect(a);
  eng::Rect rb = WorldRect(b);
  // Without this step a mirrored rectangle with raw edges 10 and 6 overlaps only one that begins
  // below 6 and ends above 10 on that axis.
  if (allowInverse) {
    ra = extension_layout_detail::Positive(ra);
    rb = extension_layout_detail::Positive(rb);
  }
  const auto A = extension_layout_detail::Raw(ra);
  const auto B = extension_layout_detail::Raw(rb);
  // All four comparisons are strict: spans 0 to 10 and 10 to 20 share an edge and fail on 10 < 10.
  return A.yMin < B.yMax && B.xMin < A.xMax && A.xMin < B.xMax && B.yMin < A.yMax;
}

eng::Rect SwitchRectTransform(const eng::Rect& localRect, const eng::LayoutRect* src,
                              const eng::LayoutRect* dst) {
  extension_layout_detail::Require(src);
  extension_layout_detail::Require(dst);
  // Two opposite corners go from the source's local space through world space into the target's.
  // The size is their signed difference, so it turns negative where the target is mirrored against
  // the source.
  const eng::Vector3 p1 =
      dst->InverseTransformPoint(src->TransformPoint({localRect.x, localRect.y, 0}));
  const eng::Vector3 p2 = dst->InverseTransformPoint(
      src->TransformPoint({localRect.x + localRect.width, localRect.y + localRect.height, 0}));
  return {p1.x, p1.y, p2.x - p1.x, p2.y - p1.y};
}

// On a screen 1080 wide, x 540 gives 0.5; points beyond an edge are held at 0 or 1.
eng::Vector2 GetTouchedScreenPosRatio(eng::Vector2 screen) {
  return {std::clamp(screen.x / static_cast<float>(eng::Screen::width()), 0.0f, 1.0f),
          std::clamp(screen.y / static_cast<float>(eng::Screen::height()), 0.0f, 1.0f)};
}

// Only the chosen axis counts, and y grows upward: a vertical move from 300 to 100 is TopToBottom.
ScrollMoveDirectionType GetScrollMoveDirection(bool vertical, eng::Vector2 from, eng::Vector2 to) {
  if (vertical) {
    if (extension_layout_detail::Approximately(from.y, to.y)) return ScrollMoveDirectionType::None;
    return from.y > to.y ? ScrollMoveDirectionType::TopToBottom
                         : ScrollMoveDirectionType::BottomToTop;
  }
  if (extension_layout_detail::Approximately(from.x, to.x)) return ScrollMoveDirectionType::None;
  return from.x > to.x ? ScrollMoveDirectionType::RightToLeft
                       : ScrollMoveDirectionType::LeftToRight;
}

void SnapTo(eng::ScrollView* scrollView, eng::LayoutRect* child) {
  extension_layout_detail::Require(scrollView);
  extension_layout_detail::Require(child);
  // Comes before any position is read, so that pending layout changes are already in the values
  // used below.
  eng::Canvas::ForceUpdateCanvases();
  eng::LayoutRect* content = extension_layout_detail::Require(scrollView->Content());
  const eng::Transform* view = scrollView->GetTransform();
  const eng::Vector3 c = view->InverseTransformPoint(content->Position());
  const eng::Vector3 d = view->InverseTransformPoint(child->Position());
  // An axis that does not scroll keeps the content's anchored position (the content's place
  // in the view is not an anchored position unless it is anchored at the view's pivot).
  const eng::Vector2 kept = content->AnchoredPosition();
  // Both positions are in the view's space, so their difference is the new place. With the content
  // at y 0 and the child at -200 the content goes to 200, which lifts the child by that much.
  content->SetAnchoredPosition(
      {scrollView->Horizontal() ? c.x - d.x : kept.x, scrollView->Vertical() ? c.y - d.y : kept.y});
}

// Finds the smallest vertical move that brings the child inside the padded viewport; a child
// already inside leaves the position as it is. The arithmetic takes y as the child's top edge,
// negative downward, and -p.y as the viewport's top edge in the same coordinates.
eng::Vector2 GetChildAnchoredPosition(eng::ScrollView* scrollView, const eng::LayoutRect* child,
                                      float topPadding, float bottomPadding) {
  const float H = scrollView->Viewport()->Size().y;
  const eng::Vector2 p = scrollView->Content()->AnchoredPosition();
  const float y = child->AnchoredPosition().y;
  const float h = child->Size().y;
  const float v = -p.y;
  float delta = 0.0f;
  // The top edge is tested first, so a child sticking out at both ends is aligned by its top. With
  // p.y 300, no padding and a child at -100, v is -300, delta is -200 and the content goes to 100.
  if (y > v - topPadding) {
    delta = (v - topPadding) - y;
  } else if (const float L = v - H + bottomPadding; y - h < L) {
    // With H 400, p.y 0, no padding and a child at -500 of height 100, L is -400 and the child's
    // bottom -600, so delta is 200.
    delta = L - (y - h);
  }
  return {p.x, p.y + delta};
}

eng::task::Task<void> ScrollToChildAsync(eng::ScrollView* scrollView, eng::LayoutRect* child,
                                         float duration, float topPadding, float bottomPadding) {
  const eng::ObjPtr<eng::ScrollView> view(scrollView);
  const eng::ObjPtr<eng::LayoutRect> target(child);
  const eng::Vector2 start = view->Content()->AnchoredPosition();
  // Start and end are taken once; a layout change during the animation does not move the goal.
  const eng::Vector2 end =
      GetChildAnchoredPosition(view.operator->(), target.operator->(), topPadding, bottomPadding);
  const double t0 = eng::Time::TimeSinceStart();
  for (;;) {
    // Subtracted as doubles and only then narrowed, so a long running time does not coarsen the
    // steps.
    const float elapsed = static_cast<float>(eng::Time::TimeSinceStart() - t0);
    // Written as a negation so that a NaN duration ends at once too. A zero or negative duration
    // jumps straight to the end, and the division below never sees zero.
    if (!(duration > elapsed)) {
      view->Content()->SetAnchoredPosition(end);
      co_return;
    }
    const float k = elapsed / duration;
    // Smooth start and stop: k 0.25 gives 0.15625 and k 0.5 gives 0.5. The clamp keeps rounding
    // from overshooting the end.
    const float u = std::clamp(3 * k * k - 2 * k * k * k, 0.0f, 1.0f);
    view->Content()->SetAnchoredPosition(start + (end - start) * u);
    co_await eng::task::NextFrame();
  }
}

}  // namespace Corvel::Util::Extension
