// The five-dice game's player: on each of the player's turns it asks the match's hint engine
// (its hint bot deciding for the player's scorecard) for the move, holds the dice the move keeps
// and rolls, or selects the move's category and scores, through the members the board's die
// views, roll button, scorecard cells and score button call. Once the match's score popup is
// open it logs the parts of the results screen the match's end opened, then closes the popup
// (the popup's own close), which sends the game end.
#include <string>

#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace client_headless::autoplay {

namespace {

using Rollmere::Logic_Roll_Mere_Game;

class DicePlayer final : public GamePlayer {
 public:
  void Frame(Touches& touches) override {
    Logic_Roll_Mere_Game* driver = Logic_Roll_Mere_Game::instance().Get();
    if (driver != driver_.Get()) {
      driver_ = driver;
      moves_ = 0;
      closed_ = false;
    }
    if (!driver) return;
    if (!closed_ && driver->IsGameComplete()) {
      auto ui = Rollmere::Manager_Roll_Mere_UI::gameInstance();
      const auto popup = ui ? ui->displayScorePopup() : nullptr;
      if (popup && popup->IsOpen()) {
        closed_ = true;
        LogResultsScreen(*ui.Get());
        eng::Log::Info("autoplay: dice result shows score " + std::to_string(popup->Score()) + ", time bonus " +
                       std::to_string(popup->TimeBonus()) + ", coach " + std::to_string(popup->CoachScore()) +
                       " after " + std::to_string(moves_) + " moves");
        popup->OnClickClose();
      }
      return;
    }
    if (!driver->IsPlayerTurn() || !driver->hintManager) return;
    // A frame between moves: the board's answer to the last one settles.
    touches.Wait(2);
    const Rollmere::Move_Roll_Mere_Game* move = BotMove(*driver);
    if (!move) return;
    ++moves_;
    if (move->moveType == Rollmere::RollmereMoveType::Roll) {
      for (int32_t die = 0; die < Rollmere::Hand_Roll_Mere::NUM_DICE; ++die) {
        if (driver->IsDiceHeld(Logic_Roll_Mere_Game::HUMAN, die) != move->diceToHold[static_cast<size_t>(die)]) {
          driver->SetDiceHeld(Logic_Roll_Mere_Game::HUMAN, die, move->diceToHold[static_cast<size_t>(die)]);
        }
      }
      std::string held;
      for (bool hold : move->diceToHold) held += hold ? 'H' : '-';
      eng::Log::Info("autoplay: dice move " + std::to_string(moves_) + " rolls holding " + held);
      driver->OnRollButtonPressed();
      return;
    }
    const int32_t slot = move->slotIndexToScore;
    eng::Log::Info("autoplay: dice move " + std::to_string(moves_) + " scores " + rt::ToString(move->slotTypeToScore) +
                   " for " + std::to_string(move->scoreToSave));
    if (driver->currentSelectedSlotIndex() != slot) driver->OnScorecardSlotClicked(slot);
    driver->OnScoreButtonPressed();
  }

 private:
  // "autoplay: dice results screen shows PlayerBox, OpponentBox, ...": the named parts of the
  // results screen that are on screen, or "not open" without the screen.
  static void LogResultsScreen(Rollmere::Manager_Roll_Mere_UI& ui) {
    Rollmere::Controller_Game_Results* results = ui.gameResultsController.Get();
    const auto* shown = results && ui.IsViewDisplayed(results) ? results->currentlyDisplayedElement() : nullptr;
    if (!shown) {
      eng::Log::Info("autoplay: dice results screen not open");
      return;
    }
    std::string parts;
    for (const char* name : {"PlayerBox", "OpponentBox", "Next", "Trophy"}) {
      const eng::SceneObject* part = shown->GetSceneObject()->FindChild(name);
      if (part && part->ActiveInHierarchy()) parts += (parts.empty() ? "" : ", ") + std::string(name);
    }
    eng::Log::Info("autoplay: dice results screen shows " + (parts.empty() ? std::string("nothing") : parts));
  }

  // The hint bot's move for the player's hand: the last of the hint engine's useful moves.
  const Rollmere::Move_Roll_Mere_Game* BotMove(Logic_Roll_Mere_Game& driver) {
    moves_list_ = driver.hintManager->GetUsefulMovesList();
    for (auto it = moves_list_.rbegin(); it != moves_list_.rend(); ++it) {
      const auto* hint = dynamic_cast<const Rollmere::Move_Roll_Mere_Hint*>(it->get());
      if (hint && hint->move && hint->move->moveType != Rollmere::RollmereMoveType::Invalid) return &*hint->move;
    }
    return nullptr;
  }

  eng::ObjPtr<Logic_Roll_Mere_Game> driver_;
  ZVM::Shell::ZVMHintMoveList moves_list_;
  int moves_ = 0;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeDicePlayer() { return std::make_unique<DicePlayer>(); }

}  // namespace client_headless::autoplay
