// The VIP rank badge of the lounge, its popups and the profile screens: the tier's icon, the
// rank's name (the lounge's unlock text while there is no tier yet) and an optional point text.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Component {

class Icon_UIVIP_Rank;

class UIVIPRank : public eng::Cloneable<UIVIPRank> {
 public:
  // Set on the template; each may be missing. RankIcon is the icon's holder, shown for every
  // tier but LOCK; _uivipRankIcon picks the tier's icon inside it.
  eng::ObjPtr<Icon_UIVIP_Rank> _uivipRankIcon;
  eng::ObjPtr<eng::SceneObject> RankIcon;
  eng::ObjPtr<eng::Label> RankText;
  eng::ObjPtr<eng::Label> Point;
  // Styles the name with the rank's font of `variant` from the VIP settings.
  bool UseNameFont = false;
  std::string variant;

  void Set(Shared::VIP_TIER tier) { Set(tier, std::string()); }
  void Set(Shared::VIP_TIER tier, const std::string& point);
  // A tier number: a number outside LOCK to RAINBOW shows the lowest rank's name.
  void Set(int32_t tier, const std::string& point);
  Shared::VIP_TIER Tier() const { return _tier; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Show(int32_t tier, const std::string& point);
  Shared::VIP_TIER _tier = Shared::VIP_TIER::NONE;
};

}  // namespace Corvel::UI::VIP::Component
