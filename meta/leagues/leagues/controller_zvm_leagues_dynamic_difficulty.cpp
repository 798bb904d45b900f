/*
 * Lowers the tier used for a player on a losing streak and restores it as wins catch up. The win
 * and loss handlers move four saved fields, the group adjustment is computed from them, and the
 * tier adjustment turns that number of groups into a number of tiers. Nothing is cached, so both
 * adjustments follow the latest result or load.
 */
#include "meta/leagues/leagues/controller_zvm_leagues_dynamic_difficulty.h"

#include <algorithm>
#include <vector>

#include "framework/core/storage/kvx_storage_interfaces.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"

namespace ZVM::Leagues {

namespace {
// Saving and loading share these keys; after a rename, existing saves would fall back to the
// defaults in LoadMyData.
constexpr const char* KEY_ACTIVE = "DynamicDifficultyActive";
constexpr const char* KEY_WINS = "DynamicDifficultyWinsSinceDynamicDifficultyApplied";
constexpr const char* KEY_LOSSES = "DynamicDifficultyLossesSinceDynamicDifficultyApplied";
constexpr const char* KEY_CONSECUTIVE_LOSSES = "DynamicDifficultyConsecutiveLosses";
}  // namespace

void Controller_ZVM_Leagues_Dynamic_Difficulty::OnLeaguesGameLost() {
  consecutiveLosses += 1;
  if (isDynamicDifficultyActive) {
    lossesSinceDynamicDifficultyApplied += 1;
  } else if (consecutiveLosses >= 2) {
    // The loss that switches the state on is not counted in lossesSinceDynamicDifficultyApplied,
    // so both counters start at 0.
    isDynamicDifficultyActive = true;
    OnDynamicDifficultyStartedApplying();
  }
}

void Controller_ZVM_Leagues_Dynamic_Difficulty::OnLeaguesGameWon() {
  consecutiveLosses = 0;
  if (!isDynamicDifficultyActive) return;
  // Compared before this win is counted: with 0 losses since the start the first win ends it, with
  // 1 loss the second win does.
  if (winsSinceDynamicDifficultyApplied >= lossesSinceDynamicDifficultyApplied) {
    isDynamicDifficultyActive = false;
    winsSinceDynamicDifficultyApplied = 0;
    lossesSinceDynamicDifficultyApplied = 0;
    OnDynamicDifficultyFinishedApplying();
  } else {
    winsSinceDynamicDifficultyApplied += 1;
  }
}

int32_t Controller_ZVM_Leagues_Dynamic_Difficulty::GetGroupAdjustment() const {
  if (!isDynamicDifficultyActive) return 0;
  // The extra -1 makes the drop one group at 0 wins and 0 losses; one more loss gives -2, and a
  // win after that brings it back to -1.
  return std::min(0, winsSinceDynamicDifficultyApplied - lossesSinceDynamicDifficultyApplied - 1);
}

int32_t Controller_ZVM_Leagues_Dynamic_Difficulty::GetTierAdjustment(
    int32_t trueHumanTier, const Configuration_ZVM_Leagues& configuration) const {
  const auto tierCount = static_cast<int32_t>(configuration.tierDefinitions.size());
  if (tierCount == 0) return 0;
  // Group 0 starts at tier 0 whatever the first tier's group name; every other group at its
  // starting index.
  std::vector<int32_t> starts{0};
  for (int32_t start : configuration.GetGemTierStartingIndexes()) {
    // Keeps the starts strictly increasing, so a first group starting at 0 is not entered twice
    // and no group has size 0.
    if (start > starts.back()) starts.push_back(start);
  }
  auto groupStart = [&](std::size_t g) { return starts[g]; };
  auto groupSize = [&](std::size_t g) {
    return (g + 1 < starts.size() ? starts[g + 1] : tierCount) - starts[g];
  };
  const int32_t tier = std::clamp(trueHumanTier, 0, tierCount - 1);
  std::size_t humanGroup = 0;
  while (humanGroup + 1 < starts.size() && starts[humanGroup + 1] <= tier) ++humanGroup;
  const int32_t wanted = static_cast<int32_t>(humanGroup) + GetGroupAdjustment();
  const auto targetGroup =
      static_cast<std::size_t>(std::clamp(wanted, 0, static_cast<int32_t>(starts.size()) - 1));
  int32_t adjusted = 0;
  // Groups of equal size keep the position inside the group: with starts 0, 3, 6 and 9 tiers, tier
  // 7 moved down one group becomes 3 + (7 - 6) = 4. Groups of different size have no matching
  // position, so the target group's last tier is used.
  if (groupSize(targetGroup) != groupSize(humanGroup)) {
    adjusted = groupStart(targetGroup) + groupSize(targetGroup) - 1;
  } else {
    adjusted = groupStart(targetGroup) + (tier - groupStart(humanGroup));
  }
  // Relative to the unclamped input, so adding it to trueHumanTier always lands on an existing
  // tier; in the example above it is 4 - 7 = -3.
  return adjusted - trueHumanTier;
}

void Controller_ZVM_Leagues_Dynamic_Difficulty::SaveMyData(KVX::KVXIStorageWriter* writer) {
  writer->SetBool(KEY_ACTIVE, isDynamicDifficultyActive);
  writer->SetInt(KEY_WINS, winsSinceDynamicDifficultyApplied);
  writer->SetInt(KEY_LOSSES, lossesSinceDynamicDifficultyApplied);
  writer->SetInt(KEY_CONSECUTIVE_LOSSES, consecutiveLosses);
}

void Controller_ZVM_Leagues_Dynamic_Difficulty::LoadMyData(KVX::KVXIStorageReader* reader) {
  isDynamicDifficultyActive = reader->GetBool(KEY_ACTIVE, false);
  winsSinceDynamicDifficultyApplied = reader->GetInt(KEY_WINS, 0);
  lossesSinceDynamicDifficultyApplied = reader->GetInt(KEY_LOSSES, 0);
  consecutiveLosses = reader->GetInt(KEY_CONSECUTIVE_LOSSES, 0);
}

}  // namespace ZVM::Leagues
