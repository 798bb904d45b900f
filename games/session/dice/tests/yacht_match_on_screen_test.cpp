// A five-dice match played on the board's screen alone, from the lobby's start to the one
// game-end request the loopback game server reads: the test only taps the roll buttons, the
// dice, a cell and the score button (the hint bot's holds and categories against the league's
// bot), then the score popup's confirm button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "data/client/game_info.h"
#include "data/client/manager_client_info.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/guid.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/tests/board_on_screen.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/game_records.h"
#include "games/session/dice/tests/yacht_session_fixture.h"
#include "net/protocol/error_code.h"
#include "net/protocol/lobby_service.h"
#include "testing/ui_driver.h"

namespace yacht_match_on_screen_test {

using namespace yacht_session_test;

// Plays a whole match through simulated taps and checks that the log sent to the server holds
// exactly those taps. Each pass of the loop waits for the board to settle, asks the driver's hint
// manager for a move, and turns it into taps on dice and a roll button, or on a cell and the score
// button. The counters rise beside the taps and are compared with the decoded log at the end.
// SetUp fixes the identifier stream and the screen layout before the match starts, and TearDown
// undoes both.
class YachtMatchOnScreenTest : public YachtSessionRun {
 protected:
  void SetUp() override {
    YachtSessionRun::SetUp();
    // The player's dice come from the match's seed, drawn from a new identifier: a fixed
    // identifier stream makes the match, and the player's lead over the bot, repeat.
    rt::Guid::SeedNewGuids(1);
    Corvel::Data::Manager_Client_Info::Instance().GameInfo().GameType = S::GameType::SOLITAIRE;
    // The layout is static and outlives the test, so TearDown puts a default one back. It is set
    // before the board is placed on screen.
    KVX::KVXUIManager::currentLayout = board_on_screen::PhonePortrait();
    ASSERT_TRUE(board_on_screen::MakeBoardOnScreen(*ui, onScreen));
    taps = std::make_unique<testing_support::UiDriver>(*frames);
  }
  void TearDown() override {
    YachtSessionRun::TearDown();
    // The identifier stream is shared as well; left seeded, it would make identifiers in later
    // tests repeat too.
    rt::Guid::UnseedNewGuids();
    KVX::KVXUIManager::currentLayout = KVX::KVXLayout();
  }

  // The extra frame lets the tap be processed before the caller looks at its effect. A null target
  // records a fatal failure but returns only from here, so the calling test keeps running.
  void TapOn(eng::Component* target) {
    ASSERT_NE(target, nullptr);
    taps->TapAt(taps->ScreenCenter(*target->GetSceneObject()));
    frames->Tick();
  }
  // Waits out the bot's turn and the running tweens, so that taps are aimed at elements at rest. A
  // finished match also ends the wait, which is why the caller checks for completion again.
  void Settle() {
    ASSERT_TRUE(frames->TickUntil(
        [this] {
          return (driver->IsPlayerTurn() || driver->IsGameComplete()) &&
                 !ui->gameContainer().HasActiveTweeners();
        },
        4000));
  }

