// The headless player (--autoplay): once a frame it looks at the running game and makes the
// player's moves through the touch input the screens take (touches injected at screen points,
// one touch phase a frame), with each game's own rules choosing the move, and no move while the
// wait indicator covers the screen. It never answers for the game: what a touch does is the
// screens' and the rules' business.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/vector2.h"

namespace eng {
class SceneObject;
}

namespace client_headless::autoplay {

// The touches still to inject, one phase a frame.
class Touches {
 public:
  void Tap(const eng::Vector2& at);
  // Pressed at from, moved in steps to to, released there.
  void Drag(const eng::Vector2& from, const eng::Vector2& to, int steps);
  // Nothing for a number of frames (the screens' animations settle).
  void Wait(int frames);
  bool Busy() const { return !queue_.empty(); }
  // Injects the next phase; takes effect at the next frame's start.
  void Step();

 private:
  struct Touch {
    int phase;  // eng::TouchPhase, or -1 for a frame without a touch
    eng::Vector2 at;
  };
  std::deque<Touch> queue_;
};

// The centre of the object's rectangle on the screen (the event camera's view of it).
eng::Vector2 ScreenCenter(const eng::SceneObject& object);
// The point of the object's rectangle on the screen at those fractions of its width and height
// from its lower left corner (0.5, 0.5 is its centre).
eng::Vector2 ScreenPoint(const eng::SceneObject& object, float fx, float fy);

// One game's player: called each frame the touches are idle.
class GamePlayer {
 public:
  virtual ~GamePlayer() = default;
  virtual void Frame(Touches& touches) = 0;

  // Prints the screen's picture under that heading, when the run shows pictures (none set
  // otherwise): a player shows the screen at the moments of its game worth seeing.
  std::function<void(const std::string& when)> show;

  // The road the player is still on (the run's screen does not settle meanwhile), "" when it
  // plays as it comes with no end of its own in view.
  virtual std::string Road() const { return {}; }
};

std::unique_ptr<GamePlayer> MakeSolitairePlayer();
std::unique_ptr<GamePlayer> MakeBubblePlayer();
std::unique_ptr<GamePlayer> MakeRozedPlayer();
std::unique_ptr<GamePlayer> MakeDicePlayer();
std::unique_ptr<GamePlayer> MakeMiniGamePlayer();

// Plays whichever game runs, and the mini-game open over the lobby.
class Autoplayer {
 public:
  explicit Autoplayer(std::function<void(const std::string& when)> show = {});
  ~Autoplayer();
  void Frame();
  // The first road a game's player is still on, "" when none is.
  std::string Road() const;

 private:
  Touches touches_;
  std::unique_ptr<GamePlayer> solitaire_;
  std::unique_ptr<GamePlayer> bubble_;
  std::unique_ptr<GamePlayer> rozed_;
  std::unique_ptr<GamePlayer> dice_;
  std::unique_ptr<GamePlayer> minigames_;
};

}  // namespace client_headless::autoplay
