/*
 * Fades a graphic between transparent and an end colour and turns clicks on it into a call. Wake
 * sets up the click trigger and the tweener once, and Dim and Clear begin with it, so they do not
 * depend on OnCreate having done so. Both then either set the colour directly or go through Tween,
 * whose end comes back through TweenFinished to run the stored callback and switch off a
 * transparent graphic. The shared dimmer keeps its users in order of arrival, answers clicks with
 * the last one's action and moves among its siblings as users come and go.
 */
#include "framework/ui/views/kvx_background_dimmer.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX {

namespace {

const eng::Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

bool Differs(const eng::Color& a, const eng::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}

}  // namespace

// Copies the settings and references but not the running state: woken_, the tweener and the tween
// callbacks start at their defaults. The copy therefore goes through Wake itself and never shares
// a tweener with the original.
KVXBackgroundDimmer::KVXBackgroundDimmer(const KVXBackgroundDimmer& other)
    : Cloneable(other),
      onClicked(other.onClicked),
      target(other.target),
      tweenDuration(other.tweenDuration),
      tweenDelay(other.tweenDelay),
      tweenEasingTypeIn(other.tweenEasingTypeIn),
      tweenEasingTypeOut(other.tweenEasingTypeOut),
      useCustomEndColor(other.useCustomEndColor),
      customEndColor(other.customEndColor),
      defaultRect(other.defaultRect),
      useCustomRect(other.useCustomRect),
      clickTrigger_(other.clickTrigger_) {}

// Both references are remapped together, since Wake compares the scene objects of the trigger and
// the graphic to decide whether the trigger can be kept.
void KVXBackgroundDimmer::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(target);
  remap.Remap(clickTrigger_);
}

// Without a target the setup waits for the first Dim or Clear. Wake runs its body only once, so a
// target assigned after that gets no click listener from it.
void KVXBackgroundDimmer::OnCreate() {
  if (target) Wake();
}

void KVXBackgroundDimmer::Wake() {
  if (woken_) return;
  woken_ = true;
  eng::Graphic* graphic = target.Get();
  if (graphic != nullptr) {
    // A copied dimmer brings a copy of the original's trigger, whose listener calls the
    // original: it is emptied and takes this dimmer's listener instead.
    eng::EventTrigger* trigger = clickTrigger_.Get();
    // A trigger is reused only when it sits on the target's own object; otherwise clicks on the
    // graphic would not be the ones it hears.
    if (trigger == nullptr || trigger->GetSceneObject() != graphic->GetSceneObject()) {
      trigger = graphic->GetSceneObject()->AddComponent<eng::EventTrigger>();
    }
    trigger->triggers.clear();
    // The listener holds an ObjPtr instead of this, so a click arriving after the dimmer is
    // destroyed does nothing. The call is virtual, which lets the shared dimmer answer with its
    // own version.
    const eng::ObjPtr<KVXBackgroundDimmer> self(this);
    trigger->AddListener(eng::EventTriggerType::PointerClick, [self](eng::PointerEventData&) {
      if (KVXBackgroundDimmer* dimmer = self.Get()) dimmer->OnEventTriggerClicked();
    });
    clickTrigger_ = trigger;
  }
  tweener = std::make_shared<Animations::KVXUIGraphicColorTweener>();
  tweener->Init(kTransparent, DEFAULT_GLOBAL_END_COLOR, target, tweenDuration, tweenDelay,
                tweenEasingTypeIn);
  if (graphic != nullptr && !graphic->RaycastTarget()) graphic->SetRaycastTarget(true);
  // Picks up a colour that was written straight to the field without setting the flag, which
  // GetEndColor would otherwise ignore.
  if (Differs(customEndColor, DEFAULT_GLOBAL_END_COLOR)) useCustomEndColor = true;
  if (graphic != nullptr) {
    // Remembered as the rectangle that ResetCustomRect goes back to.
    if (eng::LayoutRect* rect = graphic->GetLayoutRect()) defaultRect = rect->GetRect();
  }
}

bool KVXBackgroundDimmer::isVisible() const {
  eng::Graphic* graphic = target.Get();
  return graphic != nullptr && graphic->Enabled() && graphic->GetColor().a > 0.01f;
}

void KVXBackgroundDimmer::EndFade() {
  // Dropped before the tweener is touched, so the callback of an interrupted fade cannot run later
  // for another one.
  onTweenCompleteCallback = nullptr;
  if (!tweener || tweener->tweenCompleted()) return;
  if (KVXTweenManager* manager = KVXTweenManager::instance().Get()) {
    manager->RemoveTweener(tweener, true, false);
  } else {
    tweener->EndTween(true, false);
  }
}

