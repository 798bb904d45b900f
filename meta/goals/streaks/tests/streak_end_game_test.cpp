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
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_end_game.h"
#include "meta/goals/streaks/tests/streak_test_support.h"
#include "meta/shell/audio/manager_zvm_audio.h"
#include "meta/shell/fx/hooks_zvm_audio.h"
#include "testing/frame_driver.h"

namespace streak_end_game_test {

using namespace ZVM::Goals;
using State = Day_ZVM_Daily_Streak_Calendar::StreakDayState;
using rt::DateTime;
using Layout = KVX::KVXLayout;

class GameAudio : public ZVM::Shell::Manager_ZVM_Audio {
 public:
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

ZVM::Shell::Hook_ZVM_Audio_Ptr Sound(const char* name) {
  return std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(std::make_shared<eng::AudioClip>(name, 100, 1, 1000), false);
}

std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleZ, eng::AnimationCurve::Linear(0, 1, length, 1));
  return clip;
}

template <class T>
T* Part(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  return object->AddComponent<T>();
}

class StreakEndGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    rt::DateTime::SetFixedNow(DateTime(DateTime(2024, 3, 6, 20, 0, 0).Ticks(), rt::DateTimeKind::Utc));  // Wednesday
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
    audio->hooks.dailyStreakMilestoneCelebration = Sound("milestone");
    audio->hooks.dailyStreakPerfectWeekCelebration = Sound("perfectWeek");
    audio->hooks.dailyStreakNormalCelebration = Sound("normal");
    audio->hooks.dailyStreakGiftOpen = Sound("gift");
    streak = eng::SceneObject::Create("Streak")->AddComponent<streak_test_support::Inert_ZVM_Daily_Streak>();
    streak->defaultBonusFreezeOffset = -1;
    streak->streakFreezeInventory->Configure(7, 7, 3, 1);
    holder = eng::SceneObject::Create("Templates");
    holder->SetActive(false);
  }
  void TearDown() override { rt::DateTime::SetClock(nullptr); }

  // Wins on the streak days ending today (the win logged as the game does).
  void Streak(int length) {
    for (int k = length - 1; k >= 1; --k) {
      streak->activityDates.insert(Manager_ZVM_Daily_Streak::ConvertDateToInt(DateTime(2024, 3, 6).AddDays(-k)));
    }
    streak->LogDailyWinStreak(DateTime(2024, 3, 6), true, false);
  }
  Elements_ZVM_Daily_Streak_End_Game* LayoutTemplate() {
    eng::SceneObject* root = eng::SceneObject::Create("EndGameLayout", holder);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1400});
    auto* layout = root->AddComponent<Elements_ZVM_Daily_Streak_End_Game>();
    layout->newStreakNumber = Part<eng::Label>("New", root);
    layout->previousStreakNumber = Part<eng::Label>("Previous", root);
    auto* player = root->AddComponent<eng::Animation>();
    player->AddClip(Clip("dailyStreakTransitionIn", 0.5f), "dailyStreakTransitionIn");
    player->AddClip(Clip("ani_daily_streak_reward_month", 1.0f), "ani_daily_streak_reward_month");
    player->AddClip(Clip("ani_daily_streak_reward_Week", 1.0f), "ani_daily_streak_reward_Week");
    player->AddClip(Clip("ani_daily_streak_reward_day", 1.0f), "ani_daily_streak_reward_day");
    layout->dailyStreakEndGameRewardAnimation = player;
    eng::SceneObject* week = eng::SceneObject::Create("Week", root);
    auto* calendar = week->AddComponent<Calendar_ZVM_Daily_Streak>();
    for (int i = 0; i < 7; ++i) {
      auto* cell = Part<Day_ZVM_Daily_Streak_Calendar>("Day", week);
      cell->checkMarkCanvas = Part<eng::CanvasGroup>("Check", cell->GetSceneObject());
      cell->giftBoxCanvas = Part<eng::CanvasGroup>("Gift", cell->GetSceneObject());
      cell->GetSceneObject()->AddComponent<eng::Animation>()->AddClip(Clip("ani_daily_streak_giftBoxOpen", 0.6f),
                                                                       "ani_daily_streak_giftBoxOpen");
      eng::SceneObject* confetti = eng::SceneObject::Create("Confetti", cell->GetSceneObject());
      confetti->SetActive(false);
      auto* particles = confetti->AddComponent<eng::ParticleSystem>();
      particles->Main().playOnAwake = false;
      confetti->SetActive(true);
      cell->confetti = particles;
      calendar->streakDays.emplace_back(cell);
    }
    layout->dailyStreakCalendar = calendar;
    return layout;
  }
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
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
  }
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) names.push_back(request->requestedHook->clip()->Name());
      }
    }
    audio->StopAllAudio(false);
    return names;
  }
  Day_ZVM_Daily_Streak_Calendar* Today(Controller_ZVM_Daily_Streak_End_Game* screen) {
    return screen->currentlyDisplayedElement()->dailyStreakCalendar->streakDays[3].Get();
  }

  KVX::KVXTweenManager* tweens = nullptr;
  KVX::KVXTimerManager* timers = nullptr;
  GameAudio* audio = nullptr;
  streak_test_support::Inert_ZVM_Daily_Streak* streak = nullptr;
  eng::SceneObject* holder = nullptr;
  int done = 0;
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
  Run(1.3f);
  EXPECT_EQ(done, 0);
  Run(0.4f);  // 0.5 s in, 1 s of badge
  EXPECT_EQ(done, 1) << "before the 2.9 s check mark";
  EXPECT_EQ(Today(screen)->currentState, State::Empty);
}

