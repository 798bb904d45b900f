#include "framework/core/app/kvx_app_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using KVX::KVXTimeVals;

std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& entry) {
  if (g_trace) g_trace->push_back(entry);
}

class FakeManager : public KVX::KVXIUpdatable {
 public:
  explicit FakeManager(std::string name) : name_(std::move(name)) {}
  void DoUpdate(KVXTimeVals) override { Trace(name_ + ".update"); }
  void DoFirstUpdate() override { Trace(name_ + ".first"); }

 private:
  std::string name_;
};

class FakeTween : public KVX::KVXTweenManagerPort {
 public:
  void DoUpdate(KVXTimeVals) override { Trace("tween.update"); }
  void DoFirstUpdate() override { Trace("tween.first"); }
  bool AreBlockFrameRateTweenersActive() override { return false; }
};

class FakeUI : public KVX::KVXUIManagerPort {
 public:
  void DoUpdate(KVXTimeVals) override { Trace("ui.update"); }
  void DoFirstUpdate() override { Trace("ui.first"); }
  bool IsViewAnimating() override { return animating; }
  bool OnAndroidBackButtonPressed() override {
    Trace("ui.back");
    return false;
  }
  eng::LayoutRect* uiRoot() override { return nullptr; }
  bool animating = false;
};

class TestAppManager : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override { Trace("launch"); }
  void DoSystemChecks() override {
    Trace("checks");
    KVXAppManager::DoSystemChecks();
  }
  void DoFirstUpdate() override {
    Trace("first");
    if (failFirstUpdates > 0) {
      --failFirstUpdates;
      LoadApplicationState();
      throw std::runtime_error("first update failed");
    }
    KVXAppManager::DoFirstUpdate();
  }
  void OnFirstUpdateFinished() override {
    Trace("finished");
    KVXAppManager::OnFirstUpdateFinished();
  }
  void LoadMyData(KVX::KVXIStorageReader* reader) override {
    Trace("load");
    ++loads;
    KVXAppManager::LoadMyData(reader);
  }
  void DoUpdate(KVXTimeVals timeVals) override {
    steps.push_back(timeVals);
    KVXAppManager::DoUpdate(timeVals);
  }
  void OnPause() override { ++pauses; }
  void OnFreshInstall() override { Trace("fresh"); }
  void AttemptPendingRestore() override { Trace("restore"); }

  int failFirstUpdates = 0;
  int loads = 0;
  int pauses = 0;
  std::vector<KVXTimeVals> steps;
};

class KVXAppManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace = &trace_;
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetVersion("1.2.3");
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [this] { return &timer_; });
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::AppScreen,
                                        [this] { return &screen_; });
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Input, [this] { return &input_; });
    KVX::KVXFrameworkManagerSlots::FillTween([this] { return &tween_; });
    KVX::KVXFrameworkManagerSlots::FillUI([this] { return &ui_; });
    eng::SceneObject* root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app_ = root->AddComponent<TestAppManager>();
  }
  void TearDown() override { g_trace = nullptr; }

  bool FileExists(const char* name) const { return fs::exists(folder_.Path() / name); }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_{0.125};
  std::vector<std::string> trace_;
  FakeManager timer_{"timer"}, screen_{"screen"}, input_{"input"};
  FakeTween tween_;
  FakeUI ui_;
  TestAppManager* app_ = nullptr;
};

TEST_F(KVXAppManagerTest, FramesRunChecksThenFirstUpdateThenTheManagerChainInOrder) {
  int limiterUpdates = 0;
  app_->frameRateLimiter()->OnFrameRateLimiterUpdateStart +=
      rt::Delegate<void(KVXTimeVals)>([&](KVXTimeVals) {
        Trace("limiter");
        ++limiterUpdates;
      });

  driver_.Tick();
  EXPECT_EQ(trace_, (std::vector<std::string>{"checks"}));
  EXPECT_FALSE(app_->FirstUpdatePerformed());

  trace_.clear();
  driver_.Tick();
  EXPECT_EQ(trace_, (std::vector<std::string>{"first", "load", "fresh", "timer.first",
                                              "screen.first", "input.first", "tween.first",
                                              "ui.first", "finished", "restore"}));
  EXPECT_TRUE(app_->FirstUpdatePerformed());
  EXPECT_EQ(limiterUpdates, 0);

  trace_.clear();
  driver_.Tick();
  EXPECT_EQ(trace_, (std::vector<std::string>{"timer.update", "screen.update", "input.update",
                                              "tween.update", "ui.update", "limiter"}));
  // The tracker's window closes once a second of real steps has passed.
  driver_.Tick(7);
  EXPECT_FLOAT_EQ(app_->frameRateTrackerRef().fps(), 8.0f);
}

