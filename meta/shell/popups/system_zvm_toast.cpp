/*
 * Shows queued toasts one at a time, each passing through AnimateIn, Showing, AnimateOut and Done.
 * AddToastSupport must register a view for a config type before EnqueueToast accepts it. DoUpdate
 * starts the next toast when no view is current and counts the display time while one is showing;
 * a timer ends both animation states. View calls and callbacks can destroy the system, so methods
 * hold an ObjPtr to themselves and test it before going on.
 */
#include "meta/shell/popups/system_zvm_toast.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::Shell {

namespace system_zvm_toast {

std::string TypeNameOf(const Config_ZVM_Toast_Base& config) {
  // Taking typeid of the reference gives the concrete config type, so the log names the type that
  // lacks a view.
  return rt::type_name_detail::FromTypeInfo(typeid(config));
}

}  // namespace system_zvm_toast

// A copy takes over only the provider; it shares no queue, views or running timer with the source.
System_ZVM_Toast::System_ZVM_Toast(const System_ZVM_Toast& other)
    : KVXIUpdatable(other), Cloneable(other), toastGameProvider(other.toastGameProvider) {}

System_ZVM_Toast::~System_ZVM_Toast() {
  StopStateTimer();
}

// Maps a config type to a view, creating at most one view per exact controller type. Two config
// types registered with the same controller class share one instance under two lookup entries. The
// first registration of a config type wins.
void System_ZVM_Toast::AddToastSupport(std::type_index argType,
                                       const Controller_ZVM_Toast* argTemplate) {
  if (instanceLookup.count(argType) != 0 || argTemplate == nullptr) return;
  const eng::ObjPtr<System_ZVM_Toast> self(this);
  eng::ObjPtr<Controller_ZVM_Toast> instance;
  for (const eng::ObjPtr<Controller_ZVM_Toast>& made : toastInstanceLibrary) {
    if (made && typeid(*made.Get()) == typeid(*argTemplate)) {
      instance = made;
      break;
    }
  }
  if (!instance) {
    instance = eng::InstantiateComponent(argTemplate, GetSceneObject(), false);
    if (!self || !instance) return;
    const KVX::KVXLayout current = KVX::KVXUIManager::currentLayout;
    KVX::KVXLayout supported = current;
    if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
      supported = ui->supportedLayouts();
    instance->Init(current, supported);
    if (!self || !instance) return;
    // Views wait inactive in the library until GetToastInstance activates them.
    instance->GetSceneObject()->SetActive(false);
    if (!self || !instance) return;
    toastInstanceLibrary.push_back(instance);
  }
  instance->DoFirstUpdate();
  if (!self || !instance) return;
  instanceLookup[argType] = instance;
}

bool System_ZVM_Toast::EnqueueToast(const Config_ZVM_Toast_Ptr& argConfig) {
  if (!argConfig) return false;
  if (toastGameProvider != nullptr && toastGameProvider->CanEnqueueToast(argConfig.get()))
    return false;
  // Refusing an unregistered type here tells the caller at once, before the toast could reach the
  // front with no view.
  if (instanceLookup.count(std::type_index(typeid(*argConfig))) == 0) return false;
  toastQueue.push_back(argConfig);
  return true;
}

void System_ZVM_Toast::DequeueNextToast() {
  if (!toastQueue.empty()) toastQueue.pop_front();
}

bool System_ZVM_Toast::CanShowToast() {
  // Without a provider no toast is shown, and the queue simply waits.
  return toastGameProvider != nullptr && toastGameProvider->CanDisplayToast();
}

float System_ZVM_Toast::bufferTime() const {
  // Three smoothed frames of slack, about 0.05 s at 60 frames per second, so a state does not end
  // before its animation has.
  return 3.0f * eng::Time::SmoothDeltaTime();
}

void System_ZVM_Toast::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  if (!currentToastInstance) {
    ShowToastView();
    return;
  }
  if (currentState != ToastState::Showing || toastGameProvider == nullptr) return;
  // Time counts only in updates where the provider allows dismissal, so a refusal pauses the
  // countdown instead of letting it run out.
  if (!toastGameProvider->PerUpdateCanDismissToast()) return;
  currentToastShowDuration += argTimeVals.deltaGameTime();
  if (!currentToastConfig || currentToastShowDuration >= currentToastConfig->showDuration)
    DismissToastView();
}

void System_ZVM_Toast::ShowToastView() {
  const eng::ObjPtr<System_ZVM_Toast> self(this);
  while (!toastQueue.empty() && CanShowToast()) {
    if (!self) return;
    Config_ZVM_Toast_Ptr config = toastQueue.front();
    toastQueue.pop_front();
    currentToastConfig = config;
    // A record may have gone stale while queued; it is dropped and the loop tries the next one in
    // the same update.
    if (!config->IsStillValid()) {
      if (!self) return;
      currentToastConfig.reset();
      continue;
    }
    if (!self) return;
    Controller_ZVM_Toast* view = GetToastInstance(config.get());
    if (!self) return;
    if (view == nullptr) {
      currentToastConfig.reset();
      return;
    }
    const eng::ObjPtr<Controller_ZVM_Toast> shown(view);
    view->ConfigToast(*config);
    if (!self) return;
    // From here DoUpdate treats the system as busy and starts no other toast.
    currentToastInstance = shown;
    currentToastShowDuration = 0.0f;
    currentState = ToastState::AnimateIn;
    if (Controller_ZVM_Toast* live = shown.Get()) live->AnimateIn();
    if (!self) return;
    StartStateTimer(ToastState::AnimateIn, &System_ZVM_Toast::OnToastViewShown);
    // Runs last, after the state and timer are set, because the callback may destroy the system.
    // The local config keeps the record alive meanwhile.
    if (config->showingCB) config->showingCB();
    return;
  }
}

