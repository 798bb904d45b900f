#include "framework/ui/widgets/controller_zvm_loading_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/engine_analytics.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"

namespace {

using loading_test::LoadingScene;
using loading_test::Trace;
using Screen = ZVM::Controller_ZVM_Loading_Screen;

// The whole process with every stand-in answering, the first update already done when the
// main scene arrives.
TEST(ControllerZVMLoadingScreenTest, RunsTheStepsInOrder) {
  LoadingScene s(/*holdFirstUpdate=*/true);
  s.consentCheck->frames = 3;
  s.screen->BeginLoadingProcess();
  const int frames = s.RunUntilDismissed();
  ASSERT_FALSE(s.RootAlive()) << frames;
  const Trace expected = {
      "migration",
      "designation 1",  // an unknown region counts as in the EU
      "consent check",
      "privacy string true",
      "update check",
      "visible",
      "main scene built",
      "first update finished",
      "tracking prompt false",
      "hidden",
      "fading",
      "authenticate true 0.5",
      "banner",
      "loading objects removed",
  };
  EXPECT_EQ(s.trace, expected);
  EXPECT_TRUE(eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid());
  // The fade takes fadeTime (1 s) of frames from the hidden mark to the removal.
  EXPECT_NEAR(s.removedFrame - s.hiddenFrame, 32, 2);
}

// The advertising wait runs only when the main scene is in before the app manager's first
// update has finished.
TEST(ControllerZVMLoadingScreenTest, WaitsForAdParamsOnlyWhenTheSceneBeatsTheFirstUpdate) {
  struct Case {
    const char* name;
    bool sceneFirst;
    double expectedWait;
  };
  for (const Case& c : {Case{"scene before first update", true, 2.0},
                        Case{"scene after first update", false, 0.0}}) {
    SCOPED_TRACE(c.name);
    LoadingScene s(/*holdFirstUpdate=*/c.sceneFirst);
    s.consentCheck->frames = 1;
    s.screen->BeginLoadingProcess();
    double firstUpdateTime = -1.0;
    s.driver.TickUntil([&] {
      s.Observe();
      if (firstUpdateTime < 0 && s.app->FirstUpdatePerformed())
        firstUpdateTime = eng::Time::RealtimeSinceStartup();
      return s.app->promptTime >= 0;
    });
    ASSERT_GE(firstUpdateTime, 0.0);
    ASSERT_GE(s.sceneBuiltTime, 0.0);
    EXPECT_EQ(s.sceneBuiltTime <= firstUpdateTime, c.sceneFirst);
    EXPECT_NEAR(s.app->promptTime - std::max(firstUpdateTime, s.sceneBuiltTime), c.expectedWait,
                LoadingScene::kStep + 1e-9);
    s.RunUntilDismissed();
    EXPECT_FALSE(s.RootAlive());
  }
}

// Visible from the start of the scene load to the start of the fade; not while consent and
// the update check run.
TEST(ControllerZVMLoadingScreenTest, IsVisibleFromTheSceneLoadUntilTheFade) {
  LoadingScene s;
  s.consentCheck->frames = 4;
  s.update->frames = 5;
  s.screen->BeginLoadingProcess();
  s.Frames(4);
  EXPECT_TRUE(s.Has("update check"));
  EXPECT_FALSE(Screen::isLoadingScreenVisible());
  s.Frames(5);
  EXPECT_TRUE(Screen::isLoadingScreenVisible());
  EXPECT_FALSE(s.Has("main scene built"));
  s.RunUntilDismissed();
  // Hidden before the first step of the fade, and the fade took fadeTime (1 s) of frames.
  EXPECT_GT(s.hiddenTime, s.visibleTime);
  const auto hidden = std::find(s.trace.begin(), s.trace.end(), "hidden");
  const auto fading = std::find(s.trace.begin(), s.trace.end(), "fading");
  EXPECT_LT(hidden, fading);
}

// A forced update leaves its dialog up and the process stops there.
TEST(ControllerZVMLoadingScreenTest, AForcedUpdateStopsTheProcess) {
  LoadingScene s;
  s.update->forced = true;
  s.screen->BeginLoadingProcess();
  s.Frames(200);
  EXPECT_TRUE(s.update->dialogUp);
  EXPECT_FALSE(s.Has("visible"));
  EXPECT_FALSE(s.Has("tracking prompt false"));
  EXPECT_FALSE(Screen::isLoadingScreenVisible());
  EXPECT_FALSE(eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid());
  EXPECT_TRUE(s.RootAlive());
}

// Settling: steady frames let the fade begin after ten frame waits; unsteady ones after the
// 2 s bound. No hint, so no minimum time; the first update done before the scene arrives.
TEST(ControllerZVMLoadingScreenTest, FadeWaitsForSettledFrameTimes) {
  {
    SCOPED_TRACE("steady");
    LoadingScene s(false, "", /*withHints=*/false);
    s.screen->BeginLoadingProcess();
    ASSERT_TRUE(s.driver.TickUntil([&] { return s.app->promptTime >= 0; }));
    // The prompt frame ran the first pass and its wait; nine more frames run passes 2 to 10.
    s.Observe();
    for (int i = 0; i < 9; ++i) {
      EXPECT_TRUE(Screen::isLoadingScreenVisible()) << i;
      s.Frame();
    }
    EXPECT_FALSE(Screen::isLoadingScreenVisible());
    EXPECT_EQ(s.screen->frameCollection().size(), 10u);
  }
  {
    SCOPED_TRACE("unsteady");
    LoadingScene s(false, "", false);
    s.screen->BeginLoadingProcess();
    ASSERT_TRUE(s.driver.TickUntil([&] { return s.app->promptTime >= 0; }));
    const double start = s.app->promptTime;
    for (int i = 0; Screen::isLoadingScreenVisible() && i < 100; ++i)
      s.driver.TickWith(i % 2 == 0 ? 0.3 : 0.01);
    const double waited = eng::Time::RealtimeSinceStartup() - start;
    EXPECT_FALSE(Screen::isLoadingScreenVisible());
    EXPECT_GE(waited, 2.0);
    EXPECT_LT(waited, 2.0 + 0.3 + 1e-6);
  }
}

// The minimum time holds only while a hint shows, counts from the main-scene request, and a
// stored override replaces it.
TEST(ControllerZVMLoadingScreenTest, MinimumTimeAppliesOnlyWhileAHintShows) {
  struct Case {
    const char* name;
    const char* hints;
    bool english;
    float minimumLoadTime;
    float storedOverride;  // negative: none stored
    double expectedHold;   // from the scene request to the end of the hold, seconds
  };
  const Case cases[] = {
      {"hint shown, 1.5 s", "One{Two{Three", true, 1.5f, -1.0f, 1.5},
      {"hint shown, override 0", "One{Two{Three", true, 5.0f, 0.0f, 0.0},
      {"hint shown, override 1", "One{Two{Three", true, 5.0f, 1.0f, 1.0},
      {"no hints stored: nothing shows, no minimum", "", true, 5.0f, -1.0f, 0.0},
      {"not English: no hint, no minimum", "One{Two{Three", false, 5.0f, 5.0f, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadingScene s(false, c.hints);
    s.services->english = c.english;
    // Made again, so that the hint component reads the language it now has.
    eng::DestroyImmediate(s.tips);
    s.tips = s.root->GetComponentInChildren<eng::Label>(true)
                 ->GetSceneObject()
                 ->AddComponent<ZVM::Loader_ZVM_Text_Hints>();
    s.screen->loadingScreenTips = s.tips;
    s.screen->minimumLoadTime = c.minimumLoadTime;
    if (c.storedOverride >= 0)
      eng::StoredSettings::Shared().SetFloat(Screen::MIN_LOADING_TIME_WITH_TIP_OVERRIDE_PREF_KEY,
                                             c.storedOverride);
    s.consentCheck->frames = 16;  // half a second before the scene is asked for
    s.screen->BeginLoadingProcess();
    s.RunUntilDismissed();
    ASSERT_GE(s.hiddenTime, 0.0);
    const double settling = 10 * LoadingScene::kStep;
    const double fromRequest = s.hiddenTime - s.sceneRequestTime;
    const double prompt = s.app->promptTime - s.sceneRequestTime;
    EXPECT_GE(s.sceneRequestTime, 0.5);  // after the consent check, not at the start
    EXPECT_NEAR(fromRequest, std::max(c.expectedHold, prompt) + settling, 2 * LoadingScene::kStep);
    EXPECT_EQ(s.hintShownAtFade, c.english && *c.hints != '\0');
  }
}

// The consent popup path: popups built with the app's name, the hint hidden, the drag
// threshold fitted to the screen's density, 60 frames a second; on approval the check runs
// and loading goes on without the update check.
TEST(ControllerZVMLoadingScreenTest, ConsentPopupsSetTheDragThresholdForTheDensity) {
  struct Case {
    float dpi;
    int threshold;
  };
  for (const Case c : {Case{240, 15}, Case{480, 30}, Case{200, 12}, Case{280, 18}, Case{8, 1}}) {
    SCOPED_TRACE(c.dpi);
    LoadingScene s(false, "One{Two");
    eng::Screen::SetDpi(c.dpi);
    s.popups->show = true;
    s.screen->BeginLoadingProcess();
    EXPECT_EQ(s.eventSystem->PixelDragThreshold(), c.threshold);
    EXPECT_TRUE(s.eventSystem->DragThresholdIsScreenFitted());
    EXPECT_NEAR(s.eventSystem->EffectiveDragThreshold(), c.threshold, 1e-4);
    EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(s.tips->isShowingHint());
    EXPECT_EQ(s.trace, (Trace{"migration", "designation 1", "consent popups for Roll Test"}));
    s.popups->confirm.Invoke();
    s.RunUntilDismissed();
    EXPECT_EQ(std::count(s.trace.begin(), s.trace.end(), "update check"), 0);
    EXPECT_EQ(std::count(s.trace.begin(), s.trace.end(), "privacy string true"), 0);
    EXPECT_EQ(s.trace[3], "consent check");
    EXPECT_FALSE(s.RootAlive());
    // The hint text moved on, but the label stayed off.
    EXPECT_EQ(eng::StoredSettings::Shared().GetInt("Hint_Index"), 1);
    EXPECT_FALSE(s.hintShownAtFade);
  }
}

TEST(ControllerZVMLoadingScreenTest, ASecondControllerLeavesTheSharedInstanceToTheFirst) {
  LoadingScene s;
  EXPECT_EQ(Screen::instance(), s.screen);
  loading_test::TestLoadingScreen* second = s.MakeController("Second");
  EXPECT_EQ(Screen::instance(), s.screen);
  eng::DestroyImmediate(s.screen->GetSceneObject());
  EXPECT_EQ(Screen::instance(), nullptr);
  loading_test::TestLoadingScreen* third = s.MakeController("Third");
  EXPECT_EQ(Screen::instance(), third);
  EXPECT_NE(Screen::instance(), second);
}

TEST(ControllerZVMLoadingScreenTest, CreationHidesTheDeveloperSplash) {
  LoadingScene s;
  eng::SceneObject* splash = eng::SceneObject::Create("Splash");
  eng::DestroyImmediate(s.screen->GetSceneObject());
  eng::SceneObject* holder = eng::SceneObject::Create("Holder");
  holder->SetActive(false);
  auto* controller = holder->AddComponent<loading_test::TestLoadingScreen>();
  controller->AA_developerSplashScreenRoot = splash;
  holder->SetActive(true);
  EXPECT_FALSE(splash->ActiveSelf());
}

TEST(ControllerZVMLoadingScreenTest, OrientationSetsTheCanvasAndTheLabels) {
  struct Case {
    bool portrait;
    float match;
    eng::Vector2 reference;
    float margin;
  };
  for (const Case& c :
       {Case{true, 0.0f, {1080, 1920}, 40.0f}, Case{false, 1.0f, {1920, 1080}, 120.0f}}) {
    SCOPED_TRACE(c.portrait);
    LoadingScene s;
    auto* scaler = s.root->AddComponent<eng::CanvasScaler>();
    auto* text = eng::SceneObject::Create("Loading", s.root)->AddComponent<eng::Label>();
    s.screen->canvasScaler = scaler;
    s.screen->loadingText = text;
    s.screen->phonePortraitTipsLabelMargin = 40.0f;
    s.screen->phoneLandscapeTipsLabelMargin = 120.0f;
    if (c.portrait) {
      scaler->SetMatchWidthOrHeight(0.5f);
      s.screen->SetPortraitOrientation();
    } else {
      s.screen->SetLandscapeOrientation();
    }
    EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match);
    EXPECT_EQ(scaler->ReferenceResolution(), c.reference);
    EXPECT_EQ(s.tips->textComponent()->FontSize(), 100.0f);
    EXPECT_EQ(s.tips->textComponent()->FontSizeMax(), 100.0f);
    EXPECT_EQ(s.tips->textComponent()->Margin(), eng::Vector4(c.margin, 0, c.margin, 0));
    EXPECT_EQ(text->FontSizeMax(), 100.0f);
  }
}

// Opening the game again through the shared instance loads the scene, runs the rest of the
// process, then shows the game UI; closing hides it; removing unloads the scene.
TEST(ControllerZVMLoadingScreenTest, OpensAndClosesTheGameThroughTheSharedInstance) {
  LoadingScene s;
  eng::SceneObject* keeper = eng::SceneObject::Create("Keeper");
  s.screen->sceneRootObject = keeper;  // keep the loading scene objects after dismissal
  s.screen->BeginLoadingProcess();
  const eng::ObjPtr<eng::SceneObject> keeperHandle(keeper);
  ASSERT_TRUE(s.driver.TickUntil([&] { return !keeperHandle; }, 400));
  s.Observe();
  s.trace.clear();
  s.screen->DebugCloseRollmereGameUI();
  s.screen->DebugRemoveGame();
  s.Frames(2);
  EXPECT_FALSE(eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid());
  s.screen->DebugOpenGame();
  ASSERT_TRUE(s.driver.TickUntil([&] { return s.Has("banner"); }, 400));
  // The second dismissal is over at once: the frame times held from the first pass the
  // settling test on its first pass, and the screen has already faded out.
  const Trace expected = {"game ui false",         "main scene built", "tracking prompt false",
                          "authenticate true 0.5", "banner",           "game ui true"};
  EXPECT_EQ(s.trace, expected);
  EXPECT_TRUE(eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid());
}

TEST(ControllerZVMLoadingScreenTest, TheStartupHookSwitchesTheEngineAnalyticsOff) {
  testing_support::FrameDriver driver;
  Screen::RegisterStartupHook();
  eng::SceneManager::RegisterScene("First", [] {});
  EXPECT_TRUE(eng::EngineAnalytics::Enabled());
  eng::SceneLoader::LoadScene("First");
  EXPECT_FALSE(eng::EngineAnalytics::Enabled());
  EXPECT_FALSE(eng::EngineAnalytics::InitializeOnStartup());
  EXPECT_FALSE(eng::EngineAnalytics::PerformanceReportingEnabled());
  EXPECT_FALSE(eng::EngineAnalytics::DeviceStatsEnabled());
  EXPECT_TRUE(eng::EngineAnalytics::LimitUserTracking());
}

// Owners destroyed from inside their own call-outs: the process stops quietly, nothing runs
// on the destroyed controller, and a second controller's end does not disturb the first.
TEST(ControllerZVMLoadingScreenTest, DestroyedFromInsideItsCallOuts) {
  struct Case {
    const char* name;
    std::function<void(LoadingScene&)> arrange;
    // The steps the destroyed controller must never reach.
    std::vector<std::string> neverReached;
  };
  auto destroyNow = [](LoadingScene& s) { eng::DestroyImmediate(s.screen->GetSceneObject()); };
  auto built = [](LoadingScene& s) { return s.Has("main scene built"); };
  const Case cases[] = {
      {"before its consent confirmation",
       [destroyNow](LoadingScene& s) {
         s.screen->consentManagementHandler = nullptr;
         s.popups->show = true;
         s.screen->BeginLoadingProcess();
         s.Frame();
         destroyNow(s);
         s.popups->confirm.Invoke();
       },
       {"visible", "consent check"}},
      {"by its consent check's completion",
       [destroyNow](LoadingScene& s) {
         s.popups->show = true;
         s.screen->BeginLoadingProcess();
         s.popups->confirm.Invoke();
         // The check completes at its next update, destroying the controller first.
         s.consentCheck->pending =
             rt::Delegate<void()>([&s, destroyNow, done = s.consentCheck->pending] {
               destroyNow(s);
               done.Invoke();
             });
       },
       {"visible"}},
      {"while the update check runs",
       [destroyNow](LoadingScene& s) {
         s.screen->BeginLoadingProcess();
         s.driver.TickUntil([&] { return s.Has("update check"); });
         destroyNow(s);
       },
       {"visible"}},
      {"while the main scene loads",
       [destroyNow](LoadingScene& s) {
         s.screen->BeginLoadingProcess();
         s.driver.TickUntil([&] { return Screen::isLoadingScreenVisible(); });
         destroyNow(s);
       },
       {"tracking prompt false"}},
      {"while the first update is awaited",
       [destroyNow, built](LoadingScene& s) {
         s.app->holdChecks = true;
         s.releaseOnBuild = false;
         s.screen->BeginLoadingProcess();
         s.driver.TickUntil([&] { return built(s); });
         destroyNow(s);
         s.app->ReleaseChecks();
       },
       {"tracking prompt false"}},
      {"during the advertising wait",
       [destroyNow](LoadingScene& s) {
         s.app->holdChecks = true;
         s.screen->BeginLoadingProcess();
         s.driver.TickUntil([&] { return s.app->FirstUpdatePerformed(); });
         s.Frames(8);
         destroyNow(s);
       },
       {"tracking prompt false"}},
      {"by the tracking prompt",
       [destroyNow](LoadingScene& s) {
         s.app->onPrompt = [&s, destroyNow] { destroyNow(s); };
         s.screen->BeginLoadingProcess();
       },
       {"fading", "authenticate true 0.5"}},
      {"by the sign-in after dismissal",
       [destroyNow](LoadingScene& s) {
         s.app->onAuthenticate = [&s, destroyNow] { destroyNow(s); };
         s.screen->BeginLoadingProcess();
       },
       {"banner", "loading objects removed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadingScene s;
    c.arrange(s);
    s.Frames(200);
    EXPECT_EQ(Screen::instance(), nullptr);
    // A destroyed screen holds nothing back.
    EXPECT_FALSE(Screen::isLoadingScreenVisible());
    for (const std::string& step : c.neverReached) EXPECT_FALSE(s.Has(step)) << step;
    EXPECT_TRUE(s.RootAlive());
  }
}

TEST(ControllerZVMLoadingScreenTest, ASecondControllerDestroyedWhileTheFirstWaitsLeavesItRunning) {
  LoadingScene s;
  s.update->frames = 10;
  s.screen->BeginLoadingProcess();
  s.driver.TickUntil([&] { return s.Has("update check"); });
  loading_test::TestLoadingScreen* second = s.MakeController("Second");
  second->BeginLoadingProcess();
  s.Frame();
  eng::DestroyImmediate(second->GetSceneObject());
  s.RunUntilDismissed();
  EXPECT_FALSE(s.RootAlive());
  EXPECT_EQ(std::count(s.trace.begin(), s.trace.end(), "main scene built"), 1);
}

}  // namespace
