// The end-of-game streak screen over real engine objects, the tween and timer managers and the
// shell's audio manager: the celebration sound and badge clip by the streak, the screen ending
// with the badge clip without a reward, the gift opening with its confetti and the check mark
// before the end with one, a layout change ending it, and a done callback that destroys it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_end_game.h"
#include "meta/goals/streaks/tests/streak_test_support.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_streak.h"
#include "meta/progression/tests/recording_shell_audio.h"
#include "meta/shell/popups/elements_zvm_message_box.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "testing/frame_driver.h"

namespace streak_end_game_test {

using namespace ZVM::Goals;
using State = Day_ZVM_Daily_Streak_Calendar::StreakDayState;
using rt::DateTime;
using Layout = KVX::KVXLayout;

using GameAudio = recording_shell_audio::RecordingShellAudio;
using recording_shell_audio::Sound;

// The curve holds the value 1 from time 0 to the clip's length, so playing the clip changes
// nothing visible. What a test gets from it is the duration, which decides when the steps that
// wait for the clip go on.
std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleZ,
                 eng::AnimationCurve::Linear(0, 1, length, 1));
  return clip;
}

// Hands back the new component and not its object, so callers can assign it straight to a layout's
// field. The rect with its size goes on before T, so T joins an object that already has one.
template <class T>
T* Part(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  return object->AddComponent<T>();
}

// The shell as the end-of-game screen meets it: its UI root and progression bar.
class GameUI : public ZVM::Shell::Manager_ZVM_Standard_UI {
 public:
  ZVM::Shell::ListViewEntries GetSettingsMenuEntries() override { return {}; }
  ZVM::Shell::ListViewEntries GetStatisticsMenuEntries() override { return {}; }
  void HandleResetStatistics() override {}
};

// The bar's view of the streak: the feature is on and the badge is the test's.
class BarStreakPort : public ZVM::Progression::UI::Port_ZVM_Progression_Streak {
 public:
  bool IsFeatureAvailable() override { return true; }
  void ConfigureUITracker(eng::SceneObject*) override {}
  bool ShouldShowTrackerBadge() override { return false; }
  const KVX::KVXBadge* BadgeTemplate() override { return badge; }
  const KVX::KVXBadge* badge = nullptr;
};

