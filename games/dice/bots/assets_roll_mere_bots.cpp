/*
 * Loads the dice game's settings assets by path and copies the league definitions into a league
 * configuration. The single-asset loaders go through one template that registers the path for its
 * record type and then loads it. The league's bot tiers take two levels of loading: the tier list
 * first, then each bot parameter asset it names. Applying definitions loads nothing; it writes
 * into a configuration the caller owns, replacing some values and appending others.
 */
#include "games/dice/bots/assets_roll_mere_bots.h"

#include "engine/assets/settings_asset.h"
#include "engine/runtime/json_record.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"

namespace Rollmere {

namespace bot_assets_detail {

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  // The path arrives as a view, so one owned string is made to serve both calls.
  const std::string key(path);
  // Registration comes first because it ties the path to type T before the registry is asked for
  // it.
  eng::RegisterSettingsAsset<T>(key);
  return eng::AssetRegistry::LoadBuiltIn<T>(key);
}

}  // namespace bot_assets_detail

std::shared_ptr<Definition_Roll_Mere_Bot_Parameters> Assets_Roll_Mere_Bots::LoadBotParameters(
    std::string_view path) {
  return bot_assets_detail::Load<Definition_Roll_Mere_Bot_Parameters>(path);
}

std::shared_ptr<Progression_Roll_Mere_Wheel> Assets_Roll_Mere_Bots::LoadWheelProgression() {
  return bot_assets_detail::Load<Progression_Roll_Mere_Wheel>(WHEEL_PROGRESSION_PATH);
}

std::shared_ptr<Checkpoints_Roll_Mere> Assets_Roll_Mere_Bots::LoadCheckpoints() {
  return bot_assets_detail::Load<Checkpoints_Roll_Mere>(CHECKPOINTS_PATH);
}

std::shared_ptr<Script_Roll_Mere_Roller> Assets_Roll_Mere_Bots::LoadRollerScript(
    std::string_view path) {
  return bot_assets_detail::Load<Script_Roll_Mere_Roller>(path);
}

namespace bot_assets_detail {

// Returns a reference into whichever list is chosen, so the result is valid only while the owning
// record lives. A current list that is present but empty still wins over a filled earlier one.
template <class T>
const std::vector<T>& CurrentOrEarlier(const std::optional<std::vector<T>>& current,
                                       const std::optional<std::vector<T>>& earlier) {
  // Static, so the reference returned when neither list is present stays valid after the call.
  static const std::vector<T> kNone;
  if (current) return *current;
  return earlier ? *earlier : kNone;
}

}  // namespace bot_assets_detail

const std::vector<std::string>& Tier_Roll_Mere_Bots::BotParameterPaths() const {
  return bot_assets_detail::CurrentOrEarlier(botsParameters, botParameters);
}

const std::vector<Tier_Roll_Mere_Bots>& Tiers_Roll_Mere_Bots::Tiers() const {
  return bot_assets_detail::CurrentOrEarlier(tierDefinitions, tiers);
}

std::vector<ZVM::Leagues::Definition_ZVM_Leagues_Tier> Assets_Roll_Mere_Bots::LoadLeagueBotTiers() {
  std::vector<ZVM::Leagues::Definition_ZVM_Leagues_Tier> tiers;
  const auto list = bot_assets_detail::Load<Tiers_Roll_Mere_Bots>(LEAGUE_BOT_TIERS_PATH);
  if (!list) return tiers;
  for (const Tier_Roll_Mere_Bots& tier : list->Tiers()) {
    ZVM::Leagues::Definition_ZVM_Leagues_Tier definition;
    for (const std::string& path : tier.BotParameterPaths()) {
      // A path that yields no asset is skipped, so a tier can hold fewer bots than it has paths.
      if (auto asset = LoadBotParameters(path))
        definition.botsParameters.push_back(std::move(asset));
    }
    // Added even when no bot loaded, so position i here stays tier i of the authored list.
    tiers.push_back(std::move(definition));
  }
  return tiers;
}

std::shared_ptr<Definitions_Roll_Mere_League> Assets_Roll_Mere_Bots::LoadLeagueDefinitions() {
  return bot_assets_detail::Load<Definitions_Roll_Mere_League>(LEAGUE_DEFINITIONS_PATH);
}

void Assets_Roll_Mere_Bots::ApplyLeagueDefinitions(
    const Definitions_Roll_Mere_League& definitions,
    ZVM::Leagues::Configuration_ZVM_Leagues& league) {
  using KVX::Localization::LocKeyFromName;
  using KVX::Localization::LocString;
  // An empty key gives a default LocString instead of a lookup by an empty name.
  auto text = [](const std::string& key) {
    return key.empty() ? LocString() : LocString(LocKeyFromName(key));
  };
  if (!definitions.pointsForGamePlacement.empty())
    league.pointsForGamePlacement = definitions.pointsForGamePlacement;
  // Unlike the placement points, these texts are replaced even when their key is empty.
  league.nextGameReadyStatusText = text(definitions.nextGameReadyText);
  league.nextGameWaitingStatusText = text(definitions.nextGameWaitingText);
  league.nextGameResumeStatusText = text(definitions.nextGameResumeStatusText);
  league.nextGameResumeButtonText = text(definitions.nextGameResumeButtonText);
  league.hubNextTierRequiredPointsText = text(definitions.nextTierPointsText);
  league.hubNextTierFinalTierText = text(definitions.finalTierText);
  league.reachedNewTierText = text(definitions.reachedNewTierText);
  league.howToPlayPopupBodyText = text(definitions.howToPlayText);
  // Only ever grows: with 3 configured tiers and 5 defined, two are added; with 2 defined, the
  // third stays untouched.
  if (league.tierDefinitions.size() < definitions.tiers.size())
    league.tierDefinitions.resize(definitions.tiers.size());
  for (std::size_t i = 0; i < definitions.tiers.size(); ++i) {
    league.tierDefinitions[i].tierTitle = text(definitions.tiers[i].title);
    league.tierDefinitions[i]._pointsToCompleteTier = definitions.tiers[i].pointsToCompleteTier;
  }
  const std::vector<std::string>& names = definitions.botNames;
  for (int32_t k = 0; k < definitions.botCount; ++k) {
    // The empty check also prevents a modulo by zero. With 3 names and a first id of 100, bot 4
    // takes name 1 and id 104.
    const std::string key =
        names.empty() ? std::string() : names[static_cast<std::size_t>(k) % names.size()];
    // Appended after participants already present, so applying definitions twice to one
    // configuration adds the bots twice.
    league.participantDefinitions.push_back(
        std::make_shared<ZVM::Leagues::Definition_ZVM_Leagues_Participant>(
            text(key), definitions.firstBotId + k, definitions.botAvatar));
  }
}

RT_JSON_DEFINE(Checkpoints_Roll_Mere)
RT_JSON_DEFINE(Tier_Roll_Mere_League)
RT_JSON_DEFINE(Definitions_Roll_Mere_League)
RT_JSON_DEFINE(Tier_Roll_Mere_Bots)
RT_JSON_DEFINE(Tiers_Roll_Mere_Bots)

}  // namespace Rollmere