  board_on_screen::Board_On_Screen onScreen;
  std::unique_ptr<testing_support::UiDriver> taps;
  int rolls = 0;
  int holds = 0;
  int cellTaps = 0;
};

TEST_F(YachtMatchOnScreenTest, AMatchOfTapsEndsInOneGameEndCarryingEveryTap) {
  Connect();
  Answer("/ILobbyService/GameEnd",
         Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) { end.roomId = "R1"; }));
  StartMatch(S::LEAGUE_CATEGORY::BASIC);
  ASSERT_TRUE(Instance());
  ASSERT_TRUE(frames->TickUntil([this] { return driver->IsGameInProgress(); }, 50));

  Rollmere::Elements_Roll_Mere_Scorecard* card =
      ui->scoreCardController->currentlyDisplayedElement();
  // The player's moves are the hint bot's, made by taps: the dice whose hold a roll changes and
  // the roll button shown, or the category's cell and the score button.
  for (int move = 0; move < 13 * 4 && !driver->IsGameComplete(); ++move) {
    SCOPED_TRACE(move);
    Settle();
    if (driver->IsGameComplete()) break;
    std::optional<Rollmere::Move_Roll_Mere_Game> planned;
    const ZVM::Shell::ZVMHintMoveList moves = driver->hintManager->GetUsefulMovesList();
    // Searches from the back of the list and keeps the first usable move, skipping entries of
    // another type, without a move, or marked invalid.
    for (auto it = moves.rbegin(); it != moves.rend() && !planned; ++it) {
      const auto* hint = dynamic_cast<const Rollmere::Move_Roll_Mere_Hint*>(it->get());
      if (hint && hint->move && hint->move->moveType != Rollmere::RollmereMoveType::Invalid)
        planned = *hint->move;
    }
    ASSERT_TRUE(planned);
    if (planned->moveType == Rollmere::RollmereMoveType::Roll) {
      for (int32_t die = 0; die < 5; ++die) {
        // Tapping a die flips its hold, so only dice that differ from the plan are tapped. With
        // die 0 held and dice 0 and 1 wanted, only die 1 is tapped and holds grows by 1.
        if (driver->IsDiceHeld(0, die) == planned->diceToHold[static_cast<std::size_t>(die)])
          continue;
        TapOn(ui->dicePlayerTray->GetButtonForDieIndex(die));
        ++holds;
      }
      TapOn(ui->actionButtonController->GetActiveRollButtonForGameState());
      ++rolls;
      // A roll uses up this pass; the next one settles and plans afresh from the new dice.
      continue;
    }
    const int32_t best = planned->slotIndexToScore;
    // The cell is tapped on every scoring move, so the logged selections can be matched exactly
    // with cellTaps.
    TapOn(card->playerScoreCells[static_cast<std::size_t>(best)].scoreButton.Get());
    ++cellTaps;
    ASSERT_EQ(driver->currentSelectedSlotIndex(), best);
    TapOn(ui->actionButtonController->GetActiveScoreButtonForGameState());
  }
  ASSERT_TRUE(driver->IsGameComplete());
  ASSERT_TRUE(frames->TickUntil([this] { return ScorePopup() && ScorePopup()->IsOpen(); }, 4000));
  const int32_t human = Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel());
  const int32_t bot = Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->opponentGameModel());
  // Relies on the seeded identifiers from SetUp; a change in the dice or in the hint bot's choices
  // can turn this result around.
  EXPECT_GE(human, bot) << "the seed and the taps leave the player level or ahead";
  EXPECT_TRUE(Received("/ILobbyService/GameEnd").empty());
  frames->Tick(10);
  ASSERT_TRUE(taps->Tap("comfirmBtn")) << taps->Dump();
  SettleSend();

  const auto got = Received("/ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArguments>(got[0].body);
  EXPECT_EQ(std::string(args.Get<0>()), "R1");
  // A lead is added on top of the score: 210 against 190 sends 210 + 20 = 230.
  EXPECT_EQ(args.Get<1>(), human + std::max(0, human - bot));
  const rt::Ref<S::GameData>& shared = args.Get<2>();
  ASSERT_TRUE(shared);
  // Compares the number behind the SOLITAIRE value chosen in SetUp, so renumbering the enum would
  // fail here.
  EXPECT_EQ(static_cast<int32_t>(shared->gameType), 2);
  EXPECT_EQ(shared->version, 3);
  const Ya::GameData sent = Ya::DecodeGameData(std::span<const uint8_t>(shared->gameData.Items()));
  const auto count = [&sent](auto probe) {
    return static_cast<int>(std::count_if(sent.GameLogList.begin(), sent.GameLogList.end(), probe));
  };
  // One confirmed score for each of the player's 13 categories. These counts are exact, so a bot
  // move logged with the same entry types would break them.
  EXPECT_EQ(count([](const auto& e) {
              return dynamic_cast<const Ya::SureScoreSelected*>(e.get()) != nullptr;
            }),
            13);
  EXPECT_EQ(count([](const auto& e) {
              return dynamic_cast<const Ya::ScoreSelected*>(e.get()) != nullptr;
            }),
            cellTaps);
  EXPECT_EQ(
      count([](const auto& e) { return dynamic_cast<const Ya::DiceSelect*>(e.get()) != nullptr; }),
      holds);
  EXPECT_EQ(
      count([](const auto& e) { return dynamic_cast<const Ya::DiceRoll*>(e.get()) != nullptr; }),
      rolls);
  EXPECT_EQ(args.Get<3>(), 0) << "no continue";
  EXPECT_FALSE(Exists("YachtDataCache"));
  EXPECT_EQ(host->exits, 1) << "back to the lobby";
}

}  // namespace yacht_match_on_screen_test
