// The standard UI manager's meta-game screens over a real view stack: the daily streak's hub
// (at start-up, one at a time, its sound, flag and HUD), its end-of-game screen, the earned
// no-ads time toast, the level-up dialog and the gender picker made from their templates, the
// weekly-event hooks with an effect, and callbacks that destroy the manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_end_game.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_hub.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/goals/streaks/screens_zvm_daily_streak.h"
#include "meta/goals/streaks/tests/streak_test_support.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/shell/popups/config_zvm_daily_streak_no_ads_toast.h"
#include "meta/shell/popups/controller_zvm_toast.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/profile/controller_zvm_gender_picker.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace standard_ui_streak_screens_test {

using namespace ZVM::Shell;
using ZVM::Goals::AttemptShowDailyStreakHubStartup;
using ZVM::Goals::AttemptShowDailyStreakToast;
using ZVM::Goals::AttemptToShowDailyStreakNewFeaturePrompt;
using ZVM::Goals::Controller_ZVM_Daily_Streak_End_Game;
using ZVM::Goals::Controller_ZVM_Daily_Streak_Hub;
using ZVM::Goals::DailyStreakHubEntryPoint;
using ZVM::Goals::DismissDailyStreakEndGameController;
using ZVM::Goals::ShowDailyStreakEndGameController;
using ZVM::Goals::ShowDailyStreakHub;
using ZVM::Goals::ShownDailyStreakEndGame;
using ZVM::Goals::ShownDailyStreakHub;
using ZVM::Progression::UI::Controller_ZVM_Level_Up;
using Strings = std::vector<std::string>;

// A game subclass that writes the shell's requests into one list, so that tests can check their
// order as well as their presence. The HUD override still passes the call on; the play menu and
// weekly-events overrides only record.
class GameUI : public Manager_ZVM_Standard_UI {
 public:
  ListViewEntries GetSettingsMenuEntries() override { return {}; }
  ListViewEntries GetStatisticsMenuEntries() override { return {}; }
  void HandleResetStatistics() override {}
  void SetHUDVisible(bool argIsVisible) override {
    calls.push_back(argIsVisible ? "HUD shown" : "HUD hidden");
    Manager_ZVM_Standard_UI::SetHUDVisible(argIsVisible);
  }
  bool CanShowDailyStreakToast() override { return canShowToast; }
  void SetupToastSystem() override {
    // Without a template no toast type is registered, which is the state of every test that leaves
    // the pointer null. The toast test has to set it before the first update.
    if (toastTemplate != nullptr)
      toastSystem()->AddToastSupport<Config_ZVM_Daily_Streak_No_Ads_Toast>(toastTemplate);
  }
  void DismissPlayMenu() override { calls.push_back("DismissPlayMenu"); }
  void ShowWeeklyEventsPopup() override { calls.push_back("ShowWeeklyEventsPopup"); }
  bool canShowToast = false;
  const Controller_ZVM_Toast* toastTemplate = nullptr;
  Strings calls;
};

// Lets a test decide whether the start-up hub is due, without building up a streak history for it.
class Streak : public streak_test_support::Inert_ZVM_Daily_Streak {
 public:
  bool ShouldShowStreakHubStartup() override { return hubDue; }
  bool hubDue = false;
};

class GameAudio : public Manager_ZVM_Audio {
 public:
  // The hooks are a member of the component, so the returned pointer is valid only as long as the
  // component lives.
  const Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  Hooks_ZVM_Audio hooks;
};

// The clip's name serves as its identity: Played() returns these names, so each hook needs a
// different one for a test to tell which sound was requested.
Hook_ZVM_Audio_Ptr Sound(const char* name) {
  return std::make_shared<Hook_ZVM_Audio>(std::make_shared<eng::AudioClip>(name, 100, 1, 1000),
                                          false);
}

// Path and Register must be given the same name to meet. For "StreakHub" this gives
// "Assets/Game/Resources/UI/Shell/StreakHub.prefab", while the template is registered as
// "UI/Shell/StreakHub".
std::string Path(const std::string& name) {
  return "Assets/Game/Resources/UI/Shell/" + name + ".prefab";
}

// A screen template of one kind: a stretched root with the controller and no layouts (shown
// and dismissed at once).
template <class T>
void Register(const std::string& name) {
  // The name is captured by value because the builder runs later, when a screen is requested, and
  // by then the argument of Register no longer exists.
  eng::AssetRegistry::RegisterTemplate("UI/Shell/" + name, [name] {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    object->AddComponent<eng::LayoutRect>();
    object->AddComponent<T>();
    return object;
  });
}

