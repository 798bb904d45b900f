// A bot's authored strength: hold rules with their pattern language, the rules definition of
// one game type (re-roll limits, scratch and sacrifice orders, negation chances, mulligan
// values), the parameters record with one definition per game type, and the assets holding
// parameters or a bot's attributes. The JSON form is documented in content/Settings/Dice/README.md.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "meta/leagues/leagues/bot_parameters_zvm_leagues.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"

namespace Rollmere {

// One hold rule: a pattern per die position, which positions to hold, the slots it aims at
// and a priority (lower is preferred).
class Rule_Roll_Mere_Bot {
 public:
  Rule_Roll_Mere_Bot() = default;
  Rule_Roll_Mere_Bot(std::vector<std::string> argDiceValues, std::vector<std::string> argHoldValues)
      : diceValues(std::move(argDiceValues)), holdValues(std::move(argHoldValues)) {}

  // Pattern classes, tested in this order.
  bool IsPattern_DiceExplicit() const;
  bool IsPattern_DiceColors() const;
  bool IsPattern_DiceSymbols() const;

  // Non-empty dice entries whose first character, lower-cased, is c.
  int GetNumOfCharacter(char c) const;
  int GetNumAs() const { return GetNumOfCharacter('a'); }
  int GetNumBs() const { return GetNumOfCharacter('b'); }
  int GetNumRs() const { return GetNumOfCharacter('r'); }
  int GetNumSs() const { return GetNumOfCharacter('s'); }
  int GetNumKs() const { return GetNumOfCharacter('k'); }
  // Five flags: entry i of holdValues is "h" (any case); a missing entry is not held.
  std::array<bool, 5> GetDiceToHold() const;
  std::vector<int> GetDiceToHoldIndicesList() const;
  // Held positions whose whole dice entry, lower-cased, is p.
  int GetNumPlaceholderHeld(const std::string& p) const;
  int GetNumAsHeld() const { return GetNumPlaceholderHeld("a"); }
  int GetNumBsHeld() const { return GetNumPlaceholderHeld("b"); }
  // Each dice entry as an integer, 0 when it is not one.
  std::vector<int32_t> GetIntDiceValues() const;
  // "BotRule: Dice=[aaa--] Hold=[hhh--]".
  std::string ToString() const;

  std::vector<std::string> diceValues = std::vector<std::string>(5);
  std::vector<std::string> holdValues = std::vector<std::string>(5);
  bool applyForAInUpperSection = false;
  bool applyForBInUpperSection = false;
  bool applyFor3OfAKind = false;
  bool applyForQuintzo = false;
  bool applyForFullHouse = false;
  bool applyForSmallStraight = false;
  bool applyForLargeStraight = false;
  bool applyForSmallFlush = false;
  bool applyForLargeFlush = false;
  int32_t priority = 0;
  // Scratch data rewritten by every validation: which dice the rule keeps.
  std::array<bool, 5> diceHeldDuringValidation{};

  template <class V>
  static void Describe(V& v) {
    using R = Rule_Roll_Mere_Bot;
    v.Type(rt::RecordType("Rule_Roll_Mere_Bot"));
    v.Member(rt::Field("diceValues", &R::diceValues));
    v.Member(rt::Field("holdValues", &R::holdValues));
    v.Member(rt::Field("applyForAInUpperSection", &R::applyForAInUpperSection));
    v.Member(rt::Field("applyForBInUpperSection", &R::applyForBInUpperSection));
    v.Member(rt::Field("applyFor3OfAKind", &R::applyFor3OfAKind));
    v.Member(rt::Field("applyForQuintzo", &R::applyForQuintzo));
    v.Member(rt::Field("applyForFullHouse", &R::applyForFullHouse));
    v.Member(rt::Field("applyForSmallStraight", &R::applyForSmallStraight));
    v.Member(rt::Field("applyForLargeStraight", &R::applyForLargeStraight));
    v.Member(rt::Field("applyForSmallFlush", &R::applyForSmallFlush));
    v.Member(rt::Field("applyForLargeFlush", &R::applyForLargeFlush));
    v.Member(rt::Field("priority", &R::priority));
  }
};
RT_JSON_DECLARE(Rule_Roll_Mere_Bot)

// The rules of one game type.
class Definition_Roll_Mere_Bot_Rules {
 public:
  // The 17 (slot type, order) pairs in table order: Ones to Eights, the lower slots, then
  // Quintzo before the flushes, Chance last.
  std::vector<std::pair<Slot_Roll_Mere_ScoreType, int32_t>> GetScratchOrders() const;
  std::vector<std::pair<Slot_Roll_Mere_ScoreType, int32_t>> GetSacrificeOrders() const;
  // mulliganPercentage clamped to [0, 1], computed once.
  float GetMulliganPercentage();
  // mulliganRolls, any value below 2 read as 1, computed once.
  int32_t GetMulliganRolls();
  void Clear() { rules.clear(); }

