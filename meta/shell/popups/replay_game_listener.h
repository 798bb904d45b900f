// What the replay popup and the replay bar that opens it ask of the game being replayed: the
// pace and progress of the replay and the player's presses. The game instance implements it.
#pragma once

#include <cstdint>

namespace ZVM::Shell {

class IReplayGameListener {
 public:
  virtual ~IReplayGameListener() = default;
  virtual int32_t GetRemainTimeSec() = 0;
  virtual float CurrentProgress() = 0;
  // Leave the replay for the lobby.
  virtual void OnExit() = 0;
  // Restart the replay from its beginning.
  virtual void OnBackToFront() = 0;
  virtual void OnPause(bool pause, int32_t ratio) = 0;
  virtual void OnChangeSpeed(int32_t ratio) = 0;
};

}  // namespace ZVM::Shell
