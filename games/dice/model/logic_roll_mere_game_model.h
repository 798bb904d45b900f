// The static logic that applies moves to a game model: seeded rolls, the mulligan assistance,
// the bonus for further five-of-a-kinds and saving scores.
//
// The dice generator is the runtime's rt::Random (the managed runtime's seeded generator).
// Every roll position of a game (turn, roll, free roll, attempt) has a seed of its own, and the
// mulligan's chance is drawn from a stream of its own, so no two positions replay each other's
// dice; the same model state and seed always give the same dice.
//
// Rolls run the same with or without a match driver (a roll beyond the last is refused
// silently), except that the running match's opponent is not handed a bonus five of a kind
// before the player has seen the joker hint. A roll made on a bot's behalf is rolled again
// while the bot advises it, or while it is such a bonus, 25 rolls at most. A bonus five of a kind
// that the running match's human receives is announced through updateQuintzoStatistics.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/random.h"
#include "framework/core/kvx_event.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/move_roll_mere_game.h"

namespace Rollmere {

class Base_Roll_Mere_Bot;
class Definition_Roll_Mere_Bot_Rules;
class Progression_Roll_Mere_Wheel;

class Logic_Roll_Mere_Game_Model {
 public:
  Logic_Roll_Mere_Game_Model() = delete;

  static constexpr int MAX_ROLL_ATTEMPTS = 25;

  // Raised whenever the running match's human model receives a bonus five of a kind. A
  // listener that throws is logged; the roll stands.
  static inline KVX::KVXEvent<> updateQuintzoStatistics;

  // The draws a roll position makes.
  enum class RollStream : int32_t { Dice = 0, MulliganChance = 1 };

  // A missing model or move, or an invalid move type, is logged and changes nothing.
  static void ApplyMoveToGameModel(Model_Roll_Mere_Game* model, const Move_Roll_Mere_Game* move,
                                   bool isReplay);
  // The same for a move made on a bot's behalf (bot may be null: no re-roll advice).
  static void ApplyMoveToGameModel(Model_Roll_Mere_Game* model, const Move_Roll_Mere_Game* move,
                                   Base_Roll_Mere_Bot* bot, bool isReplay);

  // Whether the roll just made for the bot is to be rolled again; false without a bot.
  static bool ShouldReRoll(const Model_Roll_Mere_Game& model, Base_Roll_Mere_Bot* bot);
  // The rules definition for the model's game type of the bot, or of the bot manager's
  // current opponent without one; null when there is neither.
  static Definition_Roll_Mere_Bot_Rules* GetCurrentMulliganRules(const Model_Roll_Mere_Game& model,
                                                                 Base_Roll_Mere_Bot* bot);

  // One bot turn: up to 10 of the bot's moves until a score is saved. Each roll move that does
  // not hold every die takes the first scripted roll (when given and not empty) as its custom
  // dice and removes it. After 10 moves without a score the runaway is logged.
  static std::vector<Move_Roll_Mere_Game> RunGameUntilScoreSaved(
      Model_Roll_Mere_Game& model, Base_Roll_Mere_Bot& bot, bool allowMulligans,
      std::vector<std::vector<int32_t>>* scriptedRolls);
  // A whole simulated game. In a plus game, at each listed checkpoint turn the player gets a
  // wheel result (from a wheel generated from the progression at the level, else two random
  // red plus faces) drawn with a generator seeded i + randomSeed for the i-th turn: both faces
  // when the bot would share and a real draw times 100 is below the engagement percentage,
  // else the shared face only. An empty wheel gives no faces and none are applied.
  static std::vector<Move_Roll_Mere_Game> RunGameUntilGameIsOver(
      int gameNumber, Model_Roll_Mere_Game& model, Base_Roll_Mere_Bot& bot,
      const std::vector<int32_t>* checkpointTurnIndexes,
      const Progression_Roll_Mere_Wheel* wheelProgression, int32_t wheelLevel,
      float engagementPercentage, bool allowMulligans);

  // False for a missing model; else whether the game is over under the rules: the turn limit
  // is reached or no entry is open.
  static bool IsGameComplete(const Model_Roll_Mere_Game* model, const Rules_Roll_Mere_Game& rules);

  // The seed of one stream of the model's current roll position: randomSeed offset by a
  // number that is different for every (turn, roll, free roll, attempt below
  // MAX_ROLL_ATTEMPTS, stream) of a game, kept non-negative so that the generator (which
  // folds a seed's sign) sees distinct seeds.
  static int32_t GetRollSeed(const Model_Roll_Mere_Game& model, int attempt, RollStream stream);
  static rt::Random CreateRandom(const Model_Roll_Mere_Game& model, int attempt);
  static rt::Random CreateMulliganRandom(const Model_Roll_Mere_Game& model);

  // Each non-held die takes custom value i.
  static void RollDice(Model_Roll_Mere_Game& model, const std::vector<int32_t>& customValues);
  // Each non-held die takes a uniform side of the face table.
  static void RollDice(Model_Roll_Mere_Game& model, rt::Random& generator);
  // Rolls the non-held dice `rolls` times and keeps the roll of highest potential (the first
  // on a tie). A count below 1 is one roll.
  static void ApplyMulligan(Model_Roll_Mere_Game& model, int rolls, rt::Random& generator);
  // The open active categories' scores summed, plus the upper bonus when the best upper
  // score would earn it.
  static int32_t EvaluateHandPotential(const Model_Roll_Mere_Game& model);

  static void SaveScoreToSlot(Model_Roll_Mere_Game& model, int index, int32_t score);
  static void ApplyBonusQuintzo(Model_Roll_Mere_Game* model);

  // Positive when face a is more desirable for the model than face b.
  static int CompareFacesByDesirability(const Model_Roll_Mere_Game& model, const Face_Yacht_Die* a,
                                        const Face_Yacht_Die* b);

 private:
  static void PerformRollMove(Model_Roll_Mere_Game& model, const Move_Roll_Mere_Game& move,
                              Base_Roll_Mere_Bot* bot, bool isReplay);
  static void PerformScoreMove(Model_Roll_Mere_Game& model, const Move_Roll_Mere_Game& move);
  static void GrantBonusQuintzoIfRolled(Model_Roll_Mere_Game& model);
};

}  // namespace Rollmere
