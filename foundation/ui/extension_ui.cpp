/*
 * Turns anchor and pivot presets into rectangle settings and back, and measures a rectangle's
 * corners in screen pixels, viewport fractions or canvas units. The measuring methods build on
 * each other: GetDiffSize subtracts two GetRectTransformSize results, which scale the corners from
 * GetViewPort. Screen and viewport corners both come from picking one camera and projecting the
 * four world corners through it. Corner indexes stay the same along that path. No state is kept
 * here between calls.
 */
#include "foundation/ui/extension_ui.h"

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"

namespace UI::Runtime::Common {

namespace extension_ui_detail {

struct AnchorPair {
  eng::Vector2 min, max;
};

// Y grows upward, so the top presets have y = 1. Where min and max agree on an axis the rectangle
// is pinned to a point there; where they differ, it stretches. VertStretchLeft, for instance,
// keeps x at 0 and spans y from 0 to 1.
AnchorPair Anchors(AnchorPresets preset) {
  switch (preset) {
    case AnchorPresets::TopLeft:
      return {{0, 1}, {0, 1}};
    case AnchorPresets::TopCenter:
      return {{0.5f, 1}, {0.5f, 1}};
    case AnchorPresets::TopRight:
      return {{1, 1}, {1, 1}};
    case AnchorPresets::MiddleLeft:
      return {{0, 0.5f}, {0, 0.5f}};
    case AnchorPresets::MiddleCenter:
      return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case AnchorPresets::MiddleRight:
      return {{1, 0.5f}, {1, 0.5f}};
    case AnchorPresets::BottomLeft:
      return {{0, 0}, {0, 0}};
    case AnchorPresets::BottonCenter:
      return {{0.5f, 0}, {0.5f, 0}};
    case AnchorPresets::BottomRight:
      return {{1, 0}, {1, 0}};
    case AnchorPresets::VertStretchLeft:
      return {{0, 0}, {0, 1}};
    case AnchorPresets::VertStretchRight:
      return {{1, 0}, {1, 1}};
    case AnchorPresets::VertStretchCenter:
      return {{0.5f, 0}, {0.5f, 1}};
    case AnchorPresets::HorStretchTop:
      return {{0, 1}, {1, 1}};
    case AnchorPresets::HorStretchMiddle:
      return {{0, 0.5f}, {1, 0.5f}};
    case AnchorPresets::HorStretchBottom:
      return {{0, 0}, {1, 0}};
    case AnchorPresets::StretchAll:
      return {{0, 0}, {1, 1}};
  }
  return {};
}

// The bounds must follow the enum, whose values run from 0 to 15 without gaps.
bool Known(AnchorPresets preset) {
  const auto value = static_cast<int32_t>(preset);
  return value >= 0 && value <= 15;
}

bool Near(const eng::Vector2& a, const eng::Vector2& b) {
  // The limit applies to the squared length, so points match when they are less than 0.00001
  // apart.
  return (a - b).SqrMagnitude() < 1e-10f;
}

eng::Camera* UICamera() {
  UIManager* manager = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  return manager ? manager->UICamera() : nullptr;
}

// The camera that draws the rectangle: its canvas's (none for a screen-space overlay canvas,
// whose world coordinates are screen pixels already); the UI camera for a rectangle outside
// any canvas.
eng::Camera* DrawingCamera(const eng::LayoutRect* rect) {
  const eng::Canvas* canvas =
      rect ? rect->GetSceneObject()->GetComponentInParent<eng::Canvas>(true) : nullptr;
  if (!canvas) return UICamera();
  return canvas->EventCamera();
}

// Projects the world corners; without a UI camera the world is taken as screen pixels.
template <class Projector>
ExtensionUI::Corners Project(const eng::LayoutRect* rect, Projector project) {
  ExtensionUI::Corners out{};
  if (!rect) return out;
  const auto world = rect->WorldCorners();
  for (std::size_t i = 0; i < world.size(); ++i) {
    // Depth is dropped here; only x and y reach the caller.
    const eng::Vector3 p = project(world[i]);
    out[i] = {p.x, p.y};
  }
  return out;
}

// The walk starts at the rectangle's own object, so a canvas on it counts too. The rectangle must
// not be null.
const eng::Canvas* SortingCanvas(const eng::LayoutRect* rect) {
  const eng::Canvas* outermost = nullptr;
  for (const eng::SceneObject* o = rect->GetSceneObject(); o; o = o->Parent()) {
    const eng::Canvas* canvas = o->GetComponent<eng::Canvas>();
    // An inactive or disabled canvas is passed over even if it overrides sorting.
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    if (canvas->OverrideSorting()) return canvas;
    // Overwritten at each further ancestor, so the last one kept is the outermost.
    outermost = canvas;
  }
  return outermost;
}

}  // namespace extension_ui_detail

void ExtensionUI::SetAnchor(eng::LayoutRect* rect, AnchorPresets allign, float offsetX,
                            float offsetY) {
  rect->SetAnchoredPosition({offsetX, offsetY});
  if (!extension_ui_detail::Known(allign)) return;
  const auto anchors = extension_ui_detail::Anchors(allign);
  rect->SetAnchorMin(anchors.min);
  rect->SetAnchorMax(anchors.max);
}

AnchorPresets ExtensionUI::GetAnchor(const eng::LayoutRect* rect) {
  static constexpr int32_t kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 9, 11, 10, 15};
  for (int32_t value : kOrder) {
    const auto preset = static_cast<AnchorPresets>(value);
    const auto anchors = extension_ui_detail::Anchors(preset);
    // Any two presets differ by at least 0.5 on some axis, far above the tolerance, so at most one
    // can match.
    if (extension_ui_detail::Near(rect->AnchorMin(), anchors.min) &&
        extension_ui_detail::Near(rect->AnchorMax(), anchors.max)) {
      return preset;
    }
  }
  return AnchorPresets::BottomLeft;
}

