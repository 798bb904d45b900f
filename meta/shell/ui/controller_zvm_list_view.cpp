/*
 * Builds scrolling lists of rows from shared models, once for each layout of the view, and keeps
 * the copies in step. The controller passes calls on to its layouts; a layout finds the prefab for
 * a model's view type, instantiates a row and fills it from the model. Because the rows of all
 * layouts share the models, an edit changes the model once and then repopulates its rows.
 * Collapsible sections animate their height, alpha and arrow, and the search filter switches rows
 * and headers on and off. Callbacks and row code may destroy the list, so many methods hold an
 * object pointer to themselves and test it before going on.
 */
#include "meta/shell/ui/controller_zvm_list_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/regex.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"

namespace ZVM::Shell {

namespace controller_zvm_list_view {

using Easing = KVX::KVXTweenerBase::TweenEasing;
using KVX::Animations::KVXGenericTweener;

// Runs step with an eased progress from 0 to 1. The result is null when the tween has already
// finished, so callers must accept a null handle.
std::shared_ptr<KVX::KVXTweenerBase> StartTween(std::function<void(float)> step, float duration,
                                                Easing easing, std::function<void()> onComplete) {
  // Without a tween manager nothing would run the tween: it ends at once.
  if (!KVX::KVXTweenManager::instance()) {
    // Progress 1 puts the target at its final value, and the completion follows it just as it
    // would after a real tween.
    step(1.0f);
    if (onComplete) onComplete();
    return nullptr;
  }
  auto tween = std::make_shared<KVXGenericTweener>(
      KVXGenericTweener::TweenAction(std::move(step)), duration, 0.0f, easing,
      onComplete ? KVX::KVXTweenerBase::OnTweenCompletedCallback(std::move(onComplete))
                 : KVX::KVXTweenerBase::OnTweenCompletedCallback());
  tween->Start();
  return tween;
}

// For example, from 120 to 0 at 0.25 gives 90.
float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// World-space top and bottom of a rectangle (y up).
struct Span {
  float top = 0.0f;
  float bottom = 0.0f;
};
// Takes the extremes over the corners instead of relying on their order: corner heights 10, 40, 40
// and 10 give top 40 and bottom 10.
Span WorldSpan(const eng::LayoutRect& rect) {
  const auto corners = rect.WorldCorners();
  Span span{corners[0].y, corners[0].y};
  for (const auto& corner : corners) {
    span.top = std::max(span.top, corner.y);
    span.bottom = std::min(span.bottom, corner.y);
  }
  return span;
}

// A null model gives false, since a dynamic_cast of a null pointer is null.
bool IsSetting(const Base_ZVM_List_View_Entry_Model* model) {
  return dynamic_cast<const Base_ZVM_List_View_Entry_Model_Setting*>(model) != nullptr;
}

// No pattern means a match. That covers an empty search as well as a pattern that could not be
// created.
bool Matches(const std::optional<rt::Regex>& pattern, const std::string& text) {
  return !pattern || pattern->IsMatch(text);
}

}  // namespace controller_zvm_list_view

using namespace controller_zvm_list_view;

// Collapsible sections.

const eng::Vector3 Container_ZVM_List_View_Collapsible::ARROW_EXPANDED{0.0f, 0.0f, 0.0f};
// Differs from the expanded angle only in z, so the tween turns the arrow within its plane and
// passes 90 degrees halfway.
const eng::Vector3 Container_ZVM_List_View_Collapsible::ARROW_COLLAPSED{0.0f, 0.0f, 180.0f};

// Adds up the minimum heights of the active children, so hidden rows take no room: rows of 40, 60
// (hidden) and 50 give 90. It reads the rows and not the section's own height, which is why it
// also works while the section is collapsed to 0.
float Container_ZVM_List_View_Collapsible::ContainerHeight() const {
  float height = 0.0f;
  for (eng::SceneObject* child : GetSceneObject()->Children()) {
    if (!child->ActiveSelf()) continue;
    if (const eng::LayoutRect* rect = eng::LayoutRect::Of(child))
      height += eng::LayoutUtility::GetMinHeight(*rect);
  }
  return height;
}

void Container_ZVM_List_View_Collapsible::SetHeight(float height) {
  if (!layoutElement) return;
  layoutElement->SetMinHeight(height);
  // The preferred height too, so the list's layout gives the section that height whatever its
  // rows ask for.
  layoutElement->SetPreferredHeight(height);
}

void Container_ZVM_List_View_Collapsible::SetArrow(const eng::Vector3& euler) {
  if (arrow) arrow->SetLocalEulerAngles(euler);
}

// The list is moved out and cleared before the tweens are removed, so code reached from a removal
// does not meet a list that is being walked. Null entries come from tweens that ended at once.
void Container_ZVM_List_View_Collapsible::StopTweens() {
  const auto tweens = std::move(tweens_);
  tweens_.clear();
  for (const auto& tween : tweens) {
    if (tween) tween->Remove(false, false);
  }
}

// Changing a pivot alone would shift the rectangle, so the anchored position moves by the pivot
// change times the size. With a height of 1000 and y at 200, going from pivot 1 to 0 gives 200 -
// 1000 = -800 and the content stays where it was. The pivot then decides which edge holds still
// when the height changes.
void Container_ZVM_List_View_Collapsible::SetContentPivotKeepingPosition(
    const eng::Vector2& pivot) {
  if (!listView || listView->scrollRect() == nullptr) return;
  eng::LayoutRect* content = listView->scrollRect()->Content();
  if (content == nullptr) return;
  const eng::Vector2 size = content->Size();
  const eng::Vector2 old = content->Pivot();
  eng::Vector2 position = content->AnchoredPosition();
  position.x += (pivot.x - old.x) * size.x;
  position.y += (pivot.y - old.y) * size.y;
  content->SetPivot(pivot);
  content->SetAnchoredPosition(position);
}

void Container_ZVM_List_View_Collapsible::Animate(float fromAlpha, float toAlpha,
                                                  const eng::Vector3& fromArrow,
                                                  const eng::Vector3& toArrow, float fromHeight,
                                                  float toHeight,
                                                  std::function<void()> onComplete) {
  // Tweens of an earlier collapse or expand would write the same alpha, angle and height, so they
  // go first.
  StopTweens();
  isTweenInProgress = true;
  // The steps can run after the section is destroyed; they test this pointer instead of using
  // this.
  const eng::ObjPtr<Container_ZVM_List_View_Collapsible> self(this);
  tweens_.push_back(StartTween(
      [self, fromAlpha, toAlpha](float t) {
        if (self && self->canvasGroup) self->canvasGroup->SetAlpha(Lerp(fromAlpha, toAlpha, t));
      },
      COLLAPSE_TWEEN_DURATION, Easing::IOSEaseInOut, nullptr));
  tweens_.push_back(StartTween(
      [self, fromArrow, toArrow](float t) {
        if (self)
          self->SetArrow({Lerp(fromArrow.x, toArrow.x, t), Lerp(fromArrow.y, toArrow.y, t),
                          Lerp(fromArrow.z, toArrow.z, t)});
      },
      COLLAPSE_TWEEN_DURATION, Easing::IOSEaseInOut, nullptr));
  // Only the height tween reports completion, and it is started last. When there is no tween
  // manager each tween finishes inside StartTween, so alpha and arrow are already final when
  // onComplete runs.
  tweens_.push_back(StartTween(
      [self, fromHeight, toHeight](float t) {
        if (self && self->layoutElement) self->SetHeight(Lerp(fromHeight, toHeight, t));
      },
      COLLAPSE_TWEEN_DURATION, Easing::IOSEaseInOut,
      [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->isTweenInProgress = false;
        if (onComplete) onComplete();
      }));
}

// Closes the section from its measured height down to 0. The rows stay active; they are only faded
// and squeezed by the layout.
void Container_ZVM_List_View_Collapsible::Collapse(bool instant) {
  isCollapsed = true;
  const float height = ContainerHeight();
  SetHeight(height);
  // Input is cut at once, not at the end of the fade, so a row cannot be pressed while it
  // disappears.
  if (canvasGroup) canvasGroup->SetInteractable(false);
  if (instant) {
    // A running expand would otherwise overwrite the final values set below.
    StopTweens();
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    SetArrow(ARROW_COLLAPSED);
    SetHeight(0.0f);
    return;
  }
  Animate(1.0f, 0.0f, ARROW_EXPANDED, ARROW_COLLAPSED, height, 0.0f, nullptr);
}

// Opens the section to the height of its active rows. While it grows, the content pivot is placed
// so that only one side of the list moves, and it goes back to the top afterwards.
void Container_ZVM_List_View_Collapsible::Expand(bool instant) {
  isCollapsed = false;
  const float target = ContainerHeight();
  if (canvasGroup) canvasGroup->SetInteractable(true);
  // The part of the list beyond the section, seen from the viewport's centre, moves as the
  // section grows; the part on the near side stays.
  if (listView && listView->CanScroll()) {
    eng::ScrollView* scroll = listView->scrollRect();
    const eng::LayoutRect* viewport = scroll->Viewport();
    const eng::LayoutRect* own = eng::LayoutRect::Of(GetSceneObject());
    if (viewport != nullptr && own != nullptr) {
      // Example: a section from 900 to 800 has its centre at 850, a viewport from 600 to 0 at 300,
      // so the section is above. Pivot y 0 then holds the bottom of the content and the growth
      // pushes upward; otherwise pivot y 1 holds the top.
      const Span section = WorldSpan(*own);
      const Span view = WorldSpan(*viewport);
      const bool above = (section.top + section.bottom) / 2.0f > (view.top + view.bottom) / 2.0f;
      SetContentPivotKeepingPosition(above ? eng::Vector2{0.5f, 0.0f} : eng::Vector2{0.5f, 1.0f});
    }
  }
  if (instant) {
    StopTweens();
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    SetArrow(ARROW_EXPANDED);
    SetHeight(target);
    // Comes after SetHeight, as the pivot chosen above has to be in force when the height changes.
    SetContentPivotKeepingPosition({0.5f, 1.0f});
    return;
  }
  const eng::ObjPtr<Container_ZVM_List_View_Collapsible> self(this);
  // The top pivot returns only when the height tween completes; restoring it earlier would let the
  // rest of the growth move the other side of the list.
  Animate(0.0f, 1.0f, ARROW_COLLAPSED, ARROW_EXPANDED, 0.0f, target, [self] {
    if (self) self->SetContentPivotKeepingPosition({0.5f, 1.0f});
  });
}

// Measures again through an instant expand, which also ends a running animation. A collapsed
// section is skipped, because Expand would open it; it is measured when it is next expanded.
void Container_ZVM_List_View_Collapsible::RecalculateContainerHeight() {
  if (!isCollapsed) Expand(true);
}

void Container_ZVM_List_View_Collapsible::OnDestroy() {
  StopTweens();
}

void Container_ZVM_List_View_Collapsible::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(layoutElement);
  remap.Remap(canvasGroup);
  remap.Remap(arrow);
  remap.Remap(listView);
}

