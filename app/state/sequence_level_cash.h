// A presentation step for a cash level's result that has nothing to show: it reports itself
// finished as soon as it starts and ignores cancelling and skipping.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/kvx_sequence_queue.h"

namespace Corvel {

class Sequence_LevelCash : public KVX::KVXISequence {
 public:
  Sequence_LevelCash(int32_t levelId, bool playerWon) : _levelId(levelId), _playerWon(playerWon) {}

  bool canBeSkipped() const override { return false; }
  bool canBeAutoSkipped() const override { return false; }
  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool, bool) override {}
  void SkipSequence() override {}
  // The step never ends on its own clock.
  float GetDuration() override;
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  int32_t levelId() const { return _levelId; }
  bool playerWon() const { return _playerWon; }

 private:
  int32_t _levelId;
  bool _playerWon;
};

}  // namespace Corvel
