// The lobby's small VIP views: the rank view (the rank's name and icon, or the lounge's
// unlock condition while there is no tier) and the lounge view (locked or unlocked look).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Shop {

class Rank_UI_Lobby_VIP : public eng::Cloneable<Rank_UI_Lobby_VIP> {
 public:
  // Set on the template.
  eng::ObjPtr<eng::SceneObject> RankIcon;
  eng::ObjPtr<eng::Label> RankName;
  eng::ObjPtr<eng::SceneObject> UnlockCondition;

  // LOCK hides the icon and shows the unlock condition; any other tier shows its rank's name
  // and icon.
  void SetRankIcon(Shared::VIP_TIER tier);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Lounge_UI_Lobby_VIP : public eng::Cloneable<Lounge_UI_Lobby_VIP> {
 public:
  eng::ObjPtr<eng::SceneObject> Locked;
  eng::ObjPtr<eng::SceneObject> Unlocked;

  void Set(Shared::VIP_TIER tier);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::Shop