// Elements.

void Elements_ZVM_List_View::BuildPrefabsByType() {
  // The lookup is built once per layout, so prefabs added to the list after the first AddEntries
  // are not found.
  if (prefabsByTypeBuilt_) return;
  prefabsByTypeBuilt_ = true;
  for (const eng::ObjPtr<Base_ZVM_List_View_Entry>& prefab : viewElementPrefabs) {
    if (!prefab) continue;
    const std::string type(prefab->viewType());
    // The first prefab of a type wins; a later one is logged and ignored.
    if (viewPrefabsByType.count(type) != 0) {
      KVX::KVXLogger::LogError(
          rt::Format("Prefab of type {0} already exists. Only one prefab of each type should be in "
                     "the list of view element prefabs.",
                     type));
      continue;
    }
    viewPrefabsByType.emplace(type, prefab);
  }
}

// Works in two passes: all rows are instantiated and recorded, then filled, so every row exists by
// the time the first one is populated. The row list is replaced, not extended, so it tracks the
// rows of the latest call.
void Elements_ZVM_List_View::AddEntries(const std::vector<ListViewEntryModelPtr>& entries) {
  BuildPrefabsByType();
  eng::LayoutRect* content = _scrollRect ? _scrollRect->Content() : nullptr;
  // Rows go under the scroll content, or directly under the layout's own object when there is
  // none.
  eng::SceneObject* parent = content != nullptr ? content->GetSceneObject() : GetSceneObject();
  std::vector<eng::ObjPtr<Base_ZVM_List_View_Entry>> views;
  views.reserve(entries.size());
  for (const ListViewEntryModelPtr& model : entries) {
    if (!model) {
      // An empty slot keeps views and entries aligned: for models A, null, B the third view still
      // gets the third model. The same holds below for a type without a prefab.
      views.emplace_back();
      continue;
    }
    const auto found = viewPrefabsByType.find(model->viewType());
    if (found == viewPrefabsByType.end() || !found->second) {
      KVX::KVXLogger::LogError(
          rt::Format("Could not find prefab that matches type {0}.", model->viewType()));
      views.emplace_back();
      continue;
    }
    views.emplace_back(eng::InstantiateComponent(found->second.Get(), parent, false));
  }
  _entryViews = views;
  const eng::ObjPtr<Elements_ZVM_List_View> self(this);
  // Walks the local vector, since filling a row runs row code that may change _entryViews or
  // destroy this layout.
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (Base_ZVM_List_View_Entry* view = views[i].Get()) view->PopulateWithData(entries[i]);
    if (!self) return;
  }
}

