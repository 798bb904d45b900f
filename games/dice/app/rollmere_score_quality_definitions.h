// The score-quality tables: per score slot, the thresholds that grade a saved score into an
// effect and a sound, played when the dice hit the scorecard. Authored as a settings asset
// (content/Settings/Dice/ScoreQuality.json).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/json_record.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace Rollmere {

enum class ScoreQuality : int32_t { Invalid = -1, Small = 0, Medium = 1, Large = 2 };

class ScoreQualityDefinition {
 public:
  // The higher threshold first: negative when b's threshold is below a's.
  static int32_t CompareScoreThresholds(const ScoreQualityDefinition& a,
                                        const ScoreQualityDefinition& b);

  int32_t scoreThreshold = 0;
  // The asset path of the particle-system template; empty when none is set.
  std::string effectPrefab;
  // The name of the hook in the dice sound catalogue; empty when none is set.
  std::string scoreAudioHook;

  template <class V>
  static void Describe(V& v) {
    using D = ScoreQualityDefinition;
    v.Type(rt::RecordType("ScoreQualityDefinition"));
    v.Member(rt::Field("scoreThreshold", &D::scoreThreshold));
    v.Member(rt::Field("effectPrefab", &D::effectPrefab));
    v.Member(rt::Field("scoreAudioHook", &D::scoreAudioHook));
  }
};
RT_JSON_DECLARE(ScoreQualityDefinition)

class RollmereScoreQualityDefinitions {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Dice/ScoreQuality";
  using Definitions = std::vector<std::shared_ptr<ScoreQualityDefinition>>;

  static std::shared_ptr<RollmereScoreQualityDefinitions> Load();

  // The slot's array; none (logged) for a slot type without one.
  const Definitions* GetDefinitionsForSlot(Slot_Roll_Mere_ScoreType slotType) const;
  // The definition of the highest threshold the score reaches; none when it reaches none.
  std::shared_ptr<ScoreQualityDefinition> GetScoreDefinitionScoreInSlot(
      int32_t score, Slot_Roll_Mere_ScoreType slotType) const;
  // That definition's effect template; empty without one.
  std::string GetPrefabForScoreInSlot(int32_t score, Slot_Roll_Mere_ScoreType slotType) const;

  Definitions onesSlotDefinitions, twosSlotDefinitions, threesSlotDefinitions, foursSlotDefinitions,
      fivesSlotDefinitions, sixesSlotDefinitions, threeOfAKindSlotDefinitions,
      fourOfAKindSlotDefinitions, fullHouseSlotDefinitions, smallStraightSlotDefinitions,
      largeStraightSlotDefinitions, yachtSlotDefinitions, chanceSlotDefinitions,
      sevensSlotDefinitions, eightsSlotDefinitions, smallFlushSlotDefinitions,
      largeFlushSlotDefinitions;

  template <class V>
  static void Describe(V& v) {
    using R = RollmereScoreQualityDefinitions;
    v.Type(rt::RecordType("RollmereScoreQualityDefinitions"));
    v.Member(rt::Field("onesSlotDefinitions", &R::onesSlotDefinitions));
    v.Member(rt::Field("twosSlotDefinitions", &R::twosSlotDefinitions));
    v.Member(rt::Field("threesSlotDefinitions", &R::threesSlotDefinitions));
    v.Member(rt::Field("foursSlotDefinitions", &R::foursSlotDefinitions));
    v.Member(rt::Field("fivesSlotDefinitions", &R::fivesSlotDefinitions));
    v.Member(rt::Field("sixesSlotDefinitions", &R::sixesSlotDefinitions));
    v.Member(rt::Field("threeOfAKindSlotDefinitions", &R::threeOfAKindSlotDefinitions));
    v.Member(rt::Field("fourOfAKindSlotDefinitions", &R::fourOfAKindSlotDefinitions));
    v.Member(rt::Field("fullHouseSlotDefinitions", &R::fullHouseSlotDefinitions));
    v.Member(rt::Field("smallStraightSlotDefinitions", &R::smallStraightSlotDefinitions));
    v.Member(rt::Field("largeStraightSlotDefinitions", &R::largeStraightSlotDefinitions));
    v.Member(rt::Field("yachtSlotDefinitions", &R::yachtSlotDefinitions));
    v.Member(rt::Field("chanceSlotDefinitions", &R::chanceSlotDefinitions));
    v.Member(rt::Field("sevensSlotDefinitions", &R::sevensSlotDefinitions));
    v.Member(rt::Field("eightsSlotDefinitions", &R::eightsSlotDefinitions));
    v.Member(rt::Field("smallFlushSlotDefinitions", &R::smallFlushSlotDefinitions));
    v.Member(rt::Field("largeFlushSlotDefinitions", &R::largeFlushSlotDefinitions));
  }
};
RT_JSON_DECLARE(RollmereScoreQualityDefinitions)

}  // namespace Rollmere
