/*
 * Takes the game from start-up to the running main scene while the loading screen covers it.
 * BeginLoadingProcess settles data rights consent and the update check, then
 * OnDataRightsConsentGranted starts the animation and services and loads the main scene
 * additively. Once that scene and the app's first update are done, an optional wait for ad
 * parameters and the tracking prompt follow, and a routine fades the screen out and destroys its
 * root. Most steps continue through callbacks that can outlive the controller, so these hold a
 * tracked pointer and do nothing once it is gone.
 */
#include "framework/ui/widgets/controller_zvm_loading_screen.h"

#include <algorithm>
#include <exception>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/engine_analytics.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM {

namespace {

constexpr int32_t kDesignationNone = 0;
constexpr int32_t kDesignationGDPR = 1;
constexpr int kConsentFrameRate = 60;
// The drag threshold is written for a 240 dpi screen.
constexpr int kDefaultDragThreshold = 15;

// Shared by the static accessors. The flag is kept apart from the instance because it already
// turns false before the fade, while the controller still exists.
struct SharedState {
  eng::ObjPtr<Controller_ZVM_Loading_Screen> instance;
  bool isLoadingScreenVisible = false;
};

SharedState& Shared() {
  static SharedState state;
  // A function-local static, so the reset is registered once, at the first use. It puts the state
  // back to no instance and not visible.
  static const bool registered = rt::StaticReset::Register([] { state = SharedState{}; });
  (void)registered;
  return state;
}

// From the device locale; an unknown region counts as in the EU, and so does a device that
// cannot tell (no native utilities to ask): start-up must not stop here.
bool RegionIsInEU() {
  try {
    return KVX::KVXUtil::IsCountryInEU(true, true);
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace

Controller_ZVM_Loading_Screen* Controller_ZVM_Loading_Screen::instance() {
  return Shared().instance.Get();
}

bool Controller_ZVM_Loading_Screen::isLoadingScreenVisible() {
  return Shared().isLoadingScreenVisible;
}

// Runs before a scene is loaded, and so before consent can have been asked for: analytics,
// performance reports and device statistics start switched off.
void Controller_ZVM_Loading_Screen::OnBeforeSceneLoaded() {
  eng::EngineAnalytics::SetEnabled(false);
  eng::EngineAnalytics::SetInitializeOnStartup(false);
  eng::EngineAnalytics::SetPerformanceReportingEnabled(false);
  eng::EngineAnalytics::SetDeviceStatsEnabled(false);
  eng::EngineAnalytics::SetLimitUserTracking(true);
}

void Controller_ZVM_Loading_Screen::RegisterStartupHook() {
  eng::SceneLoader::AddStartupHook(eng::SceneLoadHook::BeforeSceneLoad,
                                   &Controller_ZVM_Loading_Screen::OnBeforeSceneLoaded);
}

// Copies the configured values and references. Timers, listeners, routines, the load time stamp
// and the collected frame times are left out on purpose of a fresh start: a copy must not share a
// running load. A new configurable field has to be added to this list, or copies lose it silently.
Controller_ZVM_Loading_Screen::Controller_ZVM_Loading_Screen(
    const Controller_ZVM_Loading_Screen& other)
    : eng::Behaviour(other),
      targetResolution(other.targetResolution),
      sceneRootObject(other.sceneRootObject),
      canvasScaler(other.canvasScaler),
      canvasGroup(other.canvasGroup),
      phonePortraitTipsLabelMargin(other.phonePortraitTipsLabelMargin),
      phoneLandscapeTipsLabelMargin(other.phoneLandscapeTipsLabelMargin),
      tabletTipsLabelMargin(other.tabletTipsLabelMargin),
      loadingScreenTips(other.loadingScreenTips),
      loadingText(other.loadingText),
      fadeTime(other.fadeTime),
      frameAverageTolerance(other.frameAverageTolerance),
      loadingAnimation(other.loadingAnimation),
      maxFrameStabilizationWaitTime(other.maxFrameStabilizationWaitTime),
      sceneNameToLoad(other.sceneNameToLoad),
      minimumLoadTime(other.minimumLoadTime),
      popupUpdate(other.popupUpdate),
      consentHandler(other.consentHandler),
      consentManagementHandler(other.consentManagementHandler),
      showATTPromptOverLoadingScreen(other.showATTPromptOverLoadingScreen),
      maxTimeToWaitForAdParams(other.maxTimeToWaitForAdParams),
      AA_developerSplashScreenRoot(other.AA_developerSplashScreenRoot) {}

void Controller_ZVM_Loading_Screen::OnCreate() {
  SharedState& shared = Shared();
  // The first living controller keeps the role. A second one returns here without taking over and
  // without touching its splash root.
  if (shared.instance.Get() != nullptr && shared.instance.Get() != this) return;
  shared.instance = this;
  if (eng::SceneObject* splash = AA_developerSplashScreenRoot.Get()) splash->SetActive(false);
}

void Controller_ZVM_Loading_Screen::OnDestroy() {
  StopListeningForScene();
  StopListeningForFirstUpdate();
  // Stopped before it is released: reset() gives up just this shared reference and would not end a
  // timer that someone else still holds.
  if (adParamsTimer_) adParamsTimer_->SetCurrentState(KVX::KVXTimerBase::States::Stop);
  adParamsTimer_.reset();
  SharedState& shared = Shared();
  // A duplicate that never became the instance must not clear the state of the controller in
  // charge.
  if (shared.instance.Get() == this) {
    shared.instance = nullptr;
    // Destroyed before its fade (a closed game, a torn-down scene): nothing shows any more,
    // so toasts and banners must not wait for it.
    shared.isLoadingScreenVisible = false;
  }
}

// Turns a member step into a delegate that may be called at any later time. If the controller has
// been destroyed by then, the call does nothing.
rt::Delegate<void()> Controller_ZVM_Loading_Screen::Guarded(
    void (Controller_ZVM_Loading_Screen::*step)()) {
  return rt::Delegate<void()>([self = eng::ObjPtr<Controller_ZVM_Loading_Screen>(this), step] {
    if (Controller_ZVM_Loading_Screen* controller = self.Get()) (controller->*step)();
  });
}

void Controller_ZVM_Loading_Screen::BeginLoadingProcess() {
  // The completion passed here starts the update check. It is kept in updateCheckRoutine_ as a
  // routine of this controller.
  DoGDPRLoadingProcess(
      rt::Delegate<void()>([self = eng::ObjPtr<Controller_ZVM_Loading_Screen>(this)] {
        Controller_ZVM_Loading_Screen* controller = self.Get();
        if (controller == nullptr) return;
        controller->updateCheckRoutine_ = eng::task::StartRoutine(
            controller, [controller] { return controller->CheckForUpdates(); });
      }));
}

void Controller_ZVM_Loading_Screen::DoGDPRLoadingProcess(
    rt::Delegate<void()> argOnProcessCompleted) {
  KVX::KVXLoadingScreenServicesPort* services = KVX::KVXLoadingScreenServicesPort::Installed();
  if (services != nullptr) {
    services->PerformGDPRConsentLogicMigration();
    // The designation is stored before the consent handler is asked whether it has to show
    // anything.
    services->SetCurrentUserDataRightsDesignation(RegionIsInEU() ? kDesignationGDPR
                                                                 : kDesignationNone);
  }
  const eng::ObjPtr<Controller_ZVM_Loading_Screen> self(this);
  KVX::KVXIUserDataRightsConsent* popups = consentHandler.Get();
  // Two ways on from here. If consent must be shown, its callback leads through the optional
  // consent check straight to OnDataRightsConsentGranted, and argOnProcessCompleted is not used.
  // Otherwise argOnProcessCompleted runs, again after the optional check.
  if (popups != nullptr && popups->ShouldShowUserDataRightsConsent()) {
    popups->Init(
        GetAppName(), rt::Delegate<void()>([self] {
          Controller_ZVM_Loading_Screen* controller = self.Get();
          if (controller == nullptr) return;
          if (KVX::KVXIConsentManagement* check = controller->consentManagementHandler.Get()) {
            check->CheckConsentManagement(
                controller->Guarded(&Controller_ZVM_Loading_Screen::OnDataRightsConsentGranted));
          } else {
            controller->OnDataRightsConsentGranted();
          }
        }));
    // Init runs foreign code that may destroy this controller, so members may be used again only
    // after this check.
    if (!self) return;
    HideHint();
    if (eng::EventSystem* events = eng::EventSystem::Current()) {
      // Written as screen pixels already fitted to the density.
      events->SetDragThresholdIsScreenFitted(true);
      events->SetPixelDragThreshold(KVX::KVXUIManager::DragThresholdForDpi(
          KVX::KVXUtil::GetScreenDPI(), kDefaultDragThreshold));
    }
    // The popups are shown at 60 frames per second. The method then returns, and loading resumes
    // when the popup's callback arrives.
    eng::Time::SetTargetFrameRate(kConsentFrameRate);
    return;
  }
  // Owns the completion, since the consent check may call it long after this method has returned.
  // The services port is therefore also looked up again when it runs, and the privacy string is
  // set before loading goes on.
  rt::Delegate<void()> finish([onCompleted = std::move(argOnProcessCompleted)] {
    if (KVX::KVXLoadingScreenServicesPort* port = KVX::KVXLoadingScreenServicesPort::Installed()) {
      port->SetIABUSPrivacyString(true);
    }
    onCompleted.Invoke();
  });
  if (KVX::KVXIConsentManagement* check = consentManagementHandler.Get()) {
    check->CheckConsentManagement(std::move(finish));
  } else {
    finish.Invoke();
  }
}

eng::task::Task<void> Controller_ZVM_Loading_Screen::CheckForUpdates() {
  KVX::KVXIUpdateCheck* checker = popupUpdate.Get();
  // Lives in the coroutine's frame, so it remains valid while the checker is awaited.
  const rt::Delegate<void(bool)> callback(
      [self = eng::ObjPtr<Controller_ZVM_Loading_Screen>(this)](bool needUpdate) {
        Controller_ZVM_Loading_Screen* controller = self.Get();
        // A required update ends the start-up here: nothing further is called and the loading
        // screen stays. With false, loading continues.
        if (controller == nullptr || needUpdate) return;
        controller->OnDataRightsConsentGranted();
      });
  if (checker == nullptr) {
    // No update dialog in the scene: nothing can require an update.
    callback.Invoke(false);
    co_return;
  }
  co_await checker->CheckForUpdates(callback);
}

void Controller_ZVM_Loading_Screen::OnDataRightsConsentGranted() {
  const eng::ObjPtr<Controller_ZVM_Loading_Screen> self(this);
  DoAnimateLoadingScreen();
  // Enabling the animation may run other code, so the controller is checked again before the
  // services and the load are started.
  if (!self) return;
  DoEnableServices();
  DoLoadMainScene(Guarded(&Controller_ZVM_Loading_Screen::OnMainSceneLoaded));
}

void Controller_ZVM_Loading_Screen::DoAnimateLoadingScreen() {
  if (eng::Animation* animation = loadingAnimation.Get()) animation->SetEnabled(true);
  Shared().isLoadingScreenVisible = true;
}

void Controller_ZVM_Loading_Screen::DoLoadMainScene(rt::Delegate<void()> argOnCompleted) {
  // An additive load leaves this scene's objects in place, so the current event system has to be
  // removed explicitly.
  if (eng::EventSystem* events = eng::EventSystem::Current())
    eng::Destroy(events->GetSceneObject());
  if (loadingScreenTips.Get() != nullptr) ShowHintIfAble();
  // Drops the listener of an earlier call, so that two loads in a row do not leave two
  // subscriptions behind.
  StopListeningForScene();
  sceneLoadedCompletion_ = std::move(argOnCompleted);
  // Kept in a member because the same delegate is needed to unsubscribe later.
  sceneLoadedListener_ = rt::Delegate<void(eng::Scene, eng::LoadSceneMode)>(
      [self = eng::ObjPtr<Controller_ZVM_Loading_Screen>(this)](eng::Scene scene,
                                                                eng::LoadSceneMode mode) {
        if (Controller_ZVM_Loading_Screen* controller = self.Get())
          controller->OnSceneLoaded(scene, mode);
      });
  // Subscribed before the load is requested, so its end cannot be missed. The time stamp is taken
  // here too; the minimum display time counts from it.
  eng::SceneManager::SceneLoaded() += sceneLoadedListener_;
  mainSceneLoadTimeStamp_ = eng::Time::RealtimeSinceStartup();
  eng::SceneLoader::LoadSceneAsync(sceneNameToLoad, eng::LoadSceneMode::Additive);
}

void Controller_ZVM_Loading_Screen::OnSceneLoaded(eng::Scene scene, eng::LoadSceneMode) {
  // The event is raised for other scenes as well, and those must neither end the wait nor use up
  // the completion.
  if (scene.Name() != sceneNameToLoad) return;
  StopListeningForScene();
  // Moved into a local and cleared first, because the completion may start another load that sets
  // the member again, or destroy this controller.
  const rt::Delegate<void()> completion = std::move(sceneLoadedCompletion_);
  sceneLoadedCompletion_ = nullptr;
  completion.Invoke();
}

void Controller_ZVM_Loading_Screen::StopListeningForScene() {
  if (sceneLoadedListener_.IsNull()) return;
  eng::SceneManager::SceneLoaded() -= sceneLoadedListener_;
  sceneLoadedListener_ = nullptr;
}

void Controller_ZVM_Loading_Screen::OnMainSceneLoaded() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  // If the first update has already happened, its event will not come for this listener, so the
  // next step is taken directly. The same goes for a game without an app manager.
  if (app == nullptr || app->FirstUpdatePerformed()) {
    FirstUpdateFinished();
    return;
  }
  StopListeningForFirstUpdate();
  firstUpdateListener_ =
      rt::Delegate<void()>([self = eng::ObjPtr<Controller_ZVM_Loading_Screen>(this)] {
        Controller_ZVM_Loading_Screen* controller = self.Get();
        if (controller == nullptr) return;
        // Unsubscribes before going on, so a later raise of the event cannot start the dismissal a
        // second time.
        controller->StopListeningForFirstUpdate();
        controller->FirstUpdateFinished();
      });
  app->onFirstUpdateFinished += firstUpdateListener_;
}

void Controller_ZVM_Loading_Screen::StopListeningForFirstUpdate() {
  if (firstUpdateListener_.IsNull()) return;
  // The app manager may already be gone, for example while everything is torn down; the stored
  // delegate is cleared in either case.
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get())
    app->onFirstUpdateFinished -= firstUpdateListener_;
  firstUpdateListener_ = nullptr;
}

void Controller_ZVM_Loading_Screen::FirstUpdateFinished() {
  KVX::KVXLoadingScreenAppPort* app = KVX::KVXLoadingScreenAppPort::Current();
  if (app != nullptr && app->ShouldWaitForAdParamsToDismissLoadingScreen()) {
    WaitForAdParamsOrTimeout();
  } else {
    ShowATTPromptIfNeeded();
  }
}

void Controller_ZVM_Loading_Screen::WaitForAdParamsOrTimeout() {
  // Clears the mark of an earlier wait and stops its timer, so that an old countdown cannot end
  // the new one early.
  adParamsWaitFinished_ = false;
  if (adParamsTimer_) adParamsTimer_->SetCurrentState(KVX::KVXTimerBase::States::Stop);
  adParamsTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      maxTimeToWaitForAdParams,
      rt::Bind(this, &Controller_ZVM_Loading_Screen::OnAdParamsWaitFinished));
  adParamsTimer_->Start();
}

