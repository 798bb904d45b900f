// The window bases of the platform UI kit, on the window stack (foundation/ui/ui_manager.h).
//
// UICorvel: an open and a close clip on the window's own animator (OnOpen and OnClose run
// when they end), the reuse option deciding what happens to a removed window's object, a
// cancellation scope per entry, owner windows closed with it and a removal callback.
// UICorvelPopup: open and close sounds, a dimmed background of its own, the back key and a
// dim click, and an awaitable close. UICorvelPopupT<TResult>: a popup with a typed result.
//
//   auto* popup = UIManager::Instance()->Add<MyPopup>(guid);
//   co_await popup->Await();     // at the first frame check after the popup's OnExit
//
//   auto* ask = UIManager::Instance()->Add<AskPopup>(guid);   // an UICorvelPopupT<bool>
//   bool yes = co_await ask->GetResultAsync();
//
// Waits are polled once per frame through a liveness handle: a popup closed, reopened or
// destroyed meanwhile ends the wait of its earlier showing, and nothing touches a popup
// that is gone. Delayed steps (OnOpen, OnClose, the timed destruction) hold the same handle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "foundation/ui/ui_base.h"

namespace eng {
class Animator;
class SceneObject;
class PointerEventData;
}  // namespace eng

namespace Corvel::UI::Component {
enum class eTextLinkType : int32_t;
}  // namespace Corvel::UI::Component

namespace Corvel::UIKit {

class Player_Sound;
// What a window's link texts call with the type of the clicked link.
using TextLinkHandler = rt::Event<UI::Component::eTextLinkType>::Handler;

RT_ENUM(UIReuseOption, int32_t, (AlwaysReuse, 0)(DestroyAfterTime, 1)(DestroyImmediately, 2))

class UICorvel;
// The windows that opened a window, under UICorvel::PARAM_OWNERS.
using UIOwners = std::vector<eng::ObjPtr<UICorvel>>;

class UICorvel : public UIBase {
 public:
  static constexpr std::string_view PARAM_OWNERS = "PARAM_OWNERS";
  static constexpr std::string_view EmptyAnimationName = "None";

  // Set on the template.
  std::string _openAnimation = "Open";
  std::string _openAnimationStateName;
  std::string _closeAnimation = "Close";
  std::string _closeAnimationStateName;
  UIReuseOption _resuseOption = UIReuseOption::AlwaysReuse;

  // Drops a removal callback stored before this entry and cancels the previous entry's
  // scope, then plays the open clip (OnOpen at its end, or at once without one). A removal
  // asked for from OnOpen inside the entry takes effect once the window joins its stack.
  void OnEnter() override;
  // Runs the removal callback once.
  void OnExit() override;
  // Plays the close clip and removes the window at its end (at once without one), as the
  // reuse option says.
  void Remove() override;
  // The same, with an action run when the window exits the stack.
  void Remove(std::function<void()> removeCallback);

  virtual std::string GetOpenAnimationClipName() const { return _openAnimation; }
  virtual std::string GetCloseAnimationClipName() const { return _closeAnimation; }
  // The state-name field, or the clip name when that is empty or "None".
  virtual std::string GetOpenAnimationStateName() const;
  virtual std::string GetCloseAnimationStateName() const;
  // At the end of the open clip; logs "[name] OnOpen".
  virtual void OnOpen();

  static bool IsEmptyAnimationName(std::string_view name) {
    return name.empty() || name == EmptyAnimationName;
  }

  // A new cancellation scope for this entry, cancelling the previous one; the next entry
  // cancels it.
  eng::task::CancellationToken GetCancellationTokenOnEnter();

  // The owner windows under PARAM_OWNERS, or none.
  std::optional<UIOwners> GetOwners() const;
  // Closes the live, active owners first (their owners before them), then this window.
  void RemoveWithOwners();

  // The animator of the window's own object, looked up at the first entry.
  eng::Animator* WindowAnimator() const;

  // Subscribes the handler to (or unsubscribes it from) the link clicks of every link text
  // among the window's children, inactive ones included.
  void AddTextLinkCallback(const TextLinkHandler& onClicked);
  void RemoveTextLinkCallback(const TextLinkHandler& onClicked);
  // Fills every child text, inactive ones included, whose object carries a localised-text key
  // with the current language's text of that key.
  virtual void SetMeta_Localize();

 protected:
  // At the end of the close clip: RemoveByReuseOption.
  virtual void OnClose();
  void RemoveByReuseOption();
  // The end of a timed destruction's delay: destroys the pooled object unless cancelled.
  virtual void OnDelayedRemove(bool isCancelled);

  // Counts entries: a delayed step belongs to the entry that started it.
  uint64_t EntryCount() const { return _entries; }

