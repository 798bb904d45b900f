// The Rozed player: it marks, with a tap, each cell of its card whose number is among the balls
// the board shows called and that is not marked yet, and taps the Rozed button whenever the
// button shows that a line is complete (once for each new mark). The game itself ends by its clock;
// once the result's total has counted up it taps the result's OK. When the board's item tooltip
// (the league tutorial's) stands over the game, it reads it (its picture, with --show) and taps
// its OK.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "games/session/rozed/rozed_guide_templates.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/rozed/unit_ui_ball.h"
#include "games/session/tutorial/guide_ui_tutorial_popup_item.h"
#include "games/session/widgets/game_widgets.h"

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
      markedAtCall_ = 0;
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
    if (auto* tooltip = eng::FindFirstObjectByType<Corvel::Data::Guide_UI_Tutorial_Popup_Item>()) {
      // One tap a showing: the tooltip stays on while it shrinks away.
      if (tooltip != closedTooltip_.Get()) CloseTooltip(*tooltip, touches);
      return;
    }
    closedTooltip_ = nullptr;
    // The Rozed button, once it shows a complete line.
    // Once per new mark: a call the rules turn down leaves the button lit.
    if (Corvel::App::UI_Rozed_RozedButton* button = board->RozedButton.Get();
        button && button->TrsCanRozed && button->TrsCanRozed->ActiveInHierarchy() &&
        button->Button && marked_.size() > markedAtCall_) {
      markedAtCall_ = marked_.size();
      const eng::Vector2 at = ScreenCenter(*button->Button->GetSceneObject());
      if (!Reaches(at, *button->Button->GetSceneObject())) return;
      ++moves_;
      eng::Log::Info("autoplay: Rozed move " + std::to_string(moves_) + ": call Rozed");
      touches.Tap(at);
      touches.Wait(6);
      return;
    }
    std::set<int> called;
    for (RZ::Unit_UI_Ball* ball :
         board->GetSceneObject()->GetComponentsInChildren<RZ::Unit_UI_Ball>()) {
      if (ball->Number() > 0) called.insert(ball->Number());
    }
    for (RZ::UI_Rozed_Board* cell :
         board->GetSceneObject()->GetComponentsInChildren<RZ::UI_Rozed_Board>()) {
      const int number = cell->Number();
      if (!called.count(number) || marked_.count(number)) continue;
      if (cell->CurrentState() != RZ::UI_Rozed_Board::State::Normal) continue;
      marked_.insert(number);
      // Only a cell the touch reaches at its screen point (another view may lie over it).
      const eng::Vector2 at = ScreenCenter(*cell->GetSceneObject());
      if (!Reaches(at, *cell->GetSceneObject())) continue;
      ++moves_;
      eng::Log::Info("autoplay: Rozed move " + std::to_string(moves_) + ": mark " +
                     std::to_string(number));
      touches.Tap(at);
      touches.Wait(2);
      return;
    }
  }

 private:
  // Whether a touch at the point lands on the object (another view may lie over it); logs what
  // lies there when it does not.
  static bool Reaches(const eng::Vector2& at, const eng::SceneObject& object) {
    const eng::RaycastResult hit = eng::EventSystem::Raycast(at);
    if (hit.IsValid() && (hit.object == &object || hit.object->IsChildOf(&object))) return true;
    eng::Log::Info("autoplay: Rozed " + object.Name() +
                   " is not within reach at its screen point (" +
                   (hit.IsValid() ? hit.object->Name() : std::string("nothing")) + " is there)");
    return false;
  }

  // The item tooltip: its picture once, then a tap on its OK.
  void CloseTooltip(Corvel::Data::Guide_UI_Tutorial_Popup_Item& tooltip, Touches& touches) {
    eng::SceneObject* ok = tooltip.GetSceneObject()->FindChild(RZ::Templates::ItemGuideOkName);
    if (!ok || !Reaches(ScreenCenter(*ok), *ok)) return;
    const std::string item(rt::ToString(tooltip.ItemType()));
    if (show) show("Rozed item tooltip " + item);
    eng::Log::Info("autoplay: Rozed item tooltip " + item + ": tap its OK");
    touches.Tap(ScreenCenter(*ok));
    touches.Wait(6);
    closedTooltip_ = &tooltip;
  }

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
    eng::Log::Info("autoplay: Rozed result shows total " + total + " after " +
                   std::to_string(moves_) + " moves");
    touches.Tap(ScreenCenter(*ok));
  }

  eng::ObjPtr<RZ::UI::UI_Rozed_Gameboard> board_;
  std::set<int> marked_;
  std::size_t markedAtCall_ = 0;
  int moves_ = 0;
  bool confirmed_ = false;
  eng::ObjPtr<Corvel::Data::Guide_UI_Tutorial_Popup_Item> closedTooltip_;
  std::string shownTotal_;
  int steadyFrames_ = 0;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeRozedPlayer() {
  return std::make_unique<RozedPlayer>();
}

}  // namespace client_headless::autoplay
