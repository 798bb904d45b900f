// The bingo call: the 13 winning patterns of the card, the claim of every complete unclaimed
// one, the multi-bingo bonus and the full house.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Corvel::GameLogic {
class RozedGame;
}

namespace Corvel::GameLogic::Rozed {

class RozedBoard;

class RozedChecker {
 public:
  struct RozedPattern {
    bool IsMade = false;
    std::vector<int32_t> RequireIndicies;
    // Left out of the pattern's win animation.
    std::vector<int32_t> ExceptIndicies;
  };

  RozedChecker(RozedGame& game, RozedBoard& board);

  bool CanRozed() const;
  void TryRozed();
  void MultiRozed(int32_t k);
  bool IsFullHouse() const;
  const std::vector<RozedPattern>& Patterns() const { return _rozedPatterns; }

 private:
  void AddPattern(std::vector<int32_t> require, std::vector<int32_t> except = {});
  bool IsComplete(const RozedPattern& pattern) const;

  RozedGame& _rozedGame;
  RozedBoard& _rozedBoard;
  std::map<int32_t, int32_t> _multibingoScoreMap;
  std::vector<RozedPattern> _rozedPatterns;
  bool _isProceedFullHouse = false;
};

}  // namespace Corvel::GameLogic::Rozed
