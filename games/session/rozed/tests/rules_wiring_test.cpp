// What the Rozed rules read from and tell the rest of the client in a running match, as the
// application's Rozed session wires them: the daub's test switch is the presentation settings'
// (the switch the debug options panel turns), and the bingos a player calls reach the letters
// the cash missions keep.
#include "rozed_fixture.h"

#include <string>
#include <vector>

#include "appcore/settings/settings_game.h"
#include "cash/missions/manager_cash_mission.h"
#include "games/rules/rozed/rozed_ball.h"
#include "games/rules/rozed/rozed_board.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "testing/ui_driver.h"

namespace {

using namespace rozed_fixture;
namespace GD = ::Game::Rozed::GameData;

class RulesWiringTest : public MatchGameTest {
 protected:
  void BeforeBundle() override {
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    Settings<GD::RozedGameSetting>(R"({"IsTest": false})");
  }

  // The card index of an open cell whose number has not been called.
  static int32_t UncalledIndex(const RZ::MatchGame& game) {
    const auto& rules = *game.RozedGame();
    for (int32_t index = 0; index < 25; ++index) {
      const auto& cell = rules.RozedBoard->GetTileList().at(static_cast<std::size_t>(index));
      if (!cell->IsMark && !rules.RozedBallGenerator->IsCreatedBall(cell->Num)) return index;
    }
    return -1;
  }
  bool TapCell(testing_support::UiDriver& ui, int32_t index) {
    RZ::UI_Rozed_Board* cell = Board()->Cell(index);
    return cell && ui.Tap(RZ::UI_Rozed_Board::GetGOName(cell->Number()));
  }
};

#ifndef CORVEL_LIVE_ENVIRONMENT
TEST_F(RulesWiringTest, TheSettingsTestSwitchDecidesWhetherATapOnAnUncalledNumberDaubsIt) {
  const auto settings = GD::RozedGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  auto game = StartMatch();
  ASSERT_TRUE(game);
  driver.SetStep(0.05);
  TickUntilReady(game);
  testing_support::UiDriver ui(driver);
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    // What the debug options panel's "RozedGameSettingIsTest" sets.
    settings->IsTest = on;
    const int32_t index = UncalledIndex(*game);
    ASSERT_GE(index, 0);
    const int32_t number = Board()->Cell(index)->Number();
    const int32_t before = game->RozedGame()->Score();
    ASSERT_TRUE(TapCell(ui, index));
    driver.Tick(2);
    EXPECT_EQ(game->RozedGame()->RozedBoard->IsMark(number), on);
    if (on) {
      EXPECT_EQ(game->RozedGame()->Score(), before + 140) << "the full score";
    } else {
      EXPECT_LE(game->RozedGame()->Score(), before) << "a miss";
    }
  }
}

TEST_F(RulesWiringTest, EachBingoThePlayerCallsReachesTheNextLetterOfTheCashMissions) {
  const auto settings = GD::RozedGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  settings->IsTest = true;  // so that the whole first column daubs at once
  auto game = StartMatch();
  ASSERT_TRUE(game);
  driver.SetStep(0.05);
  TickUntilReady(game);
  Corvel::Manager_CashMission* missions = Corvel::Manager_CashMission::Instance();
  ASSERT_NE(missions, nullptr);
  EXPECT_TRUE(missions->rozedStrTemp.empty()) << "the board's opening cleared them";
  testing_support::UiDriver ui(driver);
  for (int32_t index = 0; index < 5; ++index) ASSERT_TRUE(TapCell(ui, index));
  driver.Tick(2);
  ASSERT_TRUE(game->RozedGame()->CanRozed);
  Board()->OnClick(Board()->RozedButton.Get());
  driver.Tick(2);
  EXPECT_EQ(missions->rozedStrTemp, std::vector<std::string>{"b"});
  // The second column: the second letter.
  for (int32_t index = 5; index < 10; ++index) ASSERT_TRUE(TapCell(ui, index));
  driver.Tick(2);
  Board()->OnClick(Board()->RozedButton.Get());
  driver.Tick(2);
  EXPECT_EQ(missions->rozedStrTemp, (std::vector<std::string>{"b", "i"}));
}
#endif

}  // namespace
