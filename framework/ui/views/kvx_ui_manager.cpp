/*
 * Keeps an ordered stack of views, shows and dismisses them with optional tweens, and fits
 * canvases, safe-area offsets and the layout to the screen. A shown view is pushed on the stack; a
 * dismissed one stays there, also listed as dismissing, until its tween's completion takes it off.
 * Hooks, events and completions may destroy the manager or a view, so methods hold a self handle
 * and ViewRefs and test them after such calls. DoFirstUpdate sets up the layout and the resize
 * subscription. A resize ends running tweens before the new layout is announced.
 */
#include "framework/ui/views/kvx_ui_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/assets/object_template.h"
#include "engine/core/template_registry.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_utility.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/generic_utilities.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_background_dimmer.h"

namespace KVX {

// Margins in canvas units, shared by all managers. They stay 0 until UpdateSafeAreaEdgeOffsets
// first runs with a non-empty screen.
float KVXUIManager::safeAreaLeftOffset = 0.0f;
float KVXUIManager::safeAreaRightOffset = 0.0f;
float KVXUIManager::safeAreaTopOffset = 0.0f;
float KVXUIManager::safeAreaBottomOffset = 0.0f;
KVXLayout KVXUIManager::currentLayout;

namespace {

KVXAppScreenManager* ScreenManager() {
  return KVXAppScreenManager::instance().Get();
}

// Without a screen manager the pixel size decides, and a square screen counts as landscape.
bool IsPortrait() {
  if (KVXAppScreenManager* screen = ScreenManager()) return screen->isPortrait();
  return eng::Screen::width() < eng::Screen::height();
}

bool IsTablet() {
  KVXAppScreenManager* screen = ScreenManager();
  return screen != nullptr && screen->isTablet();
}

eng::Rect SafeAreaInPixels() {
  if (KVXAppScreenManager* screen = ScreenManager()) return screen->GetSafeAreaRect();
  return eng::Screen::safeArea();
}

bool DeviceHasSafeArea() {
  KVXAppScreenManager* screen = ScreenManager();
  return screen != nullptr && screen->DeviceHasSafeArea();
}

// Ends a tween through the tween manager (or directly without one), running its completion.
void EndTweener(const KVXUIManager::TweenerPtr& tweener, bool tweenValueToEnd) {
  if (!tweener) return;
  if (KVXTweenManager* manager = KVXTweenManager::instance().Get()) {
    manager->RemoveTweener(tweener, tweenValueToEnd, true);
  } else {
    tweener->EndTween(tweenValueToEnd, true);
  }
}

// Finds the transform a tween acts on: directly for a transform tweener, through the animation
// component for a clip tweener. Other kinds give null, so RemoveTweenForView can't match them to a
// view.
eng::Transform* TweenTarget(const KVXUIManager::TweenerPtr& tweener) {
  if (!tweener) return nullptr;
  if (auto* targeted = dynamic_cast<KVXITargetTweener<eng::Transform>*>(tweener.get()))
    return targeted->target();
  if (auto* clip = dynamic_cast<Animations::KVXTesselAnimationTweener*>(tweener.get())) {
    eng::Animation* animation = clip->target();
    return animation != nullptr ? animation->GetTransform() : nullptr;
  }
  return nullptr;
}

// The presentation target wins over the view's own transform. CreateTweener and RemoveTweenForView
// both resolve a view through here and must keep doing so, or a running tween would no longer be
// found for its view.
eng::Transform* ViewTarget(KVXIPresentableUIView* view) {
  if (eng::Transform* target = view->GetPresentationTarget()) return target;
  auto* component = dynamic_cast<eng::Component*>(view);
  return component != nullptr ? component->GetTransform() : nullptr;
}

}  // namespace

KVXPersistentViewRef::KVXPersistentViewRef(KVXIPersistentUI* view) : view_(view) {
  if (auto* component = dynamic_cast<eng::Component*>(view)) handle_ = component->LivenessHandle();
}

// Stack bookkeeping.

KVXUIManager::ViewRef KVXUIManager::RefOf(KVXIPresentableUIView* view) {
  ViewRef ref{view, nullptr};
  if (auto* component = dynamic_cast<eng::Component*>(view))
    ref.handle = component->LivenessHandle();
  return ref;
}

// An entry whose view was destroyed doesn't count, even if a new view now sits at the same
// address.
bool KVXUIManager::Contains(const std::vector<ViewRef>& list, const KVXIPresentableUIView* view) {
  return std::any_of(list.begin(), list.end(),
                     [view](const ViewRef& r) { return r.Get() != nullptr && r.view == view; });
}

// Matches by address alone, without asking whether the view is alive, so a completion can still
// remove the entry of a view destroyed during its tween.
void KVXUIManager::Erase(std::vector<ViewRef>& list, const KVXIPresentableUIView* view) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [view](const ViewRef& r) { return r.view == view; }),
      list.end());
}

// Lists live views from bottom to top. The pointers are raw, so they should not be kept across a
// call that may destroy views.
std::vector<KVXIPresentableUIView*> KVXUIManager::LiveStack() const {
  std::vector<KVXIPresentableUIView*> views;
  for (const ViewRef& ref : displayedViews) {
    if (KVXIPresentableUIView* view = ref.Get()) views.push_back(view);
  }
  return views;
}

// False means there is no tween manager to run the tween. ShowView and DismissView then end it on
// the spot, so its completion still runs.
bool KVXUIManager::StartTween(const TweenerPtr& tweener) {
  KVXTweenManager* manager = KVXTweenManager::instance().Get();
  if (manager == nullptr) return false;
  manager->StartTween(tweener);
  return true;
}

// Ends the first unfinished tween that acts on the view's target, trying outgoing tweens before
// the incoming one. With tweenValueToEnd the target jumps to the end value; without it, it stays
// where it is. True tells the caller to start its own tween from the current values.
bool KVXUIManager::RemoveTweenForView(KVXIPresentableUIView* view, bool tweenValueToEnd) {
  eng::Transform* target = ViewTarget(view);
  if (target == nullptr) return false;
  // Works on copies because ending a tween runs its completion, which changes
  // currentViewOutTweeners_ and viewTweenerIn_.
  std::vector<TweenerPtr> candidates;
  for (const TweenerPtr& out : currentViewOutTweeners_) {
    if (out && !out->tweenCompleted()) candidates.push_back(out);
  }
  if (viewTweenerIn_) candidates.push_back(viewTweenerIn_);
  for (const TweenerPtr& tweener : candidates) {
    if (TweenTarget(tweener) != target) continue;
    EndTweener(tweener, tweenValueToEnd);
    return true;
  }
  return false;
}

