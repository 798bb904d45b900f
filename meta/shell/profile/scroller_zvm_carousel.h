// A carousel over the engine's recycling scroller: while it moves it tells its delegate how
// far each visible cell is from its centre (0 at the centre, 1 at the edge of the visible
// area or beyond) so that the delegate can scale, fade or tint it; it snaps only from the end
// of a drag until that snap has ended, so code that scrolls it is never snapped; and it
// reports drag ends and clicks. The delegate's calls and the actions may destroy the
// carousel: it then stops where it is. Main thread only.
#pragma once

#include <functional>

#include "engine/ui/recycling_scroller.h"

namespace eng {
class Transform;
}

namespace ZVM::Shell {

// The cell base of carousel cells (it adds nothing to the scroller's cell).
class View_ZVM_Carousel_Scroller_Cell
    : public eng::Cloneable<View_ZVM_Carousel_Scroller_Cell, eng::RecyclingScrollerCell> {};

class Scroller_ZVM_Carousel;

class ZVMICarouselScrollerDelegate : public eng::IRecyclingScrollerDelegate {
 public:
  virtual void DecorateCellView(Scroller_ZVM_Carousel& scroller,
                                eng::RecyclingScrollerCell& argCellView, float argDistance,
                                int dataIndex, int cellIndex) = 0;
};

class Scroller_ZVM_Carousel : public eng::Cloneable<Scroller_ZVM_Carousel, eng::RecyclingScroller> {
 public:
  ZVMICarouselScrollerDelegate* carouselDelegate() const { return _carouselDelegate; }
  // Also the scroller's own delegate.
  void SetCarouselDelegate(ZVMICarouselScrollerDelegate* value);

  // Decorates every active cell, in the scroller's order, with its distance.
  virtual void DecorateActiveCells();
  // min(half, |p|) / half: p the object's place from the scroll rectangle's centre along the
  // scroll axis, half half the visible size.
  virtual float CalculateElementDistance(const eng::Transform& argObject) const;

  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;
  void OnPointerClick(eng::PointerEventData& eventData) override;

  std::function<void()> onDragEndedAction;
  std::function<void(eng::PointerEventData&)> onPointerClickAction;

 protected:
  void Initialize() override;
  void ScrollerUpdate() override;
  void OnSnapTweenEnded(bool tweenComplete, const TweenStep& step) override;

 private:
  ZVMICarouselScrollerDelegate* _carouselDelegate = nullptr;
};

}  // namespace ZVM::Shell
