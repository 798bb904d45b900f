/*
 * Drives a sliding strip of promotion buttons and its scrolling variant as a small state machine
 * over opened, tweening and trayClosing. Every open or close passes through ToggleCrossPromoTray
 * and settles in HandleTrayTweenComplete, either from the tween's completion or directly when no
 * time is given. The variant hangs its work on the hooks called along that path: it picks buttons
 * and markers before the first opening, starts the auto-scroll after an opening and finishes it on
 * closing. Scroll events then drive the markers, the frame rate hold and the impressions. Init
 * must come first, because the tray starts out marked as open.
 */
#include "meta/leagues/crosspromo/elements_zvm_cross_promo_tray.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/animation/tweener_extensions.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"

namespace ZVM::CrossPromo::UI {

namespace {

using KVX::KVXTweenerBase;

constexpr float kForceCloseSeconds = 0.25f;

// May be null, so callers test it and carry on without the manager's reports or its promotion
// count.
Manager_ZVM_Cross_Promo* Promo() {
  return Manager_ZVM_Cross_Promo::instance().Get();
}

// A missing rect is never hit. The UI manager's own test is preferred, and the plain rectangle
// test stands in only while there is no manager.
bool PointInRect(const eng::Vector2& screenPoint, const eng::LayoutRect* rect) {
  if (rect == nullptr) return false;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    return ui->IsPointInRectTransform(screenPoint, rect);
  return eng::RectUtility::RectangleContainsScreenPoint(*rect, screenPoint, nullptr);
}

KVX::KVXFrameRateLimiter* Limiter() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  return app != nullptr ? app->frameRateLimiter() : nullptr;
}

// Stops a tween where it stands, without its completion.
void Halt(std::shared_ptr<KVXTweenerBase>& tween) {
  // The field is emptied before the tween is ended, so code reached from EndTween finds no tween
  // here. The local pointer keeps the tween alive through both calls.
  if (!tween) return;
  std::shared_ptr<KVXTweenerBase> held = std::move(tween);
  held->EndTween(false, false);
  held->Remove(false, false);
}

}  // namespace

// ---- Elements_ZVM_Cross_Promo_Tray -------------------------------------------------------

Elements_ZVM_Cross_Promo_Tray::Elements_ZVM_Cross_Promo_Tray(
    const Elements_ZVM_Cross_Promo_Tray& other)
    : eng::Cloneable<Elements_ZVM_Cross_Promo_Tray, KVX::KVXMultiLayoutElementBase>(other),
      crossPromoButtons(other.crossPromoButtons),
      closedPosition(other.closedPosition),
      openedPosition(other.openedPosition),
      trayRootContainer(other.trayRootContainer),
      trayContentContainer(other.trayContentContainer),
      trayContentRect(other.trayContentRect),
      trayButtonsLayoutGroup(other.trayButtonsLayoutGroup),
      trayIsForResultsScreen(other.trayIsForResultsScreen) {}

// readyListeners_ is not remapped because the copy constructor does not copy it; a copy subscribes
// to its own buttons in its own Init.
void Elements_ZVM_Cross_Promo_Tray::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  for (auto& button : crossPromoButtons) remap.Remap(button);
  remap.Remap(trayRootContainer);
  remap.Remap(trayContentContainer);
  remap.Remap(trayContentRect);
  remap.Remap(trayButtonsLayoutGroup);
}

