/*
 * Runs the standard app manager frame by frame with its real timer and storage managers, and
 * records what it asks of its surroundings. The startup tests hold or release the system checks to
 * choose when the first update finishes, since sign-in, startup prompts, launch links and the
 * loading screen's wait are tested around that moment. Launch links are followed to a recording
 * events hub and daily streak. The prompt tests replace the UI manager with one that stores
 * message boxes, press the stored buttons and move a fixed clock by days.
 */
#include "meta/shell/ui/manager_zvm_standard_app.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/runtime/date_time.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/support/kvx_social_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"
#include "meta/shell/ui/prompt_zvm_update_app.h"

namespace manager_zvm_standard_app_test {

using loading_test::Trace;
using ZVM::Shell::Manager_ZVM_Standard_App;

// An app manager whose first update the test can hold back. The trace pointer must be set before a
// startup prompt is asked for, because ShowStartupPrompts writes through it unchecked.
class TestStandardApp : public Manager_ZVM_Standard_App {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  // Completing the checks straight away lets the first update finish within the first few ticks.
  // With holdChecks set it waits until ReleaseChecks is called.
  void DoSystemChecks() override {
    if (!holdChecks) SetSystemChecksCompleted();
  }
  void ReleaseChecks() { SetSystemChecksCompleted(); }
  // Returns false, so no prompt counts as shown; the trace holds one entry for each time the app
  // manager asked.
  bool ShowStartupPrompts() override {
    trace->push_back("startup prompts");
    return false;
  }
  bool holdChecks = false;
  Trace* trace = nullptr;
};

// Records the silent flag of each sign-in, so {true} in a case means exactly one sign-in, and a
// silent one.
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
  // A frame lasts 1/32 s, which a double holds exactly, so sums of frames carry no rounding error
  // and the tests can count ticks against a delay. The data folder is configured before the
  // storage manager is created.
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
  // Declared first, so it is destroyed last and the folder outlives the frame driver.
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
    // Holding the checks until the scene is built makes the first update finish after it. Without
    // the hold the first update has finished before the scene is in, and the wait is skipped.
    AppScene s(/*holdChecks=*/sceneFirst);
    double builtTime = -1.0;
    // Runs when the loading screen loads the scene: it notes the time and lets the first update go
    // ahead.
    eng::SceneManager::RegisterScene("GameScene", [&] {
      builtTime = eng::Time::RealtimeSinceStartup();
      s.app->ReleaseChecks();
    });
    eng::SceneObject* root = eng::SceneObject::Create("LoadingRoot");
    // A handle rather than the raw pointer, because the loading screen destroys its root when it
    // is done and the loop below has to notice.
    const eng::ObjPtr<eng::SceneObject> rootHandle(root);
    auto* update = root->AddComponent<loading_test::StandInUpdateCheck>();
    update->trace = &s.trace;
    auto* screen = eng::SceneObject::Create("Controller", root)
                       ->AddComponent<loading_test::TestLoadingScreen>();
    screen->sceneRootObject = root;
    screen->sceneNameToLoad = "GameScene";
    screen->popupUpdate = update;
    screen->BeginLoadingProcess();
    double firstUpdateTime = -1.0;
    double hiddenTime = -1.0;
    // Ends when the root is destroyed; 400 frames, or 12.5 s, is the limit that stops a stuck
    // screen from hanging the test.
    for (int i = 0; i < 400 && rootHandle; ++i) {
      s.driver.Tick();
      const double now = eng::Time::RealtimeSinceStartup();
      if (firstUpdateTime < 0 && s.app->FirstUpdatePerformed()) firstUpdateTime = now;
      // The screen is not counted as hidden until the scene has been built, so a moment before it
      // first appears is not mistaken for the end.
      if (hiddenTime < 0 && builtTime >= 0 &&
          !ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible()) {
        hiddenTime = now;
      }
    }
    ASSERT_FALSE(rootHandle);
    EXPECT_TRUE(s.app->hasEverPerformedATTPromptStartupDelay());
    EXPECT_FALSE(s.app->ShouldWaitForAdParamsToDismissLoadingScreen());
    // Settling takes ten frames after the wait.
    const double waited = hiddenTime - std::max(builtTime, firstUpdateTime) - 10.0 / 32.0;
    // The wait is measured from the later of the two events, less the ten settling frames (0.3125
    // s). So the screen hides about 2.31 s after that event in the first pass and 0.31 s in the
    // second, give or take one frame.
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
  // The schedule is used up just when a sign-in is really started. With the service off or absent
  // it stays set, so a later call can still act on it.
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
    // Asked twice in a row: the first call takes the schedule, so the second must not add another
    // sign-in.
    s.app->AuthenticateUserIfScheduled(true, 0.5f);
    s.app->AuthenticateUserIfScheduled(true, 0.5f);
    // 15 frames are 0.469 s, just short of the 0.5 s delay; two more make 0.531 s. The count steps
    // over 16 frames, which would land exactly on the limit.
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
  // The checks were released but no frame has run since, so the first update is still to come and
  // the request has to be kept.
  s.app->AttemptToShowStartupPrompts();
  EXPECT_TRUE(s.trace.empty());
  s.driver.Tick();  // the first update; the timer's first advance comes with the next frame
  s.driver.Tick();
  EXPECT_EQ(s.trace, Trace{"startup prompts"});
  // With the first update done the request is answered within the call, without a tick.
  s.app->AttemptToShowStartupPrompts();
  EXPECT_EQ(s.trace, (Trace{"startup prompts", "startup prompts"}));
}

