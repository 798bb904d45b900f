/*
 * Completes immediately by invoking the callback, if there is one, inside StartSequence itself,
 * before that call returns.
 */
#include "app/state/sequence_level_cash.h"

#include <limits>
#include <utility>

namespace Corvel {

void Sequence_LevelCash::StartSequence(std::function<void()> argOnComplete) {
  if (argOnComplete) argOnComplete();
}

float Sequence_LevelCash::GetDuration() {
  return std::numeric_limits<float>::max();
}

}  // namespace Corvel
