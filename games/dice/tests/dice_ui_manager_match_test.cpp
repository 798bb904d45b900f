// The dice UI manager beside a running match: the play menu and the hint button in the
// first, tutorial, games.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/services/localization/loc_key.h"
#include "games/dice/tests/match_test_support.h"

namespace dice_ui_manager_match_test {

using match_test_support::GameType;
using Rollmere::Logic_Roll_Mere_Game;

class DiceUIManagerMatchTest : public match_test_support::MatchRun {
 protected:
  // The standard first game, a tutorial deal.
  void DealTutorial(bool handheld) {
    driver->handheldFTUETypeForStandard = handheld;
    statistics.numStandardGamesEverDealt = 0;
    statistics.numPlusGamesEverDealt = 0;
    statistics.numGamesEverDealt = 0;
    driver->activeGameState()->SetGameType(GameType::Standard);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->AnswerSkipTutorial(false);
    ASSERT_TRUE(driver->IsFTUEDeal());
  }
};

TEST_F(DiceUIManagerMatchTest, ATutorialDealOffersOnlyToSkipIt) {
  DealTutorial(false);
  const ZVM::Shell::Config_ZVM_Play_Buttons buttons = ui->GetPlayMenuButtons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->labelLocKey, KVX::Localization::LocKeyFromName("ROLLMERE_SKIP_TUTORIAL"));
  EXPECT_EQ(buttons[0]->id, static_cast<int32_t>(Rollmere::RollmerePlayMenuButtons::SkipTutorial));
}

TEST_F(DiceUIManagerMatchTest, TheHandheldTutorialKeepsTheHintButtonOffUntilTheSeventhTurn) {
  struct Case {
    bool handheld;
    int32_t turn;
    bool slotOn;
  };
  for (const Case& c : {Case{true, 5, false}, Case{true, 6, true}, Case{false, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.handheld << " " << c.turn);
    DealTutorial(c.handheld);
    driver->humanGameModel()->turnIndex = c.turn;
    ui->SetToolbarHintButtonInteractable(true);
    EXPECT_TRUE(ui->toolbarHintButtonInteractable);  // the wanted value is kept
    EXPECT_EQ(ui->toolbarHintSlotInteractable(), c.slotOn);
  }
}

TEST_F(DiceUIManagerMatchTest, ThePlayMenuWaitsWhileTheMatchDeals) {
  board.clear();
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::Dealing);
  ui->ShowPlayMenu();
  EXPECT_FALSE(std::count(board.begin(), board.end(), "ShowPlayMenu"));
  driver->SetTurnState(Logic_Roll_Mere_Game::TurnState::None);
  ui->ShowPlayMenu();
  EXPECT_EQ(std::count(board.begin(), board.end(), "ShowPlayMenu"), 1);
}

}  // namespace dice_ui_manager_match_test
