/*
 * Keeps a scroll view's content resting on one of its children. The state is two indices: the
 * panel stood on and the panel being snapped to, the latter -1 when no snap runs. Drags, toggles
 * and calls that move with a snap meet in SnapTo, which sets the target; LateUpdate then eases the
 * content there and hands the index over to the centred one. JumpToPanel skips the easing and sets
 * the centred index directly. Listeners may destroy the view, so the code checks a handle to
 * itself before going on after the events that it follows with more work.
 */
#include "engine/ui/snap_page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace eng {

ScrollView* SnapPageView::Scroll() const {
  return GetSceneObject()->GetComponent<ScrollView>();
}

LayoutRect* SnapPageView::Content() const {
  ScrollView* scroll = Scroll();
  return scroll ? scroll->Content() : nullptr;
}

int SnapPageView::PanelCount() const {
  LayoutRect* content = Content();
  return content ? content->GetSceneObject()->ChildCount() : 0;
}

SceneObject* SnapPageView::Panel(int index) const {
  if (index < 0 || index >= PanelCount()) return nullptr;
  return Content()->GetSceneObject()->GetChild(index);
}

float SnapPageView::PanelWidth() const {
  // A panel's width is the viewport's, not that of the child itself, as LayOut gives the children
  // this width.
  ScrollView* scroll = Scroll();
  LayoutRect* viewport = scroll ? scroll->Viewport() : nullptr;
  return viewport ? viewport->Size().x : 0.0f;
}

// The content's anchored x that centres the panel.
float SnapPageView::PositionOf(int index) const {
  return -PanelWidth() * static_cast<float>(index);
}

int SnapPageView::NearestPanel() const {
  LayoutRect* content = Content();
  const float width = PanelWidth();
  const int count = PanelCount();
  // -1 means there is no panel to name. A viewport without width gives 0 instead, which also keeps
  // the division below from a zero divisor.
  if (!content || count == 0) return -1;
  if (width <= 0.0f) return 0;
  const int nearest = static_cast<int>(std::lround(-content->AnchoredPosition().x / width));
  return std::clamp(nearest, 0, count - 1);
}

bool SnapPageView::AddPanel(SceneObject* panel) {
  LayoutRect* content = Content();
  if (!content || !panel) return false;
  panel->SetParent(content->GetSceneObject(), false);
  panel->SetAsLastSibling();
  LayOut();
  return true;
}

void SnapPageView::RemovePanel(int index) {
  const int count = PanelCount();
  if (index < 0 || index >= count) return;
  SceneObject* panel = Panel(index);
  // Detached first, so that the counts and the layout below no longer include it.
  panel->SetParent(nullptr);
  DestroyImmediate(panel);
  // Panels behind the removed one move down a place. When the last panel was centred, the index
  // must also drop to stay in range: removing the only panel takes it from 0 to -1. Removing a
  // centred panel in the middle keeps the index, which now names its successor.
  if (centered_panel_ > index || centered_panel_ >= count - 1) --centered_panel_;
  // A snap towards the removed panel is dropped; one towards a later panel goes on under the new
  // index.
  if (target_panel_ == index) {
    target_panel_ = -1;
  } else if (target_panel_ > index) {
    --target_panel_;
  }
  LayOut();
  // With no snap running nothing else would move the content to the centred panel's new place.
  if (centered_panel_ >= 0 && target_panel_ < 0) {
    if (LayoutRect* content = Content()) {
      content->SetAnchoredPosition({PositionOf(centered_panel_), content->AnchoredPosition().y});
    }
  }
}

void SnapPageView::RemoveFromBack() {
  RemovePanel(PanelCount() - 1);
}

void SnapPageView::LayOut() {
  LayoutRect* content = Content();
  if (!content) return;
  const float width = PanelWidth();
  const int count = PanelCount();
  // LateUpdate compares this with the current width to know when the layout is stale. It starts at
  // -1, so even a width of 0 counts as a change.
  laid_width_ = width;
  // The content spans all panels from the viewport's left edge; each panel fills one width.
  content->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, content->AnchoredPosition(),
                     {width * static_cast<float>(count), 0});
  for (int i = 0; i < count; ++i) {
    if (auto* rect = Panel(i)->GetComponent<LayoutRect>()) {
      rect->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {width * static_cast<float>(i), 0}, {width, 0});
    }
  }
}

