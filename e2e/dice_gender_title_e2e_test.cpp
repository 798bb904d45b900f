// The five-dice app's level-up at a title whose wording differs by gender, in the running client:
// the run's level table makes the first won match's experience end at level 5 ("Roller Queen" or
// "Roller King"). After the level-up screen's done the gender picker asks for the player's form
// of it, labelled with the title's two names; the player's pick closes it, the rest of the end of
// the match plays on to the platform's one game end, and the next run's results word the
// player's title in the form picked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_gender_title_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::ReadText;
using e2e::Tail;

class DiceGenderTitleE2eTest : public e2e::ClientRunTest {
 protected:
  DiceGenderTitleE2eTest() {
    UseDiceGame();
    // A won match lands on level 5, the first level past the first title's.
    LevelsUpTo(5);
  }

  ClientRun PlayMatch() {
    StartStandin({"--scenario", "dice-game"});
    return RunClient({"--autoplay", "--show", "--match-seed", "1", "--tap",
                      "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap",
                      "Button_Leaderboard_Close", "--tap", "Notice_UI_Victory/Collect"});
  }
  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  // The position of the first line that begins with the text, or npos.
  static std::size_t LineAt(const ClientRun& run, const std::string& text) {
    const auto lines = Lines(run.log);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(text, 0) == 0) return i;
    }
    return std::string::npos;
  }
  std::size_t GameEnds() const {
    const auto calls = Calls();
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [](const auto& c) {
      return Method(c) == "/ILobbyService/GameEnd";
    }));
  }
};

TEST_F(DiceGenderTitleE2eTest, ALevelUpToAGenderedTitleAsksForItsFormAndTheMatchEnds) {
  const ClientRun run = PlayMatch();
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  const auto levelUp = Picture(run.log, "dice level up");
  ASSERT_FALSE(levelUp.empty()) << Tail(run.log, 8000);
  EXPECT_TRUE(Shows(levelUp, "\"You've reached level 5!\"")) << Joined(levelUp);

  const auto picker = Picture(run.log, "dice gender picker");
  ASSERT_FALSE(picker.empty()) << "the picker opened after the level-up's done\n"
                               << Tail(run.log, 8000);
  for (const char* shown : {"[ButtonFemale] \"Roller Queen\"", "[ButtonMale] \"Roller King\"",
                            "[ButtonImageFemale]", "[ButtonImageMale]"}) {
    EXPECT_TRUE(Shows(picker, shown)) << shown << "\n" << Joined(picker);
  }
  const std::size_t done = LineAt(run, "autoplay: dice taps the level-up done");
  const std::size_t picked = LineAt(run, "autoplay: dice taps the gender picker's female");
  const std::size_t closed = LineAt(run, "game: the dice match's end goes to the platform");
  ASSERT_NE(done, std::string::npos);
  ASSERT_NE(picked, std::string::npos);
  ASSERT_NE(closed, std::string::npos) << "the end of the match went on after the pick\n"
                                       << Tail(run.log, 8000);
  EXPECT_LT(done, picked);
  EXPECT_LT(picked, closed);
  EXPECT_EQ(GameEnds(), 1u) << "one game end for the match";

  // The pick is the player's: the next match's bar words the player's title in the female form
  // (a player who never picked reads the male one).
  const ClientRun second = PlayMatch();
  ASSERT_EQ(second.code, 0) << Tail(second.log, 8000);
  const auto results = Picture(second.log, "dice results");
  EXPECT_TRUE(Shows(results, "\"Rookie Roller Girl\"")) << Joined(results);
  EXPECT_FALSE(Shows(results, "\"Rookie Roller Boy\"")) << Joined(results);
  EXPECT_TRUE(Picture(second.log, "dice gender picker").empty()) << "asked once only";
}

}  // namespace dice_gender_title_e2e_test