// Time moves here only when a test calls Run, RunUntil or the frame driver, so every delay can be
// checked to the step. A test sets up the shell if it needs one, then logs the streak, then opens
// the screen. The screen reads the streak as it opens, so a change made later may come too late.
class StreakEndGameTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver world;
  void SetUp() override {
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    // The local zone is UTC, so the fixed instant and the local calendar day agree: 20:00 on
    // Wednesday 6 March. Streak and Today both build on that date, so they must change together
    // with it.
    rt::DateTime::SetFixedNow(
        DateTime(DateTime(2024, 3, 6, 20, 0, 0).Ticks(), rt::DateTimeKind::Utc));  // Wednesday
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
    audio->hooks.dailyStreakMilestoneCelebration = Sound("milestone");
    audio->hooks.dailyStreakPerfectWeekCelebration = Sound("perfectWeek");
    audio->hooks.dailyStreakNormalCelebration = Sound("normal");
    audio->hooks.dailyStreakGiftOpen = Sound("gift");
    streak = eng::SceneObject::Create("Streak")
                 ->AddComponent<streak_test_support::Inert_ZVM_Daily_Streak>();
    // With the bonus day off, the regular schedule alone decides which streaks earn a freeze.
    streak->defaultBonusFreezeOffset = -1;
    // The schedule starts at 7 and repeats every 7 days, after an unlock at 3. A streak of 7
    // therefore earns a freeze, while a streak of 5 earns nothing.
    streak->streakFreezeInventory->Configure(7, 7, 3, 1);
    holder = eng::SceneObject::Create("Templates");
    // Templates made under an inactive parent are not active in the scene themselves; the tests
    // look at the instances made from them.
    holder->SetActive(false);
  }
  void TearDown() override {
    if (ui != nullptr) eng::DestroyImmediate(ui->GetSceneObject());
    // The port is a member of the fixture, so its pointer must be withdrawn before the fixture
    // goes. This also runs for tests that did not install it.
    ZVM::Progression::UI::Port_ZVM_Progression_Streak::Uninstall(&barPort);
    // The fixed time is static state and would otherwise carry over into the next test.
    rt::DateTime::SetClock(nullptr);
  }

  // The shell's UI manager with a progression bar whose layout hosts the streak tracker, and
  // the freeze icon each end-of-game layout flies.
  void WithShellAndBar() {
    // Call this before Open: it sets withFreezeIcon, which LayoutTemplate reads while Open builds
    // the screen. The port goes in first and gets its badge before the bar is instantiated, so the
    // bar finds both from its first question on.
    ZVM::Progression::UI::Port_ZVM_Progression_Streak::Install(&barPort);
    eng::SceneObject* badgeHolder = eng::SceneObject::Create("BadgeTemplate", holder);
    badgeHolder->AddComponent<eng::LayoutRect>();
    barPort.badge = badgeHolder->AddComponent<KVX::KVXBadge>();
    eng::SceneObject* canvas = eng::SceneObject::Create("UIRoot");
    auto* root = canvas->AddComponent<eng::LayoutRect>();
    root->SetSizeDelta({1080, 1920});
    ui = eng::SceneObject::Create("UI")->AddComponent<GameUI>();
    ui->uiRootRect = root;
    eng::SceneObject* barRoot = eng::SceneObject::Create("Bar", holder);
    barRoot->AddComponent<eng::LayoutRect>();
    auto* barTemplate = barRoot->AddComponent<ZVM::Progression::UI::Controller_ZVM_Progression>();
    // With no duration the bar needs no steps to appear, which keeps the flight's timing free of
    // it.
    barTemplate->showHideDuration = 0.0f;
    eng::SceneObject* barLayout = eng::SceneObject::Create("BarLayout", barRoot);
    barLayout->AddComponent<eng::LayoutRect>();
    auto* e = barLayout->AddComponent<ZVM::Progression::UI::Elements_ZVM_Progression>();
    e->presentationTarget = barLayout->GetTransform();
    e->showHideCanvasGroup = barLayout->AddComponent<eng::CanvasGroup>();
    auto* tracker = Part<Tracker_ZVM_Daily_Streak_UI>("Tracker", barLayout);
    // This is where the freeze has to land; the flight test compares the icon's final position
    // with it.
    tracker->GetTransform()->SetPosition({300, 900, 0});
    eng::SceneObject* sparks = eng::SceneObject::Create("Sparks", tracker->GetSceneObject());
    // The particle system is added while its object is inactive, so playOnAwake is already off
    // when it can first wake. Otherwise it could be playing before any freeze arrives, and the
    // IsPlaying checks would prove nothing.
    sparks->SetActive(false);
    auto* particles = sparks->AddComponent<eng::ParticleSystem>();
    particles->Main().playOnAwake = false;
    sparks->SetActive(true);
    tracker->awardParticles = particles;
    e->dailyStreakContainer = tracker->GetSceneObject();
    e->dailyStreakBadgeContainer =
        Part<eng::LayoutRect>("BadgeSlot", tracker->GetSceneObject())->GetSceneObject();
    barTemplate->layoutPrefabs.emplace_back(e);
    // The screen works with this instance and not with barTemplate, so BarTracker and
    // BadgesOnTracker go through the displayed element.
    bar = ui->InstantiateMultiLayoutUI(barTemplate, root->GetTransform());
    ui->SetProgressionBarController(bar);
    withFreezeIcon = true;
  }
  Tracker_ZVM_Daily_Streak_UI* BarTracker() const {
    return bar->currentlyDisplayedElement()
        ->dailyStreakContainer->GetComponent<Tracker_ZVM_Daily_Streak_UI>();
  }
  // The slot is built without children, so the child count is the number of badges put there.
  int BadgesOnTracker() const {
    return bar->currentlyDisplayedElement()
        ->dailyStreakBadgeContainer->GetTransform()
        ->ChildCount();
  }

  // Wins on the streak days ending today (the win logged as the game does).
  void Streak(int length) {
    // Earlier days are written straight into the set, and today alone goes through the manager,
    // which is where a freeze becomes pending. For a length of 5, k runs from 4 to 1 and adds 2 to
    // 5 March; the logged win on the 6th completes the streak. A length of 1 adds no earlier day.
    for (int k = length - 1; k >= 1; --k) {
      streak->activityDates.insert(
          Manager_ZVM_Daily_Streak::ConvertDateToInt(DateTime(2024, 3, 6).AddDays(-k)));
    }
    streak->LogDailyWinStreak(DateTime(2024, 3, 6), true, false);
  }
  // Builds a new template on every call. The clip names must match those the screen asks for, and
  // the clip lengths are what the waiting times in the tests are worked out from.
  Elements_ZVM_Daily_Streak_End_Game* LayoutTemplate() {
    eng::SceneObject* root = eng::SceneObject::Create("EndGameLayout", holder);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1400});
    auto* layout = root->AddComponent<Elements_ZVM_Daily_Streak_End_Game>();
    layout->newStreakNumber = Part<eng::Label>("New", root);
    layout->previousStreakNumber = Part<eng::Label>("Previous", root);
    auto* player = root->AddComponent<eng::Animation>();
    // The transition takes 0.5 s and each badge clip 1 s, so a screen without a reward ends at 1.5
    // s.
    player->AddClip(Clip("dailyStreakTransitionIn", 0.5f), "dailyStreakTransitionIn");
    player->AddClip(Clip("ani_daily_streak_reward_month", 1.0f), "ani_daily_streak_reward_month");
    player->AddClip(Clip("ani_daily_streak_reward_Week", 1.0f), "ani_daily_streak_reward_Week");
    player->AddClip(Clip("ani_daily_streak_reward_day", 1.0f), "ani_daily_streak_reward_day");
    layout->dailyStreakEndGameRewardAnimation = player;
    eng::SceneObject* week = eng::SceneObject::Create("Week", root);
    auto* calendar = week->AddComponent<Calendar_ZVM_Daily_Streak>();
    // The cells run from Sunday to Saturday, so index 3 is Wednesday, the fixed day.
    for (int i = 0; i < 7; ++i) {
      auto* cell = Part<Day_ZVM_Daily_Streak_Calendar>("Day", week);
      cell->checkMarkCanvas = Part<eng::CanvasGroup>("Check", cell->GetSceneObject());
      cell->giftBoxCanvas = Part<eng::CanvasGroup>("Gift", cell->GetSceneObject());
      cell->GetSceneObject()->AddComponent<eng::Animation>()->AddClip(
          Clip("ani_daily_streak_giftBoxOpen", 0.6f), "ani_daily_streak_giftBoxOpen");
      eng::SceneObject* confetti = eng::SceneObject::Create("Confetti", cell->GetSceneObject());
      // Kept inactive while playOnAwake is turned off, as with the tracker's sparks, so that
      // confetti seen playing was started by the gift.
      confetti->SetActive(false);
      auto* particles = confetti->AddComponent<eng::ParticleSystem>();
      particles->Main().playOnAwake = false;
      confetti->SetActive(true);
      cell->confetti = particles;
      calendar->streakDays.emplace_back(cell);
    }
    layout->dailyStreakCalendar = calendar;
    // Counted from the start of the flight, the icon goes down from 0 to 0.3 s, rests until 0.45
    // s, rises and shrinks until 0.85 s, and fades from 1.0 to 1.2 s. The pauses between the
    // phases give the tests moments at which its position is settled.
    if (withFreezeIcon) {
      layout->freezeAward = Part<eng::LayoutRect>("FreezeAward", root);
      layout->downPosition = eng::Vector3(0, -200, 0);
      layout->scaleUpDuration = 0.2f;
      layout->positionDownTweenDelay = 0.0f;
      layout->positionDownTweenDuration = 0.3f;
      layout->positionUpTweenDelay = 0.45f;
      layout->positionUpTweenDuration = 0.4f;
      layout->scaleDownDelay = 0.45f;
      layout->scaleDownDuration = 0.4f;
      layout->fadeOutDelay = 1.0f;
      layout->fadeOutDuration = 0.2f;
    }
    return layout;
  }
  // The layouts must be in place before Init, and the callback before ViewWillBeShown, because
  // showing the screen can already end it: without a streak manager, done goes up before Open
  // returns.
  Controller_ZVM_Daily_Streak_End_Game* Open() {
    eng::SceneObject* object = eng::SceneObject::Create("EndGame");
    object->AddComponent<eng::LayoutRect>();
    auto* screen = object->AddComponent<Controller_ZVM_Daily_Streak_End_Game>();
    screen->layoutPrefabs = {eng::ObjPtr<Elements_ZVM_Daily_Streak_End_Game>(LayoutTemplate())};
    screen->Init(Layout(), Layout());
    screen->Configure([this] { ++done; });
    screen->ViewWillBeShown();
    return screen;
  }
  // Advances in whole steps of 0.05 s, so a duration is rounded up: Run(0.37f) makes 8 steps, or
  // 0.4 s. Rounding in the float sum can add one more step when the duration is an exact multiple,
  // so checks should keep some distance from a boundary. Tweens move before timers within a step.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
  }
  // Steps until the condition holds, at most 5 s.
  template <class Condition>
  bool RunUntil(Condition condition) {
    // The condition is tested before each step, so one that already holds costs no time. After a
    // timeout the result is false, which the callers turn into a test failure.
    for (float t = 0.0f; t < 5.0f && !condition(); t += 0.05f) Run(0.05f);
    return condition();
  }
  // Taking the sounds also empties the list, so each check covers the time since the previous
  // call.
  std::vector<std::string> Played() { return audio->TakePlayed(); }
  // Index 3 is right because the clock is fixed on a Wednesday and the week starts on Sunday.
  Day_ZVM_Daily_Streak_Calendar* Today(Controller_ZVM_Daily_Streak_End_Game* screen) {
    return screen->currentlyDisplayedElement()->dailyStreakCalendar->streakDays[3].Get();
  }

  KVX::KVXTweenManager* tweens = nullptr;
  KVX::KVXTimerManager* timers = nullptr;
  GameAudio* audio = nullptr;
  streak_test_support::Inert_ZVM_Daily_Streak* streak = nullptr;
  eng::SceneObject* holder = nullptr;
  // Counts calls of the done callback instead of keeping a flag, so a screen that ends twice is
  // noticed. It adds up over several calls of Open.
  int done = 0;
  BarStreakPort barPort;
  GameUI* ui = nullptr;
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  bool withFreezeIcon = false;
};