// The member is emptied before the rows are destroyed, so code that runs during the destruction no
// longer finds them here.
void Elements_ZVM_List_View::ClearEntries() {
  const auto views = std::move(_entryViews);
  _entryViews.clear();
  for (const auto& view : views) {
    if (view) eng::Destroy(view->GetSceneObject());
  }
}

// Iterates over a copy, so the action may add or clear rows. Each pointer is tested when its turn
// comes, which skips rows destroyed by an earlier action.
void Elements_ZVM_List_View::ForEachEntryView(const EntryViewAction& entryViewAction) {
  if (!entryViewAction || _entryViews.empty()) return;
  const eng::ObjPtr<Elements_ZVM_List_View> self(this);
  const auto views = _entryViews;
  for (const auto& view : views) {
    if (view) entryViewAction(view.Get());
    if (!self) return;
  }
}

void Elements_ZVM_List_View::Refresh() {
  ForEachEntryView([](Base_ZVM_List_View_Entry* view) { view->Refresh(); });
}

// Brings the rows up to date with their models when the layout becomes active again; before the
// first AddEntries there is nothing to refresh.
void Elements_ZVM_List_View::OnEnable() {
  if (!_entryViews.empty()) Refresh();
}

// The click listener is added once and reads onDone_ at the time of the click, so a later call
// only swaps the callback. Without a button the callback is stored and the wiring is left for a
// later call.
void Elements_ZVM_List_View::SetDoneButtonCallback(std::function<void()> callback) {
  onDone_ = std::move(callback);
  if (wired_ || !doneButton) return;
  wired_ = true;
  const eng::ObjPtr<Elements_ZVM_List_View> self(this);
  doneButton->OnClick().AddListener([self] {
    if (!self || !self->onDone_) return;
    // The callback may replace onDone_ or destroy this layout, so a copy is run rather than the
    // member.
    const auto done = self->onDone_;
    done();
  });
}