Controller_ZVM_Toast* System_ZVM_Toast::GetToastInstance(const Config_ZVM_Toast_Base* argConfig) {
  if (argConfig == nullptr) {
    KVX::KVXLogger::LogError("System_ZVM_Toast - Unable to get toast instance for NULL config");
    return nullptr;
  }
  const auto found = instanceLookup.find(std::type_index(typeid(*argConfig)));
  Controller_ZVM_Toast* view = found != instanceLookup.end() ? found->second.Get() : nullptr;
  if (view == nullptr) {
    KVX::KVXLogger::LogErrorFormat("System_ZVM_Toast - Unable to get toast instance for type: {0}",
                                   system_zvm_toast::TypeNameOf(*argConfig));
    return nullptr;
  }
  const eng::ObjPtr<Controller_ZVM_Toast> shown(view);
  const eng::ObjPtr<System_ZVM_Toast> self(this);
  view->GetSceneObject()->SetActive(true);
  if (!self || !shown) return nullptr;
  view->GetTransform()->SetAsLastSibling();
  // The layout may have changed while the view was inactive, so it is brought up to date before
  // being shown.
  view->HandleLayoutChanged(KVX::KVXUIManager::currentLayout);
  if (!self) return nullptr;
  return shown.Get();
}

void System_ZVM_Toast::DismissCurrentToast(bool argForceEarlyDismissal) {
  if (!currentToastConfig) return;
  if (!currentToastConfig->canBeDismissedEarly && !argForceEarlyDismissal) return;
  // Even a forced dismissal is ignored while the toast is animating in or out.
  if (!currentToastInstance || currentState != ToastState::Showing) return;
  DismissToastView();
}

void System_ZVM_Toast::DismissToastsOfType(std::type_index argType) {
  if (toastQueue.empty() && !currentToastConfig) return;
  // Going backwards keeps the indexes still to be visited valid after an erase; a queue of three
  // is visited as 2, 1, 0.
  for (std::size_t i = toastQueue.size(); i-- > 0;) {
    if (toastQueue[i] && std::type_index(typeid(*toastQueue[i])) == argType) {
      toastQueue.erase(toastQueue.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The shown record has left the queue already: it is matched on its own.
  if (currentToastConfig && std::type_index(typeid(*currentToastConfig)) == argType)
    DismissCurrentToast(false);
}

void System_ZVM_Toast::DismissToastView() {
  // Set before the timer starts, because the timer acts only if the state still matches the one it
  // was started for.
  currentState = ToastState::AnimateOut;
  const eng::ObjPtr<System_ZVM_Toast> self(this);
  if (Controller_ZVM_Toast* view = currentToastInstance.Get()) view->AnimateOut();
  if (!self) return;
  StartStateTimer(ToastState::AnimateOut, &System_ZVM_Toast::OnToastViewDismissed);
}

void System_ZVM_Toast::OnToastViewShown() {
  const eng::ObjPtr<System_ZVM_Toast> self(this);
  if (Controller_ZVM_Toast* view = currentToastInstance.Get()) view->OnToastViewShown();
  if (!self) return;
  currentState = ToastState::Showing;
}

void System_ZVM_Toast::OnToastViewDismissed() {
  const eng::ObjPtr<System_ZVM_Toast> self(this);
  const eng::ObjPtr<Controller_ZVM_Toast> view = currentToastInstance;
  // Cleared before the call-outs, with the view kept in a local pointer for the remaining steps.
  currentToastInstance = {};
  if (Controller_ZVM_Toast* live = view.Get()) {
    live->GetSceneObject()->SetActive(false);
    if (!self) return;
    if (Controller_ZVM_Toast* still = view.Get()) still->OnToastViewDismissed();
    if (!self) return;
  }
  currentState = ToastState::Done;
  // The record is moved out first, so the dismissed callback already finds no current toast. No
  // member is touched after it, since it may destroy the system.
  const Config_ZVM_Toast_Ptr config = std::move(currentToastConfig);
  currentToastConfig.reset();
  if (!config) return;
  if (config->dismissedCB) config->dismissedCB();
  config->UnloadResources();
}

void System_ZVM_Toast::StartStateTimer(ToastState argState, void (System_ZVM_Toast::*argAction)()) {
  StopStateTimer();
  Controller_ZVM_Toast* view = currentToastInstance.Get();
  // A tween of 0.3 s with a buffer of 0.05 s gives 0.35 s; without a view only the buffer is
  // waited.
  const float seconds = (view != nullptr ? view->tweenDuration() : 0.0f) + bufferTime();
  const eng::ObjPtr<System_ZVM_Toast> self(this);
  stateTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      seconds, [self, argState, argAction](KVX::KVXTimerBase* timer) {
        System_ZVM_Toast* system = self.Get();
        // A timer that has been replaced or stopped no longer matches stateTimer_, so a late call
        // from it is ignored.
        if (system == nullptr || system->stateTimer_.get() != timer) return;
        system->stateTimer_.reset();
        if (system->currentState != argState) return;
        (system->*argAction)();
      });
  stateTimer_->Start();
}

void System_ZVM_Toast::StopStateTimer() {
  if (!stateTimer_) return;
  // The member is emptied before Stop, so a callback raised by Stop would fail the identity check
  // and change no state.
  const std::shared_ptr<KVX::KVXTimerBase> timer = std::move(stateTimer_);
  stateTimer_.reset();
  timer->Stop();
}

void System_ZVM_Toast::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& made : toastInstanceLibrary) remap.Remap(made);
  for (auto& [type, made] : instanceLookup) remap.Remap(made);
  remap.Remap(currentToastInstance);
}

}  // namespace ZVM::Shell
