// The streak hub over real engine objects, the tween and timer managers: the play-menu view of
// the week and freezes, the start-up view on a Sunday after a frozen Saturday with the freeze
// flying onto Saturday after 1.5 s, the days to the next freeze, and a close that destroys it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/goals/daily_challenge/tests/daily_challenge_texts.h"
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_hub.h"
#include "meta/goals/streaks/tests/streak_test_support.h"

namespace streak_hub_test {

using namespace ZVM::Goals;
using State = Day_ZVM_Daily_Streak_Calendar::StreakDayState;
using rt::DateTime;
using Layout = KVX::KVXLayout;

// Returns the added component; its rect is sized first, so layout fields and cells can be filled
// in one expression.
template <class T>
T* Part(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  return object->AddComponent<T>();
}

// Runs on the text fixture because most checks read finished label texts. A test fixes the day
// with SetNow, fills in wins and freezes, and then opens the hub, which works out its view from
// them as it is shown.
class StreakHubTest : public daily_challenge_texts::TextsRun {
 protected:
  // The number replaces {0}. One day and several days have separate entries, so the wrong choice
  // shows up as a wrong text.
  std::vector<std::pair<std::string, std::string>> MoreEntries() const override {
    return {{"ZVM_DAILY_STREAK_HUB_DAY_STREAK", "Day streak"},
            {"ZVM_DAILY_STREAK_HUB_DAY_STREAK_PROTECTED", "Streak protected"},
            {"ZVM_DAILY_STREAK_NEXT_EARNED", "Next freeze in {0} day"},
            {"ZVM_DAILY_STREAK_NEXT_EARNED_PLURAL", "Next freeze in {0} days"},
            {"ZVM_DAILY_STREAK_NEXT_EARNED_MAX", "Freezes full; next in {0}"}};
  }
  void SetUp() override {
    // The base set-up comes first, so the texts are in place before anything is created that might
    // read them.
    TextsRun::SetUp();
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    streak = eng::SceneObject::Create("Streak")
                 ->AddComponent<streak_test_support::Inert_ZVM_Daily_Streak>();
    streak->defaultStreakRewardFrequency = 7;
    // Turns the bonus day off, so the schedule below decides the next freeze unless a case changes
    // it.
    streak->defaultBonusFreezeOffset = -1;
    streak->streakFreezeInventory->Configure(7, 6, 3, 1);  // unlock at 3, then 6, 13, ...
    holder = eng::SceneObject::Create("Templates");
    holder->SetActive(false);
  }
  void TearDown() override { rt::DateTime::SetClock(nullptr); }
  // Takes a local time and stores the same clock reading as UTC, which is correct because SetUp
  // makes UTC the local zone. There is no default time, so each test calls this before it opens
  // the hub.
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }
  // The days won, the last of them at noon.
  void Win(std::initializer_list<DateTime> days) {
    // Writes the wins straight into the manager's data instead of logging them, so no freeze is
    // awarded on the way. The last win date comes from the last entry and not from the latest one,
    // so lists must be in ascending order.
    for (const DateTime& d : days) {
      streak->activityDates.insert(Manager_ZVM_Daily_Streak::ConvertDateToInt(d));
      streak->lastWinDate = DateTime(d.Year(), d.Month(), d.Day(), 12, 0, 0);
    }
  }

