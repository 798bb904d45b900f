/*
 * Applies moves to a player's game model and plays whole bot turns and games on it. A roll goes
 * through PerformRollMove, which advances the roll index, draws dice from a generator seeded by
 * the position, may replace them by a mulligan or a repeat roll, and then grants a bonus quintzo
 * if one was rolled. A score move writes the slot and resets the hand for the next turn. Seeds
 * come from the model's random seed and counters, so the same position and attempt give the same
 * generator, and the counters must be right before one is made.
 */
#include "games/dice/model/logic_roll_mere_game_model.h"

#include <algorithm>

#include "framework/core/base/kvx_logger.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/bots/base_roll_mere_bot.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/bots/progression_roll_mere_wheel.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"

namespace Rollmere {

namespace logic_roll_mere_game_model_detail {

using T = Slot_Roll_Mere_ScoreType;

int Compare(int a, int b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Higher is better. A red 5 that matches one entry of the face table, with one matching number
// category, three of a kind and one flush category open, scores 2 * 1 + 5 * (1 + 1 + 0) + 3 = 15.
int FaceDesirability(const Model_Roll_Mere_Game& model, const Face_Yacht_Die& face) {
  const int n = static_cast<int>(
      std::count_if(model.currentDieFaces.begin(), model.currentDieFaces.end(),
                    [&](const Face_Yacht_Die& entry) { return entry.IsEquivalentTo(face); }));
  int u = 0;
  for (int32_t v = 1; v <= YachtDie::NUM_NUMERIC_VALUES; ++v) {
    if (model.IsOpenForScoring(static_cast<T>(v)) && face.IsEquivalentTo(v)) ++u;
  }
  const int t = model.IsOpenForScoring(T::ThreeOfAKind) ? 1 : 0;
  const int f = model.IsOpenForScoring(T::FourOfAKind) ? 1 : 0;
  const int r = 3 * ((model.IsOpenForScoring(T::SmallFlush) ? 1 : 0) +
                     (model.IsOpenForScoring(T::LargeFlush) ? 1 : 0));
  int score = 2 * n;
  for (DieSymbolEnum symbol : face.values) {
    if (Extensions_Die_Symbol_Enum::IsNumberSymbol(symbol)) {
      score += static_cast<int>(symbol) * (u + t + f);
    }
    if (face.suit == RollmereSuit::Red) score += r;
  }
  return score;
}

}  // namespace logic_roll_mere_game_model_detail

void Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(Model_Roll_Mere_Game* model,
                                                      const Move_Roll_Mere_Game* move,
                                                      bool isReplay) {
  ApplyMoveToGameModel(model, move, nullptr, isReplay);
}

void Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(Model_Roll_Mere_Game* model,
                                                      const Move_Roll_Mere_Game* move,
                                                      Base_Roll_Mere_Bot* bot, bool isReplay) {
  if (move == nullptr) {
    KVX::KVXLogger::LogError("Attempting to apply a null move to the game model");
    return;
  }
  if (model == nullptr) {
    KVX::KVXLogger::LogError("Attempting to apply a move to a null game model");
    return;
  }
  switch (move->moveType) {
    case RollmereMoveType::SaveScoreToSlot:
      PerformScoreMove(*model, *move);
      break;
    case RollmereMoveType::Roll:
      PerformRollMove(*model, *move, bot, isReplay);
      break;
    default:
      KVX::KVXLogger::LogErrorFormat("Attempting to apply an invalid move type: {0}",
                                     rt::ToString(move->moveType));
      break;
  }
}

bool Logic_Roll_Mere_Game_Model::IsGameComplete(const Model_Roll_Mere_Game* model,
                                                const Rules_Roll_Mere_Game& rules) {
  // Complete means over: the turn limit reached or every entry filled, whichever comes
  // first (a scorecard of fewer categories than turns fills before the limit).
  if (model == nullptr) return false;
  // Turns count from 0, so with a limit of 13 index 12 is still played and 13 is over; a negative
  // index also reads as over.
  return model->turnIndex < 0 || model->turnIndex >= rules.MaxTurn() || model->AreAllSlotsFilled();
}

int32_t Logic_Roll_Mere_Game_Model::GetRollSeed(const Model_Roll_Mere_Game& model, int attempt,
                                                RollStream stream) {
  const auto rules = model.gameRules();
  // A mixed-radix number of the position: each counter below its bound, so distinct
  // positions give distinct numbers.
  const auto rollsPerTurn = static_cast<std::uint32_t>(rules->maxRolls() + 1);
  const auto freeRollsPerRoll = static_cast<std::uint32_t>(rules->maxFreeRolls() + 1);
  std::uint32_t position = static_cast<std::uint32_t>(model.turnIndex);
  // rollIndex reaches maxRolls itself, so the radix is one more: with 3 rolls, turn 2 roll 1 gives
  // 2 * 4 + 1 = 9, and turn 1 roll 3 gives 1 * 4 + 3 = 7.
  position = position * rollsPerTurn + static_cast<std::uint32_t>(model.rollIndex);
  position = position * freeRollsPerRoll + static_cast<std::uint32_t>(model.freeRollIndex);
  position = position * MAX_ROLL_ATTEMPTS + static_cast<std::uint32_t>(attempt);
  // The last digit keeps the dice and the mulligan chance of one position on different seeds.
  position = position * 2 + static_cast<std::uint32_t>(stream);
  // The generator seeds with the seed's absolute value, so a seed and its negation would
  // share a sequence: keep seeds within the non-negative range, where they stay distinct.
  const std::uint32_t seed =
      (static_cast<std::uint32_t>(model.randomSeed) + position) & 0x7FFFFFFFu;
  return static_cast<int32_t>(seed);
}

rt::Random Logic_Roll_Mere_Game_Model::CreateRandom(const Model_Roll_Mere_Game& model,
                                                    int attempt) {
  return rt::Random(GetRollSeed(model, attempt, RollStream::Dice));
}

rt::Random Logic_Roll_Mere_Game_Model::CreateMulliganRandom(const Model_Roll_Mere_Game& model) {
  return rt::Random(GetRollSeed(model, 0, RollStream::MulliganChance));
}

void Logic_Roll_Mere_Game_Model::RollDice(Model_Roll_Mere_Game& model,
                                          const std::vector<int32_t>& customValues) {
  for (std::size_t i = 0; i < model.hand.dice.size() && i < customValues.size(); ++i) {
    // A held die skips its value but does not shift the list: value i belongs to die i.
    if (!model.hand.dice[i].held) model.hand.dice[i].sideIndex = customValues[i];
  }
}

void Logic_Roll_Mere_Game_Model::RollDice(Model_Roll_Mere_Game& model, rt::Random& generator) {
  const auto sides = static_cast<int32_t>(model.currentDieFaces.size());
  for (YachtDie& die : model.hand.dice) {
    // Held dice take no draw: with dice 0 and 2 held, the first number goes to die 1. Another hold
    // pattern therefore spreads the same sequence differently.
    if (!die.held) die.sideIndex = generator.Next(0, sides);
  }
}

// Rolls the unheld dice several times from one running generator and keeps the candidate with the
// highest potential. Potentials of 12, 30 and 30 keep the second, as a tie does not replace an
// earlier candidate.
void Logic_Roll_Mere_Game_Model::ApplyMulligan(Model_Roll_Mere_Game& model, int rolls,
                                               rt::Random& generator) {
  // The count comes unchecked from bot data; fewer than one candidate is a plain roll.
  rolls = std::max(rolls, 1);
  // Starting below zero lets a first candidate with potential 0 be recorded; otherwise bestSides
  // could stay empty and the last roll would stand.
  int32_t bestPotential = -1;
  std::vector<int32_t> bestSides;
  for (int i = 0; i < rolls; ++i) {
    RollDice(model, generator);
    const int32_t potential = EvaluateHandPotential(model);
    if (potential > bestPotential) {
      bestPotential = potential;
      bestSides = model.hand.GetDiceSideIndexes();
    }
  }
  RollDice(model, bestSides);
}

// Adds up what the hand would score in each open category, although a turn fills just one, so a
// hand that is useful in several places gains from each of them.
int32_t Logic_Roll_Mere_Game_Model::EvaluateHandPotential(const Model_Roll_Mere_Game& model) {
  int32_t sum = 0;
  int32_t bestUpper = 0;
  for (const Data_Score_Slot& entry : model.allScoreSlots) {
    if (!entry.slot.IsOpen() || entry.slotType == Slot_Roll_Mere_ScoreType::BonusQuintzo ||
        !Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(Rules_Roll_Mere_Game::DICE_LEAGUE_ID,
                                                         entry.slotType)) {
      continue;
    }
    const int32_t score = Scoring_Roll_Mere::GetScore(&model, entry.slotType);
    sum += score;
    if (Slot_Roll_Mere_Score::IsUpperSectionSlot(entry.slotType))
      bestUpper = std::max(bestUpper, score);
  }
  if (Scoring_Roll_Mere::HasGotUpperSectionBonus(&model)) return sum;
  const auto rules = model.gameRules();
  // The bonus counts as soon as the best single upper score would reach the minimum: with 60
  // required, 45 saved and a best of 15 add it, a best of 14 does not.
  if (Scoring_Roll_Mere::GetUpperSectionScore(&model) + bestUpper >=
      rules->UPPER_SECTION_BONUS_MINIMUM()) {
    return sum + rules->UPPER_SECTION_BONUS_SCORE();
  }
  return sum;
}

void Logic_Roll_Mere_Game_Model::SaveScoreToSlot(Model_Roll_Mere_Game& model, int index,
                                                 int32_t score) {
  if (index < 0 || static_cast<std::size_t>(index) >= model.allScoreSlots.size()) {
    KVX::KVXLogger::LogErrorFormat("Attempting to save a score to an invalid slot index: {0}",
                                   index);
    return;
  }
  model.allScoreSlots[static_cast<std::size_t>(index)].slot.scoredValue = score;
}

void Logic_Roll_Mere_Game_Model::ApplyBonusQuintzo(Model_Roll_Mere_Game* model) {
  if (model == nullptr) {
    KVX::KVXLogger::LogError("Attempting to apply a bonus quindle to a null game model.");
    return;
  }
  model->AddScoreToBonusQuintzo(model->gameRules()->bonusQuintzoPoints());
  ++model->numBonusQuintzos;
}

// Positive means a is the more desirable. The tests are ranked: wild, then multiplier, then number
// of symbols, and only then the score, so 2|3 beats a plain 8 whatever categories are open. A null
// face ranks below a real one.
int Logic_Roll_Mere_Game_Model::CompareFacesByDesirability(const Model_Roll_Mere_Game& model,
                                                           const Face_Yacht_Die* a,
                                                           const Face_Yacht_Die* b) {
  using logic_roll_mere_game_model_detail::Compare;
  if (a == nullptr || b == nullptr) {
    if (a == b) return 0;
    return a == nullptr ? -1 : 1;
  }
  if (a->IsWildFace() != b->IsWildFace()) return a->IsWildFace() ? 1 : -1;
  if (a->IsMultiplier() != b->IsMultiplier()) return a->IsMultiplier() ? 1 : -1;
  if (a->values.size() != b->values.size()) return a->values.size() > b->values.size() ? 1 : -1;
  return Compare(logic_roll_mere_game_model_detail::FaceDesirability(model, *a),
                 logic_roll_mere_game_model_detail::FaceDesirability(model, *b));
}

void Logic_Roll_Mere_Game_Model::PerformRollMove(Model_Roll_Mere_Game& model,
                                                 const Move_Roll_Mere_Game& move,
                                                 Base_Roll_Mere_Bot* bot, bool isReplay) {
  const bool customRoll = move.customDiceValues.size() == Hand_Roll_Mere::NUM_DICE;
  if (isReplay && customRoll) {
    // The replay sets the roll index and hold flags itself.
    RollDice(model, move.customDiceValues);
    GrantBonusQuintzoIfRolled(model);
    return;
  }
  const auto rules = model.gameRules();
  // Without a match driver a roll beyond the last is refused without a log.
  if (model.rollIndex >= rules->maxRolls()) return;
  // The index goes up before the generator is made, because GetRollSeed reads it; the first roll
  // of a turn is thus seeded with rollIndex 1.
  ++model.rollIndex;
  model.hand.SetHeld(move);
  // Holding all dice uses up the roll, but returning here keeps an unchanged five of a kind from
  // earning the bonus again.
  if (model.hand.AllDiceAreHeld()) return;
  rt::Random generator = CreateRandom(model, 0);
  if (customRoll) {
    RollDice(model, move.customDiceValues);
  } else if (model.rollIndex == rules->maxRolls() && move.allowMulligans) {
    // The chance has a stream of its own, so testing it does not shift the dice sequence. The
    // value is a fraction here: 0.25 lets about one last roll in four become a mulligan.
    if (CreateMulliganRandom(model).NextDouble() < move.mulliganPercentage) {
      ApplyMulligan(model, move.mulliganRolls, generator);
    } else {
      RollDice(model, generator);
    }
  } else {
    RollDice(model, generator);
    // Attempt 0 is the roll above. Each repeat has its own seed, and the bound ends the loop even
    // if the bot keeps objecting; the last attempt then stands.
    for (int attempt = 1; attempt < MAX_ROLL_ATTEMPTS && ShouldReRoll(model, bot); ++attempt) {
      rt::Random again = CreateRandom(model, attempt);
      RollDice(model, again);
    }
  }
  GrantBonusQuintzoIfRolled(model);
}

bool Logic_Roll_Mere_Game_Model::ShouldReRoll(const Model_Roll_Mere_Game& model,
                                              Base_Roll_Mere_Bot* bot) {
  if (bot == nullptr) return false;
  if (bot->ShouldReRollHand(model)) return true;
  // Until the player has seen how a further five of a kind scores, the opponent is not handed
  // one: the roll is made again. Without a match driver they are allowed.
  if (!model.IsEligibleForBonusQuintzo() || !model.IsHandQuintzo()) return false;
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  State_Roll_Mere_Game* state = driver ? driver->activeGameState() : nullptr;
  // Compared by address: a copy of the opponent's model does not count as the opponent.
  return state != nullptr && state->opponentGameModel() == &model &&
         !driver->AreOpponentBonusQuintzosAllowed();
}

Definition_Roll_Mere_Bot_Rules* Logic_Roll_Mere_Game_Model::GetCurrentMulliganRules(
    const Model_Roll_Mere_Game& model, Base_Roll_Mere_Bot* bot) {
  if (bot == nullptr) {
    const auto& manager = Manager_Roll_Mere_Bot::instance();
    if (manager) bot = manager->currOpponentBot.get();
  }
  if (bot == nullptr || !bot->parameters) return nullptr;
  return &bot->parameters->GetRulesDefinition(model.gameType);
}

// Plays one turn: asks the bot for moves and applies them until a score is saved, the bot has no
// move, or ten moves have passed. The returned list holds the moves as applied, including scripted
// dice and mulligan settings. bot.parameters must be set, as it is read without a check.
std::vector<Move_Roll_Mere_Game> Logic_Roll_Mere_Game_Model::RunGameUntilScoreSaved(
    Model_Roll_Mere_Game& model, Base_Roll_Mere_Bot& bot, bool allowMulligans,
    std::vector<std::vector<int32_t>>* scriptedRolls) {
  constexpr int kMaxMovesPerTurn = 10;
  std::vector<Move_Roll_Mere_Game> moves;
  const Definition_Roll_Mere_Bot_Rules& definition =
      bot.parameters->GetRulesDefinition(model.gameType);
  for (int i = 0; i < kMaxMovesPerTurn; ++i) {
    std::optional<Move_Roll_Mere_Game> move = bot.DecideNextMove(&model);
    if (!move) return moves;
    if (move->moveType == RollmereMoveType::Roll) {
      if (scriptedRolls != nullptr && !move->AreAllDiceHeld() && !scriptedRolls->empty()) {
        move->customDiceValues = scriptedRolls->front();
        scriptedRolls->erase(scriptedRolls->begin());
      }
      move->allowMulligans = allowMulligans;
      move->mulliganPercentage = definition.mulliganPercentage;
      move->mulliganRolls = definition.mulliganRolls;
    }
    ApplyMoveToGameModel(&model, &*move, &bot, false);
    moves.push_back(*move);
    if (move->moveType == RollmereMoveType::SaveScoreToSlot) return moves;
  }
  KVX::KVXLogger::LogErrorFormat("Runaway while loop in game runner, model: {0}", model.ToString());
  return moves;
}

std::vector<Move_Roll_Mere_Game> Logic_Roll_Mere_Game_Model::RunGameUntilGameIsOver(
    int /*gameNumber*/, Model_Roll_Mere_Game& model, Base_Roll_Mere_Bot& bot,
    const std::vector<int32_t>* checkpointTurnIndexes,
    const Progression_Roll_Mere_Wheel* wheelProgression, int32_t wheelLevel,
    float engagementPercentage, bool allowMulligans) {
  std::optional<Data_Roll_Mere_Wheel> wheel;
  if (wheelProgression != nullptr) wheel = wheelProgression->GenerateWheel(wheelLevel);
  std::vector<Move_Roll_Mere_Game> moves;
  const int32_t maxTurn = model.gameRules()->MaxTurn();
  // The round count bounds the loop in case turnIndex stops advancing, for example when the bot
  // returns no move; with a limit of 13 at most 14 rounds run.
  for (int32_t i = 1; !model.IsGameOver() && i - 1 <= maxTurn; ++i) {
    if (checkpointTurnIndexes != nullptr && model.gameType == GameType::Plus &&
        std::find(checkpointTurnIndexes->begin(), checkpointTurnIndexes->end(), model.turnIndex) !=
            checkpointTurnIndexes->end()) {
      // Seeded from the round and the game's seed, so the draws can be repeated; a separate
      // generator leaves the dice sequences alone.
      rt::Random generator(static_cast<int32_t>(static_cast<std::uint32_t>(i) +
                                                static_cast<std::uint32_t>(model.randomSeed)));
      std::optional<std::pair<Face_Yacht_Die, Face_Yacht_Die>> faces;
      if (wheel) {
        faces = wheel->GetRandomFaces(generator);
      } else {
        Face_Yacht_Die keep = Rules_Plus_Mode::GetRandomFace(generator);
        Face_Yacht_Die share = Rules_Plus_Mode::GetRandomFace(generator);
        keep.suit = RollmereSuit::Red;
        share.suit = RollmereSuit::Red;
        faces = std::make_pair(std::move(keep), std::move(share));
      }
      if (faces) {
        // The engagement draw is made only if the bot wants to share. The percentage runs from 0
        // to 100 here, unlike the mulligan fraction.
        if (bot.ShouldShareDiceValues(model, faces->first, faces->second) &&
            generator.NextDouble() * 100.0 < static_cast<double>(engagementPercentage)) {
          bot.ApplyFacesToDice(model, {faces->first, faces->second});
        } else {
          bot.ApplyFacesToDice(model, {faces->second});
        }
      }
    }
    std::vector<Move_Roll_Mere_Game> turn =
        RunGameUntilScoreSaved(model, bot, allowMulligans, nullptr);
    moves.insert(moves.end(), turn.begin(), turn.end());
  }
  return moves;
}

void Logic_Roll_Mere_Game_Model::GrantBonusQuintzoIfRolled(Model_Roll_Mere_Game& model) {
  if (!model.IsEligibleForBonusQuintzo() || !model.IsHandQuintzo()) return;
  ApplyBonusQuintzo(&model);
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  State_Roll_Mere_Game* state = driver ? driver->activeGameState() : nullptr;
  // Either player gets the points, but the statistics are for the human's live model alone, again
  // matched by address.
  if (state == nullptr || state->humanGameModel() != &model) return;
  // The points are already in the model, so a standard exception from the trigger is logged and
  // does not break off the move.
  try {
    updateQuintzoStatistics.Trigger();
  } catch (const std::exception& error) {
    KVX::KVXLogger::LogError(std::string("updateQuintzoStatistics: ") + error.what());
  }
}

void Logic_Roll_Mere_Game_Model::PerformScoreMove(Model_Roll_Mere_Game& model,
                                                  const Move_Roll_Mere_Game& move) {
  // Tested before the score is saved, so the move that fills the quintzo category for the first
  // time does not also record a bonus.
  if (model.HasScoredQuintzo() && model.IsHandQuintzo()) {
    model.scoredSlotsOrder.push_back(Slot_Roll_Mere_ScoreType::BonusQuintzo);
  }
  model.scoredSlotsOrder.push_back(move.slotTypeToScore);
  // The score is worked out from the current dice, so it must be taken before the sides are
  // cleared below.
  SaveScoreToSlot(model, move.slotIndexToScore,
                  Scoring_Roll_Mere::GetScore(&model, move.slotTypeToScore));
  model.rollIndex = 0;
  model.freeRollIndex = 0;
  ++model.turnIndex;
  for (YachtDie& die : model.hand.dice) die.sideIndex = YachtDie::INVALID_VALUE;
}

}  // namespace Rollmere