void Controller_ZVM_Loading_Screen::OnAdParamsWaitFinished(KVX::KVXTimerBase*) {
  adParamsTimer_.reset();
  // Lets the wait end once. A further call stops here, so the prompt and the dismissal are not
  // started twice.
  if (adParamsWaitFinished_) return;
  adParamsWaitFinished_ = true;
  ShowATTPromptIfNeeded();
}

void Controller_ZVM_Loading_Screen::ShowATTPromptIfNeeded() {
  if (showATTPromptOverLoadingScreen) {
    if (KVX::KVXLoadingScreenAppPort* app = KVX::KVXLoadingScreenAppPort::Current()) {
      const eng::ObjPtr<Controller_ZVM_Loading_Screen> self(this);
      app->AttemptToShowUserTrackingPopup(nullptr, false);
      // The prompt call may have destroyed the controller, and the dismissal routine needs it
      // alive.
      if (!self) return;
    }
  }
  DoDismissLoadingScreen(Guarded(&Controller_ZVM_Loading_Screen::OnLoadingScreenDismissed));
}

void Controller_ZVM_Loading_Screen::DoDismissLoadingScreen(rt::Delegate<void()> argOnDismissed) {
  // The routine is started with this controller as its owner. The completion is passed on by
  // value, so the coroutine keeps a copy of its own across its waits.
  dismissRoutine_ = eng::task::StartRoutine(this, [this, onDismissed = std::move(argOnDismissed)] {
    return DoDismissLoadingScreenCo(onDismissed);
  });
}

