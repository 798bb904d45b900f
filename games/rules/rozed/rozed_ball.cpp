/*
 * Decides which ball numbers come out and when, and what a ball is worth at its age. Init fills
 * the queue of reserved numbers from the game's random stream; each Update then ages either the
 * chosen balls or the called ones, and in the second case may take the next number from the queue.
 * Both kinds share one index counter and one set of created numbers. The game's variables must
 * exist before a ball or the generator is built, because both keep a reference to them.
 */
#include "games/rules/rozed/rozed_ball.h"

#include <algorithm>

#include "games/rules/common/util.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"

namespace Corvel::GameLogic::Rozed {

RozedBall::RozedBall(RozedGame& game, int32_t index, int32_t num)
    : Index(index),
      GenTime(game.GameTimeMs),
      Num(num),
      _rozedGame(game),
      _variables(*game.GameVariables) {}

bool RozedBall::IsEnd() const {
  return ElapsedTime >= _variables.ScoreBonusTimeMs();
}

int32_t RozedBall::GetScore() const {
  if (IsEnd()) return _rozedGame.IsTutorial() ? _variables.GradeGood() : _variables.ScoreDefault();
  if (ElapsedTime <= _variables.BallAppearTimeMs())
    return _variables.ScoreDefaultBonus() + _variables.ScoreRange();
  // Multiplying before the integer division keeps the precision: at 1900 ms this is 110 + 30 *
  // 1400 / 2800 = 125. The division truncates, so at 3299 ms the range part is already 0.
  return _variables.ScoreDefaultBonus() +
         (_variables.ScoreRange() * (_variables.ScoreBonusTimeMs() - ElapsedTime)) /
             (_variables.ScoreBonusTimeMs() - _variables.BallAppearTimeMs());
}

float RozedBall::Progress() const {
  if (ElapsedTime <= _variables.BallAppearTimeMs()) return 1.0f;
  const float share =
      static_cast<float>(ElapsedTime - _variables.BallAppearTimeMs()) /
      static_cast<float>(_variables.ScoreBonusTimeMs() - _variables.BallAppearTimeMs());
  return std::min(share, 1.0f);
}

RozedBallGenerator::RozedBallGenerator(RozedGame& game)
    : _rozedGame(game), _variables(*game.GameVariables) {}

void RozedBallGenerator::ShuffleList(std::vector<int32_t>& list) {
  for (int32_t i = 0; i < Constant::ShuffleCount; ++i) {
    Util::Shuffle(list,
                  [this](int32_t min, int32_t max) { return _rozedGame.GetRandom(min, max); });
  }
}

// Arranges the order only when a plain shuffle would on average bring too few card numbers among
// the first balls. With 24 card numbers, 40 balls and a desire of 16, 24 * 40 / 16 = 60 is below
// 75, so it arranges; a desire of 10 gives 96 and keeps the plain shuffle. Each shuffle draws from
// the game's stream, so adding or moving one changes the order the same seeds produce.
void RozedBallGenerator::Init(std::vector<int32_t> cardNumbers, int32_t desireCount,
                              int32_t& expectedCount) {
  expectedCount = 0;
  const int32_t balls = _variables.GameTimeLimitMs() / _variables.BallCreateTimeIntervalMs();
  const int32_t cardCount = static_cast<int32_t>(cardNumbers.size());
  const int32_t desire = std::min(cardCount, desireCount);
  std::vector<int32_t> all;
  for (int32_t n = Constant::StartNumber; n < Constant::StartNumber + Constant::NumberCount; ++n)
    all.push_back(n);
  ShuffleList(all);
  // No card number wanted at all (an empty card) leaves the plain shuffle.
  const bool arranged =
      desire != 0 && cardCount * balls / desire < static_cast<int32_t>(all.size());
  std::vector<int32_t> order;
  if (arranged) {
    std::vector<int32_t> others;
    for (int32_t n : all) {
      if (std::find(cardNumbers.begin(), cardNumbers.end(), n) == cardNumbers.end())
        others.push_back(n);
    }
    ShuffleList(cardNumbers);
    std::size_t fromCard = 0;
    std::size_t fromOthers = 0;
    std::vector<int32_t> head;
    // Card numbers go in first, up to the desired count, then others fill the head; with fewer
    // balls than desired the head holds card numbers only.
    while (static_cast<int32_t>(head.size()) < balls) {
      if (static_cast<int32_t>(fromCard) < desire && fromCard < cardNumbers.size()) {
        head.push_back(cardNumbers[fromCard++]);
      } else if (fromOthers < others.size()) {
        head.push_back(others[fromOthers++]);
      } else {
        break;
      }
    }
    std::vector<int32_t> rest(cardNumbers.begin() + static_cast<std::ptrdiff_t>(fromCard),
                              cardNumbers.end());
    rest.insert(rest.end(), others.begin() + static_cast<std::ptrdiff_t>(fromOthers), others.end());
    // Without this shuffle the wanted card numbers would all be called before the others.
    ShuffleList(head);
    ShuffleList(rest);
    order = std::move(head);
    order.insert(order.end(), rest.begin(), rest.end());
  } else {
    order = all;
  }
  for (int32_t n : order) {
    _reservedNumberQueue.push_back(n);
    // Advances the stream as the order's builder does; the value itself changes nothing.
    (void)_rozedGame.GetRandom(n, 2147483647);
  }
  expectedCount = GetMarkingExpected(cardNumbers, balls, order);
}

int32_t RozedBallGenerator::GetMarkingExpected(const std::vector<int32_t>& cardNumbers,
                                               int32_t count, const std::vector<int32_t>& order) {
  int32_t expected = 0;
  for (int32_t i = 0; i < count && static_cast<std::size_t>(i) < order.size(); ++i) {
    if (std::find(cardNumbers.begin(), cardNumbers.end(), order[static_cast<std::size_t>(i)]) !=
        cardNumbers.end()) {
      ++expected;
    }
  }
  return expected;
}

void RozedBallGenerator::Update(int32_t dt) {
  // While a chosen ball waits or an item blocks, called balls do not age and the interval stands
  // still.
  if (CanUpdateDraw()) {
    UpdateDrawBall(dt);
  } else {
    UpdatePickABall(dt);
  }
}

bool RozedBallGenerator::CanUpdateDraw() const {
  return !_rozedGame.RozedItemController->IsBlockRozedBall() && !CanUpdatePickABall();
}

bool RozedBallGenerator::CanUpdatePickABall() const {
  for (const auto& ball : _choiceBallContainer.GetList()) {
    if (_rozedGame.RozedBoard->IsMark(ball->Num)) continue;
    // In the tutorial a chosen ball waits until it is marked, whatever its age.
    if (!_rozedGame.IsTutorial() && ball->IsEnd()) continue;
    return true;
  }
  return false;
}

bool RozedBallGenerator::CanCreateRozedBall() const {
  return _rozedGame.CanCreateRozedBall() && _intervalTimeMs < 1;
}

int32_t RozedBallGenerator::GetBallNumber() {
  while (!_reservedNumberQueue.empty()) {
    const int32_t num = _reservedNumberQueue.front();
    // A number already made into a ball is dropped for good: with 42 chosen earlier and 42, 7 at
    // the front, the call returns 7.
    _reservedNumberQueue.pop_front();
    if (!_createdBalls.contains(num)) return num;
  }
  return -1;
}

std::shared_ptr<RozedBall> RozedBallGenerator::CreateRozedBall(int32_t num) {
  auto ball = std::make_shared<RozedBall>(_rozedGame, _ballIndex++, num);
  _createdBalls.insert(num);
  return ball;
}

void RozedBallGenerator::CreateBall(int32_t num) {
  auto ball = CreateRozedBall(num);
  _dawBallContainer.Add(num, ball);
  auto event = std::make_shared<OnGenRozedBall>();
  event->IsPickABall = false;
  event->Index = ball->Index;
  event->Num = num;
  _rozedGame.RaiseEvent(std::move(event));
}

void RozedBallGenerator::PickABall(int32_t num) {
  auto ball = CreateRozedBall(num);
  _choiceBallContainer.Add(num, ball);
  auto event = std::make_shared<OnGenRozedBall>();
  event->IsPickABall = true;
  event->Index = ball->Index;
  event->Num = num;
  _rozedGame.RaiseEvent(std::move(event));
}

std::pair<std::shared_ptr<RozedBall>, bool> RozedBallGenerator::GetBall(int32_t num) const {
  if (auto drawn = _dawBallContainer.GetByKey(num)) return {drawn, false};
  return {_choiceBallContainer.GetByKey(num), true};
}

void RozedBallGenerator::UpdateDrawBall(int32_t dt) {
  // Ageing comes first so that a new ball starts at 0; adding one inside the walk would make
  // ForEach throw.
  _dawBallContainer.ForEach([dt](const std::shared_ptr<RozedBall>& ball) { ball->Update(dt); });
  if (!CanCreateRozedBall()) {
    // An interval of 1000 with ticks of 300 runs 700, 400, 100, -200, and the fifth tick calls the
    // ball; the overshoot is lost when the full interval is set again.
    _intervalTimeMs -= dt;
    return;
  }
  const int32_t num = GetBallNumber();
  if (num == -1) return;
  CreateBall(num);
  _intervalTimeMs = _variables.BallCreateTimeIntervalMs();
}

void RozedBallGenerator::UpdatePickABall(int32_t dt) {
  _choiceBallContainer.ForEach([dt](const std::shared_ptr<RozedBall>& ball) { ball->Update(dt); });
}

}  // namespace Corvel::GameLogic::Rozed
