// A live Rozed game (a match, a league-tutorial match or the scripted tutorial): built from
// the server's game start or from the room's continued save, started after the countdown (a
// new, non-tutorial game) or at once at the continued time, saved for continuation while it
// runs, paused and resumed with the app, and ended with the game-end request.
#pragma once

#include <cstdint>
#include <memory>

#include "games/session/common/object_continue_game.h"
#include "games/session/rozed/game_base.h"

namespace Corvel::Game::Rozed {

class MatchGame final : public GameBase, public IContinueGame {
 public:
  // The board: while paused it plays its presentation at once and keeps its sounds off.
  class IPauseListener {
   public:
    virtual ~IPauseListener() = default;
    virtual void OnEvent(bool isPaused) = 0;
  };

  static constexpr int32_t RulesVersion = 5;
  static constexpr int32_t ComeBackNotificationType = 100000000;

  bool IsReplay() const override { return false; }
  void Create(std::shared_ptr<GameLogic::Router_Game_Event> router,
              std::shared_ptr<IListener> listener) override;
  void Update() override;

  // A new match's engine (no router or cache): what the local save of a starting room holds.
  std::unique_ptr<GameLogic::RozedGame> CreateMatch(
      const std::shared_ptr<GameLogic::Router_Game_Event>& router,
      const std::shared_ptr<GameLogic::Rozed::GameCache>& cache);
  // A continued game's engine with its stored logs (hasPause: they hold a pause record), or a
  // new one.
  std::unique_ptr<GameLogic::RozedGame> CreateGame(
      const std::shared_ptr<GameLogic::Router_Game_Event>& router,
      const std::shared_ptr<GameLogic::Rozed::GameCache>& cache, bool& hasPause);
  rt::Ref<GameLogic::Rozed::Initializer> CreateInitializer() const;
  void SaveLocal(const GameLogic::RozedGame& game);
  void UpdateCountdown();

  // The continue-game object's calls.
  void SaveGame() override;
  void Pause() override;
  void Resume() override;
  void TimeOut() override;
  void Focus() override;
  void OnHasFocus(bool) override {}

  bool IsWaitCountdown() const { return _waitCountdown; }
  int64_t RemainTimeMs() const { return _remainTimeMs; }
  float CountdownDelay() const { return _countdownDelay; }

 private:
  void OnRulesPause();

  bool _waitCountdown = false;
  int64_t _remainTimeMs = 0;
  double _enterTime = 0;
  float _countdownDelay = 3.0f;
  bool _isTutorial = false;
  bool _isTutorialLeague = false;
};

}  // namespace Corvel::Game::Rozed
