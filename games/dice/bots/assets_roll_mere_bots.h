// The authored bot, wheel and roller-script data of the dice game as settings assets
// (content/Settings/Dice/, documented in its README.md): where each lives, and the league
// tiers' bot parameters read from the tier list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/bots/definition_roll_mere_bot_rules.h"
#include "games/dice/bots/progression_roll_mere_wheel.h"
#include "games/dice/model/script_roll_mere_roller.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"

namespace Rollmere {

// One tier of the authored tier list: the settings paths of its bot parameter assets, under
// "botsParameters"; lists written before that name keep loading from "botParameters".
class Tier_Roll_Mere_Bots {
 public:
  std::optional<std::vector<std::string>> botsParameters;
  std::optional<std::vector<std::string>> botParameters;

  // The paths under the current name when the tier has it, else under the earlier one.
  const std::vector<std::string>& BotParameterPaths() const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Tier_Roll_Mere_Bots"));
    v.Member(rt::Field("botsParameters", &Tier_Roll_Mere_Bots::botsParameters));
    v.Member(rt::Field("botParameters", &Tier_Roll_Mere_Bots::botParameters));
  }
};
RT_JSON_DECLARE(Tier_Roll_Mere_Bots)

// The authored tier list: as many tiers as the data holds, under "tierDefinitions"; lists
// written before that name keep loading from "tiers".
class Tiers_Roll_Mere_Bots {
 public:
  std::optional<std::vector<Tier_Roll_Mere_Bots>> tierDefinitions;
  std::optional<std::vector<Tier_Roll_Mere_Bots>> tiers;

  // The tiers under the current name when the list has it, else under the earlier one.
  const std::vector<Tier_Roll_Mere_Bots>& Tiers() const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Tiers_Roll_Mere_Bots"));
    v.Member(rt::Field("tierDefinitions", &Tiers_Roll_Mere_Bots::tierDefinitions));
    v.Member(rt::Field("tiers", &Tiers_Roll_Mere_Bots::tiers));
  }
};
RT_JSON_DECLARE(Tiers_Roll_Mere_Bots)

class Assets_Roll_Mere_Bots {
 public:
  Assets_Roll_Mere_Bots() = delete;

  static constexpr std::string_view FIRST_GAME_BOT_PATH = "Settings/Dice/BotParameters/FirstGame";
  static constexpr std::string_view HINT_BOT_PATH = "Settings/Dice/BotParameters/Hint";
  static constexpr std::string_view LEAGUE_BOT_TIERS_PATH = "Settings/Dice/LeagueBotTiers";
  static constexpr std::string_view WHEEL_PROGRESSION_PATH = "Settings/Dice/WheelProgression";
  static constexpr std::string_view FIRST_GAME_ROLLER_PATH =
      "Settings/Dice/RollerScripts/FirstGame";
  static constexpr std::string_view PLUS_FIRST_GAME_ROLLER_PATH =
      "Settings/Dice/RollerScripts/PlusFirstGame";

  // A bot parameters asset by settings path (registered on first need).
  static std::shared_ptr<Definition_Roll_Mere_Bot_Parameters> LoadBotParameters(
      std::string_view path);
  static std::shared_ptr<Progression_Roll_Mere_Wheel> LoadWheelProgression();
  static std::shared_ptr<Script_Roll_Mere_Roller> LoadRollerScript(std::string_view path);
  // The league tiers of the authored tier list, each with its loaded bot parameter assets.
  static std::vector<ZVM::Leagues::Definition_ZVM_Leagues_Tier> LoadLeagueBotTiers();
};

}  // namespace Rollmere
