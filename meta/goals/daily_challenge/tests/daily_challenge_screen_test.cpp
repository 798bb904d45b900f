// The daily challenge screen over real engine objects with two layouts: month navigation and
// its refusals, the swipe, the selected day's details, the reminder switch through the
// in-process notification service, the total crowns, the first showing, the banner question,
// the themed background's crop, and screens destroyed from inside the host's callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button_visual_disable.h"
#include "meta/goals/daily_challenge/controller_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/tests/daily_challenge_texts.h"
#include "meta/goals/daily_challenge/view_zvm_daily_challenges_calendar.h"
#include "meta/goals/daily_challenge/view_zvm_trophy.h"
#include "testing/frame_driver.h"

namespace daily_challenge_screen_test {

using namespace ZVM::DailyChallenge;
using namespace ZVM::DailyChallenge::UI;
using Status = ZVMDailyChallengeDayStatus;
using rt::DateTime;
using Layout = KVX::KVXLayout;

// Stands in for the game's manager. Starting a game does nothing here, so a test sees a play only
// through the screen's play callback, and exactly one date, inProgress, counts as a started game.
class ScreenManager : public Manager_ZVM_Daily_Challenge {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override { return {1, 2, 3, 4, 5}; }
  std::string GetLargeNotificationIcon() override { return "icon"; }
  void PlayDailyChallengeGame(const DateTime&) override {}
  void DealNextBestDailyChallengeGame() override {}
  bool IsDailyChallengeInProgress(const DateTime& date) override { return date == inProgress; }
  DateTime inProgress;
};

// Resolves a key through the same localization lookup at run time, so the expectations compare
// translated text and hold no literal wording of their own.
std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// Creates a child object with a LayoutRect first and the wanted component second, and returns the
// component; callers get the object back through GetSceneObject. A null parent is allowed and is
// used for the theme object.
template <class T>
T* Part(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<T>();
}

// Holds one manager, one server clock and one in-process notification service per test. Open
// builds a screen on top of them, so whatever the first showing should depend on (crowns, flags,
// dates) has to be set before Open is called.
class DailyChallengeScreenTest : public daily_challenge_texts::TextsRun {
 protected:
  void SetUp() override {
    TextsRun::SetUp();
    // A static flag, so it is set for every test and not inherited from an earlier one.
    KVX::KVXAppSessionInfo::isFreshInstall = false;
    // With UTC as the local zone, the instant that SetNow fixes reads as the same wall time
    // locally, so 10:00 stays 10:00 whatever machine runs the test.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    SetNow(DateTime(2024, 3, 15, 10, 0, 0));
    // The swipe threshold scales with the density. At 320 dpi it is 80 units, which is why the
    // drags below use 30 as too short and 100 as long enough.
    eng::Screen::SetDpi(320);
    ui = eng::SceneObject::Create("UI")->AddComponent<recording_ui_manager::RecordingUIManager>();
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    // The server clock gets the same moment as the fixed device clock. They are separate sources,
    // so a test that moves the date has to move both.
    clock->SetServerTime(DateTime(2024, 3, 15, 10, 0, 0, rt::DateTimeKind::Local));
    notifications =
        eng::SceneObject::Create("Notifications")->AddComponent<KVX::KVXNotificationManager>();
    // The manager and the fixture share this service, so tests can script its permission answer
    // and read back its request counts and scheduled reminders.
    notifications->localNotificationService = service;
    service->systemEnabled = true;
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<ScreenManager>();
    manager->Init(clock);
    // Marks the menu as already seen so that Open does not trigger the first-showing help. Tests
    // about the first showing set it back to false before they open the screen.
    manager->hasViewedDailyChallengeMenu = true;
    // The archives live inside the manager, so this shared_ptr has a deleter that does nothing. It
    // satisfies the screen's Init signature without owning anything and is valid only as long as
    // the manager is.
    archives = std::shared_ptr<Archives_ZVM_Daily_Challenge>(&manager->archives(), [](auto*) {});
    holder = eng::SceneObject::Create("Templates");
    // Templates under an inactive parent are not active in the hierarchy. Tests must therefore
    // work on the screen's own instances, obtained through Layouts or currentlyDisplayedElement,
    // and not on these originals.
    holder->SetActive(false);
  }
  void TearDown() override {
    // Both the current layout and the clock are static, so a value left behind here would leak
    // into the next test.
    KVX::KVXUIManager::currentLayout = Layout();
    rt::DateTime::SetClock(nullptr);
  }
  // Keeps the ticks of the given local time and only relabels them as UTC, which is correct
  // because SetUp makes the local zone UTC. It does not touch the server clock.
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }

