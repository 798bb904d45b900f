// Daily-goal reminders: the five notifications of a goal day, their refresh, the permission
// flow with the settings prompt, the system's own switch, and the opt-in prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/localization/loc_string.h"
#include "meta/goals/daily_goals/prompt_zvm_daily_goals_notification.h"
#include "meta/goals/daily_goals/tests/goals_manager_fixture.h"
#include "meta/shell/popups/elements_zvm_message_box.h"

namespace goal_reminders_test {

using namespace goals_manager_fixture;
using ZVM::Goals::Prompt_ZVM_Daily_Goals_Notification;
using ZVM::Shell::Elements_ZVM_Message_Box;

// Adds the reading side to the shared manager setup: the message box on top, the dates handed to
// the notification service and the expected body texts.
class GoalRemindersTest : public GoalsRun {
 public:
  // Settles first so that a box still waiting to open is on screen before it is looked up. Returns
  // null when no box is open, which callers use to ask whether one appeared.
  Elements_ZVM_Message_Box* Box() {
    Settle();
    auto* box = TopBox();
    return box != nullptr ? box->currentlyDisplayedElement() : nullptr;
  }
  std::vector<rt::DateTime> FireDates() const {
    std::vector<rt::DateTime> dates;
    for (const auto& n : service->scheduled) dates.push_back(n.fireDate);
    return dates;
  }
  // Reminder bodies take one text parameter. Filling it here the same way lets a test compare the
  // finished text rather than the raw format.
  static std::string Body(const char* key) {
    return KVX::Localization::LocStringExtentions::Format(KVX::Localization::LocKeyFromName(key),
                                                          std::string("Progression"));
  }
};

TEST_F(GoalRemindersTest, RemindersSetAtElevenAtNightFireAtEightOnTheFiveDaysAfter) {
  // Set on the field directly, which skips the permission flow, so the first update finds
  // reminders already on and schedules them by itself.
  goals->goalNotificationsEnabled = true;
  goals->DoFirstUpdate();
  ASSERT_EQ(service->scheduled.size(), 5u);
  // Counted from 10 March, the days are 1, 2, 3, 7 and 30 later, the last one crossing into April:
  // 10 March plus 30 days is 9 April. The hour is 20:00 on each, whatever the time of scheduling.
  EXPECT_EQ(FireDates(),
            (std::vector<rt::DateTime>{
                rt::DateTime(2027, 3, 11, 20, 0, 0), rt::DateTime(2027, 3, 12, 20, 0, 0),
                rt::DateTime(2027, 3, 13, 20, 0, 0), rt::DateTime(2027, 3, 17, 20, 0, 0),
                rt::DateTime(2027, 4, 9, 20, 0, 0)}));
  const char* bodies[] = {"ZVM_GOAL_NOTIFICATION_D1_BODY", "ZVM_GOAL_NOTIFICATION_D2_BODY",
                          "ZVM_GOAL_NOTIFICATION_D3_BODY", "ZVM_GOAL_NOTIFICATION_D7_BODY",
                          "ZVM_GOAL_NOTIFICATION_D30_BODY"};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& n = service->scheduled[i];
    // Codes run from 501 to 505 in the order of the days. The channel must list the same five, as
    // checked below.
    EXPECT_EQ(n.requestCode, 501 + static_cast<int32_t>(i));
    EXPECT_EQ(n.notificationID, -1);
    EXPECT_EQ(n.notificationChannelID, "GoalsNotificationChannelID");
    EXPECT_EQ(n.title, Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_TITLE"));
    EXPECT_EQ(n.body, Body(bodies[i]));
    EXPECT_EQ(n.actionTitle, Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_ACTION"));
    EXPECT_EQ(n.iconName, "Default_ic_stat_onesignal");
    EXPECT_EQ(n.badgeCount, 1);
    EXPECT_EQ(n.interval, KVX::KVXNotification::RepeatInterval::NoRepeat);
    EXPECT_EQ(n.userInfo, (std::map<std::string, std::string>{{"isNewGoalsReminder", "true"}}));
  }
  auto channel = service->Channel("GoalsNotificationChannelID");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->channelImportance(), 2);
  EXPECT_EQ(channel->channelName(), Text("ZVM_GOALS"));
  EXPECT_EQ(channel->channelDescription(), Text("ZVM_DAILY_GOALS"));
  EXPECT_EQ(channel->channelRequestCodes(), (std::vector<int32_t>{501, 502, 503, 504, 505}));

  // On the next morning the whole set moves by one day. The first reminder falls on 12 March
  // although 20:00 on the 11th is still ahead, and the last on 10 April. A count of five rather
  // than ten shows that the old set was removed first.
  SetNow(rt::DateTime(2027, 3, 11, 7, 30, 0));
  goals->RefreshGoalsIfNeeded(false);
  ASSERT_EQ(service->scheduled.size(), 5u) << "cancelled and scheduled again";
  EXPECT_EQ(service->scheduled[0].fireDate, rt::DateTime(2027, 3, 12, 20, 0, 0));
  EXPECT_EQ(service->scheduled[4].fireDate, rt::DateTime(2027, 4, 10, 20, 0, 0));
}

TEST_F(GoalRemindersTest, WithRemindersOffARefreshOnlyCancels) {
  goals->goalNotificationsEnabled = true;
  goals->DoFirstUpdate();
  // Turning reminders off must itself remove the five already scheduled; the refresh that follows
  // then has to leave the list empty instead of filling it again.
  goals->SetGoalNotificationsEnabled(false);
  EXPECT_TRUE(service->scheduled.empty());
  goals->RefreshNotifications();
  EXPECT_TRUE(service->scheduled.empty());
}

TEST_F(GoalRemindersTest, GrantedPermissionTurnsRemindersOnAndSchedulesThem) {
  goals->DoFirstUpdate();
  std::vector<bool> heard;
  goals->EnableDailyGoalNotifications([&](bool on) { heard.push_back(on); }, true);
  // Read without settling first: with an immediate answer from the service, the callback has
  // already run when the call returns.
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(goals->goalNotificationsEnabled);
  EXPECT_EQ(service->scheduled.size(), 5u);
  EXPECT_EQ(service->permissionRequests, 1);
}

TEST_F(GoalRemindersTest, RefusedPermissionLeavesRemindersOffAndItsPromptOpensTheSettingsPage) {
  auto warningImage = std::make_shared<eng::Texture2D>(3, 3);
  // Registered under the path that the box loads its picture from, so the image can be compared
  // with this very object.
  eng::AssetRegistry::RegisterBuiltIn("MessageBox_Images/Warning_img_messagebox", warningImage);
  goals->DoFirstUpdate();
  service->permissionAnswer = false;
  std::vector<bool> heard;
  goals->EnableDailyGoalNotifications([&](bool on) { heard.push_back(on); }, true);
  // The refusal leaves the setting off while the settings prompt is open; what happens next
  // depends on the button pressed there.
  EXPECT_FALSE(goals->goalNotificationsEnabled);
  Elements_ZVM_Message_Box* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->titleText->Text(), Text("ZVM_ALLOW_NOTIFICATIONS_TITLE"));
  EXPECT_EQ(box->mainImage->GetTexture(), warningImage);
  EXPECT_EQ(box->mainText->Text(), Text("ZVM_ALLOW_NOTIFICATIONS_MESSAGE"));
  EXPECT_EQ(box->button1->label->Text(), Text("ZVM_NO_THANKS"));
  EXPECT_EQ(box->button2->label->Text(), Text("ZVM_YES"));
  EXPECT_TRUE(heard.empty()) << "the answer waits for the box";
  box->OnButton2Clicked();
  Settle();
  EXPECT_TRUE(goals->goalNotificationsEnabled);
  EXPECT_EQ(service->settingsPageOpenings, 1);
  // The callback reports false even though the setting is now on. A caller that needs the final
  // setting has to read it from the manager and not take it from this answer.
  EXPECT_EQ(heard, std::vector<bool>{false}) << "the settings box still answers no";
}

