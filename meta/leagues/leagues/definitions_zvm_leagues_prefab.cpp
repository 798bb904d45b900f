/*
 * Picks the hub footer template for a screen layout; the dynamic_cast turns a matching template of
 * another type into null.
 */
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"

#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"

namespace ZVM::Leagues {

View_ZVM_Leagues_Hub_Next_Game* Definitions_ZVM_Leagues_Prefab::GetHubFooterForLayout(
    const KVX::KVXLayout& layout) const {
  return dynamic_cast<View_ZVM_Leagues_Hub_Next_Game*>(
      GetEligiblePrefabForLayout(leaguesHubFooterPrefabs, layout));
}

}  // namespace ZVM::Leagues
