// The game clients' instances as the game scenes start them: each is made on an object of the
// game scene (and goes with it) and holds what its scene handed over. (The Solitaire instance
// lives with the Solitaire screens, games/session/solitaire.)
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "games/session/common/context_game.h"

namespace Corvel::Game {

// The Rozed client's update gate: the game advances only while CanUpdate answers true.
class IUpdateChecker {
 public:
  virtual ~IUpdateChecker() = default;
  virtual bool CanUpdate() = 0;
};

class Base_Game_Instance : public eng::Behaviour {
 public:
  // The mode the game was started in.
  eGameModeType Mode = eGameModeType::Match;
};

class RozedInstance : public Base_Game_Instance {
 public:
  // Starts a replay or a match game according to the context's mode, gated by updateChecker.
  static RozedInstance* Create(IUpdateChecker* updateChecker);
  IUpdateChecker* UpdateChecker() const { return _updateChecker; }
  // Whether the game may advance now (false without a gate).
  bool CanAdvance() const { return _updateChecker && _updateChecker->CanUpdate(); }

 private:
  IUpdateChecker* _updateChecker = nullptr;
};

class YachtInstance : public Base_Game_Instance {
 public:
  struct Assets {
    std::string continueGamePopup, replay, rules, result;
  };
  static YachtInstance* Create(Assets assets);
  const Assets& GetAssets() const { return _assets; }

 private:
  Assets _assets;
};

}  // namespace Corvel::Game
