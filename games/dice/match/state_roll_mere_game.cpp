/*
 * Holds one dice match between two players and turns it into storage keys and back. A new game
 * replaces both models, after which seeding gives each its own dice sequence. Saving writes each
 * model as JSON text under a key of its own, beside plain values for the game type, tutorial deal
 * and wheel. Loading tries each stored model in the current format first and falls back to
 * migration from the 1.0 layout. The queries read the models in place and, except for the score
 * comparisons, handle a missing one themselves.
 */
#include "games/dice/match/state_roll_mere_game.h"

#include <exception>
#include <string>

#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"
#include "framework/core/base/kvx_logger.h"
#include "games/dice/model/release_roll_mere_game_model_1_0.h"
#include "games/dice/model/scoring_roll_mere.h"

namespace Rollmere {
namespace {

// Writing and reading must use the same record style, or stored models would no longer parse into
// their fields.
const rt::JsonWriteOptions kWrite{rt::JsonRecordStyle::EngineSerializer};
const rt::JsonReadOptions kRead{rt::JsonRecordStyle::EngineSerializer};

// Null means the text threw while being parsed or filled in; a model that is returned may still
// fail IsValid, so the caller checks it.
std::shared_ptr<Model_Roll_Mere_Game> ReadCurrent(const std::string& text) {
  try {
    auto model = std::make_shared<Model_Roll_Mere_Game>();
    FromJson(rt::Json::Parse(text), *model, kRead);
    return model;
  } catch (const std::exception& e) {
    KVX::KVXLogger::LogErrorFormat("Unable to read the stored game model: {0}",
                                   std::string(e.what()));
    return nullptr;
  }
}

std::shared_ptr<Model_Roll_Mere_Game> ReadRelease(const std::string& text) {
  try {
    Release_Roll_Mere_Game_Model_1_0 old;
    FromJson(rt::Json::Parse(text), old, kRead);
    return std::make_shared<Model_Roll_Mere_Game>(old.MigrateData());
  } catch (const std::exception& e) {
    KVX::KVXLogger::LogErrorFormat("Unable to migrate the stored game model: {0}",
                                   std::string(e.what()));
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<Rules_Roll_Mere_Game> State_Roll_Mere_Game::yachtGameRules() const {
  return Sets_Roll_Mere_Rule::GetRulesForGameType(gameType);
}

// Builds the text that PLAYER_MODELS_KEY describes, so index 1 gives "Model_Roll_Mere_Game_1".
// Changing it orphans existing saves.
std::string State_Roll_Mere_Game::PlayerModelKey(int index) {
  return "Model_Roll_Mere_Game_" + std::to_string(index);
}

// Replaces the model objects, so raw pointers taken earlier from humanGameModel or
// opponentGameModel must not be kept across this call. The game type passed in goes to the models
// only; gameType, the spin index and the pending faces keep their values.
void State_Roll_Mere_Game::OnNewGameStarted(GameType argGameType, bool argIsFTUE,
                                            bool argIsNoOpponentDeal) {
  isTutorialDeal = argIsFTUE;
  currentWheelSpinCount = 0;
  for (auto& model : playerModels) {
    model = std::make_shared<Model_Roll_Mere_Game>(argGameType, argIsFTUE, std::nullopt);
  }
  if (!argIsNoOpponentDeal) return;
  Model_Roll_Mere_Game* opponent = opponentGameModel();
  if (opponent == nullptr || !opponent->isFTUE) return;
  for (auto& entry : opponent->allScoreSlots) entry.slot.scoredValue = 0;
  opponent->turnIndex = opponent->gameRules()->MaxTurn();
}

// Must follow OnNewGameStarted, whose new models would discard the seeds. The mixing is done
// unsigned because it is meant to wrap, which signed arithmetic may not do: match seed 1 gives the
// human 1 and the opponent 2654435762, stored as -1640531534.
void State_Roll_Mere_Game::SeedMatch(int32_t matchSeed) {
  for (std::size_t i = 0; i < playerModels.size(); ++i) {
    if (!playerModels[i]) continue;
    const auto seed = static_cast<std::uint32_t>(matchSeed);
    playerModels[i]->SetRandomSeed(
        static_cast<int32_t>(i == static_cast<std::size_t>(HUMAN_PLAYER_INDEX)
                                 ? seed
                                 : seed * 2654435761u + static_cast<std::uint32_t>(i)));
  }
}

bool State_Roll_Mere_Game::IsValid(bool isNoOpponentDeal) const {
  if (isNoOpponentDeal) return humanGameModel() != nullptr && humanGameModel()->IsValid();
  for (const auto& model : playerModels) {
    if (model == nullptr || !model->IsValid()) return false;
  }
  return true;
}

int32_t State_Roll_Mere_Game::GetCurrentHumanPlayerTurnIndex() const {
  return humanGameModel() != nullptr ? humanGameModel()->turnIndex : 0;
}

bool State_Roll_Mere_Game::IsTied() const {
  return Scoring_Roll_Mere::GetTotalScore(humanGameModel()) ==
         Scoring_Roll_Mere::GetTotalScore(opponentGameModel());
}

// Equal totals satisfy this and IsTied alike, so a caller telling a draw from a win has to ask
// IsTied as well.
bool State_Roll_Mere_Game::IsHumanWinning() const {
  return Scoring_Roll_Mere::GetTotalScore(humanGameModel()) >=
         Scoring_Roll_Mere::GetTotalScore(opponentGameModel());
}

bool State_Roll_Mere_Game::AreAllGameModelsComplete(bool isNoOpponentDeal) const {
  if (isNoOpponentDeal) return humanGameModel() != nullptr && humanGameModel()->IsGameOver();
  for (const auto& model : playerModels) {
    if (model == nullptr || !model->IsGameOver()) return false;
  }
  return true;
}

void State_Roll_Mere_Game::SaveMyData(KVX::KVXIStorageWriter* writer) const {
  if (writer == nullptr) return;
  for (int i = 0; i < NUM_PLAYERS; ++i) {
    const auto& model = playerModels[static_cast<std::size_t>(i)];
    writer->SetString(PlayerModelKey(i), model ? ToJson(*model, kWrite).ToString() : std::string());
  }
  // Stored as a number, so renumbering the GameType values would change what existing saves mean.
  writer->SetInt(CURRENT_GAME_MODE_KEY, static_cast<int32_t>(gameType));
  writer->SetBool(IS_TUTORIAL_DEAL_KEY, isTutorialDeal);
  writer->SetInt(TUTORIAL_DEAL_INDEX_KEY, tutorialDealIndex);
  writer->SetInt(WHEEL_SPIN_INDEX_KEY, currentWheelSpinIndex);
  writer->SetInt(WHEEL_SPIN_COUNT_KEY, currentWheelSpinCount);
  rt::Json faces = rt::Json::NewArray();
  for (const Face_Yacht_Die& face : currentFacesToApply) faces.Add(ToJson(face));
  writer->SetString(WHEEL_FACES_TO_APPLY_KEY, faces.ToString());
}

void State_Roll_Mere_Game::LoadMyData(KVX::KVXIStorageReader* reader) {
  if (reader == nullptr) return;
  for (int i = 0; i < NUM_PLAYERS; ++i) {
    auto& entry = playerModels[static_cast<std::size_t>(i)];
    const rt::NStr text = reader->GetString(PlayerModelKey(i), std::string());
    if (text.IsNull() || text.empty()) {
      // Absent keeps the entry; the empty text of a missing model leaves it missing.
      if (reader->HasKey(PlayerModelKey(i))) entry = nullptr;
      continue;
    }
    entry = ReadCurrent(text.Value());
    // The null test comes first because ReadCurrent returns null after an exception. Text that
    // parses but gives an invalid model is also retried as a 1.0 model.
    if (entry == nullptr || !entry->IsValid()) entry = ReadRelease(text.Value());
  }
  // Absent keys differ in effect: the game type falls back to value 0 and the wheel to -1 and 0,
  // while the two tutorial fields keep what they held.
  gameType = static_cast<GameType>(reader->GetInt(CURRENT_GAME_MODE_KEY, 0));
  isTutorialDeal = reader->GetBool(IS_TUTORIAL_DEAL_KEY, isTutorialDeal);
  tutorialDealIndex = reader->GetInt(TUTORIAL_DEAL_INDEX_KEY, tutorialDealIndex);
  currentWheelSpinIndex = reader->GetInt(WHEEL_SPIN_INDEX_KEY, -1);
  currentWheelSpinCount = reader->GetInt(WHEEL_SPIN_COUNT_KEY, 0);
  currentFacesToApply.clear();
  const rt::NStr faces = reader->GetString(WHEEL_FACES_TO_APPLY_KEY, std::string());
  if (faces.IsNull() || faces.empty()) return;
  try {
    const rt::Json json = rt::Json::Parse(faces.Value());
    if (!json.IsArray()) return;
    for (std::size_t i = 0; i < json.size(); ++i) {
      Face_Yacht_Die face;
      FromJson(json.AsArray()[i], face);
      currentFacesToApply.push_back(face);
    }
  } catch (const std::exception& e) {
    // Drops the faces read before the failure, so a list whose third entry throws loads as empty,
    // not as its first two.
    currentFacesToApply.clear();
    KVX::KVXLogger::LogErrorFormat("Unable to read the stored wheel faces: {0}",
                                   std::string(e.what()));
  }
}

}  // namespace Rollmere
