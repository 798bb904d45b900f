/*
 * Drives a window from entry to removal. OnEnter counts the showing and plays the open clip;
 * Remove plays the close clip, after which the reuse option decides how the window manager takes
 * the window back, and OnExit runs the removal callback. Clip ends and timed destruction arrive
 * later from detached tasks, which compare the entry count or watch a cancellation token to learn
 * whether their showing still matters. Many calls here can destroy the window, so methods keep a
 * liveness handle and test it before touching members again. The popup class adds sounds, its own
 * background copy and tool tip clean-up around the same steps.
 */
#include "ui/kit/ui_corvel.h"

#include <algorithm>
#include <utility>

#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/services/manager_localize.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/widgets/input_field_tooltips.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/widgets/meta_localize.h"

namespace Corvel::UIKit {

namespace {

// Ten minutes, used when the settings object is not available.
constexpr float kDefaultReuseExpireSeconds = 600.0f;

std::string NameOf(const eng::Component& component) {
  const eng::SceneObject* object = component.GetSceneObject();
  return object ? object->Name() : std::string();
}

}  // namespace

// The delayed steps of a window. They hold the window by its liveness handle and the entry
// that started them: a window destroyed, closed or entered again meanwhile drops them.
struct UICorvelSteps {
  static eng::task::Task<void> AfterOpenClip(eng::ObjPtr<UICorvel> window, uint64_t entry,
                                             float seconds) {
    co_await eng::task::Delay(seconds, eng::task::DelayType::UnscaledDeltaTime);
    // A window entered as number 3 and again as number 4 before the clip's time is up fails this
    // test for step 3, so only the step of entry 4 calls OnOpen.
    if (!window || window->_entries != entry) co_return;
    window->OnOpen();
  }

  static eng::task::Task<void> AfterCloseClip(eng::ObjPtr<UICorvel> window, uint64_t entry,
                                              float seconds) {
    co_await eng::task::Delay(seconds, eng::task::DelayType::UnscaledDeltaTime);
    // OnExit zeroes _closingEntry, so a window that left the stack during its close clip is not
    // removed a second time.
    if (!window || window->_entries != entry || window->_closingEntry != entry) co_return;
    // Cleared before OnClose, because Remove ignores requests while this still equals the entry
    // count.
    window->_closingEntry = 0;
    window->OnClose();
  }

  // Game time: a paused game keeps the object.
  static eng::task::Task<void> DelayedRemove(eng::ObjPtr<UICorvel> window, double seconds,
                                             eng::task::CancellationToken token) {
    // Turns a cancellation into a bool instead of an exception, so OnDelayedRemove hears of both
    // outcomes.
    const bool cancelled = co_await eng::task::SuppressCancellationThrow(
        eng::task::Delay(seconds, eng::task::DelayType::DeltaTime, token));
    if (!window) co_return;
    window->OnDelayedRemove(cancelled);
  }