// Sets up a manager whose screens come from registered templates, together with controllable
// streak and audio components. Tests ask for a screen, let the scene settle, then inspect the top
// view and the recorded calls and sounds.
class StreakScreensTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::BasicScene<GameUI>>();
    streak = scene->root->GetSceneObject()->AddComponent<Streak>();
    // Audio lives on an object of its own, not under the scene's root, which is why TearDown has
    // to destroy it separately.
    audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
    audio->hooks.dailyStreakHubShown = Sound("hubShown");
    audio->hooks.progressionGenderMalePicked = Sound("male");
    audio->hooks.progressionGenderFemalePicked = Sound("female");
    audio->hooks.windowInSound = Sound("windowIn");
    Register<Controller_ZVM_Daily_Streak_Hub>("StreakHub");
    Register<Controller_ZVM_Daily_Streak_End_Game>("StreakEndGame");
    Register<Controller_ZVM_Level_Up>("LevelUp");
    Register<Controller_ZVM_Gender_Picker>("GenderPicker");
    defs = std::make_shared<Definitions_ZVM_Standard_Lazy_Loading>();
    defs->dailyStreakHubPath.SetAssetPath(Path("StreakHub"));
    defs->dailyStreakEndGameControllerPath.SetAssetPath(Path("StreakEndGame"));
    defs->levelUpPath.SetAssetPath(Path("LevelUp"));
    defs->genderPickerPath.SetAssetPath(Path("GenderPicker"));
    // The fixture and the manager share one definitions object. A test can therefore still add a
    // path through defs afterwards, as the toast test does before the first update.
    ui()->standardPrefabDefs = defs;
  }
  // The scene goes first, so that the audio component is still there while the views and the
  // manager are being torn down. The tracking pointer is checked in case the audio object is
  // already gone.
  void TearDown() override {
    scene.reset();
    if (audio) eng::DestroyImmediate(audio->GetSceneObject());
  }
  GameUI* ui() { return scene->ui; }
  template <class T>
  T* Top() {
    // Null when nothing is displayed or when the top view is of another type, so an expected null
    // says only that no screen of this type is on top.
    return dynamic_cast<T*>(ui()->GetTopDisplayedView());
  }
  // Reading also empties: after collecting the names it stops all audio, so the next call reports
  // only what was requested in between. Tests use this to discard sounds they don't care about.
  Strings Played() {
    Strings names;
    // Requests still waiting to be added are read along with the active ones, so a sound shows up
    // here even before the audio manager has taken it over.
    for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
      for (const auto& request : *list) {
        // Disposed requests can still be in the lists and would otherwise be reported as if they
        // were playing.
        if (!request->IsDisposed()) names.push_back(request->requestedHook->clip()->Name());
      }
    }
    audio->StopAllAudio(false);
    return names;
  }

  std::unique_ptr<view_test::BasicScene<GameUI>> scene;
  std::shared_ptr<Definitions_ZVM_Standard_Lazy_Loading> defs;
  Streak* streak = nullptr;
  eng::ObjPtr<GameAudio> audio;
};

// The answer is true only when a streak manager exists and the hub is due. The day of the attempt
// is recorded whenever there is a manager, even if no hub is shown.
TEST_F(StreakScreensTest, TheStartUpHubShowsWhenDueAndRecordsTheDayEitherWay) {
  struct Case {
    const char* name;
    bool withStreak;
    bool due;
    bool answer;
  };
  for (const Case& c : {Case{"no streak manager", false, true, false},
                        Case{"not due", true, false, false}, Case{"due", true, true, true}}) {
    SCOPED_TRACE(c.name);
    // The cases share one scene, so the component is removed for the first case and added anew for
    // the second. Setting the pointer to null is what lets the following lines tell the two
    // situations apart.
    if (!c.withStreak && streak != nullptr) {
      eng::DestroyImmediate(streak);
      streak = nullptr;
    }
    if (c.withStreak && streak == nullptr)
      streak = scene->root->GetSceneObject()->AddComponent<Streak>();
    if (streak != nullptr) {
      streak->hubDue = c.due;
      // Put back to the default date so that finding today's date below can only be the work of
      // this attempt, not of the case before it.
      streak->lastDayAttemptedShowStreakHubStartup = rt::DateTime();
    }
    int dismissed = 0;
    EXPECT_EQ(AttemptShowDailyStreakHubStartup(*ui(), [&dismissed] { ++dismissed; }), c.answer);
    scene->Settle();
    if (streak != nullptr) {
      EXPECT_EQ(streak->lastDayAttemptedShowStreakHubStartup, KVX::KVXDateTime::Today());
    }
    Controller_ZVM_Daily_Streak_Hub* hub = Top<Controller_ZVM_Daily_Streak_Hub>();
    // The return value and the screen must agree: a hub is on top exactly when the attempt said
    // so. The first two cases end here, since there is nothing to close.
    ASSERT_EQ(hub != nullptr, c.answer);
    if (hub == nullptr) continue;
    EXPECT_EQ(hub, ShownDailyStreakHub(*ui()));
    EXPECT_EQ(hub->entryPoint, DailyStreakHubEntryPoint::Opening);
    hub->OnCloseButtonPressed();
    scene->Settle();
    // Closing must run the callback a single time.
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Top<Controller_ZVM_Daily_Streak_Hub>(), nullptr);
  }
}

