/*
 * Keeps UI content clear of screen insets by moving a rectangle's offsets or a layout group's
 * padding. Both components record their starting values in OnCreate, bind to the UI manager's
 * layout changes and apply the insets in OnEnable, and unbind and put the starting values back in
 * OnDisable. If no manager exists when they are enabled, they bind nothing and change nothing. The
 * debug insets instead compute a simulated safe area in screen pixels.
 */
#include "framework/ui/views/kvx_safe_area_fitting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX {

eng::Rect KVXDebugSafeAreaInsets::GetCurrSafeAreaRect() const {
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  if (!enabled) return {0, 0, w, h};
  // The same test as the app screen manager's isPortrait.
  const bool portrait = eng::Screen::width() < eng::Screen::height();
  const float l = portrait ? portraitLeft : landscapeLeft;
  const float t = portrait ? portraitTop : landscapeTop;
  const float r = portrait ? portraitRight : landscapeRight;
  const float b = portrait ? portraitBottom : landscapeBottom;
  const float x = l * w;
  const float y = b * h;
  // Right and top fractions are measured from the far edges: a 1000 by 2000 screen with top 0.05
  // and bottom 0.02 gives y = 40 and height (2000 - 100) - 40 = 1860.
  return {x, y, (w - r * w) - x, (h - t * h) - y};
}

void KVXSafeAreaOffset::OnCreate() {
  rectTransform = eng::LayoutRect::Of(GetSceneObject());
  if (eng::LayoutRect* rect = rectTransform.Get()) {
    // These are the base that each update adds to, so repeated layout changes do not pile up
    // insets.
    startOffsetMin = rect->OffsetMin();
    startOffsetMax = rect->OffsetMax();
    startAnchorMin = rect->AnchorMin();
    startAnchorMax = rect->AnchorMax();
  }
}

void KVXSafeAreaOffset::OnEnable() {
  KVXUIManager* manager = KVXUIManager::instance().Get();
  if (!manager) return;
  manager->onLayoutChanged += rt::Bind(this, &KVXSafeAreaOffset::UpdateSafeArea);
  UpdateSafeArea(KVXUIManager::currentLayout);
}

void KVXSafeAreaOffset::OnDisable() {
  if (KVXUIManager* manager = KVXUIManager::instance().Get()) {
    manager->onLayoutChanged -= rt::Bind(this, &KVXSafeAreaOffset::UpdateSafeArea);
  }
  if (eng::LayoutRect* rect = rectTransform.Get()) {
    rect->SetOffsetMin(startOffsetMin);
    rect->SetOffsetMax(startOffsetMax);
  }
}

eng::Rect KVXSafeAreaOffset::GetSafeAreaRectInCanvasSpace() {
  KVXUIManager* manager = KVXUIManager::instance().Get();
  if (!manager) return {};
  const eng::Rect safe = manager->GetSafeAreaInUISpace();
  const eng::Vector2 canvas = manager->GetCanvasSize();
  // Moves the origin from the canvas corner to its centre: on a canvas 2000 high, a safe y of 40
  // becomes 40 - 1000 = -960.
  return {safe.x - canvas.x / 2.0f, safe.y - canvas.y / 2.0f, safe.width, safe.height};
}

namespace {

// The rectangle in the UI root's units with the root's centre as origin, y up, as the safe
// area above is measured.
eng::Rect CanvasSpaceRect(KVXUIManager& manager, const eng::LayoutRect& rect) {
  const eng::LayoutRect* root = manager.uiRootRect.Get();
  const float scale = root && root->LocalScale().x != 0.0f ? root->LocalScale().x : 1.0f;
  const eng::Vector3 origin = root ? root->Position() : eng::Vector3{0, 0, 0};
  // Taking the extremes of the corners gives an upright bounding box even when the rectangle is
  // rotated.
  const auto corners = rect.WorldCorners();
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const auto& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {(x0 - origin.x) / scale, (y0 - origin.y) / scale, (x1 - x0) / scale, (y1 - y0) / scale};
}

}  // namespace

