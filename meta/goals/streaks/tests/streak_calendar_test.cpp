// The streak's week row, day cells, tracker and winning-sequence step over real engine objects
// and the tween manager: the previous week on a Sunday, the cells left for the animation, the
// gift days asked for the coming days, yesterday's cell, milestones, the tracker during and
// after the winning sequence, fades with their callbacks, and callbacks that destroy the cell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/goals/streaks/calendar_zvm_daily_streak.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/goals/streaks/tests/streak_test_support.h"
#include "testing/frame_driver.h"

namespace streak_calendar_test {

using namespace ZVM::Goals;
using State = Day_ZVM_Daily_Streak_Calendar::StreakDayState;
using rt::DateTime;

// Answers the calendar's gift question and logs the streak lengths it was asked about, in order.
// With giftAt at -1 no real streak length matches, so no gift is offered unless a test sets it.
class GiftStreak : public streak_test_support::Inert_ZVM_Daily_Streak {
 public:
  bool ShouldShowGiftBoxForStreak(int32_t argStreak) override {
    asked.push_back(argStreak);
    return argStreak == giftAt;
  }
  bool IsDoingWinningSequence() override { return inSequence; }
  std::vector<int32_t> asked;
  int32_t giftAt = -1;
  bool inSequence = false;
};

class StreakCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With UTC as the local zone a local date and its UTC date are the same, so the results don't
    // depend on the machine that runs the tests.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    streak = eng::SceneObject::Create("Streak")->AddComponent<GiftStreak>();
    calendar = MakeCalendar();
  }
  // Takes away the fixed time, which is global and would otherwise leak into later tests.
  void TearDown() override { rt::DateTime::SetClock(nullptr); }
  // The fixed clock is given a UTC time. The ticks can be carried over unchanged only because
  // SetUp made UTC the local zone.
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }

  static eng::CanvasGroup* Group(const char* name, eng::SceneObject* parent) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>();
    return object->AddComponent<eng::CanvasGroup>();
  }
  // Builds a row of seven cells, Sunday at index 0 and Saturday at index 6. Configure comes last
  // because the cells must be in the list by then. Calling this again gives fresh, unmarked cells
  // on the same streak data.
  Calendar_ZVM_Daily_Streak* MakeCalendar() {
    eng::SceneObject* root = eng::SceneObject::Create("Week");
    auto* week = root->AddComponent<Calendar_ZVM_Daily_Streak>();
    for (int i = 0; i < 7; ++i) {
      eng::SceneObject* object = eng::SceneObject::Create("Day" + std::to_string(i), root);
      object->AddComponent<eng::LayoutRect>();
      auto* cell = object->AddComponent<Day_ZVM_Daily_Streak_Calendar>();
      cell->checkMarkCanvas = Group("Check", object);
      cell->iceCubeCanvas = Group("Ice", object);
      cell->giftBoxCanvas = Group("Gift", object);
      cell->boxBackground = eng::SceneObject::Create("Background", object);
      cell->boxBackground->AddComponent<eng::Image>();
      week->streakDays.emplace_back(cell);
    }
    week->Configure();
    return week;
  }
  // Writes the days straight into the history, with none of the effects that logging a win may
  // have.
  void Win(std::initializer_list<DateTime> days) {
    for (const DateTime& d : days)
      streak->activityDates.insert(Manager_ZVM_Daily_Streak::ConvertDateToInt(d));
  }
  // Advances the tween manager in steps of 0.05 seconds, so 0.6 seconds takes about twelve
  // updates. Several small steps let a fade pass through values in between and its callback run in
  // the middle of the sequence.
  void RunTweens(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }
  std::vector<State> States() const {
    std::vector<State> states;
    for (const auto& day : calendar->streakDays) states.push_back(day->currentState);
    return states;
  }

  testing_support::FrameDriver driver;
  KVX::KVXTweenManager* tweens = nullptr;
  GiftStreak* streak = nullptr;
  Calendar_ZVM_Daily_Streak* calendar = nullptr;
};