void SnapPageView::Setup() {
  LayoutRect* content = Content();
  if (!content) return;
  LayOut();
  const int count = PanelCount();
  // Reset before the count check, so that a view without panels reports -1.
  target_panel_ = -1;
  centered_panel_ = -1;
  if (count == 0) return;
  JumpToPanel(std::clamp(starting_panel_, 0, count - 1));
}

void SnapPageView::JumpToPanel(int index) {
  LayoutRect* content = Content();
  if (!content || index < 0 || index >= PanelCount()) return;
  if (ScrollView* scroll = Scroll()) scroll->StopMovement();
  content->SetAnchoredPosition({PositionOf(index), content->AnchoredPosition().y});
  target_panel_ = -1;
  rolling_ = false;
  centered_panel_ = index;
  SyncToggle(index);
}

void SnapPageView::GoToPanel(int index) {
  SnapTo(index, false);
}

void SnapPageView::RollToPanel(int index) {
  SnapTo(index, true);
}

void SnapPageView::SnapTo(int index, bool roll) {
  if (index < 0 || index >= PanelCount()) return;
  // The selected event comes before any state changes, and its listener may destroy the view.
  ObjPtr<SnapPageView> self(this);
  on_panel_selected_.Invoke(index);
  if (!self) return;
  if (ScrollView* scroll = Scroll()) scroll->StopMovement();
  target_panel_ = index;
  rolling_ = roll;
  snap_velocity_ = 0.0f;
  SyncToggle(index);
}

void SnapPageView::GoToPreviousPanel() {
  const int count = PanelCount();
  if (count == 0) return;
  // During a snap the step counts from its target, so quick repeated calls keep moving back.
  // Adding the count avoids a negative remainder: from 0 of 3 panels, (0 - 1 + 3) % 3 is 2.
  const int current = target_panel_ >= 0 ? target_panel_ : std::max(centered_panel_, 0);
  GoToPanel((current - 1 + count) % count);
}

void SnapPageView::SetPagination(ToggleGroup* group) {
  // The old hooks go first; otherwise pairing the same group again would leave two listeners on a
  // toggle.
  UnhookToggles();
  pagination_ = group;
  if (!group) return;
  for (const ObjPtr<Toggle>& toggle : group->Toggles()) {
    // Skipped toggles take no index, so the third toggle stands for panel 1 when the second is
    // disabled.
    if (!toggle || !toggle->Enabled()) continue;
    hooked_.push_back(toggle);
    ObjPtr<SnapPageView> self(this);
    ObjPtr<Toggle> which = toggle;
    UIEvent<bool>::Listener hook = [self, which](bool on) {
      if (SnapPageView* view = self.Get();
          view && on && !view->syncing_ && view->toggle_navigation_) {
        for (size_t i = 0; i < view->hooked_.size(); ++i) {
          const int index = static_cast<int>(i);
          // The toggle of the panel the view stands on asks for nothing.
          if (view->hooked_[i] != which ||
              (index == view->centered_panel_ && view->target_panel_ < 0))
            continue;
          view->GoToPanel(index);
        }
      }
    };
    toggle->OnValueChanged().AddListener(hook);
    // Kept at the same index as its toggle in hooked_, because UnhookToggles needs the same
    // listener object to remove it.
    hooks_.push_back(hook);
  }
  SyncToggle(centered_panel_);
}

void SnapPageView::UnhookToggles() {
  for (size_t i = 0; i < hooked_.size(); ++i) {
    if (Toggle* toggle = hooked_[i].Get()) toggle->OnValueChanged().RemoveListener(hooks_[i]);
  }
  hooked_.clear();
  hooks_.clear();
}

void SnapPageView::SyncToggle(int index) {
  if (index < 0 || index >= static_cast<int>(hooked_.size())) return;
  Toggle* toggle = hooked_[static_cast<size_t>(index)].Get();
  if (!toggle || toggle->IsOn()) return;
  // Marks the change as the view's own, so the hook doesn't answer it with another GoToPanel. The
  // toggle's other listeners are still told, and one of them may destroy the view.
  syncing_ = true;
  ObjPtr<SnapPageView> self(this);
  toggle->SetIsOn(true);
  if (self) syncing_ = false;
}

