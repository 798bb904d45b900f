/*
 * Plays a dice bot's turn: given the game model, it answers with either a roll and the dice to
 * hold, or a slot to score in. It first picks the best slot for the hand as it lies, then finds
 * the holding rules that fit the hand, takes the strongest and adjusts its dice for multipliers
 * and plus dice. The score is taken when the hand is finished or no useful roll is left. Rules and
 * priorities come from the bot parameters, which also serve as scratch space, since validating a
 * rule stores its held dice in it. Random draws share one generator, so adding or removing a draw
 * changes later decisions too.
 */
#include "games/dice/bots/smartest_roll_mere_bot.h"

#include <algorithm>

#include "engine/runtime/exception.h"
#include "engine/runtime/hash_set.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/hash_set_extensions.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"

namespace Rollmere {

namespace smartest_bot_detail {

using T = Slot_Roll_Mere_ScoreType;

// Upper section slot types carry the number of the die value they collect, which is why a plain
// cast converts between the two. The range is not checked, so callers pass values of the upper
// section.
T Upper(int32_t value) {
  return static_cast<T>(value);
}
int32_t Value(T type) {
  return static_cast<int32_t>(type);
}

// The hand's score in a slot type, whether open or not; 0 for no slot.
int32_t Score(const Model_Roll_Mere_Game& model, T type) {
  // The slot searches use Invalid for "nothing open", and this lets their result be scored without
  // a separate test.
  if (type == T::Invalid) return 0;
  return Scoring_Roll_Mere::GetScore(&model, type);
}

bool Open(const Model_Roll_Mere_Game& model, T type) {
  return model.IsOpenForScoring(type);
}

int CountEquivalent(const Model_Roll_Mere_Game& model, int32_t value) {
  return static_cast<int>(std::count_if(
      model.hand.dice.begin(), model.hand.dice.end(),
      [value](const YachtDie& die) { return die.GetCurrentFace().IsEquivalentTo(value); }));
}

int CountFlags(const std::array<bool, 5>& flags) {
  return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

bool AimsAtFlush(const Rule_Roll_Mere_Bot& rule) {
  return rule.applyForSmallFlush || rule.applyForLargeFlush;
}

// Plus-game minimum dice per upper slot, by slot type - 1.
constexpr std::array<int32_t, 8> kPlusMinimumDice = {1, 1, 2, 2, 2, 3, 3, 3};

}  // namespace smartest_bot_detail

using smartest_bot_detail::Open;
using smartest_bot_detail::Score;
using T = Slot_Roll_Mere_ScoreType;

// The generator is seeded with the bot's id, so the same id and the same sequence of calls give
// the same decisions.
Smartest_Roll_Mere_Bot::Smartest_Roll_Mere_Bot(
    int32_t argUniqueID, std::string argBotName,
    const std::shared_ptr<ZVM::Leagues::ZVMILeaguesBotParameters>& argParameters)
    : Base_Roll_Mere_Bot(argUniqueID, std::move(argBotName),
                         std::dynamic_pointer_cast<Parameters_Roll_Mere_Bot>(argParameters)),
      random(argUniqueID) {
  // The cast in the initializer gives null for parameters of another type as well as for null.
  // Stopping here lets the other methods use parameters without a test.
  if (!parameters) throw rt::InvalidCastException("The bot parameters are not dice bot parameters");
}

// ---- re-roll and faces ----

bool Smartest_Roll_Mere_Bot::ShouldReRollHand(const Model_Roll_Mere_Game& model) {
  const bool quintzo = model.IsHandQuintzo();
  // One draw serves all the tests below, so the chances are not independent. With r = 0.25 a
  // chance of 0.3 asks for a re-roll and a chance of 0.2 does not. The draw is made on each call,
  // whether or not a test uses it.
  const double r = random.NextDouble();
  const Definition_Roll_Mere_Bot_Rules& rules = parameters->GetRulesDefinition(model.gameType);
  int32_t m = 0;
  for (int value = 1; value <= YachtDie::NUM_NUMERIC_VALUES; ++value) {
    // m ends up as the largest number of held dice that match one value, that is, what the bot had
    // put together before this roll.
    m = std::max(m, model.hand.GetNumHeldDiceMatchingValue(value));
  }
  if (quintzo) {
    // A quintzo is refused when it comes too early, too often or too soon after the last one: with
    // a minimum gap of 3 turns, a gap of 2 is refused. A result of -1 is exempt from the gap test.
    // A quintzo that passes still faces the tests below.
    const int sinceLast = model.GetNumTurnsSinceLastQuintzo();
    if (rules.quintzoRollNegationChance > r ||
        model.turnIndex < rules.firstTurnIndexQuintzoAllowed ||
        model.GetNumQuintzos() >= rules.maxNumQuintzos ||
        (sinceLast != -1 && sinceLast < rules.minTurnsBetweenQuintzos)) {
      return true;
    }
  }
  // The limits on m spare a combination the bot was already holding: with three matching dice
  // held, the three of a kind is not taken away again, while a fourth match that came with the
  // roll still can be.
  if (m < 3 && model.WouldScore(T::ThreeOfAKind) && rules.threeOfAKindRollNegationChance > r)
    return true;
  if (m <= 3 && model.WouldScore(T::FourOfAKind) && rules.fourOfAKindRollNegationChance > r)
    return true;
  if (model.WouldScore(T::FullHouse) && rules.fullHouseRollNegationChance > r) return true;
  if (model.WouldScore(T::SmallStraight) && rules.smallStraightRollNegationChance > r) return true;
  return model.WouldScore(T::LargeStraight) && rules.largeStraightRollNegationChance > r;
}

int Smartest_Roll_Mere_Bot::GetIndexOfFaceToReplace(const Model_Roll_Mere_Game& model,
                                                    const Face_Yacht_Die* face) {
  // A null face and an empty face list both give 0, which is also a valid position. Callers have
  // to check for an empty list before they index with the result, as ApplyFacesToDice does.
  if (face == nullptr) {
    KVX::KVXLogger::LogError("Smartest_Roll_Mere_Bot.GetIndexOfFaceToReplace: argNewFace is null");
    return 0;
  }
  if (model.currentDieFaces.empty()) return 0;
  // A copy is sorted so that positions in the model stay as they are. The face that sorts first is
  // the one to give up, and it is then looked up by equality in the original order, so among equal
  // faces the earliest position is returned.
  std::vector<Face_Yacht_Die> sorted = model.currentDieFaces;
  std::stable_sort(
      sorted.begin(), sorted.end(), [&](const Face_Yacht_Die& a, const Face_Yacht_Die& b) {
        return Logic_Roll_Mere_Game_Model::CompareFacesByDesirability(model, &a, &b) < 0;
      });
  const auto found =
      std::find(model.currentDieFaces.begin(), model.currentDieFaces.end(), sorted.front());
  return static_cast<int>(found - model.currentDieFaces.begin());
}

void Smartest_Roll_Mere_Bot::ApplyFacesToDice(Model_Roll_Mere_Game& model,
                                              const std::vector<Face_Yacht_Die>& faces) {
  for (const Face_Yacht_Die& face : faces) {
    if (model.currentDieFaces.empty()) return;
    // The model changes with each face, and the next position is worked out from the changed
    // faces. A face placed early can therefore be replaced by a later one.
    model.currentDieFaces[static_cast<std::size_t>(GetIndexOfFaceToReplace(model, &face))] = face;
  }
}

bool Smartest_Roll_Mere_Bot::ShouldShareDiceValues(const Model_Roll_Mere_Game& model,
                                                   const Face_Yacht_Die& keep,
                                                   const Face_Yacht_Die& share) {
  // Uses the same ordering as the replacement choice: the face to share must sort strictly before
  // the one to keep, so two faces that compare equal give false.
  return Logic_Roll_Mere_Game_Model::CompareFacesByDesirability(model, &share, &keep) < 0;
}

// ---- next move ----

std::optional<Move_Roll_Mere_Game> Smartest_Roll_Mere_Bot::DecideNextMove(
    const Model_Roll_Mere_Game* model) {
  if (model == nullptr) {
    KVX::KVXLogger::LogError("Game model is null");
    return std::nullopt;
  }
  if (model->IsGameOver()) {
    KVX::KVXLogger::LogErrorFormat("Game is over, model={0}", model->ToString());
    return std::nullopt;
  }
  Move_Roll_Mere_Game roll;
  roll.moveType = RollmereMoveType::Roll;
  // Before the first roll of the turn there is no hand to judge, so the roll is returned without
  // looking at slots or rules.
  if (!model->HasMadeInitialRollThisTurn()) return roll;
  const bool plusFaces =
      std::any_of(model->currentDieFaces.begin(), model->currentDieFaces.end(),
                  [](const Face_Yacht_Die& face) { return face.IsPlusPoints(); });
  // The slot has to be chosen before the dice, because DecideDiceToHold falls back on it when the
  // chosen rule points to no slot of its own.
  const T slot = DecideBestSlotToScoreIn(*model);
  roll.diceToHold = DecideDiceToHold(*model, *parameters, slot);

  Move_Roll_Mere_Game score;
  score.moveType = RollmereMoveType::SaveScoreToSlot;
  score.slotTypeToScore = slot;
  score.slotIndexToScore = model->GetIndexFromSlotType(slot);
  HandValues values;
  // GetScore also fills values, so the fields copied from it below have to be read after this
  // line. Invalid is not scored and leaves values at its defaults.
  score.scoreToSave = slot == T::Invalid ? 0 : Scoring_Roll_Mere::GetScore(model, slot, values);
  score.collapsedWildValues = values.collapsedWildValues;
  score.meetsHandRequirements = values.meetsHandRequirements;
  score.sumOfPlusDice = values.sumOfPlusDice;
  score.scoredHand = Hand_Roll_Mere(model->hand);
  KVX::KVXLogger::LogFormat("bestSlotTypeToScore:{0}", rt::ToString(slot));

  const int32_t s = score.scoreToSave;
  // Decides whether to stop early. A small straight or small flush stops the rolling only when its
  // large counterpart is no longer open and the dice carry no plus faces; with the large slot open
  // the bot keeps rolling for it. Full house, large straight and large flush stop at once.
  const bool made = (slot == T::FullHouse && s >= Scoring_Roll_Mere::FULL_HOUSE_SCORE) ||
                    (slot == T::SmallStraight && s >= Scoring_Roll_Mere::SMALL_STRAIGHT_SCORE &&
                     !plusFaces && !Open(*model, T::LargeStraight)) ||
                    (slot == T::LargeStraight && s >= Scoring_Roll_Mere::LARGE_STRAIGHT_SCORE) ||
                    (slot == T::SmallFlush && s >= Scoring_Roll_Mere::SMALL_FLUSH_SCORE &&
                     !plusFaces && !Open(*model, T::LargeFlush)) ||
                    (slot == T::LargeFlush && s >= Scoring_Roll_Mere::LARGE_FLUSH_SCORE);
  // A roll with all dice held would change nothing, so it is turned into the score move, as is the
  // case where the model already waits for a score.
  if (made || model->IsWaitingForPlayerToScore() || roll.AreAllDiceHeld()) return score;
  return roll;
}

// ---- slot choice ----

T Smartest_Roll_Mere_Bot::DecideBestSlotToScoreIn(const Model_Roll_Mere_Game& model) {
  const T u = FindOptimalUpperSectionSlot(model);
  const T l = FindOptimalLowerSectionSlot(model);
  if (model.gameType == GameType::Plus) return DecideBestSlotToScoreInWithPlusLogic(model, u, l);
  return DecideBestSlotToScoreInWithStandardLogic(model, u, l);
}

T Smartest_Roll_Mere_Bot::FindOptimalUpperSectionSlot(const Model_Roll_Mere_Game& model) {
  const auto rules = model.gameRules();
  const bool bonus = Scoring_Roll_Mere::HasGotUpperSectionBonus(&model);
  const int32_t upper = Scoring_Roll_Mere::GetUpperSectionScore(&model);
  const bool plus = model.gameType == GameType::Plus;
  T best = T::Invalid;
  int32_t bestDeficit = 0;
  int32_t bestScore = 0;
  for (int32_t s = 1; s <= smartest_bot_detail::Value(rules->highestScoreSlotForUpperBonus());
       ++s) {
    const T type = smartest_bot_detail::Upper(s);
    if (!Open(model, type)) continue;
    const int32_t d = Score(model, type);
    // The deficit compares the slot with three dice of its number. Fours scoring 8 miss by 4 and
    // twos scoring 6 miss by 0, so twos win. On equal deficits the higher score wins: sixes with
    // 18 beat twos with 6. Four sixes give -6, better than either.
    const int32_t deficit = 3 * s - d;
    // In the plus game a slot that would complete the upper bonus takes over whatever its deficit.
    // Slots after it can still replace it, by a smaller deficit or by reaching the bonus too.
    const bool reach = !bonus && upper + d >= rules->UPPER_SECTION_BONUS_MINIMUM();
    if (best == T::Invalid || deficit < bestDeficit || (deficit == bestDeficit && d > bestScore) ||
        (plus && reach)) {
      best = type;
      bestDeficit = deficit;
      bestScore = d;
    }
  }
  return best;
}

T Smartest_Roll_Mere_Bot::FindOptimalLowerSectionSlot(const Model_Roll_Mere_Game& model) {
  T best = T::Invalid;
  int32_t bestScore = 0;
  for (int32_t s = smartest_bot_detail::Value(T::ThreeOfAKind);
       s <= smartest_bot_detail::Value(T::Chance); ++s) {
    const T type = static_cast<T>(s);
    if (!Open(model, type)) continue;
    const int32_t score = Score(model, type);
    // Slots worth 0 are kept as candidates, so Invalid means that no slot in this range is open.
    // The strict comparison leaves a tie with the earlier slot type.
    if (best == T::Invalid || score > bestScore) {
      best = type;
      bestScore = score;
    }
  }
  return best;
}

// A ladder of tests in which the first match wins, so the order of the lines is the strategy and
// moving one changes play. The arguments u and l are the best open upper and lower slots, or
// Invalid for a section with none.
T Smartest_Roll_Mere_Bot::DecideBestSlotToScoreInWithPlusLogic(const Model_Roll_Mere_Game& model,
                                                               T u, T l) {
  const auto rules = model.gameRules();
  const bool bonus = Scoring_Roll_Mere::HasGotUpperSectionBonus(&model);
  const int32_t upper = Scoring_Roll_Mere::GetUpperSectionScore(&model);
  const int32_t minimum = rules->UPPER_SECTION_BONUS_MINIMUM();
  const auto openWith = [&](T type, int32_t least) {
    return Open(model, type) && Score(model, type) >= least;
  };
  // Neither section would gain a point, so the turn is spent on the slot the rules give up most
  // readily. When the rules name no open slot, the choice goes on down the ladder.
  if ((u == T::Invalid || Score(model, u) == 0) && (l == T::Invalid || Score(model, l) == 0)) {
    const T scratch = DecideBestSlotToScratchIn(model);
    if (scratch != T::Invalid) return scratch;
  }
  if (openWith(T::LargeFlush, Scoring_Roll_Mere::LARGE_FLUSH_SCORE)) return T::LargeFlush;
  if (openWith(T::SmallFlush, Scoring_Roll_Mere::SMALL_FLUSH_SCORE)) return T::SmallFlush;
  if (model.IsHandQuintzo() && Open(model, T::Quintzo)) return T::Quintzo;
  if (openWith(T::LargeStraight, Scoring_Roll_Mere::LARGE_STRAIGHT_SCORE)) return T::LargeStraight;
  if (openWith(T::SmallStraight, Scoring_Roll_Mere::SMALL_STRAIGHT_SCORE)) return T::SmallStraight;
  const int32_t fh = Open(model, T::FullHouse) ? Score(model, T::FullHouse) : 0;
  if (u != T::Invalid && parameters->GetRulesDefinition(GameType::Plus).prioritizeUpperBonus) {
    const int32_t d = Score(model, u);
    // An upper slot counts as good with at least three dice' worth, such as 15 for fives, or when
    // it completes the bonus. A full house takes precedence only if it also scores more than that
    // slot.
    if (d >= 3 * smartest_bot_detail::Value(u) || (!bonus && upper + d >= minimum)) {
      return fh > d && fh >= Scoring_Roll_Mere::FULL_HOUSE_SCORE ? T::FullHouse : u;
    }
  }
  if (fh >= Scoring_Roll_Mere::FULL_HOUSE_SCORE && Open(model, T::FullHouse)) return T::FullHouse;
  if (openWith(T::FourOfAKind, minScoreFor3or4OfAKindPriorityOverUpperSection))
    return T::FourOfAKind;
  if (openWith(T::ThreeOfAKind, minScoreFor3or4OfAKindPriorityOverUpperSection))
    return T::ThreeOfAKind;
  if (openWith(T::Chance, plusMinChanceScore)) return T::Chance;
  // Once the bonus has been won, a weak score in the upper section costs nothing further, so the
  // best upper slot is taken ahead of the low three and four of a kind scores.
  if (u != T::Invalid && bonus) return u;
  if (openWith(T::FourOfAKind, 1)) return T::FourOfAKind;
  if (openWith(T::ThreeOfAKind, 1)) return T::ThreeOfAKind;
  if (u == T::Invalid) return l != T::Invalid ? l : RandomSlotWithoutScore(model);
  // The table is indexed by slot type - 1, so u has to lie between 1 and 8 here; the Invalid case
  // has already returned above.
  const int32_t w = smartest_bot_detail::kPlusMinimumDice[static_cast<std::size_t>(
      smartest_bot_detail::Value(u) - 1)];
  // Adds up three dice' worth for the open upper slots through sevens. With only fives and sixes
  // open this is 15 + 18 = 33.
  int32_t need = 0;
  for (int32_t s = 1; s <= smartest_bot_detail::Value(T::Sevens); ++s) {
    if (Open(model, smartest_bot_detail::Upper(s))) need += 3 * s;
  }
  // For fours the table asks for 2 dice, so a score of 4 is below the limit of 8. If the bonus is
  // still 30 points away and need is 33, it remains within reach, and another slot is given up to
  // keep fours open. If the bonus is 33 or more away, u is scored.
  if (Score(model, u) < smartest_bot_detail::Value(u) * w && minimum - upper < need) {
    const T sacrifice = DecideBestSlotToSacrifice(model);
    return sacrifice != T::Invalid ? sacrifice : u;
  }
  return u;
}

// The ladder for the standard game, again with the first match winning. It differs from the plus
// ladder in its order: a full house comes before the upper bonus test, and three or four of a kind
// with even a single point come before Chance.
T Smartest_Roll_Mere_Bot::DecideBestSlotToScoreInWithStandardLogic(
    const Model_Roll_Mere_Game& model, T u, T l) {
  const auto rules = model.gameRules();
  const bool bonus = Scoring_Roll_Mere::HasGotUpperSectionBonus(&model);
  const int32_t upper = Scoring_Roll_Mere::GetUpperSectionScore(&model);
  const auto openWith = [&](T type, int32_t least) {
    return Open(model, type) && Score(model, type) >= least;
  };
  if ((u == T::Invalid || Score(model, u) == 0) && (l == T::Invalid || Score(model, l) == 0)) {
    const T scratch = DecideBestSlotToScratchIn(model);
    if (scratch != T::Invalid) return scratch;
  }
  if (openWith(T::LargeFlush, Scoring_Roll_Mere::LARGE_FLUSH_SCORE)) return T::LargeFlush;
  if (openWith(T::SmallFlush, Scoring_Roll_Mere::SMALL_FLUSH_SCORE)) return T::SmallFlush;
  if (model.IsHandQuintzo() && Open(model, T::Quintzo)) return T::Quintzo;
  if (openWith(T::LargeStraight, Scoring_Roll_Mere::LARGE_STRAIGHT_SCORE)) return T::LargeStraight;
  if (openWith(T::SmallStraight, Scoring_Roll_Mere::SMALL_STRAIGHT_SCORE)) return T::SmallStraight;
  if (openWith(T::FullHouse, Scoring_Roll_Mere::FULL_HOUSE_SCORE)) return T::FullHouse;
  if (u != T::Invalid && parameters->GetRulesDefinition(GameType::Standard).prioritizeUpperBonus) {
    const int32_t d = Score(model, u);
    if (d >= 3 * smartest_bot_detail::Value(u) ||
        (!bonus && upper + d >= rules->UPPER_SECTION_BONUS_MINIMUM())) {
      return u;
    }
  }
  if (openWith(T::FourOfAKind, minScoreFor3or4OfAKindPriorityOverUpperSection))
    return T::FourOfAKind;
  if (openWith(T::ThreeOfAKind, minScoreFor3or4OfAKindPriorityOverUpperSection))
    return T::ThreeOfAKind;
  if (openWith(T::FourOfAKind, 1)) return T::FourOfAKind;
  if (openWith(T::ThreeOfAKind, 1)) return T::ThreeOfAKind;
  if (u != T::Invalid && bonus) return u;
  if (openWith(T::Chance, standardMinChanceScore)) return T::Chance;
  // By now no slot has offered a worthwhile score, so the rules' sacrifice list is asked first.
  // The best upper and lower slots are used only when that list names no open slot.
  const T sacrifice = DecideBestSlotToSacrifice(model);
  if (sacrifice != T::Invalid) return sacrifice;
  if (u != T::Invalid) return u;
  if (l != T::Invalid) return l;
  return RandomSlotWithoutScore(model);
}

T Smartest_Roll_Mere_Bot::DecideBestSlotToScratchIn(const Model_Roll_Mere_Game& model) {
  return PickLowestOrder(model, parameters->GetRulesDefinition(model.gameType).GetScratchOrders());
}

T Smartest_Roll_Mere_Bot::DecideBestSlotToSacrifice(const Model_Roll_Mere_Game& model) {
  return PickLowestOrder(model,
                         parameters->GetRulesDefinition(model.gameType).GetSacrificeOrders());
}

T Smartest_Roll_Mere_Bot::PickLowestOrder(const Model_Roll_Mere_Game& model,
                                          const std::vector<std::pair<T, int32_t>>& orders) {
  std::vector<T> candidates;
  int32_t lowest = 0;
  for (const auto& [type, order] : orders) {
    // An order of 0 or less takes a slot out of the choice. With open slots of order 2, 1, 1 and
    // 0, the first becomes the candidate, the second replaces it, the third joins it and the last
    // is skipped; the draw is then between two.
    if (order <= 0 || !Open(model, type)) continue;
    if (candidates.empty() || order < lowest) {
      candidates.clear();
      lowest = order;
    } else if (order > lowest) {
      continue;
    }
    candidates.push_back(type);
  }
  // Has to come before the draw, which needs at least one candidate to choose from.
  if (candidates.empty()) return T::Invalid;
  return candidates[static_cast<std::size_t>(
      random.Next(0, static_cast<int32_t>(candidates.size())))];
}

// The last resort when neither the ladders nor the order lists give a slot. Each slot without a
// score is equally likely, and Invalid is returned when all of them are filled.
T Smartest_Roll_Mere_Bot::RandomSlotWithoutScore(const Model_Roll_Mere_Game& model) {
  std::vector<T> open;
  for (const Data_Score_Slot& entry : model.allScoreSlots) {
    if (!entry.slot.HasScore()) open.push_back(entry.slotType);
  }
  if (open.empty()) return T::Invalid;
  return open[static_cast<std::size_t>(random.Next(0, static_cast<int32_t>(open.size())))];
}

// ---- dice holding ----

std::array<bool, 5> Smartest_Roll_Mere_Bot::DecideDiceToHold(const Model_Roll_Mere_Game& model,
                                                             Parameters_Roll_Mere_Bot& params,
                                                             T slot) {
  std::array<bool, 5> flags{};
  const std::vector<Rule_Roll_Mere_Bot*> valid = GetValidDiceBotRules(model, params);
  // All flags false means that the whole hand is rolled again.
  if (valid.empty()) return flags;
  const Rule_Roll_Mere_Bot* rule = DecideBestRuleToUse(model, valid);
  if (rule == nullptr) return flags;
  // The flags were stored in the rule by IsRuleValid, so they fit only the hand it was last
  // validated against. Validation for another hand must not come between the two steps.
  flags = rule->diceHeldDuringValidation;
  const int k = smartest_bot_detail::CountFlags(flags);
  const auto& dice = model.hand.dice;
  const bool colour = rule->IsPattern_DiceColors();
  if (!rule->IsPattern_DiceSymbols() && !colour) {
    T target = DetectIntendedSlotForRule(model, *rule);
    if (target == T::Invalid) target = slot;
    // Multipliers are kept for a target they apply to, either when it already scores or when the
    // rule holds fewer than two dice. k is counted before any multiplier is added, so the
    // multipliers do not influence this test.
    const bool applies = Scoring_Roll_Mere::IsSlotApplicableToMultipliers(target) &&
                         (Score(model, target) > 0 || k < 2);
    int held = 0;
    for (std::size_t i = 0; i < dice.size() && i < flags.size(); ++i) {
      if (!dice[i].IsMultiplyByTwo()) continue;
      // The flag is assigned, not merely raised, so a multiplier that the rule itself held is let
      // go when it does not suit the target.
      flags[i] = applies;
      held += applies ? 1 : 0;
    }
    int32_t t = GetMinimumPlusDiceValueToHoldForSlot(model, target, held);
    for (std::size_t i = 0; i < dice.size() && i < flags.size(); ++i) {
      if (!dice[i].IsPlusDice() || dice[i].GetPlusDiceValues() < t) continue;
      flags[i] = true;
      // The limit rises with each plus die held, so the order of the dice matters. From a limit of
      // 0, dice worth 2, 5 and 3 lead to holding the 2 and the 5 but not the 3.
      t = dice[i].GetPlusDiceValues();
    }
  }
  // A colour rule is finished here: its dice were chosen by suit, while the exchange below matches
  // dice by side index.
  if (colour) return flags;
  // Moves a hold to a die that is already held and shows the same side, so that equal dice do not
  // trade places. If the rule picked die 1 while die 4 is held with the same side, die 4 stays
  // held and die 1 is released; the number of held dice does not change.
  for (std::size_t i = 0; i < dice.size() && i < flags.size(); ++i) {
    if (!flags[i]) continue;
    for (std::size_t j = 0; j < dice.size() && j < flags.size(); ++j) {
      if (dice[j].held && dice[j].sideIndex == dice[i].sideIndex && !flags[j]) {
        flags[i] = false;
        flags[j] = true;
        break;
      }
    }
  }
  return flags;
}

std::vector<Rule_Roll_Mere_Bot*> Smartest_Roll_Mere_Bot::GetValidDiceBotRules(
    const Model_Roll_Mere_Game& model, Parameters_Roll_Mere_Bot& params) {
  std::vector<Rule_Roll_Mere_Bot*> valid;
  for (Rule_Roll_Mere_Bot& rule : params.GetRulesDefinition(model.gameType).rules) {
    // The pointers lead into the rule list of the parameters and stay good only while that list is
    // not resized.
    if (IsRuleValid(model, rule)) valid.push_back(&rule);
  }
  return valid;
}

bool Smartest_Roll_Mere_Bot::IsRuleValid(const Model_Roll_Mere_Game& model,
                                         Rule_Roll_Mere_Bot& rule) {
  std::array<bool, 5> flags{};
  if (!IsRuleValidForCurrHand(rule, model, flags)) return false;
  // Stored as soon as the dice fit, before the slot tests. A rule refused further down has new
  // flags as well, but it does not reach the list from which the best rule is taken.
  rule.diceHeldDuringValidation = flags;
  // In the plus game a rule that does not aim at a flush also needs some open slot other than the
  // two flushes; otherwise its dice would serve nothing that can still be scored.
  if (model.gameType == GameType::Plus && !smartest_bot_detail::AimsAtFlush(rule)) {
    const bool anyOpen = std::any_of(
        model.allScoreSlots.begin(), model.allScoreSlots.end(), [](const Data_Score_Slot& entry) {
          const int32_t type = static_cast<int32_t>(entry.slotType);
          return entry.slot.IsOpen() && type >= 1 && type <= 17 &&
                 entry.slotType != T::SmallFlush && entry.slotType != T::LargeFlush;
        });
    if (!anyOpen) return false;
  }
  // Each kind of pattern has its own idea of a useful slot. Explicit values serve only the
  // straights and colours only the flushes, so these rules are settled here and do not reach the
  // upper section tests.
  if (rule.IsPattern_DiceExplicit()) {
    return (rule.applyForSmallStraight && Open(model, T::SmallStraight)) ||
           (rule.applyForLargeStraight && Open(model, T::LargeStraight));
  }
  if (rule.IsPattern_DiceColors()) {
    return (rule.applyForSmallFlush && Open(model, T::SmallFlush)) ||
           (rule.applyForLargeFlush && Open(model, T::LargeFlush));
  }
  if (rule.IsPattern_DiceSymbols()) {
    if (rule.applyForQuintzo && model.IsEligibleForQuintzo()) return true;
    return rule.applyFor3OfAKind && (Open(model, T::ThreeOfAKind) || Open(model, T::FourOfAKind));
  }
  if (rule.applyForFullHouse && Open(model, T::FullHouse)) return true;
  const int w = static_cast<int>(std::count_if(model.hand.dice.begin(), model.hand.dice.end(),
                                               [](const YachtDie& die) { return die.IsWild(); }));
  const bool o3 = Open(model, T::ThreeOfAKind);
  const bool o4 = Open(model, T::FourOfAKind);
  std::vector<T> list = GetEmptyUpperSectionSlotsForHeldIndices(flags, model);
  std::sort(list.begin(), list.end(), [](T a, T b) { return a > b; });
  // The list is sorted from high to low, so both placeholders aim at the highest held value whose
  // upper slot is open. Held fives and threes with both slots open give fives.
  const T vA = !list.empty() && rule.applyForAInUpperSection ? list.front() : T::Invalid;
  const T vB = !list.empty() && rule.applyForBInUpperSection ? list.front() : T::Invalid;
  const bool anyTarget = vA != T::Invalid || vB != T::Invalid || o3 || o4;
  const int a = rule.GetNumAs();
  const int b = rule.GetNumBs();
  // The rule wants an upper slot, but no held value has one open and neither of-a-kind slot is
  // open. It is still accepted when wild dice fill all its placeholders: for two As and no Bs, two
  // dice must be held and the hand must have exactly two wilds.
  if ((rule.applyForAInUpperSection || rule.applyForBInUpperSection) && !anyTarget) {
    const int heldPlaceholders =
        rule.applyForAInUpperSection ? rule.GetNumAsHeld() : rule.GetNumBsHeld();
    return smartest_bot_detail::CountFlags(flags) == heldPlaceholders && w == a + b;
  }
  if (vA != T::Invalid) {
    // Too few dice of the aimed value reject the rule outright, even if three of a kind is open:
    // three As aimed at fives fail with only two fives in the hand.
    if (smartest_bot_detail::CountEquivalent(model, smartest_bot_detail::Value(vA)) < a)
      return false;
    if (rule.applyForAInUpperSection && Open(model, vA)) return true;
  }
  if (vB != T::Invalid) {
    if (smartest_bot_detail::CountEquivalent(model, smartest_bot_detail::Value(vB)) < b)
      return false;
    if (rule.applyForBInUpperSection && Open(model, vB)) return true;
  }
  const bool k3 = rule.applyFor3OfAKind && b == 0;
  return (k3 && (o3 || o4)) || (rule.applyForQuintzo && model.IsEligibleForQuintzo());
}

bool Smartest_Roll_Mere_Bot::IsRuleValidForCurrHand(const Rule_Roll_Mere_Bot& rule,
                                                    const Model_Roll_Mere_Game& model,
                                                    std::array<bool, 5>& flags) {
  // Flags start out cleared, and each failing path leaves before setting any, so a refused rule
  // leaves them all false. The pattern is recognized by its placeholders: As first, then Rs, then
  // Ss, and explicit values when there are none of these.
  flags = {};
  const auto& dice = model.hand.dice;
  const int a = rule.GetNumAs();
  const int b = rule.GetNumBs();
  if (a > 0) {
    std::vector<int32_t> keep;
    if (a == 1) {
      // A single A keeps the highest die whose slot has no score yet. If there is none, the
      // highest die in the hand is used, but only from minDieValueForHoldingSingleDie upwards;
      // below that the rule is refused.
      int32_t v = model.GetHighestValueDieInHandWithoutScore();
      if (v == -1) {
        v = model.hand.GetHighestDieValue();
        if (v < minDieValueForHoldingSingleDie) return false;
      }
      keep.push_back(v);
    } else {
      // The code relies on this list being ordered by count, largest first, and on its having at
      // least two entries, since at throws beyond the end.
      const auto counts = model.GetNumDiceMatchingAllNumericValues();
      const auto [firstValue, firstCount] = counts.at(0);
      const auto [secondValue, secondCount] = counts.at(1);
      // The larger group gets the more frequent value. With two As and three Bs, B is the first
      // value and A the second; with two of each, A is the first.
      const int32_t aVal = a < b ? secondValue : firstValue;
      const int32_t bVal = a >= b ? secondValue : firstValue;
      const int w = static_cast<int>(std::count_if(
          dice.begin(), dice.end(), [](const YachtDie& die) { return die.IsWild(); }));
      if (b == 0 && a >= 2 && a <= 5) {
        // The count has to match exactly, so a rule for a pair does not fit a hand with three
        // alike; that is left to the rule for three.
        if (firstCount != a) return false;
        keep.push_back(aVal);
      } else if (a == 2 && (b == 2 || b == 3)) {
        // Wild dice are included in the counts of both values, so they are taken off the second to
        // avoid using them twice. Dice 4, 4, 2, 2 and a wild give 3 and 3; 3 - 1 = 2 leaves a
        // valid group of three and a pair.
        if (firstCount != b || secondCount - w != 2) return false;
        if (rule.GetNumAsHeld() > 0) keep.push_back(aVal);
        if (rule.GetNumBsHeld() > 0) keep.push_back(bVal);
      } else {
        return false;
      }
    }
    for (std::size_t i = 0; i < dice.size() && i < flags.size(); ++i) {
      const Face_Yacht_Die face = dice[i].GetCurrentFace();
      flags[i] = std::any_of(keep.begin(), keep.end(),
                             [&](int32_t value) { return face.IsEquivalentTo(value); });
    }
    return true;
  }
  if (rule.GetNumRs() > 0) {
    if (rule.GetNumRs() != model.hand.GetNumDiceCurrentlyMatchingColor(RollmereSuit::Red))
      return false;
    for (std::size_t i = 0; i < dice.size() && i < flags.size(); ++i) {
      flags[i] = dice[i].GetCurrentFace().suit == RollmereSuit::Red;
    }
    return true;
  }
  if (rule.GetNumSs() > 0) {
    const int32_t symbol = GetMostCommonSymbolForRule(rule, model);
    if (symbol == -1) return false;
    const Face_Yacht_Die only{static_cast<DieSymbolEnum>(symbol)};
    for (std::size_t i = 0; i < dice.size() && i < flags.size(); ++i) {
      flags[i] = dice[i].GetCurrentFace().IsEquivalentTo(only);
    }
    return true;
  }
  if (!AreDiceValuesSameAsRules(model, rule)) return false;
  std::vector<int32_t> values = GetUniqueDiceValuesForRule(rule);
  for (std::size_t i = 0; i < dice.size() && i < flags.size(); ++i) {
    const Face_Yacht_Die face = dice[i].GetCurrentFace();
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](int32_t value) { return face.IsEquivalentTo(value); });
    if (found == values.end()) continue;
    flags[i] = true;
    // Each wanted value is used up by one die. For a wanted 3, 4, 5 and 6, dice 3, 3, 4, 5, 6 have
    // the first 3 held and the second one left free to roll.
    values.erase(found);
  }
  return true;
}