void KVXBackgroundDimmer::DisableIfTransparent() {
  eng::Graphic* graphic = target.Get();
  if (graphic != nullptr && eng::Mathf::Approximately(graphic->GetColor().a, 0.0f))
    graphic->SetEnabled(false);
}

// Restarts the one tweener with new colours. The 0.1 s delay replaces the tweenDelay passed in
// Wake.
void KVXBackgroundDimmer::Tween(const eng::Color& from, const eng::Color& to, bool isOutTween,
                                std::function<void()> onComplete) {
  Wake();
  // Must come before onComplete is stored, because EndFade clears the stored callback.
  EndFade();
  tweener->from = from;
  tweener->to = to;
  tweener->SetDelay(0.1f);
  tweener->SetEasing(isOutTween ? tweenEasingTypeOut : tweenEasingTypeIn);
  const eng::ObjPtr<KVXBackgroundDimmer> self(this);
  tweener->SetOnTweenCompleted([self] {
    if (KVXBackgroundDimmer* dimmer = self.Get()) dimmer->TweenFinished();
  });
  if (onComplete) onTweenCompleteCallback = std::move(onComplete);
  tweener->Reset();
  if (KVXTweenManager* manager = KVXTweenManager::instance().Get()) {
    manager->StartTween(tweener);
  } else {
    // With no manager to advance the fade it is finished here, completions included, so onComplete
    // may run before Tween returns.
    tweener->EndTween(true, true);
  }
}

void KVXBackgroundDimmer::TweenFinished() {
  const eng::ObjPtr<KVXBackgroundDimmer> self(this);
  // Moved out and cleared before the call, so it runs at most once. The callback may destroy this
  // dimmer, hence the check of self before any member is used again.
  std::function<void()> callback = std::move(onTweenCompleteCallback);
  onTweenCompleteCallback = nullptr;
  if (callback) callback();
  if (!self) return;
  EndFade();
  DisableIfTransparent();
}

// A fade cut short by disabling jumps to its end value, so an interrupted fade-out still leaves
// the graphic disabled.
void KVXBackgroundDimmer::OnDisable() {
  if (!woken_) return;
  EndFade();
  DisableIfTransparent();
}

void KVXBackgroundDimmer::Dim(bool instant, std::function<void()> onComplete) {
  Wake();
  const eng::ObjPtr<KVXBackgroundDimmer> self(this);
  eng::Graphic* graphic = target.Get();
  const eng::Color end = GetEndColor();
  // Clear leaves the graphic disabled, so it has to be switched on again before a visible colour
  // can show.
  if (graphic != nullptr && !graphic->Enabled() && end.a > 0.0f) graphic->SetEnabled(true);
  if (!useCustomRect && graphic != nullptr) {
    if (eng::LayoutRect* rect = graphic->GetLayoutRect()) {
      rect->SetLocalScale({OVER_SIZE_DIM_SCALE, OVER_SIZE_DIM_SCALE, 1.0f});
    }
  }
  if (instant) {
    // Ended first, as stopping a fade writes its own end value, which would overwrite the colour
    // set next.
    EndFade();
    if (graphic != nullptr) graphic->SetColor(end);
  } else {
    Tween(kTransparent, end, false, std::move(onComplete));
  }
  // The fade may already have finished inside Tween and its callback may have destroyed the
  // dimmer, so self is tested first.
  if (self && onDimTweenStartedCallback) onDimTweenStartedCallback(instant);
}

void KVXBackgroundDimmer::Clear(bool instant, std::function<void()> onComplete) {
  Wake();
  const eng::ObjPtr<KVXBackgroundDimmer> self(this);
  eng::Graphic* graphic = target.Get();
  const bool askedInstant = instant;
  // There is nothing to fade from at alpha 0. This also covers a fade-in still waiting out its
  // delay: EndFade stops it and the colour is then set to transparent.
  if (graphic == nullptr || eng::Mathf::Approximately(graphic->GetColor().a, 0.0f)) instant = true;
  if (instant) {
    EndFade();
    if (graphic != nullptr) {
      graphic->SetColor(kTransparent);
      graphic->SetEnabled(false);
    }
    if (onComplete) onComplete();
    if (!self) return;
  } else {
    Tween(GetEndColor(), kTransparent, true, std::move(onComplete));
  }
  // Recomputed only after Tween has read the end colour. A custom colour equal to the default
  // turns the flag off; a different one stays in use for the next Dim.
  useCustomEndColor = Differs(customEndColor, DEFAULT_GLOBAL_END_COLOR);
  // Listeners get what the caller asked for, even when an already transparent graphic made the
  // clear instant.
  if (onClearTweenStartedCallback) onClearTweenStartedCallback(askedInstant);
}