  // Assembles by hand what a layout prefab would hold, wiring each field the tests use. The two
  // templates differ only in orientation, so any difference between their instances comes from the
  // screen.
  Elements_ZVM_Daily_Challenge* LayoutTemplate(Layout::LayoutOrientations orientation) {
    eng::SceneObject* root = eng::SceneObject::Create("Layout", holder);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1500});
    auto* layout = root->AddComponent<Elements_ZVM_Daily_Challenge>();
    layout->_layoutType =
        Layout(Layout::LayoutDevices::Phone, orientation, Layout::LayoutAspectRatios::Any);
    layout->presentationTarget = root->GetComponent<eng::LayoutRect>();
    layout->_areBannerAdsSupported = true;
    // The calendar with its day button template.
    eng::SceneObject* calendarObject = eng::SceneObject::Create("Calendar", root);
    calendarObject->AddComponent<eng::LayoutRect>();
    eng::SceneObject* dayObject = eng::SceneObject::Create("Day", calendarObject);
    auto* day = dayObject->AddComponent<Icon_ZVM_Daily_Challenge_Day>();
    day->SetTargetGraphic(dayObject->AddComponent<eng::Image>());
    day->label = eng::SceneObject::Create("Number", dayObject)->AddComponent<eng::Label>();
    day->crownImage =
        eng::SceneObject::Create("Crown", dayObject)->AddComponent<KVX::KVXHotSwapImage>();
    day->currentDayIndicator =
        eng::SceneObject::Create("Today", dayObject)->AddComponent<eng::Image>();
    // The day object is only a pattern for the calendar's buttons, so it is switched off and does
    // not show up as an extra day.
    dayObject->SetActive(false);
    auto* calendar = calendarObject->AddComponent<View_ZVM_Daily_Challenges_Calendar>();
    eng::SceneObject* grid = eng::SceneObject::Create("Grid", calendarObject);
    calendar->calendarGrid = grid->AddComponent<eng::GridLayoutGroup>();
    grid->AddComponent<eng::ToggleGroup>();
    calendar->dayButtonTemplate = day;
    layout->calendar = calendar;
    // Month buttons that can look disabled.
    auto monthButton = [root](const char* name) {
      // The disabled look is a component beside the button, not the button's own state. A month
      // button that looks disabled can still be pressed, and the tests rely on that to reach the
      // refusal boxes.
      auto* button = Part<eng::Button>(name, root);
      auto* look = button->GetSceneObject()->AddComponent<KVX::KVXButtonVisualDisable>();
      look->SetTargetButton(button);
      return look;
    };
    layout->previousMonthButton = monthButton("Previous");
    layout->nextMonthButton = monthButton("Next");
    layout->draggableCalendarRegion = Part<Area_ZVM_Drag_Events>("DragArea", root);
    layout->headerLabel = Part<eng::Label>("Header", root);
    layout->totalCrownsEarnedLabel = Part<eng::Label>("TotalCrowns", root);
    layout->todayLabel = Part<eng::Label>("Today", root);
    layout->dateLabel = Part<eng::Label>("Date", root);
    layout->solvedStateLabel = Part<eng::Label>("Solved", root);
    // The two colours must differ, since colour is the only thing that tells a day solved on time
    // from one solved late; both show the same text.
    layout->solvedOnTimeLabelColor = eng::Color(1.0f, 0.8f, 0.0f, 1.0f);
    layout->unsolvedLabelColor = eng::Color(0.6f, 0.6f, 0.6f, 1.0f);
    layout->notificationsToggle = Part<eng::Toggle>("Reminders", root);
    auto* meter = Part<View_ZVM_Trophy_Meter>("Meter", root);
    meter->crownCountLabel = Part<eng::Label>("MeterCount", meter->GetSceneObject());
    meter->trophyRoomButton = Part<eng::Button>("TrophyRoom", meter->GetSceneObject());
    layout->trophyMeter = meter;
    // The screen shows or hides a play button through its parent object, so the button and its
    // label go together. The extended-day button below is built the same way.
    layout->playButtonParent = eng::SceneObject::Create("PlayParent", root);
    layout->playButton = Part<eng::Button>("Play", layout->playButtonParent.Get());
    layout->playButtonLabel = Part<eng::Label>("PlayLabel", layout->playButton->GetSceneObject());
    layout->extendedDayButtonParent = eng::SceneObject::Create("ExtendedParent", root);
    layout->extendedDayButton =
        Part<eng::Button>("Extended", layout->extendedDayButtonParent.Get());
    layout->extendedDayButtonLabel =
        Part<eng::Label>("ExtendedLabel", layout->extendedDayButton->GetSceneObject());
    layout->doneButton = Part<eng::Button>("Done", root);
    layout->helpButton = Part<eng::Button>("Help", root);
    return layout;
  }

  // Made and set up as the host does, March chosen, and shown.
  Controller_ZVM_Daily_Challenge* Open(bool show = true) {
    eng::SceneObject* object = eng::SceneObject::Create("DailyChallengeScreen");
    object->AddComponent<eng::LayoutRect>();
    auto* screen = object->AddComponent<Controller_ZVM_Daily_Challenge>();
    // Two layouts are supplied so that tests can check that a change made in one reaches the other
    // as well.
    screen->layoutPrefabs = {eng::ObjPtr<Elements_ZVM_Daily_Challenge>(
                                 LayoutTemplate(Layout::LayoutOrientations::Portrait)),
                             eng::ObjPtr<Elements_ZVM_Daily_Challenge>(
                                 LayoutTemplate(Layout::LayoutOrientations::Landscape))};
    const Layout portrait(Layout::LayoutDevices::Phone, Layout::LayoutOrientations::Portrait,
                          Layout::LayoutAspectRatios::Any);
    const Layout any(Layout::LayoutDevices::Any, Layout::LayoutOrientations::Any,
                     Layout::LayoutAspectRatios::Any);
    screen->Init(portrait, any, clock, archives);
    // The callbacks record into the fixture. A test that sets one of them again replaces the
    // recorder, whereas month listeners are added with += and sit side by side.
    screen->SetPlayButtonCallback([this](const DateTime& date) { played.push_back(date); });
    screen->SetDoneButtonCallback([this] { ++done; });
    screen->SetHelpButtonCallback([this] { ++help; });
    // Any day picks out the month. With the clock at 15 March the selection ends up on today, not
    // on the 1st passed here.
    screen->PopulateCalendar(DateTime(2024, 3, 1));
    // With show false the screen is fully set up but neither shown call has run, so a test can
    // make ViewWasShown itself and catch what happens inside it.
    if (show) {
      screen->ViewWillBeShown();
      screen->ViewWasShown();
    }
    driver.Tick();  // the day buttons start
    return screen;
  }
  // The returned pointers are plain copies and are valid only while the screen exists.
  static std::vector<Elements_ZVM_Daily_Challenge*> Layouts(
      Controller_ZVM_Daily_Challenge* screen) {
    std::vector<Elements_ZVM_Daily_Challenge*> all;
    for (const auto& entry : screen->GetInstancedLayouts()) all.push_back(entry.Get());
    return all;
  }
  // Sends a single drag event straight to the region with only its delta filled in. Successive
  // calls belong to the same gesture until EndDrag is called.
  static void Drag(Elements_ZVM_Daily_Challenge* layout, float dx, float dy) {
    eng::PointerEventData data;
    data.delta = {dx, dy};
    layout->draggableCalendarRegion->OnDrag(data);
  }
  static void EndDrag(Elements_ZVM_Daily_Challenge* layout) {
    eng::PointerEventData data;
    layout->draggableCalendarRegion->OnEndDrag(data);
  }
  // Sets every day from first to last inclusive, directly in the manager's archives, which are the
  // ones the screen reads. The status is late by default, so these crowns do not get the on-time
  // colour.
  void Crown(int year, int month, int first, int last, Status status = Status::CompletedLate) {
    for (int d = first; d <= last; ++d)
      manager->archives().SetStatusForDay(DateTime(year, month, d), status);
  }

  testing_support::FrameDriver driver;
  recording_ui_manager::RecordingUIManager* ui = nullptr;
  KVX::KVXServerTimeManager* clock = nullptr;
  KVX::KVXNotificationManager* notifications = nullptr;
  std::shared_ptr<KVX::KVXScriptedNotificationService> service =
      std::make_shared<KVX::KVXScriptedNotificationService>();
  ScreenManager* manager = nullptr;
  std::shared_ptr<Archives_ZVM_Daily_Challenge> archives;
  eng::SceneObject* holder = nullptr;
  std::vector<DateTime> played;
  int done = 0;
  int help = 0;
};