void KVXSafeAreaOffset::UpdateSafeArea(KVXLayout) {
  eng::LayoutRect* rect = rectTransform.Get();
  KVXUIManager* manager = KVXUIManager::instance().Get();
  if (!rect || !manager) return;
  // Clears the last result before measuring; otherwise overlap mode would see the already inset
  // rectangle, find less overlap and lose part of the inset.
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  float left = 0, bottom = 0, top = 0, right = 0;
  // This mode applies the full canvas insets wherever the rectangle lies; overlap mode depends on
  // its position.
  if (!useOverlapMode) {
    const eng::Rect s = manager->GetSafeAreaInUISpace();
    const eng::Vector2 canvas = manager->GetCanvasSize();
    left = s.x;
    bottom = s.y;
    top = canvas.y - s.y - s.height;
    right = canvas.x - s.x - s.width;
  } else {
    const eng::Rect safe = GetSafeAreaRectInCanvasSpace();
    const eng::Rect r = CanvasSpaceRect(*manager, *rect);
    // Only the part outside the safe area counts. With safe y from -900 to 900 and a rectangle
    // from -1000 to -700, bottom is 100 and top is max(0, -1600) = 0.
    left = std::max(0.0f, safe.XMin() - r.XMin());
    bottom = std::max(0.0f, safe.YMin() - r.YMin());
    top = std::max(0.0f, r.YMax() - safe.YMax());
    right = std::max(0.0f, r.XMax() - safe.XMax());
  }
  if (!(offsetOptions & Left)) left = 0;
  if (!(offsetOptions & Bottom)) bottom = 0;
  if (!(offsetOptions & Top)) top = 0;
  if (!(offsetOptions & Right)) right = 0;
  // A negative inset pushes that edge outward past its start offset.
  if (invertOffset & Left) left = -left;
  if (invertOffset & Bottom) bottom = -bottom;
  if (invertOffset & Top) top = -top;
  if (invertOffset & Right) right = -right;
  // Minimum offsets grow and maximum ones shrink to move edges inward: a start maximum y of -10
  // with top 100 becomes -110.
  rect->SetOffsetMin({startOffsetMin.x + left, startOffsetMin.y + bottom});
  rect->SetOffsetMax({startOffsetMax.x - right, startOffsetMax.y - top});
  rect->SetAnchorMin(startAnchorMin);
  rect->SetAnchorMax(startAnchorMax);
}

void KVXSafeAreaPadding::OnCreate() {
  layoutGroup = GetComponent<eng::LayoutGroup>();
  // layoutGroup stays null on this path, so later updates and OnDisable leave padding alone.
  if (!layoutGroup) {
    KVXLogger::LogError("No layout group attached to object " + GetSceneObject()->Name() +
                        ", unable to adjust padding");
    return;
  }
  initialPadding = layoutGroup->Padding();
}

void KVXSafeAreaPadding::OnEnable() {
  KVXUIManager* manager = KVXUIManager::instance().Get();
  if (!manager) return;
  manager->onLayoutChanged += rt::Bind(this, &KVXSafeAreaPadding::UpdateSafeArea);
  UpdateSafeArea(KVXUIManager::currentLayout);
}

void KVXSafeAreaPadding::OnDisable() {
  if (KVXUIManager* manager = KVXUIManager::instance().Get()) {
    manager->onLayoutChanged -= rt::Bind(this, &KVXSafeAreaPadding::UpdateSafeArea);
  }
  if (eng::LayoutGroup* group = layoutGroup.Get()) group->SetPadding(initialPadding);
}

void KVXSafeAreaPadding::UpdateSafeArea(KVXLayout) {
  eng::LayoutGroup* group = layoutGroup.Get();
  KVXUIManager* manager = KVXUIManager::instance().Get();
  if (!group || !manager) return;
  const eng::Rect s = manager->GetSafeAreaInUISpace();
  const eng::Vector2 canvas = manager->GetCanvasSize();
  auto inset = [this](float value, int flag) {
    const int rounded = static_cast<int>(std::nearbyint(value));  // halves to even
    return (invertPadding & flag) ? -rounded : rounded;
  };
  // Starting from the current padding lets unselected sides keep their values. Selected sides are
  // rebuilt from initialPadding, so 10 plus an inset of 44 is 54 on every update.
  eng::RectOffset padding = group->Padding();
  if (paddingOptions & Left) padding.left = initialPadding.left + inset(s.x, Left);
  if (paddingOptions & Right)
    padding.right = initialPadding.right + inset(canvas.x - s.x - s.width, Right);
  if (paddingOptions & Top)
    padding.top = initialPadding.top + inset(canvas.y - s.y - s.height, Top);
  if (paddingOptions & Bottom) padding.bottom = initialPadding.bottom + inset(s.y, Bottom);
  group->SetPadding(padding);
  eng::LayoutRebuilder::MarkDirty();
}

}  // namespace KVX