TEST_F(StreakScreensTest, ASecondHubWhileOneShowsIsIgnoredAndItsCallbackNeverRuns) {
  Strings calls;
  ShowDailyStreakHub(*ui(), DailyStreakHubEntryPoint::PlayMenu,
                     [&calls] { calls.push_back("first"); });
  scene->Settle();
  Controller_ZVM_Daily_Streak_Hub* hub = Top<Controller_ZVM_Daily_Streak_Hub>();
  ASSERT_NE(hub, nullptr);
  // This read also clears the hub's sound, so that the emptiness check after the second request
  // covers that request alone.
  EXPECT_EQ(Played(), Strings{"hubShown"});
  ShowDailyStreakHub(*ui(), DailyStreakHubEntryPoint::Opening,
                     [&calls] { calls.push_back("second"); });
  scene->Settle();
  EXPECT_EQ(ui()->DisplayedViewCount(), 1);
  EXPECT_EQ(ShownDailyStreakHub(*ui()), hub);
  // The second request passed Opening. Finding PlayMenu still in place shows that the displayed
  // hub was not configured again.
  EXPECT_EQ(hub->entryPoint, DailyStreakHubEntryPoint::PlayMenu);
  EXPECT_TRUE(Played().empty()) << "the ignored request plays nothing";
  hub->OnCloseButtonPressed();
  scene->Settle();
  // The second callback is dropped, not kept for later: closing the only hub runs just the one it
  // was opened with.
  EXPECT_EQ(calls, Strings{"first"});
  EXPECT_EQ(ShownDailyStreakHub(*ui()), nullptr);
  EXPECT_EQ(ui()->DisplayedViewCount(), 0);
}

TEST_F(StreakScreensTest, TheHubClearsTheNewFeatureFlagAndClosingItShowsTheHUDBeforeTheCallback) {
  streak->shouldShowDailyStreakNewFeaturePopup = true;
  // The callback writes into the manager's own list, so its position relative to the HUD call can
  // be compared.
  ShowDailyStreakHub(*ui(), DailyStreakHubEntryPoint::PlayMenu,
                     [this] { ui()->calls.push_back("callback"); });
  scene->Settle();
  EXPECT_FALSE(streak->shouldShowDailyStreakNewFeaturePopup);
  EXPECT_FALSE(AttemptToShowDailyStreakNewFeaturePrompt(*ui())) << "the hub counts as the prompt";
  EXPECT_TRUE(ui()->calls.empty()) << "showing the hub leaves the HUD as it is";
  Top<Controller_ZVM_Daily_Streak_Hub>()->OnCloseButtonPressed();
  scene->Settle();
  // The HUD has to be back before the callback runs, so a callback that hides it again would have
  // the last word.
  EXPECT_EQ(ui()->calls, (Strings{"HUD shown", "callback"}));
}

TEST_F(StreakScreensTest, TheEndGameScreenHidesTheHUDAndIsForgottenOnceDismissed) {
  int done = 0;
  ShowDailyStreakEndGameController(*ui(), [&done] { ++done; });
  scene->Settle();
  Controller_ZVM_Daily_Streak_End_Game* screen = Top<Controller_ZVM_Daily_Streak_End_Game>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen, ShownDailyStreakEndGame(*ui()));
  // The shell hides the HUD to show the screen, which brings it back as it is shown.
  EXPECT_EQ(ui()->calls, (Strings{"HUD hidden", "HUD shown"}));
  // Finishing the screen runs the callback but is not relied on here to remove the screen; the
  // test dismisses it with a separate call.
  screen->HandleDone();
  EXPECT_EQ(done, 1) << "the screen was configured with the callback";
  DismissDailyStreakEndGameController(*ui());
  scene->Settle();
  EXPECT_EQ(ui()->DisplayedViewCount(), 0);
  // The manager must let go of the screen after dismissal, otherwise the next call would try to
  // dismiss a screen that is already gone.
  EXPECT_EQ(ShownDailyStreakEndGame(*ui()), nullptr);
  DismissDailyStreakEndGameController(*ui());  // nothing left to dismiss
}