Rule_Roll_Mere_Bot* Smartest_Roll_Mere_Bot::DecideBestRuleToUse(
    const Model_Roll_Mere_Game& model, const std::vector<Rule_Roll_Mere_Bot*>& rules) {
  const auto gameRules = model.gameRules();
  int32_t potential = Scoring_Roll_Mere::GetUpperSectionScore(&model);
  for (int32_t s = 1; s <= smartest_bot_detail::Value(gameRules->highestScoreSlotForUpperBonus());
       ++s) {
    // Assumes the best case of five matching dice per open slot: open fives and sixes add 25 + 30
    // = 55. If even that falls short of the bonus, a plus game no longer favours pairs over single
    // dice below.
    if (Open(model, smartest_bot_detail::Upper(s))) potential += 5 * s;
  }
  const bool reachable = potential >= gameRules->UPPER_SECTION_BONUS_MINIMUM();
  struct Candidate {
    Rule_Roll_Mere_Bot* rule = nullptr;
    std::size_t holdCount = 0;
    bool upperOpen = false;
    int32_t priority = 0;
  };
  std::optional<Candidate> best;
  for (Rule_Roll_Mere_Bot* rule : rules) {
    if (rule == nullptr) continue;
    // The hold count comes from the rule's pattern and not from the dice flagged in this hand.
    Candidate candidate{rule, rule->GetDiceToHoldIndicesList().size(),
                        rule->IsPattern_DiceExplicit() || rule->IsPattern_DiceColors()
                            ? false
                            : model.IsUpperSectionSlotOpenForRule(*rule),
                        GetAdjustedRulePriority(model, *rule)};
    if (!best) {
      best = candidate;
      continue;
    }
    bool replace = false;
    // A pair may replace a single die regardless of priority, unless only the single die has an
    // open upper slot. This applies when the single die is the current best, so the order of the
    // rules can affect the result.
    if (best->holdCount == 1 && candidate.holdCount == 2 &&
        (model.gameType == GameType::Standard || reachable)) {
      replace = candidate.upperOpen || !best->upperOpen;
    } else {
      // A lower number is the stronger priority. On a tie an open upper slot decides, and
      // otherwise the earlier rule stays.
      replace = candidate.priority < best->priority ||
                (candidate.priority == best->priority && candidate.upperOpen && !best->upperOpen);
    }
    if (replace) best = candidate;
  }
  return best ? best->rule : nullptr;
}

