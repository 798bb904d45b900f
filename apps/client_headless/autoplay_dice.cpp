// The five-dice game's player: on each of the player's turns, once the board has settled, it
// asks the match's hint engine (its hint bot deciding for the player's scorecard) for the move
// and makes it with touches on the board: a tap on each die whose hold the move changes and a
// tap on the roll button shown, or a tap on the move's scorecard cell and one on the score
// button shown. Once the match's score popup is open it shows the screen's picture (with
// --show), logs the parts of the results screen the match's end opened and the totals the
// board shows, then taps the popup's button: the confirm button, which sends the game end, or,
// after a loss the popup offers to play again, the retry button.
#include <optional>
#include <string>
#include <utility>

#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/shell/popups/controller_zvm_display_score.h"

namespace client_headless::autoplay {

namespace {

using Rollmere::Logic_Roll_Mere_Game;
using Rollmere::Manager_Roll_Mere_UI;

// Whether a touch at the control's centre would do something: shown and switched on.
bool Live(const eng::Button* button) {
  return button && button->GetSceneObject()->ActiveInHierarchy() && button->IsInteractable();
}

class DicePlayer final : public GamePlayer {
 public:
  void Frame(Touches& touches) override {
    Logic_Roll_Mere_Game* driver = Logic_Roll_Mere_Game::instance().Get();
    if (driver != driver_.Get()) {
      driver_ = driver;
      moves_ = 0;
      taps_ = 0;
      ended_ = false;
    }
    if (!driver) return;
    auto ui = Manager_Roll_Mere_UI::gameInstance();
    if (!ui) return;
    if (driver->IsGameComplete()) {
      EndMatch(*ui.Get(), touches);
      return;
    }
    ended_ = false;
    // The board takes the player's touches on the player's turn once its animations are done.
    if (!driver->IsPlayerTurn() || !driver->hintManager || ui->gameContainer().HasActiveTweeners())
      return;
    Rollmere::Controller_Roll_Mere_Player_Tray* tray = ui->dicePlayerTray.Get();
    Rollmere::Controller_Roll_Mere_Action_Button* buttons = ui->actionButtonController.Get();
    Rollmere::Controller_Roll_Mere_Scorecard* card = ui->scoreCardController.Get();
    if (!tray || !buttons || !card) return;
    const Rollmere::Move_Roll_Mere_Game* move = Plan(*driver);
    if (!move) return;
    if (move->moveType == Rollmere::RollmereMoveType::Roll) {
      for (int32_t die = 0; die < Rollmere::Hand_Roll_Mere::NUM_DICE; ++die) {
        if (driver->IsDiceHeld(Logic_Roll_Mere_Game::HUMAN, die) ==
            move->diceToHold[static_cast<size_t>(die)])
          continue;
        Tap(touches, tray->GetButtonForDieIndex(die));
        return;
      }
      if (!announced_) {
        announced_ = true;
        ++moves_;
        std::string held;
        for (bool hold : move->diceToHold) held += hold ? 'H' : '-';
        eng::Log::Info("autoplay: dice move " + std::to_string(moves_) + " rolls holding " + held);
      }
      Tap(touches, buttons->GetActiveRollButtonForGameState());
      return;
    }
    const int32_t slot = move->slotIndexToScore;
    if (driver->currentSelectedSlotIndex() != slot) {
      Tap(touches, card->GetButtonOfScoreSlot(slot));
      return;
    }
    if (!announced_) {
      announced_ = true;
      ++moves_;
      eng::Log::Info("autoplay: dice move " + std::to_string(moves_) + " scores " +
                     rt::ToString(move->slotTypeToScore) + " for " +
                     std::to_string(move->scoreToSave));
    }
    Tap(touches, buttons->GetActiveScoreButtonForGameState());
  }

 private:
  // The hint bot's move for the hand as it stands at the turn's roll: chosen once a roll, so
  // the holds the touches change do not change the plan halfway.
  const Rollmere::Move_Roll_Mere_Game* Plan(Logic_Roll_Mere_Game& driver) {
    const Rollmere::Model_Roll_Mere_Game* human = driver.humanGameModel();
    if (!human) return nullptr;
    const std::pair<int32_t, int32_t> at{human->turnIndex, human->rollIndex};
    if (at != planned_at_ || !plan_) {
      planned_at_ = at;
      plan_ = BotMove(driver);
      announced_ = false;
    }
    return plan_ ? &*plan_ : nullptr;
  }