TEST_F(KVXAppManagerTest, LongFrameCapsTheGameStepButNotTheRealStep) {
  eng::Time::SetMaximumDeltaTime(1.0f);
  driver_.Tick(2);
  driver_.TickWith(0.5);
  ASSERT_EQ(app_->steps.size(), 1u);
  EXPECT_FLOAT_EQ(app_->steps[0].deltaGameTime(), 0.2f);
  EXPECT_FLOAT_EQ(app_->steps[0].deltaRealTime(), 0.5f);

  KVX::KVXAppManager::SetDEBUG(true);
  app_->SetDebugTimeScale(0.25f);
  driver_.TickWith(0.5);
  ASSERT_EQ(app_->steps.size(), 2u);
  EXPECT_FLOAT_EQ(app_->steps[1].deltaGameTime(), 0.05f);
  EXPECT_FLOAT_EQ(app_->steps[1].deltaRealTime(), 0.125f);
}

TEST_F(KVXAppManagerTest, PauseSavesAtMostOncePerSecondAndOnlyOnAChangeOfState) {
  eng::Application::NotifyPause(true);  // before the first update: nothing to save yet
  eng::Application::NotifyPause(false);
  EXPECT_FALSE(FileExists("KVXPlayerPrefsA.txt"));
  driver_.Tick(2);

  const double saveTime = driver_.Clock().NowSeconds();
  eng::Application::NotifyPause(true);
  EXPECT_TRUE(FileExists("KVXPlayerPrefsA.txt"));
  EXPECT_EQ(app_->pauses, 2);
  eng::Application::NotifyPause(true);  // a repeated report does nothing
  EXPECT_EQ(app_->pauses, 2);

  eng::Application::NotifyPause(false);
  driver_.Clock().Set(saveTime + 0.4);
  eng::Application::NotifyPause(true);
  EXPECT_FALSE(FileExists("KVXPlayerPrefsB.txt"));

  eng::Application::NotifyPause(false);
  driver_.Clock().Set(saveTime + 1.0);
  eng::Application::NotifyPause(true);
  EXPECT_TRUE(FileExists("KVXPlayerPrefsB.txt"));
}

TEST_F(KVXAppManagerTest, QuitWhilePausedDoesNotSave) {
  driver_.Tick(2);
  KVX::KVXAppManager* app = app_;
  app->SetIsPaused(true);
  eng::Application::NotifyQuit();
  EXPECT_FALSE(FileExists("KVXPlayerPrefsA.txt"));
}

struct FocusCase {
  const char* name;
  eng::RuntimePlatform platform;
  int sdk;
  bool saves;
};

class KVXAppManagerFocusTest : public KVXAppManagerTest,
                               public ::testing::WithParamInterface<FocusCase> {};

// Losing focus saves only on Android above level 30; the focus listener hears every change.
TEST_P(KVXAppManagerFocusTest, LosingFocusSavesOnlyOnAndroidAboveLevelThirty) {
  const FocusCase& c = GetParam();
  std::vector<bool> heard;
  app_->OnApplicationFocusChangedEvt = [&heard](bool haveFocus) { heard.push_back(haveFocus); };
  driver_.Tick(2);
  ASSERT_TRUE(app_->FirstUpdatePerformed());
  // The phone's side: its level, and the files folder the store is saved into there.
  eng::Application::SetPlatform(c.platform);
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", c.sdk));
  eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
  const std::string files = folder_.Path().string();
  activity.OnCall("getFilesDir", [files](const eng::JavaArgs&) {
    auto file = eng::AndroidJavaObject::Fake("java.io.File");
    file.OnCall("toString", [files](const eng::JavaArgs&) { return eng::JavaValue(files); });
    return eng::JavaValue(file);
  });
  eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                   .SetStaticField("currentActivity", activity));
  ASSERT_FALSE(FileExists("KVXPlayerPrefsA.txt"));
  eng::Application::NotifyFocus(false);
  EXPECT_EQ(FileExists("KVXPlayerPrefsA.txt"), c.saves);
  eng::Application::NotifyFocus(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, KVXAppManagerFocusTest,
    ::testing::Values(FocusCase{"Android30", eng::RuntimePlatform::Android, 30, false},
                      FocusCase{"Android31", eng::RuntimePlatform::Android, 31, true},
                      FocusCase{"Linux", eng::RuntimePlatform::LinuxPlayer, 33, false}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

// Deleting the local data without saving after it: the files and the stored settings go, and
// neither a pause nor a quit writes the data back until saving is allowed again.
TEST_F(KVXAppManagerTest, DeletedLocalDataIsNotWrittenBackUntilSavingIsAllowed) {
  driver_.Tick(2);
  eng::Application::NotifyPause(true);
  ASSERT_TRUE(FileExists("KVXPlayerPrefsA.txt"));
  ASSERT_TRUE(eng::StoredSettings::Shared().HasKey("KVX_LastSaveFile"));
  eng::Application::NotifyPause(false);

  app_->DeleteLocalData(false);
  EXPECT_FALSE(FileExists("KVXPlayerPrefsA.txt"));
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("KVX_LastSaveFile"));
  driver_.Clock().Set(driver_.Clock().NowSeconds() + 2.0);
  eng::Application::NotifyPause(true);
  eng::Application::NotifyPause(false);
  eng::Application::NotifyQuit();
  EXPECT_FALSE(FileExists("KVXPlayerPrefsA.txt"));
  EXPECT_FALSE(FileExists("KVXPlayerPrefsB.txt"));

  app_->SetSavingIsAllowed(true);
  driver_.Clock().Set(driver_.Clock().NowSeconds() + 2.0);
  eng::Application::NotifyPause(true);
  EXPECT_TRUE(FileExists("KVXPlayerPrefsA.txt"));
}

TEST_F(KVXAppManagerTest, FailedFirstUpdateRunsAgainNextFrame) {
  app_->failFirstUpdates = 1;
  driver_.Tick(2);
  EXPECT_FALSE(app_->FirstUpdatePerformed());
  driver_.Tick();
  EXPECT_TRUE(app_->FirstUpdatePerformed());
  EXPECT_EQ(app_->loads, 2);
  int finished = 0;
  for (const auto& entry : trace_) finished += entry == "finished" ? 1 : 0;
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(app_->steps.empty());
}

TEST_F(KVXAppManagerTest, BackButtonWhileAViewAnimatesDoesNothing) {
  driver_.Tick(2);
  ui_.animating = true;
  eng::Input::InjectBack();
  driver_.Tick();
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "ui.back"), 0);
  ui_.animating = false;
  eng::Input::InjectBack();
  driver_.Tick();
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "ui.back"), 1);
}