int32_t Smartest_Roll_Mere_Bot::GetAdjustedRulePriority(const Model_Roll_Mere_Game& model,
                                                        const Rule_Roll_Mere_Bot& rule) {
  constexpr int32_t kDemoted = 6;
  const bool plus = model.gameType == GameType::Plus;
  // The hand already contains a straight that has not been scored, and this rule does not aim at
  // it. The fixed value lets a rule with a lower number, such as one that keeps the straight, win.
  if ((!rule.applyForSmallStraight && !model.HasScore(T::SmallStraight) &&
       Score(model, T::SmallStraight) >= Scoring_Roll_Mere::SMALL_STRAIGHT_SCORE) ||
      (!rule.applyForLargeStraight && !model.HasScore(T::LargeStraight) &&
       Score(model, T::LargeStraight) >= Scoring_Roll_Mere::LARGE_STRAIGHT_SCORE)) {
    return kDemoted;
  }
  if (plus && ((!rule.applyForSmallFlush && !model.HasScore(T::SmallFlush) &&
                Score(model, T::SmallFlush) >= Scoring_Roll_Mere::SMALL_FLUSH_SCORE) ||
               (!rule.applyForLargeFlush && !model.HasScore(T::LargeFlush) &&
                Score(model, T::LargeFlush) >= Scoring_Roll_Mere::LARGE_FLUSH_SCORE))) {
    return kDemoted;
  }
  const int a = rule.GetNumAs();
  const int b = rule.GetNumBs();
  const bool noUpperAim =
      !rule.applyForAInUpperSection || !model.IsUpperSectionSlotOpenForRule(rule);
  const bool kindsScored = model.HasScore(T::ThreeOfAKind) && model.HasScore(T::FourOfAKind);
  // True when the rule can still chase a bonus quintzo. The two tests below use it to find rules
  // whose other targets are all used up.
  const bool bonusQuintzo = rule.applyForQuintzo && model.IsEligibleForBonusQuintzo();
  if (((a == 2 && b == 0) || (a == 0 && b == 2)) && noUpperAim &&
      (!rule.applyFor3OfAKind || kindsScored) &&
      (!rule.applyForFullHouse || model.HasScore(T::FullHouse)) && bonusQuintzo) {
    return kDemoted;
  }
  if (plus && noUpperAim && (!rule.applyFor3OfAKind || kindsScored) &&
      (!rule.applyForFullHouse || model.HasScore(T::FullHouse)) &&
      (!rule.applyForSmallStraight || model.HasScore(T::SmallStraight)) &&
      (!rule.applyForLargeStraight || model.HasScore(T::LargeStraight)) && bonusQuintzo) {
    // Pushes the rule behind those that still have a regular slot to fill: a priority of 3 becomes
    // 13. The rules keep their order among themselves.
    return rule.priority + 10;
  }
  return rule.priority;
}