TEST_F(DailyChallengeScreenTest, MonthsChangeWithinTheViewableWindowInEveryLayout) {
  Controller_ZVM_Daily_Challenge* screen = Open();
  std::vector<DateTime> raised;
  // Collects each month change, so the test can check both the date that is raised and that a
  // refused move raises nothing.
  screen->onMonthSelected +=
      rt::Delegate<void(DateTime)>([&](DateTime month) { raised.push_back(month); });
  const auto layouts = Layouts(screen);
  ASSERT_EQ(layouts.size(), 2u);
  Elements_ZVM_Daily_Challenge* shown = screen->currentlyDisplayedElement();
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 3, 15));
  EXPECT_FALSE(shown->previousMonthButton->showDisabled());
  EXPECT_TRUE(shown->nextMonthButton->showDisabled());
  EXPECT_EQ(shown->headerLabel->Text(), KVX::Localization::KVXLocalization::GetMonthName(3, true));

  // To February: its latest uncrowned day, in both layouts.
  Crown(2024, 2, 29, 29);
  shown->previousMonthButton->targetButton()->Press();
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 2, 28));
  // The event carries the first day of the new month, not the day that was selected.
  EXPECT_EQ(raised, std::vector<DateTime>{DateTime(2024, 2, 1)});
  // The press came from the displayed layout only, yet selection, header and month buttons must
  // agree in both.
  for (auto* layout : layouts) {
    EXPECT_EQ(layout->selectedDay(), DateTime(2024, 2, 28));
    EXPECT_EQ(layout->headerLabel->Text(),
              KVX::Localization::KVXLocalization::GetMonthName(2, true));
    EXPECT_TRUE(layout->previousMonthButton->showDisabled());
    EXPECT_FALSE(layout->nextMonthButton->showDisabled());
  }
  EXPECT_TRUE(ui->boxes.empty());

  // January may not be viewed: the box, and nothing changes.
  shown->previousMonthButton->targetButton()->Press();
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 2, 28));
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].headerText, Text("ZVM_DAILY_CHALLENGES"));
  EXPECT_EQ(ui->boxes[0].bodyText, Text("ZVM_DAILY_CHALLENGE_NO_PAST_MONTH"));
  EXPECT_EQ(ui->boxes[0].button1Text, Text("ZVM_OK"));
  EXPECT_EQ(ui->boxes[0].button1Color, eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
  // Still one: the refused move raised no month event.
  EXPECT_EQ(raised.size(), 1u);

  // Back to March, whose next month is closed until the window reaches 1 April.
  shown->nextMonthButton->targetButton()->Press();
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 3, 15));
  shown->nextMonthButton->targetButton()->Press();
  EXPECT_EQ(ui->boxes.back().bodyText, Text("ZVM_DAILY_CHALLENGE_NO_FUTURE_MONTH"));
  manager->supportsExtendedFutureDays = true;
  // 15 March plus 16 days is 31 March, still inside the month, so April stays closed. Plus 17 days
  // is 1 April, and the next-month button opens.
  manager->numExtendedFutureDays = 16;
  // The window is changed on the manager behind the screen's back; selecting the same day again
  // makes the screen work out its month buttons anew.
  screen->SelectDay(DateTime(2024, 3, 15));
  EXPECT_TRUE(shown->nextMonthButton->showDisabled());
  manager->numExtendedFutureDays = 17;
  screen->SelectDay(DateTime(2024, 3, 15));
  EXPECT_FALSE(shown->nextMonthButton->showDisabled());
}