TEST_F(KVXAppManagerTest, MemoryCleanupRunsOnTheScheduledFrame) {
  driver_.Tick(2);
  app_->ScheduleMemoryCleanup(3);
  driver_.Tick(2);
  EXPECT_EQ(app_->numFramesBeforeMemoryCleanupCount(), 1);
  driver_.Tick();
  EXPECT_EQ(app_->numFramesBeforeMemoryCleanupCount(), 0);
}

TEST_F(KVXAppManagerTest, TheLaunchCheckTwoTimerFramesAfterStartIsCancelledWithTheAppManager) {
  struct Case {
    const char* name;
    bool destroyApp;
    std::vector<std::string> expected;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"app manager alive", false, {"launch"}, 0},
      // The timer is cancelled instead of calling into the freed app manager.
      {"app manager destroyed", true, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!app_) SetUp();
    auto* timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    driver_.Tick();  // the app manager's Start queues its two-frame timer
    ASSERT_EQ(timers->timersToAdd().size(), 1u);
    trace_.clear();
    if (c.destroyApp) {
      eng::DestroyImmediate(app_->GetSceneObject());
      app_ = nullptr;
    }
    eng::LogCapture log;
    for (int i = 0; i < 4; ++i) timers->DoUpdate(KVXTimeVals(0.1f, 0.1f));
    EXPECT_EQ(trace_, c.expected);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.warnings);
    EXPECT_TRUE(timers->managedTimers().empty());
    eng::DestroyImmediate(timers->GetSceneObject());
    if (app_) {
      eng::DestroyImmediate(app_->GetSceneObject());
      app_ = nullptr;
    }
  }
}

// A manager whose step destroys the app manager.
class DestroyingManager : public KVX::KVXIUpdatable {
 public:
  void DoUpdate(KVXTimeVals) override {
    Trace("destroyer.update");
    eng::DestroyImmediate(app->GetSceneObject());
  }
  void DoFirstUpdate() override {
    Trace("destroyer.first");
    if (inFirstUpdate) eng::DestroyImmediate(app->GetSceneObject());
  }
  KVX::KVXAppManager* app = nullptr;
  bool inFirstUpdate = false;
};

TEST_F(KVXAppManagerTest, TheFirstUpdateEndsWhenAManagerOrAListenerDestroysTheAppManager) {
  struct Case {
    const char* name;
    bool inManager;  // else in a listener of the first update's end
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"manager's first update",
       true,
       {"first", "load", "fresh", "timer.first", "destroyer.first"}},
      {"first-update-finished listener",
       false,
       {"first", "load", "fresh", "timer.first", "destroyer.first", "input.first", "tween.first",
        "ui.first", "finished", "listener"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!app_) SetUp();
    DestroyingManager destroyer;
    destroyer.app = app_;
    destroyer.inFirstUpdate = c.inManager;
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::AppScreen,
                                        [&destroyer] { return &destroyer; });
    app_->onFirstUpdateFinished += rt::Delegate<void()>([this] {
      Trace("listener");
      eng::DestroyImmediate(app_->GetSceneObject());
    });
    driver_.Tick();  // the system checks
    trace_.clear();
    driver_.Tick();  // the first update, ended by the destruction
    driver_.Tick();
    EXPECT_EQ(trace_, c.expected);
    app_ = nullptr;
  }
}