// The callbacks are stored before the first toggle, so the closing done here already runs
// closedCallback once, before any button is initialised. That callback may destroy the tray, hence
// the check right after it.
void Elements_ZVM_Cross_Promo_Tray::Init(Callback readyCallback, Callback closedCallback) {
  onTrayReady = std::move(readyCallback);
  onTrayClosed = std::move(closedCallback);
  const eng::ObjPtr<Elements_ZVM_Cross_Promo_Tray> self(this);
  ToggleCrossPromoTray(0.0f);  // starts open: this closes it
  if (!self) return;
  // The loop walks a copy of the list, since a button's Init can lead to the ready callback and so
  // to the end of this tray and its vector.
  const auto buttons = crossPromoButtons;
  for (const auto& entry : buttons) {
    Button_ZVM_Cross_Promo* button = entry.Get();
    if (button == nullptr) continue;
    rt::Delegate<void(Button_ZVM_Cross_Promo*)> listener =
        rt::Bind(this, &Elements_ZVM_Cross_Promo_Tray::HandleButtonReady);
    // Subscribing comes before the button's Init so that a button which reports itself ready
    // during Init is still heard.
    button->buttonReady += listener;
    readyListeners_.emplace_back(entry, listener);
    button->Init();
    if (!self) return;
  }
  if (eng::LayoutRect* root = trayRootContainer.Get())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  if (eng::SceneObject* content = trayContentContainer.Get()) content->SetActive(false);
}

// Empty slots count as ready, so a button that has been destroyed cannot hold the tray back.
bool Elements_ZVM_Cross_Promo_Tray::IsCrossPromoTrayReady() {
  return std::all_of(crossPromoButtons.begin(), crossPromoButtons.end(), [](const auto& button) {
    return button.Get() == nullptr || button->IsCrossPromoButtonReady();
  });
}

// Drops the listener of the reporting button, so each subscription is used once, then asks the
// virtual readiness test. With the base test the callback waits for the last button; with the
// scrolling tray's test one ready button is enough, so the callback can run again for each later
// button.
void Elements_ZVM_Cross_Promo_Tray::HandleButtonReady(Button_ZVM_Cross_Promo* button) {
  for (auto it = readyListeners_.begin(); it != readyListeners_.end(); ++it) {
    if (it->first.Get() != button) continue;
    button->buttonReady -= it->second;
    readyListeners_.erase(it);
    break;
  }
  if (IsCrossPromoTrayReady() && onTrayReady) {
    // A copy is called because the callback may destroy the tray, and with it the stored function,
    // while it is still running.
    const Callback ready = onTrayReady;
    ready();
  }
}

void Elements_ZVM_Cross_Promo_Tray::TriggerImpressionOnVisibleButtons() {
  const eng::ObjPtr<Elements_ZVM_Cross_Promo_Tray> self(this);
  // ImpressionButtons answers a reference to a member, so the list is copied before calls that may
  // destroy the tray.
  const auto buttons = ImpressionButtons();
  for (const auto& button : buttons) {
    if (button.Get() != nullptr) button->ImpressionAction();
    if (!self) return;
  }
}

void Elements_ZVM_Cross_Promo_Tray::StopTrayTweens() {
  Halt(trayTweener_);
  Halt(fadeTweener_);
}

// While a tween runs, opened still holds the state the tray is leaving; only the completion flips
// it. A tray that is opening therefore has opened false and tweening true.
void Elements_ZVM_Cross_Promo_Tray::ToggleCrossPromoTray(float duration) {
  const eng::ObjPtr<Elements_ZVM_Cross_Promo_Tray> self(this);
  if (!opened && !tweening) {
    // The content is switched on before the hook runs, since the scrolling tray's hook shows
    // buttons and measures them. A tray turned round while closing skips this block: its content
    // is still on and its buttons are already chosen.
    if (eng::SceneObject* content = trayContentContainer.Get()) content->SetActive(true);
    if (!self) return;
    OnTrayWillOpen();
    if (!self) return;
  }
  if (tweening) {
    StopTrayTweens();
    // Flipping opened makes the interrupted move look finished. For example, a toggle during an
    // opening turns opened from false to true, the target becomes closedPosition, and the
    // completion sets opened back to false.
    opened = !opened;  // the new animation goes the other way
  }
  eng::Transform* transform = GetTransform();
  const eng::Vector2 target = opened ? closedPosition : openedPosition;
  const eng::Vector3 from = transform->LocalPosition();
  tweening = true;
  trayClosing = opened;
  eng::CanvasGroup* group = GetSceneObject()->GetComponent<eng::CanvasGroup>();
  const float alpha = trayClosing ? 0.0f : 1.0f;
  if (duration <= 0.0f) {  // at once: no tween, the completion runs now
    // Only x and y are moved; the depth the tray had is kept.
    transform->SetLocalPosition(eng::Vector3(target.x, target.y, from.z));
    if (group != nullptr) group->SetAlpha(alpha);
    // The completion runs its callbacks inside this call, so the tray may be gone when a toggle
    // without duration returns. The caller has to check before touching it again.
    HandleTrayTweenComplete();
    return;
  }
  auto move = KVX::Animations::KVXPositionTweener::GetPooledTween(
      from, eng::Vector3(target.x, target.y, from.z), transform, false, duration, 0.0f,
      KVXTweenerBase::TweenEasing::QuadOut,
      KVXTweenerBase::OnTweenCompletedCallback(
          rt::Bind(this, &Elements_ZVM_Cross_Promo_Tray::HandleTrayTweenComplete)));
  trayTweener_ = move;
  // The fade gets no completion of its own; the move alone settles the state. Both tweens are
  // stored before the move starts, so a completion finds the fields already filled and can clear
  // them.
  fadeTweener_ = KVX::Extensions::FadeTo(group, alpha, true, duration, 0.0f,
                                         KVXTweenerBase::TweenEasing::IOSEaseInOut, nullptr);
  move->Start();
}