// With all 29 days crowned there is no uncrowned day to prefer, so the choice falls back to the
// end of the month.
TEST_F(DailyChallengeScreenTest, WithEveryFebruaryDayCrownedTheLastDayIsChosen) {
  Crown(2024, 2, 1, 29);
  Controller_ZVM_Daily_Challenge* screen = Open();
  screen->currentlyDisplayedElement()->previousMonthButton->targetButton()->Press();
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 2, 29));
}

TEST_F(DailyChallengeScreenTest, ASwipeChangesTheMonthOncePerDragPastTheDensityScaledThreshold) {
  Controller_ZVM_Daily_Challenge* screen = Open();
  Elements_ZVM_Daily_Challenge* shown = screen->currentlyDisplayedElement();
  Drag(shown, 30.0f, 0.0f);
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 3, 15)) << "30 units at 320 dpi is below 80";
  // 100 across is past the threshold, but 120 down is larger, so the movement counts as vertical.
  // Neither this nor the short drag uses up the gesture: the next event, with no EndDrag between,
  // still changes the month.
  Drag(shown, 100.0f, 120.0f);
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 3, 15)) << "more down than across";
  Drag(shown, 100.0f, 0.0f);
  EXPECT_EQ(screen->selectedDay().Month(), 2);
  // A leftward drag would lead on to March, but this gesture has already changed the month once,
  // so both events are ignored.
  Drag(shown, -100.0f, 0.0f);
  Drag(shown, -100.0f, 0.0f);
  EXPECT_EQ(screen->selectedDay().Month(), 2) << "one change per drag";
  // Ending the drag arms the region again, so the same leftward movement now works.
  EndDrag(shown);
  Drag(shown, -100.0f, 0.0f);
  EXPECT_EQ(screen->selectedDay(), DateTime(2024, 3, 15));
}