void KVXBackgroundDimmer::SetCustomEndColor(const eng::Color& color) {
  customEndColor = color;
  useCustomEndColor = true;
}

void KVXBackgroundDimmer::ResetCustomEndColor() {
  useCustomEndColor = false;
  customEndColor = DEFAULT_GLOBAL_END_COLOR;
}

void KVXBackgroundDimmer::SetupSafeAreaDim() {
  useCustomEndColor = true;
  customEndColor = eng::Color(0.0f, 0.0f, 0.0f, 1.0f);
  tweenDuration = 0.35f;
  tweenEasingTypeIn = TweenEasing::CubeIn;
  tweenEasingTypeOut = TweenEasing::CubeOut;
}

void KVXBackgroundDimmer::ResetToDefaultDarkening() {
  tweenDuration = 0.2f;
  tweenEasingTypeIn = TweenEasing::IOSEaseOut;
  tweenEasingTypeOut = TweenEasing::IOSEaseOut;
}

// Turns the rectangle into anchors by shifting the origin from the canvas centre to its corner and
// dividing by the size. On a 1000 by 2000 canvas, x -250, y 0, width 500 and height 500 give
// anchors (0.25, 0.5) to (0.75, 0.75). An empty canvas is refused, as it would mean dividing by
// zero.
void KVXBackgroundDimmer::SetRect(const eng::Rect& rect) {
  eng::Graphic* graphic = target.Get();
  eng::LayoutRect* layout = graphic != nullptr ? graphic->GetLayoutRect() : nullptr;
  if (layout == nullptr) return;
  const eng::Vector2 canvas = KVXUIManager::CanvasSizeOrScreen();
  const float w = canvas.x, h = canvas.y;
  if (w <= 0.0f || h <= 0.0f) return;
  layout->SetAnchorMin({(rect.x + w / 2.0f) / w, (rect.y + h / 2.0f) / h});
  layout->SetAnchorMax(
      {(rect.x + rect.width + w / 2.0f) / w, (rect.y + rect.height + h / 2.0f) / h});
}

