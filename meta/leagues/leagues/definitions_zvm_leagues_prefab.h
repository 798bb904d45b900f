// The league's screen templates (a data asset): the hub, its footer per screen layout, the
// help popup, the promotion popup and the points-tally badge.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"

namespace ZVM::Leagues {

class View_ZVM_Leagues_Hub_Next_Game;
class Badge_ZVM_Leagues_Points_Tally;
class Controller_ZVM_Leagues_Hub;
class Controller_ZVM_Leagues_Promotion;

class Definitions_ZVM_Leagues_Prefab {
 public:
  // The first footer template whose layout matches in device, orientation and aspect
  // ratio, when it is a footer; none when no template matches.
  View_ZVM_Leagues_Hub_Next_Game* GetHubFooterForLayout(const KVX::KVXLayout& layout) const;

  // The templates (the hub and the popups are multi-layout screens; the help popup is the
  // shell's, shown through its port).
  eng::ObjPtr<Controller_ZVM_Leagues_Hub> leaguesHubControllerPrefab;
  std::vector<eng::ObjPtr<KVX::KVXMultiLayoutElementBase>> leaguesHubFooterPrefabs;
  eng::ObjPtr<eng::Component> leaguesInfoPopupPrefab;
  eng::ObjPtr<Controller_ZVM_Leagues_Promotion> leaguesPromotedPrefab;
  eng::ObjPtr<Badge_ZVM_Leagues_Points_Tally> leaguesTallyBadgePrefab;

 private:
  template <class T>
  static T* GetEligiblePrefabForLayout(const std::vector<eng::ObjPtr<T>>& prefabs,
                                       const KVX::KVXLayout& layout) {
    for (const auto& prefab : prefabs) {
      T* element = prefab.Get();
      if (element == nullptr) continue;
      const KVX::KVXLayout& type = element->layoutType();
      if (type.IsDeviceMatch(layout.device) && type.IsOrientationMatch(layout.orientation) &&
          type.IsAspectRatioMatch(layout.aspectRatio)) {
        return element;
      }
    }
    return nullptr;
  }
};

}  // namespace ZVM::Leagues
