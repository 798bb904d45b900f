#include "games/dice/bots/assets_roll_mere_bots.h"

#include "engine/assets/settings_asset.h"
#include "engine/runtime/json_record.h"

namespace Rollmere {

namespace bot_assets_detail {

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  const std::string key(path);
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

std::shared_ptr<Script_Roll_Mere_Roller> Assets_Roll_Mere_Bots::LoadRollerScript(
    std::string_view path) {
  return bot_assets_detail::Load<Script_Roll_Mere_Roller>(path);
}

namespace bot_assets_detail {

template <class T>
const std::vector<T>& CurrentOrEarlier(const std::optional<std::vector<T>>& current,
                                       const std::optional<std::vector<T>>& earlier) {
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
      if (auto asset = LoadBotParameters(path))
        definition.botParameters.push_back(std::move(asset));
    }
    tiers.push_back(std::move(definition));
  }
  return tiers;
}

RT_JSON_DEFINE(Tier_Roll_Mere_Bots)
RT_JSON_DEFINE(Tiers_Roll_Mere_Bots)

}  // namespace Rollmere
