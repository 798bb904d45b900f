// The score of a Rozed game and the records of how it was made: a count and a points total per
// kind of scoring, and the result attributes sent with the game end. The double-score item
// doubles daub, pattern and full-house points while it runs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "games/rules/rozed/rozed_define.h"

namespace Corvel::GameLogic {
class RozedGame;
}

namespace Corvel::GameLogic::Rozed {

RT_ENUM(StatisticsType, int32_t,
        (Daubs, 0)(Bingos, 1)(MultiBingos, 2)(DoubleScore, 3)(FullHouse, 4)(FullHouseTimeBonus,
                                                                            5)(Penalties, 6))

RT_ENUM(ResultAttrID, int32_t,
        (None, 0)(ExpectDaubs, 1)(DaubsCount, 2)(Bingos, 3)(ItemTotal, 4)(Choice, 5)(FreeDaub, 6)(
            TimeBonus, 7)(DoubleScore, 8)(UseChoice, 9)(UseFreeDaub, 10)(UseTimeBonus,
                                                                         11)(UseDoubleScore, 12))

struct Info_Statistics {
  int32_t Score = 0;
  int32_t Count = 0;
};

// A running score change: the double score. Its life can be lengthened by a second one.
class IScoreModifier {
 public:
  virtual ~IScoreModifier() = default;
  virtual int32_t Modify(int32_t score) const = 0;
  virtual int32_t GetModifierDurationMs() const = 0;
  virtual void AddModifierDurationMs(int32_t amount) = 0;
};

class RozedStatistics {
 public:
  explicit RozedStatistics(RozedGame& game);

  void Set(ResultAttrID attr, int32_t value);
  void Add(ResultAttrID attr, int32_t count = 1);
  int32_t Get(ResultAttrID attr) const;
  void Add(StatisticsType type, int32_t value) { Add(type, 1, value); }
  void Add(StatisticsType type, int32_t count, int32_t value);
  // Attribute value to count, in the order the attributes first appeared.
  rt::Dictionary<int32_t, int32_t> GetResultAttrs() const;

  // False (and the running one lengthened by m's duration) when a modifier runs already.
  bool AddScoreModifier(IScoreModifier* m);
  void RemoveScoreModifier(const IScoreModifier* m);
  int32_t ModScore(int32_t s) const;

  void OnMark(int32_t s, bool applyModifier);
  void OnMiss();
  void NoRozed();
  void OnRozed();
  void OnMultiRozed(int32_t count, int32_t score);
  void House_On_Full();
  // (whole seconds, points) of the time left beyond the closing period; (0, 0) when none.
  std::pair<int32_t, int32_t> GetFullHouseTimeBonus() const;

  int32_t Score = 0;
  rt::Dictionary<StatisticsType, Info_Statistics> Statistics;
  rt::Dictionary<ResultAttrID, int32_t> ResultAttrs;

 private:
  void Deduct(int32_t most);
  void AddDoubled(int32_t s, int32_t t);

  RozedGame& _rozedGame;
  const IGameVariables& _variables;
  std::vector<IScoreModifier*> _scoreModifiers;
};

}  // namespace Corvel::GameLogic::Rozed