TEST_F(GoalRemindersTest, NoThanksOnTheSettingsPromptRefreshesTheSettingsMenuOnly) {
  goals->DoFirstUpdate();
  service->permissionAnswer = false;
  std::vector<bool> heard;
  // The plain setter runs the same permission flow, so a refused request opens the settings prompt
  // here as well.
  goals->SetGoalNotificationsEnabled(true);
  Elements_ZVM_Message_Box* box = Box();
  ASSERT_NE(box, nullptr);
  box->OnButton1Clicked();
  Settle();
  EXPECT_FALSE(goals->goalNotificationsEnabled);
  EXPECT_EQ(service->settingsPageOpenings, 0);
  // The player had switched the setting on in the menu and it is off again, so the menu has to be
  // refreshed once to match.
  EXPECT_EQ(scene->ui->settingsRefreshes, 1);
}

TEST_F(GoalRemindersTest, NotificationsOffInTheSystemTurnTheSettingOffAtStartAndResume) {
  for (bool atResume : {false, true}) {
    SCOPED_TRACE(atResume ? "resume" : "start");
    // Each pass needs its own manager, since the first update of the previous one has already run.
    // The scene is shared, so its refresh counter is set back below.
    goals = MakeManager();
    goals->goalNotificationsEnabled = true;
    scene->ui->settingsRefreshes = 0;
    // For the start case the system switch is already off at the first update. For the resume case
    // it is on then and goes off later, so only OnAppResume can notice it.
    service->systemEnabled = atResume;
    goals->DoFirstUpdate();
    EXPECT_EQ(goals->goalNotificationsEnabled, atResume);
    if (atResume) {
      service->systemEnabled = false;
      goals->OnAppResume();
      EXPECT_FALSE(goals->goalNotificationsEnabled);
    }
    EXPECT_EQ(scene->ui->settingsRefreshes, 1);
  }
}