// Names the slot the held dice are meant for, which steers the treatment of multipliers and plus
// dice; the slot that is finally scored is chosen elsewhere. The first match wins, and Invalid
// makes the caller use its own best slot.
T Smartest_Roll_Mere_Bot::DetectIntendedSlotForRule(const Model_Roll_Mere_Game& model,
                                                    const Rule_Roll_Mere_Bot& rule) {
  if (rule.applyForLargeFlush && Open(model, T::LargeFlush)) return T::LargeFlush;
  if (rule.applyForSmallFlush && Open(model, T::SmallFlush)) return T::SmallFlush;
  if (rule.applyForQuintzo && (Open(model, T::Quintzo) || model.IsEligibleForBonusQuintzo()))
    return T::Quintzo;
  if (rule.applyForSmallFlush ||
      (rule.applyForLargeFlush && (Open(model, T::SmallFlush) || Open(model, T::LargeFlush)))) {
    return T::SmallFlush;
  }
  if (rule.applyForSmallStraight ||
      (rule.applyForLargeStraight &&
       (Open(model, T::SmallStraight) || Open(model, T::LargeStraight)))) {
    return T::SmallStraight;
  }
  if (rule.applyForFullHouse && Open(model, T::FullHouse) && rule.GetNumAs() >= 1 &&
      rule.GetNumBs() >= 1) {
    return T::FullHouse;
  }
  if (rule.applyForAInUpperSection || rule.applyForBInUpperSection) {
    const int n = rule.applyForAInUpperSection ? rule.GetNumAs() : rule.GetNumBs();
    // Searching downwards makes the highest fitting value win: for a pair with dice 5, 5, 3, 3, 1
    // and both slots open, the result is fives and not threes.
    for (int32_t s = YachtDie::NUM_NUMERIC_VALUES; s >= 1; --s) {
      if (Open(model, smartest_bot_detail::Upper(s)) &&
          smartest_bot_detail::CountEquivalent(model, s) >= n) {
        return smartest_bot_detail::Upper(s);
      }
    }
  }
  if (rule.applyFor3OfAKind && (Open(model, T::ThreeOfAKind) || Open(model, T::FourOfAKind)))
    return T::ThreeOfAKind;
  return Open(model, T::Chance) ? T::Chance : T::Invalid;
}

