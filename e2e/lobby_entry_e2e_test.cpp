// The popups the lobby tour opens at entry, one after another, seen in the screen's text
// picture: first the server's notice, then once a day the running prize ranking's announcement
// and the running cash mine's event popup, then the pending autumn event's mission popup, and
// once it is closed the attendance calendar the lobby's answer offers today's reward in, whose
// collect and claim buttons send today's claim once and raise the top bar's gems by its reward,
// after which the calendar has closed and the run stays in the lobby; popups closed without
// collecting send no claim, and a notice hidden for today stays hidden at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace lobby_entry_e2e_test {

using e2e::ClientRun;
using e2e::Lines;
using LobbyEntryE2eTest = e2e::ClientRunTest;

constexpr const char* kClaim = "/ILobbyService/GetReward_Attendance_V2";

TEST_F(LobbyEntryE2eTest, TheNoticeOpensFirstAndHoldsTheOtherPopupsBackUntilItCloses) {
  StartStandin({"--scenario", "lobby-tour"});
  const ClientRun run = RunClient({"--show", "--settle"});
  ASSERT_EQ(run.code, 0) << run.LastLine();
  EXPECT_NE(run.LastLine().find("last state AppState_Lobby"), std::string::npos) << run.LastLine();
  e2e::ExpectNoError(run.log);
  const std::string end = PictureAfter(run.log, "end of run");
  EXPECT_NE(end.find("  window Popup_UI_Notice(Clone)\n    \"Welcome to the lobby tour!\"\n    "
                     "[Toggle_NotToday]\n"
                     "    [Button_Notice_Close]\n"),
            std::string::npos)
      << end;
  EXPECT_EQ(end.find("UI_Event_Mission_Popup"), std::string::npos)
      << "the event popup waits its turn:\n"
      << end;
  EXPECT_EQ(end.find("Popup_UI_Attendance"), std::string::npos) << "the calendar waits its turn:\n"
                                                                << end;
}

TEST_F(LobbyEntryE2eTest,
       ThePendingEventsPopupFollowsTheNoticeTheTourAndTheMineAndHoldsTheCalendarBackUntilItCloses) {
  StartStandin({"--scenario", "lobby-tour"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "Button_Notice_Close", "--tap",
                 "Button_PrizesRanking_Close", "--tap", "Button_Cash_Mine_Close"});
  ASSERT_EQ(run.code, 0) << run.LastLine();
  e2e::ExpectNoError(run.log);
  // The event's time left, its 100 gems for all gifts, none collected yet, one game of three
  // played towards the first gift of 30 gems; nothing to collect yet.
  const std::string end = PictureAfter(run.log, "end of run");
  EXPECT_NE(
      end.find(
          "  window UI_Event_Mission_Popup(Clone)\n"
          "    \"3 days left\"\n    \"100\"\n    \"0/3 gifts collected\"\n    [Gauge off] \"1/3\"\n"
          "    \"30\"\n    [Button_Event_Collect] \"Collect\"\n    [Button_Event_Close]\n"),
      std::string::npos)
      << end;
  EXPECT_EQ(end.find("Popup_UI_Notice"), std::string::npos) << end;
  EXPECT_EQ(end.find("Popup_UI_Attendance"), std::string::npos) << "the calendar waits its turn:\n"
                                                                << end;
}

