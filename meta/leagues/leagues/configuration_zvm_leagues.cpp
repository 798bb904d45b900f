/*
 * Draws bot parameters for a tier and stacks its badge layers. The draw reorders the tier's own
 * asset list, while the badge list is built fresh on each call.
 */
#include "meta/leagues/leagues/configuration_zvm_leagues.h"

#include <string>

#include "framework/core/base/debug_log.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/list_extensions.h"

namespace ZVM::Leagues {

std::vector<std::shared_ptr<ZVMILeaguesBotParameters>>
Definition_ZVM_Leagues_Tier::GetRandomBotParameters(int32_t num, std::optional<int32_t> seed) {
  std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> parameters(
      static_cast<std::size_t>(num > 0 ? num : 0));
  if (seed)
    KVX::ListExtensions::Shuffle(botsParameters, *seed);
  else
    KVX::ListExtensions::Shuffle(botsParameters);
  // Must come before front() and the modulo below, which are both undefined for an empty list.
  if (botsParameters.empty()) {
    KVX::KVXLogger::LogError("Leagues: No bot parameters to pull from, unable to build game.");
    return parameters;
  }
  const auto& first = botsParameters.front();
  Corvel::DebugLog::Log(std::string("对局机器人行为段位名称") +
                        (first ? first->name : std::string()));
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // With 3 assets and num 5 the slots take shuffled entries 0, 1, 2, 0, 1; a null asset leaves
    // its slot null.
    const auto& asset = botsParameters[i % botsParameters.size()];
    parameters[i] = asset ? asset->GetBotParameters() : nullptr;
  }
  return parameters;
}

std::vector<std::shared_ptr<eng::Sprite>> Definition_ZVM_Leagues_Tier::GetBadgeSprites() const {
  // The base goes in even when null, so index 0 is always the base layer.
  std::vector<std::shared_ptr<eng::Sprite>> sprites{baseSprite};
  if (prizeSprite) sprites.push_back(prizeSprite);
  if (laurelSprite) sprites.push_back(laurelSprite);
  return sprites;
}

}  // namespace ZVM::Leagues
