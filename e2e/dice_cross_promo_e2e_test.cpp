// The dice app's promotion of the platform's other games in the running client: at its start
// the cross-promotion manager takes its shipped settings, fetches the promotion configuration
// from the stand-in's promotion service and downloads the games' pictures; the toolbar's
// more-games button then opens the strip of the three games' buttons, a tap on the first opens
// its store page, and after the match the results screen shows the same games in its tray.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_cross_promo_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::Joined;
using e2e::Lines;
using e2e::ReadText;
using e2e::Tail;

class DiceCrossPromoE2eTest : public e2e::ClientRunTest {
 protected:
  DiceCrossPromoE2eTest() {
    fs::copy_file(Content() / "Settings" / "Games" / "Yacht" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }
  ~DiceCrossPromoE2eTest() override { unsetenv("CORVEL_DICE_AUTOPLAY"); }

  // The stand-in's lines that begin with the text.
  std::vector<std::string> StandinLines(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& line : Lines(ReadText(StandinLog()))) {
      if (line.rfind(text, 0) == 0) found.push_back(line);
    }
    return found;
  }
};

TEST_F(DiceCrossPromoE2eTest,
       TheMoreGamesStripShowsThePlatformsGamesOpensTheTappedOnesStorePageAndTheResultsShowThem) {
  setenv("CORVEL_DICE_AUTOPLAY", "more-games", 1);
  StartStandin({"--scenario", "dice-game"});
  const ClientRun run =
      RunClient({"--autoplay", "--show", "--match-seed", "1", "--tap", "List_UI_Lobby_League_3",
                 "--tap", "Button_Enter_Cash", "--tap", "Button_Leaderboard_Close", "--tap",
                 "Notice_UI_Victory/Collect"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);

  // The promotion service was asked once, with the shipped tray picture size, and each game's
  // picture downloaded.
  const std::vector<std::string> fetched = StandinLines("standin: cross-promotion config ");
  ASSERT_EQ(fetched.size(), 1u) << ReadText(StandinLog());
  EXPECT_NE(fetched[0].find("tray=180x140"), std::string::npos) << fetched[0];
  for (const char* image : {"rozed.png", "solitaire.png", "bubble.png"}) {
    EXPECT_EQ(StandinLines(std::string("standin: cross-promotion image ") + image).size(), 1u)
        << image;
  }

  // The toolbar's more-games button opened the strip with one button for each other game.
  const std::vector<std::string> strip = Picture(run.log, "dice more-games tray");
  EXPECT_NE(LineOf(strip, "[CrossPromo_tray0] \"Rozed\""), "") << Joined(strip);
  EXPECT_NE(LineOf(strip, "[CrossPromo_tray1] \"Solitaire\""), "") << Joined(strip);
  EXPECT_NE(LineOf(strip, "[CrossPromo_tray2] \"Bubble Shooter\""), "") << Joined(strip);
  EXPECT_NE(run.log.find("autoplay: dice more-games tray shows CrossPromo_tray0 \"Rozed\"\n"),
            std::string::npos)
      << Tail(run.log);
  // Its first button opened the game's store page, and the button closed the strip again.
  EXPECT_NE(run.log.find("autoplay: dice taps the more-games tray's CrossPromo_tray0\n"),
            std::string::npos);
  EXPECT_NE(run.log.find("autoplay: dice more-games button opened "
                         "https://play.google.com/store/apps/details?id=com.corvelgames.rozed\n"),
            std::string::npos)
      << Tail(run.log);
  EXPECT_NE(run.log.find("autoplay: dice more-games tray closed\n"), std::string::npos)
      << Tail(run.log);

  // After the match the results screen shows the games in its tray.
  const std::vector<std::string> results = Picture(run.log, "dice results");
  ASSERT_FALSE(results.empty()) << Tail(run.log);
  EXPECT_NE(LineOf(results, "\"You Won!\""), "") << Joined(results);
  EXPECT_NE(LineOf(results, "CrossPromo_tray0] \"Rozed\""), "") << Joined(results);
  EXPECT_NE(LineOf(results, "CrossPromo_tray1] \"Solitaire\""), "") << Joined(results);
  EXPECT_NE(LineOf(results, "CrossPromo_tray2] \"Bubble Shooter\""), "") << Joined(results);
  // The match still ends with its one game end.
  EXPECT_EQ(ArgsOf("/ILobbyService/GameEnd").size(), 1u);
}

}  // namespace dice_cross_promo_e2e_test
