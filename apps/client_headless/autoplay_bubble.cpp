// The bubble shooter's player: each shot is a touch on the game screen short of the aim,
// dragged along to the aim (the aim guide follows it), held and released, as a player aims
// along the guide. It aims through a fan of directions, one shot after the last has landed,
// until the rules decide the game; once the result's total has counted up it taps the result's
// OK.
#include <cmath>
#include <string>

#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "games/rules/bubble/bubble_game.h"
#include "games/session/bubble/screen/bubble_shooter.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/bubble/screen/ui_bubble_popups.h"

namespace client_headless::autoplay {

namespace {

// The directions of the fan, in degrees from the shooter's right; a length of layout units
// from the shooter to the aimed point.
constexpr double kAims[] = {90.0, 60.0, 120.0, 75.0, 105.0, 40.0, 140.0};
constexpr double kReach = 300.0;

class BubblePlayer final : public GamePlayer {
 public:
  void Frame(Touches& touches) override {
    auto* window = eng::FindFirstObjectByType<::Game::Bubble::UIBubbleMainGame>();
    if (window != window_.Get()) {
      window_ = window;
      shots_ = 0;
      pending_ = false;
      confirmed_ = false;
      shownTotal_.clear();
      steadyFrames_ = 0;
    }
    // The last release: a shot once the screen flies it (a touch the screen did not take as a
    // shot, say while the next ball was still coming in, is tried again).
    if (window && pending_) {
      pending_ = false;
      if (window->IsShooting()) {
        ++shots_;
        eng::Log::Info("autoplay: bubble shot " + std::to_string(shots_) + " at " +
                       std::to_string(pendingAim_) + " degrees; score " +
                       std::to_string(pendingScore_));
      }
    }
    if (window && window->ResultPopup()) {
      ConfirmResult(*window->ResultPopup(), touches);
      return;
    }
    if (!window || !window->Initialized() || window->IsShooting() || window->IsPaused()) return;
    if (!window->Game() || window->Game()->IsEnd()) return;
    ::Game::Bubble::BubbleShooter* shooter = window->bubbleShooter.Get();
    eng::LayoutRect* rect = eng::LayoutRect::Of(window->GetSceneObject());
    if (!shooter || !rect) return;
    eng::Camera* camera = eng::RectUtility::EventCameraFor(*rect);
    const eng::Vector3 origin = shooter->GetTransform()->Position();
    const auto screen = [&](double degrees) {
      const double r = degrees * 3.14159265358979323846 / 180.0;
      const eng::Vector3 world(origin.x + static_cast<float>(std::cos(r) * kReach),
                               origin.y + static_cast<float>(std::sin(r) * kReach), origin.z);
      return eng::RectUtility::WorldToScreenPoint(camera, world);
    };
    const double aim = kAims[shots_ % (sizeof kAims / sizeof kAims[0])];
    pending_ = true;
    pendingAim_ = static_cast<int>(aim);
    pendingScore_ = window->CurrentPoint();
    touches.Drag(screen(aim - 15.0), screen(aim), 4);
    touches.Wait(1);
  }

 private:
  // Once the result's total has stopped counting up: logs it and taps its OK.
  void ConfirmResult(::Game::Bubble::UIBubbleGameResult& result, Touches& touches) {
    if (confirmed_ || !result.Scores[3]) return;
    const std::string total = result.Scores[3]->Text();
    if (total != shownTotal_) {
      shownTotal_ = total;
      steadyFrames_ = 0;
      return;
    }
    if (++steadyFrames_ < 30) return;
    eng::SceneObject* ok = result.GetSceneObject()->FindChild("OkButton");
    if (!ok) return;
    confirmed_ = true;
    eng::Log::Info("autoplay: bubble result shows total " + total + " after " +
                   std::to_string(shots_) + " shots");
    touches.Tap(ScreenCenter(*ok));
  }

  eng::ObjPtr<::Game::Bubble::UIBubbleMainGame> window_;
  int shots_ = 0;
  bool pending_ = false;
  int pendingAim_ = 0;
  int32_t pendingScore_ = 0;
  bool confirmed_ = false;
  std::string shownTotal_;
  int steadyFrames_ = 0;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeBubblePlayer() {
  return std::make_unique<BubblePlayer>();
}

}  // namespace client_headless::autoplay