eng::task::Task<void> Controller_ZVM_Loading_Screen::DoDismissLoadingScreenCo(
    rt::Delegate<void()> argOnDismissed) {
  // Minimum time, only while a hint is visible.
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  // A stored override takes precedence over the configured minimum, even if it is shorter.
  const float targetLoadTime = settings.HasKey(MIN_LOADING_TIME_WITH_TIP_OVERRIDE_PREF_KEY)
                                   ? settings.GetFloat(MIN_LOADING_TIME_WITH_TIP_OVERRIDE_PREF_KEY)
                                   : minimumLoadTime;
  float elapsedTime =
      static_cast<float>(eng::Time::RealtimeSinceStartup() - mainSceneLoadTimeStamp_);
  // With a target of 3 s and 1.2 s already spent loading, this waits about 1.8 s more. It ends
  // early if the hint is hidden or its object destroyed, which is why both are tested on every
  // pass.
  while (loadingScreenTips.Get() != nullptr && loadingScreenTips->isShowingHint() &&
         elapsedTime < targetLoadTime) {
    co_await eng::task::WaitForEndOfFrame();
    elapsedTime += eng::Time::DeltaTime();
  }

  // Frame-time settling.
  const double stabilizationTimeStart = eng::Time::RealtimeSinceStartup();
  for (;;) {
    // Upper limit for the settling, so a device whose frame times never become even still gets
    // past the loading screen.
    if (eng::Time::RealtimeSinceStartup() - stabilizationTimeStart >= maxFrameStabilizationWaitTime)
      break;
    frameCollection_.push_back(eng::Time::DeltaTime());
    // The oldest sample is dropped before measuring, so with a capacity of N the spread covers the
    // latest N - 1 frames. At a tolerance of 0.01, times from 0.016 to 0.020 pass (spread 0.004),
    // while one frame of 0.050 holds the screen until it has left the window.
    if (frameCollection_.size() >= FRAME_COLLECTION_CAPACITY) {
      frameCollection_.pop_front();
      const auto [smallest, largest] =
          std::minmax_element(frameCollection_.begin(), frameCollection_.end());
      if (*largest - *smallest <= frameAverageTolerance) break;
    }
    co_await eng::task::WaitForEndOfFrame();
  }

  // Fade.
  Shared().isLoadingScreenVisible = false;
  // Nothing to fade, so the completion runs at once. The visible flag is already false by now,
  // which means that whoever waits for it can go on while the fade is still running.
  if (canvasGroup.Get() == nullptr || canvasGroup->Alpha() <= 0.0f) {
    argOnDismissed.Invoke();
    co_return;
  }
  co_await eng::task::WaitForEndOfFrame();
  for (;;) {
    // Fetched again after each wait, as the group may be destroyed during the fade. The loop then
    // ends, and the completion below still runs.
    eng::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) break;
    // Takes off the share of fadeTime this frame lasted: at a fadeTime of 0.5 s, a frame of 0.05 s
    // removes 0.1, so a full fade needs about ten frames.
    group->SetAlpha(group->Alpha() - eng::Time::DeltaTime() / fadeTime);
    if (group->Alpha() <= 0.0f) break;
    co_await eng::task::WaitForEndOfFrame();
  }
  argOnDismissed.Invoke();
}