void SnapPageView::OnBeginDrag(PointerEventData&) {
  // The finger takes over from a running snap. The centred index stays, as OnEndDrag measures the
  // swipe from it.
  target_panel_ = -1;
  rolling_ = false;
  if (LayoutRect* content = Content()) drag_start_x_ = content->AnchoredPosition().x;
  on_begin_drag_.Invoke();
}

void SnapPageView::OnEndDrag(PointerEventData&) {
  ObjPtr<SnapPageView> self(this);
  on_end_drag_.Invoke();
  if (!self) return;
  LayoutRect* content = Content();
  const int count = PanelCount();
  if (!content || count == 0) return;
  const float moved = content->AnchoredPosition().x - drag_start_x_;
  const float width = PanelWidth();
  const int from = centered_panel_ < 0 ? NearestPanel() : centered_panel_;
  int target = NearestPanel();
  // A short swipe still turns the page. With a width of 400 and a threshold of 0.1, a move from
  // -400 to -460 is past 40 units yet still nearest to panel 1, so the target becomes 2. A drag
  // that already reached another panel keeps the nearest one.
  if (width > 0.0f && std::fabs(moved) > swipe_threshold_ * width && target == from) {
    target = std::clamp(from + (moved < 0.0f ? 1 : -1), 0, count - 1);
  }
  GoToPanel(target);
}

void SnapPageView::Start() {
  if (PanelCount() > 0 && centered_panel_ < 0) Setup();
}

void SnapPageView::LateUpdate() {
  ObjPtr<SnapPageView> self(this);
  LayoutRect* content = Content();
  ScrollView* scroll = Scroll();
  // Relaying waits until the drag is over, so the panels don't change under the finger. A running
  // snap needs no correction here, as its goal is worked out anew below.
  if (content && std::fabs(PanelWidth() - laid_width_) > 0.5f &&
      !(scroll && scroll->IsDragging())) {
    LayOut();
    if (target_panel_ < 0 && centered_panel_ >= 0) {
      content->SetAnchoredPosition({PositionOf(centered_panel_), content->AnchoredPosition().y});
    }
  }
  if (content && target_panel_ >= 0 && target_panel_ < PanelCount()) {
    if (ScrollView* scroll = Scroll()) scroll->StopMovement();
    const float goal = PositionOf(target_panel_);
    float x = Mathf::SmoothDamp(content->AnchoredPosition().x, goal, snap_velocity_, snap_time_,
                                1e9f, Time::UnscaledDeltaTime());
    // Smoothing only approaches the goal, so half a unit counts as arrival and x is set exactly.
    const bool arrived = std::fabs(x - goal) < 0.5f;
    if (arrived) x = goal;
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    if (arrived) {
      const int index = target_panel_;
      const int old = centered_panel_;
      // Cleared before the events, so that a listener can start a new snap. The pre-centred
      // listeners still see the old CenteredPanel.
      target_panel_ = -1;
      on_panel_pre_centered_.Invoke(index, old);
      if (!self) return;
      centered_panel_ = index;
      on_panel_centered_.Invoke(index, old);
      if (!self) return;
    }
  }
  RunTransitions();
}

void SnapPageView::RunTransitions() {
  LayoutRect* content = Content();
  // Without listeners the walk over the panels is skipped.
  if (!content ||
      on_transition_effect_.ListenerCount() + on_transition_effect_.GetPersistentEventCount() ==
          0) {
    return;
  }
  ObjPtr<SnapPageView> self(this);
  const float x = content->AnchoredPosition().x;
  // The handle is tested before PanelCount, so a listener that destroys the view ends the loop.
  // With a width of 400 and x at -500, panel 1 is given -100: it sits 100 units left of the
  // centre.
  for (int i = 0; self && i < PanelCount(); ++i) {
    on_transition_effect_.Invoke(Panel(i), x - PositionOf(i));
  }
}

void SnapPageView::OnDestroy() {
  UnhookToggles();
}

void SnapPageView::RemapReferences(const ObjectRemap& remap) {
  Component::RemapReferences(remap);
  remap.Remap(pagination_);
  // Dropped without RemoveListener: entries carried over from the copied view name that view's
  // hooks, not ones of this view.
  hooked_.clear();
  hooks_.clear();
}

}  // namespace eng
