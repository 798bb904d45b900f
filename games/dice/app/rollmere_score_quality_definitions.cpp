/*
 * Finds the quality definition, and through it the effect prefab, that a score earns in a given
 * slot. The settings asset keeps one list per slot type; a lookup picks the list, sorts a copy by
 * threshold and takes the highest threshold the score reaches.
 */
#include "games/dice/app/rollmere_score_quality_definitions.h"

#include <algorithm>

#include "engine/assets/settings_asset.h"
#include "engine/runtime/named_enum.h"
#include "framework/core/base/kvx_logger.h"

namespace Rollmere {

int32_t ScoreQualityDefinition::CompareScoreThresholds(const ScoreQualityDefinition& a,
                                                       const ScoreQualityDefinition& b) {
  // Negative puts a first, so higher thresholds sort to the front: 25 against 10 gives -1.
  // Comparing instead of subtracting avoids overflow.
  return b.scoreThreshold < a.scoreThreshold ? -1 : (b.scoreThreshold > a.scoreThreshold ? 1 : 0);
}

std::shared_ptr<RollmereScoreQualityDefinitions> RollmereScoreQualityDefinitions::Load() {
  const std::string key(SETTINGS_PATH);
  // Registers the type under the key before the load asks for that same key.
  eng::RegisterSettingsAsset<RollmereScoreQualityDefinitions>(key);
  return eng::AssetRegistry::LoadBuiltIn<RollmereScoreQualityDefinitions>(key);
}

const RollmereScoreQualityDefinitions::Definitions*
RollmereScoreQualityDefinitions::GetDefinitionsForSlot(Slot_Roll_Mere_ScoreType slotType) const {
  using S = Slot_Roll_Mere_ScoreType;
  switch (slotType) {
    case S::Ones:
      return &onesSlotDefinitions;
    case S::Twos:
      return &twosSlotDefinitions;
    case S::Threes:
      return &threesSlotDefinitions;
    case S::Fours:
      return &foursSlotDefinitions;
    case S::Fives:
      return &fivesSlotDefinitions;
    case S::Sixes:
      return &sixesSlotDefinitions;
    case S::Sevens:
      return &sevensSlotDefinitions;
    case S::Eights:
      return &eightsSlotDefinitions;
    case S::ThreeOfAKind:
      return &threeOfAKindSlotDefinitions;
    case S::FourOfAKind:
      return &fourOfAKindSlotDefinitions;
    case S::FullHouse:
      return &fullHouseSlotDefinitions;
    case S::SmallStraight:
      return &smallStraightSlotDefinitions;
    case S::LargeStraight:
      return &largeStraightSlotDefinitions;
    case S::SmallFlush:
      return &smallFlushSlotDefinitions;
    case S::LargeFlush:
      return &largeFlushSlotDefinitions;
    // Quintzo reads the list named yacht.
    case S::Quintzo:
      return &yachtSlotDefinitions;
    case S::Chance:
      return &chanceSlotDefinitions;
    default:
      break;
  }
  KVX::KVXLogger::LogError("Unhandled slot type: " + rt::ToString(slotType));
  return nullptr;
}

std::shared_ptr<ScoreQualityDefinition>
RollmereScoreQualityDefinitions::GetScoreDefinitionScoreInSlot(
    int32_t score, Slot_Roll_Mere_ScoreType slotType) const {
  const Definitions* definitions = GetDefinitionsForSlot(slotType);
  if (definitions == nullptr) return nullptr;
  // Sorts a copy, so the asset keeps its order, and leaves null entries out because the comparison
  // dereferences both sides.
  Definitions sorted;
  for (const auto& definition : *definitions) {
    if (!definition) {
      KVX::KVXLogger::LogError("Null definition in " + rt::ToString(slotType));
      continue;
    }
    sorted.push_back(definition);
  }
  // A stable sort, so of two equal thresholds the one listed first wins.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return ScoreQualityDefinition::CompareScoreThresholds(*a, *b) < 0;
  });
  for (const auto& definition : sorted) {
    // With thresholds 30, 20 and 10, a score of 25 skips 30 and returns 20; a score of exactly 20
    // does too, and 5 reaches none and gives null.
    if (definition->scoreThreshold > score) continue;
    if (definition->effectPrefab.empty())
      KVX::KVXLogger::LogError("Null effect prefab in " + rt::ToString(slotType));
    return definition;
  }
  return nullptr;
}

std::string RollmereScoreQualityDefinitions::GetPrefabForScoreInSlot(
    int32_t score, Slot_Roll_Mere_ScoreType slotType) const {
  auto definition = GetScoreDefinitionScoreInSlot(score, slotType);
  // Empty both when no definition fits and when the one found has no prefab; only the second is
  // logged as a null prefab.
  return definition ? definition->effectPrefab : std::string();
}

RT_JSON_DEFINE(ScoreQualityDefinition)
RT_JSON_DEFINE(RollmereScoreQualityDefinitions)

}  // namespace Rollmere