// On a Sunday the row still shows the week that ended yesterday. For March 10 that is March 3 to
// 9, so the win on the 9th belongs to the last cell.
TEST_F(StreakCalendarTest,
       OnASundayThePreviousWeekShowsWithYesterdayLeftForTheAnimationOnlyWhenAsked) {
  SetNow(DateTime(2024, 3, 10, 9, 0, 0));  // Sunday
  Win({DateTime(2024, 3, 3), DateTime(2024, 3, 4), DateTime(2024, 3, 6), DateTime(2024, 3, 9)});
  // March 5 is a Tuesday, so the freeze has to appear at index 2, between the wins of the 4th and
  // the 6th.
  streak->freezeDates.insert(20240305);
  streak->giftAt = 1;  // never asked on a Sunday
  calendar->MarkPreviousCompletedStreakDays(1, false);
  EXPECT_EQ(States(),
            (std::vector<State>{State::Completed, State::Completed, State::Frozen, State::Completed,
                                State::Empty, State::Empty, State::Completed}));
  EXPECT_EQ(calendar->streakDays[2]->iceCubeCanvas->Alpha(), 1.0f);
  EXPECT_EQ(calendar->streakDays[0]->checkMarkCanvas->Alpha(), 1.0f);
  EXPECT_TRUE(streak->asked.empty()) << "no gift on the previous week";

  // A new row is needed because the cells of the first one are already marked and would hide what
  // the second call leaves empty.
  calendar = MakeCalendar();
  calendar->MarkPreviousCompletedStreakDays(1, true);
  EXPECT_EQ(calendar->streakDays[6]->currentState, State::Empty)
      << "Saturday waits for the animation";
  EXPECT_EQ(calendar->streakDays[6]->checkMarkCanvas->Alpha(), 0.0f);
  // Friday the 8th was never won, so it is empty for its own reason and not because of the
  // animation.
  EXPECT_EQ(calendar->streakDays[5]->currentState, State::Empty);
  EXPECT_EQ(calendar->streakDays[3]->currentState, State::Completed);
  // Yesterday is found by position, and on a Sunday that is the last cell of the displayed week.
  EXPECT_EQ(calendar->GetYesterdayDayPosition(),
            calendar->streakDays[6]->GetSceneObject()->GetComponent<eng::LayoutRect>());
}

TEST_F(StreakCalendarTest, TheComingDaysAskForTheirGiftFromTomorrowsStreak) {
  SetNow(DateTime(2024, 3, 6, 9, 0, 0));  // Wednesday, not won yet
  // March 2 is the Saturday of the week before. It counts towards the streak of four but has no
  // cell in this row, where only the 3rd to the 5th are marked.
  Win({DateTime(2024, 3, 2), DateTime(2024, 3, 3), DateTime(2024, 3, 4), DateTime(2024, 3, 5)});
  ASSERT_EQ(streak->GetCurrentStreak(), 4);
  streak->giftAt = 7;
  calendar->MarkPreviousCompletedStreakDays(0, false);
  // Today is not won yet, so its cell stands for a streak of 5 and the following cells for 6, 7
  // and 8. With giftAt at 7 the gift falls on Friday, index 5.
  EXPECT_EQ(streak->asked, (std::vector<int32_t>{5, 6, 7, 8}));
  EXPECT_EQ(States(),
            (std::vector<State>{State::Completed, State::Completed, State::Completed, State::Empty,
                                State::Empty, State::Reward, State::Empty}));
  // A reward cell replaces its background with the gift box, so the two must not be visible
  // together.
  EXPECT_FALSE(calendar->streakDays[5]->boxBackground->ActiveSelf());
  EXPECT_EQ(calendar->streakDays[5]->giftBoxCanvas->Alpha(), 1.0f);
  EXPECT_EQ(calendar->GetYesterdayDayPosition(),
            calendar->streakDays[2]->GetSceneObject()->GetComponent<eng::LayoutRect>());
}

