// The daily challenge's month grid and day buttons over real engine objects: leading cells,
// month lengths, which days can be tapped and how they are marked, selection and the owner's
// callback, crown icons, and a calendar destroyed from its own callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/toggle.h"
#include "framework/services/kvx_i_time_provider.h"
#include "framework/services/kvx_server_time_manager.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/tests/idle_daily_challenge_game.h"
#include "meta/goals/daily_challenge/view_zvm_daily_challenges_calendar.h"
#include "testing/frame_driver.h"

namespace calendar_view_test {

using namespace ZVM::DailyChallenge;
using namespace ZVM::DailyChallenge::UI;
using Status = ZVMDailyChallengeDayStatus;
using rt::DateTime;

using CalendarManager = daily_challenge_test::IdleDailyChallengeGame;

// A clock not yet synchronised: it reports year 1.
class UnsetProvider : public KVX::KVXITimeProvider {
 public:
  DateTime currentTime() const override { return DateTime(); }
};

// Builds a manager, its archives and a calendar view out of engine objects, with the time fixed at
// 15 March 2024. The tests write statuses through the manager, call SelectDay to have a month
// drawn, and then look at the view's lists of spacers and day buttons. A button's index is its day
// of the month minus one, so index 14 is the 15th. Toggling a button plays the part of a tap.
class CalendarViewTest : public ::testing::Test {
 protected:
  // The order matters: the clock must exist before the manager is initialised with it, and the
  // archives pointer must be set before MakeCalendar hands it to the view.
  void SetUp() override {
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    rt::DateTime::SetFixedNow(DateTime(2024, 3, 15, 10, 0, 0, rt::DateTimeKind::Utc));
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    // A known server time: the manager sends no time request when the frames run.
    clock->SetServerTime(DateTime(2024, 3, 15, 10, 0, 0, rt::DateTimeKind::Local));
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<CalendarManager>();
    manager->Init(clock);
    // The archives belong to the manager, so this pointer gets a deleter that does nothing; a
    // normal one would delete a member of the manager. It also means that statuses written through
    // the manager are the ones the calendar reads. It is valid only as long as the manager lives.
    archives = std::shared_ptr<Archives_ZVM_Daily_Challenge>(&manager->archives(), [](auto*) {});
    calendar = MakeCalendar(clock);
  }
  void TearDown() override { rt::DateTime::SetClock(nullptr); }

  // Builds the calendar's object tree by hand and returns a view that is ready for SelectDay. The
  // provider is passed in so that a test can give the view a clock of its own.
  View_ZVM_Daily_Challenges_Calendar* MakeCalendar(KVX::KVXITimeProvider* provider) {
    eng::SceneObject* root = eng::SceneObject::Create("Calendar");
    // The day button template, kept inactive.
    eng::SceneObject* templ = eng::SceneObject::Create("Day", root);
    auto* day = templ->AddComponent<Icon_ZVM_Daily_Challenge_Day>();
    auto* background = templ->AddComponent<eng::Image>();
    day->SetTargetGraphic(background);
    // The extended-day colour is written over activeOffColor of this entry, and the crown test
    // compares it before and after.
    KVX::KVXToggleColorTarget target;
    target.graphic = background;
    target.activeOffColor = eng::Color(0.1f, 0.2f, 0.3f, 1.0f);
    day->colorTargets.push_back(target);
    day->label = eng::SceneObject::Create("Number", templ)->AddComponent<eng::Label>();
    day->crownImage =
        eng::SceneObject::Create("Crown", templ)->AddComponent<KVX::KVXHotSwapImage>();
    day->currentDayIndicator = eng::SceneObject::Create("Today", templ)->AddComponent<eng::Image>();
    templ->SetActive(false);
    auto* view = root->AddComponent<View_ZVM_Daily_Challenges_Calendar>();
    // The grid is a separate child beside the template, so the grid's children do not include the
    // template when cells are counted.
    eng::SceneObject* grid = eng::SceneObject::Create("Grid", root);
    view->calendarGrid = grid->AddComponent<eng::GridLayoutGroup>();
    grid->AddComponent<eng::ToggleGroup>();
    view->dayButtonTemplate = day;
    // Called last, once the grid and the button template are in place.
    view->Init(provider, archives);
    return view;
  }

