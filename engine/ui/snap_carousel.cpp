/*
 * Turns the content's horizontal offset into a panel index and back, and moves the content so that
 * it rests on a panel. A drag's end and GoToPanel both set a target; a slide is then advanced in
 * LateUpdate, while a jump is finished on the spot. The centred index follows the content as it
 * moves, but the selected index changes only on arrival. Listeners run in the middle of these
 * steps, so state is written before they are called.
 */
#include "engine/ui/snap_carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"

namespace eng {

ScrollView* SnapCarousel::View() {
  if (!scroll_view_) scroll_view_ = GetSceneObject()->GetComponent<ScrollView>();
  return scroll_view_.Get();
}

LayoutRect* SnapCarousel::ContentRect() {
  ScrollView* view = View();
  return view ? view->Content() : nullptr;
}

int SnapCarousel::PanelCount() const {
  // View caches the scroll view on first use, so even this const count has to reach it through a
  // non-const pointer.
  auto* self = const_cast<SnapCarousel*>(this);
  LayoutRect* content = self->ContentRect();
  if (!content) return 0;
  int count = 0;
  for (SceneObject* child : content->GetSceneObject()->Children()) count += child->ActiveSelf();
  return count;
}

float SnapCarousel::PanelWidth() const {
  auto* self = const_cast<SnapCarousel*>(this);
  LayoutRect* content = self->ContentRect();
  if (!content) return 0.0f;
  for (SceneObject* child : content->GetSceneObject()->Children()) {
    if (!child->ActiveSelf()) continue;
    if (LayoutRect* rect = LayoutRect::Of(child)) return rect->Size().x;
  }
  return 0.0f;
}

int SnapCarousel::NearestPanel() {
  const int count = PanelCount();
  const float width = PanelWidth();
  LayoutRect* content = ContentRect();
  if (count == 0 || width <= 0.0f || !content) return 0;
  // Panel i is centred at x = -i * width. With a width of 300 and x at -460 the quotient is 1.53,
  // which rounds to panel 2; the clamp covers a content pulled past either end.
  const int index = static_cast<int>(std::lround(-content->AnchoredPosition().x / width));
  return std::clamp(index, 0, count - 1);
}

void SnapCarousel::Place(float x) {
  LayoutRect* content = ContentRect();
  if (!content) return;
  content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

bool SnapCarousel::UpdateCentered() {
  const int nearest = NearestPanel();
  if (nearest == centered_) return true;
  centered_ = nearest;
  // Taken before the listeners run, since afterwards this object may be gone and its members
  // unreadable.
  const ObjPtr<SnapCarousel> self(this);
  on_centered_.Invoke(nearest, selected_);
  return self.IsAlive();
}

void SnapCarousel::GoToPanel(int index, bool slide) {
  const int count = PanelCount();
  if (count == 0) return;
  target_ = std::clamp(index, 0, count - 1);
  // Leftover scroll movement would pull against the slide or shift the content after a jump.
  if (ScrollView* view = View()) view->StopMovement();
  const float to = -static_cast<float>(target_) * PanelWidth();
  if (slide && slideTime > 0.0f) {
    LayoutRect* content = ContentRect();
    from_ = content ? content->AnchoredPosition().x : 0.0f;
    to_ = to;
    elapsed_ = 0.0f;
    sliding_ = true;
    return;
  }
  sliding_ = false;
  Place(to);
  // Set before UpdateCentered, so that a centred event raised by the jump already carries the new
  // selected index.
  selected_ = target_;
  if (!UpdateCentered()) return;
  on_selected_.Invoke(selected_);
}

void SnapCarousel::OnBeginDrag(PointerEventData& /*data*/) {
  sliding_ = false;
  on_selecting_.Invoke(selected_);
}

void SnapCarousel::OnEndDrag(PointerEventData& /*data*/) {
  GoToPanel(NearestPanel(), true);
}

void SnapCarousel::LateUpdate() {
  const ObjPtr<SnapCarousel> self(this);
  if (sliding_) {
    elapsed_ += Time::DeltaTime();
    // Capped at 1 so that a long frame ends the slide instead of running past the target.
    const float t = std::min(1.0f, elapsed_ / slideTime);
    Place(from_ + (to_ - from_) * EvaluateEase(slideEase, t));
    if (t >= 1.0f) {
      sliding_ = false;
      selected_ = target_;
      if (!UpdateCentered()) return;
      on_selected_.Invoke(selected_);
      return;
    }
  }
  UpdateCentered();
}

void SnapCarousel::RemapReferences(const ObjectRemap& remap) {
  remap.Remap(scroll_view_);
}

}  // namespace eng
