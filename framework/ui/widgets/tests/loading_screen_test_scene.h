// A loading scene for the loading-screen tests: a temporary data folder, the frame loop at a
// fixed 1/32 s step, the framework app manager with its timer manager, a registered main
// scene, and stand-ins for what the screen asks of the layers above (the update dialog, the
// consent popups and check, the data-rights flags and language, the meta-game app manager).
// Every stand-in writes what it is asked to one trace, in order.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"
#include "framework/ui/widgets/loader_zvm_text_hints.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace loading_test {

using Trace = std::vector<std::string>;

inline std::string Flag(bool value) {
  return value ? "true" : "false";
}

// The framework app manager; its system checks can be held back, which holds its first
// update. Also answers for the meta-game app manager: it waits for advertising parameters
// until its first update has finished (the event is raised before that is noted).
class TestApp : public KVX::KVXAppManager, public KVX::KVXLoadingScreenAppPort {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  void DoSystemChecks() override {
    if (!holdChecks) SetSystemChecksCompleted();
  }
  void ReleaseChecks() { SetSystemChecksCompleted(); }
  void OnFirstUpdateFinished() override {
    trace->push_back("first update finished");
    KVXAppManager::OnFirstUpdateFinished();
    firstUpdateNoted = true;
  }

  bool ShouldWaitForAdParamsToDismissLoadingScreen() override { return !firstUpdateNoted; }
  bool AttemptToShowUserTrackingPopup(rt::Delegate<void()>, bool prePopup) override {
    trace->push_back("tracking prompt " + Flag(prePopup));
    promptTime = eng::Time::RealtimeSinceStartup();
    if (onPrompt) onPrompt();
    return false;
  }
  void AuthenticateUserIfScheduled(bool fromLaunch, float delay) override {
    trace->push_back("authenticate " + Flag(fromLaunch) + " " + std::to_string(delay).substr(0, 3));
    if (onAuthenticate) onAuthenticate();
  }
  void UpdateHeaderBannerAdVisibility() override { trace->push_back("banner"); }
  void SetGameUIActive(bool show) override { trace->push_back("game ui " + Flag(show)); }

  Trace* trace = nullptr;
  bool holdChecks = false;
  bool firstUpdateNoted = false;
  double promptTime = -1.0;
  std::function<void()> onPrompt;
  std::function<void()> onAuthenticate;
};

class StandInServices final : public KVX::KVXLoadingScreenServicesPort {
 public:
  explicit StandInServices(Trace& trace) : trace_(trace) {}
  void PerformGDPRConsentLogicMigration() override { trace_.push_back("migration"); }
  void SetCurrentUserDataRightsDesignation(int32_t designation) override {
    trace_.push_back("designation " + std::to_string(designation));
  }
  void SetIABUSPrivacyString(bool save) override {
    trace_.push_back("privacy string " + Flag(save));
  }
  bool IsLanguageEnglish() const override { return english; }
  bool english = true;

 private:
  Trace& trace_;
};

// Answers after `frames` frames: false, or for a forced update nothing (its dialog stays up).
class StandInUpdateCheck : public eng::Cloneable<StandInUpdateCheck, KVX::KVXIUpdateCheck> {
 public:
  eng::task::Task<void> CheckForUpdates(UpdateCheckCallback callback) override {
    trace->push_back("update check");
    co_await eng::task::DelayFrame(frames);
    if (forced) {
      dialogUp = true;
      co_return;
    }
    callback.Invoke(false);
  }
  Trace* trace = nullptr;
  int frames = 2;
  bool forced = false;
  bool dialogUp = false;
};

// Completes the check at its `frames`-th update after the request.
class StandInConsentCheck : public eng::Cloneable<StandInConsentCheck, KVX::KVXIConsentManagement> {
 public:
  void CheckConsentManagement(rt::Delegate<void()> onComplete) override {
    trace->push_back("consent check");
    pending = std::move(onComplete);
    remaining = frames;
  }
  Trace* trace = nullptr;
  int frames = 1;
  int remaining = 0;
  rt::Delegate<void()> pending;

 protected:
  void Update() override {
    if (pending.IsNull() || --remaining > 0) return;
    const rt::Delegate<void()> done = std::move(pending);
    pending = nullptr;
    done.Invoke();
  }
};

class StandInConsentPopups
    : public eng::Cloneable<StandInConsentPopups, KVX::KVXIUserDataRightsConsent> {
 public:
  bool ShouldShowUserDataRightsConsent() override { return show; }
  void Init(const std::string& appName, rt::Delegate<void()> onConfirmed) override {
    trace->push_back("consent popups for " + appName);
    confirm = std::move(onConfirmed);
  }
  Trace* trace = nullptr;
  bool show = false;
  rt::Delegate<void()> confirm;
};

class TestLoadingScreen
    : public eng::Cloneable<TestLoadingScreen, ZVM::Controller_ZVM_Loading_Screen> {
 public:
  std::string GetAppName() override { return "Roll Test"; }
};

class LoadingScene {
 public:
  static constexpr double kStep = 1.0 / 32.0;
  // Not "Main": that is the name of the scene the engine starts with.
  static constexpr const char* kMainScene = "GameScene";

