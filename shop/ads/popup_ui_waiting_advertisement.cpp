/*
 * Drives the wait for a rewarded video as a state machine polled once a frame. Two tasks, one that
 * loads and one that plays, write only flags and results; the update step derives a state from
 * them, and a change of state triggers the next action. The usual path is CanRetry, WaitingRetry,
 * then either FailedRetry and back to CanRetry, or SuccessRetry, WatchingAds and an end. Both
 * tasks share the cancellation source of the current showing, which exit and destruction cancel.
 */
#include "shop/ads/popup_ui_waiting_advertisement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/timeout.h"
#include "engine/text/label.h"
#include "foundation/ui/input_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "services/manager_advertisement.h"

namespace Corvel::UI::Popup {

namespace waiting_advertisement {

// A missing table or constant gives 0, so the first update finds the countdown expired and no load
// is tried.
float DelayTime() {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants ? constants->GetFloat(Popup_UI_Waiting_Advertisement::kDelayTimeKey, 0.0f)
                   : 0.0f;
}

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

void Show(const eng::ObjPtr<eng::Label>& label, bool show) {
  if (label && label->GetSceneObject()) label->GetSceneObject()->SetActive(show);
}

void Write(const eng::ObjPtr<eng::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace waiting_advertisement

namespace wa = waiting_advertisement;

void Popup_UI_Waiting_Advertisement::OnEnter() {
  UICorvelPopupT<bool>::OnEnter();
  _placement = GetParam<int32_t>(PLACEMENT);
  SubscribePointerClick(true);
  _updateRemainTime = false;
  Init();
  _updateRemainTime = true;
}

// Resets everything the state derivation reads, so a popup shown again starts from CanRetry and
// not from the end of its last showing.
void Popup_UI_Waiting_Advertisement::Init() {
  _waitingDelayTime = std::max(0.0f, wa::DelayTime());
  _expiredWaiting = false;
  _retryLoadAds = false;
  _watchingAds = false;
  _prevWaitingState = WaitingState::None;
  _retryResult = RetryResult::None;
  _watchingResult = WatchingResult::None;
  SetCountText();
  wa::Write(DescText, Util::FoundationPorts::GetString("gifts_ads_loading"));
  wa::Show(PlayImage, false);
  wa::Show(CountText, true);
}

void Popup_UI_Waiting_Advertisement::SetCountText() {
  // Rounds up, so 2.1 s left shows 3. At 0 the text stays at 1 and never shows 0.
  const int seconds = _waitingDelayTime > 0 ? static_cast<int>(std::ceil(_waitingDelayTime)) : 1;
  wa::Write(CountText, std::to_string(seconds));
}

void Popup_UI_Waiting_Advertisement::OnUpdate(float deltaTime) {
  const eng::ObjPtr<Popup_UI_Waiting_Advertisement> self(this);
  UICorvelPopupT<bool>::OnUpdate(deltaTime);
  // The base update may have removed the popup; its fields are not touched after that.
  if (!self) return;
  if (_updateRemainTime) {
    _waitingDelayTime = std::max(0.0f, _waitingDelayTime - deltaTime);
    SetCountText();
  }
  const WaitingState state = DeriveState();
  // Acting on changes alone keeps a state that lasts many frames from starting its task again.
  if (state == _prevWaitingState) return;
  Act(state);
  // Checked again because the success end closes the popup inside Act.
  if (self) _prevWaitingState = state;
}

Popup_UI_Waiting_Advertisement::WaitingState Popup_UI_Waiting_Advertisement::DeriveState() const {
  // The task flags come before the countdown, so a running load or video outlives it. With 5 s to
  // wait and loads that time out after 3 s, the second load starts at about 3 s and the popup
  // expires at about 6 s, not 5; if that load succeeds, its video still plays.
  if (_retryLoadAds) {
    if (_retryResult == RetryResult::Success) return WaitingState::SuccessRetry;
    if (_retryResult == RetryResult::Failed) return WaitingState::FailedRetry;
    return WaitingState::WaitingRetry;
  }
  if (_watchingAds) {
    if (_watchingResult == WatchingResult::Success) return WaitingState::SuccessWatching;
    if (_watchingResult == WatchingResult::Failed) return WaitingState::FailedWatching;
    return WaitingState::WatchingAds;
  }
  if (_waitingDelayTime <= 0) return WaitingState::Expired;
  return WaitingState::CanRetry;
}

void Popup_UI_Waiting_Advertisement::Act(WaitingState state) {
  const eng::ObjPtr<Popup_UI_Waiting_Advertisement> self(this);
  switch (state) {
    case WaitingState::CanRetry:
      eng::task::Forget(RetryLoadRewardedVideoAsync(self, Token()));
      return;
    case WaitingState::SuccessRetry:
      // Must be cleared here: the derivation tests this flag first and would otherwise stay at
      // SuccessRetry and never see the video's result.
      _retryLoadAds = false;
      _updateRemainTime = false;
      eng::task::Forget(ShowRewardedVideoAsync(self, Token()));
      return;
    case WaitingState::FailedRetry:
      // This state lasts one update. It puts a different value into _prevWaitingState, so the next
      // frame's CanRetry counts as a change and starts a new load, or Expired ends the wait.
      _retryLoadAds = false;
      return;
    case WaitingState::SuccessWatching:
      OnWatched();
      return;
    case WaitingState::FailedWatching:
      // Cleared so that CanClosePopup can become true. The next update then derives Expired and
      // runs the same failure end again, with the same texts and result.
      _watchingAds = false;
      FailureEnd();
      return;
    case WaitingState::Expired:
      FailureEnd();
      return;
    case WaitingState::None:
    case WaitingState::WaitingRetry:
    case WaitingState::WatchingAds:
      return;
  }
}

void Popup_UI_Waiting_Advertisement::FailureEnd() {
  wa::Show(PlayImage, true);
  wa::Show(CountText, false);
  wa::Write(DescText, Util::FoundationPorts::GetString("error_popup_adsfail_text"));
  SetWaitingEnd();
  SetResult(false);
}

void Popup_UI_Waiting_Advertisement::OnWatched() {
  SetWaitingEnd();
  // The result is set before Remove, because the opener resumes from the close and reads it then.
  SetResult(true);
  Remove();
}

void Popup_UI_Waiting_Advertisement::SetWaitingEnd() {
  _updateRemainTime = false;
  _waitingDelayTime = 0;
  _expiredWaiting = true;
}

bool Popup_UI_Waiting_Advertisement::CanClosePopup() const {
  // A countdown at 0 is not enough: it can get there while a load is still running, and the end is
  // marked only by SetWaitingEnd.
  return !_retryLoadAds && !_watchingAds && _waitingDelayTime <= 0 && _expiredWaiting;
}

void Popup_UI_Waiting_Advertisement::OnClickClose() {
  if (CanClosePopup()) Remove();
}

bool Popup_UI_Waiting_Advertisement::OnBackButton() {
  if (!CanClosePopup()) return false;
  const eng::ObjPtr<Popup_UI_Waiting_Advertisement> self(this);
  Remove();
  if (!self) return false;
  return UICorvelPopupT<bool>::OnBackButton();
}

void Popup_UI_Waiting_Advertisement::OnClicked_Dim(eng::PointerEventData& data) {
  const eng::ObjPtr<Popup_UI_Waiting_Advertisement> self(this);
  UICorvelPopupT<bool>::OnClicked_Dim(data);
  if (!self) return;
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  // Clicks arrive from the whole screen, so one meant for a view lying above this popup must not
  // close it.
  if (ui && ui->GetLastUIBase() == this) OnClickClose();
}

void Popup_UI_Waiting_Advertisement::OnExit() {
  SubscribePointerClick(false);
  CancelWaits();
  // Last: the opener resumes from the close.
  UICorvelPopupT<bool>::OnExit();
}

void Popup_UI_Waiting_Advertisement::OnDestroy() {
  // Destroyed without leaving the stack: the click listener and the waits go too.
  SubscribePointerClick(false);
  CancelWaits();
  UICorvelPopupT<bool>::OnDestroy();
}

void Popup_UI_Waiting_Advertisement::SubscribePointerClick(bool subscribe) {
  // Makes the call repeatable: exit followed by destruction unsubscribes once, and entering twice
  // adds one handler.
  if (subscribe == _subscribed) return;
  // Made on demand when subscribing; never made again while the application shuts down.
  InputManager* input =
      subscribe || InputManager::IsValidInstance() ? InputManager::Instance() : nullptr;
  _subscribed = subscribe && input;
  if (!input) return;
  auto handler = rt::Bind(this, &Popup_UI_Waiting_Advertisement::OnClicked_Dim);
  if (subscribe) {
    input->PointerClick += handler;
  } else {
    // The handler is bound afresh for each call, so removal relies on it comparing equal to the
    // one that was added.
    input->PointerClick -= handler;
  }
}

eng::task::CancellationToken Popup_UI_Waiting_Advertisement::Token() {
  // Created lazily, so the first task after an exit gets a new source, not the cancelled one.
  if (!_cancellationTokenSource)
    _cancellationTokenSource = std::make_shared<eng::task::CancellationTokenSource>();
  return _cancellationTokenSource->Token();
}

void Popup_UI_Waiting_Advertisement::CancelWaits() {
  if (!_cancellationTokenSource) return;
  const std::shared_ptr<eng::task::CancellationTokenSource> source =
      std::move(_cancellationTokenSource);
  // The member is emptied before Cancel, so code that runs during the cancellation finds no source
  // here and cannot cancel or dispose it twice.
  _cancellationTokenSource.reset();
  source->Cancel();
  source->Dispose();
}

eng::task::Task<void> Popup_UI_Waiting_Advertisement::RetryLoadRewardedVideoAsync(
    eng::ObjPtr<Popup_UI_Waiting_Advertisement> self, eng::task::CancellationToken token) {
  // Set before the wait, so the following updates derive WaitingRetry and the close paths stay
  // blocked.
  self->_retryLoadAds = true;
  self->_retryResult = RetryResult::Waiting;
  bool loaded = false;
  try {
    loaded = co_await eng::task::Timeout(
        eng::task::AttachExternalCancellation(
            Plugins::Manager_Advertisement::instance().RetryLoadRewardedVideoAsync(), token),
        kRetryTimeoutSeconds, eng::task::DelayType::DeltaTime);
  } catch (const rt::TimeoutException&) {
    // A timeout counts as a failed load and leads to another try while time remains.
    loaded = false;
  } catch (const rt::OperationCanceledException&) {
    // Cancelled means this showing is over; the flags are left alone, since they may already
    // belong to the next one.
    co_return;
  }
  // The popup can be gone, or closed and shown again, by the time the answer arrives; the token
  // tells the second case apart.
  if (!self || token.IsCancellationRequested()) co_return;
  self->_retryResult = loaded ? RetryResult::Success : RetryResult::Failed;
}

eng::task::Task<void> Popup_UI_Waiting_Advertisement::ShowRewardedVideoAsync(
    eng::ObjPtr<Popup_UI_Waiting_Advertisement> self, eng::task::CancellationToken token) {
  // Takes over from _retryLoadAds as the flag that blocks closing and holds off the expiry until
  // the video has ended.
  self->_watchingAds = true;
  self->_watchingResult = WatchingResult::Watching;
  const auto placement = static_cast<Plugins::RewardedPlacement>(self->_placement);
  bool watched = false;
  try {
    watched = co_await eng::task::AttachExternalCancellation(
        Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(placement), token);
  } catch (const rt::OperationCanceledException&) {
    co_return;
  }
  if (!self || token.IsCancellationRequested()) co_return;
  self->_watchingResult = watched ? WatchingResult::Success : WatchingResult::Failed;
}

void Popup_UI_Waiting_Advertisement::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT<bool>::RemapReferences(remap);
  remap.Remap(PlayImage);
  remap.Remap(CountText);
  remap.Remap(DescText);
}

}  // namespace Corvel::UI::Popup