TEST_F(StreakEndGameTest, WithoutARewardTheScreenEndsWithTheBadgeClip) {
  Streak(5);
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  Elements_ZVM_Daily_Streak_End_Game* shown = screen->currentlyDisplayedElement();
  EXPECT_EQ(shown->newStreakNumber->Text(), "5");
  EXPECT_EQ(shown->previousStreakNumber->Text(), "4");
  EXPECT_EQ(shown->GetBadgeAnimationName(), "ani_daily_streak_reward_day");
  EXPECT_EQ(Played(), std::vector<std::string>{"normal"});
  EXPECT_TRUE(streak->HasSeenDailyStreakAnimationsToday());
  // At 1.3 s the badge clip is still running, as it ends at 0.5 + 1 s; the next run goes past that
  // point.
  Run(1.3f);
  EXPECT_EQ(done, 0);
  Run(0.4f);  // 0.5 s in, 1 s of badge
  EXPECT_EQ(done, 1) << "before the 2.9 s check mark";
  // The check mark would come at 0.5 + 2.9 = 3.4 s, after the screen has ended, so today's cell
  // keeps its first state.
  EXPECT_EQ(Today(screen)->currentState, State::Empty);
}

TEST_F(StreakEndGameTest, ASeventhDayWithAFreezeOpensTheGiftThenTicksTheDayAndEnds) {
  Streak(7);
  ASSERT_TRUE(streak->pendingFreezeAward);
  // Marking the prompt as seen keeps the first-freeze message out of the sequence. This test has
  // no shell and no freeze icon, so the award completes without a flight.
  streak->seenFreezePrompt = true;
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  Elements_ZVM_Daily_Streak_End_Game* shown = screen->currentlyDisplayedElement();
  EXPECT_EQ(Played(), std::vector<std::string>{"milestone"});
  EXPECT_EQ(shown->GetBadgeAnimationName(), "ani_daily_streak_reward_month");
  EXPECT_EQ(Today(screen)->currentState, State::Reward);
  // Past the 1.5 s at which a screen without a reward would have ended.
  Run(2.0f);
  EXPECT_EQ(done, 0) << "the badge clip does not end a rewarded screen";
  Run(1.45f);  // 0.5 + 2.9 s: the gift opens
  EXPECT_EQ(Played(), std::vector<std::string>{"gift"});
  EXPECT_FALSE(Today(screen)->confetti->IsPlaying());
  // The total is now 4.35 s, just past 3.4 + 0.85 s.
  Run(0.9f);
  EXPECT_TRUE(Today(screen)->confetti->IsPlaying()) << "0.85 s later";
  Run(1.5f);
  EXPECT_EQ(Today(screen)->currentState, State::RewardCompleted);
  EXPECT_FALSE(streak->pendingFreezeAward);
  EXPECT_EQ(done, 1);
}