void Elements_ZVM_List_View::SetResetButton(const std::string& title,
                                            std::function<void()> action) {
  // Layouts without a reset button ignore the call. The others have the button switched on here,
  // so it may start hidden in the template.
  if (!resetButton) return;
  resetButton->GetSceneObject()->SetActive(true);
  if (resetButtonLabel) resetButtonLabel->SetText(title);
  onReset_ = std::move(action);
  // One handler per button: configuring it again changes the action, never adds a second one.
  if (resetWired_) return;
  resetWired_ = true;
  const eng::ObjPtr<Elements_ZVM_List_View> self(this);
  resetButton->OnClick().AddListener([self] {
    if (!self || !self->onReset_) return;
    const auto reset = self->onReset_;
    reset();
  });
}

void Elements_ZVM_List_View::SetScrollRectValueChangedCallback(
    std::function<void(eng::Vector2)> callback) {
  const bool first = !onScrolled_;
  onScrolled_ = std::move(callback);
  if (!first || !_scrollRect) return;
  const eng::ObjPtr<Elements_ZVM_List_View> self(this);
  _scrollRect->OnValueChanged().AddListener([self](eng::Vector2 position) {
    // Value changes are ignored while the content fits the viewport, because there is nothing to
    // scroll then.
    if (!self || !self->onScrolled_ || !self->CanScroll()) return;
    const auto scrolled = self->onScrolled_;
    scrolled(position);
  });
}

// Compares both heights in world space, so a scale on the content counts. Equal heights do not
// scroll: content of 600 in a viewport of 600 gives false.
bool Elements_ZVM_List_View::CanScroll() const {
  if (!_scrollRect || _scrollRect->Content() == nullptr || _scrollRect->Viewport() == nullptr)
    return false;
  const Span content = WorldSpan(*_scrollRect->Content());
  const Span view = WorldSpan(*_scrollRect->Viewport());
  return content.top - content.bottom > view.top - view.bottom;
}

// The movement is stopped first, or leftover momentum would carry the list away from the top
// again. Position 1 is the top.
void Elements_ZVM_List_View::ResetScrollRect() {
  if (!_scrollRect) return;
  _scrollRect->StopMovement();
  _scrollRect->SetVerticalNormalizedPosition(1.0f);
}

// Finds the row by the identity of its model, not by ID, and takes the first one. A model without
// a row here changes nothing.
void Elements_ZVM_List_View::FocusOnEntry(const Base_ZVM_List_View_Entry_Model* model,
                                          float duration, bool alignWithTop) {
  for (const auto& view : _entryViews) {
    if (view && view->dataModel().get() == model) {
      FocusOnEntry(view.Get(), duration, alignWithTop);
      return;
    }
  }
}

// Scrolls just far enough to show the row. With the viewport from 600 to 0, y at 200 and one world
// unit per content unit, a row with its top at 700 gives 100. A row from -50 to -150 gives 350
// when its bottom is aligned and 850 with alignWithTop. A row already in view keeps the current
// position.
void Elements_ZVM_List_View::FocusOnEntry(Base_ZVM_List_View_Entry* entry, float duration,
                                          bool alignWithTop) {
  if (entry == nullptr || !_scrollRect) return;
  eng::LayoutRect* content = _scrollRect->Content();
  const eng::LayoutRect* viewport = _scrollRect->Viewport();
  const eng::LayoutRect* row = eng::LayoutRect::Of(entry->GetSceneObject());
  if (content == nullptr || viewport == nullptr || row == nullptr) return;
  // Rows added or toggled just before may not be laid out yet, and the spans below would then be
  // out of date.
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  // World spans, turned into the content's units (canvas space grows downward: a row above
  // the viewport has a smaller top there).
  const Span contentSpan = WorldSpan(*content);
  // Content of 1000 units that covers 500 in the world has scale 0.5 and unit 2, so a gap of 50 in
  // the world moves it by 100. A content without height falls back to 1 and avoids a division by
  // zero.
  const float scale =
      content->Size().y > 0.0f ? (contentSpan.top - contentSpan.bottom) / content->Size().y : 1.0f;
  const float unit = scale > 0.0f ? 1.0f / scale : 1.0f;
  const Span v = WorldSpan(*viewport);
  const Span e = WorldSpan(*row);
  const float from = content->AnchoredPosition().y;
  float target = from;
  if (e.top > v.top) {
    target = from - std::fabs(v.top - e.top) * unit;
  } else if (e.bottom < v.bottom) {
    target =
        alignWithTop ? from + std::fabs(v.top - e.top) * unit : from + (v.bottom - e.bottom) * unit;
  }
  // Two focus tweens would both write the content's position, so the earlier one is removed.
  if (focusTween_) focusTween_->Remove(false, false);
  const eng::ObjPtr<eng::LayoutRect> moved(content);
  focusTween_ = StartTween(
      [moved, from, target](float t) {
        if (!moved) return;
        // The position is read again at each step and only y is replaced, so a horizontal change
        // made meanwhile is kept.
        eng::Vector2 position = moved->AnchoredPosition();
        position.y = Lerp(from, target, t);
        moved->SetAnchoredPosition(position);
      },
      duration, Easing::QuadOut, nullptr);
}

