#include "meta/shell/ui/manager_zvm_standard_app.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/device_info.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"

namespace {

using loading_test::Trace;
using ZVM::Shell::Manager_ZVM_Standard_App;

class TestStandardApp : public Manager_ZVM_Standard_App {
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
  bool ShowStartupPrompts() override {
    trace->push_back("startup prompts");
    return false;
  }
  bool holdChecks = false;
  Trace* trace = nullptr;
};

class SocialStandIn final : public ZVM::Shell::ZVMSocialSignIn {
 public:
  explicit SocialStandIn(bool enabled) : enabled_(enabled) {}
  bool socialEnabled() const override { return enabled_; }
  void AuthenticateUser(bool silent) override { signIns.push_back(silent); }
  std::vector<bool> signIns;

 private:
  bool enabled_;
};

// The standard app manager with its timer and storage managers, in a temporary data folder.
struct AppScene {
  explicit AppScene(bool holdChecks = false) : driver(1.0 / 32.0) {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    eng::SceneObject* object = eng::SceneObject::Create("App");
    object->AddComponent<KVX::KVXStorageManager>();
    object->AddComponent<KVX::KVXTimerManager>();
    app = object->AddComponent<TestStandardApp>();
    app->holdChecks = holdChecks;
    app->trace = &trace;
  }
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  Trace trace;
  TestStandardApp* app = nullptr;
};

// The real loading screen on the real standard app manager: the advertising wait runs when
// the main scene is in before the first update has finished, and not after.
TEST(ManagerZVMStandardAppTest, TheLoadingScreenWaitsForAdParamsOnlyBeforeTheFirstUpdate) {
  for (const bool sceneFirst : {true, false}) {
    SCOPED_TRACE(sceneFirst ? "scene first" : "first update first");
    AppScene s(/*holdChecks=*/sceneFirst);
    double builtTime = -1.0;
    eng::SceneManager::RegisterScene("GameScene", [&] {
      builtTime = eng::Time::RealtimeSinceStartup();
      s.app->ReleaseChecks();
    });
    eng::SceneObject* root = eng::SceneObject::Create("LoadingRoot");
    const eng::ObjPtr<eng::SceneObject> rootHandle(root);
    auto* update = root->AddComponent<loading_test::StandInUpdateCheck>();
    update->trace = &s.trace;
    auto* screen = eng::SceneObject::Create("Controller", root)->AddComponent<loading_test::TestLoadingScreen>();
    screen->sceneRootObject = root;
    screen->sceneNameToLoad = "GameScene";
    screen->popupUpdate = update;
    screen->BeginLoadingProcess();
    double firstUpdateTime = -1.0;
    double hiddenTime = -1.0;
    for (int i = 0; i < 400 && rootHandle; ++i) {
      s.driver.Tick();
      const double now = eng::Time::RealtimeSinceStartup();
      if (firstUpdateTime < 0 && s.app->FirstUpdatePerformed()) firstUpdateTime = now;
      if (hiddenTime < 0 && builtTime >= 0 && !ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible()) {
        hiddenTime = now;
      }
    }
    ASSERT_FALSE(rootHandle);
    EXPECT_TRUE(s.app->hasEverPerformedATTPromptStartupDelay());
    EXPECT_FALSE(s.app->ShouldWaitForAdParamsToDismissLoadingScreen());
    // Settling takes ten frames after the wait.
    const double waited = hiddenTime - std::max(builtTime, firstUpdateTime) - 10.0 / 32.0;
    EXPECT_NEAR(waited, sceneFirst ? 2.0 : 0.0, 1.0 / 32.0 + 1e-9);
  }
}

TEST(ManagerZVMStandardAppTest, AScheduledSignInRunsOnceWhenTheSocialServiceIsOn) {
  struct Case {
    const char* name;
    bool scheduled;
    bool social;
    bool enabled;
    std::vector<bool> signIns;
    bool stillScheduled;
  };
  const Case cases[] = {
      {"scheduled, social on", true, true, true, {true}, false},
      {"not scheduled", false, true, true, {}, false},
      {"social off", true, true, false, {}, true},
      {"no social service", true, false, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppScene s;
    auto social = std::make_shared<SocialStandIn>(c.enabled);
    if (c.social) s.app->socialManager = social;
    if (c.scheduled) s.app->ScheduleUserAuthentication();
    s.driver.Tick(3);
    s.app->AuthenticateUserIfScheduled(true, 0.5f);
    s.app->AuthenticateUserIfScheduled(true, 0.5f);
    s.driver.Tick(15);
    EXPECT_TRUE(social->signIns.empty());  // not before half a second
    s.driver.Tick(2);
    EXPECT_EQ(social->signIns, c.signIns);
    EXPECT_EQ(s.app->userAuthenticationScheduled(), c.stillScheduled);
  }
}

TEST(ManagerZVMStandardAppTest, StartupPromptsAskedBeforeTheFirstUpdateShowOneFrameLater) {
  AppScene s(/*holdChecks=*/true);
  s.driver.Tick();
  s.app->ReleaseChecks();
  s.app->AttemptToShowStartupPrompts();
  EXPECT_TRUE(s.trace.empty());
  s.driver.Tick();  // the first update; the timer's first advance comes with the next frame
  s.driver.Tick();
  EXPECT_EQ(s.trace, Trace{"startup prompts"});
  s.app->AttemptToShowStartupPrompts();
  EXPECT_EQ(s.trace, (Trace{"startup prompts", "startup prompts"}));
}

TEST(ManagerZVMStandardAppTest, MemoryThresholdIsFourGigabytes) {
  AppScene s;
  for (const auto& [megabytes, meets] : {std::pair{4095, false}, std::pair{4096, true}}) {
    eng::DeviceInfo::SetSystemMemorySize(megabytes);
    EXPECT_EQ(s.app->DoesDeviceMeetMemoryFeatureThreshold(), meets) << megabytes;
  }
}

TEST(ManagerZVMStandardAppTest, AFirstUpdateListenerThatDestroysTheAppManager) {
  AppScene s;
  eng::SceneObject* object = s.app->GetSceneObject();
  int heard = 0;
  s.app->onFirstUpdateFinished += rt::Delegate<void()>([&heard, object] {
    ++heard;
    eng::DestroyImmediate(object);
  });
  s.driver.Tick(4);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Manager_ZVM_Standard_App::zvmInstance(), nullptr);
  EXPECT_EQ(KVX::KVXLoadingScreenAppPort::Current(), nullptr);
}

}  // namespace