// Settles the flags and drops the tweens before any call-out, so a callback that asks for the
// state or toggles again sees a tray at rest. trayClosing is read first because it is cleared here
// and decides which branch follows.
void Elements_ZVM_Cross_Promo_Tray::HandleTrayTweenComplete() {
  const bool closed = trayClosing;
  tweening = false;
  trayClosing = false;
  opened = !opened;
  trayTweener_.reset();
  fadeTweener_.reset();
  const eng::ObjPtr<Elements_ZVM_Cross_Promo_Tray> self(this);
  if (closed) {
    if (eng::SceneObject* content = trayContentContainer.Get()) content->SetActive(false);
    if (!self) return;
    OnTrayClose();
    if (!self) return;
    if (onTrayClosed) {
      const Callback done = onTrayClosed;
      done();
    }
    return;
  }
  // A tray that finished opening under an inactive parent reports no impressions and does not run
  // OnTrayOpen.
  if (!GetSceneObject()->ActiveInHierarchy()) return;
  if (Manager_ZVM_Cross_Promo* promo = Promo()) {
    if (trayIsForResultsScreen) {
      promo->ResultsTrayOpenImpression();
    } else {
      promo->TrayOpenImpression();
    }
    if (!self) return;
  }
  // Runs before OnTrayOpen. In the scrolling tray this reports nothing until the auto-scroll has
  // been completed or found needless.
  TriggerImpressionOnVisibleButtons();
  if (!self) return;
  OnTrayOpen();
}

void Elements_ZVM_Cross_Promo_Tray::ForceCrossPromoTrayClosed() {
  // IsTrayOpen is also true during a closing, so trayClosing must be tested too; otherwise the
  // toggle would turn the closing tray round and open it.
  if (IsTrayOpen() && !trayClosing) ToggleCrossPromoTray(kForceCloseSeconds);
}

bool Elements_ZVM_Cross_Promo_Tray::IsScreenPointOnTray(const eng::Vector2& screenPoint) const {
  return IsTrayOpen() && PointInRect(screenPoint, trayContentRect.Get());
}

float Elements_ZVM_Cross_Promo_Tray::GetHeightOfTray() const {
  const eng::LayoutRect* root = trayRootContainer.Get();
  return root != nullptr ? root->GetRect().height : 0.0f;
}

// For a closed tray only the value is stored, and the next opening uses it as its target.
void Elements_ZVM_Cross_Promo_Tray::SetTrayOpenPosition(const eng::Vector2& position) {
  openedPosition = position;
  if (!IsTrayOpen()) return;
  eng::Transform* transform = GetTransform();
  const float z = transform->LocalPosition().z;
  transform->SetLocalPosition(eng::Vector3(position.x, position.y, z));
}