// The winning sequence's streak step shows the end-of-game screen and ends with it; a step
// dropped while its screen is still up is not reached when that screen ends (ASan).
TEST_F(StreakScreensTest, TheStreakStepEndsWithItsScreenAndAStepGoneFirstIsNotCalledBack) {
  int done = 0;
  auto step = std::make_unique<ZVM::Goals::Sequence_ZVM_Daily_Streak_Animation>();
  // The step is not told which manager to use; it finds the one in the scene by itself.
  step->StartSequence([&done] { ++done; });
  scene->Settle();
  Controller_ZVM_Daily_Streak_End_Game* screen = Top<Controller_ZVM_Daily_Streak_End_Game>();
  ASSERT_NE(screen, nullptr);
  // Destroys the step while its screen is still displayed. The screen now holds a callback whose
  // step no longer exists.
  step.reset();
  screen->HandleDone();
  // Being finished by the screen must not reach the callback given to the destroyed step, so the
  // count stays at zero.
  EXPECT_EQ(done, 0);
  // With the step gone nobody else removes the screen, and the second half needs an empty stack to
  // show a new one.
  DismissDailyStreakEndGameController(*ui());
  scene->Settle();
  ASSERT_EQ(ShownDailyStreakEndGame(*ui()), nullptr);

  step = std::make_unique<ZVM::Goals::Sequence_ZVM_Daily_Streak_Animation>();
  step->StartSequence([&done] { ++done; });
  scene->Settle();
  screen = Top<Controller_ZVM_Daily_Streak_End_Game>();
  ASSERT_NE(screen, nullptr);
  // This time the step is still alive, so the same action carries through: its callback runs once
  // and the screen is taken down without a call from the test.
  screen->HandleDone();
  EXPECT_EQ(done, 1);
  scene->Settle();
  EXPECT_EQ(ShownDailyStreakEndGame(*ui()), nullptr) << "the step's end dismisses its screen";
  EXPECT_EQ(ui()->DisplayedViewCount(), 0);
}

TEST_F(StreakScreensTest, TheNoAdsToastIsQueuedOnlyWhenTheGameAllowsIt) {
  eng::SceneObject* templObject = eng::SceneObject::Create("ToastTemplate");
  // The template is only a source for toasts, so it is made inactive before its components are
  // added.
  templObject->SetActive(false);
  templObject->AddComponent<eng::LayoutRect>();
  ui()->toastTemplate = templObject->AddComponent<Controller_ZVM_Toast>();
  eng::AssetRegistry::RegisterTemplate("UI/Shell/StreakToasts", [] {
    eng::SceneObject* object = eng::SceneObject::Create("Toasts");
    object->AddComponent<System_ZVM_Toast>();
    return object;
  });
  defs->toastSystem.SetAssetPath(Path("StreakToasts"));
  // The first update is what sets up the toast system. The toast template and the system's asset
  // path must both be in place by now; set later, they would be missed.
  ui()->DoFirstUpdate();
  ASSERT_NE(ui()->toastSystem(), nullptr);
  // One minute and five seconds, which the toast text below has to render as " 01m:05s" after the
  // translated message.
  streak->streakSubscriptionInventory.timeRemaining = rt::TimeSpan(0, 1, 5);
  // The refused attempt comes first on purpose. A queued toast stays in the queue, so in the
  // reverse order the refused pass would find one entry where it expects none.
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "not allowed");
    ui()->canShowToast = allowed;
    AttemptShowDailyStreakToast(*ui());
    const auto& queue = ui()->toastSystem()->toastQueue;
    // A hard assertion, because the code below reads the front of the queue, which is not allowed
    // on an empty one.
    ASSERT_EQ(queue.size(), allowed ? 1u : 0u);
    if (!allowed) continue;
    const Config_ZVM_Toast_Base* toast = queue.front().get();
    EXPECT_NE(dynamic_cast<const Config_ZVM_Daily_Streak_No_Ads_Toast*>(toast), nullptr);
    EXPECT_EQ(toast->text, KVX::Localization::KVXLocalization::GetTranslatedValue(
                               KVX::Localization::LocKeyFromName("ZVM_DAILY_STREAK_NO_ADS_TOAST")) +
                               " 01m:05s");
    EXPECT_FLOAT_EQ(toast->showDuration, 3.0f);
    EXPECT_TRUE(toast->shouldUnderlineTextIfTappable);
    EXPECT_FALSE(toast->tappedCB) << "so not underlined";
  }
  // The queued toast is dropped before its template is destroyed, so that no later update tries to
  // show it.
  ui()->toastSystem()->toastQueue.clear();
  eng::DestroyImmediate(templObject);
}