TEST(ManagerZVMStandardAppTest, MemoryThresholdIsFourGigabytes) {
  AppScene s;
  // The limit is inclusive: 4096 MB meets it and 4095 MB does not.
  for (const auto& [megabytes, meets] : {std::pair{4095, false}, std::pair{4096, true}}) {
    eng::DeviceInfo::SetSystemMemorySize(megabytes);
    EXPECT_EQ(s.app->DoesDeviceMeetMemoryFeatureThreshold(), meets) << megabytes;
  }
}

TEST(ManagerZVMStandardAppTest, AFirstUpdateListenerThatDestroysTheAppManager) {
  AppScene s;
  // Taken beforehand, so the listener does not have to go through s.app. Destroying this object
  // also removes the timer and storage managers that sit on it.
  eng::SceneObject* object = s.app->GetSceneObject();
  int heard = 0;
  s.app->onFirstUpdateFinished += rt::Delegate<void()>([&heard, object] {
    ++heard;
    eng::DestroyImmediate(object);
  });
  s.driver.Tick(4);
  // The remaining ticks must not reach the dead manager, and both static access points must be
  // empty instead of pointing at it.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Manager_ZVM_Standard_App::zvmInstance(), nullptr);
  EXPECT_EQ(KVX::KVXLoadingScreenAppPort::Current(), nullptr);
}

}  // namespace manager_zvm_standard_app_test

