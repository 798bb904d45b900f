// The badge that carries a game's league points from the results screen to the hub: it takes
// the place and picture of the results' points badge, grows, waits on top while the hub
// opens, then flies into the player's row of the hub and disappears there. Rectangles are
// the root canvas's, top-left origin; the badge's picture is placed by anchored position, so
// its anchors sit at the upper-left corner of the root canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"

namespace eng {
class Image;
class Label;
class LayoutRect;
}  // namespace eng

namespace KVX::Animations {
class KVXGenericTweener;
}

namespace ZVM::Leagues {

class Badge_ZVM_Leagues_Points_Tally
    : public eng::Cloneable<Badge_ZVM_Leagues_Points_Tally, eng::Behaviour> {
 public:
  static constexpr float BADGE_INIT_ANIM_TIME = 0.65f;
  static constexpr float BADGE_TRANSITION_DELAY_TIME = 1.0f;
  static constexpr float BADGE_TRANSITION_ANIM_TIME = 0.75f;
  static constexpr float BADGE_INITIAL_SCALE_MODIFIER = 1.5f;
  static constexpr float BADGE_GROWTH = BADGE_INITIAL_SCALE_MODIFIER;

  Badge_ZVM_Leagues_Points_Tally() = default;
  Badge_ZVM_Leagues_Points_Tally(const Badge_ZVM_Leagues_Points_Tally& other);

  // Cancels a running transition, then stands on the origin's rectangle with its sprite,
  // shown on top, growing to 1.5 times its size about its centre over BADGE_INIT_ANIM_TIME
  // (cube-out). Nothing without an origin.
  void InitiateBadgeTransitionWithOriginImage(eng::Image* origin);
  // The points text, "+#;-#;0".
  void SetPointsTallyBadgePoints(int32_t pointsDelta);
  static std::string FormatPoints(int32_t pointsDelta);
  void SetPointsTallyBadgeSprite(std::shared_ptr<eng::Sprite> sprite);
  // Flies onto the destination's rectangle over BADGE_TRANSITION_ANIM_TIME (cube-out) and
  // hides there. Nothing without a destination or a running transition.
  void SetBadgeToTravelToDestination(eng::Image* destination);
  // Stops the growth and the flight where they are, hides the badge and ends the transition.
  void CancelTransitionAnimation();
  void SetPointsTallyBadgeActive(bool active);
  // Drawn over its siblings.
  void ForcePointsTallyBadgeToTop();
  bool isTransitioning() const { return isTransitioning_; }

  eng::ObjPtr<eng::Image> tallyBadgeImage;
  eng::ObjPtr<eng::Label> tallyBadgePoints;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::LayoutRect* MovedRect() const;
  void StopTweens();

  std::shared_ptr<KVX::Animations::KVXGenericTweener> badgeInitialAnimation;
  std::shared_ptr<KVX::Animations::KVXGenericTweener> badgeTravelAnimation;
  bool isTransitioning_ = false;
};

}  // namespace ZVM::Leagues
