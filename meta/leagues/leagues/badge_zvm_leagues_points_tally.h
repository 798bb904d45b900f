// The badge that carries a game's league points from the results screen to the hub: it takes
// the place and picture of the results' points badge, grows, and shows the points won or lost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
}

namespace ZVM::Leagues {

class Badge_ZVM_Leagues_Points_Tally : public eng::Cloneable<Badge_ZVM_Leagues_Points_Tally, eng::Behaviour> {
 public:
  static constexpr float BADGE_INIT_ANIM_TIME = 0.65f;
  static constexpr float BADGE_GROWTH = 1.5f;

  Badge_ZVM_Leagues_Points_Tally() = default;
  Badge_ZVM_Leagues_Points_Tally(const Badge_ZVM_Leagues_Points_Tally& other);

  // On the origin's rectangle in world space with its sprite, shown, growing to 1.5 times its
  // size over BADGE_INIT_ANIM_TIME (cube-out).
  void InitiateBadgeTransitionWithOriginImage(eng::Image* origin);
  // "+n", "-n" or "0".
  void SetPointsTallyBadgePoints(int32_t pointsDelta);
  static std::string FormatPoints(int32_t pointsDelta);
  // Drawn over its siblings.
  void ForcePointsTallyBadgeToTop();

  eng::ObjPtr<eng::Image> badgeImage;
  eng::ObjPtr<eng::Label> pointsLabel;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<KVX::KVXTweenerBase> grow_;
};

}  // namespace ZVM::Leagues
