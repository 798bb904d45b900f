// The match world's own board, as the running client draws it: made from the board's templates
// when the UI manager first updates, laid out on the world's screen, and played by touches on
// it alone (the dice, the roll and score buttons, the score card's cells), with the hint bot
// choosing holds and categories. A platform deal is a match against the bot, whose total the
// board shows as the opponent's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_input_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/link_roll_mere_yacht_engine.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/tests/match_test_support.h"
#include "testing/ui_driver.h"

namespace {

using match_test_support::MatchRun;

class BoardScreenTest : public MatchRun {
 public:
  void SetUp() override {
    MatchRun::SetUp();
    if (!KVX::KVXInputManager::instance())
      eng::SceneObject::Create("Input")->AddComponent<KVX::KVXInputManager>();
    if (eng::EventSystem::Current() == nullptr)
      eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    taps = std::make_unique<testing_support::UiDriver>(*frames);
  }

  // Frames until the player may act and nothing on the board moves.
  bool Settle() {
    return frames->TickUntil(
        [this] {
          return (driver->IsPlayerTurn() || driver->IsGameComplete()) &&
                 !ui->gameContainer().HasActiveTweeners();
        },
        4000);
  }
  void TapOn(const eng::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetSceneObject()->ActiveInHierarchy()) << button->GetSceneObject()->Name();
    taps->TapAt(taps->ScreenCenter(*button->GetSceneObject()));
    frames->Tick();
  }

  std::unique_ptr<testing_support::UiDriver> taps;
};

// A whole match dealt by the platform to a player new to the dice game, played by touches on
// the board: each roll of the hint bot's plan taps the dice whose hold it changes and the roll
// button shown, each score taps the category's cell and the score button shown. The cells show
// what was scored, the totals panel shows the player's total and the bot's, which is the coach
// score the platform settles against.
TEST_F(BoardScreenTest, APlatformMatchIsPlayedByTouchesOnTheBoardAgainstTheBot) {
  statistics.numStandardGamesEverDealt = 0;
  statistics.numGamesEverDealt = 0;
  driver->DealNextGameByRozed(false);
  auto* tray = ui->dicePlayerTray.Get();
  auto* buttons = ui->actionButtonController.Get();
  auto* card = ui->scoreCardController.Get();
  auto* panel = ui->gameInfoPanelController.Get();
  ASSERT_TRUE(tray && buttons && card && panel) << "the world's board has its parts";
  int scored = 0;
  int holds = 0;
  while (!driver->IsGameComplete()) {
    ASSERT_TRUE(Settle());
    if (driver->IsGameComplete()) break;
    const Rollmere::Move_Roll_Mere_Game* move = nullptr;
    const ZVM::Shell::ZVMHintMoveList moves = driver->hintManager->GetUsefulMovesList();
    for (auto it = moves.rbegin(); it != moves.rend() && !move; ++it) {
      const auto* hint = dynamic_cast<const Rollmere::Move_Roll_Mere_Hint*>(it->get());
      if (hint && hint->move && hint->move->moveType != Rollmere::RollmereMoveType::Invalid)
        move = &*hint->move;
    }
    ASSERT_NE(move, nullptr) << "the hint bot has a move on the player's turn";
    const Rollmere::Move_Roll_Mere_Game planned = *move;
    auto* human = driver->humanGameModel();
    if (planned.moveType == Rollmere::RollmereMoveType::Roll) {
      for (int32_t die = 0; die < 5; ++die) {
        if (driver->IsDiceHeld(0, die) == planned.diceToHold[static_cast<size_t>(die)]) continue;
        TapOn(tray->GetButtonForDieIndex(die));
        ++holds;
        EXPECT_EQ(driver->IsDiceHeld(0, die), planned.diceToHold[static_cast<size_t>(die)])
            << "a tapped die " << die;
      }
      const int32_t rolled = human->rollIndex;
      TapOn(buttons->GetActiveRollButtonForGameState());
      ASSERT_TRUE(Settle());
      if (human->rollIndex == rolled) {
        // A roll the board warns about rolls on the next press.
        TapOn(buttons->GetActiveRollButtonForGameState());
        ASSERT_TRUE(Settle());
      }
      ASSERT_EQ(human->rollIndex, rolled + 1) << "the roll button rolls";
      continue;
    }
    const int32_t slot = planned.slotIndexToScore;
    TapOn(card->GetButtonOfScoreSlot(slot));
    ASSERT_EQ(driver->currentSelectedSlotIndex(), slot) << "the cell's tap selects its category";
    const int32_t turn = human->turnIndex;
    TapOn(buttons->GetActiveScoreButtonForGameState());
    if (human->turnIndex == turn && !driver->IsGameComplete())
      TapOn(buttons->GetActiveScoreButtonForGameState());
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(human->IsOpenForScoring(planned.slotTypeToScore))
        << "the score button scores the category";
    EXPECT_EQ(card->currentlyDisplayedElement()
                  ->playerScoreCells[static_cast<size_t>(slot)]
                  .scoreText->Text(),
              std::to_string(planned.scoreToSave))
        << "the cell shows what it scored";
    ++scored;
  }
  EXPECT_EQ(scored, 13);
  EXPECT_GT(holds, 0);
  ASSERT_TRUE(frames->TickUntil([this] { return !ui->gameContainer().HasActiveTweeners(); }, 4000));
  const auto* shown = panel->currentlyDisplayedElement();
  const int32_t mine = Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel());
  Rollmere::Link_Roll_Mere_Yacht_Engine engine(driver.Get());
  const int32_t coach = engine.GetTotalScore(Corvel::GameLogic::Yacht::YachtPlayer::Opponent);
  EXPECT_GT(coach, 0) << "the bot played its scorecard";
  EXPECT_EQ(shown->playerScoreText->Text(), std::to_string(mine));
  EXPECT_EQ(shown->opponentScoreText->Text(), std::to_string(coach))
      << "the coach score is the board's opponent total";
}