// Showing.

void KVXUIManager::ShowView(KVXIPresentableUIView* view, TweenerPtr tweener,
                            Action onViewTweenComplete, bool addTweenIfMissing,
                            bool playDefaultSound) {
  // A view being animated out is still in displayedViews, so showing it again does nothing until
  // that dismissal has finished.
  if (view == nullptr || Contains(displayedViews, view)) return;
  const eng::ObjPtr<KVXUIManager> self(this);
  const ViewRef ref = RefOf(view);

  const bool useCurrentValues = RemoveTweenForView(view, true);
  if (!self || !ref.Get()) return;
  // If nothing was ended for this view, another view's show tween is run to its end first, so that
  // view gets its ViewWasShown before this one is pushed. The slot is emptied beforehand, so the
  // old completion finds nothing of its own to clear.
  if (!useCurrentValues && viewTweenerIn_) {
    const TweenerPtr earlier = std::move(viewTweenerIn_);
    viewTweenerIn_ = nullptr;
    EndTweener(earlier, true);
    if (!self || !ref.Get()) return;
  }

  // Runs before the push: during ViewWillBeShown the view is not yet in the stack, and a view that
  // dies in its hooks leaves no entry behind.
  HandlePushedView(view);
  if (!self || !ref.Get()) return;
  displayedViews.push_back(ref);

  if (!tweener && addTweenIfMissing) {
    if (const KVXPresentationParams* params = view->GetPresentationParams()) {
      tweener = CreateTweener(view, params->presentParameters(), useCurrentValues, nullptr);
    }
  }

  // Kept as a raw pointer for comparison. Capturing the shared pointer in the tween's own
  // completion would make the tween hold itself alive.
  KVXTweenerBase* started = tweener.get();
  auto completion = [self, ref, started, onViewTweenComplete] {
    KVXUIManager* manager = self.Get();
    if (manager == nullptr) return;
    // A later ShowView may have put its own tween in the slot, which must not be cleared here.
    if (manager->viewTweenerIn_.get() == started) manager->viewTweenerIn_ = nullptr;
    if (KVXIPresentableUIView* shown = ref.Get()) {
      manager->HandleShownView(shown);
      if (!self) return;
    }
    // The caller's callback runs even if the view has died, but not once the manager is gone.
    if (onViewTweenComplete) onViewTweenComplete();
  };

  if (tweener) {
    HandleViewPushAnimationStarted(playDefaultSound);
    if (!self) return;
    tweener->SetOnTweenCompleted(completion);
    // Stored before starting, so that a completion run by the EndTweener fallback below finds the
    // slot and clears it.
    viewTweenerIn_ = tweener;
    if (!StartTween(tweener)) EndTweener(tweener, true);
  } else {
    completion();
  }
  if (!self) return;
  // Fires for the first view on an empty stack. If A is still animating out when B is shown, the
  // size is 2 and nothing fires; A's pop then doesn't fire onViewUnblocked either, because B is
  // showing. The two events so stay paired.
  if (displayedViews.size() == 1) onViewBlocked.Trigger();
}

void KVXUIManager::HandlePushedView(KVXIPresentableUIView* view) {
  const eng::ObjPtr<KVXUIManager> self(this);
  const ViewRef ref = RefOf(view);
  if (auto* component = dynamic_cast<eng::Component*>(view)) {
    // Activation may run code that destroys the view or the manager, hence the check before the
    // transform is touched.
    component->GetSceneObject()->SetActive(true);
    if (!self || !ref.Get()) return;
    component->GetTransform()->SetAsLastSibling();
    // Undoes the SetInteractable(false) of an earlier dismissal; without it a view shown a second
    // time would ignore input.
    if (auto* group = component->GetSceneObject()->GetComponent<eng::CanvasGroup>())
      group->SetInteractable(true);
  }
  DimForView(view);
  if (!self || !ref.Get()) return;
  view->ViewWillBeShown();
}

void KVXUIManager::HandleShownView(KVXIPresentableUIView* view) {
  const eng::ObjPtr<KVXUIManager> self(this);
  const ViewRef ref = RefOf(view);
  // Runs when the show tween has completed, so views beneath a full-screen cover remain active
  // while the cover is still moving in.
  CheckForUIVisibility();
  if (!self || !ref.Get()) return;
  view->ViewWasShown();
}

// Dismissing.