  testing_support::FrameDriver driver;
  KVX::KVXServerTimeManager* clock = nullptr;
  CalendarManager* manager = nullptr;
  std::shared_ptr<Archives_ZVM_Daily_Challenge> archives;
  View_ZVM_Daily_Challenges_Calendar* calendar = nullptr;
};

// The number of leading cells is the weekday of the 1st, counted from Sunday as 0. 1 September
// 2024 is a Sunday (0), 1 June 2024 a Saturday (6), 1 February 2024 a Thursday (4) and 1 February
// 2023 a Wednesday (3).
TEST_F(CalendarViewTest, WeeksStartOnSundayAndEachMonthHasItsDays) {
  struct Case {
    DateTime day;
    std::size_t leading;
    std::size_t days;
  };
  for (const Case& c : {Case{DateTime(2024, 9, 10), 0, 30}, Case{DateTime(2024, 6, 10), 6, 30},
                        Case{DateTime(2024, 2, 10), 4, 29}, Case{DateTime(2023, 2, 10), 3, 28}}) {
    SCOPED_TRACE(c.day.ToString("yyyy-MM"));
    calendar->SelectDay(c.day);
    EXPECT_EQ(calendar->activeSpacers.size(), c.leading);
    EXPECT_EQ(calendar->activeCalendarDays.size(), c.days);
    EXPECT_EQ(calendar->activeCalendarDays.front()->DayOfMonth(), 1);
    // The shown cells in grid order: the spacers first, then the days.
    eng::Transform* grid = calendar->calendarGrid->GetTransform();
    std::vector<eng::SceneObject*> shown;
    for (int i = 0; i < grid->ChildCount(); ++i) {
      // Inactive children are passed over, so cells kept under the grid but not shown do not upset
      // the count.
      if (grid->GetChild(i)->GetSceneObject()->ActiveSelf())
        shown.push_back(grid->GetChild(i)->GetSceneObject());
    }
    // Must hold before the loop and the last check index into the list.
    ASSERT_EQ(shown.size(), c.leading + c.days);
    for (std::size_t i = 0; i < c.leading; ++i) EXPECT_EQ(shown[i]->Name(), "Empty Spacer Element");
    EXPECT_EQ(shown[c.leading], calendar->activeCalendarDays.front()->GetSceneObject());
  }
}

// Today is the 15th and the window reaches seven days further, to the 22nd. Days 1 to 22 can be
// tapped, and 23 to 31 can't.
TEST_F(CalendarViewTest, DaysUpToTodayAndTheExtendedWindowCanBeTapped) {
  manager->supportsExtendedFutureDays = true;
  // A day ahead that already has a crown stays tappable but is no longer marked as an extended
  // day, hence the exception for 17 below.
  manager->archives().SetStatusForDay(DateTime(2024, 3, 17), Status::CompletedOnTime);
  calendar->SelectDay(DateTime(2024, 3, 15));
  for (const auto& day : calendar->activeCalendarDays) {
    const int d = day->DayOfMonth();
    SCOPED_TRACE(d);
    EXPECT_EQ(day->IsInteractable(), d <= 22);
    EXPECT_EQ(day->IsExtendedFutureDay(), d >= 16 && d <= 22 && d != 17);
    EXPECT_EQ(day->IsCurrentDay(), d == 15);
  }
  // Without the window, nothing after today.
  manager->supportsExtendedFutureDays = false;
  // Going to February and back forces March to be built again. Choosing another day in the shown
  // month keeps its buttons, so the changed flag might not reach them.
  calendar->SelectDay(DateTime(2024, 2, 1));
  calendar->SelectDay(DateTime(2024, 3, 15));
  EXPECT_TRUE(calendar->activeCalendarDays[14]->IsInteractable());
  EXPECT_FALSE(calendar->activeCalendarDays[15]->IsInteractable());
  EXPECT_FALSE(calendar->activeCalendarDays[15]->IsExtendedFutureDay());
}

// With a clock that reports year 1, every day of March 2024 would lie in the future and none could
// be tapped. The view takes the selected day as today instead: the 10th is current and the 11th is
// already out of reach.
TEST_F(CalendarViewTest, AnUnsynchronisedClockTakesTheSelectedDayAsNow) {
  UnsetProvider unset;
  auto* view = MakeCalendar(&unset);
  view->SelectDay(DateTime(2024, 3, 10));
  EXPECT_TRUE(view->activeCalendarDays[9]->IsCurrentDay());
  EXPECT_TRUE(view->activeCalendarDays[9]->IsInteractable());
  EXPECT_FALSE(view->activeCalendarDays[10]->IsInteractable());
}

TEST_F(CalendarViewTest, SelectionSwitchesInTheMonthRebuildsForAnotherAndReportsOnlyNewTaps) {
  std::vector<DateTime> reported;
  // Collects the reported dates. SelectDay must not add to them, as the owner would otherwise be
  // told about its own choice.
  calendar->SetDaySelectedCallback([&](const DateTime& date) { reported.push_back(date); });
  calendar->SelectDay(DateTime(2024, 3, 5));
  driver.Tick();  // the buttons start
  EXPECT_TRUE(calendar->activeCalendarDays[4]->IsOn());
  // The object's address is kept to show that choosing the 8th in the same month reuses the
  // buttons.
  const eng::SceneObject* fifth = calendar->activeCalendarDays[4]->GetSceneObject();
  calendar->SelectDay(DateTime(2024, 3, 8));
  EXPECT_EQ(calendar->activeCalendarDays[4]->GetSceneObject(), fifth);  // not rebuilt
  EXPECT_TRUE(calendar->activeCalendarDays[7]->IsOn());
  EXPECT_FALSE(calendar->activeCalendarDays[4]->IsOn());
  EXPECT_TRUE(reported.empty());

  // Switching the selected day off and on again changes nothing for the owner, so no date is
  // reported.
  calendar->activeCalendarDays[7]->SetIsOn(false);
  calendar->activeCalendarDays[7]->SetIsOn(true);  // the selected day again
  EXPECT_TRUE(reported.empty());
  // Index 2 is 3 March, a day other than the selected 8th, so it is reported exactly once.
  calendar->activeCalendarDays[2]->SetIsOn(true);
  EXPECT_EQ(reported, std::vector<DateTime>{DateTime(2024, 3, 3)});

  // Another month does need new cells: February 2024 has 29, and its 8th day is switched on.
  calendar->SelectDay(DateTime(2024, 2, 8));
  EXPECT_EQ(calendar->activeCalendarDays.size(), 29u);
  EXPECT_TRUE(calendar->activeCalendarDays[7]->IsOn());
}

// A crown takes the place of the day number, so exactly one of the two is active on each button
// checked here. Attempted earns no crown and keeps the number.
TEST_F(CalendarViewTest, CrownsReplaceTheNumberAndTheExtendedColourRestoresExactly) {
  manager->archives().SetStatusForDay(DateTime(2024, 3, 3), Status::CompletedOnTime);
  manager->archives().SetStatusForDay(DateTime(2024, 3, 4), Status::Attempted);
  calendar->SelectDay(DateTime(2024, 3, 15));
  Icon_ZVM_Daily_Challenge_Day* jeweled = calendar->activeCalendarDays[2].Get();
  Icon_ZVM_Daily_Challenge_Day* started = calendar->activeCalendarDays[3].Get();
  EXPECT_TRUE(jeweled->crownImage->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(jeweled->label->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(started->crownImage->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(started->label->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(started->label->Text(), "4");

  manager->archives().SetStatusForDay(DateTime(2024, 3, 4), Status::CompletedLate);
  // Refresh updates the existing buttons: the pointer taken before it is used again right after.
  calendar->Refresh();
  EXPECT_TRUE(started->crownImage->GetSceneObject()->ActiveSelf());

  const eng::Color before = started->colorTargets[0].activeOffColor;
  started->SetIsExtendedFutureDay(true);
  EXPECT_EQ(started->colorTargets[0].activeOffColor, started->extendedFutureDayColor);
  // Setting the flag a second time must not save the replacement colour as the original. If it
  // did, clearing the flag would leave the day in the extended colour.
  started->SetIsExtendedFutureDay(true);
  started->SetIsExtendedFutureDay(false);
  EXPECT_EQ(started->colorTargets[0].activeOffColor, before);
}

// Covers what can go stale while the calendar is hidden: the statuses and the state of the
// buttons. Activating it again must redraw the month of the selected day without another
// SelectDay.
TEST_F(CalendarViewTest, ShowingTheCalendarAgainRedrawsTheSelectedMonthWithTodaysStatuses) {
  calendar->SelectDay(DateTime(2024, 3, 8));
  driver.Tick();  // the buttons start
  calendar->GetSceneObject()->SetActive(false);
  // While hidden: a crown is won and the selected day's button is switched off.
  manager->archives().SetStatusForDay(DateTime(2024, 3, 8), Status::CompletedOnTime);
  calendar->activeCalendarDays[7]->SetIsOn(false);
  // Writing a status alone doesn't redraw the button, so the number is still showing. That makes
  // the crown seen later the work of the reactivation.
  EXPECT_TRUE(calendar->activeCalendarDays[7]->label->GetSceneObject()->ActiveSelf());
  calendar->GetSceneObject()->SetActive(true);
  ASSERT_EQ(calendar->activeCalendarDays.size(), 31u);
  // The button is fetched anew, since reactivation may have replaced the one used above.
  Icon_ZVM_Daily_Challenge_Day* eighth = calendar->activeCalendarDays[7].Get();
  EXPECT_EQ(eighth->DayOfMonth(), 8);
  // The selected day wins over the toggle that was switched off while hidden.
  EXPECT_TRUE(eighth->IsOn());
  EXPECT_TRUE(eighth->crownImage->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(eighth->label->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(calendar->activeSpacers.size(), 5u);  // 1 March 2024 is a Friday
  EXPECT_EQ(calendar->selectedDay(), DateTime(2024, 3, 8));
}

// The callback runs inside SetIsOn of a button that belongs to the calendar, so the calendar and
// the button are destroyed while their own calls are still on the stack. Code that follows the
// callback must not touch their members.
TEST_F(CalendarViewTest, ACallbackThatDestroysTheCalendarIsSafe) {
  // Reads as false once the object is destroyed, which a raw pointer could not tell.
  const eng::ObjPtr<View_ZVM_Daily_Challenges_Calendar> alive(calendar);
  calendar->SelectDay(DateTime(2024, 3, 5));
  driver.Tick();  // the buttons start
  calendar->SetDaySelectedCallback(
      [this](const DateTime&) { eng::DestroyImmediate(calendar->GetSceneObject()); });
  // Index 1 is 2 March. It has to differ from the selected 5th, or no callback would be made.
  calendar->activeCalendarDays[1]->SetIsOn(true);
  EXPECT_FALSE(alive);
}

}  // namespace calendar_view_test