eng::Vector2 ExtensionUI::PivotPoint(PivotPresets preset) {
  const auto value = static_cast<int32_t>(preset);
  if (value < 0 || value > 8) return {};
  // Both tables are indexed by the preset's value, row by row from the top: 5 (MiddleRight) gives
  // (1, 0.5).
  static constexpr float kX[] = {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1};
  static constexpr float kY[] = {1, 1, 1, 0.5f, 0.5f, 0.5f, 0, 0, 0};
  return {kX[value], kY[value]};
}

void ExtensionUI::SetPivot(eng::LayoutRect* rect, PivotPresets preset) {
  const auto value = static_cast<int32_t>(preset);
  // Checked here as well because PivotPoint answers an unknown value with a point, which would
  // otherwise be written to the rectangle.
  if (value < 0 || value > 8) return;
  rect->SetPivot(PivotPoint(preset));
}

ExtensionUI::Corners ExtensionUI::GetScreenPosition(const eng::LayoutRect* rect) {
  eng::Camera* camera = extension_ui_detail::DrawingCamera(rect);
  return extension_ui_detail::Project(
      rect, [&](const eng::Vector3& w) { return camera ? camera->WorldToScreenPoint(w) : w; });
}

ExtensionUI::Corners ExtensionUI::GetViewPort(const eng::LayoutRect* rect) {
  eng::Camera* camera = extension_ui_detail::DrawingCamera(rect);
  return extension_ui_detail::Project(rect, [&](const eng::Vector3& w) {
    if (camera) return camera->WorldToViewportPoint(w);
    // Without a camera the world is in pixels, so dividing by the screen size gives the fraction:
    // x = 480 on a screen 1920 wide becomes 0.25.
    return eng::Vector3(w.x / static_cast<float>(eng::Screen::width()),
                        w.y / static_cast<float>(eng::Screen::height()), 0);
  });
}

ExtensionUI::Corners ExtensionUI::GetRectTransformSize(const eng::LayoutRect* rect) {
  Corners out{};
  if (!rect) return out;
  const eng::Canvas* canvas = extension_ui_detail::SortingCanvas(rect);
  const eng::LayoutRect* canvasRect = canvas ? canvas->GetLayoutRect() : nullptr;
  if (!canvasRect) return out;
  const eng::Vector2 size = canvasRect->SizeDelta();
  const Corners viewport = GetViewPort(rect);
  // A viewport corner of (0.25, 0.5) on a canvas sized 1920 by 1080 becomes (480, 540).
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {viewport[i].x * size.x, viewport[i].y * size.y};
  return out;
}

// Corner 0 supplies left and bottom, 3 right and 1 up, in the order of eSizeDir. If src spans x
// 100 to 300 and dec 120 to 280, left is 20 and right is -20. A null or canvasless rectangle
// counts as four zero corners, so the result is then the other's edges, negated when dec is the
// one lacking.
std::array<float, 4> ExtensionUI::GetDiffSize(const eng::LayoutRect* src,
                                              const eng::LayoutRect* dec) {
  const Corners a = GetRectTransformSize(src);
  const Corners b = GetRectTransformSize(dec);
  return {b[0].x - a[0].x, b[3].x - a[3].x, b[1].y - a[1].y, b[0].y - a[0].y};
}

}  // namespace UI::Runtime::Common