void Controller_ZVM_Loading_Screen::OnLoadingScreenDismissed() {
  const eng::ObjPtr<Controller_ZVM_Loading_Screen> self(this);
  if (KVX::KVXLoadingScreenAppPort* app = KVX::KVXLoadingScreenAppPort::Current()) {
    app->AuthenticateUserIfScheduled(true, 0.5f);
    if (!self) return;
    // Authentication may have replaced or removed the port, so it is fetched again, and the
    // controller is checked after either call.
    app = KVX::KVXLoadingScreenAppPort::Current();
    if (app != nullptr) app->UpdateHeaderBannerAdVisibility();
    if (!self) return;
  }
  // Comes last, because nothing of the loading screen may be needed after its root has been given
  // up.
  eng::Destroy(sceneRootObject.Get());
}

void Controller_ZVM_Loading_Screen::ShowHintIfAble() {
  if (Loader_ZVM_Text_Hints* tips = loadingScreenTips.Get()) tips->ShowHintIfAble();
}

void Controller_ZVM_Loading_Screen::HideHint() {
  if (Loader_ZVM_Text_Hints* tips = loadingScreenTips.Get()) tips->HideHint();
}

void Controller_ZVM_Loading_Screen::SetHintLayout(float margin) {
  if (Loader_ZVM_Text_Hints* tips = loadingScreenTips.Get()) {
    // The margin goes into the first and third component and the other two stay 0. The text size
    // of 100 is the same for all layouts.
    tips->SetHintTextSize(100.0f, eng::Vector4(margin, 0.0f, margin, 0.0f));
  }
  if (eng::Label* label = loadingText.Get()) label->SetFontSizeMax(100.0f);
}

