// The two game clocks. The game clients step their logic in fixed slices by reading Elpased,
// taking a slice off and handing the rest back through SetAdditionalTimeMs. Milliseconds are
// the whole part of seconds x 1000 in single precision.
//
// GameTimer runs on real time since start-up, whatever the engine time scale; a read while
// paused drops the time paused so far and answers 0. Timer_Replay runs on the scaled game
// time, so replay speed and pause act through the time scale.
#pragma once

#include <cstdint>

#include "games/session/common/game_timer.h"

namespace Corvel::App {

using ITimer = Game::ITimer;

class GameTimer final : public ITimer {
 public:
  bool IsPause() const override { return isPause; }
  void SetPause(bool pause) override { isPause = pause; }
  void SetScale(float) override {}
  int64_t Elpased() override;
  void SetAdditionalTimeMs(int64_t ms) override;

 private:
  static int64_t NowMs();
  int64_t additionalTimeMs = 0;
  bool isPause = false;
};

class Timer_Replay final : public ITimer {
 public:
  // While the engine time scale is 0.
  bool IsPause() const override;
  void SetPause(bool pause) override;
  void SetScale(float scale) override;
  int64_t Elpased() override { return additionalTimeMs + NowMs(); }
  void SetAdditionalTimeMs(int64_t ms) override { additionalTimeMs = ms - NowMs(); }

 private:
  static int64_t NowMs();
  int64_t additionalTimeMs = 0;
};

}  // namespace Corvel::App
