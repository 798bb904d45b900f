// The timings of the season pass screen's animations (seconds), as authored on the settings
// asset. instance() is the asset the app installed (none until then).
#pragma once

#include <memory>

#include "framework/ui/animation/kvx_tweener_base.h"

namespace eng {
class ParticleSystem;
}

namespace ZVM::Progression::SeasonPass {

class Parameters_ZVM_Season_Pass_Animation {
 public:
  static const std::shared_ptr<Parameters_ZVM_Season_Pass_Animation>& instance();
  static void SetInstance(std::shared_ptr<Parameters_ZVM_Season_Pass_Animation> parameters);

  float previousTierScrollerOffset = 0.5f;
  float focusTierScrollerOffset = 0.25f;
  float focusTierCellOffset = 0.5f;
  float tierUnlockTransitionDuration = 1.5f;
  float keyMeterTierFillDuration = 0.5f;
  float keyMeterBadgePulseDuration = 0.08f;
  float keyMeterBadgePulseAmount = 1.2f;
  // A template emitted when a full tier pulses the badge; none by default.
  eng::ParticleSystem* badgeCompleteParticles = nullptr;
  float tierViewMeterFillDuration = 0.5f;
  float delayBetweenPremiumViewUnlockAnimations = 0.3f;
  float rewardViewClaimedAlpha = 0.75f;
  float rewardViewClaimDimDuration = 0.5f;
  KVX::KVXITweener::TweenEasing rewardViewClaimDimTweenEasing =
      KVX::KVXITweener::TweenEasing::Linear;
};

}  // namespace ZVM::Progression::SeasonPass