// Places the top edge of the scroll area right below the header: a header 120 high gives an offset
// of -120. The value is computed from the header's present size and not added to the old offset,
// so showing and hiding banners can share it and repeated calls do not add up.
void Elements_ZVM_List_View::ApplyBannerOffset() {
  if (!isCovering() || !headerArea || !scrollArea) return;
  // The header's size is read below, so its layout has to be current first.
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(headerArea.Get());
  const eng::Vector2 offset = scrollArea->OffsetMax();
  scrollArea->SetOffsetMax({offset.x, -headerArea->Size().y});
}

void Elements_ZVM_List_View::OnBannerAdShown() {
  ApplyBannerOffset();
}
void Elements_ZVM_List_View::OnBannerAdHidden() {
  ApplyBannerOffset();
}

void Elements_ZVM_List_View::OnDestroy() {
  if (focusTween_) focusTween_->Remove(false, false);
  focusTween_.reset();
}

void Elements_ZVM_List_View::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  for (auto& prefab : viewElementPrefabs) remap.Remap(prefab);
  remap.Remap(titleLabel);
  remap.Remap(doneButton);
  remap.Remap(doneButtonLabel);
  remap.Remap(resetButton);
  remap.Remap(resetButtonLabel);
  remap.Remap(_scrollRect);
  remap.Remap(headerArea);
  remap.Remap(scrollArea);
  // A copy makes its own rows, lookup and wiring.
  viewPrefabsByType.clear();
  prefabsByTypeBuilt_ = false;
  _entryViews.clear();
  onDone_ = nullptr;
  onScrolled_ = nullptr;
  onReset_ = nullptr;
  wired_ = false;
  resetWired_ = false;
  // Only the copied handle is dropped. Removing the tween here would stop the one that belongs to
  // the original.
  focusTween_.reset();
}

// Controller.

void Controller_ZVM_List_View::Init(const KVX::KVXLayout& currentLayout,
                                    const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_List_View> self(this);
  // The base call comes first because the loop below needs the layouts to be there.
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_List_View* layout) {
    // The layouts call back into the controller, which looks up its own callback at the press, so
    // that callback can be set or changed after Init.
    layout->SetDoneButtonCallback([self] {
      if (self) self->OnDoneButtonPressed();
    });
    layout->SetScrollRectValueChangedCallback([self](eng::Vector2 position) {
      if (self) self->OnScrollRectValueChanged(position);
    });
  });
  if (!self) return;
  // May be empty; FadeRoot then does nothing.
  rootGroup = GetComponent<eng::CanvasGroup>();
}

// Compares the displayed layout before and after the base call. Only a real switch scrolls to the
// top, so a change that ends on the same layout keeps the reader's place.
void Controller_ZVM_List_View::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_List_View> self(this);
  Elements_ZVM_List_View* before = currentlyDisplayedElement();
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  if (shown == nullptr) return;
  if (eng::Transform* target = shown->GetPresentationTarget())
    target->SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (shown != before) shown->ResetScrollRect();
}

void Controller_ZVM_List_View::SetLabelStrings(const std::string& titleString,
                                               const std::string& doneButtonString) {
  ForEachLayout([&](Elements_ZVM_List_View* layout) {
    if (layout->titleLabel) layout->titleLabel->SetText(titleString);
    if (layout->doneButtonLabel) layout->doneButtonLabel->SetText(doneButtonString);
  });
}

void Controller_ZVM_List_View::ConfigureResetButton(const std::string& argButtonTitle,
                                                    Action argOnPressed) {
  ForEachLayout([&](Elements_ZVM_List_View* layout) {
    layout->SetResetButton(argButtonTitle, argOnPressed);
  });
}

// Turns the entries into shared models, because the rows of every layout hold on to the same ones.
void Controller_ZVM_List_View::AddEntries(ListViewEntries entries) {
  std::vector<ListViewEntryModelPtr> shared;
  shared.reserve(entries.size());
  for (auto& entry : entries) shared.emplace_back(std::move(entry));
  AddEntries(shared);
}

void Controller_ZVM_List_View::AddEntries(const std::vector<ListViewEntryModelPtr>& entries) {
  models_ = entries;
  // The layouts read this local copy, so a row that changes models_ while it is being filled does
  // not alter the vector under their loops.
  const std::vector<ListViewEntryModelPtr> models = entries;
  ForEachLayout([&models](Elements_ZVM_List_View* layout) { layout->AddEntries(models); });
}