  Elements_ZVM_Daily_Streak_Hub* LayoutTemplate() {
    eng::SceneObject* root = eng::SceneObject::Create("HubLayout", holder);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1400});
    auto* layout = root->AddComponent<Elements_ZVM_Daily_Streak_Hub>();
    layout->dailyStreakEarned = eng::SceneObject::Create("Earned", root);
    layout->dailyStreakNotEarned = eng::SceneObject::Create("NotEarned", root);
    layout->dailyStreakNumEarned = Part<eng::Label>("NumEarned", layout->dailyStreakEarned.Get());
    layout->dailyStreakNumNotEarned =
        Part<eng::Label>("NumNotEarned", layout->dailyStreakNotEarned.Get());
    layout->closeBtn = Part<KVX::KVXButton>("Close", root);
    layout->textDayStreakCollected = Part<eng::Label>("Collected", root);
    layout->textDayStreakUnCollected = Part<eng::Label>("UnCollected", root);
    layout->freezesUsed = Part<eng::Label>("FreezesUsed", root);
    layout->nextEarnedFreeze = Part<eng::Label>("NextFreeze", root);
    layout->freezeBox = eng::SceneObject::Create("FreezeBox", root);
    layout->freezeIcon = Part<eng::Image>("FreezeIcon", root)->GetSceneObject();
    eng::SceneObject* week = eng::SceneObject::Create("Week", root);
    auto* calendar = week->AddComponent<Calendar_ZVM_Daily_Streak>();
    for (int i = 0; i < 7; ++i) {
      auto* cell = Part<Day_ZVM_Daily_Streak_Calendar>("Day", week);
      // The cells are 100 apart, from 0 for Sunday to 600 for Saturday, so the freeze has a
      // distinct place to fly to.
      cell->GetSceneObject()->GetComponent<eng::LayoutRect>()->SetAnchoredPosition(
          {static_cast<float>(100 * i), 0});
      cell->checkMarkCanvas = Part<eng::CanvasGroup>("Check", cell->GetSceneObject());
      cell->iceCubeCanvas = Part<eng::CanvasGroup>("Ice", cell->GetSceneObject());
      cell->giftBoxCanvas = Part<eng::CanvasGroup>("Gift", cell->GetSceneObject());
      calendar->streakDays.emplace_back(cell);
    }
    layout->dailyStreakCalendar = calendar;
    return layout;
  }
  // Calls both show steps, before and after the view appears, as the start-up sequence needs the
  // view to be fully shown. The template must be set before Init, and the entry point before the
  // first show step.
  Controller_ZVM_Daily_Streak_Hub* Open(DailyStreakHubEntryPoint entry) {
    eng::SceneObject* object = eng::SceneObject::Create("Hub");
    object->AddComponent<eng::LayoutRect>();
    auto* hub = object->AddComponent<Controller_ZVM_Daily_Streak_Hub>();
    hub->layoutPrefabs = {eng::ObjPtr<Elements_ZVM_Daily_Streak_Hub>(LayoutTemplate())};
    hub->Init(Layout(), Layout());
    hub->Configure(entry, [this] { ++closed; });
    hub->ViewWillBeShown();
    hub->ViewWasShown();
    return hub;
  }
  // Rounds a duration up to whole steps of 0.05 s without any real waiting; float rounding may add
  // a step at exact multiples.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
  }

  KVX::KVXTweenManager* tweens = nullptr;
  KVX::KVXTimerManager* timers = nullptr;
  streak_test_support::Inert_ZVM_Daily_Streak* streak = nullptr;
  eng::SceneObject* holder = nullptr;
  int closed = 0;
};

TEST_F(StreakHubTest, FromThePlayMenuTheWeekAndTheFreezesShowWithoutAFlight) {
  SetNow(DateTime(2024, 3, 6, 9, 0, 0));  // Wednesday
  Win({DateTime(2024, 3, 4), DateTime(2024, 3, 5), DateTime(2024, 3, 6)});
  streak->streakFreezeInventory->freezesAvailable = 1;
  // Set beforehand so that the check below proves that opening the hub clears it.
  streak->showUiTrackerBadge = true;
  Controller_ZVM_Daily_Streak_Hub* hub = Open(DailyStreakHubEntryPoint::PlayMenu);
  Elements_ZVM_Daily_Streak_Hub* shown = hub->currentlyDisplayedElement();
  EXPECT_EQ(shown->freezesUsed->Text(), "1/2");
  EXPECT_EQ(shown->dailyStreakNumEarned->Text(), "3");
  EXPECT_TRUE(shown->dailyStreakEarned->ActiveSelf());
  EXPECT_EQ(shown->textDayStreakCollected->Text(), "Day streak");
  EXPECT_EQ(shown->dailyStreakCalendar->streakDays[3]->currentState, State::Completed);
  EXPECT_FALSE(streak->showUiTrackerBadge);
  // Longer than the 1.5 s wait of the start-up view, so a flight started by mistake would be seen.
  Run(2.0f);
  EXPECT_EQ(shown->flyingFreeze.Get(), nullptr);
}

TEST_F(StreakHubTest, AtStartUpOnASundayTheFreezeFliesOntoSaturday) {
  SetNow(DateTime(2024, 3, 10, 9, 0, 0));  // Sunday
  // Thursday and Friday are won, Saturday is covered by a freeze and Sunday is still open, so the
  // streak survives through the freeze.
  Win({DateTime(2024, 3, 7), DateTime(2024, 3, 8)});
  streak->freezeDates.insert(20240309);
  streak->streakFreezeInventory->freezesAvailable = 0;  // spent on Saturday
  Controller_ZVM_Daily_Streak_Hub* hub = Open(DailyStreakHubEntryPoint::Opening);
  Elements_ZVM_Daily_Streak_Hub* shown = hub->currentlyDisplayedElement();
  Calendar_ZVM_Daily_Streak* week = shown->dailyStreakCalendar.Get();
  // On a Sunday the hub still shows the week of 3 to 9 March, so index 5 is Friday the 8th and
  // index 6 is Saturday the 9th.
  EXPECT_EQ(week->streakDays[5]->currentState, State::Completed) << "Friday of the previous week";
  EXPECT_EQ(week->streakDays[6]->currentState, State::Empty) << "Saturday waits for the freeze";
  // None is left in the inventory, but the view starts from the count before Saturday's freeze was
  // spent: 0 + 1 of 2. It drops to 0/2 with the flight.
  EXPECT_EQ(shown->freezesUsed->Text(), "1/2") << "before yesterday's freeze";
  EXPECT_EQ(shown->textDayStreakUnCollected->Text(), "Streak protected");
  EXPECT_FALSE(shown->nextEarnedFreeze->Enabled());
  Run(1.4f);
  EXPECT_EQ(shown->flyingFreeze.Get(), nullptr) << "waits 1.5 s";
  // The two runs add up to about 1.6 s, just past the 1.5 s wait.
  Run(0.2f);
  ASSERT_NE(shown->flyingFreeze.Get(), nullptr);
  Run(1.5f);
  EXPECT_EQ(week->streakDays[6]->currentState, State::Frozen);
  EXPECT_EQ(shown->freezesUsed->Text(), "0/2") << "the pulse shows the count now";
}

