// A recorded Rozed game played back: the recorded logs fed into a fresh engine on the
// engine's scaled clock, so that the replay bar pauses it and changes its speed.
#pragma once

#include <cstdint>
#include <memory>

#include "games/session/replay/bar_ui_replay_control.h"
#include "games/session/rozed/game_base.h"

namespace Corvel::GameLogic::Rozed {
struct GameData;
}

namespace Corvel::Game::Rozed {

class ReplayGame final : public GameBase, public Bar_UI_Replay_Control::IListener {
 public:
  // The bar outlives no driver: it is told to forget this one.
  ~ReplayGame() override;
  bool IsReplay() const override { return true; }
  void Create(std::shared_ptr<GameLogic::Router_Game_Event> router,
              std::shared_ptr<GameBase::IListener> listener) override;
  void Update() override;
  std::unique_ptr<GameLogic::RozedGame> CreateReplay(
      const GameLogic::Rozed::GameData& data,
      const std::shared_ptr<GameLogic::Router_Game_Event>& router);

  // The replay bar's calls.
  int32_t GetRemainTimeSec() override;
  float CurrentProgress() override;
  void OnExit() override;
  void OnBackToFront() override;
  void OnPause(bool pause, int32_t ratio) override;
  void OnChangeSpeed(int32_t ratio) override;

  bool IsGiveUpGame() const { return _isGiveUpGame; }
  int32_t GiveUpTimeMs() const { return _giveUpTimeMs; }
  Bar_UI_Replay_Control* ReplayBar() const { return _replayBar.Get(); }

 private:
  bool _isGiveUpGame = false;
  int32_t _giveUpTimeMs = 0;
  int64_t _targetTimeMs = 0;
  eng::ObjPtr<Bar_UI_Replay_Control> _replayBar;
};

}  // namespace Corvel::Game::Rozed