TEST_F(LobbyEntryE2eTest,
       TheAttendanceCalendarOpensAfterTheEventAndItsCollectSendsTodaysClaimOnce) {
  StartStandin({"--scenario", "lobby-tour"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "Button_Notice_Close", "--tap",
                 "Button_PrizesRanking_Close", "--tap", "Button_Cash_Mine_Close", "--tap",
                 "Button_Event_Close", "--tap", "BtnCollect", "--tap", "Button_Claim"});
  ASSERT_EQ(run.code, 0) << run.LastLine();
  EXPECT_NE(run.LastLine().find("last state AppState_Lobby"), std::string::npos) << run.LastLine();
  e2e::ExpectNoError(run.log);

  // Tapped once the calendar was open: its seven days with their gems, today's collect, and
  // over it the claim popup offering today's 20 gems (or 40 after an advert).
  const std::string collecting = PictureAfter(run.log, "after tap BtnCollect");
  EXPECT_NE(
      collecting.find(
          "  window AdvertisingRewardCollection(Clone)\n    \"20\"\n    [Button_More] \"40\"\n"),
      std::string::npos)
      << collecting;
  EXPECT_NE(collecting.find(
                "  window Popup_UI_Attendance(Clone)\n"
                "    \"Day 1\"\n    \"20\"\n    \"Day 2\"\n    \"30\"\n    \"Day 3\"\n    \"40\"\n"
                "    \"Day 4\"\n    \"50\"\n    \"Day 5\"\n    \"60\"\n    \"Day 6\"\n    \"70\"\n"
                "    \"Day 7\"\n    \"80\"\n    [BtnCollect]\n    [Button_Close]\n"),
            std::string::npos)
      << collecting;
  EXPECT_EQ(collecting.find("UI_Event_Mission_Popup"), std::string::npos) << collecting;
  EXPECT_NE(collecting.find("[Button_Gem] \"250\""), std::string::npos) << collecting;

  // The claim of the first day of the first calendar reaches the server once.
  std::vector<std::string> claims;
  for (const std::string& call : Calls()) {
    if (Method(call) == kClaim) claims.push_back(call.substr(call.find("args=")));
  }
  EXPECT_EQ(claims, std::vector<std::string>{"args=[1, 1, 1, false, false]"});

  // At the end the calendar has closed and the top bar holds the 20 gems.
  const std::string end = PictureAfter(run.log, "end of run");
  EXPECT_EQ(end.find("Popup_UI_Attendance"), std::string::npos) << end;
  EXPECT_EQ(end.find("AdvertisingRewardCollection"), std::string::npos) << end;
  EXPECT_NE(end.find("[Button_Gem] \"270\"\n    [Button_Cash] \"$12\"\n"), std::string::npos)
      << end;
}

TEST_F(LobbyEntryE2eTest,
       ThePopupsClosedWithoutCollectingSendNoClaimAndTheNoticeHiddenForTodayStaysHidden) {
  StartStandin({"--scenario", "lobby-tour"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "Toggle_NotToday", "--tap", "Button_Notice_Close",
                 "--tap", "Button_PrizesRanking_Close", "--tap", "Button_Cash_Mine_Close", "--tap",
                 "Button_Event_Close", "--tap", "Button_Close"});
  ASSERT_EQ(run.code, 0) << run.LastLine();
  e2e::ExpectNoError(run.log);
  const std::string end = PictureAfter(run.log, "end of run");
  EXPECT_EQ(end.find("Popup_UI_Notice"), std::string::npos) << end;
  EXPECT_EQ(end.find("UI_Event_Mission_Popup"), std::string::npos) << end;
  EXPECT_EQ(end.find("Popup_UI_Attendance"), std::string::npos) << end;
  EXPECT_NE(end.find("[Button_Gem] \"250\""), std::string::npos) << end;
  const std::vector<std::string> calls = Calls();
  for (const char* method : {kClaim, "/ILobbyService/Complete_Lobby_Event_V2"}) {
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [&](const std::string& call) { return Method(call) == method; }),
              0)
        << method;
  }

  // Started again on the same data folder, the lobby skips today's hidden notice and the tour's
  // and the mine's popups already shown today: the event popup comes first.
  const ClientRun again = RunClient({"--show", "--settle"});
  ASSERT_EQ(again.code, 0) << again.LastLine();
  const std::string next = PictureAfter(again.log, "end of run");
  EXPECT_EQ(next.find("Popup_UI_Notice"), std::string::npos) << next;
  EXPECT_NE(next.find("  window UI_Event_Mission_Popup(Clone)\n"), std::string::npos) << next;
}