TEST_F(StreakEndGameTest, TheEarnedFreezeFliesIntoTheBarsTrackerWhichThenShowsItsBadge) {
  WithShellAndBar();
  // This sound is set here because the shared set-up leaves it out; it marks the landing.
  audio->hooks.dailyStreakRewardEarn = Sound("rewardEarn");
  Streak(7);
  streak->seenFreezePrompt = true;
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  Elements_ZVM_Daily_Streak_End_Game* shown = screen->currentlyDisplayedElement();
  eng::LayoutRect* icon = shown->freezeAward.Get();
  EXPECT_FALSE(icon->GetSceneObject()->ActiveSelf());
  // Moves today's cell away from both positions checked below, (0, -200) and (300, 900), so an
  // icon still sitting at the cell fails both checks.
  Today(screen)->GetTransform()->SetPosition({-100, 400, 0});
  Run(3.4f);  // the gift opens at 0.5 + 2.9 s
  EXPECT_EQ(shown->earnedReward(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return shown->earnedReward() != nullptr; }))
      << "after the gift's clip";
  // Drops the sounds of the opening and the gift, so the checks below hear the flight alone.
  Played();
  ASSERT_EQ(shown->earnedReward(), icon);
  EXPECT_TRUE(shown->IsAwardFlightPlaying());
  EXPECT_TRUE(icon->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(icon->GetTransform()->Parent(), ui->uiRoot()->GetTransform())
      << "it crosses the UI root";
  EXPECT_EQ(shown->uiTracker(), BarTracker());
  // Eight steps, 0.4 s into the flight: the way down ended at 0.3 s and the way up starts at 0.45
  // s, so the icon is at rest.
  Run(0.37f);
  EXPECT_NEAR(icon->GetTransform()->Position().x, 0.0f, 1.0f) << "down first";
  EXPECT_NEAR(icon->GetTransform()->Position().y, -200.0f, 1.0f);
  EXPECT_TRUE(Played().empty());
  // Eleven more steps make 0.95 s: the icon arrived at 0.85 s and does not fade before 1.0 s. The
  // sound and sparks belong to the arrival, while the badge and the end of the pending award wait
  // for the fade.
  Run(0.53f);
  const eng::Vector3 target = BarTracker()->GetTransform()->Position();
  EXPECT_NEAR(target.x, 300.0f, 1.0f);
  EXPECT_NEAR(icon->GetTransform()->Position().x, target.x, 1.0f);
  EXPECT_NEAR(icon->GetTransform()->Position().y, target.y, 1.0f);
  EXPECT_EQ(Played(), std::vector<std::string>{"rewardEarn"});
  EXPECT_TRUE(BarTracker()->awardParticles->IsPlaying());
  EXPECT_EQ(BadgesOnTracker(), 0);
  EXPECT_TRUE(streak->pendingFreezeAward);
  // Takes the flight past its end at 1.2 s but not through the pause after it, which is why the
  // screen has not ended yet.
  Run(0.35f);  // faded out
  EXPECT_EQ(icon->GetTransform()->Parent(), shown->GetTransform()) << "back under the layout";
  EXPECT_EQ(BadgesOnTracker(), 1);
  EXPECT_FALSE(streak->pendingFreezeAward);
  EXPECT_EQ(done, 0);
  Run(0.2f + 0.6f);  // the pause, then the check mark's fade
  EXPECT_EQ(Today(screen)->currentState, State::RewardCompleted);
  EXPECT_EQ(done, 1);
}