void Controller_ZVM_List_View::ClearEntries() {
  ForEachLayout([](Elements_ZVM_List_View* layout) { layout->ClearEntries(); });
  models_.clear();
}

void Controller_ZVM_List_View::Refresh() {
  ForEachLayout([](Elements_ZVM_List_View* layout) { layout->Refresh(); });
}

// Refreshes only rows whose model is a setting; a header with the same ID is passed over. The
// models are not changed.
void Controller_ZVM_List_View::RefreshEntry(const std::string& entryID) {
  for (Base_ZVM_List_View_Entry* view : GetAllListViewEntriesForID(entryID)) {
    if (IsSetting(view->dataModel().get())) view->Refresh();
  }
}

namespace controller_zvm_list_view {

// Each distinct setting model with the id changed once, then every row of it repopulated.
void UpdateSettings(Controller_ZVM_List_View& list, const std::string& id,
                    const std::function<void(Base_ZVM_List_View_Entry_Model_Setting&)>& change) {
  // Tracks models by address. With two layouts one setting has two rows, so it is changed once and
  // populated twice; two separate models that share an ID are each changed.
  std::unordered_set<const Base_ZVM_List_View_Entry_Model*> done;
  const eng::ObjPtr<Controller_ZVM_List_View> self(&list);
  for (Base_ZVM_List_View_Entry* view : list.GetAllListViewEntriesForID(id)) {
    // This copy of the pointer keeps the model alive while the row is populated with it.
    const ListViewEntryModelPtr model = view->dataModel();
    auto* setting = dynamic_cast<Base_ZVM_List_View_Entry_Model_Setting*>(model.get());
    if (setting == nullptr) continue;
    if (done.insert(setting).second) change(*setting);
    view->PopulateWithData(model);
    if (!self) return;
  }
}

}  // namespace controller_zvm_list_view

void Controller_ZVM_List_View::UpdateEntrySettingName(const std::string& entryID,
                                                      const std::string& newName) {
  UpdateSettings(*this, entryID,
                 [&](Base_ZVM_List_View_Entry_Model_Setting& model) { model.name = newName; });
}

void Controller_ZVM_List_View::UpdateEntrySettingDescription(const std::string& entryID,
                                                             const std::string& newDescription) {
  UpdateSettings(*this, entryID, [&](Base_ZVM_List_View_Entry_Model_Setting& model) {
    model.description = newDescription;
  });
}

void Controller_ZVM_List_View::UpdateEntrySettingLinkSelectedCallback(
    const std::string& entryID, std::function<void()> onSelected) {
  UpdateSettings(*this, entryID, [&](Base_ZVM_List_View_Entry_Model_Setting& model) {
    model.onSelected = onSelected;
  });
}

// Switches the rows of the entry on or off and leaves the value of the setting alone. An open
// section sums only its active rows, so it is measured after each row is switched. A collapsed one
// is left, as it is measured on expanding.
void Controller_ZVM_List_View::ToggleEntrySetting(const std::string& argEntryID, bool argIsActive) {
  for (Base_ZVM_List_View_Entry* view : GetAllListViewEntriesForID(argEntryID)) {
    view->GetSceneObject()->SetActive(argIsActive);
    eng::SceneObject* parent = view->GetSceneObject()->Parent();
    auto* section =
        parent != nullptr ? parent->GetComponent<Container_ZVM_List_View_Collapsible>() : nullptr;
    if (section != nullptr && !section->isCollapsed) section->RecalculateContainerHeight();
  }
}

// Sets the state given rather than flipping it. Rows with the ID that are not headers are skipped,
// and the header is refreshed only if it survived the change.
void Controller_ZVM_List_View::ToggleHeaderCollapseState(const std::string& argEntryID,
                                                         bool argCollapse) {
  for (Base_ZVM_List_View_Entry* view : GetAllListViewEntriesForID(argEntryID)) {
    auto* header = dynamic_cast<Header_ZVM_List_View_Entry_View*>(view);
    if (header == nullptr) continue;
    const eng::ObjPtr<Header_ZVM_List_View_Entry_View> alive(header);
    header->SetCollapsibleContainerState(argCollapse);
    if (alive) header->Refresh();
  }
}

// Covers the headers of all layouts, hidden ones included, so the state is the same after a layout
// change.
void Controller_ZVM_List_View::CollapseAllHeaders() {
  ForEachLayout([](Elements_ZVM_List_View* layout) {
    layout->ForEachEntryView([](Base_ZVM_List_View_Entry* view) {
      if (auto* header = dynamic_cast<Header_ZVM_List_View_Entry_View*>(view)) {
        const eng::ObjPtr<Header_ZVM_List_View_Entry_View> alive(header);
        header->SetCollapsibleContainerState(true);
        if (alive) header->Refresh();
      }
    });
  });
}

