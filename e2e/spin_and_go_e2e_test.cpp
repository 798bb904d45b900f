// A spin-and-go league's game as a player starts it: the gem spin-and-go card's popup, its Play
// button, the match the server answers with the prize spin it has decided, and the spin screen
// the game's loading plays that spin on before the game scene: the winner's reward, the reel
// landing on the picked prize and the prize they add up to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::ExpectShows;
using e2e::Tail;
using e2e::WindowSection;

class SpinAndGoE2eTest : public e2e::ClientRunTest {};

// The server's spin: the winner's 30 gems and the picked prize (idx 3) of 50 gems among five.
// The screen opens while the game loads, after the matching screen, shows the 30, lands the reel
// on the 50 and shows the 80 they make, and the game scene comes after its sequence; the match
// and the game start sent are the spin-and-go league's (6) and its room's (S6).
TEST_F(SpinAndGoE2eTest, ASpinAndGoEntryPlaysTheServersPrizeSpinBeforeTheGame) {
  StartStandin({"--scenario", "spin-and-go"});
  const ClientRun run =
      RunClient({"--show", "--tap", "List_UI_Lobby_League_6", "--tap", "Button_Spin_Go_Enter_Gem"},
                "AppState_Game");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/Match"), (std::vector<std::string>{"[6, false]"}));
  EXPECT_EQ(ArgsOf("/ILobbyService/GameStart"), (std::vector<std::string>{"\"S6\""}));
  // The game state's loading begins, the spin screen opens over it, the reel lands with its hit
  // sound, and only then does the game's own scene load.
  const std::size_t loading = run.log.find("AppState_Game Enter\n");
  const std::size_t opened = run.log.find("[Go_UI_League_Spin(Clone)] OnOpen\n");
  const std::size_t hit = run.log.find("[SoundManaager] Play (S_SPINNGO_HIT)");
  const std::size_t spun =
      run.log.find("Spin and go: winner \"30\"; prize \"80\"; reel at \"50\" (prize 3)\n");
  ASSERT_NE(loading, std::string::npos) << Tail(run.log);
  ASSERT_NE(opened, std::string::npos) << "the spin screen opens\n" << Tail(run.log);
  ASSERT_NE(hit, std::string::npos) << "the reel's hit sound plays\n" << Tail(run.log);
  ASSERT_NE(spun, std::string::npos) << "the reel lands on the picked prize\n" << Tail(run.log);
  const std::size_t gameScene = run.log.find("LoadScene Elapsed1 ", loading);
  ASSERT_NE(gameScene, std::string::npos) << "the game scene loads\n" << Tail(run.log);
  EXPECT_LT(loading, opened) << "the spin plays while the game loads";
  EXPECT_LT(run.log.find("Matching: timer 1;"), opened) << "after the matching screen";
  EXPECT_LT(opened, hit) << Tail(run.log);
  EXPECT_LT(hit, spun) << Tail(run.log);
  EXPECT_LT(spun, gameScene) << "the spin before the game scene\n" << Tail(run.log);
  // The game scene has loaded over it; the screen stays up until its release delay.
  const std::string screen = WindowSection(EndPicture(run.log), "Go_UI_League_Spin");
  ExpectShows(screen,
              {"\"Spin & Go\"", "\"Winner's prize\"\n    \"30\"", "\"Your prize\"\n    \"80\""});
  ExpectNoRawKeys(screen);
}

}  // namespace