TEST_F(GoalRemindersTest, APermissionAnswerAfterTheManagerWentOnlyReachesTheCallback) {
  goals->DoFirstUpdate();
  service->answerLater = true;
  std::vector<bool> heard;
  goals->EnableDailyGoalNotifications([&](bool on) { heard.push_back(on); }, true);
  // The request is still open when its manager is destroyed. The late answer must not touch the
  // manager or schedule anything, but the caller still has to hear something, and that is false.
  eng::DestroyImmediate(goals->GetSceneObject());
  goals = nullptr;
  ASSERT_TRUE(service->Answer());
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(service->scheduled.empty());
}

class GoalPromptTest : public GoalRemindersTest {
 public:
  // Loads from an empty storage, so the prompt has been through loading with no saved keys, as for
  // a new player. The caller becomes a second owner of the prompt and must let go of it when a
  // test depends on its lifetime.
  std::shared_ptr<Prompt_ZVM_Daily_Goals_Notification> Prompt() {
    goals->DoFirstUpdate();
    KVX::KVXDictionaryStorage empty;
    goals->LoadMyData(&empty);
    return goals->notificationPrompt;
  }
};

TEST_F(GoalPromptTest, TheShowingRuleTable) {
  const rt::DateTime now(2027, 3, 10, 12, 0, 0);
  struct Case {
    const char* name;
    int32_t shown;
    bool remindersOn;
    rt::DateTime earliest;
    rt::DateTime last;
    bool shows;
  };
  // The limits are three showings and a gap of seven full days. Seven days minus an hour is
  // refused and exactly seven is allowed, so the gap is inclusive. One second before the earliest
  // date is still too early. A default date places no limit.
  const std::vector<Case> cases{
      {"new player", 0, false, rt::DateTime(), rt::DateTime(), true},
      {"shown three times", 3, false, rt::DateTime(), rt::DateTime(), false},
      {"shown twice, a week ago", 2, false, rt::DateTime(), now.AddDays(-7), true},
      {"6 days 23 hours", 1, false, rt::DateTime(), now.AddDays(-7).AddHours(1), false},
      {"exactly 7 days", 1, false, rt::DateTime(), now.AddDays(-7), true},
      {"reminders already on", 0, true, rt::DateTime(), rt::DateTime(), false},
      {"before the earliest date", 0, false, now.AddSeconds(1), rt::DateTime(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Prompt_ZVM_Daily_Goals_Notification::ShouldShow(c.shown, c.remindersOn, now,
                                                              c.earliest, c.last),
              c.shows);
  }
}

TEST_F(GoalPromptTest, ThreeShowingsThenNeverAndTheDateKeysAreSaved) {
  auto prompt = Prompt();
  int shown = 0;
  prompt->onPromptShown += rt::Delegate<void()>([&] { ++shown; });
  for (int week = 0; week < 5; ++week) {
    prompt->AttemptToShow(nullptr);
    Settle();
    // The prompt opens in the first three weeks only, so in the last two there is no box to close.
    if (Elements_ZVM_Message_Box* box = Box()) box->OnButton1Clicked();
    Settle();
    // Moves the clock by exactly the seven-day gap. With less, the gap and not the limit of three
    // would hold the prompt back.
    AddSeconds(7 * 86400.0);
  }
  EXPECT_EQ(shown, 3);
  KVX::KVXDictionaryStorage storage;
  goals->SaveMyData(&storage);
  EXPECT_EQ(storage.GetInt("Prompt_ZVM_Daily_Goals_NotificationNumTimesDisplayed"), 3);
  EXPECT_TRUE(storage.HasKey("Prompt_ZVM_Daily_Goals_NotificationLastTimeDisplayed"));
  EXPECT_TRUE(storage.HasKey("Prompt_ZVM_Daily_Goals_NotificationEarliestDisplayDate"));
}

TEST_F(GoalPromptTest, TheBoxAndItsAnswers) {
  struct Case {
    const char* name;
    int button;  // 0: back key
    bool permission;
    int accepted;
    int declined;
    bool remindersOn;
  };
  // The back key counts as a no. A yes with permission refused is neither accepted nor declined,
  // so the two counters do not add up to the number of showings.
  for (const Case& c :
       {Case{"no", 1, true, 0, 1, false}, Case{"back", 0, true, 0, 1, false},
        Case{"yes, granted", 2, true, 1, 0, true}, Case{"yes, refused", 2, false, 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    // A fresh manager brings a fresh prompt; otherwise the showing count and the seven-day gap of
    // the previous case would block this one.
    goals = MakeManager();
    auto prompt = Prompt();
    service->permissionAnswer = c.permission;
    int accepted = 0, declined = 0, closed = 0;
    prompt->onPromptAccepted += rt::Delegate<void()>([&] { ++accepted; });
    prompt->onPromptDeclined += rt::Delegate<void()>([&] { ++declined; });
    ASSERT_TRUE(prompt->AttemptToShow([&] { ++closed; }));
    Elements_ZVM_Message_Box* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->titleText->Text(), Text("ZVM_GOAL_NOTIFICATION_PROMPT_TITLE"));
    EXPECT_EQ(box->button1->label->Text(), Text("ZVM_GOAL_NOTIFICATION_PROMPT_NO"));
    EXPECT_EQ(box->button2->label->Text(), Text("ZVM_GOAL_NOTIFICATION_PROMPT_YES"));
    if (c.button == 1) box->OnButton1Clicked();
    if (c.button == 2) box->OnButton2Clicked();
    if (c.button == 0) scene->ui->OnAndroidBackButtonPressed();
    Settle();
    // A refused permission leaves the settings prompt open: close it.
    if (Elements_ZVM_Message_Box* settings = Box()) settings->OnButton1Clicked();
    Settle();
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(declined, c.declined);
    // The closing callback runs once on each path, including the one where a second box, the
    // settings prompt, follows the first.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(goals->goalNotificationsEnabled, c.remindersOn);
    EXPECT_EQ(prompt->numTimesDisplayed, 1);
  }
}

TEST_F(GoalPromptTest, TheEarliestDateNeverMovesEarlier) {
  auto prompt = Prompt();
  prompt->ForbidPromptUntilDate(rt::DateTime(2027, 5, 1));
  // An earlier date after a later one is ignored, so separate callers can each set a limit without
  // shortening another's.
  prompt->ForbidPromptUntilDate(rt::DateTime(2027, 4, 1));
  EXPECT_EQ(prompt->earliestDisplayDate, rt::DateTime(2027, 5, 1));
  EXPECT_FALSE(prompt->ShouldShow());
}

TEST_F(GoalPromptTest, AShownListenerThatDestroysTheManagerIsSafe) {
  auto prompt = Prompt();
  std::weak_ptr<Prompt_ZVM_Daily_Goals_Notification> weak = prompt;
  // Gives up the test's own share, so that the prompt can go away together with its manager inside
  // the callback.
  prompt.reset();
  eng::ObjPtr<TestGoals> alive(goals);
  weak.lock()->onPromptShown += rt::Delegate<void()>([&] {
    if (alive) eng::DestroyImmediate(alive->GetSceneObject());
  });
  // The pointer from lock() keeps the prompt alive through the call, although its listener
  // destroys the manager halfway. The showing still reports true.
  EXPECT_TRUE(weak.lock()->AttemptToShow(nullptr));
  EXPECT_FALSE(alive);
  goals = nullptr;
  Settle();
  EXPECT_TRUE(weak.expired());
}

}  // namespace goal_reminders_test