TEST_F(StreakEndGameTest, TheFirstFreezeWaitsForTheShellsPromptBeforeTheCheckMark) {
  WithShellAndBar();
  Streak(7);
  // Guards the premise: if the prompt had already been seen, the screen would go on without it.
  ASSERT_FALSE(streak->seenFreezePrompt);
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  Elements_ZVM_Daily_Streak_End_Game* shown = screen->currentlyDisplayedElement();
  ASSERT_TRUE(RunUntil([&] { return shown->earnedReward() != nullptr; }));
  EXPECT_EQ(ui->rewardPromptMessageBox.Get(), nullptr) << "not during the flight";
  // The flight lasts 1.2 s, so the freeze has landed and faded by now.
  Run(1.3f);
  ZVM::Shell::Controller_ZVM_Message_Box* prompt = ui->rewardPromptMessageBox.Get();
  ASSERT_NE(prompt, nullptr) << "once the freeze has landed";
  // The flag is set once the prompt is up, before the player has answered it.
  EXPECT_TRUE(streak->seenFreezePrompt);
  EXPECT_EQ(BadgesOnTracker(), 1);
  Run(3.0f);
  EXPECT_EQ(done, 0) << "the prompt waits for the player";
  EXPECT_EQ(Today(screen)->currentState, State::Reward);
  // The answer is what lets the sequence go on; the run after it gives the check mark time to fade
  // in.
  prompt->currentlyDisplayedElement()->OnButton1Clicked();
  Run(0.6f);
  EXPECT_EQ(Today(screen)->currentState, State::RewardCompleted);
  EXPECT_EQ(done, 1);
}