eng::LayoutRect* Elements_ZVM_Cross_Promo_Tray::GetBlockingUIRectTransform() const {
  eng::SceneObject* content = trayContentContainer.Get();
  return content != nullptr ? content->GetComponent<eng::LayoutRect>() : nullptr;
}

// Tweens are halted without completion so that none calls back into a destroyed element. Buttons
// may outlive the tray, so the listeners of those that never reported ready are taken off here.
void Elements_ZVM_Cross_Promo_Tray::OnDestroy() {
  StopTrayTweens();
  for (auto& [button, listener] : readyListeners_) {
    if (Button_ZVM_Cross_Promo* alive = button.Get()) alive->buttonReady -= listener;
  }
  readyListeners_.clear();
  KVX::KVXMultiLayoutElementBase::OnDestroy();
}

// ---- Element_ZVM_Cross_Promo_Tray_Scrolling ----------------------------------------------

Element_ZVM_Cross_Promo_Tray_Scrolling::Element_ZVM_Cross_Promo_Tray_Scrolling(
    const Element_ZVM_Cross_Promo_Tray_Scrolling& other)
    : eng::Cloneable<Element_ZVM_Cross_Promo_Tray_Scrolling, Elements_ZVM_Cross_Promo_Tray>(other),
      pipParent(other.pipParent),
      pipOnColor(other.pipOnColor),
      pipOffColor(other.pipOffColor),
      scrollView(other.scrollView),
      scrollingContent(other.scrollingContent) {}

void Element_ZVM_Cross_Promo_Tray_Scrolling::RemapReferences(const eng::ObjectRemap& remap) {
  Elements_ZVM_Cross_Promo_Tray::RemapReferences(remap);
  remap.Remap(pipParent);
  for (auto& pip : allPips) remap.Remap(pip);
  for (auto& pip : pips) remap.Remap(pip);
  for (auto& button : activeCrossPromoButtons) remap.Remap(button);
  for (auto& button : seenCrossPromoButtons) remap.Remap(button);
  remap.Remap(scrollView);
  remap.Remap(scrollingContent);
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::Init(Callback readyCallback, Callback closedCallback) {
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling> self(this);
  // The base Init closes the tray and so already calls this class's OnTrayClose, which does
  // nothing as no auto-scroll exists yet.
  Elements_ZVM_Cross_Promo_Tray::Init(std::move(readyCallback), std::move(closedCallback));
  if (!self) return;
  trayIsForResultsScreen = false;
  frameRateLimiterTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      COUNTDOWN_TIMER_DURATION,
      rt::Bind(this, &Element_ZVM_Cross_Promo_Tray_Scrolling::HandleCountdownDone));
  allPips.clear();
  if (eng::SceneObject* parent = pipParent.Get()) {
    for (eng::Image* pip : parent->GetComponentsInChildren<eng::Image>(true)) {
      // The parent's own image is left out; only images on objects below it serve as page markers.
      if (pip->GetSceneObject() != parent) allPips.emplace_back(pip);
    }
  }
  if (eng::ScrollView* view = scrollView.Get()) {
    view->OnValueChanged().AddListener(
        rt::Bind(this, &Element_ZVM_Cross_Promo_Tray_Scrolling::OnScroll));
    if (!scrollingContent) scrollingContent = view->Content();
  }
  if (eng::LayoutRect* content = scrollingContent.Get())
    content->SetLocalPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
}

