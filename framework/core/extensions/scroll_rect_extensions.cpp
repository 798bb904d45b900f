#include "framework/core/extensions/scroll_rect_extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/ui/canvas.h"

namespace KVX::ScrollRectExtensions {

namespace scroll_rect_extensions_detail {

// The smallest positive single-precision value: the tests below mean "not exactly at the edge".
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

eng::LayoutRect& ContentOf(eng::ScrollView& view) {
  eng::LayoutRect* content = view.Content();
  if (content == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  return *content;
}

struct Box {
  float xMin, yMin, xMax, yMax;
};

Box WorldBox(const eng::LayoutRect& rect) {
  const auto c = rect.WorldCorners();
  Box box{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const auto& p : c) {
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
  }
  return box;
}

}  // namespace scroll_rect_extensions_detail

void ResetToTop(eng::ScrollView& argScrollRect) {
  if (1.0f - std::fabs(argScrollRect.VerticalNormalizedPosition()) >
      scroll_rect_extensions_detail::kEpsilon) {
    argScrollRect.SetVerticalNormalizedPosition(1.0f);
  }
}

void ResetToBottom(eng::ScrollView& argScrollRect) {
  if (std::fabs(argScrollRect.VerticalNormalizedPosition()) >
      scroll_rect_extensions_detail::kEpsilon) {
    argScrollRect.SetVerticalNormalizedPosition(0.0f);
  }
}

void ResetToLeft(eng::ScrollView& argScrollRect) {
  if (std::fabs(argScrollRect.HorizontalNormalizedPosition()) >
      scroll_rect_extensions_detail::kEpsilon) {
    argScrollRect.SetHorizontalNormalizedPosition(0.0f);
  }
}

void ResetToRight(eng::ScrollView& argScrollRect) {
  if (1.0f - std::fabs(argScrollRect.HorizontalNormalizedPosition()) >
      scroll_rect_extensions_detail::kEpsilon) {
    argScrollRect.SetHorizontalNormalizedPosition(1.0f);
  }
}

void ResetToBeginning(eng::ScrollView& argScrollRect) {
  if ((argScrollRect.NormalizedPosition() - SCROLL_RECT_TOP_LEFT).SqrMagnitude() >= 1e-10f) {
    argScrollRect.SetNormalizedPosition(SCROLL_RECT_TOP_LEFT);
  }
}

void ResetToEnd(eng::ScrollView& argScrollRect) {
  if ((argScrollRect.NormalizedPosition() - SCROLL_RECT_BOTTOM_RIGHT).SqrMagnitude() >= 1e-10f) {
    argScrollRect.SetNormalizedPosition(SCROLL_RECT_BOTTOM_RIGHT);
  }
}

void AutoPositionToItem(eng::ScrollView& argScrollRect, eng::LayoutRect& targetItem) {
  AutoPositionToItem(argScrollRect, targetItem, eng::Vector2(0.0f, 0.0f), false);
}

eng::Vector2 AutoPositionToItem(eng::ScrollView& argScrollRect, eng::LayoutRect& targetItem,
                                const eng::Vector2& offset, bool center) {
  eng::Transform* view = argScrollRect.GetTransform();
  if (view == &targetItem) {
    eng::Log::Error(rt::Format(
        "You can not auto position the scroll rect to itself!\nScroll Rect: {0}\nTarget Item:D {1}",
        argScrollRect.Name(), targetItem.Name()));
    return {0.0f, 0.0f};
  }
  if (!targetItem.IsChildOf(view)) {
    eng::Log::Error(
        rt::Format("You can not auto position the scroll rect ({0}) to an item ({1}) that is not a "
                   "child of the scroll rect.",
                   argScrollRect.Name(), targetItem.Name()));
  }
  eng::LayoutRect& content = scroll_rect_extensions_detail::ContentOf(argScrollRect);
  const eng::Vector3 c = view->InverseTransformPoint(content.Position());
  const eng::Vector3 i =
      view->InverseTransformPoint(targetItem.Position() + eng::Vector3(offset.x, offset.y, 0.0f));
  eng::Vector2 size = targetItem.GetRect().Size();
  if (center) {
    if (eng::LayoutRect* viewport = argScrollRect.Viewport()) size = viewport->GetRect().Size();
  }
  eng::Vector2 position(c.x - i.x - size.x * 0.5f, c.y - i.y - size.y * 0.5f);
  const bool horizontal = argScrollRect.Horizontal();
  const bool vertical = argScrollRect.Vertical();
  if (vertical && !horizontal) position.x = 0.0f;
  if (horizontal && !vertical) position.y = 0.0f;
  content.SetAnchoredPosition(position);
  if (argScrollRect.GetMovementType() != eng::ScrollView::MovementType::Unrestricted) {
    const eng::Vector2 normalized = argScrollRect.NormalizedPosition();
    argScrollRect.SetNormalizedPosition(
        eng::Vector2(std::clamp(normalized.x, 0.0f, 1.0f), std::clamp(normalized.y, 0.0f, 1.0f)));
  }
  eng::Canvas::ForceUpdateCanvases();
  return content.AnchoredPosition();
}

bool isItemVisible(eng::ScrollView& argScrollRect, eng::LayoutRect& targetItem) {
  eng::Transform* view = argScrollRect.GetTransform();
  if (view == &targetItem) {
    eng::Log::Warning(rt::Format(
        "Scroll rect checking visibility of itself!\nScroll Rect: {0}\nTarget Item:D {1}",
        argScrollRect.Name(), targetItem.Name()));
    return true;
  }
  if (!targetItem.IsChildOf(view)) {
    eng::Log::Error(
        rt::Format("You can not check for visibility of an item ({0}) that is not a child of the "
                   "scroll rect ({1}).",
                   targetItem.Name(), argScrollRect.Name()));
    return false;
  }
  const eng::LayoutRect* viewRect = eng::LayoutRect::Of(argScrollRect.GetSceneObject());
  if (viewRect == nullptr) return false;
  const auto v = scroll_rect_extensions_detail::WorldBox(*viewRect);
  const auto item = scroll_rect_extensions_detail::WorldBox(targetItem);
  return item.xMin < v.xMax && v.xMin < item.xMax && item.yMin < v.yMax && v.yMin < item.yMax;
}

}  // namespace KVX::ScrollRectExtensions
