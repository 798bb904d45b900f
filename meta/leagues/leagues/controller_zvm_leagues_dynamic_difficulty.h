// Dynamic difficulty: two league losses in a row lower the tier the games are played at by one
// tier group, each further loss by one more and each win lifts it again; once the wins since
// it began catch up with the losses it switches off. The league's own rules (points,
// promotion, opponents) never see the lowered tier.
#pragma once

#include <cstdint>

#include "framework/core/kvx_interfaces.h"

namespace ZVM::Leagues {

class Configuration_ZVM_Leagues;

class Controller_ZVM_Leagues_Dynamic_Difficulty : public KVX::KVXISaveable {
 public:
  void OnLeaguesGameWon();
  void OnLeaguesGameLost();
  // 0 when inactive, else min(0, wins - losses - 1) over the counts since it began.
  int32_t GetGroupAdjustment() const;
  // The tier (relative to trueHumanTier) the games are played at: the same place in the group
  // the adjustment leads to, or that group's highest tier when it is sized differently.
  int32_t GetTierAdjustment(int32_t trueHumanTier,
                            const Configuration_ZVM_Leagues& configuration) const;

  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  virtual void OnDynamicDifficultyStartedApplying() {}
  virtual void OnDynamicDifficultyFinishedApplying() {}
  virtual ~Controller_ZVM_Leagues_Dynamic_Difficulty() = default;

  bool isDynamicDifficultyActive = false;
  int32_t winsSinceDynamicDifficultyApplied = 0;
  int32_t lossesSinceDynamicDifficultyApplied = 0;
  int32_t consecutiveLosses = 0;
};

}  // namespace ZVM::Leagues
