// The in-game screens a player opens from inside a game, in the running client: the stand-in with
// the game's league scenario, the client on the content carrying that game's settings, entering
// the game from the lobby's versus league and tapping the game's own button, then the text picture
// the client shows there and the calls the stand-in received.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace game_widgets_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowSection;

class GameWidgetsE2eTest : public e2e::ClientRunTest {
 protected:
  // The content's copy carries the game's settings.
  void UseGame(const std::string& code) {
    fs::copy_file(Content() / "Settings" / "Games" / code / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }
  // The texts a picture's section shows, in order, each with its quotes.
  static std::vector<std::string> Texts(const std::string& section) {
    std::vector<std::string> texts;
    for (const std::string& line : Lines(section)) {
      const std::size_t quote = line.find('"');
      if (quote != std::string::npos) texts.push_back(line.substr(quote));
    }
    return texts;
  }
  static const std::vector<std::string>& IntoTheSolitaireGame() {
    static const std::vector<std::string> taps{"--tap", "List_UI_Lobby_League_3", "--tap",
                                               "Button_Enter_Cash"};
    return taps;
  }
};

// In a Solitaire game the board's rules button opens the rules window on its first page: the
// page's title and text, and Next. Next walks the pages to the fifth, where Continue stands in
// its place; Continue closes the window over the running game, which sends nothing for it.
TEST_F(GameWidgetsE2eTest, TheSolitaireBoardsRulesButtonOpensTheRulesPagesWhoseContinueGoesBack) {
  UseGame("Solitaire");
  StartStandin({"--scenario", "solitaire-game"});
  std::vector<std::string> steps{"--show", "--settle"};
  steps.insert(steps.end(), IntoTheSolitaireGame().begin(), IntoTheSolitaireGame().end());
  steps.insert(steps.end(), {"--tap", "ButtonRules"});
  for (int i = 0; i < 4; ++i) steps.insert(steps.end(), {"--tap", "Button_Rules_Next"});
  steps.insert(steps.end(), {"--tap", "Button_Rules_Continue"});
  const ClientRun run = RunClient(steps, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/GameStart"));

  const std::string first =
      WindowSection(Picture(run.log, "after tap ButtonRules"), "UISolitaireRules");
  EXPECT_EQ(Texts(first), (std::vector<std::string>{
                              "\"The Goal\"",
                              "\"Move all 52 cards to the four foundations, each suit built up "
                              "from Ace to King.\"",
                              "\"Next\""}))
      << first;
  EXPECT_NE(first.find("[Button_Rules_Next] \"Next\""), std::string::npos) << first;
  EXPECT_EQ(first.find("Button_Rules_Continue"), std::string::npos) << first;
  ExpectNoRawKeys(first);

  // The fifth page, after the fourth Next.
  const std::string last =
      WindowSection(Picture(run.log, "after tap Button_Rules_Next"), "UISolitaireRules");
  EXPECT_EQ(Texts(last), (std::vector<std::string>{
                             "\"Score and Time\"",
                             "\"Cards played to the foundations score the most; turning the stock "
                             "costs points. Finish before the clock runs out to earn a time "
                             "bonus.\"",
                             "\"Continue\""}))
      << last;
  EXPECT_EQ(last.find("Button_Rules_Next"), std::string::npos) << last;
  ExpectNoRawKeys(last);

  // Continue closed the rules: the board is the screen again, its game still running.
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "UISolitaireRules"), "") << e2e::Joined(end);
  EXPECT_NE(WindowSection(end, "SolitaireBoard").find("[ButtonRules]"), std::string::npos)
      << e2e::Joined(end);
  EXPECT_FALSE(Received("/ILobbyService/GameEnd")) << "the rules end no game";
}

}  // namespace game_widgets_e2e_test