TEST_F(StreakScreensTest, TheLevelUpDialogIsHandedItsDataAndItsDoneDismissesItBeforeTheCallback) {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  Strings calls;
  Controller_ZVM_Level_Up* dialog =
      ui()->ShowLevelUpDialog(7, texture, std::string("Rookie"), [&calls, this] {
        // Looks at the stack from within the callback. The expected "dialog gone" means that the
        // dialog is no longer the top view when the caller gets control back.
        calls.push_back(Top<Controller_ZVM_Level_Up>() == nullptr ? "done, dialog gone"
                                                                  : "done, dialog shown");
      });
  scene->Settle();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Top<Controller_ZVM_Level_Up>(), dialog);
  // The manager's own handle and the returned pointer have to name the same dialog as the one on
  // top.
  EXPECT_EQ(ui()->levelUpController.Get(), dialog);
  EXPECT_EQ(dialog->level, 7u);
  EXPECT_EQ(dialog->rewardTexture, texture);
  EXPECT_EQ(dialog->rewardText, "Rookie");
  dialog->OnDoneButtonPressed();
  scene->Settle();
  EXPECT_EQ(calls, Strings{"done, dialog gone"});
}

TEST_F(StreakScreensTest, TheLevelUpStepsRequestHandsTheDialogTheRewardPictureAndText) {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  int done = 0;
  // Calling through the interface takes the route of a caller that knows the manager only as a
  // provider of progression screens. The reward text is passed as an optional here and must arrive
  // in the dialog as a plain string.
  ZVM::Progression::Animations::Port_ZVM_Progression_Screens& screens = *ui();
  screens.ShowLevelUpDialog(4, texture, std::optional<std::string>("Roller"), [&done] { ++done; });
  scene->Settle();
  Controller_ZVM_Level_Up* dialog = Top<Controller_ZVM_Level_Up>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->level, 4u);
  EXPECT_EQ(dialog->rewardTexture, texture);
  EXPECT_EQ(dialog->rewardText, "Roller");
  dialog->OnDoneButtonPressed();
  scene->Settle();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Top<Controller_ZVM_Level_Up>(), nullptr);
}

TEST_F(StreakScreensTest, ThePickedGenderPlaysItsSoundSetsTheTitleGenderAndClosesThePicker) {
  auto* progression =
      scene->root->GetSceneObject()->AddComponent<ZVM::Progression::Manager_ZVM_Progression>();
  struct Case {
    KVX::KVXGender gender;
    const char* sound;
  };
  // Only Male gets the male sound; Unknown falls to the female one. The gender itself is not
  // mapped that way: picking Unknown must store Unknown.
  for (const Case& c : {Case{KVX::KVXGender::Male, "male"}, Case{KVX::KVXGender::Female, "female"},
                        Case{KVX::KVXGender::Unknown, "female"}}) {
    SCOPED_TRACE(static_cast<int>(c.gender));
    // Starts from a gender other than the one about to be picked: Female before Male, and Male
    // before Female or Unknown. The later equality check can then pass only if the pick was really
    // stored.
    progression->titleGender =
        c.gender == KVX::KVXGender::Male ? KVX::KVXGender::Female : KVX::KVXGender::Male;
    Strings calls;
    // The callback records the stored gender and whether the picker is still on top, so a single
    // string proves that both the change and the closing came before it.
    ui()->ShowGenderPickerDialog([&calls, progression, this] {
      calls.push_back(
          std::string("done, gender ") +
          std::to_string(static_cast<int>(progression->titleGender)) +
          (Top<Controller_ZVM_Gender_Picker>() == nullptr ? ", picker gone" : ", picker shown"));
    });
    scene->Settle();
    Controller_ZVM_Gender_Picker* picker = Top<Controller_ZVM_Gender_Picker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(ui()->IsGenderPickerOpen());
    // Discards whatever opening the picker has played, so that the next read holds only the sound
    // of the pick.
    Played();
    picker->HandleGenderPicked(c.gender);
    // Read before any further frame, so the sound must be requested while the pick is being
    // handled.
    EXPECT_EQ(Played(), Strings{c.sound});
    scene->Settle();
    EXPECT_EQ(progression->titleGender, c.gender);
    EXPECT_EQ(calls, Strings{"done, gender " + std::to_string(static_cast<int>(c.gender)) +
                             ", picker gone"});
    EXPECT_FALSE(ui()->IsGenderPickerOpen());
  }
}

