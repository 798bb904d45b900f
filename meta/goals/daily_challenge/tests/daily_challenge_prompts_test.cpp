// The daily challenge's three message-box flows on the framework UI manager that records the
// boxes it is asked for: the intro invitation, the reminder prompt and the in-game reminder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/services/tests/recording_ui_manager.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "testing/frame_driver.h"

namespace daily_challenge_prompts_test {

using namespace ZVM::DailyChallenge;
using Status = ZVMDailyChallengeDayStatus;
using rt::DateTime;

// Stands in for the game side of the manager. It records the deals and plays the message-box
// buttons ask for, and supplies five request codes, the number the reminder schedule needs before
// it books anything.
class PromptManager : public Manager_ZVM_Daily_Challenge {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override { return {11, 12, 13, 14, 15}; }
  std::string GetLargeNotificationIcon() override { return "icon"; }
  void PlayDailyChallengeGame(const DateTime& date) override { played.push_back(date); }
  void DealNextBestDailyChallengeGame() override { ++bestDeals; }
  bool IsDailyChallengeInProgress(const DateTime&) override { return false; }
  std::vector<DateTime> played;
  int bestDeals = 0;
};

// Looks the text up at run time through the same localization the prompts use, so an expectation
// holds for whatever wording is loaded and fails only when a prompt picks another key.
std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

class DailyChallengePromptsTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    // Local time is made equal to UTC. SetNow depends on this, because it passes local ticks off
    // as UTC ticks without converting them.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    SetNow(DateTime(2024, 5, 1, 9, 0, 0));
    ui = eng::SceneObject::Create("UI")->AddComponent<recording_ui_manager::RecordingUIManager>();
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    auto* notifications =
        eng::SceneObject::Create("Notifications")->AddComponent<KVX::KVXNotificationManager>();
    // The scripted service has to be in place before Init, which registers the reminder channel
    // with it.
    notifications->localNotificationService = service;
    service->systemEnabled = true;
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<PromptManager>();
    KVX::KVXDictionaryStorage none;
    // Loading from an empty storage gives the prompts their starting values. The intro's next show
    // time then becomes the current UTC time, so the clock has to be fixed before this line.
    manager->LoadMyData(&none);
    manager->Init(clock);
  }
  // The fixed clock is static and would otherwise carry over into tests that run later in the same
  // process.
  void TearDown() override { rt::DateTime::SetClock(nullptr); }
  // Keeps the ticks and changes only the kind, so 9:00 local becomes 9:00 UTC.
  static void SetNow(const DateTime& local) {
    rt::DateTime::SetFixedNow(DateTime(local.Ticks(), rt::DateTimeKind::Utc));
  }
  // Subscribes a fresh counter and returns its index in counters, so three calls on a new fixture
  // give 0, 1 and 2. The delegate shares ownership of the integer, which keeps it valid when the
  // vector grows or the fixture's copy goes first.
  int Count(KVX::KVXEvent<>& event) {
    auto counter = std::make_shared<int>(0);
    event += rt::Delegate<void()>([counter] { ++*counter; });
    counters.push_back(counter);
    return static_cast<int>(counters.size()) - 1;
  }

  testing_support::FrameDriver driver;
  std::shared_ptr<KVX::KVXScriptedNotificationService> service =
      std::make_shared<KVX::KVXScriptedNotificationService>();
  // These point at components attached to scene objects. The fixture holds plain pointers and does
  // not delete them.
  recording_ui_manager::RecordingUIManager* ui = nullptr;
  KVX::KVXServerTimeManager* clock = nullptr;
  PromptManager* manager = nullptr;
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(DailyChallengePromptsTest, TheIntroInvitesWinnersWhoNeverStartedAChallengeOnceAWeek) {
  const int shown = Count(manager->onIntroPromptShown);
  const int play = Count(manager->onIntroPromptPlay);
  const int dismissed = Count(manager->onIntroPromptDismiss);
  // The argument has a lower bound of three: 2 is refused and leaves no box behind, while 3 is
  // accepted at the same moment.
  EXPECT_FALSE(manager->introPrompt.AttemptToShowDailyChallengeIntroPrompt(2));
  EXPECT_TRUE(ui->boxes.empty());
  ASSERT_TRUE(manager->introPrompt.AttemptToShowDailyChallengeIntroPrompt(3));
  ASSERT_EQ(ui->boxes.size(), 1u);
  // This refers into ui->boxes, so it is good only until another box is recorded. Its last use
  // comes before the second prompt below.
  const KVX::KVXMessageBoxConfig& box = ui->boxes[0];
  EXPECT_EQ(box.headerText, Text("ZVM_DAILY_CHALLENGE_INTRO_TITLE"));
  EXPECT_EQ(box.bodyText, Text("ZVM_DAILY_CHALLENGE_INTRO_BODY"));
  EXPECT_EQ(box.iconResourceName, "Challenges_img_messagebox_daily");
  EXPECT_EQ(box.button1Text, Text("ZVM_DAILY_CHALLENGE_INTRO_NO"));
  EXPECT_EQ(box.button1Color, eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(box.button2Text, Text("ZVM_DAILY_CHALLENGE_INTRO_YES"));
  EXPECT_EQ(box.button2Color, eng::Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(*counters[shown], 1);
  // Both buttons of the one box are pressed in turn to check that each raises its own event. The
  // second one also deals a game, which is why bestDeals ends at 1.
  box.button1Action();
  EXPECT_EQ(*counters[dismissed], 1);
  box.button2Action();
  EXPECT_EQ(*counters[play], 1);
  EXPECT_EQ(manager->bestDeals, 1);

  // The first showing on 1 May at 9:00 moved the next one seven days on, to 8 May at 9:00. One
  // minute earlier is still refused, and the exact minute is accepted.
  EXPECT_FALSE(manager->introPrompt.AttemptToShowDailyChallengeIntroPrompt(5));
  SetNow(DateTime(2024, 5, 8, 8, 59, 0));
  EXPECT_FALSE(manager->introPrompt.AttemptToShowDailyChallengeIntroPrompt(5));
  SetNow(DateTime(2024, 5, 8, 9, 0, 0));
  EXPECT_TRUE(manager->introPrompt.AttemptToShowDailyChallengeIntroPrompt(5));
  SetNow(DateTime(2024, 6, 1, 9, 0, 0));
  // By 1 June the second weekly wait, which ended on 15 May, is over. The attempted challenge is
  // therefore what refuses the prompt, even with a count of 50, and the number of boxes stays at
  // two.
  manager->MarkChallengeAsAttempted(DateTime(2024, 5, 20));
  EXPECT_FALSE(manager->introPrompt.AttemptToShowDailyChallengeIntroPrompt(50));
  EXPECT_EQ(ui->boxes.size(), 2u);
}

TEST_F(DailyChallengePromptsTest,
       TheReminderPromptShowsThreeTimesAWeekApartAndNeverWithRemindersOn) {
  const int first = Count(manager->onNotificationPrompt1);
  const int second = Count(manager->onNotificationPrompt2);
  const int third = Count(manager->onNotificationPrompt3);
  Prompt_ZVM_Daily_Challenge_Notification& prompt = manager->notificationPrompt;
  struct Step {
    int day;
    bool shows;
  };
  // Days count from 1 May at 9:00. The waits run from the last showing: day 6 is one short of the
  // week after day 0, and day 13 is one short after day 7. Day 40 is 26 days after the third
  // showing and is still refused, because three showings are the limit.
  for (const Step& s : {Step{0, true}, Step{6, false}, Step{7, true}, Step{13, false},
                        Step{14, true}, Step{40, false}}) {
    SCOPED_TRACE(s.day);
    SetNow(DateTime(2024, 5, 1, 9, 0, 0).AddDays(s.day));
    EXPECT_EQ(prompt.AttemptToShow(), s.shows);
  }
  // Each showing raises the event that matches its place in the sequence, so three showings leave
  // every counter at one rather than one counter at three.
  EXPECT_EQ(*counters[first], 1);
  EXPECT_EQ(*counters[second], 1);
  EXPECT_EQ(*counters[third], 1);
  ASSERT_EQ(ui->boxes.size(), 3u);
  EXPECT_EQ(ui->boxes[0].headerText, Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_PROMPT_TITLE"));
  EXPECT_EQ(ui->boxes[0].iconResourceName, "Up_img_messagebox_thumbs");
  EXPECT_EQ(ui->boxes[0].button2Color, eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
  // ShouldShow is called directly with its state as arguments, so one condition can change at a
  // time. Switched-on reminders refuse the first showing; with them off it is allowed, unless the
  // fourth argument lies after the third, here 2 May against 1 May.
  EXPECT_FALSE(Prompt_ZVM_Daily_Challenge_Notification::ShouldShow(0, true, DateTime(2024, 5, 1),
                                                                   DateTime(), DateTime()));
  EXPECT_TRUE(Prompt_ZVM_Daily_Challenge_Notification::ShouldShow(0, false, DateTime(2024, 5, 1),
                                                                  DateTime(), DateTime()));
  EXPECT_FALSE(Prompt_ZVM_Daily_Challenge_Notification::ShouldShow(
      0, false, DateTime(2024, 5, 1), DateTime(2024, 5, 2), DateTime()));
  prompt.earliestDisplayDate = DateTime(2024, 7, 1);
  // The call can push the earliest date back but not bring it forward: asking for 1 June leaves 1
  // July standing.
  prompt.ForbidPromptUntilDate(DateTime(2024, 6, 1));
  EXPECT_EQ(prompt.earliestDisplayDate, DateTime(2024, 7, 1));
}

TEST_F(DailyChallengePromptsTest, SayingYesSwitchesRemindersOnFromTheIntroSource) {
  std::vector<std::string> sources;
  manager->onEnabledLocalNotifications +=
      rt::Delegate<void(std::string)>([&](std::string s) { sources.push_back(s); });
  const int yes = Count(manager->onNotificationPromptYes1);
  ASSERT_TRUE(manager->notificationPrompt.AttemptToShow());
  // The yes button goes through the manager's own enabling path, so the flag, the event with its
  // source and the five scheduled reminders all follow from this one call.
  ui->boxes[0].button2Action();
  EXPECT_TRUE(manager->notificationsEnabled);
  EXPECT_EQ(sources, std::vector<std::string>{"Intro"});
  EXPECT_EQ(*counters[yes], 1);
  EXPECT_EQ(service->scheduled.size(), 5u);
  // A month later the weekly wait is over and only one of three showings is used, so the refusal
  // can come only from the reminders being on.
  SetNow(DateTime(2024, 6, 1, 9, 0, 0));
  EXPECT_FALSE(manager->notificationPrompt.AttemptToShow());
}

TEST_F(DailyChallengePromptsTest, TheCrownExplanationKeepsTheReminderPromptAwayUntilTomorrow) {
  // A day completed late is what gives the crown explanation a reason to appear. The first call
  // reports that it was shown and the second finds it already done.
  manager->archives().SetStatusForDay(DateTime(2024, 4, 20), Status::CompletedLate);
  EXPECT_TRUE(manager->DisplayNonJeweledPromptIfNeeded());
  EXPECT_FALSE(manager->DisplayNonJeweledPromptIfNeeded());
  // The explanation on 1 May at 9:00 blocks the prompt until the next midnight, not for 24 hours.
  // Without that block the first showing would be allowed at once.
  EXPECT_EQ(manager->notificationPrompt.earliestDisplayDate, DateTime(2024, 5, 2));
  EXPECT_FALSE(manager->notificationPrompt.AttemptToShow());
  // The limit is inclusive: at exactly 0:00 on 2 May the prompt may appear again.
  SetNow(DateTime(2024, 5, 2, 0, 0, 0));
  EXPECT_TRUE(manager->notificationPrompt.AttemptToShow());
}

TEST_F(DailyChallengePromptsTest, TheInGameReminderShowsOnAReminderDayBeforeItsHourOnce) {
  // Enabling on 1 May books reminders at 20:00 on 2, 3, 4, 8 and 31 May. The in-game reminder
  // checks its day against these dates.
  manager->EnableNotifications(nullptr, "", true);
  ASSERT_TRUE(manager->notificationsEnabled);
  // The day is right but 20:00 has passed by a minute. The refusal must not use up the day, since
  // the clock goes back to 19:00 on this date below and the box has to appear.
  SetNow(DateTime(2024, 5, 2, 20, 1, 0));
  EXPECT_FALSE(manager->inGameReminder.AttemptToShow());
  SetNow(DateTime(2024, 5, 5, 19, 0, 0));
  EXPECT_FALSE(manager->inGameReminder.AttemptToShow());  // no reminder scheduled on 5 May
  SetNow(DateTime(2024, 5, 2, 19, 0, 0));
  ASSERT_TRUE(manager->inGameReminder.AttemptToShow());
  // One showing per day: the first one stored 2 May, so a repeat at the same time is refused.
  EXPECT_FALSE(manager->inGameReminder.AttemptToShow());
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].headerText, Text("ZVM_DAILY_CHALLENGE_IN_GAME_REMINDER_TITLE"));
  EXPECT_EQ(ui->boxes[0].bodyText, Text("ZVM_DAILY_CHALLENGE_IN_GAME_REMINDER_TEXT"));
  ui->boxes[0].button2Action();
  // The game is asked for the reminder's calendar day with the time removed, so 19:00 on 2 May
  // becomes plain 2 May.
  EXPECT_EQ(manager->played, std::vector<DateTime>{DateTime(2024, 5, 2)});

  // The calendar opened that day keeps it away (and reschedules from that day).
  SetNow(DateTime(2024, 5, 3, 8, 0, 0));
  manager->OnUIShown();
  SetNow(DateTime(2024, 5, 3, 19, 0, 0));
  EXPECT_FALSE(manager->inGameReminder.AttemptToShow());
  // Opening the calendar on 3 May moved the schedule to 4, 5, 6 and 10 May and 2 June. The 3rd has
  // dropped out of it, while the 4th is still a reminder day.
  SetNow(DateTime(2024, 5, 4, 19, 0, 0));
  EXPECT_TRUE(manager->inGameReminder.AttemptToShow());
}

TEST_F(DailyChallengePromptsTest, ThePromptsSaveUnderTheManagersPrefixes) {
  // Each field gets a value of its own, so two keys mixed up in saving or loading would show as a
  // wrong value.
  manager->introPrompt.nextShowDateTime = DateTime(2024, 5, 9, 1, 2, 3);
  manager->notificationPrompt.numTimesDisplayed = 2;
  manager->notificationPrompt.lastTimeDisplayed = DateTime(2024, 4, 1, 10, 0, 0);
  manager->notificationPrompt.earliestDisplayDate = DateTime(2024, 4, 2);
  manager->inGameReminder.lastDisplayedDate = DateTime(2024, 4, 3);
  KVX::KVXDictionaryStorage saved;
  manager->SaveMyData(&saved);
  // A key is the prompt's prefix with the field name joined directly to it. The default of -1
  // tells a missing key from a stored count.
  EXPECT_EQ(saved.GetInt("ZVM_DAILY_CHALLENGE_NOTIFICATION_POPUPNumTimesDisplayed", -1), 2);
  EXPECT_EQ(
      saved.GetDateTime("ZVM_DAILY_CHALLENGE_INTRO_POPUPDailyChallengeIntro_StartDate", DateTime()),
      DateTime(2024, 5, 9, 1, 2, 3));
  EXPECT_EQ(saved.GetDateTime("ZVM_DAILY_CHALLENGE_INGAME_POPUPLastDisplayedDate", DateTime()),
            DateTime(2024, 4, 3));
  auto* fresh = eng::SceneObject::Create("Fresh")->AddComponent<PromptManager>();
  fresh->LoadMyData(&saved);
  EXPECT_EQ(fresh->notificationPrompt.numTimesDisplayed, 2);
  EXPECT_EQ(fresh->notificationPrompt.lastTimeDisplayed, DateTime(2024, 4, 1, 10, 0, 0));
  EXPECT_EQ(fresh->notificationPrompt.earliestDisplayDate, DateTime(2024, 4, 2));
  EXPECT_EQ(fresh->inGameReminder.lastDisplayedDate, DateTime(2024, 4, 3));
  EXPECT_EQ(fresh->introPrompt.nextShowDateTime, DateTime(2024, 5, 9, 1, 2, 3));
  KVX::KVXDictionaryStorage none;
  // Loading again from an empty storage replaces the earlier 9 May value instead of keeping it.
  // The comparison with UtcNow can be exact because the clock stands still.
  fresh->LoadMyData(&none);
  EXPECT_EQ(fresh->introPrompt.nextShowDateTime, rt::DateTime::UtcNow());
}

TEST_F(DailyChallengePromptsTest, ButtonsAndListenersAfterOrThatDestroyTheManagerAreSafe) {
  struct Case {
    const char* name;
    std::function<void(PromptManager*)> show;
    bool destroyInListener;
    // 1 and 2 name the button to press once the manager is gone; 0 goes with the listener cases,
    // where none is pressed.
    int button;
  };
  const std::vector<Case> cases{
      {"intro yes after the manager went",
       [](PromptManager* m) { m->introPrompt.AttemptToShowDailyChallengeIntroPrompt(3); }, false,
       2},
      {"intro no after the manager went",
       [](PromptManager* m) { m->introPrompt.AttemptToShowDailyChallengeIntroPrompt(3); }, false,
       1},
      {"reminder prompt yes after the manager went",
       [](PromptManager* m) { m->notificationPrompt.AttemptToShow(); }, false, 2},
      {"in-game yes after the manager went", [](PromptManager* m) { m->inGameReminder.Show(); },
       false, 2},
      {"intro shown listener",
       [](PromptManager* m) { m->introPrompt.AttemptToShowDailyChallengeIntroPrompt(3); }, true, 0},
      {"reminder prompt listener", [](PromptManager* m) { m->notificationPrompt.AttemptToShow(); },
       true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Boxes from the previous case have to go, because the code below expects this case's box at
    // index 0.
    ui->boxes.clear();
    auto* victim = eng::SceneObject::Create("Victim")->AddComponent<PromptManager>();
    victim->Init(clock);
    // This handle turns false once the object is destroyed. The plain victim pointer dangles from
    // then on and must not be used to check it.
    const eng::ObjPtr<PromptManager> alive(victim);
    auto kill = [victim] { eng::DestroyImmediate(victim->GetSceneObject()); };
    // Both events get the listener, but a case shows just one prompt, so kill runs once. It runs
    // while the prompt's own method is still on the stack, so nothing after the event may touch
    // the manager.
    if (c.destroyInListener) {
      victim->onIntroPromptShown += rt::Delegate<void()>([kill] { kill(); });
      victim->onNotificationPrompt1 += rt::Delegate<void()>([kill] { kill(); });
    }
    c.show(victim);
    if (!c.destroyInListener) {
      ASSERT_EQ(ui->boxes.size(), 1u);
      // The recorded box outlives the manager, so the button actions below run with their owner
      // already destroyed.
      kill();
      if (c.button == 1) ui->boxes[0].button1Action();
      if (c.button == 2) ui->boxes[0].button2Action();
    }
    EXPECT_FALSE(alive);
  }
}

}  // namespace daily_challenge_prompts_test
