// The waiting popup of a rewarded advertisement (parameter "PLACEMENT", the boxed placement).
//
// While its countdown ("waiting_ad_popup_delay_time" of the constant table, 0 without one)
// runs it keeps asking the advertisement manager to load a rewarded video, one retry at a
// time, each cut after 3 s of frame time; once one loads the countdown stops and the video
// plays. A video watched to its reward closes the popup with true. When the countdown runs
// out, or the video fails, it shows "error_popup_adsfail_text" and closes with false once the
// player taps the screen, the close button or the back key; before an end nothing closes it.
//
// Each frame the popup turns the flags its two tasks write into one state and acts on a
// state once. The tasks hold the popup by a liveness handle and are cancelled at its exit: a
// late answer, or one from an earlier showing, changes nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup {

class Popup_UI_Waiting_Advertisement
    : public eng::Cloneable<Popup_UI_Waiting_Advertisement, UIKit::UICorvelPopupT<bool>> {
 public:
  static constexpr const char* PLACEMENT = "PLACEMENT";
  static constexpr const char* kDelayTimeKey = "waiting_ad_popup_delay_time";
  // Each load retry is cut after this many seconds of frame time.
  static constexpr double kRetryTimeoutSeconds = 3.0;

  enum class WaitingState : int32_t {
    None = 0,
    CanRetry = 1,
    WaitingRetry = 2,
    SuccessRetry = 3,
    FailedRetry = 4,
    WatchingAds = 5,
    SuccessWatching = 6,
    FailedWatching = 7,
    Expired = 8,
  };
  enum class RetryResult : int32_t { None = 0, Waiting = 1, Success = 2, Failed = 3 };
  enum class WatchingResult : int32_t { None = 0, Watching = 1, Success = 2, Failed = 3 };

  // Set on the template; any may be absent.
  eng::ObjPtr<eng::SceneObject> PlayImage;
  eng::ObjPtr<eng::Label> CountText;
  eng::ObjPtr<eng::Label> DescText;

  // True exactly when the countdown does not run.
  bool IsBackButton() const override { return !_updateRemainTime; }
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  // Closes only once an end has been reached.
  bool OnBackButton() override;
  // Every pointer click on the screen: the negative sound, then a close attempt when this
  // popup is the topmost view.
  void OnClicked_Dim(eng::PointerEventData& data) override;
  void InitResult() override { SetResult(false); }

  // The close button: closes only when CanClosePopup.
  void OnClickClose();
  // No load retry and no video running, the countdown at 0 and an end reached.
  bool CanClosePopup() const;
  // Stops the countdown at 0 and marks an end reached.
  void SetWaitingEnd();
  // The success end, for a video the opener showed itself: true, then closes.
  void OnWatched();

  int32_t Placement() const { return _placement; }
  WaitingState State() const { return _prevWaitingState; }
  float RemainTime() const { return _waitingDelayTime; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  void Init();
  void SetCountText();
  WaitingState DeriveState() const;
  void Act(WaitingState state);
  void FailureEnd();
  eng::task::CancellationToken Token();
  void CancelWaits();
  void SubscribePointerClick(bool subscribe);
  static eng::task::Task<void> RetryLoadRewardedVideoAsync(
      eng::ObjPtr<Popup_UI_Waiting_Advertisement> self, eng::task::CancellationToken token);
  static eng::task::Task<void> ShowRewardedVideoAsync(
      eng::ObjPtr<Popup_UI_Waiting_Advertisement> self, eng::task::CancellationToken token);

  bool _updateRemainTime = true;
  WaitingState _prevWaitingState = WaitingState::None;
  float _waitingDelayTime = 0;
  bool _expiredWaiting = false;
  bool _retryLoadAds = false;
  RetryResult _retryResult = RetryResult::None;
  bool _watchingAds = false;
  int32_t _placement = 0;
  WatchingResult _watchingResult = WatchingResult::None;
  bool _subscribed = false;
  // Created on first use; cancelled, disposed and dropped at the exit.
  std::shared_ptr<eng::task::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Corvel::UI::Popup