bool KVXUIManager::DismissView(KVXIPresentableUIView* view, TweenerPtr tweener,
                               Action onViewTweenComplete, bool addTweenIfMissing,
                               bool ignoreViewState, bool playDefaultSound) {
  // Destroyed views are dropped first, so back() below is the topmost live entry. Contains then
  // ensures that the list is not empty when back() is read.
  displayedViews.erase(std::remove_if(displayedViews.begin(), displayedViews.end(),
                                      [](const ViewRef& r) { return r.Get() == nullptr; }),
                       displayedViews.end());
  if (view == nullptr || IsDismissing(view) || !Contains(displayedViews, view)) return false;
  // Unless ignoreViewState is set, the view must be last in the stack, and a view still animating
  // out holds that place. With A below B and B on its way out, dismissing A returns false.
  if (!ignoreViewState && displayedViews.back().view != view) return false;

  const eng::ObjPtr<KVXUIManager> self(this);
  const ViewRef ref = RefOf(view);
  // Stops a running show tween where it stands, so the dismissal can start from there. Its
  // completion runs too, so ViewWasShown comes before ViewWillBeDismissed.
  const bool useCurrentValues = RemoveTweenForView(view, false);
  if (!self) return true;

  // Marked before the hooks run: a nested DismissView for the same view then returns false, and
  // the visibility check no longer lets the view cover those below.
  dismissingViews.push_back(ref);
  if (ref.Get()) {
    HandleViewThatWillBeDismissed(view);
    if (!self) return true;
  }
  if (!tweener && addTweenIfMissing && ref.Get()) {
    if (const KVXPresentationParams* params = view->GetPresentationParams()) {
      tweener = CreateTweener(view, params->dismissParameters(), useCurrentValues, nullptr);
    }
  }

  KVXTweenerBase* started = tweener.get();
  // The order matters. The view leaves the stack before its pop hooks, so they see a stack without
  // it, but it remains marked as dismissing until they are done. The caller's callback comes next,
  // and OnViewDismissed last.
  auto completion = [self, ref, started, onViewTweenComplete] {
    KVXUIManager* manager = self.Get();
    if (manager == nullptr) return;
    auto& outs = manager->currentViewOutTweeners_;
    outs.erase(std::remove_if(outs.begin(), outs.end(),
                              [started](const TweenerPtr& t) { return t.get() == started; }),
               outs.end());
    Erase(manager->displayedViews, ref.view);
    if (KVXIPresentableUIView* popped = ref.Get()) {
      manager->HandlePoppedView(popped);
      if (!self) return;
    }
    Erase(manager->dismissingViews, ref.view);
    if (onViewTweenComplete) {
      onViewTweenComplete();
      if (!self) return;
    }
    manager->OnViewDismissed.Trigger();
  };

  // Without a tween the whole dismissal finishes inside this call, and
  // HandleViewPopAnimationStarted, which takes the sound flag, is skipped.
  if (!tweener) {
    completion();
    return true;
  }
  HandleViewPopAnimationStarted(playDefaultSound);
  if (!self) return true;
  // Several views may animate out at once, so these tweens are kept in a list, while the show
  // tween has a single slot. Finished ones are cleared before the new one joins.
  currentViewOutTweeners_.erase(
      std::remove_if(currentViewOutTweeners_.begin(), currentViewOutTweeners_.end(),
                     [](const TweenerPtr& t) { return !t || t->tweenCompleted(); }),
      currentViewOutTweeners_.end());
  currentViewOutTweeners_.push_back(tweener);
  tweener->SetOnTweenCompleted(completion);
  if (!StartTween(tweener)) EndTweener(tweener, true);
  return true;
}

void KVXUIManager::HandleViewThatWillBeDismissed(KVXIPresentableUIView* view) {
  const eng::ObjPtr<KVXUIManager> self(this);
  const ViewRef ref = RefOf(view);
  // The dim goes when the dismissal begins, not when the tween ends.
  ClearDimForView(view);
  if (!self || !ref.Get()) return;
  view->ViewWillBeDismissed();
  if (!self || !ref.Get()) return;
  if (auto* component = dynamic_cast<eng::Component*>(view)) {
    if (auto* group = component->GetSceneObject()->GetComponent<eng::CanvasGroup>())
      group->SetInteractable(false);
  }
  // Visibility is worked out from the view below, so the leaving view's own active state is left
  // alone while it animates. With A under a full-screen cover B, B has index 1, the walk starts at
  // 0 and A becomes active again. A view that is not in the stack starts the walk at the top.
  const int index = GetDisplayedViewIndex(view);
  CheckForUIVisibility(index >= 0 ? index - 1 : static_cast<int>(displayedViews.size()) - 1);
}

void KVXUIManager::HandlePoppedView(KVXIPresentableUIView* view) {
  const eng::ObjPtr<KVXUIManager> self(this);
  const ViewRef ref = RefOf(view);
  if (auto* component = dynamic_cast<eng::Component*>(view)) {
    // The object is already inactive when ViewWasDismissed runs.
    component->GetSceneObject()->SetActive(false);
    if (!self || !ref.Get()) return;
  }
  view->ViewWasDismissed();
  if (!self) return;
  // Views that are themselves being dismissed don't count, so with two views leaving at once the
  // event need not wait for the second.
  if (!WillAnyViewBeShowing()) onViewUnblocked.Trigger();
}

// Starts a dismissal without a tween, or, if one is already under way, leaves it in place and just
// brings its tween to the end. Either way the pop hooks run before this returns.
void KVXUIManager::DismissViewImmediately(KVXIPresentableUIView* view, bool playDefaultSound) {
  if (view == nullptr) return;
  const eng::ObjPtr<KVXUIManager> self(this);
  const ViewRef ref = RefOf(view);
  if (!IsDismissing(view)) {
    DismissView(view, nullptr, nullptr, false, true, playDefaultSound);
    if (!self || !ref.Get()) return;
  }
  RemoveTweenForView(view, true);
}

void KVXUIManager::DismissAllViewsImmediately() {
  const eng::ObjPtr<KVXUIManager> self(this);
  // Walks a copy, since each dismissal takes its entry out of displayedViews. The order is bottom
  // to top, so ignoreViewState has to be true: with A below B, A goes first although it is not on
  // top.
  const std::vector<ViewRef> stack = displayedViews;
  for (const ViewRef& ref : stack) {
    if (KVXIPresentableUIView* view = ref.Get()) {
      DismissView(view, nullptr, nullptr, false, true, true);
      if (!self) return;
    }
  }
  // Views already animating out were refused by DismissView above; ending their tweens here
  // completes them.
  FinishCurrOutTweener();
}

void KVXUIManager::FinishCurrOutTweener() {
  const eng::ObjPtr<KVXUIManager> self(this);
  currentViewOutTweeners_.erase(
      std::remove_if(currentViewOutTweeners_.begin(), currentViewOutTweeners_.end(),
                     [](const TweenerPtr& t) { return !t || t->tweenCompleted(); }),
      currentViewOutTweeners_.end());
  // Completions edit the member list, so a copy is walked. A tween added by one of those callbacks
  // is not in the copy and keeps running.
  const std::vector<TweenerPtr> outs = currentViewOutTweeners_;
  for (const TweenerPtr& tweener : outs) {
    EndTweener(tweener, true);
    if (!self) return;
    Erase(dismissingViews, nullptr);
    // The completion set in DismissView already unlists its tween; this removes one that is still
    // listed afterwards.
    currentViewOutTweeners_.erase(
        std::remove(currentViewOutTweeners_.begin(), currentViewOutTweeners_.end(), tweener),
        currentViewOutTweeners_.end());
  }
}

