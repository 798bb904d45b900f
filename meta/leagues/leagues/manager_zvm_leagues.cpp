#include "meta/leagues/leagues/manager_zvm_leagues.h"

#include "framework/core/collections/list_extensions.h"

namespace ZVM::Leagues {

std::shared_ptr<const Definition_ZVM_Leagues_ID_ScoreTypes>
Manager_ZVM_Leagues::TargetLeagueIDSCoreTypes(int32_t leagueID) const {
  if (!leaguesConfiguration) return nullptr;
  for (const auto& definition : leaguesConfiguration->slotTypesForLeagueID) {
    if (definition && definition->leaguesID == leagueID) return definition;
  }
  return nullptr;
}

std::vector<Data_ZVM_Leagues_Participant> Manager_ZVM_Leagues::GetActiveOpponentParticipants() const {
  std::vector<Data_ZVM_Leagues_Participant> opponents;
  for (const Data_ZVM_Leagues_Participant& player : activeLeaguesPlayers) {
    if (!player.isHumanPlayer) opponents.push_back(player);
  }
  return opponents;
}

std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> Manager_ZVM_Leagues::GetBotsForNewGame() {
  std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> bots;
  if (!leaguesConfiguration || leaguesConfiguration->tiers.empty()) return bots;
  const auto tierCount = static_cast<int32_t>(leaguesConfiguration->tiers.size());
  if (platformGameBotSeed_ < 0 || platformGameBotSeed_ >= tierCount) platformGameBotSeed_ = 0;
  auto assets = leaguesConfiguration->tiers[static_cast<std::size_t>(platformGameBotSeed_)].botParameters;
  if (assets.empty()) return bots;
  KVX::ListExtensions::Shuffle(assets);
  const int32_t needed = leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() - 1;
  for (int32_t i = 0; i < needed; ++i) {
    const auto& asset = assets[static_cast<std::size_t>(i) % assets.size()];
    bots.push_back(asset ? asset->GetBotParameters() : nullptr);
  }
  return bots;
}

}  // namespace ZVM::Leagues