TEST_F(DailyChallengeScreenTest, TheSelectedDayShowsItsStateAndTheRightPlayButton) {
  Crown(2024, 3, 3, 3, Status::CompletedOnTime);
  Crown(2024, 3, 4, 4, Status::CompletedLate);
  manager->inProgress = DateTime(2024, 3, 5);
  // Without this the 16th, one day after today, would not be a playable future day and the last
  // case could not show the extended button.
  manager->supportsExtendedFutureDays = true;
  Controller_ZVM_Daily_Challenge* screen = Open();
  Elements_ZVM_Daily_Challenge* shown = screen->currentlyDisplayedElement();
  // The extended flag decides two things in the checks: which button parent is active and which
  // label carries the play text. The two parents are never active together.
  struct Case {
    DateTime day;
    const char* state;
    eng::Color color;
    const char* play;
    bool extended;
    bool todayShown;
  };
  const eng::Color jewel = shown->solvedOnTimeLabelColor;
  const eng::Color plain = shown->unsolvedLabelColor;
  // The 5th is unsolved but has a game in progress, so it offers a redeal just as the solved days
  // do. The 4th was solved late and so keeps the plain colour. Today and the 16th both show the
  // today label, with different texts that are checked after the loop.
  for (const Case& c :
       {Case{DateTime(2024, 3, 3), "ZVM_SOLVED", jewel, "ZVM_REDEAL", false, false},
        Case{DateTime(2024, 3, 4), "ZVM_SOLVED", plain, "ZVM_REDEAL", false, false},
        Case{DateTime(2024, 3, 5), "ZVM_UNSOLVED", plain, "ZVM_REDEAL", false, false},
        Case{DateTime(2024, 3, 15), "ZVM_UNSOLVED", plain, "ZVM_PLAY", false, true},
        Case{DateTime(2024, 3, 16), "ZVM_UNSOLVED", plain, "ZVM_PLAY", true, true}}) {
    SCOPED_TRACE(c.day.ToString("yyyy-MM-dd"));
    screen->SelectDay(c.day);
    for (auto* layout : Layouts(screen)) {
      EXPECT_EQ(layout->solvedStateLabel->Text(), Text(c.state));
      EXPECT_EQ(layout->solvedStateLabel->GetColor(), c.color);
      EXPECT_EQ(layout->playButtonParent->ActiveSelf(), !c.extended);
      EXPECT_EQ(layout->extendedDayButtonParent->ActiveSelf(), c.extended);
      EXPECT_EQ((c.extended ? layout->extendedDayButtonLabel : layout->playButtonLabel)->Text(),
                Text(c.play));
      EXPECT_EQ(layout->todayLabel->GetSceneObject()->ActiveSelf(), c.todayShown);
    }
  }
  // The loop ends on the 16th, which is still selected here, so these lines read the labels of a
  // future day.
  EXPECT_EQ(shown->todayLabel->Text(), Text("ZVM_DAILY_CHALLENGES_FUTURE"));
  EXPECT_EQ(shown->dateLabel->Text(),
            KVX::Localization::LocStringExtentions::Format(
                KVX::Localization::LocKeyFromName("KVX_MONTH_AND_DATE"),
                rt::u16::ToTitleCaseInvariant(
                    KVX::Localization::KVXLocalization::GetMonthAbbreviation(3)),
                "16"));
  // The extended button plays the selected day.
  shown->extendedDayButton->Press();
  // The list holds exactly one date, which also shows that selecting days in the loop started no
  // game.
  EXPECT_EQ(played, std::vector<DateTime>{DateTime(2024, 3, 16)});
  screen->SelectDay(DateTime(2024, 3, 15));
  EXPECT_EQ(shown->todayLabel->Text(), Text("ZVM_DAILY_CHALLENGES_TODAY"));
  shown->playButton->Press();
  EXPECT_EQ(played.back(), DateTime(2024, 3, 15));
}