// Queries.

KVXIPresentableUIView* KVXUIManager::GetTopDisplayedView() {
  // Looks past destroyed and dismissing entries. With B animating out above A the result is A,
  // whereas GetTopmostUI returns B.
  for (auto it = displayedViews.rbegin(); it != displayedViews.rend(); ++it) {
    KVXIPresentableUIView* view = it->Get();
    if (view != nullptr && !IsDismissing(view)) return view;
  }
  return nullptr;
}

// Gives the last entry even while it is being dismissed, and null if that view has been destroyed.
KVXIPresentableUIView* KVXUIManager::GetTopmostUI() {
  return displayedViews.empty() ? nullptr : displayedViews.back().Get();
}

bool KVXUIManager::IsViewDisplayed(const KVXIPresentableUIView* view) {
  return Contains(displayedViews, view) && !IsDismissing(view);
}

// Counts raw entries, including a view that is animating out. WillAnyViewBeShowing is the stricter
// question.
bool KVXUIManager::IsViewDisplayed() {
  return !displayedViews.empty();
}

// Compares the exact dynamic type, so an object of a derived class doesn't match its base. Views
// being dismissed are included.
bool KVXUIManager::IsViewTypeDisplayed(const std::type_info& type) {
  for (KVXIPresentableUIView* view : LiveStack()) {
    if (typeid(*view) == type) return true;
  }
  return false;
}

// The index refers to displayedViews, where destroyed entries still take up a place, so it must
// not be used on the result of LiveStack.
int KVXUIManager::GetDisplayedViewIndex(const KVXIPresentableUIView* view) {
  for (size_t i = 0; i < displayedViews.size(); ++i) {
    if (displayedViews[i].view == view && displayedViews[i].Get() != nullptr)
      return static_cast<int>(i);
  }
  return -1;
}

// An outgoing tween counts for as long as it is listed; its completion is what takes it off.
bool KVXUIManager::IsViewAnimating() {
  return (viewTweenerIn_ && !viewTweenerIn_->tweenCompleted()) || !currentViewOutTweeners_.empty();
}

bool KVXUIManager::WillAnyViewBeShowing() {
  for (KVXIPresentableUIView* view : LiveStack()) {
    if (!IsDismissing(view)) return true;
  }
  return false;
}

// Builds names such as "padLandscape" or "phonePortrait". Values other than Tablet and Landscape
// fall back to "phone" and "Portrait".
std::string KVXUIManager::GetCurrentDeviceAndOrientationString() {
  std::string text = currentLayout.device == KVXLayout::LayoutDevices::Tablet ? "pad" : "phone";
  text += currentLayout.orientation == KVXLayout::LayoutOrientations::Landscape ? "Landscape"
                                                                                : "Portrait";
  return text;
}

// While a tween runs the press is not handed to a view and false is returned; otherwise the
// topmost view decides the result.
bool KVXUIManager::OnAndroidBackButtonPressed() {
  if (displayedViews.empty() || IsViewAnimating()) return false;
  KVXIPresentableUIView* top = displayedViews.back().Get();
  return top != nullptr && top->HandleBackButtonPressed();
}

// Visibility.

bool KVXUIManager::CheckForUIVisibility() {
  return CheckForUIVisibility(static_cast<int>(displayedViews.size()) - 1);
}

// Walks down from startIndex, switching views on until a full-screen cover is met, then switching
// the rest off. For A, cover B and C from bottom to top, starting at 2: C and B are activated, A
// is deactivated, and so are the persistent views. The result says whether nothing covers the
// persistent views.
bool KVXUIManager::CheckForUIVisibility(int startIndex) {
  const eng::ObjPtr<KVXUIManager> self(this);
  const std::vector<ViewRef> stack = displayedViews;
  bool visible = true;
  // The start is clamped to the copied stack, and -1 skips the loop, leaving the persistent views
  // to be switched on.
  for (int i = std::min(startIndex, static_cast<int>(stack.size()) - 1); i >= 0; --i) {
    KVXIPresentableUIView* view = stack[static_cast<size_t>(i)].Get();
    if (view == nullptr) continue;
    if (auto* component = dynamic_cast<eng::Component*>(view)) {
      component->GetSceneObject()->SetActive(visible);
      if (!self) return visible;
      if (!stack[static_cast<size_t>(i)].Get()) continue;
    }
    if (visible) {
      auto* cover = dynamic_cast<KVXIFullScreenCover*>(view);
      // A cover on its way out no longer hides what lies below, so those views are there to be
      // seen during its tween.
      if (cover != nullptr && cover->IsCovering() && !IsDismissing(view)) visible = false;
      if (!self) return visible;
    }
  }
  const std::vector<KVXPersistentViewRef> persistent = persistentViews;
  for (const KVXPersistentViewRef& entry : persistent) {
    if (auto* component = dynamic_cast<eng::Component*>(entry.Get())) {
      component->GetSceneObject()->SetActive(visible);
      if (!self) return visible;
    }
  }
  return visible;
}

// Dimming.

void KVXUIManager::DimForView(KVXIPresentableUIView* view) {
  auto* dimmable = dynamic_cast<KVXIDimmableView*>(view);
  if (dimmable == nullptr) return;
  // A safe-area view uses that dimmer or none: where CreateSafeAreaDimmer declines, the view is
  // not handed to the background dimmer instead.
  if (dimmable->ShouldDoSafeAreaDim()) {
    if (!sharedSafeAreaDimmer) CreateSafeAreaDimmer();
    if (KVXBackgroundDimmerShared* dimmer = sharedSafeAreaDimmer.Get())
      dimmer->AddUser(dimmable, nullptr);
    return;
  }
  if (dimmable->onlyDimTablet() && !IsTablet()) return;
  KVXBackgroundDimmerShared* dimmer = sharedBackgroundDimmer.Get();
  if (dimmer == nullptr) return;
  OnBackgroundDimmerClicked onTouch;
  if (dimmable->clickingDimmerDismissesView()) {
    // The click handler holds a ViewRef rather than the pointer, because the view may be destroyed
    // while it is still registered with the dimmer.
    const ViewRef ref = RefOf(view);
    onTouch = [ref](KVXBackgroundDimmer*) {
      if (auto* clicked = dynamic_cast<KVXIDimmableView*>(ref.Get()))
        clicked->ViewDismissedByClickingDimmer();
    };
  }
  dimmer->AddUser(dimmable, std::move(onTouch));
}

