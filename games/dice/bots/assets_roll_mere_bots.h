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

// One tier of the dice league as its screens show it: its title's text key and the points it
// asks for before the next tier (0: the league's last tier).
class Tier_Roll_Mere_League {
 public:
  std::string title;
  int32_t pointsToCompleteTier = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Tier_Roll_Mere_League"));
    v.Member(rt::Field("title", &Tier_Roll_Mere_League::title));
    v.Member(rt::Field("pointsToCompleteTier", &Tier_Roll_Mere_League::pointsToCompleteTier));
  }
};
RT_JSON_DECLARE(Tier_Roll_Mere_League)

// The dice league's definitions (Settings/Dice/LeagueDefinitions): the points a game's first
// and second place earn, the tiers in order, the bot opponents' name keys (bot k takes key k,
// round the list), first id, count and picture, and the text keys of the hub and the
// promotion popup.
class Definitions_Roll_Mere_League {
 public:
  std::vector<int32_t> pointsForGamePlacement;
  std::vector<Tier_Roll_Mere_League> tiers;
  std::vector<std::string> botNames;
  int32_t firstBotId = 0;
  int32_t botCount = 0;
  std::string botAvatar;
  std::string nextGameReadyText;
  std::string nextGameWaitingText;
  std::string nextGameResumeStatusText;
  std::string nextGameResumeButtonText;
  std::string nextTierPointsText;
  std::string finalTierText;
  std::string reachedNewTierText;
  std::string howToPlayText;

  template <class V>
  static void Describe(V& v) {
    using R = Definitions_Roll_Mere_League;
    v.Type(rt::RecordType("Definitions_Roll_Mere_League"));
    v.Member(rt::Field("pointsForGamePlacement", &R::pointsForGamePlacement));
    v.Member(rt::Field("tiers", &R::tiers));
    v.Member(rt::Field("botNames", &R::botNames));
    v.Member(rt::Field("firstBotId", &R::firstBotId));
    v.Member(rt::Field("botCount", &R::botCount));
    v.Member(rt::Field("botAvatar", &R::botAvatar));
    v.Member(rt::Field("nextGameReadyText", &R::nextGameReadyText));
    v.Member(rt::Field("nextGameWaitingText", &R::nextGameWaitingText));
    v.Member(rt::Field("nextGameResumeStatusText", &R::nextGameResumeStatusText));
    v.Member(rt::Field("nextGameResumeButtonText", &R::nextGameResumeButtonText));
    v.Member(rt::Field("nextTierPointsText", &R::nextTierPointsText));
    v.Member(rt::Field("finalTierText", &R::finalTierText));
    v.Member(rt::Field("reachedNewTierText", &R::reachedNewTierText));
    v.Member(rt::Field("howToPlayText", &R::howToPlayText));
  }
};
RT_JSON_DECLARE(Definitions_Roll_Mere_League)

// The turn indices at which a match pauses at a checkpoint (a plus game's checkpoint spins the
// face wheel), one list per game type: the match driver's configured default lists.
struct Checkpoints_Roll_Mere {
  std::vector<int32_t> defaultCheckpointTurnNumbers;
  std::vector<int32_t> defaultPlusCheckpointTurnNumbers;

  template <class V>
  static void Describe(V& v) {
    using R = Checkpoints_Roll_Mere;
    v.Type(rt::RecordType("Checkpoints_Roll_Mere"));
    v.Member(rt::Field("defaultCheckpointTurnNumbers", &R::defaultCheckpointTurnNumbers));
    v.Member(rt::Field("defaultPlusCheckpointTurnNumbers", &R::defaultPlusCheckpointTurnNumbers));
  }
};
RT_JSON_DECLARE(Checkpoints_Roll_Mere)

class Assets_Roll_Mere_Bots {
 public:
  Assets_Roll_Mere_Bots() = delete;

  static constexpr std::string_view FIRST_GAME_BOT_PATH = "Settings/Dice/BotParameters/FirstGame";
  static constexpr std::string_view HINT_BOT_PATH = "Settings/Dice/BotParameters/Hint";
  static constexpr std::string_view LEAGUE_BOT_TIERS_PATH = "Settings/Dice/LeagueBotTiers";
  static constexpr std::string_view LEAGUE_DEFINITIONS_PATH = "Settings/Dice/LeagueDefinitions";
  static constexpr std::string_view WHEEL_PROGRESSION_PATH = "Settings/Dice/WheelProgression";
  static constexpr std::string_view CHECKPOINTS_PATH = "Settings/Dice/Checkpoints";
  static constexpr std::string_view FIRST_GAME_ROLLER_PATH =
      "Settings/Dice/RollerScripts/FirstGame";
  static constexpr std::string_view PLUS_FIRST_GAME_ROLLER_PATH =
      "Settings/Dice/RollerScripts/PlusFirstGame";

  // A bot parameters asset by settings path (registered on first need).
  static std::shared_ptr<Definition_Roll_Mere_Bot_Parameters> LoadBotParameters(
      std::string_view path);
  static std::shared_ptr<Progression_Roll_Mere_Wheel> LoadWheelProgression();
  // The shipped checkpoint lists (none when the file is missing).
  static std::shared_ptr<Checkpoints_Roll_Mere> LoadCheckpoints();
  static std::shared_ptr<Script_Roll_Mere_Roller> LoadRollerScript(std::string_view path);
  // The league tiers of the authored tier list, each with its loaded bot parameter assets.
  static std::vector<ZVM::Leagues::Definition_ZVM_Leagues_Tier> LoadLeagueBotTiers();
  // The shipped league definitions (none when the file is missing).
  static std::shared_ptr<Definitions_Roll_Mere_League> LoadLeagueDefinitions();
  // The definitions into the league's configuration: its placement points, texts and bot
  // opponents, and each tier's title and points (tiers the definitions do not name keep theirs;
  // tiers past the configuration's are added without bots).
  static void ApplyLeagueDefinitions(const Definitions_Roll_Mere_League& definitions,
                                     ZVM::Leagues::Configuration_ZVM_Leagues& league);
};

}  // namespace Rollmere