int32_t Smartest_Roll_Mere_Bot::GetMinimumPlusDiceValueToHoldForSlot(
    const Model_Roll_Mere_Game& model, T slot, int numMultipliersHeld) {
  // Serves as a limit that shuts out plus dice worth less than 50, while a limit of 0 lets them
  // all in.
  constexpr int32_t kNever = 50;
  if (slot == T::Quintzo) return kNever;
  if (numMultipliersHeld >= 1) return 0;
  if (slot == T::SmallStraight) {
    // Plus dice are kept beside a small straight only once it is complete and the large one is not
    // open; until then the dice are needed for rolling.
    return !Open(model, T::LargeStraight) &&
                   Score(model, T::SmallStraight) >= Scoring_Roll_Mere::SMALL_STRAIGHT_SCORE
               ? 0
               : kNever;
  }
  // For an upper slot the plus die has to be worth at least the slot's own number: 4 or more for
  // fours.
  if (Slot_Roll_Mere_Score::IsUpperSectionSlot(slot)) return smartest_bot_detail::Value(slot);
  return kNever;
}

std::vector<T> Smartest_Roll_Mere_Bot::GetEmptyUpperSectionSlotsForHeldIndices(
    const std::array<bool, 5>& flags, const Model_Roll_Mere_Game& model) {
  std::vector<T> slots;
  for (std::size_t i = 0; i < flags.size() && i < model.hand.dice.size(); ++i) {
    // Wild dice are skipped because they point to no particular slot. The search further down
    // keeps the list free of repeats, so two held fives yield one entry.
    if (!flags[i] || model.hand.dice[i].IsWild()) continue;
    const Face_Yacht_Die face = model.hand.dice[i].GetCurrentFace();
    for (int32_t v = 1; v <= YachtDie::NUM_NUMERIC_VALUES; ++v) {
      const T type = smartest_bot_detail::Upper(v);
      if (face.IsEquivalentTo(v) && Open(model, type) &&
          std::find(slots.begin(), slots.end(), type) == slots.end()) {
        slots.push_back(type);
      }
    }
  }
  return slots;
}