TEST_F(StreakScreensTest, TheWeeklyEventHooksWithAnEffect) {
  ui()->OnWeeklyEventsNewEventPromptTryNowPressed();
  // The play menu is dismissed before the events popup is requested; the comparison is sensitive
  // to that order.
  EXPECT_EQ(ui()->calls, (Strings{"DismissPlayMenu", "ShowWeeklyEventsPopup"}));
  ui()->ShowWeeklyEventSoftFailPopup();
  // The window sound is the visible effect of this hook in the shell, as the count below stays at
  // zero.
  EXPECT_EQ(Played(), Strings{"windowIn"});
  EXPECT_EQ(ui()->DisplayedViewCount(), 0) << "the shell shows no popup";
}

// The values double as indices into the names in WhereName, so a new entry needs a name at the
// same position there and a place in the list of instantiated values.
enum class Where { HubClosed, StartUpHubClosed, LevelUpDone, GenderPicked };

// Makes readable test names such as "HubClosed" where the default would be a number. GoogleTest
// requires these names to be unique and not empty.
std::string WhereName(const ::testing::TestParamInfo<Where>& info) {
  static const char* const kNames[] = {"HubClosed", "StartUpHubClosed", "LevelUpDone",
                                       "GenderPicked"};
  return kNames[static_cast<int>(info.param)];
}

class StreakScreensDestroyTest : public StreakScreensTest,
                                 public ::testing::WithParamInterface<Where> {};

TEST_P(StreakScreensDestroyTest, ACallbackThatDestroysTheManager) {
  const Where where = GetParam();
  // Turns null when the manager is destroyed; it is captured by value below, so the callback
  // doesn't depend on the raw pointer staying valid.
  const eng::ObjPtr<GameUI> alive(ui());
  int calls = 0;
  auto destroy = [&calls, alive] {
    ++calls;
    if (alive) eng::DestroyImmediate(alive->GetSceneObject());
  };
  if (where == Where::HubClosed) {
    ShowDailyStreakHub(*ui(), DailyStreakHubEntryPoint::PlayMenu, destroy);
  } else if (where == Where::StartUpHubClosed) {
    streak->hubDue = true;
    ASSERT_TRUE(AttemptShowDailyStreakHubStartup(*ui(), destroy));
  } else if (where == Where::LevelUpDone) {
    // Also covers a level-up without a reward picture and with an empty text: the dialog must
    // still be created.
    ASSERT_NE(ui()->ShowLevelUpDialog(2, nullptr, std::string(), destroy), nullptr);
  } else {
    ui()->ShowGenderPickerDialog(destroy);
  }
  // The screen has to be fully displayed before it can be closed, so frames are run between the
  // request and the press.
  scene->Settle();
  KVX::KVXIPresentableUIView* top = ui()->GetTopDisplayedView();
  ASSERT_NE(top, nullptr);
  if (auto* hub = dynamic_cast<Controller_ZVM_Daily_Streak_Hub*>(top)) hub->OnCloseButtonPressed();
  if (auto* dialog = dynamic_cast<Controller_ZVM_Level_Up*>(top)) dialog->OnDoneButtonPressed();
  if (auto* picker = dynamic_cast<Controller_ZVM_Gender_Picker*>(top))
    picker->HandleGenderPicked(KVX::KVXGender::Male);
  // Checked without running another frame: the callback has to run once, and destroy the manager,
  // during the press itself.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alive);
  // Runs more frames without the manager, so that work still queued for it would show itself.
  scene->Settle();
}

INSTANTIATE_TEST_SUITE_P(Callbacks, StreakScreensDestroyTest,
                         ::testing::Values(Where::HubClosed, Where::StartUpHubClosed,
                                           Where::LevelUpDone, Where::GenderPicked),
                         WhereName);

}  // namespace standard_ui_streak_screens_test
