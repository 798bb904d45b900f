// The ball generator: the whole order of the 75 balls fixed from the "common" stream when the
// game is built (so many card numbers among the balls of the time limit), one ball called per
// interval of unblocked game time, and the age of each ball, which sets its daub score.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "games/rules/rozed/dictionary_indexed.h"
#include "games/rules/rozed/rozed_define.h"

namespace Corvel::GameLogic {
class RozedGame;
}

namespace Corvel::GameLogic::Rozed {

class RozedBall {
 public:
  RozedBall(RozedGame& game, int32_t index, int32_t num);

  void Update(int32_t dt) { ElapsedTime += dt; }
  // Out for at least the ball life (3300 ms).
  bool IsEnd() const;
  // 140 within the first 500 ms, then falling to 110, 100 once expired (108 in the tutorial).
  int32_t GetScore() const;
  // 1 up to 500 ms, then the share of the scoring time that has passed, at most 1.
  float Progress() const;

  int32_t Index = 0;
  int32_t GenTime = 0;
  int32_t ElapsedTime = 0;
  int32_t Num = 0;

 private:
  RozedGame& _rozedGame;
  const IGameVariables& _variables;
};

class RozedBallGenerator {
 public:
  using Balls = Dictionary_Indexed<int32_t, std::shared_ptr<RozedBall>>;

  explicit RozedBallGenerator(RozedGame& game);

  // Fixes the ball order from the card's 24 numbers and the desire count; expectedCount gets
  // the card numbers among the first balls of the time limit.
  void Init(std::vector<int32_t> cardNumbers, int32_t desireCount, int32_t& expectedCount);
  void Update(int32_t dt);
  bool CanUpdateDraw() const;
  bool CanUpdatePickABall() const;
  bool CanCreateRozedBall() const;
  bool IsOnTime() const { return _intervalTimeMs < 1; }
  // The next number of the order that is not a ball yet; -1 when none is left.
  int32_t GetBallNumber();
  std::shared_ptr<RozedBall> CreateRozedBall(int32_t num);
  // A called ball of the given number (the tutorial script's calls).
  void CreateBall(int32_t num);
  // A chosen ball of the given number (the choice-ball item).
  void PickABall(int32_t num);
  // The called ball with false; else the chosen ball (or empty) with true.
  std::pair<std::shared_ptr<RozedBall>, bool> GetBall(int32_t num) const;
  bool IsCreatedBall(int32_t num) const { return _createdBalls.contains(num); }
  static int32_t GetMarkingExpected(const std::vector<int32_t>& cardNumbers, int32_t count,
                                    const std::vector<int32_t>& order);
  const std::vector<std::shared_ptr<RozedBall>>& GetDrawList() const {
    return _dawBallContainer.GetList();
  }
  const std::vector<std::shared_ptr<RozedBall>>& GetPickList() const {
    return _choiceBallContainer.GetList();
  }
  // The order fixed at construction, minus the numbers taken from its front since.
  std::vector<int32_t> GetReservedNumbers() const {
    return {_reservedNumberQueue.begin(), _reservedNumberQueue.end()};
  }

 private:
  void UpdateDrawBall(int32_t dt);
  void UpdatePickABall(int32_t dt);
  void ShuffleList(std::vector<int32_t>& list);

  RozedGame& _rozedGame;
  const IGameVariables& _variables;
  Balls _dawBallContainer;
  Balls _choiceBallContainer;
  std::set<int32_t> _createdBalls;
  std::deque<int32_t> _reservedNumberQueue;
  int32_t _ballIndex = 0;
  int32_t _intervalTimeMs = 0;
};

}  // namespace Corvel::GameLogic::Rozed