void Controller_ZVM_List_View::ExpandAllHeaders() {
  ForEachLayout([](Elements_ZVM_List_View* layout) {
    layout->ForEachEntryView([](Base_ZVM_List_View_Entry* view) {
      if (auto* header = dynamic_cast<Header_ZVM_List_View_Entry_View*>(view)) {
        const eng::ObjPtr<Header_ZVM_List_View_Entry_View> alive(header);
        header->SetCollapsibleContainerState(false);
        if (alive) header->Refresh();
      }
    });
  });
}

// Lists the matching rows layout by layout, inactive rows included. The pointers are raw and do
// not keep the rows alive, so use them before the rows are cleared.
std::vector<Base_ZVM_List_View_Entry*> Controller_ZVM_List_View::GetAllListViewEntriesForID(
    const std::string& id) {
  std::vector<Base_ZVM_List_View_Entry*> found;
  ForEachLayout([&](Elements_ZVM_List_View* layout) {
    for (const auto& view : layout->entryViews()) {
      if (view && view->dataModel() && view->dataModel()->ID == id) found.push_back(view.Get());
    }
  });
  return found;
}

// Collects the models first and runs the action afterwards, so the action may rebuild the list. A
// model with rows in several layouts is visited once; one that got no row in any layout is not
// visited.
void Controller_ZVM_List_View::ForEachEntryModel(
    const std::function<void(Base_ZVM_List_View_Entry_Model*)>& entryModelAction) {
  if (!entryModelAction) return;
  std::vector<ListViewEntryModelPtr> models;
  std::unordered_set<const Base_ZVM_List_View_Entry_Model*> seen;
  ForEachLayout([&](Elements_ZVM_List_View* layout) {
    for (const auto& view : layout->entryViews()) {
      if (view && view->dataModel() && seen.insert(view->dataModel().get()).second)
        models.push_back(view->dataModel());
    }
  });
  for (const ListViewEntryModelPtr& model : models) entryModelAction(model.get());
}

// Makes one lookahead per word, so the words may come in any order: "sound off" becomes
// (?=.*sound)(?=.*off).* and also matches "off sound". Each word is escaped and taken literally.
// Two spaces in a row give an empty word, whose lookahead matches any text.
std::string Controller_ZVM_List_View::ConstructSearchRegex(const std::string& argSearchInput) {
  if (argSearchInput.empty()) return {};
  std::string pattern;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = argSearchInput.find(' ', start);
    const std::string_view piece =
        std::string_view(argSearchInput)
            .substr(start, space == std::string::npos ? std::string::npos : space - start);
    pattern += "(?=.*" + rt::Regex::Escape(piece) + ")";
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return pattern + ".*";
}

// Goes through the rows in order, and a header governs the rows after it until the next header.
// For "mus" with header "Audio" and settings "Music" and "Voice", the header is hidden first,
// "Music" matches and brings it back, and "Voice" is hidden. Rows that are neither header nor
// setting keep their state unless their header matched.
void Controller_ZVM_List_View::FilterEntriesByKeywords(
    const std::string& argSearchInput, const std::string& argSearchEntryID,
    const std::string& argSearchEntryTitle, const std::string& argSearchEntryDescription,
    const std::set<std::string>& argAlwaysShowEntries) {
  const std::string source = ConstructSearchRegex(argSearchInput);
  // The empty pattern matches everything.
  const std::optional<rt::Regex> pattern =
      source.empty() ? std::nullopt : rt::Regex::TryCreate(source, rt::RegexOptions::IgnoreCase);
  const eng::ObjPtr<Controller_ZVM_List_View> self(this);
  ForEachLayout([&](Elements_ZVM_List_View* layout) {
    const eng::ObjPtr<Elements_ZVM_List_View> alive(layout);
    eng::ObjPtr<Base_ZVM_List_View_Entry> previousHeader;
    bool headerMatched = false;
    const auto views = layout->entryViews();
    for (const auto& entry : views) {
      Base_ZVM_List_View_Entry* view = entry.Get();
      if (view == nullptr) continue;
      const ListViewEntryModelPtr model = view->dataModel();
      if (auto* header = dynamic_cast<Header_ZVM_List_View_Entry_Model*>(model.get())) {
        previousHeader = view;
        headerMatched =
            argAlwaysShowEntries.count(header->ID) != 0 || Matches(pattern, header->header);
        view->GetSceneObject()->SetActive(headerMatched);
        continue;
      }
      // Under a matching header the rows are shown without testing their own text.
      if (headerMatched) {
        view->GetSceneObject()->SetActive(true);
        continue;
      }
      auto* setting = dynamic_cast<Base_ZVM_List_View_Entry_Model_Setting*>(model.get());
      if (setting == nullptr) continue;
      bool matched = false;
      // The entry with this ID takes the given title and description and counts as a match
      // whatever was typed.
      if (setting->ID == argSearchEntryID) {
        setting->name = argSearchEntryTitle;
        setting->description = argSearchEntryDescription;
        view->Refresh();
        matched = true;
      } else if (argAlwaysShowEntries.count(setting->ID) != 0) {
        matched = true;
      } else {
        // Name and description are tested separately, so all the words must occur in the same one
        // of them.
        matched = Matches(pattern, setting->name) ||
                  (!setting->description.empty() && Matches(pattern, setting->description));
      }
      // The refresh above runs row code, so both the layout and the row are checked before the row
      // is used again.
      if (!alive || !entry) return;
      view->GetSceneObject()->SetActive(matched);
      // A header hidden because its own text did not match comes back as soon as one of its
      // settings does.
      if (matched && previousHeader) previousHeader->GetSceneObject()->SetActive(true);
    }
    if (alive) layout->Refresh();
  });
}