namespace manager_zvm_standard_app_test {

using ZVM::Shell::Manager_ZVM_Standard_App;
using ZVM::Shell::Prompt_ZVM_Terms_Of_Service_Update;
using ZVM::Shell::Prompt_ZVM_Update_App;
using Calls = std::vector<std::string>;

// Stands in for the events hub and writes each restore as "hub code hash". The calls pointer has
// to be set before a link arrives.
class RecordingHub : public ZVM::Events::Manager_ZVM_Events_Hub {
 public:
  void AttemptRewardCollectionRestoreFromUrl(const std::string& code,
                                             const std::string& hash) override {
    calls->push_back("hub " + code + " " + hash);
  }
  Calls* calls = nullptr;
};

// The daily streak as the shell sees it through its port, filled while the double lives.
class RecordingStreak : public ZVM::Shell::Port_ZVM_Shell_Daily_Streak {
 public:
  explicit RecordingStreak(Calls* calls) : calls(calls) { Install(this); }
  // Install and Uninstall take this object's own address, so a copy would uninstall something it
  // never installed.
  RecordingStreak(const RecordingStreak&) = delete;
  RecordingStreak& operator=(const RecordingStreak&) = delete;
  ~RecordingStreak() override { Uninstall(this); }
  bool IsStreakFeatureAvailable() override { return true; }
  void ConfigureResultsTracker(eng::SceneObject*) override {}
  void ConfigureBarTracker(eng::SceneObject*) override {}
  bool ShouldShowTrackerBadge() override { return false; }
  void AttemptRestoreStreakFromUrl(const std::string& code, const std::string& hash) override {
    calls->push_back("streak " + code + " " + hash);
  }
  Calls* calls = nullptr;
};

// Restore codes in launch links reach the events hub and the daily streak once: at once after
// the first update, else when it finishes; a code without its hash restores nothing, and a
// link the framework rejects still has its parameters read.
TEST(StandardAppLaunchLinkTest, RestoreCodesReachTheirManagersOnceWhenTheFirstUpdateFinishes) {
  struct Case {
    const char* url;
    bool afterFirstUpdate;
    Calls calls;
  };
  // The parameters mrst and mrsth go to the hub, kert and kerth to the streak. For example
  // "?mrst=a&mrsth=b" gives "hub a b". A code or a hash on its own gives nothing, and when a link
  // carries both pairs the hub is called first.
  const Case cases[] = {
      {"myapp://launch?mrst=a&mrsth=b", false, {"hub a b"}},
      {"myapp://launch?mrst=a&mrsth=b", true, {"hub a b"}},
      {"myapp://launch?mrst=a", false, {}},
      {"myapp://launch?mrst=a", true, {}},
      {"x?mrst=a&mrsth=b", false, {"hub a b"}},
      {"x?mrst=a&mrsth=b", true, {"hub a b"}},
      {"myapp://launch?kert=c&kerth=d", false, {"streak c d"}},
      {"myapp://launch?kert=c&kerth=d", true, {"streak c d"}},
      {"myapp://launch?kerth=d", true, {}},
      {"myapp://launch?mrst=a&mrsth=b&kert=c&kerth=d", false, {"hub a b", "streak c d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + (c.afterFirstUpdate ? " after" : " before"));
    AppScene s;
    Calls calls;
    eng::SceneObject* managers = eng::SceneObject::Create("Managers");
    const eng::ObjPtr<eng::SceneObject> managersHandle(managers);
    managers->AddComponent<RecordingHub>()->calls = &calls;
    // Declared after calls, so the port is emptied before the list it writes to goes away.
    RecordingStreak streak(&calls);
    // Four ticks are enough for the first update to finish when the checks are not held.
    if (c.afterFirstUpdate) s.driver.Tick(4);
    s.app->LaunchUrl(c.url);
    if (!c.afterFirstUpdate) {
      EXPECT_TRUE(calls.empty());
      s.driver.Tick(4);
    }
    EXPECT_EQ(calls, c.calls);
    s.driver.Tick(4);
    EXPECT_EQ(calls, c.calls);  // once
    // The managers are on an object of their own, so each pass removes them; otherwise the next
    // pass would start with an old hub writing to a list that is gone.
    eng::DestroyImmediate(managers);
  }
}

TEST(StandardAppLaunchLinkTest, WithoutTheManagersNothingIsKept) {
  AppScene s;
  // Has to exist before the link is launched, since the error is logged during that call.
  eng::LogCapture logs;
  s.app->LaunchUrl("myapp://launch?mrst=a&mrsth=b&kert=c&kerth=d");
  // The link comes before the first update, when codes would otherwise be held for later. With no
  // receiver present they are dropped instead of waiting for one to appear.
  EXPECT_EQ(s.app->pendingEventsHubRewardCollectionRestoreCode, "");
  EXPECT_EQ(s.app->pendingDailyStreakRestoreCode, "");
  // The streak's codes are refused where anyone can see it.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "A daily streak restore link came with no daily streak to take it"));
  s.driver.Tick(4);
}

// A receiver that destroys the app manager ends the replay.
TEST(StandardAppLaunchLinkTest, AReceiverThatDestroysTheAppManager) {
  // Destroys the app manager from inside the restore call. It is added to a separate object, so
  // the hub itself survives and its count can still be read.
  struct DestroyingHub : ZVM::Events::Manager_ZVM_Events_Hub {
    void AttemptRewardCollectionRestoreFromUrl(const std::string&, const std::string&) override {
      ++calls;
      if (victim != nullptr) eng::DestroyImmediate(victim);
      victim = nullptr;
    }
    eng::SceneObject* victim = nullptr;
    int calls = 0;
  };
  for (const bool afterFirstUpdate : {false, true}) {
    SCOPED_TRACE(afterFirstUpdate);
    AppScene s;
    Calls calls;
    eng::SceneObject* managers = eng::SceneObject::Create("Managers");
    const eng::ObjPtr<eng::SceneObject> managersHandle(managers);
    auto* hub = managers->AddComponent<DestroyingHub>();
    hub->victim = s.app->GetSceneObject();
    RecordingStreak streak(&calls);
    if (afterFirstUpdate) s.driver.Tick(4);
    s.app->LaunchUrl("myapp://launch?mrst=a&mrsth=b&kert=c&kerth=d");
    s.driver.Tick(4);
    EXPECT_EQ(hub->calls, 1);
    // The link also carries streak codes, and the hub is served first. Once it has destroyed the
    // app manager the streak must receive nothing, whether the link was handled at once or
    // replayed.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Manager_ZVM_Standard_App::zvmInstance(), nullptr);
    eng::DestroyImmediate(managers);
  }
}

TEST(StandardAppStartupTest, ADismissedStartupHubAsksAgainAfterAFifthOfASecond) {
  AppScene s;
  s.driver.Tick(4);
  s.app->DailyStreakHubStartupWasDismissed();
  // The delay is 0.2 s: six frames make 0.1875 s, which is too early, and eight make 0.25 s.
  s.driver.Tick(6);  // 6/32 s
  EXPECT_TRUE(s.trace.empty());
  s.driver.Tick(2);
  EXPECT_EQ(s.trace, Trace{"startup prompts"});
}

TEST(StandardAppStartupTest, AdParamsAreWaitedForUntilTheFirstUpdateHasFinished) {
  AppScene s(/*holdChecks=*/true);
  // With the checks held, ticks alone do not finish the first update, so the wait is still wanted.
  s.driver.Tick(2);
  EXPECT_TRUE(s.app->ShouldWaitForAdParamsToDismissLoadingScreen());
  s.app->ReleaseChecks();
  s.driver.Tick(4);
  EXPECT_TRUE(s.app->FirstUpdatePerformed());
  EXPECT_FALSE(s.app->ShouldWaitForAdParamsToDismissLoadingScreen());
}

// Without a service of its own the app manager signs in through the framework's social
// manager, which is off unless enabled.
TEST(StandardAppStartupTest, TheFrameworkSocialManagerDecidesWhetherASignInIsStarted) {
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    AppScene s;
    // Added before the first tick, so the app manager can find it while starting. The test does
    // not set socialManager itself and expects it filled two ticks later.
    auto* social = s.app->GetSceneObject()->AddComponent<KVX::Social::KVXSocialManager>();
    social->SetSocialEnabled(enabled);
    s.app->ScheduleUserAuthentication();
    s.driver.Tick(2);
    ASSERT_NE(s.app->socialManager, nullptr);
    EXPECT_EQ(s.app->socialManager->socialEnabled(), enabled);
    s.app->AuthenticateUserIfScheduled(true, 0.5f);
    EXPECT_EQ(s.app->userAuthenticationScheduled(), !enabled);
    // 20 frames are 0.625 s, past the half-second delay, so a sign-in that was started runs while
    // the scene is still alive.
    s.driver.Tick(20);
  }
}

TEST(StandardAppStartupTest, StartCreatesTheTermsPromptAndTheOrientationNotice) {
  AppScene s;
  s.driver.Tick();
  ASSERT_NE(s.app->termsOfServicePrompt(), nullptr);
  ASSERT_NE(s.app->orientationSettingRemovedPopup(), nullptr);
  // The notice shows only after SchedulePopup, and showing it uses the schedule up, so ShouldShow
  // is false again afterwards.
  EXPECT_FALSE(s.app->orientationSettingRemovedPopup()->AttemptToShow());
  s.app->orientationSettingRemovedPopup()->SchedulePopup();
  EXPECT_TRUE(s.app->orientationSettingRemovedPopup()->AttemptToShow());
  EXPECT_FALSE(s.app->orientationSettingRemovedPopup()->ShouldShow());
}

// Looks the text up by key, so the prompt test checks which entry is used and not its wording.
std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// Keeps the configuration of each message box instead of drawing it. A test presses a button by
// calling the stored action.
class BoxUI : public KVX::KVXUIManager {
 public:
  void ShowMessageBox(const KVX::KVXMessageBoxConfig& config) override { boxes.push_back(config); }
  KVX::KVXIPresentableUIView* ShowMessageBoxAndReturnIt(
      const KVX::KVXMessageBoxConfig& config) override {
    boxes.push_back(config);
    // No view is built, so code that asks for the box gets null here.
    return nullptr;
  }
  void ShowInternetConnectionRequired(Action) override {}
  void ShowAdNotAvailableMessage(Action) override {}
  void ShowNoSkippingAdMessage(Action) override {}
  std::vector<KVX::KVXMessageBoxConfig> boxes;
};

// Gives the prompt an update to offer: the app is at 5.0 and the update at 6.0. The update field
// can be raised during a test.
class SuppliedPrompt : public Prompt_ZVM_Update_App {
 public:
  rt::Version GetCurrentVersion() const override { return rt::Version(5, 0); }
  rt::Version GetUpdateVersion() const override { return update; }
  rt::Version update{6, 0};
};

struct PromptScene {
  PromptScene() {
    // The schedule is compared with the clock by day, so the clock is fixed at noon and moves only
    // through AdvanceDays. Opened addresses are kept globally and are cleared to drop those of
    // earlier tests.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc));
    ui = s.app->GetSceneObject()->AddComponent<BoxUI>();
    eng::Application::ClearOpenedURLs();
    s.driver.Tick();
  }
  ~PromptScene() { rt::DateTime::SetClock(nullptr); }
  // Offers the prompt and presses its button (1 no, 2 yes); false when it did not show.
  bool OfferAndPress(int button) {
    // Empties the list first, so boxes[0] is the box of this offer and not of an earlier one.
    ui->boxes.clear();
    if (!prompt.AttemptToShow()) return false;
    EXPECT_EQ(ui->boxes.size(), 1u);
    // ASSERT macros cannot be used in a function that returns a value, so the check above does not
    // stop it; this return avoids indexing an empty list.
    if (ui->boxes.empty()) return true;
    (button == 1 ? ui->boxes[0].button1Action : ui->boxes[0].button2Action)();
    return true;
  }
  void AdvanceDays(double days) {
    now = now.AddDays(days);
    rt::DateTime::SetFixedNow(now);
  }
  AppScene s;
  BoxUI* ui = nullptr;
  SuppliedPrompt prompt;
  rt::DateTime now{2026, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc};
};

TEST(UpdateAppPromptTest, TheBoxNamesTheUpdateAndItsButtons) {
  PromptScene p;
  int shown = 0;
  p.prompt.onPromptShown += rt::Delegate<void()>([&shown] { ++shown; });
  ASSERT_TRUE(p.prompt.AttemptToShow());
  ASSERT_EQ(p.ui->boxes.size(), 1u);
  const KVX::KVXMessageBoxConfig& box = p.ui->boxes[0];
  EXPECT_EQ(box.headerText, Text("ZVM_UPDATE_APP_PROMPT_TITLE"));
  EXPECT_EQ(box.button1Text, Text("ZVM_UPDATE_APP_PROMPT_NO_BUTTON"));
  // The refusing button is blue and the accepting one green, both opaque; the order matters
  // because OfferAndPress picks buttons by number.
  EXPECT_EQ(box.button1Color, eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(box.button2Text, Text("ZVM_UPDATE_APP_PROMPT_YES_BUTTON"));
  EXPECT_EQ(box.button2Color, eng::Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(shown, 1);
}

TEST(UpdateAppPromptTest, NoComesBackTheNextDayAndThreeNosWaitForAHigherVersion) {
  PromptScene p;
  EXPECT_TRUE(p.OfferAndPress(1));
  EXPECT_FALSE(p.OfferAndPress(1));  // the same day
  p.AdvanceDays(0.4);                // 22:00, still the same day
  EXPECT_FALSE(p.OfferAndPress(1));
  // The two steps together make one full day, which brings the clock to noon on 11 March.
  p.AdvanceDays(0.6);  // the next day
  EXPECT_TRUE(p.OfferAndPress(1));
  p.AdvanceDays(1);
  EXPECT_TRUE(p.OfferAndPress(1));
  // Offers that were refused without showing do not count: of the five so far, three showed a box.
  EXPECT_EQ(p.prompt.timesPrompted, 3);
  p.AdvanceDays(30);
  EXPECT_FALSE(p.OfferAndPress(1));
  // After three refusals of 6.0 waiting does not help, not even 30 days, but the higher 6.1 is
  // offered again.
  p.prompt.update = rt::Version(6, 1);
  EXPECT_TRUE(p.OfferAndPress(1));
  EXPECT_TRUE(eng::Application::openedURLs().empty());
}

TEST(UpdateAppPromptTest, YesOpensTheStorePageAndEndsItForThatVersion) {
  PromptScene p;
  int accepted = 0;
  p.prompt.onPromptAccepted += rt::Delegate<void()>([&accepted] { ++accepted; });
  EXPECT_TRUE(p.OfferAndPress(2));
  EXPECT_EQ(accepted, 1);
  // The id at the end is the "0" that TestStandardApp returns from GetAppStoreID.
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=0"});
  // Five days would be enough after a single refusal; after an acceptance the same version stays
  // quiet.
  p.AdvanceDays(5);
  EXPECT_FALSE(p.OfferAndPress(2));
}

TEST(UpdateAppPromptTest, TheShellsOwnVersionsNeverShowIt) {
  PromptScene p;
  // Uses the class without overridden versions, which gives it no update to offer, so no box may
  // reach the UI.
  Prompt_ZVM_Update_App shell;
  EXPECT_FALSE(shell.AttemptToShow());
  EXPECT_TRUE(p.ui->boxes.empty());
}

// A button pressed after the prompt is gone does nothing.
TEST(UpdateAppPromptTest, ButtonsOutliveThePrompt) {
  PromptScene p;
  auto prompt = std::make_unique<SuppliedPrompt>();
  ASSERT_TRUE(prompt->AttemptToShow());
  // The box configuration in the UI manager still holds both actions. They must notice that the
  // prompt is gone, and neither use it nor open the store page.
  prompt.reset();
  p.ui->boxes[0].button1Action();
  p.ui->boxes[0].button2Action();
  EXPECT_TRUE(eng::Application::openedURLs().empty());
}

TEST(UpdateAppPromptTest, ItsKeysRoundTrip) {
  KVX::KVXDictionaryStorage empty;
  Prompt_ZVM_Update_App fresh;
  // Loading from a store without the keys gives version 0.0 and no prompts counted.
  fresh.LoadMyData(&empty);
  EXPECT_EQ(fresh.currentUpdatePromptVersion, rt::Version(0, 0));
  EXPECT_EQ(fresh.timesPrompted, 0);

  Prompt_ZVM_Update_App saved;
  saved.currentUpdatePromptVersion = rt::Version(6, 1);
  saved.timesPrompted = 2;
  saved.scheduledTime = rt::DateTime(2026, 3, 11, 0, 0, 0, rt::DateTimeKind::Local);
  KVX::KVXDictionaryStorage store;
  saved.SaveMyData(&store);
  // The version is stored as text, "6.1", and read back as an equal version.
  EXPECT_EQ(store.GetString(Prompt_ZVM_Update_App::UPDATE_PROMPT_VERSION_KEY).Value(), "6.1");
  Prompt_ZVM_Update_App loaded;
  loaded.LoadMyData(&store);
  EXPECT_EQ(loaded.currentUpdatePromptVersion, rt::Version(6, 1));
  EXPECT_EQ(loaded.timesPrompted, 2);
  EXPECT_EQ(loaded.scheduledTime, saved.scheduledTime);
}

TEST(TermsOfServicePromptTest, HiddenOnAFreshInstallAndForTheSameVersion) {
  struct Case {
    const char* current;
    const char* latest;
    bool shows;
  };
  // A fresh install has nothing older to be told about, and equal versions need no notice. Going
  // from TOS_2026 to TOS_2027 shows the prompt, while a latest value of CCPA_2020 does not,
  // although it differs from the current one.
  for (const Case& c :
       {Case{"FreshInstall", "TOS_2027", false}, Case{"TOS_2027", "TOS_2027", false},
        Case{"TOS_2026", "TOS_2027", true}, Case{"TOS_2026", "CCPA_2020", false}}) {
    SCOPED_TRACE(std::string(c.current) + " " + c.latest);
    Prompt_ZVM_Terms_Of_Service_Update prompt;
    prompt.currentUpdatePromptVersion = c.current;
    prompt.latestUpdatePromptVersion = c.latest;
    EXPECT_EQ(prompt.ShouldShow(), c.shows);
  }
  KVX::KVXDictionaryStorage store;
  Prompt_ZVM_Terms_Of_Service_Update prompt;
  // With no saved value the current version becomes CCPA_2020, not FreshInstall, so a player
  // without the key is not treated as a new install.
  prompt.LoadMyData(&store);
  EXPECT_EQ(prompt.currentUpdatePromptVersion, "CCPA_2020");
  prompt.currentUpdatePromptVersion = "FreshInstall";
  prompt.SaveMyData(&store);
  EXPECT_EQ(store.GetString("CurrentUpdatePromptVersion").Value(), "FreshInstall");
}

}  // namespace manager_zvm_standard_app_test