int32_t Smartest_Roll_Mere_Bot::GetMostCommonSymbolForRule(const Rule_Roll_Mere_Bot& rule,
                                                           const Model_Roll_Mere_Game& model) {
  int w = 0;
  std::vector<std::pair<DieSymbolEnum, int>> counts;
  for (const YachtDie& die : model.hand.dice) {
    const Face_Yacht_Die face = die.GetCurrentFace();
    if (face.values.empty() || !face.IsSpecialSymbol()) continue;
    if (face.IsWildFace()) ++w;
    const auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) {
      return entry.first == face.values[0];
    });
    if (found == counts.end()) {
      counts.emplace_back(face.values[0], 1);
    } else {
      ++found->second;
    }
  }
  std::optional<std::pair<DieSymbolEnum, int>> best;
  for (const auto& entry : counts) {
    // On equal counts a later symbol replaces the earlier one unless it is the wild. Two wilds and
    // two of another symbol therefore give the other symbol, whichever comes first.
    if (!best || entry.second > best->second ||
        (entry.first != DieSymbolEnum::Wild && entry.second == best->second)) {
      best = entry;
    }
  }
  if (!best) return -1;
  int count = best->second;
  // Wilds help whichever symbol was chosen: two of it and two wilds make 4, enough for a rule
  // asking for 3. When the wild itself was chosen they are already in its count and must not be
  // added again.
  if (best->first != DieSymbolEnum::Wild) count += w;
  if (count < rule.GetNumSs()) return -1;
  return static_cast<int32_t>(best->first);
}

