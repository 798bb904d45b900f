#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace ZVM::Leagues {

std::shared_ptr<const Definition_ZVM_Leagues_ID_ScoreTypes>
Manager_ZVM_Leagues::TargetLeagueIDSCoreTypes(int32_t leagueID) const {
  if (!leaguesConfiguration) return nullptr;
  for (const auto& definition : leaguesConfiguration->slotTypesForLeagueID) {
    if (definition && definition->leaguesID == leagueID) return definition;
  }
  return nullptr;
}

}  // namespace ZVM::Leagues