// The once-a-day popups after the notice: the running prize ranking's announcement, then the
// running cash mine's event popup. Each opens at the day's first entry that reaches it, and the
// lobby remembers the day's openings on disk: later starts on the same data folder the same day
// skip what was shown, until the notice leads straight to the event popup.
TEST_F(LobbyEntryE2eTest, TheDailyPopupsOpenAtTheDaysFirstEntryAndNotAgainOnLaterStartsThatDay) {
  StartStandin({"--scenario", "lobby-tour"});
  const std::vector<std::string> closeTheNotice = {"--show", "--settle", "--tap",
                                                   "Button_Notice_Close"};
  const ClientRun first = RunClient(closeTheNotice);
  ASSERT_EQ(first.code, 0) << first.LastLine();
  e2e::ExpectNoError(first.log);
  // The cash lobby's ranking, its five days left.
  const std::string tour = PictureAfter(first.log, "end of run");
  EXPECT_NE(
      tour.find(
          "  window UI_Event_PrizesRanking_Entry_Popup(Clone)\n    \"Cash Prize Ranking\"\n"
          "    \"Play cash leagues to climb the ranking and win prizes!\"\n    \"5 days left\"\n"
          "    [Button_PrizesRanking_Close]\n"),
      std::string::npos)
      << tour;
  for (const char* waiting :
       {"Popup_UI_Notice", "Popup_UI_Cash_Mine_Event", "UI_Event_Mission_Popup"}) {
    EXPECT_EQ(tour.find(waiting), std::string::npos) << waiting << "\n" << tour;
  }

  const ClientRun second = RunClient(closeTheNotice);
  ASSERT_EQ(second.code, 0) << second.LastLine();
  e2e::ExpectNoError(second.log);
  // The mine's gauge at 300 of 1000 towards its $20 pool, its two days left and the player's
  // three pickaxes with their help button.
  const std::string mine = PictureAfter(second.log, "end of run");
  EXPECT_NE(
      mine.find("  window Popup_UI_Cash_Mine_Event(Clone)\n    [Gauge_Cash_Mine] \"30%\" \"$20\"\n"
                "    \"300 / 1,000 mined\"\n    \"2 days left\"\n    [Pickaxe_Gauge]\n    \"3 "
                "pickaxes\"\n    [Button_Cash_Mine_Tooltip]\n"
                "    [Button_Cash_Mine_Mining]\n    [Button_Cash_Mine_Close]\n"),
      std::string::npos)
      << mine;
  EXPECT_EQ(mine.find("UI_Event_PrizesRanking_Entry_Popup"), std::string::npos) << mine;
  EXPECT_EQ(mine.find("UI_Event_Mission_Popup"), std::string::npos)
      << "the event popup waits its turn:\n"
      << mine;

  const ClientRun third = RunClient(closeTheNotice);
  ASSERT_EQ(third.code, 0) << third.LastLine();
  e2e::ExpectNoError(third.log);
  const std::string event = PictureAfter(third.log, "end of run");
  EXPECT_EQ(event.find("UI_Event_PrizesRanking_Entry_Popup"), std::string::npos) << event;
  EXPECT_EQ(event.find("Popup_UI_Cash_Mine_Event"), std::string::npos) << event;
  EXPECT_NE(event.find("  window UI_Event_Mission_Popup(Clone)\n"), std::string::npos) << event;
}

// The day's popups open again once the server's day has turned: a start an hour before its
// midnight (UTC-8) shows the prize ranking's announcement after the notice, and a start a minute
// after it, on the same data folder, the next day, shows it again where a later start the same
// day would have gone on to the cash mine's popup.
TEST_F(LobbyEntryE2eTest, TheDailyPopupsOpenAgainAtTheFirstStartAfterTheServersMidnight) {
  const std::string day = clock_.substr(0, 10);
  const std::vector<std::string> closeTheNotice = {"--show", "--settle", "--tap",
                                                   "Button_Notice_Close"};
  // 23:00:00 of the server's day before today's noon: today's date at 07:00 UTC. The hour left
  // to midnight is more than the first run can take on either clock, however slow it is: the
  // stand-in's clock follows the wall clock, which the fixture's kill bounds, and the client's
  // the run's clock, which the frame limit below holds to 50 minutes (180,000 steps of 1/60 s).
  static_assert(e2e::kClientKillSeconds < 3000, "the first run ends before the server's midnight");
  clock_ = day + "T07:00:00Z";
  StartStandin({"--scenario", "lobby-tour"});
  std::vector<std::string> firstRun = closeTheNotice;
  firstRun.insert(firstRun.end(), {"--frames", "180000"});
  const ClientRun before = RunClient(firstRun);
  ASSERT_EQ(before.code, 0) << before.LastLine();
  EXPECT_NE(PictureAfter(before.log, "end of run").find("UI_Event_PrizesRanking_Entry_Popup"),
            std::string::npos)
      << PictureAfter(before.log, "end of run");

  clock_ = day + "T08:01:00Z";
  StartStandin({"--scenario", "lobby-tour"});
  const ClientRun after = RunClient(closeTheNotice);
  ASSERT_EQ(after.code, 0) << after.LastLine();
  e2e::ExpectNoError(after.log);
  const std::string next = PictureAfter(after.log, "end of run");
  EXPECT_NE(next.find("  window UI_Event_PrizesRanking_Entry_Popup(Clone)\n"), std::string::npos)
      << next;
  EXPECT_EQ(next.find("Popup_UI_Cash_Mine_Event"), std::string::npos) << next;
}

}  // namespace lobby_entry_e2e_test