TEST_F(StreakCalendarTest, TodaysWinFadesInItsCheckMarkAndThenCallsBack) {
  SetNow(DateTime(2024, 3, 6, 9, 0, 0));
  streak->LogDailyWinStreak(DateTime(2024, 3, 6), false, false);
  int done = 0;
  calendar->MarkCurrentCompletedStreakDay(true, [&] { ++done; });
  Day_ZVM_Daily_Streak_Calendar* today = calendar->streakDays[3].Get();
  // Wednesday is index 3. giftAt is still -1 here, so the state is reached without the gift
  // question being answered with yes.
  EXPECT_EQ(today->currentState, State::RewardCompleted);
  EXPECT_EQ(today->giftBoxCanvas->Alpha(), 1.0f);
  // The state and the gift box change at once, but the callback has to wait for the check mark's
  // fade.
  EXPECT_EQ(done, 0);
  RunTweens(0.6f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(today->checkMarkCanvas->Alpha(), 1.0f);
  // Clearing an empty or reward-completed cell runs no callback; a completed one fades out.
  today->ClearState(true, [&] { ++done; });
  EXPECT_EQ(done, 1);
  // Set without a fade and without a callback, so the cell is completed at once and the next call
  // has a check mark to fade out.
  today->SetState(State::Completed, false, nullptr);
  today->ClearState(true, [&] { ++done; });
  RunTweens(0.6f);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(today->checkMarkCanvas->Alpha(), 0.0f);
}

TEST_F(StreakCalendarTest, MilestonesAreTheListedStreaks) {
  // The last day of a leap year, so the longest run of 365 days goes back to January 2 and stays
  // within 2024.
  SetNow(DateTime(2024, 12, 31, 9, 0, 0));
  for (int streakLength : {7, 14, 21, 30, 50, 100, 365}) {
    SCOPED_TRACE(streakLength);
    // The runs all end today, so without clearing a shorter run could be lengthened by leftover
    // days.
    streak->activityDates.clear();
    for (int k = 0; k < streakLength; ++k) {
      streak->activityDates.insert(
          Manager_ZVM_Daily_Streak::ConvertDateToInt(DateTime(2024, 12, 31).AddDays(-k)));
    }
    // The lengths 21 and 50 are included as counterexamples: they look like milestones but must
    // not count as such.
    EXPECT_EQ(calendar->IsMilestone(), streakLength != 21 && streakLength != 50);
  }
}

TEST_F(StreakCalendarTest, TheTrackerShowsYesterdaysStreakDuringTheWinningSequence) {
  SetNow(DateTime(2024, 3, 6, 9, 0, 0));
  // Five days in a row up to today give a streak of 5. Without today's win it is 4, which is what
  // the tracker has to show while the winning sequence is running.
  Win({DateTime(2024, 3, 2), DateTime(2024, 3, 3), DateTime(2024, 3, 4), DateTime(2024, 3, 5),
       DateTime(2024, 3, 6)});
  eng::SceneObject* root = eng::SceneObject::Create("Tracker");
  auto* tracker = root->AddComponent<Tracker_ZVM_Daily_Streak_UI>();
  tracker->dailyStreakEarned = eng::SceneObject::Create("Earned", root);
  tracker->dailyStreakNotEarned = eng::SceneObject::Create("NotEarned", root);
  tracker->dailyStreakNumEarned = tracker->dailyStreakEarned->AddComponent<eng::Label>();
  tracker->dailyStreakNumNotEarned = tracker->dailyStreakNotEarned->AddComponent<eng::Label>();
  tracker->dailyStreakBtn =
      eng::SceneObject::Create("Button", root)->AddComponent<KVX::KVXButton>();
  streak->inSequence = true;
  tracker->ConfigureUITracker(true);
  EXPECT_EQ(tracker->dailyStreakNumNotEarned->Text(), "4");
  EXPECT_FALSE(tracker->dailyStreakEarned->ActiveSelf());
  EXPECT_TRUE(tracker->dailyStreakNotEarned->ActiveSelf());
  // The results screen's tracker always shows the earned look.
  tracker->ConfigureUITracker(false);
  EXPECT_TRUE(tracker->dailyStreakEarned->ActiveSelf());
  // After the end-of-game screen ran.
  streak->SetLastSeenWinAnimationsDay();
  tracker->ConfigureUITracker(true);
  // The sequence is still marked as running, so it is the recorded animation day that switches the
  // tracker from 4 to 5.
  EXPECT_EQ(tracker->dailyStreakNumEarned->Text(), "5");
  EXPECT_TRUE(tracker->dailyStreakEarned->ActiveSelf());
  EXPECT_FALSE(tracker->dailyStreakNotEarned->ActiveSelf());
  // The tracker has been configured three times by now; adding a handler each time would make one
  // click act three times.
  EXPECT_EQ(tracker->dailyStreakBtn->OnClick().ListenerCount(), 1)
      << "one click handler however often configured";
}

TEST_F(StreakCalendarTest, ACellDestroyedByItsFadeCallbackAndAStepWithoutTheShell) {
  Day_ZVM_Daily_Streak_Calendar* cell = calendar->streakDays[0].Get();
  const eng::ObjPtr<Day_ZVM_Daily_Streak_Calendar> alive(cell);
  // The cell is destroyed from inside its own fade's callback, so neither the cell nor the tween
  // may use it after the callback returns.
  cell->SetState(State::Frozen, true, [cell] { eng::DestroyImmediate(cell->GetSceneObject()); });
  RunTweens(1.2f);
  EXPECT_FALSE(alive);
  // A cell destroyed while its fade runs leaves the tween harmless.
  Day_ZVM_Daily_Streak_Calendar* other = calendar->streakDays[1].Get();
  int called = 0;
  other->SetState(State::Completed, true, [&] { ++called; });
  eng::DestroyImmediate(other->GetSceneObject());
  RunTweens(1.0f);
  // The callback is dropped along with the cell, even though enough time has passed for the fade
  // to end.
  EXPECT_EQ(called, 0);
  // Without the shell the step ends at once.
  Sequence_ZVM_Daily_Streak_Animation step;
  EXPECT_TRUE(step.canBeSkipped());
  EXPECT_FALSE(step.canBeAutoSkipped());
  int finished = 0;
  step.StartSequence([&] { ++finished; });
  // Checked right after the start, with no frame in between: a step that has no screen to wait for
  // must finish by itself, or the sequence would hang on it.
  EXPECT_EQ(finished, 1);
}

}  // namespace streak_calendar_test
