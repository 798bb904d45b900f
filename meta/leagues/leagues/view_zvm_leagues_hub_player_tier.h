// The leagues hub's tier header: the badge and title of the player's tier and the points
// still needed for the next one (or the top tier's text).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Label;
}

namespace ZVM::Leagues {

class Badge_ZVM_Leagues;

class View_ZVM_Leagues_Hub_Player_Tier : public eng::Cloneable<View_ZVM_Leagues_Hub_Player_Tier> {
 public:
  void Populate();

  eng::ObjPtr<eng::Label> leagueTierLabel;
  eng::ObjPtr<Badge_ZVM_Leagues> leaguesBadge;
  eng::ObjPtr<eng::Label> leagueTierProgressLabel;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Leagues