TEST_F(DailyChallengeScreenTest,
       ARefusedReminderSwitchUnticksAndItsBoxTurnsRemindersOnWithoutAsking) {
  Controller_ZVM_Daily_Challenge* screen = Open();
  const auto layouts = Layouts(screen);
  // The service will refuse the permission, and this answer stays in force until it is changed
  // near the end of the test.
  service->permissionAnswer = false;
  // Switching the toggle in code goes through the same change handling as a tap, so it starts the
  // permission request.
  screen->currentlyDisplayedElement()->notificationsToggle->SetIsOn(true);
  EXPECT_EQ(service->permissionRequests, 1);
  EXPECT_FALSE(manager->notificationsEnabled);
  for (auto* layout : layouts) EXPECT_FALSE(layout->notificationsToggle->IsOn());
  ASSERT_EQ(ui->boxes.size(), 1u);
  // Copied, because running a box's action may add another box, and a reference into the vector
  // could then dangle.
  const KVX::KVXMessageBoxConfig box = ui->boxes[0];
  EXPECT_EQ(box.button1Color, eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(box.button2Color, eng::Color(0.0f, 1.0f, 0.0f, 1.0f));
  ASSERT_TRUE(box.button2Action);
  // The service would still refuse if asked, so reminders coming on here proves that this button
  // skips the request. It opens the settings page instead.
  box.button2Action();
  EXPECT_TRUE(manager->notificationsEnabled);
  EXPECT_EQ(service->permissionRequests, 1) << "no second request";
  EXPECT_EQ(service->settingsPageOpenings, 1);
  for (auto* layout : layouts) EXPECT_TRUE(layout->notificationsToggle->IsOn());
  EXPECT_FALSE(service->scheduled.empty());

  // Off: reminders off and cancelled, every layout unticked.
  screen->currentlyDisplayedElement()->notificationsToggle->SetIsOn(false);
  EXPECT_FALSE(manager->notificationsEnabled);
  EXPECT_TRUE(service->scheduled.empty());
  for (auto* layout : layouts) EXPECT_FALSE(layout->notificationsToggle->IsOn());

  // Allowed: ticked everywhere; a change from the manager unticks without a request.
  service->permissionAnswer = true;
  screen->currentlyDisplayedElement()->notificationsToggle->SetIsOn(true);
  EXPECT_TRUE(manager->notificationsEnabled);
  for (auto* layout : layouts) EXPECT_TRUE(layout->notificationsToggle->IsOn());
  // Notifications are switched off at system level. The manager notices when it verifies
  // eligibility and the toggles follow it. That untick must not start another request, so the
  // count stays at two: one refused and one allowed.
  service->systemEnabled = false;
  manager->VerifyNotificationsEligibility();
  for (auto* layout : layouts) EXPECT_FALSE(layout->notificationsToggle->IsOn());
  EXPECT_EQ(service->permissionRequests, 2);
}

TEST_F(DailyChallengeScreenTest, TheTotalCrownsUseTheCulturesGrouping) {
  // Crowns 1234 consecutive days, from 1 January 2020 to 18 May 2023. Four digits are needed for a
  // group separator to appear at all, and every one of these days lies before the months the
  // screen can view, so the total counts the whole archive.
  DateTime day(2020, 1, 1);
  for (int i = 0; i < 1234; ++i, day = day.AddDays(1))
    manager->archives().SetStatusForDay(day, Status::CompletedLate);
  Controller_ZVM_Daily_Challenge* screen = Open();
  for (auto* layout : Layouts(screen)) EXPECT_EQ(layout->totalCrownsEarnedLabel->Text(), ": 1,234");
}

TEST_F(DailyChallengeScreenTest, TheFirstShowingAsksForHelpAndLaterOnesForTheMonthEndWarning) {
  manager->hasViewedDailyChallengeMenu = false;
  int ftue = 0;
  manager->onFTUEDaily += rt::Delegate<void()>([&] { ++ftue; });
  // Late in March with only five crowned days the month-end warning is due, so an empty box list
  // after the first showing means that the help took its place.
  SetNow(DateTime(2024, 3, 24, 10, 0, 0));
  clock->SetServerTime(DateTime(2024, 3, 24, 10, 0, 0, rt::DateTimeKind::Local));
  Crown(2024, 3, 1, 5);
  Controller_ZVM_Daily_Challenge* screen = Open();
  EXPECT_EQ(help, 1);
  EXPECT_EQ(ftue, 1);
  EXPECT_TRUE(manager->hasViewedDailyChallengeMenu);
  EXPECT_TRUE(ui->boxes.empty());
  // A second showing of the same screen: the menu now counts as viewed, so the help count stays at
  // one and the warning appears.
  screen->ViewWillBeShown();
  screen->ViewWasShown();
  EXPECT_EQ(help, 1);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].headerText, Text("ZVM_DAILY_CHALLENGES_EXPIRATION_HEADER"));
}

