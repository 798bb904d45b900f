// The resumable state of one five-dice match: the two players' game models, the game type,
// the tutorial-deal flags and the face wheel's progress in the match. The match driver owns
// one and saves it first in its own save; the keys share the app's flat key space.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/storage/kvx_storage_interfaces.h"
#include "games/dice/model/face_yacht_die.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"

namespace Rollmere {

class State_Roll_Mere_Game {
 public:
  static constexpr int NUM_PLAYERS = 2;
  static constexpr int HUMAN_PLAYER_INDEX = 0;
  static constexpr int OPPONENT_PLAYER_INDEX = 1;
  static constexpr const char* PLAYER_MODELS_KEY = "Model_Roll_Mere_Game_{0}";
  static constexpr const char* CURRENT_GAME_MODE_KEY = "CurrentGameMode";
  static constexpr const char* IS_TUTORIAL_DEAL_KEY = "IsTutorialDeal";
  static constexpr const char* TUTORIAL_DEAL_INDEX_KEY = "TutorialDealIndex";
  static constexpr const char* WHEEL_SPIN_INDEX_KEY = "WheelSpinIndex";
  static constexpr const char* WHEEL_SPIN_COUNT_KEY = "WheelSpinCount";
  static constexpr const char* WHEEL_FACES_TO_APPLY_KEY = "WheelFacesToApply";

  using Models = std::array<std::shared_ptr<Model_Roll_Mere_Game>, NUM_PLAYERS>;

  State_Roll_Mere_Game() = default;

  Models& GetPlayerModels() { return playerModels; }
  const Models& GetPlayerModels() const { return playerModels; }
  Model_Roll_Mere_Game* humanGameModel() const { return playerModels[HUMAN_PLAYER_INDEX].get(); }
  Model_Roll_Mere_Game* opponentGameModel() const {
    return playerModels[OPPONENT_PLAYER_INDEX].get();
  }
  // Made anew on every read.
  std::unique_ptr<Rules_Roll_Mere_Game> yachtGameRules() const;

  void SetGameType(GameType argGameType) { gameType = argGameType; }
  void SetIsTutorialDeal(bool value) { isTutorialDeal = value; }

  // Two fresh models; in a tutorial deal without an opponent the opponent's card is filled
  // with zeros and its turns are used up, so it never plays.
  void OnNewGameStarted(GameType argGameType, bool argIsFTUE, bool argIsNoOpponentDeal);
  // The players' dice roll from the match's seed: the human's from the seed itself, the
  // opponent's from one mixed from it, so that one seed replays both cards.
  void SeedMatch(int32_t matchSeed);

  // Whether the match can be resumed; without an opponent only the human model counts.
  bool IsValid(bool isNoOpponentDeal) const;
  int32_t GetCurrentHumanPlayerTurnIndex() const;
  bool IsTied() const;
  // A tie counts as winning.
  bool IsHumanWinning() const;
  bool AreAllGameModelsComplete(bool isNoOpponentDeal) const;

  // A missing model is written as the empty text, so a forfeited match's models do not come
  // back at the next load; an empty entry loads as a missing model.
  void SaveMyData(KVX::KVXIStorageWriter* writer) const;
  // A stored model that is not a valid current model is read as a release 1.0 model and
  // migrated; one that is neither is logged and loads as missing.
  void LoadMyData(KVX::KVXIStorageReader* reader);

  static std::string PlayerModelKey(int index);

  Models playerModels;
  GameType gameType = GameType::Standard;
  bool isTutorialDeal = false;
  int32_t tutorialDealIndex = 0;
  int32_t currentWheelSpinIndex = -1;
  int32_t currentWheelSpinCount = 0;
  std::vector<Face_Yacht_Die> currentFacesToApply;
};

}  // namespace Rollmere
