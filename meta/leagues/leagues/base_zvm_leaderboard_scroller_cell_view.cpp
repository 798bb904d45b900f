/*
 * Keeps a row's content container movable and resizable, and runs a hook after the row's refresh.
 * The container's resting position is recorded once, on creation or on the first offset call that
 * finds a container, and offsets are measured from that record. The container and canvas group may
 * be unset, in which case the setters leave the scene untouched.
 */
#include "meta/leagues/leagues/base_zvm_leaderboard_scroller_cell_view.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/extensions/rect_transform_extensions.h"

namespace ZVM::Leagues {

void Base_ZVM_Leaderboard_Scroller_Cell_View::OnCreate() {
  if (eng::LayoutRect* content = contentContainer.Get()) {
    defaultContentContainerAnchoredPosition = content->AnchoredPosition();
    recorded_ = true;
  }
}

void Base_ZVM_Leaderboard_Scroller_Cell_View::RefreshCellView() {
  eng::RecyclingScrollerCell::RefreshCellView();
  if (onRefresh) {
    // The call runs on a copy, so an action that replaces onRefresh on this row doesn't destroy
    // the function object while it is still running.
    const RefreshAction action = onRefresh;
    action(*this);
  }
}

void Base_ZVM_Leaderboard_Scroller_Cell_View::OnCellViewLayoutSizeChanged(
    eng::RecyclingScroller::Direction direction, float size) {
  SetContentContainerSize(direction, size);
}

void Base_ZVM_Leaderboard_Scroller_Cell_View::SetContentContainerSize(
    eng::RecyclingScroller::Direction direction, float size) {
  eng::LayoutRect* content = contentContainer.Get();
  if (content == nullptr) return;
  const eng::Vector2 now = content->SizeDelta();
  content->SetSizeDelta(direction == eng::RecyclingScroller::Direction::Horizontal
                            ? eng::Vector2(size, now.y)
                            : eng::Vector2(now.x, size));
}

void Base_ZVM_Leaderboard_Scroller_Cell_View::SetCanvasGroupAlpha(float alpha) {
  if (eng::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void Base_ZVM_Leaderboard_Scroller_Cell_View::SetContentAnchoredPositionOffset(
    const eng::Vector2& offset) {
  eng::LayoutRect* content = contentContainer.Get();
  // Covers a container that was unset in OnCreate; the flag stops an already shifted position from
  // being taken as the resting place.
  if (content != nullptr && !recorded_) {
    defaultContentContainerAnchoredPosition = content->AnchoredPosition();
    recorded_ = true;
  }
  // Stored even without a container. Offsets replace each other: from a rest of x = 10, offsets 5
  // and then 8 put the content at 18, not 23.
  currentOffset_ = offset;
  if (content != nullptr) {
    content->SetAnchoredPosition(
        eng::Vector2(defaultContentContainerAnchoredPosition.x + offset.x,
                     defaultContentContainerAnchoredPosition.y + offset.y));
  }
}

eng::Rect Base_ZVM_Leaderboard_Scroller_Cell_View::GetContentContainerWorldSpaceRect() const {
  const eng::LayoutRect* content = contentContainer.Get();
  return content != nullptr ? KVX::RectTransformExtensions::GetWorldSpaceRect(*content)
                            : eng::Rect();
}

void Base_ZVM_Leaderboard_Scroller_Cell_View::RemapReferences(const eng::ObjectRemap& remap) {
  eng::RecyclingScrollerCell::RemapReferences(remap);
  remap.Remap(_canvasGroup);
  remap.Remap(_layoutElement);
  remap.Remap(contentContainer);
}

}  // namespace ZVM::Leagues