// Unlike the base test, empty slots do not count as ready, and a tray without buttons is not
// ready.
bool Element_ZVM_Cross_Promo_Tray_Scrolling::IsCrossPromoTrayReady() {
  return std::any_of(crossPromoButtons.begin(), crossPromoButtons.end(), [](const auto& button) {
    return button.Get() != nullptr && button->IsCrossPromoButtonReady();
  });
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::OnTrayWillOpen() {
  // Cleared on each opening so that every button can report one impression again; the choice of
  // buttons and markers below is made on the first opening only and then kept.
  seenCrossPromoButtons.clear();
  if (hasSetUpPips) return;
  activeCrossPromoButtons = crossPromoButtons;
  const Manager_ZVM_Cross_Promo* promo = Promo();
  const int highPriority = promo != nullptr ? promo->GetNumberOfHighPriorityPromos() : 0;
  // The larger of five and the high priority count: 3 gives 5, 5 gives 5 and 8 gives 8.
  const int limit = highPriority < MIN_SHOWN_BUTTONS + 1 ? MIN_SHOWN_BUTTONS : highPriority;
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling> self(this);
  for (int i = 0; i < static_cast<int>(crossPromoButtons.size()); ++i) {
    Button_ZVM_Cross_Promo* button = crossPromoButtons[static_cast<size_t>(i)].Get();
    if (button == nullptr) continue;
    // The limit counts list positions, not shown buttons. With a limit of 5 and the third button
    // not ready, four buttons are shown and the sixth does not move up.
    const bool shown = i < limit && button->IsCrossPromoButtonReady();
    button->GetSceneObject()->SetActive(shown);
    if (!self) return;
    if (!shown) {
      activeCrossPromoButtons.erase(
          std::remove(activeCrossPromoButtons.begin(), activeCrossPromoButtons.end(),
                      eng::ObjPtr<Button_ZVM_Cross_Promo>(button)),
          activeCrossPromoButtons.end());
    }
  }
  // The loop skips empty slots, so they are removed here. Marker count and impression positions
  // are both worked out from the size of this list.
  std::erase_if(activeCrossPromoButtons,
                [](const auto& button) { return button.Get() == nullptr; });
  SetupPips();
  hasSetUpPips = true;
}

int Element_ZVM_Cross_Promo_Tray_Scrolling::ButtonsInView() const {
  if (activeCrossPromoButtons.empty()) return 0;
  const Button_ZVM_Cross_Promo* first = activeCrossPromoButtons.front().Get();
  const eng::LayoutRect* firstRect =
      first != nullptr ? first->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  const eng::LayoutRect* root = trayRootContainer.Get();
  if (firstRect == nullptr || root == nullptr) return 0;
  const float w = firstRect->GetRect().width;
  const float trayWidth = root->GetRect().width;
  float padding = 0.0f;
  float spacing = 0.0f;
  if (const eng::HorizontalLayoutGroup* layout = trayButtonsLayoutGroup.Get()) {
    padding = static_cast<float>(layout->Padding().left);
    spacing = layout->Spacing();
  }
  // Guards the division below. Without a usable step all buttons are taken to fit, which leads to
  // no markers and no auto-scroll.
  if (w + spacing <= 0.0f) return static_cast<int>(activeCrossPromoButtons.size());
  // The first button needs the left padding plus its width, each further one its width plus the
  // spacing. With a tray of 1000, buttons of 200, padding 20 and spacing 10, 780 / 210 floors to
  // 3, so 4 fit. Floor matters for a tray too narrow for one button: a quotient of -0.57 becomes
  // -1 and the result 0, where a plain cast would give 1.
  return static_cast<int>(std::floor((trayWidth - (w + padding)) / (w + spacing))) + 1;
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::SetupPips() {
  const int n = static_cast<int>(activeCrossPromoButtons.size());
  const int inView = ButtonsInView();
  // With 4 buttons in view, 9 active ones need three markers, 5 to 8 need two, and 4 or fewer need
  // none.
  int count = 2;
  if (2 * inView < n) {
    count = 3;
  } else if (inView >= n) {
    count = 0;
    // Impressions are held back until this flag is set, so without it a tray that cannot scroll
    // would never report its buttons.
    hasAutoScrolled = true;  // nothing to scroll
  }
  pips.clear();
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling> self(this);
  for (int i = 0; i < static_cast<int>(allPips.size()); ++i) {
    eng::Image* pip = allPips[static_cast<size_t>(i)].Get();
    if (pip == nullptr) continue;
    const bool used = i < count;
    pip->GetSceneObject()->SetActive(used);
    if (!self) return;
    if (used) pips.emplace_back(pip);
  }
  if (!pips.empty()) SetActivePip(0);
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::SetActivePip(int index) {
  for (int i = 0; i < static_cast<int>(pips.size()); ++i) {
    if (eng::Image* pip = pips[static_cast<size_t>(i)].Get())
      pip->SetColor(i == index ? pipOnColor : pipOffColor);
  }
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::OnTrayOpen() {
  hasSentAnalyticsEvent = false;
  eng::LayoutRect* content = scrollingContent.Get();
  // hasAutoScrolled lives as long as the element, so once the movement has completed, later
  // openings leave the content where it is.
  if (content == nullptr || hasAutoScrolled) return;
  Halt(autoscrollTweener_);
  const eng::Vector3 end(content->GetRect().width / 2.0f, 0.0f, 0.0f);
  auto scroll = KVX::Animations::KVXPositionTweener::GetPooledTween(
      eng::Vector3(0.0f, 0.0f, 0.0f), end, content, false, AUTO_SCROLL_SECONDS, 0.0f,
      KVXTweenerBase::TweenEasing::QuadOut,
      KVXTweenerBase::OnTweenCompletedCallback(
          rt::Bind(this, &Element_ZVM_Cross_Promo_Tray_Scrolling::HandleAutoScrollComplete)));
  autoscrollTweener_ = scroll;
  scroll->Start();
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::EndAutoScroll() {
  if (!autoscrollTweener_) return;
  // Emptied first because moving the content can raise OnScroll again; a nested call then finds no
  // tween and returns.
  std::shared_ptr<KVXTweenerBase> scroll = std::move(autoscrollTweener_);
  scroll->EndTween(true, true);  // the content jumps to its end and the completion runs
  scroll->Remove(false, false);
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::OnTrayClose() {
  // A tray closed in the middle of its auto-scroll counts as having shown it, because ending the
  // tween runs the completion that sets hasAutoScrolled.
  EndAutoScroll();
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::HoldFrameRateWhileScrolling() {
  // The flag keeps a stream of scroll events from adding the blocker more than once.
  if (KVX::KVXFrameRateLimiter* limiter = Limiter(); limiter != nullptr && !frameRateBlocked_) {
    limiter->AddFrameRateLimiterBlocker(
        rt::Bind(this, &Element_ZVM_Cross_Promo_Tray_Scrolling::FrameRateBlocker));
    frameRateBlocked_ = true;
  }
  if (!frameRateLimiterTimer_) return;
  // A timer that has finished or never started is put back to NotStarted and started anew; a
  // running one only gets its full time back, which pushes the release further away.
  if (frameRateLimiterTimer_->currentState() != KVX::KVXTimerBase::States::Running) {
    frameRateLimiterTimer_->Stop();
    frameRateLimiterTimer_->SetTime(COUNTDOWN_TIMER_DURATION);
    frameRateLimiterTimer_->SetCurrentState(KVX::KVXTimerBase::States::NotStarted);
    frameRateLimiterTimer_->Start();
  } else {
    frameRateLimiterTimer_->SetTime(COUNTDOWN_TIMER_DURATION);
  }
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::LightPipForPosition(float x) {
  if (pips.empty()) return;
  const int m = static_cast<int>(pips.size());
  // Stays at the last marker when no bound matches, as at x = 1. With three markers, 0.5 is not
  // below 1/3 but is below 2/3, so the second one lights up; a negative position lights the first.
  int lit = m;
  for (int i = 1; i <= m; ++i) {
    if (x < static_cast<float>(i) / static_cast<float>(m)) {
      lit = i;
      break;
    }
  }
  SetActivePip(lit - 1);
}

bool Element_ZVM_Cross_Promo_Tray_Scrolling::IsPointerHeldOnTray() const {
  const eng::PrimaryPointer pointer = eng::Input::GetPrimaryPointer();
  return pointer.held && IsScreenPointOnTray(pointer.position);
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::OnScroll(const eng::Vector2& normalisedPosition) {
  HoldFrameRateWhileScrolling();
  LightPipForPosition(normalisedPosition.x);
  // The auto-scroll moves the content too, so only a pointer held on the tray counts as the player
  // scrolling.
  if (IsPointerHeldOnTray()) {
    const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling> self(this);
    if (!hasAutoScrolled) {
      // Ending the tween sets hasAutoScrolled, so the impressions at the end of this same call are
      // no longer held back.
      EndAutoScroll();
      if (!self) return;
    }
    if (!hasSentAnalyticsEvent) {
      hasSentAnalyticsEvent = true;
      if (Manager_ZVM_Cross_Promo* promo = Promo()) promo->trayScrolled.Trigger();
      if (!self) return;
    }
  }
  TriggerImpressionOnVisibleButtons();
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::TriggerImpressionOnVisibleButtons() {
  if (!hasAutoScrolled) return;
  const eng::LayoutRect* content = scrollingContent.Get();
  const eng::LayoutRect* viewport = nullptr;
  if (const eng::ScrollView* view = scrollView.Get()) viewport = view->Viewport();
  if (content == nullptr || viewport == nullptr) return;
  const int n = static_cast<int>(activeCrossPromoButtons.size());
  if (n == 0) return;
  const float d = content->SizeDelta().x;
  const float x0 = content->LocalPosition().x;
  const float a = viewport->GetRect().width;
  const float c = content->GetRect().width;
  // The left edge of the visible window, measured from the content's start. With a size delta of
  // 1000, a local x of 500 gives 0 and a local x of 0 gives 500: moving the content right brings
  // its start into view.
  const float low = d / 2.0f - x0;
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling> self(this);
  const auto active = activeCrossPromoButtons;
  for (int i = 0; i < n; ++i) {
    Button_ZVM_Cross_Promo* button = active[static_cast<size_t>(i)].Get();
    if (button == nullptr) continue;
    // Each button is given an equal share of the content and is judged by the point three quarters
    // along it. With 8 buttons on a content of 2000 and a window from 0 to 1000, the points 187.5,
    // 437.5, 687.5 and 937.5 fall inside, so the first four count.
    const float point = (static_cast<float>(i) + 0.75f) / static_cast<float>(n) * c;
    if (!(point > low && point < low + a)) continue;
    const eng::ObjPtr<Button_ZVM_Cross_Promo> entry(button);
    if (std::find(seenCrossPromoButtons.begin(), seenCrossPromoButtons.end(), entry) !=
        seenCrossPromoButtons.end())
      continue;
    // Marked as seen before the call-out, so a scroll event raised from within it cannot report
    // the same button twice.
    seenCrossPromoButtons.push_back(entry);
    button->ImpressionAction();
    if (!self) return;
  }
}

void Element_ZVM_Cross_Promo_Tray_Scrolling::HandleCountdownDone(KVX::KVXTimerBase*) {
  ReleaseFrameRateBlocker();
}

// Reached from both the countdown and OnDestroy; the flag makes a second call do nothing.
void Element_ZVM_Cross_Promo_Tray_Scrolling::ReleaseFrameRateBlocker() {
  if (!frameRateBlocked_) return;
  frameRateBlocked_ = false;
  if (KVX::KVXFrameRateLimiter* limiter = Limiter()) {
    limiter->RemoveFrameRateLimiterBlocker(
        rt::Bind(this, &Element_ZVM_Cross_Promo_Tray_Scrolling::FrameRateBlocker));
  }
}

// The timer is stopped before the blocker is released, so its completion does not reach a dying
// element. The release must still happen here, since the countdown that would have done it no
// longer runs.
void Element_ZVM_Cross_Promo_Tray_Scrolling::OnDestroy() {
  Halt(autoscrollTweener_);
  if (frameRateLimiterTimer_) frameRateLimiterTimer_->Stop();
  frameRateLimiterTimer_.reset();
  ReleaseFrameRateBlocker();
  if (eng::ScrollView* view = scrollView.Get()) {
    view->OnValueChanged().RemoveListener(
        rt::Bind(this, &Element_ZVM_Cross_Promo_Tray_Scrolling::OnScroll));
  }
  Elements_ZVM_Cross_Promo_Tray::OnDestroy();
}

}  // namespace ZVM::CrossPromo::UI
