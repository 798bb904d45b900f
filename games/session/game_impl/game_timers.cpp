#include "games/session/game_impl/game_timers.h"

#include "appcore/services/manager_time.h"
#include "engine/core/time.h"

namespace Corvel::App {

namespace {

int64_t ToMs(double seconds) {
  return static_cast<int64_t>(static_cast<float>(seconds) * 1000.0f);
}

}  // namespace

int64_t GameTimer::NowMs() {
  return ToMs(eng::Time::RealtimeSinceStartup());
}

int64_t GameTimer::Elpased() {
  const int64_t now = NowMs();
  if (isPause) additionalTimeMs = -now;
  return additionalTimeMs + now;
}

void GameTimer::SetAdditionalTimeMs(int64_t ms) {
  additionalTimeMs = ms - NowMs();
}

int64_t Timer_Replay::NowMs() {
  return ToMs(eng::Time::TimeSinceStart());
}

bool Timer_Replay::IsPause() const {
  return eng::Time::TimeScale() == 0.0f;
}

void Timer_Replay::SetPause(bool pause) {
  if (pause) {
    ::Game::TimeScaler::Instance().SetPause();
  } else {
    ::Game::TimeScaler::Instance().SetNormalTimeScale();
  }
}

void Timer_Replay::SetScale(float scale) {
  ::Game::TimeScaler::Instance().SetScale(scale);
}

}  // namespace Corvel::App