TEST_F(DailyChallengeScreenTest, NoBannerOnATabletInLandscape) {
  Controller_ZVM_Daily_Challenge* screen = Open();
  // ShouldShowBannerAd reads the static current layout at each call, so changing it is enough and
  // the screen need not be rebuilt. TearDown resets it.
  KVX::KVXUIManager::currentLayout =
      Layout(Layout::LayoutDevices::Phone, Layout::LayoutOrientations::Landscape,
             Layout::LayoutAspectRatios::Any);
  EXPECT_TRUE(screen->ShouldShowBannerAd());
  KVX::KVXUIManager::currentLayout =
      Layout(Layout::LayoutDevices::Tablet, Layout::LayoutOrientations::Landscape,
             Layout::LayoutAspectRatios::Any);
  EXPECT_FALSE(screen->ShouldShowBannerAd());
  KVX::KVXUIManager::currentLayout =
      Layout(Layout::LayoutDevices::Tablet, Layout::LayoutOrientations::Portrait,
             Layout::LayoutAspectRatios::Any);
  EXPECT_TRUE(screen->ShouldShowBannerAd());
  // The same tablet in portrait was allowed just above, so the refusal here comes from the
  // layout's own flag alone.
  screen->currentlyDisplayedElement()->_areBannerAdsSupported = false;
  EXPECT_FALSE(screen->ShouldShowBannerAd());
}

