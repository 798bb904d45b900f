// Scroll-view positioning: reset to an edge, bring an item into view, and the visibility
// test. Normalised positions: x horizontal, y vertical.
#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"

namespace KVX::ScrollRectExtensions {

inline const eng::Vector2 SCROLL_RECT_TOP_LEFT{0.0f, 1.0f};
inline const eng::Vector2 SCROLL_RECT_BOTTOM_RIGHT{1.0f, 0.0f};

void ResetToTop(eng::ScrollView& argScrollRect);
void ResetToBottom(eng::ScrollView& argScrollRect);
void ResetToLeft(eng::ScrollView& argScrollRect);
void ResetToRight(eng::ScrollView& argScrollRect);
void ResetToBeginning(eng::ScrollView& argScrollRect);
void ResetToEnd(eng::ScrollView& argScrollRect);
void AutoPositionToItem(eng::ScrollView& argScrollRect, eng::LayoutRect& targetItem);
// Moves the content so that the item comes into view; the content's new anchored position.
eng::Vector2 AutoPositionToItem(eng::ScrollView& argScrollRect, eng::LayoutRect& targetItem,
                                const eng::Vector2& offset, bool center);
// Strict overlap of the item's and the view's own rectangles.
bool isItemVisible(eng::ScrollView& argScrollRect, eng::LayoutRect& targetItem);

}  // namespace KVX::ScrollRectExtensions
