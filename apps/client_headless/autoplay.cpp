#include "apps/client_headless/autoplay.h"

#include <algorithm>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/net/net_activity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "ui/kit/manager_indicator.h"

namespace client_headless::autoplay {

namespace {

// The player's finger, apart from the mouse the scripted taps stand for.
constexpr int kFinger = 7;

}  // namespace

void Touches::Tap(const eng::Vector2& at) {
  queue_.push_back({static_cast<int>(eng::TouchPhase::Began), at});
  queue_.push_back({static_cast<int>(eng::TouchPhase::Ended), at});
}

void Touches::Drag(const eng::Vector2& from, const eng::Vector2& to, int steps) {
  steps = std::max(1, steps);
  queue_.push_back({static_cast<int>(eng::TouchPhase::Began), from});
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    queue_.push_back({static_cast<int>(eng::TouchPhase::Moved), from + (to - from) * t});
  }
  // Held still for a frame (the input reports a held finger without news as stationary).
  queue_.push_back({-1, to});
  queue_.push_back({static_cast<int>(eng::TouchPhase::Ended), to});
}

void Touches::Wait(int frames) {
  for (int i = 0; i < frames; ++i) queue_.push_back({-1, {}});
}

void Touches::Step() {
  if (queue_.empty()) return;
  const Touch touch = queue_.front();
  queue_.pop_front();
  if (touch.phase >= 0)
    eng::Input::InjectTouch(kFinger, static_cast<eng::TouchPhase>(touch.phase), touch.at);
}

eng::Vector2 ScreenCenter(const eng::SceneObject& object) {
  return ScreenPoint(object, 0.5f, 0.5f);
}

eng::Vector2 ScreenPoint(const eng::SceneObject& object, float fx, float fy) {
  eng::Canvas::ForceUpdateCanvases();
  eng::LayoutRect* rect = eng::LayoutRect::Of(&object);
  if (!rect) return {};
  eng::Camera* camera = eng::RectUtility::EventCameraFor(*rect);
  float xMin = std::numeric_limits<float>::max(), yMin = xMin;
  float xMax = -xMin, yMax = -xMin;
  for (const eng::Vector3& corner : rect->WorldCorners()) {
    const eng::Vector2 p = eng::RectUtility::WorldToScreenPoint(camera, corner);
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
  }
  return {xMin + (xMax - xMin) * fx, yMin + (yMax - yMin) * fy};
}

Autoplayer::Autoplayer(std::function<void(const std::string& when)> show)
    : solitaire_(MakeSolitairePlayer()),
      bubble_(MakeBubblePlayer()),
      rozed_(MakeRozedPlayer()),
      dice_(MakeDicePlayer()),
      minigames_(MakeMiniGamePlayer()) {
  for (GamePlayer* player :
       {solitaire_.get(), bubble_.get(), rozed_.get(), dice_.get(), minigames_.get()}) {
    player->show = show;
  }
}
Autoplayer::~Autoplayer() = default;

void Autoplayer::Frame() {
  if (touches_.Busy()) {
    touches_.Step();
    return;
  }
  // While the wait indicator covers the screen a touch lands on it, not on the game: the player
  // waits until it has gone.
  if (Corvel::UIKit::Manager_Indicator::Covering()) return;
  solitaire_->Frame(touches_);
  if (!touches_.Busy()) bubble_->Frame(touches_);
  if (!touches_.Busy()) rozed_->Frame(touches_);
  if (!touches_.Busy()) dice_->Frame(touches_);
  // A mini-game's moves wait for the answer its last move asked for, as a player waits for the
  // cards to be dealt before picking one.
  if (!touches_.Busy() && eng::NetActivity::InFlight() == 0) minigames_->Frame(touches_);
  touches_.Step();
}

std::string Autoplayer::Road() const {
  for (const GamePlayer* player :
       {solitaire_.get(), bubble_.get(), rozed_.get(), dice_.get(), minigames_.get()}) {
    if (std::string road = player->Road(); !road.empty()) return road;
  }
  return {};
}

}  // namespace client_headless::autoplay