TEST_F(KVXAppManagerTest, AManagerStepMayDestroyTheAppManager) {
  DestroyingManager destroyer;
  destroyer.app = app_;
  KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::AppScreen,
                                      [&destroyer] { return &destroyer; });
  int limiterUpdates = 0;
  app_->frameRateLimiter()->OnFrameRateLimiterUpdateStart +=
      rt::Delegate<void(KVXTimeVals)>([&](KVXTimeVals) { ++limiterUpdates; });
  app_->DoUpdate(KVXTimeVals(0.1f, 0.1f));
  app_ = nullptr;
  // The later managers and the frame-rate limiter are not stepped by a destroyed app manager.
  EXPECT_EQ(trace_, (std::vector<std::string>{"timer.update", "destroyer.update"}));
  EXPECT_EQ(limiterUpdates, 0);
}

TEST(KVXAppManagerLaunchUrl, ValidAndInvalidLinks) {
  struct Case {
    const char* url;
    bool valid;
  } cases[] = {
      {"myapp://launch?x=1", true},
      {"a1://parameters", true},
      {"1://launch", true},
      {"my.app+x-y://launch", true},
      {"://launch", false},
      {"MyApp:/launch", false},
      {"", false},
      {"http://www.corvelgames.com/", false},
      {"https://www.corvelgames.com/offer", true},
      {"https://corvelgames.com/", true},
      {"https://corvelgames.com", false},
      {"https://evilcorvelgames.com/", false},
      {"https://WWW.CorvelGames.com/offer", true},
      // A host the browser and the HTTP stack would read differently is nobody's.
      {"https://corvelgames.com\\@evil.example/", false},
      {"https://evil.example\\@corvelgames.com/", false},
      {"https://ada@corvelgames.com/", false},
      {"https://corvelgam%65s.com/", false},
      // Carrying the text later on is not a launch link.
      {"https://evil.example/?next=myapp://launch", false},
      {"x y://launch", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(KVX::KVXAppManager::IsValidLaunchUrl(rt::NStr(c.url)), c.valid);
  }
  EXPECT_FALSE(KVX::KVXAppManager::IsValidLaunchUrl(rt::NStr()));
}

TEST_F(KVXAppManagerTest, DeepLinkIsDecodedBeforeItIsChecked) {
  std::vector<std::string> launched;
  app_->OnLaunchedWithUrl +=
      rt::Delegate<void(std::string)>([&](std::string url) { launched.push_back(url); });
  driver_.Tick();
  eng::Application::ActivateDeepLink("myapp%3A%2F%2Flaunch%3Fname%3Da+b");
  eng::Application::ActivateDeepLink("https://evil.example/?next=myapp://launch");
  EXPECT_EQ(launched, (std::vector<std::string>{"myapp://launch?name=a b"}));
  EXPECT_EQ(app_->lastLaunchUrlValue(), "myapp://launch?name=a b");
}

TEST_F(KVXAppManagerTest, ALaunchListenerMayDestroyTheAppManager) {
  std::vector<std::string> launched;
  app_->OnLaunchedWithUrl += rt::Delegate<void(std::string)>([&](std::string url) {
    launched.push_back(url);
    eng::DestroyImmediate(app_->GetSceneObject());
  });
  driver_.Tick();
  eng::Application::ActivateDeepLink("myapp://launch?first");
  app_ = nullptr;
  // The destroyed app manager no longer listens.
  eng::Application::ActivateDeepLink("myapp://launch?second");
  EXPECT_EQ(launched, (std::vector<std::string>{"myapp://launch?first"}));
}

TEST(KVXAppManagerLabel, VersionDescription) {
  eng::Application::SetVersion("1.2.3");
  KVX::KVXAppManager::SetENV(KVX::KVXEnvType::Dev);
  KVX::KVXAppManager::SetDEBUG(true);
  // A concrete object is not needed for the text; a stand-in subclass gives access.
  struct Probe : TestAppManager {};
  eng::SceneObject* object = eng::SceneObject::Create("Probe");
  auto* probe = object->AddComponent<Probe>();
  EXPECT_EQ(probe->GetVersionDescriptionLabel(), "Version 1.2.3 Dev Debug Google");
  KVX::KVXAppManager::SetENV(KVX::KVXEnvType::Prod);
  EXPECT_EQ(probe->GetVersionDescriptionLabel(), "Version 1.2.3");
}

}  // namespace
