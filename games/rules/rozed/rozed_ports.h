// What the Rozed rules tell the rest of the client while a game runs, through a slot the
// application fills at start-up: the bingo letters a game reaches. A game's first bingo reaches
// the first letter ("b"), its second the second, up to the fifth ("o"); further bingos reach no
// letter. The slot is empty at start-up and after rt::StaticReset, and then nobody is told.
#pragma once

#include <cstdint>
#include <functional>

namespace Corvel::GameLogic::Rozed {

class RozedRulesPorts {
 public:
  RozedRulesPorts() = delete;

  // Called with the letter's number, 1 to 5.
  static void SetLetterReached(std::function<void(int32_t)> listener);
  static void LetterReached(int32_t letter);
};

}  // namespace Corvel::GameLogic::Rozed
