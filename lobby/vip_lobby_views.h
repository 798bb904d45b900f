// The lobby top bar's VIP rank badge: a background per tier, the rank's name and icon, or the
// lounge's unlock text while there is no tier.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Component {
class Icon_UIVIP_Rank;
}

namespace Corvel::UI::Lobby::CommonTop {

class Rank_UI_Lobby_VIP : public eng::Cloneable<Rank_UI_Lobby_VIP> {
 public:
  // Set on the template; each may be missing.
  eng::ObjPtr<eng::Image> _BG;
  eng::ObjPtr<eng::SceneObject> RankIcon;
  eng::ObjPtr<VIP::Component::Icon_UIVIP_Rank> _vipRankIcon;
  eng::ObjPtr<eng::Label> RankName;
  // The background sprite of each tier (0 NONE to 9 RAINBOW); LOCK takes the first.
  std::vector<std::string> tierBG;

  // LOCK hides the icon and shows the unlock text; any other tier shows its rank's name and
  // icon.
  void SetRankIcon(Shared::VIP_TIER tier);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Lobby::CommonTop