// The freeze's scale-up follows the layout's curve: a curve that jumps to its end at once has
// the copy at its full size early in the scale-up, where a linear one would have it near 1.
TEST_F(StreakHubTest, TheFreezeScalesUpAlongTheLayoutsCurve) {
  SetNow(DateTime(2024, 3, 10, 9, 0, 0));  // Sunday
  Win({DateTime(2024, 3, 7), DateTime(2024, 3, 8)});
  streak->freezeDates.insert(20240309);
  streak->streakFreezeInventory->freezesAvailable = 0;
  Controller_ZVM_Daily_Streak_Hub* hub = Open(DailyStreakHubEntryPoint::Opening);
  Elements_ZVM_Daily_Streak_Hub* shown = hub->currentlyDisplayedElement();
  // Changed on the displayed layout after opening but before the 1.5 s wait is over, so the flight
  // finds the new values when it starts. The curve has the value 1 from its first moment on.
  shown->scaleUpCurve =
      std::make_shared<const eng::AnimationCurve>(eng::AnimationCurve::Constant(0, 1, 1.0f));
  shown->scaleUpDuration = 1.0f;
  // Keeps the scale-down far from the moment of the check, so it cannot affect the measured size.
  shown->scaleDownDelay = 5.0f;
  Run(1.55f);
  eng::SceneObject* copy = shown->flyingFreeze.Get();
  ASSERT_NE(copy, nullptr);
  // About a tenth of the 1 s scale-up, where a linear curve would still be close to the starting
  // size.
  Run(0.1f);
  EXPECT_NEAR(copy->GetTransform()->LocalScale().x, shown->scaleUpScale.x, 0.01f);
}

TEST_F(StreakHubTest, TheDaysToTheNextFreeze) {
  struct Case {
    const char* name;
    bool wonToday;
    int bonusOffset;
    int unlock;
    int scheduleOffset;
    std::string text;
  };
  // The streak is 4 in every case. If today is won, the count starts from 4, so a freeze at 6 is 2
  // days away. If not, today's win will make it 5, which leaves 1 day. A bonus day at 5 comes
  // before the scheduled 6 and wins. With both offsets at -1 there is no next freeze, and the text
  // is empty.
  const std::vector<Case> cases{
      {"won, next at 6", true, -1, 3, 6, "Next freeze in 2 days"},
      {"not won, next at 6", false, -1, 3, 6, "Next freeze in 1 day"},
      {"a nearer bonus day at 5", true, 5, 3, 6, "Next freeze in 1 day"},
      {"both off past the unlock", true, -1, 3, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(DateTime(2024, 3, 8, 9, 0, 0));
    // The manager is shared by all cases, so the wins of the previous one have to go first.
    streak->activityDates.clear();
    Win({DateTime(2024, 3, 4), DateTime(2024, 3, 5), DateTime(2024, 3, 6), DateTime(2024, 3, 7)});
    if (c.wonToday) Win({DateTime(2024, 3, 8)});
    // A streak of 4 either way: drop Monday when today is won.
    if (c.wonToday) streak->activityDates.erase(20240304);
    // Guards the premise of the expected texts, which are worked out from a streak of 4.
    ASSERT_EQ(streak->GetCurrentStreak(), 4);
    streak->defaultBonusFreezeOffset = c.bonusOffset;
    streak->streakFreezeInventory->Configure(7, c.scheduleOffset, c.unlock, 1);
    Controller_ZVM_Daily_Streak_Hub* hub = Open(DailyStreakHubEntryPoint::PlayMenu);
    EXPECT_EQ(hub->currentlyDisplayedElement()->nextEarnedFreeze->Text(), c.text);
  }
}

TEST_F(StreakHubTest, TheCloseButtonMayDestroyTheHub) {
  SetNow(DateTime(2024, 3, 6, 9, 0, 0));
  Controller_ZVM_Daily_Streak_Hub* hub = Open(DailyStreakHubEntryPoint::Opening);
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_Hub> alive(hub);
  // Runs from inside the button press, so the hub is destroyed while its own close handling is
  // still on the call stack.
  hub->onViewDismissed = [hub] { eng::DestroyImmediate(hub->GetSceneObject()); };
  hub->currentlyDisplayedElement()->closeBtn->Press();
  // Checked without running any time: the close takes effect within the press itself.
  EXPECT_FALSE(alive);
  Run(2.0f);  // the start-up timer of a destroyed hub does nothing
}

}  // namespace streak_hub_test
