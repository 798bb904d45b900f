// The computer player of the dice game: the abstract interface the game-model runner, the match
// driver and the hint engine ask.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/dice/bots/definition_roll_mere_bot_rules.h"
#include "games/dice/model/face_yacht_die.h"
#include "games/dice/model/move_roll_mere_game.h"

namespace Rollmere {

class Model_Roll_Mere_Game;

class Base_Roll_Mere_Bot {
 public:
  Base_Roll_Mere_Bot(int32_t argUniqueID, std::string argBotName,
                     std::shared_ptr<Parameters_Roll_Mere_Bot> argParameters)
      : uniqueID(argUniqueID),
        botName(std::move(argBotName)),
        parameters(std::move(argParameters)) {}
  virtual ~Base_Roll_Mere_Bot() = default;
  Base_Roll_Mere_Bot(const Base_Roll_Mere_Bot&) = delete;
  Base_Roll_Mere_Bot& operator=(const Base_Roll_Mere_Bot&) = delete;

  // The next move for the model's player; none for a missing model or a finished game.
  virtual std::optional<Move_Roll_Mere_Game> DecideNextMove(const Model_Roll_Mere_Game* model) = 0;
  virtual void ApplyFacesToDice(Model_Roll_Mere_Game& model,
                                const std::vector<Face_Yacht_Die>& faces) = 0;
  virtual int GetIndexOfFaceToReplace(const Model_Roll_Mere_Game& model,
                                      const Face_Yacht_Die* face) = 0;
  virtual bool ShouldShareDiceValues(const Model_Roll_Mere_Game&, const Face_Yacht_Die&,
                                     const Face_Yacht_Die&) {
    return false;
  }
  // Asked after every roll made on the bot's behalf: whether to roll again.
  virtual bool ShouldReRollHand(const Model_Roll_Mere_Game& model) = 0;

  int32_t uniqueID = 0;
  std::string botName;
  std::shared_ptr<Parameters_Roll_Mere_Bot> parameters;
};

}  // namespace Rollmere
