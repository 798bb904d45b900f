// A row view of a leaderboard list on the recycling scroller: a content container that moves
// (rank changes slide it), a canvas group that fades the row, and a refresh action called
// after every refresh. Concrete rows show an entry (SetData) and a rank (SetRankLabelValue).
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/recycling_scroller.h"
#include "meta/leagues/leagues/base_zvm_leaderboard_entry.h"

namespace eng {
class CanvasGroup;
class LayoutElement;
class LayoutRect;
}  // namespace eng

namespace ZVM::Leagues {

class Base_ZVM_Leaderboard_Scroller_Cell_View : public eng::RecyclingScrollerCell {
 public:
  using RefreshAction = std::function<void(Base_ZVM_Leaderboard_Scroller_Cell_View&)>;

  eng::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }
  eng::LayoutElement* layoutElement() const { return _layoutElement.Get(); }
  const eng::Vector2& currentContentContainerAnchoredPositionOffset() const {
    return currentOffset_;
  }

  // The scroller's refresh, then the refresh action.
  void RefreshCellView() override;
  void SetRefreshAction(RefreshAction action) { onRefresh = std::move(action); }
  // The content takes the size along the scroll axis.
  virtual void OnCellViewLayoutSizeChanged(eng::RecyclingScroller::Direction direction, float size);
  virtual void SetData(const Base_ZVM_Leaderboard_Entry& entry) = 0;
  virtual void SetRankLabelValue(int rank) = 0;
  virtual void SetContentContainerSize(eng::RecyclingScroller::Direction direction, float size);
  virtual void OnWillHide() {}
  void SetCanvasGroupAlpha(float alpha);
  // The content at its recorded place plus the offset.
  void SetContentAnchoredPositionOffset(const eng::Vector2& offset);
  // The content's world rectangle (lower-left corner, width, height).
  eng::Rect GetContentContainerWorldSpaceRect() const;

  eng::ObjPtr<eng::CanvasGroup> _canvasGroup;
  eng::ObjPtr<eng::LayoutElement> _layoutElement;
  eng::ObjPtr<eng::LayoutRect> contentContainer;
  RefreshAction onRefresh;
  eng::Vector2 defaultContentContainerAnchoredPosition{0.0f, 0.0f};

 protected:
  // Records the content's place (when it wakes).
  void OnCreate() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::Vector2 currentOffset_{0.0f, 0.0f};
  bool recorded_ = false;
};

}  // namespace ZVM::Leagues
