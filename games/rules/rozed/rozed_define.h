// The fixed data of the Rozed rules: the game's constants and tutorial script lists, the
// per-game feature switches (GameDefine, which travels with the game data) and the tuning
// values, chosen by the rules version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"

namespace Corvel::GameLogic::Rozed {

RT_ENUM(ItemType, int32_t, (None, 0)(BonusScore, 1)(FreeDaub, 2)(Choice, 3)(BonusTime, 4))

struct Constant {
  static constexpr std::string_view RandomCommon = "common";
  static constexpr std::string_view RandomItem = "item";
  static constexpr std::string_view RandomMisc = "misc";
  static constexpr int32_t UpdateTickMs = 50;
  static constexpr int32_t DefaultDesireCount = 15;
  static constexpr int32_t WildNumber = 100;
  static constexpr int32_t WildTileIndex = 12;
  static constexpr int32_t StartNumber = 1;
  static constexpr int32_t NumberCount = 75;
  static constexpr int32_t ShuffleCount = 20;
  static const std::vector<int32_t>& TutorialNumbers();
  static const std::vector<int32_t>& TutorialPreMarkingNumbers();
  static const std::vector<ItemType>& TutorialLeagueItemList();
};

struct GameDefine {
  bool CanCreateItem = false;
  bool CanCreateRozedBall = false;
  // Fixed card numbers in index order (100 at index 12); absent for a random card.
  rt::NList<int32_t> NumList;
  rt::NList<int32_t> PreMarkingNumList;
  bool IsTutorial = false;
  bool IsTutorialLeague = false;
  rt::NList<ItemType> ItemGenList;

  // An ordinary match.
  static std::shared_ptr<GameDefine> Create();
  // The tutorial: fixed card and pre-daubed cells, no automatic balls. The lists are copies.
  static std::shared_ptr<GameDefine> CreateTutorial();
  // A match of the tutorial league: items in the fixed order first.
  static std::shared_ptr<GameDefine> CreateTutorialLeague();

  // False when either is absent or at the first differing switch or list.
  static bool IsEqual(const GameDefine* l, const GameDefine* r);
  // Both absent or the same list: equal; one absent: not; else count and elements.
  template <class T>
  static bool IsEqual(const rt::NList<T>& l, const rt::NList<T>& r,
                      const std::function<bool(const T&, const T&)>& equal) {
    if (&l == &r) return true;
    if (l.IsNull() && r.IsNull()) return true;
    if (l.IsNull() || r.IsNull()) return false;
    if (l.Count() != r.Count()) return false;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (!equal(l[i], r[i])) return false;
    }
    return true;
  }

  template <class V>
  static void Describe(V& v) {
    using R = GameDefine;
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.GameDefine"));
    v.Member(rt::Field("CanCreateItem", &R::CanCreateItem).Key(0));
    v.Member(rt::Field("CanCreateRozedBall", &R::CanCreateRozedBall).Key(1));
    v.Member(rt::Field("NumList", &R::NumList).Key(2));
    v.Member(rt::Field("PreMarkingNumList", &R::PreMarkingNumList).Key(3));
    v.Member(rt::Field("IsTutorial", &R::IsTutorial).Key(4));
    v.Member(rt::Field("IsTutorialLeague", &R::IsTutorialLeague).Key(5));
    v.Member(rt::Field("ItemGenList", &R::ItemGenList).Key(6));
  }
};

// The tuning values of one game; times in milliseconds, scores in points.
class IGameVariables {
 public:
  virtual ~IGameVariables() = default;
  virtual int32_t GameTimeLimitMs() const = 0;
  virtual int32_t GameTimeEndingMs() const = 0;
  virtual int32_t BallCreateTimeIntervalMs() const = 0;
  virtual int32_t BallAppearTimeMs() const = 0;
  virtual int32_t IncFullHouse() const = 0;
  virtual int32_t IncScoreRozed() const = 0;
  virtual int32_t DecScoreMiss() const = 0;
  virtual int32_t DecScoreNoRozed() const = 0;
  virtual int32_t GradeAmazing() const = 0;
  virtual int32_t GradeGreat() const = 0;
  virtual int32_t GradeGood() const = 0;
  virtual bool IsFreeDaubScore() const = 0;
  virtual int32_t ScoreFreeDaub() const = 0;
  virtual bool IsExistTimeBonus() const = 0;
  virtual int32_t TimeBonusPerSec() const = 0;
  virtual int32_t ScoreBonusTimeMs() const = 0;
  virtual int32_t ScoreDefaultBonus() const = 0;
  virtual int32_t ScoreDefault() const = 0;
  virtual int32_t ScoreRange() const = 0;
  virtual int32_t RequireEnergyGenItem() const = 0;
  virtual int32_t EnergyAmountAmazing() const = 0;
  virtual int32_t EnergyAmountGreat() const = 0;
  virtual int32_t EnergyAmountGood() const = 0;
  virtual int32_t EnergyAmountDefault() const = 0;
  virtual int32_t ItemMax() const = 0;
  virtual int32_t ChoiceBallLimit() const = 0;
  virtual int32_t BonusTimeMs() const = 0;
  virtual int32_t DoubleScoreDurationMs() const = 0;
};

// Every rules version but 5: no free-daub score and no full-house time bonus.
class GameVariables : public IGameVariables {
 public:
  int32_t GameTimeLimitMs() const override { return 120000; }
  int32_t GameTimeEndingMs() const override { return 500; }
  int32_t BallCreateTimeIntervalMs() const override { return 3300; }
  int32_t BallAppearTimeMs() const override { return 500; }
  int32_t IncFullHouse() const override { return 10000; }
  int32_t IncScoreRozed() const override { return 1000; }
  int32_t DecScoreMiss() const override { return 25; }
  int32_t DecScoreNoRozed() const override { return 100; }
  int32_t GradeAmazing() const override { return 130; }
  int32_t GradeGreat() const override { return 120; }
  int32_t GradeGood() const override { return 108; }
  // A ball lives as long as the interval between two balls.
  int32_t ScoreBonusTimeMs() const override { return BallCreateTimeIntervalMs(); }
  int32_t ScoreDefaultBonus() const override { return 110; }
  int32_t ScoreDefault() const override { return 100; }
  int32_t ScoreRange() const override { return 30; }
  int32_t RequireEnergyGenItem() const override { return 1000; }
  int32_t EnergyAmountAmazing() const override { return 700; }
  int32_t EnergyAmountGreat() const override { return 500; }
  int32_t EnergyAmountGood() const override { return 500; }
  int32_t EnergyAmountDefault() const override { return 100; }
  int32_t ItemMax() const override { return 2; }
  int32_t ChoiceBallLimit() const override { return 4; }
  int32_t BonusTimeMs() const override { return 10000; }
  int32_t DoubleScoreDurationMs() const override { return 10000; }
  bool IsExistTimeBonus() const override { return false; }
  int32_t TimeBonusPerSec() const override { return 0; }
  bool IsFreeDaubScore() const override { return false; }
  int32_t ScoreFreeDaub() const override { return 0; }
};

// Rules version 5: a free daub scores 100 and a full house earns 100 per second left.
class GameVariables_v5 : public GameVariables {
 public:
  bool IsExistTimeBonus() const override { return true; }
  int32_t TimeBonusPerSec() const override { return 100; }
  bool IsFreeDaubScore() const override { return true; }
  int32_t ScoreFreeDaub() const override { return 100; }
};

}  // namespace Corvel::GameLogic::Rozed