void Controller_ZVM_Loading_Screen::SetPortraitOrientation() {
  if (eng::CanvasScaler* scaler = canvasScaler.Get()) {
    scaler->SetMatchWidthOrHeight(0.0f);
    scaler->SetReferenceResolution(targetResolution);
  }
  SetHintLayout(phonePortraitTipsLabelMargin);
}

// Mirrors the portrait case: the match factor goes from 0 to 1 and the axes are swapped, so a
// target of 1080 x 1920 becomes 1920 x 1080.
void Controller_ZVM_Loading_Screen::SetLandscapeOrientation() {
  if (eng::CanvasScaler* scaler = canvasScaler.Get()) {
    scaler->SetMatchWidthOrHeight(1.0f);
    scaler->SetReferenceResolution(eng::Vector2(targetResolution.y, targetResolution.x));
  }
  SetHintLayout(phoneLandscapeTipsLabelMargin);
}

void Controller_ZVM_Loading_Screen::DebugOpenGame() {
  // Goes straight to the scene load, without consent, update check, animation or services. After
  // OnMainSceneLoaded the controller is not used again; the game UI is switched on through the
  // port.
  DoLoadMainScene(rt::Delegate<void()>([self = eng::ObjPtr<Controller_ZVM_Loading_Screen>(this)] {
    Controller_ZVM_Loading_Screen* controller = self.Get();
    if (controller == nullptr) return;
    controller->OnMainSceneLoaded();
    if (KVX::KVXLoadingScreenAppPort* app = KVX::KVXLoadingScreenAppPort::Current())
      app->SetGameUIActive(true);
  }));
}

void Controller_ZVM_Loading_Screen::DebugCloseRollmereGameUI() {
  if (KVX::KVXLoadingScreenAppPort* app = KVX::KVXLoadingScreenAppPort::Current())
    app->SetGameUIActive(false);
}

void Controller_ZVM_Loading_Screen::DebugRemoveGame() {
  // The state is saved while the game scene is still loaded. The unload is skipped if no scene of
  // that name is there.
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get())
    app->SaveApplicationState(false, false, false);
  const eng::Scene scene = eng::SceneManager::GetSceneByName(sceneNameToLoad);
  if (scene.IsValid()) eng::SceneLoader::UnloadSceneAsync(scene);
}

}  // namespace ZVM