  std::vector<Rule_Roll_Mere_Bot> rules;
  int32_t firstTurnIndexQuintzoAllowed = 0;
  int32_t maxNumQuintzos = 0;
  int32_t minTurnsBetweenQuintzos = 0;
  bool prioritizeUpperBonus = false;
  int32_t onesScratchOrder = 0, twosScratchOrder = 0, threesScratchOrder = 0, foursScratchOrder = 0,
          fivesScratchOrder = 0, sixesScratchOrder = 0, sevensScratchOrder = 0,
          eightsScratchOrder = 0, threeOfAKindScratchOrder = 0, fourOfAKindScratchOrder = 0,
          fullHouseScratchOrder = 0, smallStraightScratchOrder = 0, largeStraightScratchOrder = 0,
          quintzoScratchOrder = 0, smallFlushScratchOrder = 0, largeFlushScratchOrder = 0,
          chanceScratchOrder = 0;
  int32_t onesSacrificeOrder = 0, twosSacrificeOrder = 0, threesSacrificeOrder = 0,
          foursSacrificeOrder = 0, fivesSacrificeOrder = 0, sixesSacrificeOrder = 0,
          sevensSacrificeOrder = 0, eightsSacrificeOrder = 0, threeOfAKindSacrificeOrder = 0,
          fourOfAKindSacrificeOrder = 0, fullHouseSacrificeOrder = 0,
          smallStraightSacrificeOrder = 0, largeStraightSacrificeOrder = 0,
          quintzoSacrificeOrder = 0, smallFlushSacrificeOrder = 0, largeFlushSacrificeOrder = 0,
          chanceSacrificeOrder = 0;
  float threeOfAKindRollNegationChance = 0.0f;
  float fourOfAKindRollNegationChance = 0.0f;
  float fullHouseRollNegationChance = 0.0f;
  float smallStraightRollNegationChance = 0.0f;
  float largeStraightRollNegationChance = 0.0f;
  float quintzoRollNegationChance = 0.0f;
  float mulliganPercentage = 0.0f;
  int32_t mulliganRolls = 0;
  float _mulliganPercentage = -1.0f;
  int32_t _mulliganRolls = -1;

  template <class V>
  static void Describe(V& v);
};
RT_JSON_DECLARE(Definition_Roll_Mere_Bot_Rules)

// A bot's parameters: one rules definition per game type. The dice game's league bot
// parameters.
class Parameters_Roll_Mere_Bot : public ZVM::Leagues::ZVMILeaguesBotParameters {
 public:
  // plusRulesDefinition for Plus, rulesDefinition otherwise.
  Definition_Roll_Mere_Bot_Rules& GetRulesDefinition(GameType gameType);
  const Definition_Roll_Mere_Bot_Rules& GetRulesDefinition(GameType gameType) const;

  Definition_Roll_Mere_Bot_Rules rulesDefinition;
  Definition_Roll_Mere_Bot_Rules plusRulesDefinition;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Parameters_Roll_Mere_Bot"));
    v.Member(rt::Field("rulesDefinition", &Parameters_Roll_Mere_Bot::rulesDefinition));
    v.Member(rt::Field("plusRulesDefinition", &Parameters_Roll_Mere_Bot::plusRulesDefinition));
  }
};
RT_JSON_DECLARE(Parameters_Roll_Mere_Bot)

// A bot parameters asset (a settings asset): holds one parameters record.
class Definition_Roll_Mere_Bot_Parameters
    : public ZVM::Leagues::Object_ZVM_Leagues_Bot_Parameters_Scriptable {
 public:
  std::shared_ptr<ZVM::Leagues::ZVMILeaguesBotParameters> GetBotParameters() const override {
    return botParams;
  }

  std::shared_ptr<Parameters_Roll_Mere_Bot> botParams =
      std::make_shared<Parameters_Roll_Mere_Bot>();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Definition_Roll_Mere_Bot_Parameters"));
    v.Member(rt::Field("botParams", &Definition_Roll_Mere_Bot_Parameters::botParams));
  }
};
RT_JSON_DECLARE(Definition_Roll_Mere_Bot_Parameters)

// A bot's attributes: the league participant definition of a bot.
class Attributes_Roll_Mere_Bot : public ZVM::Leagues::Definition_ZVM_Leagues_Participant {
 public:
  Attributes_Roll_Mere_Bot(KVX::Localization::LocString argName, int32_t argUniqueId,
                           std::string argAvatar)
      : Definition_ZVM_Leagues_Participant(argName, argUniqueId, std::move(argAvatar)) {}
};

// A bot definition asset: holds a bot's attributes; it carries no league bot parameters.
class Definition_Roll_Mere_Bot : public ZVM::Leagues::Object_ZVM_Leagues_Bot_Parameters_Scriptable {
 public:
  const std::shared_ptr<Attributes_Roll_Mere_Bot>& GetBotAttributes() const {
    return botAttributes;
  }
  int32_t GetUniqueId() const { return botAttributes ? botAttributes->uniqueId : 0; }
  std::string GetAvatar() const { return botAttributes ? botAttributes->avatar : std::string(); }
  // Logs "ILeaguesBotParameters are not supported on the BotDefinition class." and gives none.
  std::shared_ptr<ZVM::Leagues::ZVMILeaguesBotParameters> GetBotParameters() const override;

  std::shared_ptr<Attributes_Roll_Mere_Bot> botAttributes;
};

// The testing asset of bot parameters: the hint bot's and one per tier.
class Object_Roll_Mere_Bot_Testing_Scriptable {
 public:
  // The class-level cached instance.
  static Object_Roll_Mere_Bot_Testing_Scriptable& instance();

  Parameters_Roll_Mere_Bot userHintsBot;
  std::vector<Parameters_Roll_Mere_Bot> allTierBots;
};

}  // namespace Rollmere
