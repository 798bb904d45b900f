// The Rozed player: it marks, with a tap, each cell of its card whose number is among the balls
// the board shows called and that is not marked yet, and taps the Rozed button whenever the
// button shows that a line is complete. The game itself ends by its clock; once the result's
// total has counted up it taps the result's OK.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/widgets/game_widgets.h"
#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/event_system.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "engine/text/label.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/rozed/unit_ui_ball.h"

namespace client_headless::autoplay {

namespace {

namespace RZ = Corvel::Game::Rozed;

class RozedPlayer final : public GamePlayer {
 public:
  void Frame(Touches& touches) override {
    auto* board = eng::FindFirstObjectByType<RZ::UI::UI_Rozed_Gameboard>();
    if (board != board_.Get()) {
      board_ = board;
      marked_.clear();
      moves_ = 0;
      confirmed_ = false;
      shownTotal_.clear();
      steadyFrames_ = 0;
    }
    if (board && board->ResultPopup()) {
      ConfirmResult(*board->ResultPopup(), touches);
      return;
    }
    if (!board || board->IsShowResult()) return;
    // The Rozed button, once it shows a complete line.
    if (Corvel::App::UI_Rozed_RozedButton* button = board->RozedButton.Get();
        button && button->TrsCanRozed && button->TrsCanRozed->ActiveInHierarchy() && button->Button) {
      ++moves_;
      eng::Log::Info("autoplay: Rozed move " + std::to_string(moves_) + ": call Rozed");
      touches.Tap(ScreenCenter(*button->Button->GetSceneObject()));
      touches.Wait(6);
      return;
    }
    std::set<int> called;
    for (RZ::Unit_UI_Ball* ball : board->GetSceneObject()->GetComponentsInChildren<RZ::Unit_UI_Ball>()) {
      if (ball->Number() > 0) called.insert(ball->Number());
    }
    for (RZ::UI_Rozed_Board* cell : board->GetSceneObject()->GetComponentsInChildren<RZ::UI_Rozed_Board>()) {
      const int number = cell->Number();
      if (!called.count(number) || marked_.count(number)) continue;
      if (cell->CurrentState() != RZ::UI_Rozed_Board::State::Normal) continue;
      marked_.insert(number);
      // Only a cell the touch reaches at its screen point (another view may lie over it).
      const eng::Vector2 at = ScreenCenter(*cell->GetSceneObject());
      const eng::RaycastResult hit = eng::EventSystem::Raycast(at);
      if (!hit.IsValid() || !(hit.object == cell->GetSceneObject() || hit.object->IsChildOf(cell->GetSceneObject()))) {
        eng::Log::Info("autoplay: Rozed cell " + std::to_string(number) + " is not within reach at its screen point (" +
                       (hit.IsValid() ? hit.object->Name() : std::string("nothing")) + " is there)");
        continue;
      }
      ++moves_;
      eng::Log::Info("autoplay: Rozed move " + std::to_string(moves_) + ": mark " + std::to_string(number));
      touches.Tap(at);
      touches.Wait(2);
      return;
    }
  }

 private:
  // Once the result's total has stopped counting up: logs it and taps its OK.
  void ConfirmResult(RZ::UI::UI_Rozed_Result_PopUp& result, Touches& touches) {
    if (confirmed_ || !result.TotalScore || !result.TotalScore->Score) return;
    const std::string total = result.TotalScore->Score->Text();
    if (total != shownTotal_) {
      shownTotal_ = total;
      steadyFrames_ = 0;
      return;
    }
    if (++steadyFrames_ < 30) return;
    eng::SceneObject* ok = result.GetSceneObject()->FindChild("Button_Rozed_Result_OK");
    if (!ok) return;
    confirmed_ = true;
    eng::Log::Info("autoplay: Rozed result shows total " + total + " after " + std::to_string(moves_) + " moves");
    touches.Tap(ScreenCenter(*ok));
  }

  eng::ObjPtr<RZ::UI::UI_Rozed_Gameboard> board_;
  std::set<int> marked_;
  int moves_ = 0;
  bool confirmed_ = false;
  std::string shownTotal_;
  int steadyFrames_ = 0;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeRozedPlayer() { return std::make_unique<RozedPlayer>(); }

}  // namespace client_headless::autoplay