TEST_F(StreakEndGameTest, ASeventhDayWithAFreezeOpensTheGiftThenTicksTheDayAndEnds) {
  Streak(7);
  ASSERT_TRUE(streak->pendingFreezeAward);
  streak->seenFreezePrompt = true;
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  Elements_ZVM_Daily_Streak_End_Game* shown = screen->currentlyDisplayedElement();
  EXPECT_EQ(Played(), std::vector<std::string>{"milestone"});
  EXPECT_EQ(shown->GetBadgeAnimationName(), "ani_daily_streak_reward_month");
  EXPECT_EQ(Today(screen)->currentState, State::Reward);
  Run(2.0f);
  EXPECT_EQ(done, 0) << "the badge clip does not end a rewarded screen";
  Run(1.45f);  // 0.5 + 2.9 s: the gift opens
  EXPECT_EQ(Played(), std::vector<std::string>{"gift"});
  EXPECT_FALSE(Today(screen)->confetti->IsPlaying());
  Run(0.9f);
  EXPECT_TRUE(Today(screen)->confetti->IsPlaying()) << "0.85 s later";
  Run(1.5f);
  EXPECT_EQ(Today(screen)->currentState, State::RewardCompleted);
  EXPECT_FALSE(streak->pendingFreezeAward);
  EXPECT_EQ(done, 1);
}

TEST_F(StreakEndGameTest, WithoutAManagerOrOnALayoutChangeTheScreenEnds) {
  Streak(5);
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  screen->HandleLayoutChanged(Layout());
  EXPECT_EQ(done, 1);
  Run(5.0f);
  EXPECT_EQ(done, 1) << "the cancelled steps do not end it again";
  eng::DestroyImmediate(streak->GetSceneObject());
  Controller_ZVM_Daily_Streak_End_Game* alone = Open();
  (void)alone;
  EXPECT_EQ(done, 2);
}

TEST_F(StreakEndGameTest, TheDoneCallbackMayDestroyTheScreen) {
  Streak(5);
  Controller_ZVM_Daily_Streak_End_Game* screen = Open();
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_End_Game> alive(screen);
  screen->viewDismissCallback = [screen] { eng::DestroyImmediate(screen->GetSceneObject()); };
  Run(4.0f);
  EXPECT_FALSE(alive);
}

}  // namespace streak_end_game_test