void KVXUIManager::ClearDimForView(KVXIPresentableUIView* view) {
  auto* dimmable = dynamic_cast<KVXIDimmableView*>(view);
  if (dimmable == nullptr) return;
  // Taken from whichever dimmer holds it: the view's answers may have changed since its push.
  const eng::ObjPtr<KVXUIManager> self(this);
  // The braced list copies both handles, so the loop doesn't read the members again after
  // RemoveUser has run.
  for (const eng::ObjPtr<KVXBackgroundDimmerShared>& handle :
       {sharedSafeAreaDimmer, sharedBackgroundDimmer}) {
    KVXBackgroundDimmerShared* dimmer = handle.Get();
    if (dimmer == nullptr) continue;
    const bool holds =
        std::any_of(dimmer->users.begin(), dimmer->users.end(),
                    [dimmable](const auto& record) { return record.user == dimmable; });
    if (holds) dimmer->RemoveUser(dimmable);
    if (!self) return;
  }
}

// Clones the background dimmer once, under the same parent. False means that the device has no
// safe area, or that there is no dimmer to clone or the clone failed.
bool KVXUIManager::CreateSafeAreaDimmer() {
  if (!DeviceHasSafeArea()) return false;
  if (sharedSafeAreaDimmer) return true;
  KVXBackgroundDimmerShared* original = sharedBackgroundDimmer.Get();
  if (original == nullptr) return false;
  KVXBackgroundDimmerShared* copy =
      eng::InstantiateComponent(original, original->GetSceneObject()->Parent());
  if (copy == nullptr) return false;
  copy->GetSceneObject()->SetName("DimmerSafeArea");
  // Users belong to the original dimmer; a list carried over by the clone would have them
  // registered twice.
  copy->users.clear();
  copy->SetupSafeAreaDim();
  copy->GetSceneObject()->SetActive(false);
  sharedSafeAreaDimmer = copy;
  return true;
}

void KVXUIManager::SetBackgroundDimmerColor(const eng::Color& color) {
  if (KVXBackgroundDimmerShared* dimmer = sharedBackgroundDimmer.Get())
    dimmer->SetCustomEndColor(color);
  if (DeviceHasSafeArea()) {
    if (KVXBackgroundDimmerShared* dimmer = sharedSafeAreaDimmer.Get())
      dimmer->SetCustomEndColor(color);
  }
}

void KVXUIManager::ResetBackgroundDimmerColor() {
  if (KVXBackgroundDimmerShared* dimmer = sharedBackgroundDimmer.Get())
    dimmer->ResetCustomEndColor();
  if (DeviceHasSafeArea()) {
    if (KVXBackgroundDimmerShared* dimmer = sharedSafeAreaDimmer.Get())
      dimmer->ResetCustomEndColor();
  }
}

void KVXUIManager::SetBackgroundDimmerRect(const eng::Rect& rect) {
  if (KVXBackgroundDimmerShared* dimmer = sharedBackgroundDimmer.Get()) dimmer->SetCustomRect(rect);
}

void KVXUIManager::ResetBackgroundDimmerRect() {
  if (KVXBackgroundDimmerShared* dimmer = sharedBackgroundDimmer.Get()) dimmer->ResetCustomRect();
}

// Multi-layout screens.

eng::SceneObject* KVXUIManager::MultiLayoutParent(eng::Transform* parent) const {
  // Falls back from the given parent to the root canvas, then to the root rectangle. Null means
  // that none of them exists.
  if (parent != nullptr) return parent->GetSceneObject();
  if (eng::Canvas* canvas = uiRootCanvas.item1.Get()) return canvas->GetSceneObject();
  if (eng::LayoutRect* root = uiRootRect.Get()) return root->GetSceneObject();
  return nullptr;
}

eng::SceneObject* KVXUIManager::InstantiateFromResources(const KVXStringBackedAsset& asset) {
  const std::shared_ptr<eng::ObjectTemplate> loaded =
      asset.LoadFromResources<eng::ObjectTemplate>();
  if (!loaded) return nullptr;
  return eng::Instantiate(*loaded, MultiLayoutParent(nullptr), false);
}

// The root is destroyed at once, so callers must not use it afterwards.
void KVXUIManager::DiscardWithoutScreen(eng::SceneObject* root, const KVXStringBackedAsset& asset) {
  KVXLogger::LogError("No multi-layout screen at the root of " + asset.GetFixedPath());
  eng::DestroyImmediate(root);
}

// Frame loop and screen changes.

void KVXUIManager::DoFirstUpdate() {
  const eng::ObjPtr<KVXUIManager> self(this);
  // The device class is fixed here from the current screen, while orientation and aspect ratio are
  // left open.
  supportedLayouts_ =
      KVXLayout(IsTablet() ? KVXLayout::LayoutDevices::Tablet : KVXLayout::LayoutDevices::Phone,
                KVXLayout::LayoutOrientations::Any, KVXLayout::LayoutAspectRatios::Any);
  currentLayout = KVXLayout();
  CheckCurrentLayout();
  // Guards against a second subscription if this runs again. Without a screen manager the flag
  // stays false, so a later call can still subscribe.
  if (!subscribedToScreen) {
    if (KVXAppScreenManager* screen = ScreenManager()) {
      screen->onScreenSizeChanged += rt::Bind(this, &KVXUIManager::HandleScreenSizeChanged);
      subscribedToScreen = true;
    }
  }
  // The first layout goes through the same path as a real resize. firstUpdateDone is still false
  // while its listeners run.
  HandleScreenResize(eng::Screen::width(), eng::Screen::height());
  if (!self) return;
  firstUpdateDone = true;
  CreateSafeAreaDimmer();
}