  // Takes a callable that makes the task. The step functions take their arguments by value, so the
  // coroutine owns them and does not depend on the lambda's captures.
  template <class Start>
  static void Run(Start start) {
    // Not bound to the window's routines: the window may wait deactivated in its pool.
    eng::task::Forget(eng::task::StartDetached(std::move(start)));
  }
};

// UICorvel

void UICorvel::OnEnter() {
  // Raised before anything else, which makes the delayed clip steps of earlier showings stale at
  // once.
  ++_entries;
  _closingEntry = 0;
  // The flag records the search and not its success, so a window without an animator is not
  // searched again at each entry.
  if (!_animatorLooked) {
    _animatorLooked = true;
    if (eng::SceneObject* object = GetSceneObject())
      _animator = object->GetComponent<eng::Animator>();
    // Matches the unscaled delay in the clip steps; with different clocks a paused or slowed game
    // would pull the clip and its end step apart.
    if (_animator) _animator->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
  }
  // What belongs to the previous showing goes before OnOpen runs, so that a removal callback
  // or an entry scope that OnOpen sets up (OnOpen runs inside the entry without an open clip)
  // belongs to this showing.
  _removeCallback = nullptr;
  // Cancelling the old scope can run code that waited on its token, and that code may destroy this
  // window.
  const eng::ObjPtr<UICorvel> self(this);
  CancelEntryScope();
  if (!self) return;
  // Zero stands for a missing animator, controller or clip alike, and OnOpen then runs inside this
  // call.
  const float length = _animator ? ClipLength(GetOpenAnimationClipName()) : 0.0f;
  if (length > 0.0f) {
    _animator->Play(GetOpenAnimationStateName(), -1, 0.0f);
    UICorvelSteps::Run([window = eng::ObjPtr<UICorvel>(this), entry = _entries, length] {
      return UICorvelSteps::AfterOpenClip(window, entry, length);
    });
  } else {
    OnOpen();
  }
}

void UICorvel::OnExit() {
  _closingEntry = 0;
  // Moved out first: it runs once, and may destroy the window.
  std::function<void()> callback = std::move(_removeCallback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  _removeCallback = nullptr;
  if (callback) callback();
}

void UICorvel::Remove() {
  // Both values are 0 before the first entry; the test against 0 keeps a window that was never
  // entered from counting as closing.
  if (_closingEntry != 0 && _closingEntry == _entries) return;  // the close clip plays already
  if (PlayCloseAnimation()) return;
  RemoveByReuseOption();
}

void UICorvel::Remove(std::function<void()> removeCallback) {
  // Stored first because Remove may take the window off the stack before it returns, and OnExit
  // consumes the callback. During a running close clip this replaces the stored callback while the
  // clip carries on.
  _removeCallback = std::move(removeCallback);
  Remove();
}

// The state is what gets played, while the clip name supplies the length. With clip "Open", a
// state name of "None" plays "Open", and a state name of "Intro" plays "Intro" but still waits for
// the length of "Open".
std::string UICorvel::GetOpenAnimationStateName() const {
  return IsEmptyAnimationName(_openAnimationStateName) ? GetOpenAnimationClipName()
                                                       : _openAnimationStateName;
}

std::string UICorvel::GetCloseAnimationStateName() const {
  return IsEmptyAnimationName(_closeAnimationStateName) ? GetCloseAnimationClipName()
                                                        : _closeAnimationStateName;
}

void UICorvel::OnOpen() {
  eng::Log::Info("[" + NameOf(*this) + "] OnOpen");
}

void UICorvel::OnClose() {
  // An override that does not call this has to see to the window's removal itself.
  RemoveByReuseOption();
}

eng::Animator* UICorvel::WindowAnimator() const {
  return _animator.Get();
}

void UICorvel::AddTextLinkCallback(const TextLinkHandler& onClicked) {
  eng::SceneObject* object = GetSceneObject();
  if (!object) return;
  for (UI::Component::Link_UI_Text_Mesh_Pro* link :
       object->GetComponentsInChildren<UI::Component::Link_UI_Text_Mesh_Pro>(true)) {
    link->OnClickLink() += onClicked;
  }
}

// Searches the children as they are now, so a link text moved out of the window since it was
// subscribed is not reached.
void UICorvel::RemoveTextLinkCallback(const TextLinkHandler& onClicked) {
  eng::SceneObject* object = GetSceneObject();
  if (!object) return;
  for (UI::Component::Link_UI_Text_Mesh_Pro* link :
       object->GetComponentsInChildren<UI::Component::Link_UI_Text_Mesh_Pro>(true)) {
    link->OnClickLink() -= onClicked;
  }
}

void UICorvel::SetMeta_Localize() {
  eng::SceneObject* object = GetSceneObject();
  if (!object) return;
  for (UI::Component::Meta_Localize* meta :
       object->GetComponentsInChildren<UI::Component::Meta_Localize>(true)) {
    auto* text = meta->GetComponent<eng::Label>();
    // A text without a key keeps whatever the template or other code wrote in it.
    if (!text || meta->LocalizeKey.empty()) continue;
    text->SetText(Manager_Localize::Instance().GetString(meta->LocalizeKey));
  }
}

// The first clip with the name wins. Callers read 0 as "nothing to play" and go on without a
// delay.
float UICorvel::ClipLength(const std::string& clipName) const {
  if (!_animator) return 0.0f;
  const std::shared_ptr<eng::AnimatorController>& controller =
      _animator->RuntimeAnimatorController();
  if (!controller) return 0.0f;
  for (const std::shared_ptr<eng::AnimationClip>& clip : controller->AnimationClips()) {
    if (clip && clip->Name() == clipName) return clip->Length();
  }
  return 0.0f;
}

bool UICorvel::PlayCloseAnimation() {
  if (!_animator) return false;
  // The same clip for both directions means there is no separate close clip: the animator is
  // rebound and false sends Remove straight to the reuse option.
  if (GetCloseAnimationClipName() == GetOpenAnimationClipName()) {
    _animator->Rebind();
    return false;
  }
  const float length = ClipLength(GetCloseAnimationClipName());
  if (length <= 0.0f) return false;
  _animator->Play(GetCloseAnimationStateName(), -1, 0.0f);
  // Ties the clip to this showing: Remove checks it to ignore repeated requests, and
  // AfterCloseClip checks it before finishing the removal.
  _closingEntry = _entries;
  UICorvelSteps::Run([window = eng::ObjPtr<UICorvel>(this), entry = _entries, length] {
    return UICorvelSteps::AfterCloseClip(window, entry, length);
  });
  return true;
}

void UICorvel::RemoveByReuseOption() {
  // Copied up front, since the log line after the manager's Remove must not depend on the window's
  // object.
  const std::string name = NameOf(*this);
  eng::Log::Info(rt::Format("[{0}] RemoveByReuseOption : {1}.", name, rt::ToString(_resuseOption)));
  UIManager* manager = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  switch (_resuseOption) {
    case UIReuseOption::DestroyImmediately:
      if (manager) manager->Remove(this, true);
      return;
    case UIReuseOption::AlwaysReuse:
      if (manager) manager->Remove(this, false);
      return;
    case UIReuseOption::DestroyAfterTime: {
      const eng::ObjPtr<UICorvel> self(this);
      const uint64_t entry = _entries;
      if (manager) manager->Remove(this, false);
      // The exit may have destroyed the window, or opened it again.
      if (!self || _entries != entry) return;
      const auto settings = Corvel::App::Object_Setting_Scriptable::Instance();
      const float seconds = settings ? settings->ReuseUI_ExpireTimeSec : kDefaultReuseExpireSeconds;
      eng::Log::Info(rt::Format("[{0}] RemoveByReuseOption : UI will be removed in {1} seconds.",
                                name, seconds));
      // The delay hangs on the entry scope, so the next OnEnter cancels it. With 600 seconds set,
      // a window reopened after 100 is kept, and OnDelayedRemove gets true. Taking the token also
      // cancels any token handed out earlier in this showing.
      eng::task::CancellationToken token = GetCancellationTokenOnEnter();
      UICorvelSteps::Run(
          [self, seconds, token] { return UICorvelSteps::DelayedRemove(self, seconds, token); });
      return;
    }
  }
  // Another value leaves the window where it is.
}

void UICorvel::OnDelayedRemove(bool isCancelled) {
  const std::string name = NameOf(*this);
  if (isCancelled) {
    eng::Log::Info("[" + name + "] OnDelayedRemove : Cancelled.");
    return;
  }
  eng::Log::Info("[" + name + "] OnDelayedRemove : Destroy.");
  // The window was already handed back to the manager when the delay began, so only its object is
  // left to destroy.
  if (UIManager::IsValidInstance()) UIManager::Instance()->Destroy(this);
}

void UICorvel::CancelEntryScope() {
  if (_cancellationTokenSourceOnEnter) {
    if (!_cancellationTokenSourceOnEnter->IsCancellationRequested()) {
      eng::Log::Info("[" + NameOf(*this) + "] TryRaiseCancelCancellationTokenOnEnter : Cancel.");
      // Taken out of the member before cancelling, so a nested call to this method finds no source
      // and does not cancel it twice.
      eng::task::CancellationTokenSource source = std::move(*_cancellationTokenSourceOnEnter);
      _cancellationTokenSourceOnEnter.reset();
      source.Cancel();
      source.Dispose();
    }
  }
  _cancellationTokenSourceOnEnter.reset();
}

eng::task::CancellationToken UICorvel::GetCancellationTokenOnEnter() {
  CancelEntryScope();
  _cancellationTokenSourceOnEnter.emplace();
  return _cancellationTokenSourceOnEnter->Token();
}

std::optional<UIOwners> UICorvel::GetOwners() const {
  UIOwners owners;
  if (!TryGetParam(std::string(PARAM_OWNERS), owners)) return std::nullopt;
  return owners;
}

// Works up the chain depth first: if A opened B and B opened C, calling this on C asks A to close,
// then B, then C.
void UICorvel::RemoveWithOwners() {
  const eng::ObjPtr<UICorvel> self(this);
  // GetOwners returns its own copy of the list, so closing an owner cannot disturb the loop.
  if (const std::optional<UIOwners> owners = GetOwners()) {
    for (const eng::ObjPtr<UICorvel>& owner : *owners) {
      // A window listed among its own owners would otherwise call itself without end.
      if (!owner || owner.Get() == this) continue;
      const eng::SceneObject* object = owner->GetSceneObject();
      if (!object || !object->ActiveInHierarchy()) continue;
      owner->RemoveWithOwners();
      if (!self) return;
    }
  }
  Remove();
}

// UICorvelPopup

void UICorvelPopup::OnEnter() {
  const eng::ObjPtr<UICorvelPopup> self(this);
  UICorvel::OnEnter();
  if (!self) return;
  // A pooled popup would otherwise carry the flag over from its previous showing.
  adsRefund = false;
  PlaySounds(OpenSoundCode);
  _isOpened = true;
  if (!IsPopup() || IgnoreTransparentBack()) return;
  if (!_inputBg && UIManager::IsValidInstance()) {
    // Made once: a pooled popup keeps its copy.
    if (TransparentInputBG* shared = UIManager::Instance()->InputBg()) {
      eng::SceneObject* copy = eng::Instantiate(shared->GetSceneObject(), GetSceneObject(), false);
      if (copy) {
        // The shared background may be hidden under another popup's copy at this moment, so the
        // new copy is switched on explicitly.
        copy->SetActive(true);
        copy->SetAsFirstSibling();
        _inputBg = copy;
      }
    }
  }
  // Runs at every entry, also with a copy kept from before. When no copy could be made, the shared
  // background stays as it is.
  if (_inputBg && UIManager::IsValidInstance()) {
    if (TransparentInputBG* shared = UIManager::Instance()->InputBg())
      shared->GetSceneObject()->SetActive(false);
  }
}

void UICorvelPopup::OnExit() {
  const eng::ObjPtr<UICorvelPopup> self(this);
  UICorvel::OnExit();  // the removal callback
  if (!self) return;
  if (!PlayCloseSoundOnRemove) PlaySounds(CloseSoundCode);
  // Ends the wait of Await at its next frame check.
  _isOpened = false;
  if (IsPopup() && !IgnoreTransparentBack() && _inputBg && UIManager::IsValidInstance()) {
    // Shown again for the stack to hand on to the window below.
    if (TransparentInputBG* shared = UIManager::Instance()->InputBg())
      shared->GetSceneObject()->SetActive(true);
  }
  ReleaseTooltips();
  if (!self) return;
  // Moved to a local list, so the loop does not depend on the member while players are released.
  std::vector<std::shared_ptr<Player_Sound>> players = std::move(_openPlayer_Sounds);
  _openPlayer_Sounds.clear();
  for (const std::shared_ptr<Player_Sound>& player : players) {
    if (!player || player->IsReleased()) continue;
    // Close sounds are kept in the same list. With open code "A" and close code "B", "A" is
    // released here and "B" is not.
    const bool isOpenSound = std::find(OpenSoundCode.begin(), OpenSoundCode.end(),
                                       player->Code()) != OpenSoundCode.end();
    if (isOpenSound) player->Release();
  }
}

void UICorvelPopup::OnRemoveCallback() {
  UICorvel::OnRemoveCallback();
  if (_inputBg && UIManager::IsValidInstance()) {
    if (TransparentInputBG* shared = UIManager::Instance()->InputBg())
      shared->GetSceneObject()->SetActive(false);
  }
}

bool UICorvelPopup::OnBackButton() {
  Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  return false;
}

void UICorvelPopup::Remove() {
  const eng::ObjPtr<UICorvelPopup> self(this);
  UICorvel::Remove();
  if (!self) return;
  // Starts the sound along with the close clip, where OnExit would play it only after the clip.
  // The base call can destroy the popup before it returns, hence the test above.
  if (PlayCloseSoundOnRemove) PlaySounds(CloseSoundCode);
}

void UICorvelPopup::OnClicked_Dim(eng::PointerEventData& /*data*/) {
  Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
}

void UICorvelPopup::ReleaseTooltips() {
  Release();
}

void UICorvelPopup::Release() {
  eng::SceneObject* object = GetSceneObject();
  if (!object) return;
  const eng::ObjPtr<UICorvelPopup> self(this);
  std::vector<eng::ObjPtr<eng::Component>> fields;
  // The tool tip interfaces are not component types, so every component is fetched and cast.
  // Handles are gathered before any hook runs, because a hook may destroy fields that are still to
  // come.
  for (eng::Component* component : object->GetComponentsInChildren<eng::Component>(true)) {
    if (dynamic_cast<IAdvancedInputFieldTooltips*>(component) ||
        dynamic_cast<ITextInputFieldTooltips*>(component)) {
      fields.emplace_back(component);
    }
  }
  for (const eng::ObjPtr<eng::Component>& field : fields) {
    if (!self) return;
    if (!field) continue;
    if (auto* advanced = dynamic_cast<IAdvancedInputFieldTooltips*>(field.Get()))
      advanced->ReleaseTooltips();
    // The first hook may have destroyed the field. A component with both interfaces gets both
    // calls.
    if (!field) continue;
    if (auto* text = dynamic_cast<ITextInputFieldTooltips*>(field.Get()))
      text->ReleaseWarningTooltip();
  }
}

void UICorvelPopup::PlaySound(const std::string& soundCode) {
  if (soundCode.empty()) return;
  // A null player is not stored; the others are kept for OnExit to look through.
  if (std::shared_ptr<Player_Sound> player = Manager_Sound::Instance().PlaySound(soundCode, 1.0f)) {
    _openPlayer_Sounds.push_back(std::move(player));
  }
}

void UICorvelPopup::PlaySounds(const std::vector<std::string>& codes) {
  for (const std::string& code : codes) PlaySound(code);
}

eng::task::Task<void> UICorvelPopup::Await() {
  // The entry count is taken when Await is called. If showing 2 closes and showing 3 opens between
  // two checks, _isOpened is true again, and only the changed count ends the wait.
  return eng::task::WaitUntil([popup = eng::ObjPtr<UICorvelPopup>(this), entry = EntryCount()] {
    return !popup || !popup->_isOpened || popup->EntryCount() != entry;
  });
}

}  // namespace Corvel::UIKit
