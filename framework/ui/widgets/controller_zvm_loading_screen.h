// The first screen of a game: one linear loading process driven from the loading scene.
//
//   consent step -> update check -> additive load of the main scene -> the framework's first
//   update -> (first run) a fixed wait for advertising parameters -> the tracking prompt ->
//   dismissal: a hold while a hint shows, a wait for settled frame times, the fade -> the
//   loading scene's objects removed.
//
// Abstract: each app derives and names itself (GetAppName, shown by the consent popups).
// The shared instance is also how the platform opens and closes the game (DebugOpenGame,
// DebugCloseRollmereGameUI, DebugRemoveGame); isLoadingScreenVisible holds back toasts and
// banners while the screen is up; a screen destroyed before its fade clears it.
//
// Every call-out that may come back later (consent, update check, scene load, first update,
// the advertising wait) holds a liveness handle to this controller, never a bare pointer: a
// controller destroyed while it waits simply stops. The dismissal routine belongs to the
// controller and ends with it. Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/vector2.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"
#include "framework/ui/widgets/loader_zvm_text_hints.h"

namespace eng {
class Animation;
class CanvasGroup;
class CanvasScaler;
class Label;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXCountdownTimer;
class KVXTimerBase;
}  // namespace KVX

namespace ZVM {

class Controller_ZVM_Loading_Screen : public eng::Behaviour {
 public:
  static constexpr std::string_view MIN_LOADING_TIME_WITH_TIP_OVERRIDE_PREF_KEY =
      "MinimumLoadingScreenTimeOverride";
  // The settling step's window: ten frame times after the oldest is dropped.
  static constexpr size_t FRAME_COLLECTION_CAPACITY = 11;

  // The current controller (the first one created while none was live).
  static Controller_ZVM_Loading_Screen* instance();
  static bool isLoadingScreenVisible();

  // Start-up hook, before the first scene loads: the engine's analytics, their start-up
  // initialisation, performance reporting and device statistics off; limited tracking on.
  static void OnBeforeSceneLoaded();
  // Registers OnBeforeSceneLoaded with the scene loader (start-up code calls it once).
  static void RegisterStartupHook();
  static void EnableEngineAnalytics() {}

  // Scene settings, with the defaults of a new controller.
  eng::Vector2 targetResolution{1080.0f, 1920.0f};
  eng::ObjPtr<eng::SceneObject> sceneRootObject;
  eng::ObjPtr<eng::CanvasScaler> canvasScaler;
  eng::ObjPtr<eng::CanvasGroup> canvasGroup;
  float phonePortraitTipsLabelMargin = 0.0f;
  float phoneLandscapeTipsLabelMargin = 0.0f;
  float tabletTipsLabelMargin = 0.0f;
  eng::ObjPtr<Loader_ZVM_Text_Hints> loadingScreenTips;
  eng::ObjPtr<eng::Label> loadingText;
  float fadeTime = 1.0f;
  float frameAverageTolerance = 0.1f;
  eng::ObjPtr<eng::Animation> loadingAnimation;
  float maxFrameStabilizationWaitTime = 2.0f;
  std::string sceneNameToLoad;
  float minimumLoadTime = 0.0f;
  eng::ObjPtr<KVX::KVXIUpdateCheck> popupUpdate;
  eng::ObjPtr<KVX::KVXIUserDataRightsConsent> consentHandler;
  eng::ObjPtr<KVX::KVXIConsentManagement> consentManagementHandler;
  bool showATTPromptOverLoadingScreen = true;
  float maxTimeToWaitForAdParams = 2.0f;
  eng::ObjPtr<eng::SceneObject> AA_developerSplashScreenRoot;

  // Recent frame times (never cleared: a later dismissal starts from the ones held).
  const std::deque<float>& frameCollection() const { return frameCollection_; }
  // Real seconds since start-up when the main scene was requested.
  double mainSceneLoadTimeStamp() const { return mainSceneLoadTimeStamp_; }

  void BeginLoadingProcess();
  bool isTablet() const { return false; }
  virtual void SetPortraitOrientation();
  void SetLandscapeOrientation();
  virtual std::string GetAppName() = 0;

  // Opening and closing the game through the shared instance.
  void DebugOpenGame();
  void DebugCloseRollmereGameUI();
  void DebugRemoveGame();

  void InitAds() {}
  void CancelDeveloperSplashScreen() {}

 protected:
  Controller_ZVM_Loading_Screen() = default;
  Controller_ZVM_Loading_Screen(const Controller_ZVM_Loading_Screen& other);

  // Engine hooks: the creation hook and the first-frame hook (which does nothing).
  void OnCreate() override;
  void Start() override {}
  void OnDestroy() override;

  virtual void DoGDPRLoadingProcess(rt::Delegate<void()> argOnProcessCompleted);
  eng::task::Task<void> CheckForUpdates();
  void OnDataRightsConsentGranted();
  virtual void DoAnimateLoadingScreen();
  void DoEnableServices() {}
  void DoLoadMainScene(rt::Delegate<void()> argOnCompleted);
  virtual void OnMainSceneLoaded();
  void FirstUpdateFinished();
  void WaitForAdParamsOrTimeout();
  void ShowATTPromptIfNeeded();
  virtual void DoDismissLoadingScreen(rt::Delegate<void()> argOnDismissed);
  virtual void OnLoadingScreenDismissed();

  // Hints.
  void ShowHintIfAble();
  void HideHint();

 private:
  eng::task::Task<void> DoDismissLoadingScreenCo(rt::Delegate<void()> argOnDismissed);
  // A parameterless step that runs only while this controller is alive.
  rt::Delegate<void()> Guarded(void (Controller_ZVM_Loading_Screen::*step)());
  void OnSceneLoaded(eng::Scene scene, eng::LoadSceneMode mode);
  void StopListeningForScene();
  void StopListeningForFirstUpdate();
  void OnAdParamsWaitFinished(KVX::KVXTimerBase* timer);
  void SetHintLayout(float margin);

  std::deque<float> frameCollection_;
  double mainSceneLoadTimeStamp_ = 0.0;
  rt::Delegate<void()> sceneLoadedCompletion_;
  rt::Delegate<void(eng::Scene, eng::LoadSceneMode)> sceneLoadedListener_;
  rt::Delegate<void()> firstUpdateListener_;
  std::shared_ptr<KVX::KVXCountdownTimer> adParamsTimer_;
  bool adParamsWaitFinished_ = false;
  eng::task::Routine updateCheckRoutine_;
  eng::task::Routine dismissRoutine_;
};

}  // namespace ZVM
