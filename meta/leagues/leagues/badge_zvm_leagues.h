// The tier badge: up to three stacked images (base, prize, laurel) laid out by how many
// sprites the tier's badge has.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Image;
}

namespace ZVM::Leagues {

class Manager_ZVM_Leagues;

class Badge_ZVM_Leagues : public eng::Cloneable<Badge_ZVM_Leagues> {
 public:
  // One sprite: the base only. Two: base and prize. Three: base, prize and laurel. Nothing
  // without a manager or a tier at that index.
  void SetUpLeagueBadgeIcon(const Manager_ZVM_Leagues* manager, int32_t suppliedTierIndex);

  eng::ObjPtr<eng::Image> leagueTierBadgeBase;
  eng::ObjPtr<eng::Image> leagueTierBadgeLaurel;
  eng::ObjPtr<eng::Image> leagueTierBadgePrize;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Leagues