// Which platform deals the dice game plays against the bot, for a player new to it: all but the
// platform's tutorial.
TEST_F(BoardScreenTest, OnlyThePlatformsTutorialDealIsPlayedWithoutTheBot) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "league match");
    statistics.numStandardGamesEverDealt = 0;
    statistics.numGamesEverDealt = 0;
    driver->DealNextGameByRozed(tutorial);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(driver->IsNoOpponentDeal(), tutorial);
    // A match against the bot starts with the bot's turn; the tutorial with the player's.
    EXPECT_EQ(driver->opponentGameModel()->turnIndex, tutorial ? 13 : 1);
  }
}

// The board's screen destroyed by a listener of the roll button, inside the tap: the roll the
// tap asked for is made, and the match goes on to the player's next move without its board.
TEST_F(BoardScreenTest, TheBoardDestroyedInsideTheRollButtonsTapLeavesTheMatchPlaying) {
  driver->DealNextGameByRozed(false);
  ASSERT_TRUE(Settle());
  eng::Button* roll = ui->actionButtonController->GetActiveRollButtonForGameState();
  ASSERT_NE(roll, nullptr);
  eng::SceneObject* screen =
      ui->gameContainer().rectTransform->GetTransform()->Parent()->GetSceneObject();
  ASSERT_EQ(screen->Name(), "DiceScreen");
  const eng::ObjPtr<eng::SceneObject> shown(screen);
  roll->OnClick().AddListener([shown] {
    if (eng::SceneObject* gone = shown.Get()) eng::DestroyImmediate(gone);
  });
  TapOn(roll);
  EXPECT_FALSE(shown) << "the board went inside the tap";
  EXPECT_EQ(driver->humanGameModel()->rollIndex, 1) << "the tap rolled";
  EXPECT_FALSE(ui->dicePlayerTray) << "the board's parts went with it";
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(driver->IsPlayerTurn());
  driver->OnRollButtonPressed();
  EXPECT_EQ(driver->humanGameModel()->rollIndex, 2) << "the match plays on without its board";
}

// The match's league plays its sounds (the end of a match's league flow asks for them): the
// world gives it the shipped league catalogue, every kind of sound with its clips.
TEST_F(BoardScreenTest, TheMatchsLeagueHasTheShippedLeagueSounds) {
  const auto& hooks = leagues->leaguesAudioHooks;
  ASSERT_NE(hooks, nullptr);
  using A = ZVM::Leagues::LeaguesAudioType;
  for (A type : {A::NextButtonPressed, A::HubWindowAppear, A::OpponentsReadySound,
                 A::ResultsScreenPointsSound, A::NewTierPopupSound, A::NewTierClosePopupSound,
                 A::VsAnimPlayersShrink}) {
    const auto hook = hooks->GetHook(type);
    ASSERT_NE(hook, nullptr) << static_cast<int>(type);
    ASSERT_NE(hook->clip(), nullptr);
    EXPECT_EQ(hook->clip()->Name().rfind("Audio/Leagues/", 0), 0u) << hook->clip()->Name();
  }
  for (A type :
       {A::GainPointsSounds, A::LosePointsSounds, A::PlayerPassSounds, A::VsAnimPlayersSounds}) {
    const auto* list = hooks->GetHookArray(type);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 3u) << static_cast<int>(type);
  }
  EXPECT_EQ(hooks->gainPointsSounds.back()->clip()->Name(), "Audio/Leagues/gainPointsSounds_3")
      << "in file order";
}

}  // namespace