 private:
  friend struct UICorvelSteps;
  // Starts the close clip; false when there is none to play.
  bool PlayCloseAnimation();
  void CancelEntryScope();
  float ClipLength(const std::string& clipName) const;

  eng::ObjPtr<eng::Animator> _animator;
  bool _animatorLooked = false;
  std::function<void()> _removeCallback;
  std::optional<eng::task::CancellationTokenSource> _cancellationTokenSourceOnEnter;
  uint64_t _entries = 0;
  // The entry whose close clip is playing (0: none).
  uint64_t _closingEntry = 0;
};

// Releases the tool tips a popup's input fields show (ui/kit/widgets/input_field_tooltips.h).
class IUITooltipReleaser {
 public:
  virtual ~IUITooltipReleaser() = default;
  virtual void Release() = 0;
};

class UICorvelPopup : public UICorvel, public IUITooltipReleaser {
 public:
  bool IsPopup() const override { return true; }
  bool IsBackButton() const override { return true; }

  // Set on the template: codes played when the popup enters, and when it closes (at its
  // exit, or when its removal is asked for with PlayCloseSoundOnRemove).
  std::vector<std::string> OpenSoundCode;
  std::vector<std::string> CloseSoundCode;
  bool PlayCloseSoundOnRemove = false;
  // Set by a popup paying out through an advertisement refund just before it calls back.
  bool adsRefund = false;

  // Open sounds, the opened flag, and the popup's own copy of the dimmed background (made
  // at its first entry), shown instead of the shared one.
  void OnEnter() override;
  // Removal callback, close sounds, the opened flag, the shared background back, tool tips
  // released, and the open sounds still playing stopped. Classes overriding OnExit call
  // this one and touch nothing after it.
  void OnExit() override;
  // The shared background has just come to this popup: hidden again under an own copy.
  void OnRemoveCallback() override;
  // Plays "UI_BUTTON_NEGATIVE"; the popup stays open and the key goes on.
  bool OnBackButton() override;
  void Remove() override;
  using UICorvel::Remove;

  // A click on the dimmed background: plays "UI_BUTTON_NEGATIVE".
  virtual void OnClicked_Dim(eng::PointerEventData& data);
  // Release (below), also at every exit.
  virtual void ReleaseTooltips();
  // Closes the tool tips of every extended input field among the popup's children, inactive
  // ones included: ReleaseTooltips on an advanced field, ReleaseWarningTooltip on a text
  // field. A hook that destroys the popup ends the round; a destroyed field is skipped.
  void Release() override;

  // Plays a code (none for an empty one) and keeps its player with the popup's sounds.
  void PlaySound(const std::string& soundCode);

  // Between entry and exit.
  bool IsOpened() const { return _isOpened; }
  // The popup's own background copy, or none.
  eng::SceneObject* OwnBackground() const { return _inputBg.Get(); }

  // Ends at the first frame check (never at once) that finds this showing over: the popup
  // exited, was never entered, entered again or was destroyed.
  eng::task::Task<void> Await();

 private:
  void PlaySounds(const std::vector<std::string>& codes);

  bool _isOpened = false;
  eng::ObjPtr<eng::SceneObject> _inputBg;
  std::vector<std::shared_ptr<Player_Sound>> _openPlayer_Sounds;
};

// A popup with one typed result: reset to TResult's default at every entry, then to what
// InitResult sets; the popup stores the user's choice with SetResult before it removes
// itself, and GetResultAsync yields it once the popup has closed.
template <class TResult>
class UICorvelPopupT : public UICorvelPopup {
 public:
  void OnEnter() override {
    UICorvelPopup::OnEnter();
    // A reused popup never reports its previous showing's result.
    _result = TResult{};
    InitResult();
  }
  virtual void InitResult() {}
  void SetResult(TResult result) { _result = std::move(result); }
  const TResult& Result() const { return _result; }

  // Waits for the close, then yields the result stored at that moment (TResult's default
  // when the popup was destroyed meanwhile).
  eng::task::Task<TResult> GetResultAsync() {
    return ResultAfterClose(eng::ObjPtr<UICorvelPopupT>(this), Await());
  }
  // `co_await popup` waits for the close.
  auto operator co_await() { return Await().operator co_await(); }
  eng::task::Task<void> GetAwaiter() { return Await(); }
  // Starts the close wait and drops it, for a popup shown without being awaited.
  void Forget() { eng::task::Forget(Await()); }

 protected:
  TResult _result{};

 private:
  static eng::task::Task<TResult> ResultAfterClose(eng::ObjPtr<UICorvelPopupT> self,
                                                   eng::task::Task<void> closed) {
    co_await std::move(closed);
    if (!self) co_return TResult{};
    co_return self->_result;
  }
};

}  // namespace Corvel::UIKit
