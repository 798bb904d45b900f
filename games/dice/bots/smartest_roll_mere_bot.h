// The dice game's bot: re-roll negation, face replacement after a wheel spin, the move and slot
// cascade and the choice of dice to hold, all tuned by the rules definition of the model's
// game type. Its generator is seeded with its unique id and advances with every re-roll
// decision and every random tie-break.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/random.h"
#include "games/dice/bots/base_roll_mere_bot.h"

namespace Rollmere {

class Smartest_Roll_Mere_Bot : public Base_Roll_Mere_Bot {
 public:
  static constexpr int32_t minDieValueForHoldingSingleDie = 5;
  static constexpr int32_t minScoreFor3or4OfAKindPriorityOverUpperSection = 20;
  static constexpr int32_t plusMinChanceScore = 26;
  static constexpr int32_t standardMinChanceScore = 18;

  // The parameters must be the dice game's (Parameters_Roll_Mere_Bot); anything else throws
  // rt::InvalidCastException.
  Smartest_Roll_Mere_Bot(
      int32_t argUniqueID, std::string argBotName,
      const std::shared_ptr<ZVM::Leagues::ZVMILeaguesBotParameters>& argParameters);

  std::optional<Move_Roll_Mere_Game> DecideNextMove(const Model_Roll_Mere_Game* model) override;
  void ApplyFacesToDice(Model_Roll_Mere_Game& model,
                        const std::vector<Face_Yacht_Die>& faces) override;
  // The first position of the least desirable face of the model's table; 0 (logged) without a
  // face, 0 for an empty table.
  int GetIndexOfFaceToReplace(const Model_Roll_Mere_Game& model,
                              const Face_Yacht_Die* face) override;
  bool ShouldShareDiceValues(const Model_Roll_Mere_Game& model, const Face_Yacht_Die& keep,
                             const Face_Yacht_Die& share) override;
  // Exactly one generator draw per call.
  bool ShouldReRollHand(const Model_Roll_Mere_Game& model) override;

  // Slot choice.
  Slot_Roll_Mere_ScoreType DecideBestSlotToScoreIn(const Model_Roll_Mere_Game& model);
  static Slot_Roll_Mere_ScoreType FindOptimalUpperSectionSlot(const Model_Roll_Mere_Game& model);
  static Slot_Roll_Mere_ScoreType FindOptimalLowerSectionSlot(const Model_Roll_Mere_Game& model);
  Slot_Roll_Mere_ScoreType DecideBestSlotToScoreInWithPlusLogic(const Model_Roll_Mere_Game& model,
                                                                Slot_Roll_Mere_ScoreType u,
                                                                Slot_Roll_Mere_ScoreType l);
  Slot_Roll_Mere_ScoreType DecideBestSlotToScoreInWithStandardLogic(
      const Model_Roll_Mere_Game& model, Slot_Roll_Mere_ScoreType u, Slot_Roll_Mere_ScoreType l);
  Slot_Roll_Mere_ScoreType DecideBestSlotToScratchIn(const Model_Roll_Mere_Game& model);
  Slot_Roll_Mere_ScoreType DecideBestSlotToSacrifice(const Model_Roll_Mere_Game& model);

  // Dice holding.
  std::array<bool, 5> DecideDiceToHold(const Model_Roll_Mere_Game& model,
                                       Parameters_Roll_Mere_Bot& params,
                                       Slot_Roll_Mere_ScoreType slot);
  static std::vector<Rule_Roll_Mere_Bot*> GetValidDiceBotRules(const Model_Roll_Mere_Game& model,
                                                               Parameters_Roll_Mere_Bot& params);
  static bool IsRuleValid(const Model_Roll_Mere_Game& model, Rule_Roll_Mere_Bot& rule);
  static bool IsRuleValidForCurrHand(const Rule_Roll_Mere_Bot& rule,
                                     const Model_Roll_Mere_Game& model, std::array<bool, 5>& flags);
  static Rule_Roll_Mere_Bot* DecideBestRuleToUse(const Model_Roll_Mere_Game& model,
                                                 const std::vector<Rule_Roll_Mere_Bot*>& rules);
  static int32_t GetAdjustedRulePriority(const Model_Roll_Mere_Game& model,
                                         const Rule_Roll_Mere_Bot& rule);
  static Slot_Roll_Mere_ScoreType DetectIntendedSlotForRule(const Model_Roll_Mere_Game& model,
                                                            const Rule_Roll_Mere_Bot& rule);
  static int32_t GetMinimumPlusDiceValueToHoldForSlot(const Model_Roll_Mere_Game& model,
                                                      Slot_Roll_Mere_ScoreType slot,
                                                      int numMultipliersHeld);
  static std::vector<Slot_Roll_Mere_ScoreType> GetEmptyUpperSectionSlotsForHeldIndices(
      const std::array<bool, 5>& flags, const Model_Roll_Mere_Game& model);
  // The most common special symbol (wild dice added), or -1.
  static int32_t GetMostCommonSymbolForRule(const Rule_Roll_Mere_Bot& rule,
                                            const Model_Roll_Mere_Game& model);
  static bool AreDiceValuesSameAsRules(const Model_Roll_Mere_Game& model,
                                       const Rule_Roll_Mere_Bot& rule);
  // The integer entries at the held positions, each once, in position order.
  static std::vector<int32_t> GetUniqueDiceValuesForRule(const Rule_Roll_Mere_Bot& rule);

  rt::Random random;

 private:
  Slot_Roll_Mere_ScoreType PickLowestOrder(
      const Model_Roll_Mere_Game& model,
      const std::vector<std::pair<Slot_Roll_Mere_ScoreType, int32_t>>& orders);
  Slot_Roll_Mere_ScoreType RandomSlotWithoutScore(const Model_Roll_Mere_Game& model);
};

}  // namespace Rollmere
