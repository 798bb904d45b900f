// The quest tab's withdrawal-task tab in the screen's text picture: a cash-out at the 5.00 level
// starts that level's cash missions on the device; the bottom bar's Quest button then shows the
// daily quest with the withdrawal-task tab beside its category, and a tap on that tab turns the
// category off and shows the level's block with its current phase's missions, none done, in
// place of the quest's goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::Joined;
using e2e::Tail;
using QuestWithdrawalTaskE2eTest = e2e::ClientRunTest;

// The lines of the picture's lobby tab window, where the quest tab is drawn.
std::vector<std::string> LobbyTab(const std::vector<std::string>& picture) {
  const auto tab =
      std::find(picture.begin(), picture.end(), "  window Container_UI_Lobby_Tab(Clone)");
  if (tab == picture.end()) return {};
  const auto next = std::find_if(tab + 1, picture.end(), [](const std::string& line) {
    return line.rfind("  window ", 0) == 0;
  });
  return {tab + 1, next};
}

TEST_F(QuestWithdrawalTaskE2eTest,
       TheWithdrawalTaskTabShowsTheCashMissionsAStartedCashOutLevelHoldsInPlaceOfTheQuests) {
  StartStandin({"--scenario", "cash-missions"});
  const ClientRun run = RunClient({"--show", "--settle",
                                   "--tap",  "Button_Cash_Mine_Close",
                                   "--tap",  "Top_Common_Menu/Button_Cash",
                                   "--tap",  "Button_Cash_Out_Level_0",
                                   "--type", "Input_Cash_Out_Email=ada@example.com",
                                   "--tap",  "Input_Cash_Out_Email",
                                   "--tap",  "Button_Cash_Out_Next",
                                   "--tap",  "Button_Cash_Out_Confirm",
                                   "--tap",  "Button_Cash_Out_Withdraw_Close",
                                   "--tap",  "Button_Withdraw_Close",
                                   "--tap",  "Btn_Quest",
                                   "--tap",  "Button_WithdrawalTask"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  // The tab could only be tapped once the quest tab showed it.
  ASSERT_NE(run.log.find("client: tap Button_WithdrawalTask\n"), std::string::npos)
      << Tail(run.log);
  // The missions are the cash-out's: the level's one cash-out reached the server.
  EXPECT_EQ(ArgsOf("/ICashService/Withdraw"), std::vector<std::string>{R"("5")"});

  // The Quest tab first: the daily quest's goal with its category, the withdrawal-task tab
  // beside it, no mission yet.
  const std::vector<std::string> quests = LobbyTab(Picture(run.log, "after tap Btn_Quest"));
  EXPECT_NE(LineOf(quests, "\"Daily quests\""), "") << Joined(quests);
  EXPECT_NE(LineOf(quests, "\"Play games\""), "") << Joined(quests);
  EXPECT_NE(LineOf(quests, "[Button_UI_Quest_Category_Tab_Normal_9] \"DAILY\""), "")
      << Joined(quests);
  EXPECT_NE(LineOf(quests, "[Button_WithdrawalTask] \"Cash Missions\""), "") << Joined(quests);
  EXPECT_EQ(LineOf(quests, "Finish <color=#01971c>3</color> games"), "") << Joined(quests);

  // The tab's tap: the quest's goals give way to the level of 5.00 and its first phase's two
  // missions, neither done; a later phase's are not shown.
  const std::vector<std::string> tasks =
      LobbyTab(Picture(run.log, "after tap Button_WithdrawalTask"));
  EXPECT_EQ(LineOf(tasks, "\"Daily quests\""), "") << Joined(tasks);
  EXPECT_EQ(LineOf(tasks, "\"Play games\""), "") << Joined(tasks);
  EXPECT_NE(LineOf(tasks, "[Button_WithdrawalTask] \"Cash Missions\""), "") << Joined(tasks);
  const auto level = std::find(tasks.begin(), tasks.end(), "    \"$5\"");
  ASSERT_NE(level, tasks.end()) << Joined(tasks);
  const std::vector<std::string> block(level, tasks.end());
  const std::vector<std::string> expected{
      "    \"Open the lobby on <color=#01971c>1</color> day\"", "    \"0/1\"",
      "    \"Finish <color=#01971c>3</color> games\"", "    \"0/3\""};
  std::vector<std::string> texts;
  for (const std::string& line : block) {
    if (line.rfind("    \"", 0) == 0 && line != "    \"$5\"") texts.push_back(line);
  }
  texts.resize(std::min(texts.size(), expected.size()));
  EXPECT_EQ(texts, expected) << Joined(block);

  // The run ends on the Quest tab with the missions still shown.
  EXPECT_NE(run.log.find("\nclient_headless: lobby current Quest; "), std::string::npos)
      << Tail(run.log);
  const std::vector<std::string> end = LobbyTab(EndPicture(run.log));
  EXPECT_NE(LineOf(end, "Finish <color=#01971c>3</color> games"), "") << Joined(end);
}

}  // namespace