  // Hints are written to the stored settings before the hint component is created.
  // holdFirstUpdate: the app manager's first update waits until the main scene is built.
  explicit LoadingScene(bool holdFirstUpdate = false, const std::string& storedHints = "",
                        bool withHints = true)
      : driver(kStep) {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    if (!storedHints.empty()) eng::StoredSettings::Shared().SetString("Hints", storedHints);

    services = std::make_shared<StandInServices>(trace);
    KVX::KVXLoadingScreenServicesPort::Install(services);
    eng::SceneManager::RegisterScene(kMainScene, [this] {
      trace.push_back("main scene built");
      sceneBuiltTime = eng::Time::RealtimeSinceStartup();
      if (app != nullptr && app->holdChecks && releaseOnBuild) app->ReleaseChecks();
      eng::SceneObject::Create("MainRoot");
    });

    eng::SceneObject* appObject = eng::SceneObject::Create("App");
    appObject->AddComponent<KVX::KVXStorageManager>();
    appObject->AddComponent<KVX::KVXTimerManager>();
    app = appObject->AddComponent<TestApp>();
    app->trace = &trace;
    app->holdChecks = holdFirstUpdate;
    KVX::KVXLoadingScreenAppPort::Fill(
        [app = eng::ObjPtr<TestApp>(app)]() -> KVX::KVXLoadingScreenAppPort* { return app.Get(); });

    eventSystem = eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    root = eng::SceneObject::Create("LoadingRoot");
    rootHandle = root;
    fade = root->AddComponent<eng::CanvasGroup>();
    if (withHints) {
      eng::SceneObject* tipsObject = eng::SceneObject::Create("Tips", root);
      tipsObject->AddComponent<eng::Label>();
      tips = tipsObject->AddComponent<ZVM::Loader_ZVM_Text_Hints>();
    }
    update = root->AddComponent<StandInUpdateCheck>();
    update->trace = &trace;
    consentCheck = root->AddComponent<StandInConsentCheck>();
    consentCheck->trace = &trace;
    popups = root->AddComponent<StandInConsentPopups>();
    popups->trace = &trace;
    screen = MakeController();
    screenHandle = screen;
  }

  TestLoadingScreen* MakeController(const std::string& name = "Controller") {
    auto* controller = eng::SceneObject::Create(name, root)->AddComponent<TestLoadingScreen>();
    controller->sceneRootObject = root;
    controller->canvasGroup = fade;
    controller->loadingScreenTips = tips;
    controller->sceneNameToLoad = kMainScene;
    controller->popupUpdate = update;
    controller->consentHandler = popups;
    controller->consentManagementHandler = consentCheck;
    return controller;
  }

  bool Has(const std::string& line) const {
    return std::find(trace.begin(), trace.end(), line) != trace.end();
  }

  // Frames until the loading root is gone (or max frames); the frames run.
  int RunUntilDismissed(int maxFrames = 400) {
    int frames = 0;
    while (RootAlive() && frames < maxFrames) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // One frame; notes when the screen turns visible or hidden and when the fade starts.
  void Frame() {
    driver.Tick();
    Observe();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Observe() {
    if (const TestLoadingScreen* live = screenHandle.Get())
      sceneRequestTime = live->mainSceneLoadTimeStamp();
    const bool visible = ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible();
    if (visible != lastVisible) {
      trace.push_back(visible ? "visible" : "hidden");
      (visible ? visibleTime : hiddenTime) = eng::Time::RealtimeSinceStartup();
      (visible ? visibleFrame : hiddenFrame) = driver.FramesRun();
      if (!visible) hintShownAtFade = tips != nullptr && RootAlive() && tips->isShowingHint();
      lastVisible = visible;
    }
    if (!fadeSeen && RootAlive() && fade->Alpha() < 1.0f) {
      fadeSeen = true;
      trace.push_back("fading");
    }
    if (!removedSeen && !RootAlive()) {
      removedSeen = true;
      removedFrame = driver.FramesRun();
      trace.push_back("loading objects removed");
    }
  }
  bool RootAlive() const { return rootHandle.Get() != nullptr; }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  Trace trace;
  std::shared_ptr<StandInServices> services;
  TestApp* app = nullptr;
  eng::EventSystem* eventSystem = nullptr;
  eng::SceneObject* root = nullptr;
  eng::ObjPtr<eng::SceneObject> rootHandle;
  eng::CanvasGroup* fade = nullptr;
  ZVM::Loader_ZVM_Text_Hints* tips = nullptr;
  StandInUpdateCheck* update = nullptr;
  StandInConsentCheck* consentCheck = nullptr;
  StandInConsentPopups* popups = nullptr;
  TestLoadingScreen* screen = nullptr;
  eng::ObjPtr<TestLoadingScreen> screenHandle;
  // The screen's main-scene request time, as last seen while it was alive.
  double sceneRequestTime = 0.0;
  // A held first update is let go when the main scene is built.
  bool releaseOnBuild = true;
  bool lastVisible = false;
  bool fadeSeen = false;
  bool removedSeen = false;
  double visibleTime = -1.0;
  double hiddenTime = -1.0;
  double sceneBuiltTime = -1.0;
  int visibleFrame = -1;
  int hiddenFrame = -1;
  int removedFrame = -1;
  bool hintShownAtFade = false;
};

}  // namespace loading_test