void KVXUIManager::OnDestroy() {
  if (!subscribedToScreen) return;
  if (KVXAppScreenManager* screen = ScreenManager()) {
    // The binding holds this object's address, so it has to go before the object does, or the next
    // size change would call into a destroyed manager.
    screen->onScreenSizeChanged -= rt::Bind(this, &KVXUIManager::HandleScreenSizeChanged);
  }
  subscribedToScreen = false;
}

void KVXUIManager::CheckCurrentLayout() {
  currentLayout.device =
      IsTablet() ? KVXLayout::LayoutDevices::Tablet : KVXLayout::LayoutDevices::Phone;
  currentLayout.orientation = IsPortrait() ? KVXLayout::LayoutOrientations::Portrait
                                           : KVXLayout::LayoutOrientations::Landscape;
  const float width = static_cast<float>(eng::Screen::width());
  const float height = static_cast<float>(eng::Screen::height());
  const float shorter = std::min(width, height);
  // Long side over short side, so rotation doesn't matter: 1024 by 768 and 768 by 1024 both give
  // 1.333. An empty screen counts as 1.
  const float aspect = shorter > 0.0f ? std::max(width, height) / shorter : 1.0f;
  // Screens squarer than the constant are grouped with it, and the tolerance absorbs rounding in
  // the division.
  const bool fourThree =
      aspect < FOUR_THREE_ASPECT_RATIO || std::fabs(aspect - FOUR_THREE_ASPECT_RATIO) < 0.001f;
  currentLayout.aspectRatio = fourThree ? KVXLayout::LayoutAspectRatios::FourThree
                                        : KVXLayout::LayoutAspectRatios::SixteenNine;
}

// Movement tweens take their end points from the canvas size when created, so they are brought to
// their ends before the new layout is applied. Copies are used because the completions clear the
// members being read.
void KVXUIManager::HandleUIChange() {
  const eng::ObjPtr<KVXUIManager> self(this);
  if (viewTweenerIn_) {
    const TweenerPtr in = viewTweenerIn_;
    EndTweener(in, true);
    if (!self) return;
  }
  const std::vector<TweenerPtr> outs = currentViewOutTweeners_;
  for (const TweenerPtr& out : outs) {
    EndTweener(out, true);
    if (!self) return;
  }
}

// Ignores its arguments and reads the current screen instead. The scaler, offsets and layout are
// brought up to date before onLayoutChanged, so listeners find the new values.
void KVXUIManager::HandleScreenResize(int32_t, int32_t) {
  const eng::ObjPtr<KVXUIManager> self(this);
  UpdateUICanvasScaler();
  UpdateSafeAreaEdgeOffsets();
  HandleUIChange();
  if (!self) return;
  CheckCurrentLayout();
  UpdateDisplayedUILayout(LiveStack(), currentLayout);
  if (!self) return;
  onLayoutChanged.Trigger(currentLayout);
  if (!self) return;
  UpdateDragThreshold();
  // Makes the next DoUpdate announce the layout and recompute visibility once more.
  needsToTriggerSizeChange_ = true;
}

void KVXUIManager::HandleHandednessChanged(KVXHandedness handedness) {
  const eng::ObjPtr<KVXUIManager> self(this);
  // Layout comes first, so handlers see current sizes when they move things to the other side.
  HandleScreenResize(eng::Screen::width(), eng::Screen::height());
  if (!self) return;
  // A handler may show, dismiss or destroy views: the lists are walked as they stood, each
  // entry read through its liveness when its turn comes.
  const std::vector<ViewRef> stack = displayedViews;
  for (const ViewRef& ref : stack) {
    if (auto* handler = dynamic_cast<KVXIHandednessChangedHandler*>(ref.Get())) {
      handler->HandleHandednessChanged(handedness);
      if (!self) return;
    }
  }
  const std::vector<KVXPersistentViewRef> persistent = persistentViews;
  for (const KVXPersistentViewRef& ref : persistent) {
    if (auto* handler = dynamic_cast<KVXIHandednessChangedHandler*>(ref.Get())) {
      handler->HandleHandednessChanged(handedness);
      if (!self) return;
    }
  }
}

void KVXUIManager::UpdateDisplayedUILayout(const std::vector<KVXIPresentableUIView*>&,
                                           const KVXLayout&) {
  CheckForUIVisibility();
}

void KVXUIManager::DoUpdate(KVXTimeVals argTimeVals) {
  const eng::ObjPtr<KVXUIManager> self(this);
  if (needsToTriggerSizeChange_) {
    onLayoutChanged.Trigger(currentLayout);
    if (!self) return;
    UpdateDisplayedUILayout(LiveStack(), currentLayout);
    if (!self) return;
    needsToTriggerSizeChange_ = false;
  }
  // Indexed, with the entry copied, because a view's update may show or dismiss views and so
  // reallocate the list. A view pushed meanwhile gets its update in the same pass.
  for (size_t i = 0; i < displayedViews.size(); ++i) {
    const ViewRef ref = displayedViews[i];
    if (KVXIPresentableUIView* view = ref.Get()) {
      view->DoUpdate(argTimeVals);
      if (!self) return;
    }
  }
}

// Canvas fitting and geometry.

void KVXUIManager::UpdateUICanvasScaler() {
  const bool portrait = IsPortrait();
  // In both orientations _targetHeight lies along the short side of the screen, which is what
  // GetCanvasSizeForOrientation assumes too. Changing one without the other would put positions
  // and safe-area offsets out of step with the canvas.
  const eng::Vector2 reference = portrait ? eng::Vector2(_targetHeight, _targetWidth)
                                          : eng::Vector2(_targetWidth, _targetHeight);
  const float match = portrait ? 0.0f : 1.0f;
  auto apply = [&](const KVXCanvasPair& pair) {
    if (KVXCanvasScaler* scaler = pair.item2.Get()) {
      scaler->SetReferenceResolution(reference);
      scaler->SetMatchWidthOrHeight(match);
      scaler->ForceUpdate();
    }
  };
  apply(uiRootCanvas);
  for (const KVXCanvasPair& pair : secondaryCanvases) apply(pair);
  if (KVXCanvasScaler* scaler = uiRootCanvas.item2.Get()) scaler->ForceUpdate();
}