bool Smartest_Roll_Mere_Bot::AreDiceValuesSameAsRules(const Model_Roll_Mere_Game& model,
                                                      const Rule_Roll_Mere_Bot& rule) {
  const std::vector<int32_t> handValues = model.hand.GetSortedDiceValues();
  rt::HashSet<int32_t> hand;
  KVX::HashSetExtensions::AddRange(hand, handValues);
  const std::vector<int32_t> ruleValues = rule.GetIntDiceValues();
  rt::HashSet<int32_t> wanted;
  KVX::HashSetExtensions::AddRange(wanted, ruleValues);
  // A rule with a single distinct value is decided here, before 0 is removed. For the others 0
  // demands nothing of the hand: values 0, 2, 3 and 4 need only a 2, a 3 and a 4 among the dice,
  // in any position.
  if (wanted.Count() == 1) return hand.Contains(KVX::HashSetExtensions::GetElement(wanted));
  wanted.Remove(0);
  return std::all_of(wanted.begin(), wanted.end(),
                     [&](int32_t value) { return hand.Contains(value); });
}

std::vector<int32_t> Smartest_Roll_Mere_Bot::GetUniqueDiceValuesForRule(
    const Rule_Roll_Mere_Bot& rule) {
  std::vector<int32_t> values;
  const std::vector<int32_t> all = rule.GetIntDiceValues();
  for (int i : rule.GetDiceToHoldIndicesList()) {
    // The cast turns a negative index into a huge one, so this single test skips indices out of
    // range at both ends. Repeated values are kept once, because the caller spends each on one
    // die.
    if (static_cast<std::size_t>(i) >= all.size()) continue;
    const int32_t value = all[static_cast<std::size_t>(i)];
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  }
  return values;
}

}  // namespace Rollmere