void Controller_ZVM_List_View::OnDoneButtonPressed() {
  if (!delOnDoneButtonPressed) return;
  const Action done = delOnDoneButtonPressed;
  done();
}

// Acts like the done button and returns true even when no callback is set.
bool Controller_ZVM_List_View::HandleBackButtonPressed() {
  OnDoneButtonPressed();
  return true;
}

// Reports the first scroll away from the top, where y is 1, once until the view is dismissed.
// Changes that arrive before the view counts as shown are ignored, such as those from resetting
// the scroll position.
void Controller_ZVM_List_View::OnScrollRectValueChanged(eng::Vector2 position) {
  if (!viewWasShown || viewWasScrolled || position.y >= 1.0f) return;
  viewWasScrolled = true;
  if (!delOnFirstScrolled) return;
  // The flag is already set and a copy is called, so the callback may replace the delegate or
  // destroy the list.
  const Action scrolled = delOnFirstScrolled;
  scrolled();
}

bool Controller_ZVM_List_View::clickingDimmerDismissesView() const {
  const Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->layoutType().device == KVX::KVXLayout::LayoutDevices::Tablet;
}

// The previous fade is removed first, so that an opening and a closing fade do not both write the
// alpha. The easing arrives as the integer value of a TweenEasing.
void Controller_ZVM_List_View::FadeRoot(float from, float to, int easing) {
  if (fade_) fade_->Remove(false, false);
  fade_.reset();
  if (!rootGroup) return;
  const eng::ObjPtr<eng::CanvasGroup> group = rootGroup;
  // Sets the start value right away, so the group does not keep its old alpha until the first step
  // of the tween.
  group->SetAlpha(from);
  fade_ = StartTween(
      [group, from, to](float t) {
        if (group) group->SetAlpha(Lerp(from, to, t));
      },
      TABLET_FADE_DURATION, static_cast<Easing>(easing), nullptr);
}

// Layouts that are not on screen return to the top as well. Only tablets fade in; elsewhere the
// root's alpha is left as it is.
void Controller_ZVM_List_View::ViewWillBeShown() {
  ForEachLayout([](Elements_ZVM_List_View* layout) { layout->ResetScrollRect(); });
  const Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  if (shown != nullptr && shown->layoutType().device == KVX::KVXLayout::LayoutDevices::Tablet) {
    FadeRoot(0.0f, 1.0f, static_cast<int>(Easing::Linear));
  }
}

void Controller_ZVM_List_View::ViewWillBeDismissed() {
  const eng::ObjPtr<Controller_ZVM_List_View> self(this);
  if (delOnViewWillBeDismissed) {
    // The callback is used up: it is moved out and cleared before it runs, so a second dismissal
    // does not call it again and one set from inside it is kept.
    const Action dismissed = std::move(delOnViewWillBeDismissed);
    delOnViewWillBeDismissed = nullptr;
    dismissed();
    // The callback may have destroyed the list, so the fade is started only if it still exists.
    if (!self) return;
  }
  const Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  if (shown != nullptr && shown->layoutType().device == KVX::KVXLayout::LayoutDevices::Tablet) {
    FadeRoot(1.0f, 0.0f, static_cast<int>(Easing::QuadOut));
  }
}

void Controller_ZVM_List_View::ViewWasDismissed() {
  // Lets the first-scroll callback fire again if the same list is shown once more.
  viewWasScrolled = false;
  if (destroyOnDismiss) eng::Destroy(GetSceneObject());
}

// Depends on the layout on screen; null when none is displayed.
const KVX::KVXPresentationParams* Controller_ZVM_List_View::GetPresentationParams() {
  Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_List_View::GetPresentationTarget() {
  Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

bool Controller_ZVM_List_View::IsCovering() {
  Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->isCovering();
}

bool Controller_ZVM_List_View::ShouldShowBannerAd() const {
  const Elements_ZVM_List_View* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->areBannerAdsSupported();
}

void Controller_ZVM_List_View::OnDestroy() {
  // The fade's step holds the canvas group and not the controller, so it would go on running if it
  // were not removed here.
  if (fade_) fade_->Remove(false, false);
  fade_.reset();
  KVXMultiLayoutUI::OnDestroy();
}

void Controller_ZVM_List_View::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(rootGroup);
  // A copy starts without rows of its own and without a running fade.
  models_.clear();
  fade_.reset();
  viewWasScrolled = false;
  viewWasShown = false;
}

}  // namespace ZVM::Shell