// The factor stretches the long side. With a _targetHeight of 1000 and a factor of 1.5, portrait
// gives 1000 by 1500 and landscape 1500 by 1000.
eng::Vector2 KVXUIManager::GetCanvasSizeForOrientation(bool isPortrait) {
  const float factor = KVXAppScreenManager::GetTargetScreenSizeFactor();
  return isPortrait ? eng::Vector2(_targetHeight, _targetHeight * factor)
                    : eng::Vector2(_targetHeight * factor, _targetHeight);
}

eng::Vector2 KVXUIManager::GetCanvasSize() {
  return GetCanvasSizeForOrientation(IsPortrait());
}

eng::Vector2 KVXUIManager::CanvasSizeOrScreen() {
  if (KVXUIManager* manager = instance().Get()) return manager->GetCanvasSize();
  return {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
}

// Screen pixels per canvas unit: 2000 pixels across a canvas 1000 wide give 2. An axis of zero
// size gives 0, which GetSafeAreaInUISpace checks before dividing.
eng::Vector2 KVXUIManager::GetCanvasScaleFactor() {
  const eng::Vector2 canvas = GetCanvasSize();
  return {canvas.x != 0.0f ? static_cast<float>(eng::Screen::width()) / canvas.x : 0.0f,
          canvas.y != 0.0f ? static_cast<float>(eng::Screen::height()) / canvas.y : 0.0f};
}

eng::Rect KVXUIManager::GetSafeAreaInUISpace() {
  const eng::Rect safe = SafeAreaInPixels();
  const eng::Vector2 scale = GetCanvasScaleFactor();
  // With no usable scale the rectangle is returned in pixels, unconverted.
  if (scale.x == 0.0f || scale.y == 0.0f) return safe;
  return {safe.x / scale.x, safe.y / scale.y, safe.width / scale.x, safe.height / scale.y};
}

// Expects a rectangle whose anchors span the whole canvas, since the offsets are measured from the
// canvas corners. On a canvas 1000 wide with a safe area from 50 to 950, the left offset is 50 and
// the right one 950 - 1000 = -50.
void KVXUIManager::UpdateFullscreenRectTransformToSafeAreaSize(eng::LayoutRect* rectTransform) {
  if (rectTransform == nullptr) return;
  const eng::Rect safe = GetSafeAreaInUISpace();
  const eng::Vector2 canvas = GetCanvasSize();
  rectTransform->SetOffsetMin({safe.x, safe.y});
  rectTransform->SetOffsetMax({safe.x + safe.width - canvas.x, safe.y + safe.height - canvas.y});
}

void KVXUIManager::UpdateSafeAreaEdgeOffsets() {
  const eng::Vector2 canvas = GetCanvasSize();
  const eng::Rect safe = SafeAreaInPixels();
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  // An empty screen leaves the previous offsets in place rather than dividing by zero.
  if (w <= 0.0f || h <= 0.0f) return;
  safeAreaLeftOffset = canvas.x * safe.x / w;
  safeAreaBottomOffset = canvas.y * safe.y / h;
  // On a 2000 pixel wide screen with safe x 100 and width 1800, 100 pixels remain on the right; on
  // a canvas 1000 wide that is 50 units.
  safeAreaRightOffset = canvas.x * (w - (safe.width + safe.x)) / w;
  safeAreaTopOffset = canvas.y * (h - (safe.height + safe.y)) / h;
}

// Scales the threshold in proportion to density, with 240 as the neutral value. A default of 10
// gives 20 at 480 dpi and 2 at 60 dpi, where 2.5 rounds to even. The result is at least 1, also
// for a density of 0.
int KVXUIManager::DragThresholdForDpi(float dpi, int defaultThreshold) {
  // Rounded half to even (the default rounding mode).
  const float threshold = std::nearbyint(dpi * static_cast<float>(defaultThreshold) / 240.0f);
  return std::max(1, static_cast<int>(threshold));
}

void KVXUIManager::UpdateDragThreshold() {
  eng::EventSystem* events = eventSystem.Get();
  if (events == nullptr) return;
  // Already fitted to the density: the event system must not scale it again.
  events->SetDragThresholdIsScreenFitted(true);
  // Starts from defaultDragThreshold, not from the value last set, so repeated resizes don't
  // compound the scaling.
  events->SetPixelDragThreshold(DragThresholdForDpi(KVXUtil::GetScreenDPI(), defaultDragThreshold));
}

// Without relativeTo the bounds are taken in the root rectangle's space; with no root either, the
// view's own rectangle is returned.
eng::Rect KVXUIManager::CalculateViewBounds(const eng::LayoutRect* view,
                                            const eng::LayoutRect* relativeTo) {
  if (view == nullptr) return {};
  const eng::LayoutRect* root = relativeTo != nullptr ? relativeTo : uiRootRect.Get();
  if (root == nullptr) return view->GetRect();
  return eng::RectUtility::CalculateRelativeRectTransformBounds(*root, *view);
}

eng::Vector2 KVXUIManager::CalculateViewSize(const eng::LayoutRect* view,
                                             const eng::LayoutRect* relativeTo) {
  const eng::Rect bounds = CalculateViewBounds(view, relativeTo);
  return {bounds.width, bounds.height};
}

eng::Vector2 KVXUIManager::WorldToUISpace(const eng::Vector3& worldPoint,
                                          const eng::Camera* camera) {
  if (camera == nullptr) return {};
  const eng::Vector3 viewport = camera->WorldToViewportPoint(worldPoint);
  const eng::Vector2 canvas = GetCanvasSize();
  // Viewport coordinates run from 0 to 1, so taking off 0.5 moves the origin to the canvas centre:
  // 0.75 on a canvas 1000 wide gives 250.
  return {canvas.x * (viewport.x - 0.5f), canvas.y * (viewport.y - 0.5f)};
}

// Scales without moving the origin, so a point measured from the canvas centre gives pixels
// measured from the screen centre.
eng::Vector2 KVXUIManager::UIToScreenSpace(const eng::Vector2& uiPoint) {
  const eng::Vector2 canvas = GetCanvasSize();
  if (canvas.x == 0.0f || canvas.y == 0.0f) return {};
  return {uiPoint.x / canvas.x * static_cast<float>(eng::Screen::width()),
          uiPoint.y / canvas.y * static_cast<float>(eng::Screen::height())};
}

bool KVXUIManager::IsPointInRectTransform(const eng::Vector2& screenPoint,
                                          const eng::LayoutRect* rectTransform) {
  if (rectTransform == nullptr) return false;
  return eng::RectUtility::RectangleContainsScreenPoint(*rectTransform, screenPoint,
                                                        uiCamera.Get());
}

// Positions are relative to the canvas centre, and the offset pushes outwards past the edge. On a
// canvas 1000 wide, Left with an offset of 300 gives -800. Left wins over Right and Bottom over
// Top; an axis without an anchor stays at 0.
eng::Vector2 KVXUIManager::GetCanvasPosition(KVXAnchor anchor, const eng::Vector2& offset) {
  const eng::Vector2 canvas = GetCanvasSize();
  float x = 0.0f;
  float y = 0.0f;
  if (HasAnchor(anchor, KVXAnchor::Left)) {
    x = -canvas.x / 2.0f - offset.x;
  } else if (HasAnchor(anchor, KVXAnchor::Right)) {
    x = canvas.x / 2.0f + offset.x;
  }
  if (HasAnchor(anchor, KVXAnchor::Bottom)) {
    y = -canvas.y / 2.0f - offset.y;
  } else if (HasAnchor(anchor, KVXAnchor::Top)) {
    y = canvas.y / 2.0f + offset.y;
  }
  return {x, y};
}

// Tweens from presentation parameters.

KVXUIManager::TweenerPtr KVXUIManager::CreateTweener(
    KVXIPresentableUIView* view, const KVXPresentationParameter& parameter, bool useCurrentValues,
    KVXTweenerBase::OnTweenCompletedCallback onComplete) {
  if (view == nullptr) return nullptr;
  return CreateTweener(ViewTarget(view), parameter, useCurrentValues, std::move(onComplete));
}

KVXUIManager::TweenerPtr KVXUIManager::CreateTweener(
    eng::Transform* transform, const KVXPresentationParameter& parameter, bool useCurrentValues,
    KVXTweenerBase::OnTweenCompletedCallback onComplete) {
  if (transform == nullptr) return nullptr;
  // The custom curve is passed on for the TesselCurve style alone; other styles pass null along
  // with tweenEasing.
  KVXTweenerBase::AnimationCurve curve =
      parameter.easingStyle == KVXPresentationParameter::EasingStyle::TesselCurve
          ? parameter.tweenCurve
          : nullptr;
  // A clip brings its own motion, so the directions, the duration and useCurrentValues are not
  // used on this path.
  if (parameter.animationType == KVXPresentationParameter::AnimationType::AnimationClip) {
    return CreateTesselAnimationTweener(transform, parameter.animClip, std::move(onComplete),
                                        parameter.tweenEasing, std::move(curve));
  }
  return CreateUIMovementTweener(transform, parameter.fromDirection, parameter.toDirection,
                                 useCurrentValues, parameter.tweenDuration, std::move(onComplete),
                                 parameter.tweenEasing, std::move(curve));
}

std::shared_ptr<Animations::KVXPositionTweener> KVXUIManager::CreateUIMovementTweener(
    eng::Transform* target, KVXAnchor fromDirection, KVXAnchor toDirection, bool useCurrentPos,
    float duration, KVXTweenerBase::OnTweenCompletedCallback onComplete,
    KVXTweenerBase::TweenEasing easing, KVXTweenerBase::AnimationCurve curve) {
  if (target == nullptr) return nullptr;
  eng::Vector2 offset;
  if (auto* rect = dynamic_cast<eng::LayoutRect*>(target)) {
    // The offset grows with the view's size, so that larger views are placed further beyond the
    // edge.
    const eng::Vector2 size = CalculateViewSize(rect);
    offset = eng::Vector2(size.x / GAP_FROM_ANCHOR_FACTOR, size.y / GAP_FROM_ANCHOR_FACTOR);
  }
  const eng::Vector2 from = GetCanvasPosition(fromDirection, offset);
  const eng::Vector2 to = GetCanvasPosition(toDirection, offset);
  // Starting from the current position lets a view whose earlier tween was cut short carry on
  // without a jump. The end point has a z of 0 in either case.
  const eng::Vector3 start =
      useCurrentPos ? target->LocalPosition() : eng::Vector3(from.x, from.y, 0.0f);
  return Animations::KVXPositionTweener::GetPooledTween(
      start, eng::Vector3(to.x, to.y, 0.0f), target, false, duration, 0.0f, easing,
      std::move(onComplete), KVXTweenerBase::PlayStyle::Once, std::move(curve));
}

std::shared_ptr<Animations::KVXTesselAnimationTweener> KVXUIManager::CreateTesselAnimationTweener(
    eng::Transform* transform, const KVXPresentationParameter::Clip& clip,
    KVXTweenerBase::OnTweenCompletedCallback onComplete, KVXTweenerBase::TweenEasing easing,
    KVXTweenerBase::AnimationCurve curve) {
  if (transform == nullptr) return nullptr;
  // A component destroyed this frame is still attached: the tween gets a live one.
  eng::Animation* animation = EngineObjectExtensions::AddOrGetComponentIfExists<eng::Animation>(
      transform->GetSceneObject());
  return CreateTesselAnimationTweener(animation, clip, std::move(onComplete), easing,
                                      std::move(curve));
}

std::shared_ptr<Animations::KVXTesselAnimationTweener> KVXUIManager::CreateTesselAnimationTweener(
    eng::Animation* animation, const KVXPresentationParameter::Clip& clip,
    KVXTweenerBase::OnTweenCompletedCallback onComplete, KVXTweenerBase::TweenEasing easing,
    KVXTweenerBase::AnimationCurve curve) {
  return Animations::KVXTesselAnimationTweener::GetPooledTween(
      animation, clip, 0.0f, easing, std::move(onComplete), KVXTweenerBase::PlayStyle::Once,
      std::move(curve));
}

}  // namespace KVX