  // The last of the hint engine's useful moves.
  static std::optional<Rollmere::Move_Roll_Mere_Game> BotMove(Logic_Roll_Mere_Game& driver) {
    const ZVM::Shell::ZVMHintMoveList moves = driver.hintManager->GetUsefulMovesList();
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
      const auto* hint = dynamic_cast<const Rollmere::Move_Roll_Mere_Hint*>(it->get());
      if (hint && hint->move && hint->move->moveType != Rollmere::RollmereMoveType::Invalid)
        return *hint->move;
    }
    return std::nullopt;
  }

  // A tap at the control's centre, then frames for the board to answer; nothing on a control
  // that is not there or switched off (the board is not ready for it yet).
  void Tap(Touches& touches, const eng::Button* button) {
    if (!Live(button)) {
      touches.Wait(2);
      return;
    }
    ++taps_;
    touches.Tap(ScreenCenter(*button->GetSceneObject()));
    touches.Wait(2);
  }

  void EndMatch(Manager_Roll_Mere_UI& ui, Touches& touches) {
    const auto popup = ui.displayScorePopup();
    if (!popup || !popup->IsOpen()) return;
    ZVM::Shell::Controller_ZVM_DisplayScore* view = popup->View();
    ZVM::Shell::Elements_UI_DisplayScore_Popup* shown =
        view ? view->currentlyDisplayedElement() : nullptr;
    if (!shown) return;
    if (!ended_) {
      ended_ = true;
      if (show) show("dice match complete");
      LogResultsScreen(ui);
      LogBoardTotals(ui);
      eng::Log::Info("autoplay: dice result shows score " + std::to_string(popup->Score()) +
                     ", time bonus " + std::to_string(popup->TimeBonus()) + ", coach " +
                     std::to_string(popup->CoachScore()) + " after " + std::to_string(moves_) +
                     " moves and " + std::to_string(taps_) + " taps");
    }
    if (Live(shown->comfirmBtn.Get())) {
      eng::Log::Info("autoplay: dice taps the score popup's confirm");
      touches.Tap(ScreenCenter(*shown->comfirmBtn->GetSceneObject()));
    } else if (Live(shown->retryBtn.Get())) {
      eng::Log::Info("autoplay: dice taps the score popup's retry");
      touches.Tap(ScreenCenter(*shown->retryBtn->GetSceneObject()));
      // The counts are each match's own.
      moves_ = 0;
      taps_ = 0;
    }
    touches.Wait(10);
  }

  // "autoplay: dice results screen shows PlayerBox, OpponentBox, ...": the named parts of the
  // results screen that are on screen, or "not open" without the screen.
  static void LogResultsScreen(Manager_Roll_Mere_UI& ui) {
    Rollmere::Controller_Game_Results* results = ui.gameResultsController.Get();
    const auto* shown =
        results && ui.IsViewDisplayed(results) ? results->currentlyDisplayedElement() : nullptr;
    if (!shown) {
      eng::Log::Info("autoplay: dice results screen not open");
      return;
    }
    std::string parts;
    for (const char* name : {"PlayerBox", "OpponentBox", "Next", "Trophy"}) {
      const eng::SceneObject* part = shown->GetSceneObject()->FindChild(name);
      if (part && part->ActiveInHierarchy())
        parts += (parts.empty() ? "" : ", ") + std::string(name);
    }
    eng::Log::Info("autoplay: dice results screen shows " +
                   (parts.empty() ? std::string("nothing") : parts));
  }

  // "autoplay: dice board totals 212 and 187": the player's and the opponent's totals as the
  // board's information panel shows them.
  static void LogBoardTotals(Manager_Roll_Mere_UI& ui) {
    Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = ui.gameInfoPanelController.Get();
    const auto* shown = panel ? panel->currentlyDisplayedElement() : nullptr;
    if (!shown || !shown->playerScoreText || !shown->opponentScoreText) return;
    eng::Log::Info("autoplay: dice board totals " + shown->playerScoreText->Text() + " and " +
                   shown->opponentScoreText->Text());
  }

  eng::ObjPtr<Logic_Roll_Mere_Game> driver_;
  std::optional<Rollmere::Move_Roll_Mere_Game> plan_;
  std::pair<int32_t, int32_t> planned_at_{-1, -1};
  bool announced_ = false;
  int moves_ = 0;
  int taps_ = 0;
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeDicePlayer() {
  return std::make_unique<DicePlayer>();
}

}  // namespace client_headless::autoplay