TEST_F(DailyChallengeScreenTest, TheThemedBackgroundKeepsTheImagesShape) {
  manager->themes = std::make_shared<Config_ZVM_Daily_Challenge_Theme>();
  struct Case {
    eng::Vector2 size;
    eng::Rect uv;
  };
  // The numbers are those of a square image. A 200 by 100 area shows its full width and half its
  // height, centred at (1 - 0.5) / 2 = 0.25. A 100 by 400 area shows a quarter of the width,
  // centred at (1 - 0.25) / 2 = 0.375. The axis shown in full has an offset of 1.
  for (const Case& c : {Case{{200, 100}, eng::Rect(1.0f, 0.25f, 1.0f, 0.5f)},
                        Case{{100, 400}, eng::Rect(0.375f, 1.0f, 0.25f, 1.0f)}}) {
    auto* theme = Part<UI_ZVM_Themed_Daily_Challenge>("Theme", nullptr);
    auto* image = Part<eng::RawImage>("Background", theme->GetSceneObject());
    image->GetSceneObject()->GetComponent<eng::LayoutRect>()->SetSizeDelta(c.size);
    theme->background = image;
    theme->SetTheme(DateTime(2024, 3, 15));
    EXPECT_EQ(theme->loadedMonth(), DateTime(2024, 3, 1));
    // SetTheme only marks the crop as out of date; it is worked out on the next frame, so UvRect
    // must not be read before the tick.
    EXPECT_TRUE(theme->needsToUpdateUVs());
    driver.Tick();
    EXPECT_FALSE(theme->needsToUpdateUVs());
    EXPECT_EQ(image->UvRect(), c.uv);
    theme->SetTheme(DateTime(2024, 4, 2));
    EXPECT_EQ(theme->loadedMonth(), DateTime(2024, 4, 1));
    EXPECT_TRUE(theme->needsToUpdateUVs());
    // Called while the crop for April is still pending, and the image must be left with no
    // texture.
    theme->UnloadCurrentTheme();
    EXPECT_EQ(image->GetTexture(), nullptr);
  }
}

TEST_F(DailyChallengeScreenTest, HostCallbacksMayDestroyTheScreen) {
  // In each case arm puts the destroying callback into one of the screen's hooks and fire sets
  // that hook off. The screen is then gone while its own method is still on the call stack.
  struct Case {
    const char* name;
    std::function<void(Controller_ZVM_Daily_Challenge*, std::function<void()>)> arm;
    std::function<void(Controller_ZVM_Daily_Challenge*)> fire;
  };
  const std::vector<Case> cases{
      {"back", [](auto* s, auto kill) { s->SetDoneButtonCallback(kill); },
       [](auto* s) { EXPECT_TRUE(s->HandleBackButtonPressed()); }},
      {"done button", [](auto* s, auto kill) { s->SetDoneButtonCallback(kill); },
       [](auto* s) { s->currentlyDisplayedElement()->doneButton->Press(); }},
      {"play",
       [](auto* s, auto kill) { s->SetPlayButtonCallback([kill](const DateTime&) { kill(); }); },
       [](auto* s) { s->currentlyDisplayedElement()->playButton->Press(); }},
      {"month listener",
       [](auto* s, auto kill) {
         // The callable is captured by value, because the delegate outlives the call to arm that
         // created it.
         s->onMonthSelected += rt::Delegate<void(DateTime)>([kill](DateTime) { kill(); });
       },
       [](auto* s) {
         s->currentlyDisplayedElement()->previousMonthButton->targetButton()->Press();
       }},
      {"swipe",
       [](auto* s, auto kill) {
         s->onMonthSelected += rt::Delegate<void(DateTime)>([kill](DateTime) { kill(); });
       },
       [](auto* s) { Drag(Layouts(s)[1], 100.0f, 0.0f); }},
      {"trophy meter", [](auto* s, auto kill) { s->SetTrophyMeterButtonCallback(kill); },
       [](auto* s) { s->currentlyDisplayedElement()->trophyMeter->trophyRoomButton->Press(); }},
      {"first help", [](auto* s, auto kill) { s->SetHelpButtonCallback(kill); },
       [](auto* s) { s->ViewWasShown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again in each round because the manager is shared by all cases, and the help case fires
    // only when the menu has not been viewed.
    manager->hasViewedDailyChallengeMenu = false;
    Controller_ZVM_Daily_Challenge* screen = Open(false);
    // An ObjPtr tests false once its object is destroyed, which a raw pointer could not tell.
    const eng::ObjPtr<Controller_ZVM_Daily_Challenge> alive(screen);
    // DestroyImmediate takes effect before the callback returns, not at the end of the frame, so
    // any later use of the screen's members in the calling method would touch a dead object.
    c.arm(screen, [screen] { eng::DestroyImmediate(screen->GetSceneObject()); });
    c.fire(screen);
    EXPECT_FALSE(alive);
  }
}

}  // namespace daily_challenge_screen_test