TEST_F(StreakEndGameTest, ALayoutChangeDuringTheFlightTakesTheFreezeAwayAndEndsOnce) {
  WithShellAndBar();
  Streak(7);
  streak->seenFreezePrompt = true;
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  Elements_ZVM_Daily_Streak_End_Game* shown = screen->currentlyDisplayedElement();
  // Becomes empty when the icon is destroyed, which a plain pointer could not show.
  const eng::ObjPtr<eng::LayoutRect> icon(shown->freezeAward.Get());
  ASSERT_TRUE(RunUntil([&] { return shown->earnedReward() != nullptr; }));
  Run(0.95f);  // arrived, not yet faded out
  ASSERT_TRUE(shown->IsAwardFlightPlaying());
  ASSERT_TRUE(BarTracker()->awardParticles->IsPlaying());
  // The same layout is passed again, so the call itself ends the screen, whether or not the layout
  // differs.
  screen->HandleLayoutChanged(Layout());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(shown->IsAwardFlightPlaying());
  EXPECT_FALSE(BarTracker()->awardParticles->IsPlaying());
  // The icon is checked after a frame has passed, whereas the flight and the sparks must have
  // stopped as soon as the call returns.
  world.Tick();
  EXPECT_FALSE(icon) << "a freeze left over the UI root goes";
  // Longer than the rest of the flight, so a step left running would have added a badge or ended
  // the screen a second time.
  Run(2.0f);
  EXPECT_EQ(BadgesOnTracker(), 0);
  EXPECT_EQ(done, 1);
}

TEST_F(StreakEndGameTest, WithoutAManagerOrOnALayoutChangeTheScreenEnds) {
  Streak(5);
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  screen->HandleLayoutChanged(Layout());
  EXPECT_EQ(done, 1);
  // Reaches past both the badge clip's end at 1.5 s and the check mark at 3.4 s, where leftover
  // steps would show up.
  Run(5.0f);
  EXPECT_EQ(done, 1) << "the cancelled steps do not end it again";
  // The fixture's streak pointer is dangling from here on, so nothing after this may use it.
  eng::DestroyImmediate(streak->GetSceneObject());
  Controller_ZVM_Daily_Streak_End_Game* alone = Open();
  (void)alone;
  // No time has run since the second Open: without the manager, the screen ends while it is being
  // shown.
  EXPECT_EQ(done, 2);
}

TEST_F(StreakEndGameTest, TheDoneCallbackMayDestroyTheScreen) {
  Streak(5);
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_End_Game> alive(screen);
  // The callback destroys the screen while the screen's own code is still calling it, so that code
  // must not touch its members once the callback returns.
  screen->viewDismissCallback = [screen] { eng::DestroyImmediate(screen->GetSceneObject()); };
  // Goes on well past the end at 1.5 s, so that timers or tweens still pointing at the destroyed
  // screen would have their turn.
  Run(4.0f);
  EXPECT_FALSE(alive);
}

}  // namespace streak_end_game_test
