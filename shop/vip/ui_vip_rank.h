// The VIP rank widget of profile screens: the tier's rank name and its icon. A screen sets it
// with the player's tier and again whenever the tier changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Shop {

class UIVIPRank : public eng::Cloneable<UIVIPRank> {
 public:
  // Set on the template; either may be missing.
  eng::ObjPtr<eng::Label> RankText;
  eng::ObjPtr<eng::SceneObject> RankIcon;

  // NONE and LOCK (no rank yet) hide the icon and empty the name; any other tier shows its
  // rank's localized name and the icon.
  void Set(Shared::VIP_TIER tier);
  Shared::VIP_TIER Tier() const { return _tier; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Shared::VIP_TIER _tier = Shared::VIP_TIER::NONE;
};

}  // namespace Corvel::Shop