// The scale goes back to 1, since the oversize scale would double the rectangle. While
// useCustomRect is set, Dim leaves the scale alone.
void KVXBackgroundDimmer::SetCustomRect(const eng::Rect& rect) {
  useCustomRect = true;
  if (eng::Graphic* graphic = target.Get()) {
    if (eng::LayoutRect* layout = graphic->GetLayoutRect())
      layout->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  SetRect(rect);
}

void KVXBackgroundDimmer::ResetCustomRect() {
  useCustomRect = false;
  if (eng::Graphic* graphic = target.Get()) {
    if (eng::LayoutRect* layout = graphic->GetLayoutRect()) {
      layout->SetLocalScale({OVER_SIZE_DIM_SCALE, OVER_SIZE_DIM_SCALE, 1.0f});
    }
  }
  SetRect(defaultRect);
}

// Adds to the callback of the current fade, running after those already there. It has to be called
// once the fade has started: Dim and Clear drop whatever was stored before.
void KVXBackgroundDimmer::SetOnTweenCompleteCallback(std::function<void()> action) {
  if (!action) return;
  if (!onTweenCompleteCallback) {
    onTweenCompleteCallback = std::move(action);
    return;
  }
  onTweenCompleteCallback = [first = std::move(onTweenCompleteCallback),
                             second = std::move(action)] {
    first();
    second();
  };
}

// Listeners add up and run in the order they were added, with true for an instant dim. Unlike the
// completion callback they stay for later dims.
void KVXBackgroundDimmer::SetOnDimTweenStartedCallback(std::function<void(bool)> action) {
  if (!action) return;
  onDimTweenStartedCallback = [first = std::move(onDimTweenStartedCallback),
                               second = std::move(action)](bool i) {
    if (first) first(i);
    second(i);
  };
}

void KVXBackgroundDimmer::SetOnClearTweenStartedCallback(std::function<void(bool)> action) {
  if (!action) return;
  onClearTweenStartedCallback = [first = std::move(onClearTweenStartedCallback),
                                 second = std::move(action)](bool i) {
    if (first) first(i);
    second(i);
  };
}

void KVXBackgroundDimmer::OnEventTriggerClicked() {
  if (onClicked) onClicked(this);
}

// Shared dimmer.

void KVXBackgroundDimmerShared::AddUser(KVXIDimmableView* user,
                                        OnBackgroundDimmerClicked delOnTouch) {
  if (user == nullptr) return;
  DropGoneUsers();
  GetSceneObject()->SetActive(true);
  // Only a view that is also a component can be watched and has a transform to be placed under.
  // Another kind of view must be removed before it is destroyed, as its raw pointer is kept.
  auto* component = dynamic_cast<eng::Component*>(user);
  DimUser record{user, component != nullptr ? component->GetTransform() : nullptr,
                 std::move(delOnTouch), eng::ObjPtr<eng::Component>(component),
                 component != nullptr};
  const bool safeUser = user->ShouldDoSafeAreaDim();
  if (safeUser) {
    useCustomEndColor = true;
    customEndColor = eng::Color(0.0f, 0.0f, 0.0f, 1.0f);
    tweenEasingTypeIn = TweenEasing::CubeIn;
    tweenEasingTypeOut = TweenEasing::CubeOut;
    tweenDuration = 0.35f;
  } else {
    tweenEasingTypeIn = TweenEasing::IOSEaseOut;
    tweenEasingTypeOut = TweenEasing::IOSEaseOut;
    tweenDuration = 0.2f;
  }
  // Worked out before the new record is added, while back() is still the previous top user.
  // Between two safe-area users the dimmer keeps its place.
  const bool bothSafe = !users.empty() && safeUser && users.back().user->ShouldDoSafeAreaDim();
  if (!bothSafe) {
    if (eng::Transform* userTransform = record.userTransform.Get()) {
      // A view at index 5 puts the dimmer at 4; a view at 0 gives 0, not -1.
      GetTransform()->SetSiblingIndex(std::max(0, userTransform->SiblingIndex() - 1));
    }
  }
  users.push_back(std::move(record));
  // Instant when already showing, because a fade would restart from transparent and flash the
  // screen behind.
  Dim(isVisible(), nullptr);
}

void KVXBackgroundDimmerShared::DropGoneUsers() {
  users.erase(std::remove_if(users.begin(), users.end(),
                             [](const DimUser& record) { return record.Gone(); }),
              users.end());
}

// Removes every record of the view, so one added twice is gone after a single call. Destroyed
// views are dropped first, which keeps the calls below off their pointers.
void KVXBackgroundDimmerShared::RemoveUser(KVXIDimmableView* user) {
  DropGoneUsers();
  bool removedWasSafe = false;
  const auto before = users.size();
  for (const DimUser& record : users) {
    if (record.user == user) removedWasSafe = user->ShouldDoSafeAreaDim();
  }
  users.erase(std::remove_if(users.begin(), users.end(),
                             [user](const DimUser& r) { return r.user == user; }),
              users.end());
  if (users.size() == before) removedWasSafe = false;
  if (users.empty()) {
    // Set before Clear, which reads the easing when it starts the fade-out.
    tweenEasingTypeIn = TweenEasing::IOSEaseOut;
    tweenEasingTypeOut = TweenEasing::IOSEaseOut;
    tweenDuration = 0.2f;
    Clear(false, nullptr);
    return;
  }
  const DimUser& top = users.back();
  if (!top.user->ShouldDoSafeAreaDim()) {
    tweenEasingTypeIn = TweenEasing::IOSEaseOut;
    tweenEasingTypeOut = TweenEasing::IOSEaseOut;
    tweenDuration = 0.2f;
  }
  if (!removedWasSafe) {
    eng::Transform* topTransform = top.userTransform.Get();
    // The dimmer only ever moves down here. With the new top view at 3 and the dimmer at 5, it
    // takes index 3 and pushes the view to 4, just above it.
    if (topTransform != nullptr && topTransform->SiblingIndex() < GetTransform()->SiblingIndex()) {
      GetTransform()->SetSiblingIndex(topTransform->SiblingIndex());
    }
  }
  Dim(true, nullptr);
}

void KVXBackgroundDimmerShared::OnEventTriggerClicked() {
  DropGoneUsers();
  if (users.empty()) return;
  // Copied out of the record, since the action may well remove its user and destroy the record
  // while it runs.
  OnBackgroundDimmerClicked action = users.back().delOnTouch;
  if (action) action(this);
}

}  // namespace KVX
