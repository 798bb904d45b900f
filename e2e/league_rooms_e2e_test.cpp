// The friend battles, the practice league and the winners' tip in the running client as a user
// reaches them: the gem lobby's friends league card with its rules, the room made for the
// players the host picks and the room joined by a friend's code, the practice card with its
// rules and game, and the tip a winner left that a run of lost games brings. Each road is checked
// by the calls the stand-in received and by the text picture the client shows (--show) on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::ExpectNoRawKeys;
using e2e::ExpectShows;
using e2e::Tail;
using e2e::WindowSection;

class LeagueRoomsE2eTest : public e2e::ClientRunTest {
 protected:
  // The client run through the steps into the game the last of them starts.
  ClientRun ReachGame(const std::vector<std::string>& steps) {
    std::vector<std::string> extra{"--show", "--settle"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    return RunClient(extra, "AppState_Game");
  }
};

constexpr const char* kFriendsRule =
    "\"Create a room, share its code with your friends and play the same game. The best score "
    "wins the prize.\"";
constexpr const char* kFriendsRuleSub =
    "\"Each player pays the gem stake to enter. A friend joins with the room's invitation code.\"";

// The gem lobby lists the friends league alone: its card carries the create and join buttons,
// and a tap on the card opens the rules of friend battles.
TEST_F(LeagueRoomsE2eTest, TheGemLobbysFriendsCardShowsItsRoomButtonsAndOpensTheRules) {
  StartStandin({"--scenario", "friend-rooms"});
  const ClientRun run =
      Reach("Popup_UI_League_Rules", {"--tap", "GemButton", "--tap", "List_UI_Lobby_League_7"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/LobbyEnter_Lite"));
  const std::string lobby = WindowSection(EndPicture(run.log), "Container_UI_Lobby_Tab");
  ExpectShows(lobby, {"[List_UI_Lobby_League_7] \"Rules\" \"Friends\"",
                      "[Button_Create] \"Create a room\"", "[FriendsButton] \"Join a room\""});
  ExpectNoRawKeys(lobby);

  const std::string rules = WindowSection(EndPicture(run.log), "Popup_UI_League_Rules");
  ExpectShows(rules, {"\"Rules\"", kFriendsRule, kFriendsRuleSub, "[Button_Rules_OK] \"OK\""});
  ExpectNoRawKeys(rules);
  EXPECT_FALSE(Received("/ILobbyService/FriendGameStart"));
  EXPECT_FALSE(Received("/ILobbyService/FriendGameJoin"));
}

// A practice league alone in the gem lobby: a tap on its card opens the practice rules, and its
// play button starts a practice game.
TEST_F(LeagueRoomsE2eTest, TheGemLobbysPracticeCardShowsItsRulesAndItsPlayButtonStartsAGame) {
  StartStandin({"--scenario", "practice-league"});
  const ClientRun rules =
      Reach("Popup_UI_League_Rules", {"--tap", "GemButton", "--tap", "List_UI_Lobby_League_8"});
  ASSERT_EQ(rules.code, 0) << Tail(rules.log);
  const std::vector<std::string> shown = EndPicture(rules.log);
  ExpectShows(WindowSection(shown, "Container_UI_Lobby_Tab"),
              {"[List_UI_Lobby_League_8] \"Rules\" \"1 player\"", "\"Practice\""});
  const std::string text = WindowSection(shown, "Popup_UI_League_Rules");
  ExpectShows(text, {"\"Practice games are free to play. They give experience but no prize.\"",
                     "\"Play as often as you like to learn the game.\""});
  ExpectNoRawKeys(text);

  const ClientRun game = ReachGame({"--tap", "GemButton", "--tap", "PlayButton/GemButton"});
  ASSERT_EQ(game.code, 0) << Tail(game.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/PracticeGameStart"), std::vector<std::string>{"8"});
  EXPECT_FALSE(Received("/ILobbyService/Match"));
  EXPECT_NE(
      WindowSection(EndPicture(game.log), "UI_Rozed_Gameboard").find("[Button_Rozed_Settings]"),
      std::string::npos)
      << Tail(game.log);
}

// The first room a host makes shows the rules first, then the room: the host's invitation code,
// the player counts and the gem stake for the count picked; its play button sends the room's
// making for that count and the game starts. The next room goes straight to the room popup.
TEST_F(LeagueRoomsE2eTest, MakingARoomShowsTheCodeAndStakeAndSendsThePickedPlayerCount) {
  StartStandin({"--scenario", "friend-rooms"});
  const ClientRun run =
      ReachGame({"--tap", "GemButton", "--tap", "Button_Create", "--tap", "Button_Rules_OK",
                 "--tap", "Button_Players_3", "--tap", "Button_Create_Room_Play"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::string rules =
      WindowSection(Picture(run.log, "after tap Button_Create"), "Popup_UI_League_Rules");
  ExpectShows(rules, {kFriendsRule, "[Button_Rules_OK] \"OK\""});

  const std::string room =
      WindowSection(Picture(run.log, "after tap Button_Rules_OK"), "Popup_UI_League_Create_Room");
  ExpectShows(room, {"\"Create a room\"", "\"Your invitation code\"\n    \"ROZ7QK\"",
                     "[Button_Players_2] \"2 players\"", "[Button_Players_3] \"3 players\"",
                     "[Button_Players_4] \"4 players\"", "\"Gems to play\"\n    \"100\"",
                     "[Button_Copy_Code] \"Copy\"", "[Button_Share_Code] \"Share\"",
                     "[Button_Create_Room_Play] \"Play\""});
  ExpectNoRawKeys(room);
  const std::string picked =
      WindowSection(Picture(run.log, "after tap Button_Players_3"), "Popup_UI_League_Create_Room");
  EXPECT_NE(picked.find("\"Gems to play\"\n    \"150\""), std::string::npos)
      << "three players at 50 gems\n"
      << picked;

  EXPECT_EQ(ArgsOf("/ILobbyService/FriendGameStart"), std::vector<std::string>{"[7, 3]"});
  EXPECT_FALSE(Received("/ILobbyService/Match"));
  EXPECT_FALSE(Received("/ILobbyService/GameStart"));
  EXPECT_NE(
      WindowSection(EndPicture(run.log), "UI_Rozed_Gameboard").find("[Button_Rozed_Settings]"),
      std::string::npos)
      << Tail(run.log);

  // The next room: straight to the room popup, whose rules button shows the rules again above
  // it.
  const ClientRun again =
      Reach("Popup_UI_League_Rules",
            {"--tap", "GemButton", "--tap", "Button_Create", "--tap", "Button_Create_Room_Rules"});
  ASSERT_EQ(again.code, 0) << Tail(again.log);
  const std::vector<std::string> shown = Picture(again.log, "after tap Button_Create");
  EXPECT_EQ(WindowSection(shown, "Popup_UI_League_Rules"), "")
      << "the rules show before the first only";
  ExpectShows(WindowSection(shown, "Popup_UI_League_Create_Room"), {"\"ROZ7QK\""});
  const std::vector<std::string> end = EndPicture(again.log);
  ExpectShows(WindowSection(end, "Popup_UI_League_Rules"), {kFriendsRule, kFriendsRuleSub});
  ExpectShows(WindowSection(end, "Popup_UI_League_Create_Room"), {"\"ROZ7QK\""});
}

// The first room a guest joins shows the rules first, then the join popup with its play button
// switched off until a code is typed; its play button sends the typed code and the game starts.
TEST_F(LeagueRoomsE2eTest, JoiningARoomByItsCodeSendsTheTypedCode) {
  StartStandin({"--scenario", "friend-rooms"});
  const ClientRun run =
      ReachGame({"--tap", "GemButton", "--tap", "FriendsButton", "--tap", "Button_Rules_OK",
                 "--type", "Input_Join_Code=MAYA42", "--tap", "Button_Join_Room_Play"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectShows(WindowSection(Picture(run.log, "after tap FriendsButton"), "Popup_UI_League_Rules"),
              {kFriendsRule});
  const std::string empty =
      WindowSection(Picture(run.log, "after tap Button_Rules_OK"), "Popup_UI_League_Join_Room");
  ExpectShows(empty, {"\"Join a room\"", "\"Enter the invitation code\"", "[Input_Join_Code]",
                      "[Button_Join_Room_Play off] \"Play\""});
  ExpectNoRawKeys(empty);
  EXPECT_EQ(ArgsOf("/ILobbyService/FriendGameJoin"), std::vector<std::string>{"\"MAYA42\""});
  EXPECT_FALSE(Received("/ILobbyService/FriendGameStart"));
  EXPECT_FALSE(Received("/ILobbyService/GameStart"));
  EXPECT_NE(
      WindowSection(EndPicture(run.log), "UI_Rozed_Gameboard").find("[Button_Rozed_Settings]"),
      std::string::npos)
      << Tail(run.log);

  // The rules seen, the join button goes straight to the popup; the typed code shows and
  // switches the play button on.
  const ClientRun typed =
      Reach("Popup_UI_League_Join_Room",
            {"--tap", "GemButton", "--tap", "FriendsButton", "--type", "Input_Join_Code=K2"});
  ASSERT_EQ(typed.code, 0) << Tail(typed.log);
  EXPECT_EQ(WindowSection(Picture(typed.log, "after tap FriendsButton"), "Popup_UI_League_Rules"),
            "");
  ExpectShows(WindowSection(EndPicture(typed.log), "Popup_UI_League_Join_Room"),
              {"[Input_Join_Code] \"K2\"", "[Button_Join_Room_Play] \"Play\""});
}

// A code the server refuses: the join sends the typed code (a longer text keeps the field's 16
// characters), the refusal's error box shows the code's text over the lobby, and no game starts.
TEST_F(LeagueRoomsE2eTest, ARefusedCodeShowsItsErrorBoxAndLeavesThePlayerInTheLobby) {
  StartStandin(
      {"--scenario", "friend-rooms", "--status", "/ILobbyService/FriendGameJoin=NOT_FOUND_ROOM"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "GemButton", "--tap", "FriendsButton", "--tap",
                 "Button_Rules_OK", "--type", "Input_Join_Code=MAYA42" + std::string(34, 'Z'),
                 "--tap", "Button_Join_Room_Play"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/FriendGameJoin"),
            std::vector<std::string>{"\"MAYA42ZZZZZZZZZZ\""});
  EXPECT_NE(run.log.find("client: box \"error_popup_title\": This game could not be found.\n"),
            std::string::npos)
      << Tail(run.log);
  const auto states = run.States();
  EXPECT_EQ(std::find(states.begin(), states.end(), "AppState_Game"), states.end())
      << Tail(run.log);
  EXPECT_FALSE(Received("/ILobbyService/GameStart"));
  EXPECT_FALSE(Received("/ILobbyService/FriendGameStart"));
  const auto end = EndPicture(run.log);
  EXPECT_TRUE(WindowSection(end, "Popup_UI_League_Join_Room").empty()) << Tail(run.log);
  EXPECT_NE(WindowSection(end, "Container_UI_Lobby_Tab"), "") << Tail(run.log);
  ExpectNoRawKeys(end);
}

// A game lost after two other losses since the last win: once its leaderboard is closed the
// client asks for the winners' tip and shows it, the winner's name, tip and note; the results
// tab lists the three rooms lost.
TEST_F(LeagueRoomsE2eTest, AGameLostAfterTwoOtherLossesBringsTheWinnersTip) {
  StartStandin({"--scenario", "winners-tip"});
  const ClientRun run =
      Reach("Popup_UI_Common_Winners_Tip",
            {"--autoplay", "--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap",
             "Button_Leaderboard_Close", "--timeout", "300"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ASSERT_GE(IndexOf("/ILobbyService/GameEnd"), 0);
  EXPECT_GT(IndexOf("/ILobbyService/GetWinnersTip"), IndexOf("/ILobbyService/GameEnd"));
  const std::string tip = WindowSection(EndPicture(run.log), "Popup_UI_Common_Winners_Tip");
  ExpectShows(tip, {"\"Winner's tip\"", "\"Kestrel\"",
                    "\"Place your early balls on the corners: they finish the most lines.\"",
                    "\"Kestrel won 12 games this week\"", "[Button_Close]"});
  ExpectNoRawKeys(tip);

  // The results tab reads each of the three lost rooms as lost.
  int lost = 0;
  for (const std::string& line : e2e::Lines(run.log)) {
    if (line.rfind("Lobby tab Result: ", 0) != 0) continue;
    lost += line == "Lobby tab Result: \"Better luck next time\"";
    EXPECT_EQ(line.find("\"@"), std::string::npos) << line;
  }
  EXPECT_EQ(lost, 3) << Tail(run.log);
}

// A won game brings no tip: the client does not even ask.
TEST_F(LeagueRoomsE2eTest, AWonGameBringsNoWinnersTip) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run = RunClient({"--autoplay", "--tap", "List_UI_Lobby_League_3", "--tap",
                                   "Button_Enter_Cash", "--tap", "Button_Leaderboard_Close",
                                   "--tap", "Notice_UI_Victory/Collect", "--timeout", "300"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ASSERT_TRUE(Received("/ILobbyService/GameEnd"));
  EXPECT_FALSE(Received("/ILobbyService/GetWinnersTip"));
}

}  // namespace
