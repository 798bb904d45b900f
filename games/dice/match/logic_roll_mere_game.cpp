/*
 * Runs a dice match from deal to result, live or from a replayed log. A roll or score becomes a
 * move applied to the human's model at once; the board then animates it, and its completion
 * callback chooses what follows: a checkpoint, the next player turn or the end. Turn state, the
 * checkpoint flags and gameCompleteHandled_ keep late callbacks in order. The replay entry points
 * share the roll, select and score steps with the live ones but write no log records. OnCreate
 * must come first: later steps use the hint manager it builds without a test.
 */
#include "games/dice/match/logic_roll_mere_game.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/json.h"
#include "engine/runtime/random.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/list_extensions.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/manager_roll_mere_progression.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/bots/progression_roll_mere_wheel.h"
#include "games/dice/bots/smartest_roll_mere_bot.h"
#include "games/dice/match/link_roll_mere_yacht_engine.h"
#include "games/dice/model/logic_roll_mere_game_model.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/model/script_roll_mere_roller.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/container_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/steps_roll_mere_handheld_ftue.h"
#include "games/rules/dice/yacht_game.h"
#include "games/rules/dice/yacht_ports.h"
#include "games/session/common/object_continue_game.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "services/manager_advertisement.h"

namespace Rollmere {
namespace {

using Corvel::GameLogic::Yacht::Base_Game_Log;
using T = Slot_Roll_Mere_ScoreType;

// Localization key of the text shown when a roll is asked for while all dice are held.
constexpr const char* DESELECT_DICE_TEXT = "ROLLMERE_HOW_TO_DESELECT_DICE_SITUATIONAL_TEXT";
constexpr int32_t NUM_DICE = Hand_Roll_Mere::NUM_DICE;

// Puts a space after each value, so {3, 6} becomes "3 6 ". DeserializeStringToIntArray passes over
// the trailing space.
std::string SerializeIntArrayToString(const std::vector<int32_t>& values) {
  std::string text;
  for (int32_t value : values) text += std::to_string(value) + " ";
  return text;
}

// Splits at spaces and skips empty pieces, so doubled or trailing spaces add no entry. A piece
// that is not wholly a 32-bit number keeps its place as 0: "3 x 7y 9" gives {3, 0, 0, 9}. An empty
// text gives an empty list, which LoadMyData takes as a sign to use the default turn numbers.
std::vector<int32_t> DeserializeStringToIntArray(const std::string& text) {
  std::vector<int32_t> values;
  std::size_t at = 0;
  while (at < text.size()) {
    // find gives npos when no space is left; the min turns that into the end of the text, so a
    // last piece without a trailing space is read too.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) {
      const std::string token = text.substr(at, end - at);
      int32_t value = 0;
      try {
        std::size_t used = 0;
        const long long parsed = std::stoll(token, &used);
        // stoll accepts a number followed by other characters, and its range is wider than 32
        // bits, so both are tested: "7y" uses one character of two, and 3000000000 parses but does
        // not fit. Either way the value stays 0.
        if (used == token.size() && parsed >= INT32_MIN && parsed <= INT32_MAX)
          value = static_cast<int32_t>(parsed);
      } catch (const std::exception&) {
        // stoll throws when the piece does not start with a number or is too large even for long
        // long. The entry is still added, so later entries keep their positions.
        value = 0;
      }
      values.push_back(value);
    }
    // Steps over the space. After the last piece this lands past the end of the text, which ends
    // the loop.
    at = end + 1;
  }
  return values;
}

rt::Json FacesToJson(const std::vector<Face_Yacht_Die>& faces) {
  rt::Json array = rt::Json::NewArray();
  for (const Face_Yacht_Die& face : faces) array.Add(ToJson(face));
  return array;
}

// No value and an empty list are kept apart: JSON that is not an array, such as the saved word
// null, gives no value, while [] gives a list without faces. LoadMyData depends on this to restore
// newlyUnlockedWheelFaces.
std::optional<std::vector<Face_Yacht_Die>> FacesFromJson(const rt::Json& json) {
  if (!json.IsArray()) return std::nullopt;
  std::vector<Face_Yacht_Die> faces;
  for (std::size_t i = 0; i < json.size(); ++i) {
    Face_Yacht_Die face;
    FromJson(json.AsArray()[i], face);
    faces.push_back(face);
  }
  return faces;
}

// Covers both ways a text can be missing: the reader gets the fallback for an absent key, and a
// null string that comes back is replaced by the fallback as well, so callers need no null test.
std::string ReadString(KVX::KVXIStorageReader* reader, const char* key,
                       const std::string& fallback) {
  const rt::NStr value = reader->GetString(key, fallback);
  return value.IsNull() ? fallback : value.Value();
}

}  // namespace

Logic_Roll_Mere_Game::Logic_Roll_Mere_Game() = default;

// Stops the timers that could still call into the driver, then withdraws it from the two global
// ports. Each port is cleared only while it still holds this driver or its link, so a newer driver
// that has registered itself in the meantime keeps its place.
Logic_Roll_Mere_Game::~Logic_Roll_Mere_Game() {
  for (const auto& timer : pending_) timer->Stop();
  if (playerTurnCooldownTimer) playerTurnCooldownTimer->Stop();
  if (gameDurationTimer) gameDurationTimer->Stop();
  if (Port_Roll_Mere_Game_Logic::current() == this) Port_Roll_Mere_Game_Logic::SetCurrent(nullptr);
  if (engineLink_ && Corvel::GameLogic::Yacht::YachtPorts::DiceEngine() == engineLink_) {
    Corvel::GameLogic::Yacht::YachtPorts::SetDiceEngine(nullptr);
  }
}

// The hint manager is built before the driver is published through the two ports, because the
// driver's updates, its loading and its hint calls use hintManager without a null test.
void Logic_Roll_Mere_Game::OnCreate() {
  KVXSingletonManagerBehaviour::OnCreate();
  hintManager = std::make_unique<Manager_Roll_Mere_Hint>(this);
  engineLink_ = std::make_shared<Link_Roll_Mere_Yacht_Engine>(this);
  Port_Roll_Mere_Game_Logic::SetCurrent(this);
  Corvel::GameLogic::Yacht::YachtPorts::SetDiceEngine(engineLink_);
}

// Undoes the two subscriptions made in DoFirstUpdate. screenManager_ and listensToQuintzos_ record
// that each was made, so a driver destroyed before its first update, or told twice, removes
// nothing it did not add.
void Logic_Roll_Mere_Game::OnDestroy() {
  if (KVX::KVXAppScreenManager* screen = screenManager_.Get()) {
    screen->onScreenSizeChanged -= rt::Bind(this, &Logic_Roll_Mere_Game::HandleScreenSizeChanged);
  }
  screenManager_.Reset();
  if (listensToQuintzos_) {
    Logic_Roll_Mere_Game_Model::updateQuintzoStatistics -=
        rt::Bind(this, &Logic_Roll_Mere_Game::OnHumanBonusQuintzo);
    listensToQuintzos_ = false;
  }
}

// Counts the quintzos that the model itself reports, while ScoreSelectedSlot counts the one scored
// in its own slot. Neither counts in a replay, since the match was already counted when it was
// played.
void Logic_Roll_Mere_Game::OnHumanBonusQuintzo() {
  if (!IsReplay()) Statistics_Roll_Mere::instance().UpdateQuintzoStatistics();
}

Manager_Roll_Mere_UI* Logic_Roll_Mere_Game::UI() const {
  return Manager_Roll_Mere_UI::gameInstance().Get();
}

// Null whenever the UI is missing. Callers fetch the board anew and test it instead of storing it,
// because the UI can go away between two steps of a match.
Container_Roll_Mere_Game* Logic_Roll_Mere_Game::Board() const {
  Manager_Roll_Mere_UI* ui = UI();
  return ui ? &ui->gameContainer() : nullptr;
}

// A driver with no platform match attached counts as live, not as a replay.
bool Logic_Roll_Mere_Game::IsReplay() const {
  return yachtGame_ && yachtGame_->IsReplay;
}

// ---- life cycle ----

void Logic_Roll_Mere_Game::DoFirstUpdate() {
  ActiveTurnState = TurnState::None;
  HandleScreenSizeChanged(0, 0);
  // The hint bot is built from the bot manager's hint parameters. Without them hintBot_ stays
  // null, the hint manager is handed that null, and GetCustomizationHintIndex answers 0.
  if (Manager_Roll_Mere_Bot* bots = Manager_Roll_Mere_Bot::instance().Get()) {
    if (const auto& definition = bots->hintBotParamsDefintion()) {
      hintBot_ =
          std::make_shared<Smartest_Roll_Mere_Bot>(0, "test", definition->GetBotParameters());
    }
  }
  hintManager->SetHintBot(hintBot_);
  hintManager->DoFirstUpdate();
  // Loading may already have filled the two turn lists, so the defaults go only into a list that
  // is still empty.
  if (currentCheckpointTurnNumbers.empty())
    currentCheckpointTurnNumbers = defaultCheckpointTurnNumbers;
  if (currentPlusCheckpointTurnNumbers.empty())
    currentPlusCheckpointTurnNumbers = defaultPlusCheckpointTurnNumbers;
  // The flag keeps a repeated first update from adding the handler again, which would count each
  // reported quintzo twice.
  if (!listensToQuintzos_) {
    Logic_Roll_Mere_Game_Model::updateQuintzoStatistics +=
        rt::Bind(this, &Logic_Roll_Mere_Game::OnHumanBonusQuintzo);
    listensToQuintzos_ = true;
  }
  if (Container_Roll_Mere_Game* board = Board()) {
    // The panel shows the player's avatar (and the next league game's) before any deal.
    if (Controller_Roll_Mere_Game_Info_Panel* panel = board->gameInfoPanelController())
      panel->RefreshAvatars();
    board->RefreshGameInfoPanel();
  }
  KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get();
  // screenManager_ doubles as the mark that the handler was added: it is empty until then, and
  // OnDestroy uses it to remove the handler from the same manager.
  if (screen != nullptr && !screenManager_) {
    screen->onScreenSizeChanged += rt::Bind(this, &Logic_Roll_Mere_Game::HandleScreenSizeChanged);
    screenManager_ = eng::ObjPtr<KVX::KVXAppScreenManager>(screen);
  }
  ShowMain();
}

// Advances the hints, the checkpoint queue and the end-of-game queue, in that order, and then
// begins the sequence of a pending checkpoint. HandleCheckpointStarted only raises the flag, so
// without updates a checkpoint would go no further.
void Logic_Roll_Mere_Game::DoUpdate(KVX::KVXTimeVals timeVals) {
  // A step may end the match and this driver with it.
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  hintManager->DoUpdate(timeVals);
  if (!self.IsAlive()) return;
  if (checkpointSequenceQueue.IsSequencePlaying()) checkpointSequenceQueue.DoUpdate(timeVals);
  if (!self.IsAlive()) return;
  if (endOfGameSequenceQueue.IsSequencePlaying()) endOfGameSequenceQueue.DoUpdate(timeVals);
  if (!self.IsAlive()) return;
  // checkpointPending stays set until HandleCheckpointComplete, long after the queue has played
  // out. Without hasCheckpointSequenceStarted the idle queue would look ready and begin again on
  // each update while the player is still at the checkpoint.
  if (checkpointPending && !checkpointSequenceQueue.IsSequencePlaying() &&
      !hasCheckpointSequenceStarted) {
    hasCheckpointSequenceStarted = true;
    checkpointSequenceQueue.BeginSequences([self] {
      if (Logic_Roll_Mere_Game* driver = self.Get()) driver->HandleCheckpointSequenceCompleted();
    });
  }
}

// Running gameplay animations are cancelled before the cells are refreshed, so that none goes on
// with positions from the old size. The UI follows, and then playing sequences are skipped. The
// size arguments are not used; DoFirstUpdate passes zeros to get the same refresh.
void Logic_Roll_Mere_Game::HandleScreenSizeChanged(int32_t, int32_t) {
  // The board's and the screens' handlers may destroy this driver.
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  if (Container_Roll_Mere_Game* board = Board()) {
    board->CancelGameplayAnimations();
    if (!self.IsAlive()) return;
    board->RefreshAllScoreCardCells();
    if (!self.IsAlive()) return;
  }
  if (Manager_Roll_Mere_UI* ui = UI()) ui->OnScreenSizeChanged();
  if (!self.IsAlive()) return;
  SkipSequenceOnScreenSizeChanged();
}

void Logic_Roll_Mere_Game::SkipSequenceOnScreenSizeChanged() {
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  AttemptToSkipCheckpointSequence();
  if (!self.IsAlive()) return;
  AttemptToSkipEndOfGameSequence();
}

void Logic_Roll_Mere_Game::AttemptToSkipCheckpointSequence() {
  if (checkpointSequenceQueue.IsSequencePlaying()) checkpointSequenceQueue.SkipSequence();
}

void Logic_Roll_Mere_Game::AttemptToSkipEndOfGameSequence() {
  if (endOfGameSequenceQueue.IsSequencePlaying()) endOfGameSequenceQueue.SkipSequence();
}

// Gives back the HUD buttons that were switched off for the last turn and opens the results. The
// UI is looked up again after the first call, because that call may have ended the driver or the
// UI.
void Logic_Roll_Mere_Game::HandleEndOfGameSequenceCompleted() {
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  Manager_Roll_Mere_UI* ui = UI();
  if (ui == nullptr) return;
  ui->SetHUDButtonsInteractable(true);
  if (!self.IsAlive() || !(ui = UI())) return;
  ui->OpenGameResultsScreen();
}

// Delivers the total kept by HandleGameComplete, once for each pending end. The value is taken out
// before the call, so a call made from inside OnGameComplete finds nothing pending. A total of 0
// is still delivered, because the test asks whether a total is present, not whether it is
// positive.
void Logic_Roll_Mere_Game::HandOverMatchEndToPlatform() {
  if (!platformEndPending_ || !yachtGame_) return;
  const int32_t total = *platformEndPending_;
  platformEndPending_.reset();
  eng::Log::Info("game: the dice match's end goes to the platform with " + std::to_string(total));
  // This copy of the pointer keeps the platform's game alive through the call, even if the call
  // destroys the driver and its member.
  auto game = yachtGame_;
  game->OnGameComplete(total);
}

void Logic_Roll_Mere_Game::ShowMain() {
  if (Manager_Roll_Mere_UI* ui = UI()) ui->ShowMain();
}

// ---- helpers ----

void Logic_Roll_Mere_Game::EndAllHints() {
  hintManager->ClearSituationalHints();
  hintManager->ClearHints();
}

void Logic_Roll_Mere_Game::ScheduleAutoHints() {
  hintManager->ScheduleAutoHints();
}

void Logic_Roll_Mere_Game::ShowSituationalHint(const std::string& key) {
  hintManager->ShowSituationalHint(
      KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key)));
}

// The sound is named by a pointer to a member of the hook table, so callers need not fetch the
// audio manager themselves. A missing manager, table or hook means silence, not an error.
void Logic_Roll_Mere_Game::PlaySound(
    std::shared_ptr<KVX::Audio::KVXAudioHook> Hooks_Roll_Mere_Audio::*hook) {
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  if (audio != nullptr && audio->audioHooks() && audio->audioHooks().get()->*hook) {
    audio->PlayAudioHook(audio->audioHooks().get()->*hook);
  }
}

void Logic_Roll_Mere_Game::SaveNow() {
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get())
    app->SaveApplicationState(true, false, true);
}

// The count belongs to deals, not to finished matches: DealGame sees 0 for a type's first deal,
// and ResumeGame looks for 1 to recognise that same match later. That is why the first-game tests
// use both == 1 and < 2. Types other than Standard and Plus give 0.
int32_t Logic_Roll_Mere_Game::DealtCount(GameType type) const {
  const Statistics_Roll_Mere& statistics = Statistics_Roll_Mere::instance();
  switch (type) {
    case GameType::Standard:
      return statistics.numStandardGamesEverDealt;
    case GameType::Plus:
      return statistics.numPlusGamesEverDealt;
    default:
      return 0;
  }
}

// Always gives a usable reference: when the UI or its parameters are missing, a default set that
// lives as long as the program stands in. animationsParameters gives null in that case.
const Parameters_Roll_Mere_Animations& Logic_Roll_Mere_Game::Timings() const {
  static const Parameters_Roll_Mere_Animations defaults;
  const Manager_Roll_Mere_UI* ui = UI();
  return ui != nullptr && ui->animationsParameters ? *ui->animationsParameters : defaults;
}

// Runs an action from a timer that pending_ owns until it fires. The action is dropped if the
// driver is gone by then, and the destructor stops timers still waiting, which is why callers may
// capture this. A negative delay counts as 0.
void Logic_Roll_Mere_Game::RunLater(float seconds, std::function<void()> action) {
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  // The timer's own closure holds it weakly: a timer that never fires is not kept alive by it.
  auto holder = std::make_shared<std::weak_ptr<KVX::KVXTimerBase>>();
  auto timer = std::make_shared<KVX::KVXCountdownTimer>(
      std::max(seconds, 0.0f), [self, holder, action = std::move(action)](KVX::KVXTimerBase*) {
        Logic_Roll_Mere_Game* driver = self.Get();
        if (driver == nullptr) return;
        // The timer leaves pending_ before the action runs, since the action may destroy the
        // driver and the list with it.
        std::erase(driver->pending_, holder->lock());
        action();
      });
  *holder = timer;
  pending_.push_back(timer);
  timer->Start();
}

// Without a log input the record is dropped, so callers that skip their own test, such as the
// skip-tutorial popup, still work.
void Logic_Roll_Mere_Game::AddLog(std::shared_ptr<Base_Game_Log> log) {
  if (gameLogInput_) gameLogInput_->AddLog(std::move(log));
}

// ---- queries ----

bool Logic_Roll_Mere_Game::IsGameInProgress() const {
  // Both tests need to know whether this deal has an opponent, so the answer is taken once and
  // given to both. An invalid state is never in progress.
  const bool noOpponent = IsNoOpponentDeal();
  return activeGameState_.IsValid(noOpponent) &&
         !activeGameState_.AreAllGameModelsComplete(noOpponent);
}

// Without an opponent the match is over when the human's card is. Otherwise the state must be
// valid and both players' cards complete, so the match stays open after the human's last turn
// while the opponent still has one to play.
bool Logic_Roll_Mere_Game::IsGameComplete() const {
  if (IsNoOpponentDeal() && humanGameModel() != nullptr) {
    return Logic_Roll_Mere_Game_Model::IsGameComplete(humanGameModel(),
                                                      *humanGameModel()->gameRules());
  }
  if (!activeGameState_.IsValid(false) || IsGameInProgress()) return false;
  for (const auto& model : activeGameState_.GetPlayerModels()) {
    if (!model || !Logic_Roll_Mere_Game_Model::IsGameComplete(model.get(), *model->gameRules()))
      return false;
  }
  return true;
}

// turnIndex counts finished turns and rollIndex the rolls of the current one, so a single roll in
// the first turn already counts as a move. ForfeitGame uses this to decide whether a dropped match
// was lost.
bool Logic_Roll_Mere_Game::HasPlayerMadeMove() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  return human != nullptr && (human->turnIndex >= 1 || human->rollIndex > 0);
}

bool Logic_Roll_Mere_Game::PlayerCompletedLastTurn() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  // Complete means over: the turn limit, or a card with no open entry before it.
  return human != nullptr && Logic_Roll_Mere_Game_Model::IsGameComplete(human, *human->gameRules());
}

// turnIndex starts at 0, so the last turn is one below MaxTurn: with 13 turns it is turnIndex 12.
// A granted free roll lowers rollIndex, which makes this false until that roll is used.
bool Logic_Roll_Mere_Game::PlayerIsLastTurnNoMoreRolls() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return false;
  const auto rules = human->gameRules();
  return rules->MaxTurn() == human->turnIndex + 1 && human->rollIndex == rules->maxRolls();
}

// An invalid state or a missing model answers false, the same as having rolls left, so the button
// handlers ask for a match in progress before they ask this.
bool Logic_Roll_Mere_Game::IsAtMaxRolls(int32_t player) const {
  if (!activeGameState_.IsValid(IsNoOpponentDeal())) return false;
  if (player < 0 || player >= State_Roll_Mere_Game::NUM_PLAYERS ||
      !activeGameState_.GetPlayerModels()[static_cast<std::size_t>(player)]) {
    KVX::KVXLogger::LogError("IsAtMaxRolls: Model Not Initialized");
    return false;
  }
  const auto& model = activeGameState_.GetPlayerModels()[static_cast<std::size_t>(player)];
  return model->rollIndex >= model->gameRules()->maxRolls();
}

// Gives 0 while a joker bonus waits to be scored, even if rollIndex is still below the limit.
int32_t Logic_Roll_Mere_Game::GetPlayerRollsRemaining() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (!IsGameInProgress() || human == nullptr || human->IsWaitingForPlayerToScoreJokerBonus())
    return 0;
  return human->gameRules()->maxRolls() - human->rollIndex;
}

int32_t Logic_Roll_Mere_Game::GetFreeRollCount() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (!IsGameInProgress() || human == nullptr || human->IsWaitingForPlayerToScoreJokerBonus())
    return 0;
  return human->freeRollIndex;
}

int32_t Logic_Roll_Mere_Game::GetFreeRollRemaining() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (!IsGameInProgress() || human == nullptr || human->IsWaitingForPlayerToScoreJokerBonus())
    return 0;
  return std::max(0, human->gameRules()->maxFreeRolls() - human->freeRollIndex);
}

// True once the ordinary rolls are used up and a free one is left, but not in a tutorial deal.
// With three rolls and one free roll, rollIndex 3 and freeRollIndex 0 give true; GrantFreeRoll
// turns them into 2 and 1, which gives false.
bool Logic_Roll_Mere_Game::HasFreeRoll() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (activeGameState_.isTutorialDeal || !IsGameInProgress() || human == nullptr ||
      human->IsWaitingForPlayerToScoreJokerBonus()) {
    return false;
  }
  const auto rules = human->gameRules();
  return human->rollIndex == rules->maxRolls() && human->freeRollIndex < rules->maxFreeRolls();
}

bool Logic_Roll_Mere_Game::ShouldShowPlayerDice() const {
  return IsGameInProgress() && humanGameModel() != nullptr && humanGameModel()->hand.IsValid();
}

// In a replay the hand can be read whatever the state of the match; in live play a match must be
// in progress, or an error is logged. Null therefore means a bad player index, a missing model or
// no live match.
const Hand_Roll_Mere* Logic_Roll_Mere_Game::GetHandForPlayer(int32_t player) const {
  if (player < 0 || player >= State_Roll_Mere_Game::NUM_PLAYERS) return nullptr;
  const auto& model = activeGameState_.GetPlayerModels()[static_cast<std::size_t>(player)];
  if (IsReplay()) return model ? &model->hand : nullptr;
  if (!IsGameInProgress()) {
    KVX::KVXLogger::LogError("Attempting to get hand for player while game not in progress");
    return nullptr;
  }
  return model ? &model->hand : nullptr;
}

bool Logic_Roll_Mere_Game::IsDiceHeld(int32_t player, int32_t die) const {
  if (!IsGameInProgress() || die < 0 || die >= NUM_DICE) return false;
  const Hand_Roll_Mere* hand = GetHandForPlayer(player);
  return hand != nullptr && hand->dice[static_cast<std::size_t>(die)].held;
}

// Unlike IsDiceHeld this asks nothing about the state of the match, so a replayed record can set a
// die directly. Bad indices and a missing model are ignored, and the board is not told of the
// change.
void Logic_Roll_Mere_Game::SetDiceHeld(int32_t player, int32_t die, bool held) {
  if (player < 0 || player >= State_Roll_Mere_Game::NUM_PLAYERS || die < 0 || die >= NUM_DICE)
    return;
  const auto& model = activeGameState_.GetPlayerModels()[static_cast<std::size_t>(player)];
  if (model) model->hand.dice[static_cast<std::size_t>(die)].held = held;
}

bool Logic_Roll_Mere_Game::AreAllDiceHeld(int32_t player) const {
  if (!IsGameInProgress()) return false;
  const Hand_Roll_Mere* hand = GetHandForPlayer(player);
  return hand != nullptr && hand->AllDiceAreHeld();
}

// Slot types run from 1 to 17 and slot indices from 0 to 16, so an index is its type less one. A
// bad player or a missing model gives an empty list, just as a full card does.
std::vector<int32_t> Logic_Roll_Mere_Game::GetEmptySlotIndices(int32_t player) const {
  std::vector<int32_t> indices;
  if (player < 0 || player >= State_Roll_Mere_Game::NUM_PLAYERS) return indices;
  const auto& model = activeGameState_.GetPlayerModels()[static_cast<std::size_t>(player)];
  if (!model) return indices;
  for (int32_t type = 1; type <= 17; ++type) {
    if (model->IsOpenForScoring(static_cast<T>(type))) indices.push_back(type - 1);
  }
  return indices;
}

// True as soon as one open slot would score more than 0 with the present hand. Filled slots do not
// count, however well the hand fits them.
bool Logic_Roll_Mere_Game::CanPlayerScorePointsForCurrentState() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return false;
  for (int32_t type = 1; type <= 17; ++type) {
    const T slot = static_cast<T>(type);
    if (human->IsOpenForScoring(slot) && Scoring_Roll_Mere::GetScore(human, slot) > 0) return true;
  }
  return false;
}

// The board owns the selection and the driver keeps no copy. -1 stands for nothing selected and
// also for no board.
int32_t Logic_Roll_Mere_Game::currentSelectedSlotIndex() const {
  const Container_Roll_Mere_Game* board = Board();
  return board ? board->currentSelectedSlotIndex : -1;
}

int32_t Logic_Roll_Mere_Game::GetScoreForCurrentlySelectedSlotIndex() const {
  const int32_t index = currentSelectedSlotIndex();
  if (!IsValidSlotIndex(index) || humanGameModel() == nullptr) return 0;
  return Scoring_Roll_Mere::GetScore(humanGameModel(), GetSlotTypeFromSlotIndex(index));
}

// Quintzo is the one slot whose name depends on the game type. A type without a case here, such as
// BonusQuintzo, gives an empty text and no lookup.
std::string Logic_Roll_Mere_Game::GetSlotNameFromType(T type, GameType gameType) {
  const char* key = nullptr;
  switch (type) {
    case T::Ones:
      key = "ROLLMERE_ONES_NAME";
      break;
    case T::Twos:
      key = "ROLLMERE_TWOS_NAME";
      break;
    case T::Threes:
      key = "ROLLMERE_THREES_NAME";
      break;
    case T::Fours:
      key = "ROLLMERE_FOURS_NAME";
      break;
    case T::Fives:
      key = "ROLLMERE_FIVES_NAME";
      break;
    case T::Sixes:
      key = "ROLLMERE_SIXES_NAME";
      break;
    case T::Sevens:
      key = "ROLLMERE_SEVENS_NAME";
      break;
    case T::Eights:
      key = "ROLLMERE_EIGHTS_NAME";
      break;
    case T::ThreeOfAKind:
      key = "ROLLMERE_THREE_OF_A_KIND_NAME";
      break;
    case T::FourOfAKind:
      key = "ROLLMERE_FOUR_OF_A_KIND_NAME";
      break;
    case T::FullHouse:
      key = "ROLLMERE_FULL_HOUSE_NAME";
      break;
    case T::SmallStraight:
      key = "ROLLMERE_SMALL_STRAIGHT_NAME";
      break;
    case T::LargeStraight:
      key = "ROLLMERE_LARGE_STRAIGHT_NAME";
      break;
    case T::SmallFlush:
      key = "ROLLMERE_SMALL_FLUSH_NAME";
      break;
    case T::LargeFlush:
      key = "ROLLMERE_LARGE_FLUSH_NAME";
      break;
    case T::Quintzo:
      key = gameType == GameType::Plus ? "ROLLMERE_QUINTZO_NAME_NO_EXCLAMATION"
                                       : "ROLLMERE_QUINTZO_NAME_CLASSIC";
      break;
    case T::Chance:
      key = "ROLLMERE_CHANCE_NAME";
      break;
    default:
      return std::string();
  }
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// A tie counts as a win here, which decides the emotes and the sound at the end.
// HandleGameComplete compares strictly for the league, so there the same tie is a loss.
bool Logic_Roll_Mere_Game::IsPlayerWinner() const {
  return Scoring_Roll_Mere::GetTotalScore(humanGameModel()) >=
         Scoring_Roll_Mere::GetTotalScore(opponentGameModel());
}

bool Logic_Roll_Mere_Game::IsTieGame() const {
  return Scoring_Roll_Mere::GetTotalScore(humanGameModel()) ==
         Scoring_Roll_Mere::GetTotalScore(opponentGameModel());
}

bool Logic_Roll_Mere_Game::AreOpponentBonusQuintzosAllowed() const {
  return hintManager->hasSeenScoreJokerBonusHint;
}

// ---- first games ----

bool Logic_Roll_Mere_Game::IsFTUEDeal() const {
  // With a valid state its own game type decides; without one the count of Standard deals does.
  // Fewer than two deals means that the first game of the type is still to come or is the latest
  // one dealt.
  const GameType type = activeGameState_.gameType;
  if (activeGameState_.IsValid(DealtCount(type) < 2)) {
    if (type != GameType::Standard && type != GameType::Plus) return false;
    return DealtCount(type) < 2;
  }
  return DealtCount(GameType::Standard) < 2;
}

// Holds from the first Plus deal until the second, and not before the first. Much of the wheel
// code below takes its tutorial path on this test.
bool Logic_Roll_Mere_Game::IsFTUEPlusDeal() const {
  return DealtCount(GameType::Plus) == 1;
}

// The first match of a type has no opponent. The statistics must be updated before this is asked
// for a new deal: with the old count of 1, a type's second match would pass for its first and lose
// its opponent.
bool Logic_Roll_Mere_Game::IsNoOpponentDeal() const {
  const GameType type = activeGameState_.gameType;
  if (type != GameType::Standard && type != GameType::Plus) return false;
  return DealtCount(type) < 2;
}

// Only the opening turn of a type's second match gets this text, and not while a wheel spin is
// due. The const_cast is needed because IsWaitingForWheelSpin sorts the checkpoint list on its way
// to an answer.
bool Logic_Roll_Mere_Game::TryGetTurnBeganHintText(std::string& key) const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human != nullptr && DealtCount(activeGameState_.gameType) == 2 && human->turnIndex == 0 &&
      !const_cast<Logic_Roll_Mere_Game*>(this)->IsWaitingForWheelSpin()) {
    key = "ROLLMERE_FTUE_TAP_SCORE_SLOTS";
    return true;
  }
  return false;
}

// Offers the skip only at the start of turn index 6 in the handheld tutorial, or 5 in the other
// one. The equality test means that turns before and after it make no offer, and the first Plus
// match makes none at all.
void Logic_Roll_Mere_Game::AttemptToShowSkipTutorialPopup() {
  if (!IsFTUEDeal() || IsFTUEPlusDeal()) return;
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return;
  const int32_t offerTurn = handheldFTUETypeForStandard ? 6 : 5;
  if (human->turnIndex != offerTurn) return;
  Manager_Roll_Mere_UI* ui = UI();
  if (ui == nullptr) return;
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  // Declining leaves the tutorial game running; only accepting skips it.
  ui->ShowSkipTutorialPopup([] {},
                            [self] {
                              Logic_Roll_Mere_Game* driver = self.Get();
                              if (driver == nullptr) return;
                              // Accepting changes no match state here; it only adds an ExitGame
                              // record that is marked as a skip.
                              auto exit = std::make_shared<Corvel::GameLogic::Yacht::ExitGame>();
                              exit->IsSkip = true;
                              driver->AddLog(exit);
                            });
}

// ---- dealing ----

void Logic_Roll_Mere_Game::ForfeitLeagueGame() {
  if (const auto& leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance())
    leagues->ForfeitLeaguesGame();
}

// A match still running is forfeited in the league before the new deal overwrites its state. The
// statistics of a lost game are not touched here; that is part of ForfeitGame.
void Logic_Roll_Mere_Game::DealNextGame() {
  if (Manager_Roll_Mere_UI* ui = UI(); ui && !IsReplay())
    ui->SetToolbarHintButtonInteractable(true);
  if (Container_Roll_Mere_Game* board = Board()) board->CancelGameplayAnimations();
  if (IsGameInProgress()) ForfeitLeagueGame();
  DealGame(false);
}

void Logic_Roll_Mere_Game::DealNextGameByRozed(bool isTutorial) {
  if (Manager_Roll_Mere_UI* ui = UI(); ui && !IsReplay())
    ui->SetToolbarHintButtonInteractable(true);
  if (Container_Roll_Mere_Game* board = Board()) board->CancelGameplayAnimations();
  if (IsGameInProgress()) ForfeitLeagueGame();
  // The platform's match is played against the bot, whose total the platform settles the
  // player's score against: only the platform's tutorial deal is the dice game's own
  // first, opponent-less game. A player new to the dice game would otherwise get a coach of
  // nothing and the whole score again as its margin.
  if (!isTutorial)
    Statistics_Roll_Mere::instance().PassFirstGameStatistics(activeGameState_.gameType);
  DealGame(isTutorial);
}

// Starts a match of the type already set in activeGameState_. The order matters: the first-of-type
// test reads the deal count before UpdateGameStartStatistics, while each IsNoOpponentDeal comes
// after it. What the last match left in the flags is cleared before the turn timers start, and the
// save comes last so that it holds the finished deal.
void Logic_Roll_Mere_Game::DealGame(bool tutorialForece) {
  const GameType type = activeGameState_.gameType;
  // Has to run before the count is read in the next line, since a forced tutorial is meant to be
  // dealt as the first game of its type.
  if (tutorialForece) Statistics_Roll_Mere::instance().CleanGameStartStatistics(type);
  const bool firstOfType = DealtCount(type) == 0;
  // The match's seed, logged, so that the match is replayed with --match-seed.
  const int32_t matchSeed = rt::Random::MatchSeed();
  eng::Log::Info("game: the dice match starts from match seed " + std::to_string(matchSeed));
  if (const auto& leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance())
    leagues->SetMatchSeed(matchSeed);
  // The player goes first only in a type's first match; later the opponent does. This also settles
  // who ends the match, which OnPlayerEndTurnComplete and PerformOpponentPlayerTurn read from this
  // flag.
  humanPlayerGoesFirst = firstOfType;
  activeGameState_.SetIsTutorialDeal(firstOfType);
  opponentLastMove.reset();
  playerLastCheckpointScore = 0;
  opponentLastCheckpointScore = 0;
  if (Manager_Roll_Mere_Leagues* leagues = Manager_Roll_Mere_Leagues::gameInstance())
    leagues->SetupLeaguesPlayers(2);
  Statistics_Roll_Mere::instance().UpdateGameStartStatistics(type);
  CancelPlayerTurnCooldownTimer();
  gameCompleteHandled_ = false;
  platformEndPending_.reset();
  moveAchievedUpperBonus_ = false;
  incomingCheckpoint = false;
  checkpointPending = false;
  hasCheckpointSequenceStarted = false;
  hasSeenAreYouSureWarningThisTurn = false;
  activeGameState_.OnNewGameStarted(type, firstOfType, IsNoOpponentDeal());
  activeGameState_.SeedMatch(matchSeed);

  Manager_Roll_Mere_Bot* bots = Manager_Roll_Mere_Bot::instance().Get();
  if (bots != nullptr) {
    bots->HandleNewGameStarted();
    if (bots->currOpponentBot && bots->currOpponentBot->parameters) {
      // The player's rolls use the mulligan settings found in the opponent bot's rules.
      // OnRollButtonPressed copies them into each move and OperationRollLog into each record.
      auto& rules = bots->currOpponentBot->parameters->GetRulesDefinition(type);
      mulliganPercentage = rules.GetMulliganPercentage();
      mulliganRolls = rules.GetMulliganRolls();
    }
  }
  hintManager->HandleNewGameStarted();
  Manager_Roll_Mere_UI* ui = UI();
  if (ui) ui->SetUIForGameInProgress();

  hasGameEverBeenDealt = true;
  // Entry 1 is read as the opponent, so the list must hold at least two players.
  if (const auto& leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance();
      leagues && leagues->activeLeaguesPlayers.size() > 1) {
    mostRecentLeaguesOpponentPlayedIndex = leagues->activeLeaguesPlayers[1].uniqueId;
  }
  hasLeaguesPointsBeenAwardedFromLastGame = false;
  if (ui) {
    ui->playMenuDealNewGameClicked = false;
    ui->leaguesDealNextGameClicked = false;
  }

  // The turn stays in this state until the cooldown timer started below runs out and
  // BeginPlayerTurn opens it.
  ActiveTurnState = TurnState::Dealing;
  const bool noOpponent = IsNoOpponentDeal();
  // The start tween is handed this variable, and its value afterwards is added to the opponent's
  // opening delay. Starting from 0 means that without a board only the opponent's own delay
  // remains.
  lastGameStartDuration = 0.0f;
  if (Container_Roll_Mere_Game* board = Board()) {
    board->DealGame(humanPlayerGoesFirst, noOpponent, type);
    if (type == GameType::Plus) SetUpWheelValues();
    board->BeginGameStartTween(lastGameStartDuration, type);
  } else if (type == GameType::Plus) {
    SetUpWheelValues();
  }
  // When the opponent opens a Standard match, its turn is started here and timed to follow the
  // start animation. A Plus match starts no opponent turn at this point.
  if (!humanPlayerGoesFirst && type == GameType::Standard) {
    PerformOpponentPlayerTurn(true, Timings().opponentFastTurnDelay + lastGameStartDuration);
  }
  BeginPlayerTurnCooldownTimer(noOpponent ? Timings().singlePlayerFirstTurnCooldownTime
                                          : Timings().playerFirstTurnCooldownTime);
  if (gameDurationTimer) gameDurationTimer->Stop();
  gameDurationTimer = std::make_shared<KVX::KVXCountupTimer>(-1.0f, 0.0f, nullptr);
  gameDurationTimer->Start();
  currentCheckpointTurnNumbers = defaultCheckpointTurnNumbers;
  SaveNow();
}

// Drops the running match and leaves a blank state and an empty board; false means that there was
// none. Whether the player had moved is read first, because the state is replaced below, and only
// a match with a move counts as lost.
bool Logic_Roll_Mere_Game::ForfeitGame() {
  if (!IsGameInProgress()) return false;
  const bool moved = HasPlayerMadeMove();
  if (Manager_Roll_Mere_UI* ui = UI()) ui->SetUIForNoGameInProgress();
  hintManager->ClearSituationalHints();
  ForfeitLeagueGame();
  if (moved) Statistics_Roll_Mere::instance().UpdateGameLostStatistics();
  CancelPlayerTurnCooldownTimer();
  ActiveTurnState = TurnState::None;
  activeGameState_ = State_Roll_Mere_Game();
  if (Container_Roll_Mere_Game* board = Board()) board->ShowEmptyBoard();
  return true;
}

// ---- player turn start ----

void Logic_Roll_Mere_Game::BeginPlayerTurnCooldownTimer(float seconds) {
  // One such timer runs at a time, as a new one replaces the old. A delay of 0 or less begins the
  // turn inside this very call, so callers must have their own state in order beforehand.
  CancelPlayerTurnCooldownTimer();
  if (seconds > 0.0f) {
    playerTurnCooldownTimer = std::make_shared<KVX::KVXCountdownTimer>(
        seconds, rt::Bind(this, &Logic_Roll_Mere_Game::OnPlayerTurnCooldownTimerComplete));
    playerTurnCooldownTimer->Start();
  } else {
    OnPlayerTurnCooldownTimerComplete(nullptr);
  }
}

void Logic_Roll_Mere_Game::CancelPlayerTurnCooldownTimer() {
  if (playerTurnCooldownTimer) playerTurnCooldownTimer->Stop();
  playerTurnCooldownTimer.reset();
}

void Logic_Roll_Mere_Game::OnPlayerTurnCooldownTimerComplete(KVX::KVXTimerBase*) {
  // Forget the timer first: the turn's start may begin another.
  playerTurnCooldownTimer.reset();
  // The match may have ended while the timer ran; then no turn begins.
  if (IsGameInProgress()) BeginPlayerTurn(true);
}

void Logic_Roll_Mere_Game::BeginPlayerTurn(bool argPlaySound) {
  // Set before the hints and popups below, because slot clicks select only in this state and the
  // player may answer a hint at once.
  ActiveTurnState = TurnState::PlayerActiveTurn;
  Manager_Roll_Mere_UI* ui = UI();
  if (Container_Roll_Mere_Game* board = Board()) board->RefreshRollCounter();
  if (ui) ui->SetToolbarHintButtonInteractable(true);
  ScheduleAutoHints();
  TryShowHandheldFTUEClassic();
  std::string key;
  if (TryGetTurnBeganHintText(key)) ShowSituationalHint(key);
  if (argPlaySound) PlaySound(&Hooks_Roll_Mere_Audio::playerTurnPromptSound);
  AttemptToShowSkipTutorialPopup();
}

// ---- holding, rolling ----

void Logic_Roll_Mere_Game::OnDicePressed(int32_t argDiceIndex, int32_t argPlayerIndex) {
  // Presses are ignored in a replay, on the opponent's dice and before a valid hand is shown. The
  // record is added at the end and only for a press that changed a die, so ReplayDice can repeat
  // the records as plain toggles.
  if (IsReplay() || argPlayerIndex != HUMAN || !ShouldShowPlayerDice()) return;
  if (argDiceIndex < 0 || argDiceIndex >= NUM_DICE) return;
  YachtDie& die = humanGameModel()->hand.dice[static_cast<std::size_t>(argDiceIndex)];
  die.held = !die.held;
  // Counted after the toggle, so the sound gets the new number: holding a third die passes 3, and
  // releasing it again passes 2.
  int32_t heldCount = 0;
  for (const YachtDie& each : humanGameModel()->hand.dice) heldCount += each.held ? 1 : 0;
  if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance()) {
    die.held ? audio->PlayDiceSelectedSound(heldCount) : audio->PlayDiceDeselectedSound(heldCount);
  }
  if (Container_Roll_Mere_Game* board = Board())
    board->PlayerDieHoldStateChanged(argDiceIndex, die.held);
  ScheduleAutoHints();
  OperationDiceLog(argDiceIndex);
}

// Animates a roll but applies none. The first callback marks the animation as running and blocks
// the hint button; the second gives the turn back, looks for hints and selects a last slot that is
// forced. Without a board or model only the turn state and the forced slot are dealt with.
void Logic_Roll_Mere_Game::StartRollSequence(Model_Roll_Mere_Game* model, int32_t previousTotal) {
  Container_Roll_Mere_Game* board = Board();
  if (board == nullptr || model == nullptr) {
    ActiveTurnState = TurnState::PlayerActiveTurn;
    TrySelectLastRemainingSlot();
    return;
  }
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  board->BeginPlayerRollSequence(
      *model, previousTotal,
      [self] {
        Logic_Roll_Mere_Game* driver = self.Get();
        if (driver == nullptr) return;
        driver->ActiveTurnState = TurnState::PlayerAnimation;
        if (Manager_Roll_Mere_UI* ui = driver->UI()) ui->SetToolbarHintButtonInteractable(false);
        if (Container_Roll_Mere_Game* b = driver->Board()) b->RefreshRollCounter();
      },
      [self] {
        Logic_Roll_Mere_Game* driver = self.Get();
        if (driver == nullptr) return;
        // The turn is made active before TrySelectLastRemainingSlot below, because
        // OnScorecardSlotClicked selects a slot only in this state.
        driver->ActiveTurnState = TurnState::PlayerActiveTurn;
        if (Manager_Roll_Mere_UI* ui = driver->UI()) ui->SetToolbarHintButtonInteractable(true);
        if (Container_Roll_Mere_Game* b = driver->Board()) {
          b->RefreshRollCounter();
          b->RefreshPlayerDiceInteractability();
        }
        if (Model_Roll_Mere_Game* human = driver->humanGameModel()) {
          driver->ScheduleAutoHints();
          // A hint check can lead to the end of the driver, so it is tested after each of them,
          // before its members are read again.
          const auto watch = self;
          driver->hintManager->CheckForRollSequenceHints(
              human->rollIndex, driver->GetPlayerRollsRemaining(),
              human->IsWaitingForPlayerToScoreJokerBonus());
          if (!watch.IsAlive()) return;
          if (driver->humanGameModel() != nullptr)
            driver->hintManager->CheckForWildsHint(driver->humanGameModel()->hand);
          if (!watch.IsAlive()) return;
        }
        driver->TrySelectLastRemainingSlot();
      });
}

// The refusals come in order: a replay, no match, no rolls left, a warning, all dice held. Past
// them the move changes the model at once, is reported to the platform and logged, and only then
// animated.
void Logic_Roll_Mere_Game::OnRollButtonPressed() {
  if (IsReplay()) return;
  Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || !IsGameInProgress()) return;
  if (IsAtMaxRolls(HUMAN)) {
    KVX::KVXLogger::LogError("Max rolls have been reached for this turn, cannot roll again.");
    return;
  }
  // The mark is set only when a warning was really shown, so pressing again rolls. Rolling and
  // scoring share it, which limits a turn to one warning; scoring clears it for the next turn.
  if (TryShowWarningWhenRolling()) {
    hasSeenAreYouSureWarningThisTurn = true;
    return;
  }
  if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance()) {
    audio->PlayRollButtonSound(GetPlayerRollsRemaining());
  }
  // With all dice held there is nothing to roll, so the press ends in a text and uses up no roll.
  if (AreAllDiceHeld(HUMAN)) {
    ShowSituationalHint(DESELECT_DICE_TEXT);
    return;
  }
  EndAllHints();
  // Read before the move touches the model and passed on to the board with the roll sequence.
  const int32_t previousTotal = Scoring_Roll_Mere::GetTotalScore(human);
  Move_Roll_Mere_Game move;
  move.moveType = RollmereMoveType::Roll;
  move.SetDiceToHold(human->hand);
  move.allowMulligans = true;
  move.mulliganPercentage = mulliganPercentage;
  move.mulliganRolls = mulliganRolls;
  Container_Roll_Mere_Game* board = Board();
  if (board) board->EndUpperBonusScorePreview();
  std::vector<int32_t> scripted;
  // In a first match the script may name the dice to be rolled. Without an entry for this turn and
  // roll the move keeps its default, and the roll is an ordinary one.
  if (TryGetScriptedRollsIfAny(scripted)) move.customDiceValues = scripted;
  // The platform is given the dice from both sides of the roll, so one list must be taken before
  // the move is applied and one after.
  const auto before = GetDiceInfos();
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(human, &move, false);
  const auto after = GetDiceInfos();
  if (yachtGame_) yachtGame_->OnRollDice(before, after);
  ++totalNumberOfTimesDiceRolled;
  // Logged after the move, so the record holds the sides that came up and the roll index that
  // resulted. Those are the figures IsValidReplayedRoll checks later.
  OperationRollLog();
  if (board) {
    board->ResetSelectedScoreSlot();
    board->RefreshPlayerDice();
  }
  // Last: the roll sequence's completion may run at once and select the last open slot.
  StartRollSequence(human, previousTotal);
}

// Starts an advertisement for one extra roll but grants nothing yet. The conditions are tested up
// front, so that nobody sits through an advertisement for a roll that held dice or the free-roll
// limit would then refuse.
void Logic_Roll_Mere_Game::OnAdRollButtonPressed() {
  // The free roll stays out of a replayed match like every other input.
  if (IsReplay()) return;
  Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || !IsGameInProgress()) return;
  if (!IsAtMaxRolls(HUMAN)) {
    KVX::KVXLogger::LogError("rolls is not in max index.");
    return;
  }
  if (human->freeRollIndex >= human->gameRules()->maxFreeRolls()) {
    KVX::KVXLogger::LogError("user has free rolls already!");
    return;
  }
  if (AreAllDiceHeld(HUMAN)) {
    ShowSituationalHint(DESELECT_DICE_TEXT);
    return;
  }
  // Raised before the task starts and lowered by the task once the advertisement returns. The two
  // calls belong together: left raised, the state would outlast the advertisement.
  if (auto* continueGame = Corvel::Game::Object_Continue_Game::Instance())
    continueGame->ReadyForAds(true);
  eng::task::Forget(RunFreeRollAdvertisement(eng::ObjPtr<Logic_Roll_Mere_Game>(this)));
}

// The advertisement interrupts the game, so the continue-game object must not open its pause
// popup meanwhile. The roll is granted once the interstitial's task returns, whatever it
// answered. The task holds the driver by its liveness handle: it may be gone by then.
eng::task::Task<void> Logic_Roll_Mere_Game::RunFreeRollAdvertisement(
    eng::ObjPtr<Logic_Roll_Mere_Game> self) {
  co_await eng::task::NextFrame();
  co_await Corvel::Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(
      Corvel::Plugins::AdPlacement::free_roll_dice);
  if (auto* continueGame = Corvel::Game::Object_Continue_Game::Instance()) {
    continueGame->ReadyForAds(false);
    continueGame->OnResume();
  }
  if (Logic_Roll_Mere_Game* driver = self.Get()) driver->GrantFreeRoll();
}

// Gives a roll back by lowering rollIndex and leaving the limit alone: at 3 of 3 it becomes 2, so
// OnRollButtonPressed accepts one more. freeRollIndex counts the grants and is what stops them at
// maxFreeRolls. The model is tested again because the match may have gone during the
// advertisement.
void Logic_Roll_Mere_Game::GrantFreeRoll() {
  Model_Roll_Mere_Game* model = humanGameModel();
  if (model == nullptr) return;
  model->rollIndex = std::max(0, model->rollIndex - 1);
  ++model->freeRollIndex;
  if (Container_Roll_Mere_Game* board = Board()) {
    board->IsFreeRoll(false);
    board->RefreshRollCounter();
    board->RefreshPlayerDiceInteractability();
  }
}

// ---- slots ----

void Logic_Roll_Mere_Game::SelectSlot(int32_t index, bool live) {
  // Marks a slot on the board with the score it would give; nothing is saved until the score
  // button. A live selection also refreshes the other cells, shows the values the wilds take and
  // plays a sound, while a replay only marks the cell.
  Model_Roll_Mere_Game* human = humanGameModel();
  Container_Roll_Mere_Game* board = Board();
  if (human == nullptr || board == nullptr) return;
  const T type = GetSlotTypeFromSlotIndex(index);
  const bool scratch = ShouldShowScratchWarning(index);
  // GetScore fills this while working out the score. The wild values in it belong to this slot
  // type, so another slot may show the same wilds differently.
  HandValues values;
  const int32_t score = Scoring_Roll_Mere::GetScore(human, type, values);
  if (live) board->RefreshPlayerScoreCardCells();
  board->SetPlayerCellSelected(index, score, human->IsWaitingForPlayerToScoreJokerBonus(),
                               human->IsWaitingForPlayerToScoreFirstQuintzo(), scratch);
  if (live) {
    board->CollapseWildVisuals(human->hand, values.collapsedWildValues, true, true);
    if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance()) {
      audio->PlayScorecardCellSelectedSound(score, human->IsHandQuintzo(),
                                            human->IsWaitingForPlayerToScoreJokerBonus());
    }
  }
}

// A click has three outcomes: before the first roll it only points to the roll button, on another
// open slot it selects that slot, and on the selected slot it takes the selection back. Other
// clicks change nothing on the card.
void Logic_Roll_Mere_Game::OnScorecardSlotClicked(int32_t argSlotIndex) {
  if (IsReplay() || !IsGameInProgress()) return;
  if (argSlotIndex == 13 || argSlotIndex == 14) hintManager->CheckForRedNumberHint();
  Model_Roll_Mere_Game* human = humanGameModel();
  Container_Roll_Mere_Game* board = Board();
  if (human == nullptr) return;
  if (ActiveTurnState == TurnState::PlayerActiveTurn && human->rollIndex == 0) {
    if (board) board->ShowHintOnRollButton();
    OperationScoreSlotLog(argSlotIndex);
    return;
  }
  const int32_t selected = currentSelectedSlotIndex();
  if (ActiveTurnState == TurnState::PlayerActiveTurn && IsValidSlotIndex(argSlotIndex) &&
      argSlotIndex != selected && human->hand.IsValid() &&
      human->IsOpenForScoring(GetSlotTypeFromSlotIndex(argSlotIndex))) {
    SelectSlot(argSlotIndex, true);
  } else if (argSlotIndex == selected && selected != -1) {
    // With the last turn's rolls used up the selection cannot be taken back, which keeps the one
    // made by TrySelectLastRemainingSlot. This click is not logged either.
    if (PlayerIsLastTurnNoMoreRolls()) return;
    if (board) {
      board->RefreshPlayerScoreCardCells();
      board->ResetSelectedScoreSlot();
      board->EndUpperBonusScorePreview();
      board->RefreshPlayerDice();
    }
    PlaySound(&Hooks_Roll_Mere_Audio::scorecardCellDeselectedSound);
  }
  // Clicks that changed nothing are logged too, so a record may name a filled slot.
  // ReplayScoreSlot expects that and passes over them.
  OperationScoreSlotLog(argSlotIndex);
}

// On the last turn, with the rolls used up and one slot open, the choice is forced, so the driver
// makes it as an ordinary click with sound and record. In a replay OnScorecardSlotClicked ignores
// that click, and the logged one selects the slot.
void Logic_Roll_Mere_Game::TrySelectLastRemainingSlot() {
  if (!PlayerIsLastTurnNoMoreRolls()) return;
  const auto open = GetEmptySlotIndices(HUMAN);
  if (open.size() == 1 && open[0] != currentSelectedSlotIndex()) OnScorecardSlotClicked(open[0]);
}

// ---- scoring ----

void Logic_Roll_Mere_Game::OnScoreButtonPressed() {
  // Scores the selected slot and, if nothing stands against it, plays the opponent's turn in the
  // model at once, while the player's own animation may still be running. The record is added
  // after both.
  if (IsReplay()) return;
  Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || !human->hand.IsValid() || !IsGameInProgress()) return;
  const int32_t index = currentSelectedSlotIndex();
  // With no slot selected the press is answered by a hint to the best slot and scores nothing.
  if (index == -1) {
    hintManager->PerformBestScoreHint();
    return;
  }
  if (TryShowWarningWhenScoring()) {
    hasSeenAreYouSureWarningThisTurn = true;
    return;
  }
  hasSeenAreYouSureWarningThisTurn = false;
  // The upper section is read on both sides of the move. If the move carried it over the bonus
  // minimum, the opponent's animation gets the slow-turn delay.
  const int32_t oldUpper = Scoring_Roll_Mere::GetUpperSectionScore(human);
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  ScoreSelectedSlot(index, false);
  if (!self.IsAlive()) return;
  const int32_t newUpper = Scoring_Roll_Mere::GetUpperSectionScore(humanGameModel());
  // A checkpoint puts the opponent's turn off until OnCheckpointAdShown, a completed match needs
  // none, and a match without an opponent has none.
  if (!incomingCheckpoint && !IsGameComplete() && !IsNoOpponentDeal()) {
    const bool crossed = Scoring_Roll_Mere::HitUpperBonusThreshold(
        human->gameRules()->UPPER_SECTION_BONUS_MINIMUM(), oldUpper, newUpper);
    PerformOpponentPlayerTurn(
        false, crossed ? Timings().opponentSlowTurnDelay : Timings().opponentTurnDelay);
    if (!self.IsAlive()) return;
  }
  OperationScoreSlotSureLog(index);
}

// Shared by the score button and the replay. isReplay keeps the statistics and the report to the
// platform out, while the model change, the sound and the animation stay the same. Callers must
// have made sure of a human model and a usable slot index, since neither is tested here.
void Logic_Roll_Mere_Game::ScoreSelectedSlot(int32_t index, bool isReplay) {
  Model_Roll_Mere_Game* human = humanGameModel();
  Container_Roll_Mere_Game* board = Board();
  // The dice are released before the hand is copied into the move, so scoredHand holds no held
  // die.
  for (YachtDie& die : human->hand.dice) die.held = false;
  if (board) {
    board->RefreshPlayerDice();
    board->SetScoreButtonInteractable(false);
  }
  const T type = GetSlotTypeFromSlotIndex(index);
  Move_Roll_Mere_Game move;
  move.moveType = RollmereMoveType::SaveScoreToSlot;
  move.slotTypeToScore = type;
  move.slotIndexToScore = human->GetIndexFromSlotType(type);
  move.scoredHand = human->hand;
  HandValues values;
  // Worked out while the slot is still open, before ApplyMoveToGameModel fills it. The details in
  // values go into the move too, so the animation need not score the hand again.
  move.scoreToSave = Scoring_Roll_Mere::GetScore(human, type, values);
  move.collapsedWildValues = values.collapsedWildValues;
  move.meetsHandRequirements = values.meetsHandRequirements;
  move.sumOfPlusDice = values.sumOfPlusDice;
  if (board) board->CollapseWildVisuals(move.scoredHand, move.collapsedWildValues, true, false);
  if (!isReplay) {
    // Both parts are needed: the Quintzo slot can be filled with a hand that is no quintzo, and
    // that must not count.
    if (type == T::Quintzo && human->IsHandQuintzo())
      Statistics_Roll_Mere::instance().UpdateQuintzoStatistics();
  }
  // A replayed score sounds as the live one did.
  PlaySound(move.scoreToSave < 1 ? &Hooks_Roll_Mere_Audio::scoreButtonNoScoreSound
                                 : &Hooks_Roll_Mere_Audio::scoreButtonScoreSound);

  // The bonus test stays true once the bonus is earned, so only the change from false to true
  // marks the move that earned it. OnPlayerEndTurnComplete then uses the extended pause before the
  // next turn.
  const bool hadBonus = Scoring_Roll_Mere::HasGotUpperSectionBonus(human);
  const int32_t oldUpper = Scoring_Roll_Mere::GetUpperSectionScore(human);
  const int32_t oldTotal = Scoring_Roll_Mere::GetTotalScore(human);
  if (!isReplay && move.scoreToSave > 0 && yachtGame_)
    yachtGame_->OnScoreToSave(move.scoreToSave, rt::ToString(type));
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(human, &move, isReplay);
  moveAchievedUpperBonus_ = !hadBonus && Scoring_Roll_Mere::HasGotUpperSectionBonus(human);
  if (moveAchievedUpperBonus_ && !isReplay)
    Statistics_Roll_Mere::instance().UpdateUpperBonusStatistics();

  const int32_t newUpper = Scoring_Roll_Mere::GetUpperSectionScore(human);
  const int32_t newTotal = Scoring_Roll_Mere::GetTotalScore(human);
  // Asked after the move, since IsCheckpoint looks up the turn index as the move left it.
  // OnScoreButtonPressed reads the answer when this method returns, to decide whether the opponent
  // moves now.
  incomingCheckpoint = IsCheckpoint();
  // This mark is saved with the game, so a resumed match still knows that a spin is owed.
  // OnCheckpointDismissed clears it.
  if (activeGameState_.gameType == GameType::Plus && incomingCheckpoint) isPendingWheelSpin = true;

  ActiveTurnState = TurnState::PlayerAnimation;
  if (Manager_Roll_Mere_UI* ui = UI()) ui->SetToolbarHintButtonInteractable(false);
  const bool lastTurn = PlayerCompletedLastTurn();
  if (board) {
    // The model already holds the new state, so the figures from before the move must travel with
    // the animation, or the board would have nothing to count up from.
    Args_Roll_Mere_Turn_Animation args;
    args.move = move;
    args.isLastTurn = lastTurn;
    args.rules = human->gameRules();
    args.oldUpperBonusProgress = oldUpper;
    args.newUpperBonusProgress = newUpper;
    args.oldTotalScore = oldTotal;
    args.newTotalScore = newTotal;
    args.turnsTillNextWheelspin = GetTurnsTillNextWheelspin();
    const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
    // Repeats the state set above, so that it holds both from the press on and from the moment the
    // board really begins.
    args.OnBegan = [self] {
      Logic_Roll_Mere_Game* driver = self.Get();
      if (driver == nullptr) return;
      driver->EndAllHints();
      driver->ActiveTurnState = TurnState::PlayerAnimation;
      if (Manager_Roll_Mere_UI* ui = driver->UI()) ui->SetToolbarHintButtonInteractable(false);
      if (Container_Roll_Mere_Game* b = driver->Board()) {
        b->RefreshRollCounter();
        b->ResetSelectedScoreSlot();
      }
    };
    args.OnComplete = [self](bool isLastTurn) {
      if (Logic_Roll_Mere_Game* driver = self.Get()) driver->OnPlayerEndTurnComplete(isLastTurn);
    };
    board->BeginPlayerEndTurnTween(std::move(args));
  }
  // The buttons stay off through the end of the match; HandleEndOfGameSequenceCompleted switches
  // them on again.
  if (lastTurn) {
    if (Manager_Roll_Mere_UI* ui = UI()) ui->SetHUDButtonsInteractable(false);
  }
}

// Chooses what follows the player's scoring. The board's flag is ignored and the match is asked
// afresh, because the opponent's turn may have been played in the model since the animation was
// started. A match that is neither complete nor in progress was dropped meanwhile.
void Logic_Roll_Mere_Game::OnPlayerEndTurnComplete(bool) {
  const bool complete = IsGameComplete();
  if (!complete && !IsGameInProgress()) return;
  if (ShouldShowHowToFlushPopup()) {
    if (Manager_Roll_Mere_UI* ui = UI()) ui->ShowHowToFlushPopup();
    hintManager->hasSeenRedNumberHint = true;
  }
  // The player's animation ends the match only when the opponent went first or there is none. When
  // the player went first, the opponent's last animation calls HandleGameComplete instead.
  if (complete && (!humanPlayerGoesFirst || IsNoOpponentDeal())) {
    HandleGameComplete();
    return;
  }
  // The next turn is then started by HandleCheckpointComplete and not by the timer below.
  if (incomingCheckpoint) {
    HandleCheckpointStarted();
    return;
  }
  if (complete) return;
  BeginPlayerTurnCooldownTimer(moveAchievedUpperBonus_ ? Timings().playerExtendedTurnCooldownTime
                               : IsNoOpponentDeal()    ? Timings().playerNoOpponentTurnCooldownTime
                                                       : Timings().playerNormalTurnCooldownTime);
}

// ---- the opponent ----

Base_Roll_Mere_Bot* Logic_Roll_Mere_Game::DecidingBot() const {
  // The fallback bot plays when the player qualifies for it and one exists; otherwise the regular
  // bot does, which may be null. This is asked anew for each turn, so the bot can change in the
  // middle of a match.
  Manager_Roll_Mere_Bot* bots = Manager_Roll_Mere_Bot::instance().Get();
  if (bots == nullptr) return nullptr;
  if (QualifiesForFallbackBot() && bots->currFallbackOpponentBot)
    return bots->currFallbackOpponentBot.get();
  return bots->currOpponentBot.get();
}

// The player qualifies when behind in total and with enough slots scored as 0; a tie does not
// qualify. BonusQuintzo is left out of the count, and so are the Plus-only slots in a Standard
// match, because the player could not have scratched them.
bool Logic_Roll_Mere_Game::QualifiesForFallbackBot() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  const Model_Roll_Mere_Game* opponent = opponentGameModel();
  if (human == nullptr || opponent == nullptr) return false;
  int32_t scratched = 0;
  for (const auto& entry : human->allScoreSlots) {
    if (entry.slotType == T::BonusQuintzo) continue;
    if (human->gameType == GameType::Standard &&
        Model_Roll_Mere_Game::IsPlusModeOnlySlotType(entry.slotType))
      continue;
    if (!Model_Roll_Mere_Game::ActiveSlotTypeForLeagueID(2001012, entry.slotType)) continue;
    if (entry.slot.scoredValue == 0) ++scratched;
  }
  const int32_t minimum = human->gameType == GameType::Plus ? minNumberScratchedSlotsPlus
                                                            : minNumberScratchedSlotsStandard;
  return Scoring_Roll_Mere::GetTotalScore(human) < Scoring_Roll_Mere::GetTotalScore(opponent) &&
         scratched >= minimum;
}

// Plays the opponent's whole turn in the model at once and hands the board the difference to
// animate. The scores are therefore final before the animation begins, and cancelling it loses no
// points.
void Logic_Roll_Mere_Game::PerformOpponentPlayerTurn(bool argIsShortened,
                                                     float argTurnAnimationDelay) {
  // Without an opponent this call still has one task: ending a match whose card is complete.
  if (IsNoOpponentDeal()) {
    if (IsGameComplete()) HandleGameComplete();
    return;
  }
  Model_Roll_Mere_Game* opponent = opponentGameModel();
  if (opponent == nullptr) return;
  if (Logic_Roll_Mere_Game_Model::IsGameComplete(opponent, *opponent->gameRules())) return;
  Base_Roll_Mere_Bot* bot = DecidingBot();
  if (bot == nullptr) {
    KVX::KVXLogger::LogError("PerformOpponentPlayerTurn: no opponent bot");
    return;
  }
  // These four figures are the old side of the animation, so they must be read before the bot
  // plays. lastSlotScored is a slot type, and one is taken off below to get an index: type 5 gives
  // 4, and type 0 gives -1, the value a fresh Args_Roll_Mere_Turn_Animation holds.
  const int32_t lastSlot = static_cast<int32_t>(opponent->lastSlotScored());
  const int32_t oldTotal = Scoring_Roll_Mere::GetTotalScore(opponent);
  const int32_t oldUpper = Scoring_Roll_Mere::GetUpperSectionScore(opponent);
  const int32_t oldBonus = opponent->GetNumBonusQuintzos();
  std::vector<std::vector<int32_t>> noScript;
  const auto moves =
      Logic_Roll_Mere_Game_Model::RunGameUntilScoreSaved(*opponent, *bot, false, &noScript);
  // An empty list gives the default move, which is no move.
  const Move_Roll_Mere_Game last = KVX::ListExtensions::GetLastOrDefault(moves);
  // Only a real move replaces opponentLastMove, which is also what the animation below is given.
  if (last.moveType != RollmereMoveType::Invalid) {
    opponentLastMove = last;
    eng::Log::Info("opponentLastMove:" + rt::ToString(last.slotTypeToScore));
  }
  for (YachtDie& die : opponent->hand.dice) die.held = false;
  Container_Roll_Mere_Game* board = Board();
  if (board == nullptr) return;
  Args_Roll_Mere_Turn_Animation args;
  args.turnDelay = argTurnAnimationDelay;
  args.shortened = argIsShortened;
  // True only if this turn completes the match, which takes a player who went first; otherwise the
  // player's own last animation ends it. While an end sequence is playing, the end is already
  // being dealt with.
  args.isLastTurn = IsGameComplete() && humanPlayerGoesFirst && !IsEndOfGameSequencePlaying();
  if (opponentLastMove) args.move = *opponentLastMove;
  args.lastScoreSlotIndex = lastSlot - 1;
  args.oldUpperBonusProgress = oldUpper;
  args.newUpperBonusProgress = Scoring_Roll_Mere::GetUpperSectionScore(opponent);
  args.oldTotalScore = oldTotal;
  args.newTotalScore = Scoring_Roll_Mere::GetTotalScore(opponent);
  args.oldBonusQuintzos = oldBonus;
  args.newBonusQuintzos = opponent->GetNumBonusQuintzos();
  args.turnsTillNextWheelspin = GetTurnsTillNextWheelspin();
  args.rules = opponent->gameRules();
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  args.OnComplete = [self](bool isLastTurn) {
    Logic_Roll_Mere_Game* driver = self.Get();
    if (driver != nullptr && isLastTurn) driver->HandleGameComplete();
  };
  board->BeginOpponentTurnTween(std::move(args));
}

// Used after a checkpoint and on resume, where the opponent's turn has to be caught up before the
// player goes on.
void Logic_Roll_Mere_Game::PerformShortenedOpponentPlayerTurn() {
  PerformOpponentPlayerTurn(true, Timings().opponentAfterDiceCustomizationTurnDelay);
}

// ---- the end ----

void Logic_Roll_Mere_Game::HandleGameComplete() {
  // Once per match, however many animations end on the last turn.
  if (gameCompleteHandled_) return;
  gameCompleteHandled_ = true;
  CancelPlayerTurnCooldownTimer();
  ActiveTurnState = TurnState::None;
  hasCompletedGameThisSession = true;
  previousGameType = activeGameState_.gameType;
  // Read once and used for the league, the experience and the platform, so all three judge the
  // match by the same totals.
  const int32_t humanTotal = Scoring_Roll_Mere::GetTotalScore(humanGameModel());
  const int32_t opponentTotal = Scoring_Roll_Mere::GetTotalScore(opponentGameModel());
  Manager_Roll_Mere_Leagues* leagues = Manager_Roll_Mere_Leagues::gameInstance();
  if (leagues != nullptr && ZVM::Leagues::Manager_ZVM_Leagues::IsLeaguesEnabled()) {
    if (leagues->activeLeaguesPlayers.size() > 1)
      mostRecentLeaguesOpponentPlayedIndex = leagues->activeLeaguesPlayers[1].uniqueId;
    leagues->HandleGameComplete();
    // A tie is a league loss.
    lastLeaguesResultWasWin = opponentTotal < humanTotal;
    lastLeaguesResultWasWin ? leagues->OnLeaguesGameWon() : leagues->OnLeaguesGameLost();
    hasLeaguesPointsBeenAwardedFromLastGame = true;
  }
  std::optional<ZVM::Progression::Result_ZVM_Game_Won_Exp> progressionResult;
  if (!IsReplay()) {
    Statistics_Roll_Mere::instance().UpdateGameCompleteStatistics();
    // The match's experience is applied now; the end of the match's steps show it.
    Manager_Roll_Mere_Progression* progression = Manager_Roll_Mere_Progression::gameInstance();
    if (progression != nullptr &&
        ZVM::Progression::Manager_ZVM_Progression::IsProgressionEnabled()) {
      progressionResult = progression->AddExpForGameWon(humanTotal, activeGameState_.gameType);
    }
  }
  EndAllHints();
  // The screens' handlers may destroy this driver: each step asks whether it is still here.
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  if (Manager_Roll_Mere_UI* ui = UI()) {
    ui->HandleGameComplete();
    if (!self.IsAlive()) return;
    ui->SetHUDButtonsInteractable(false);
    if (!self.IsAlive()) return;
    ui->UpdatePlayMenu();
    if (!self.IsAlive()) return;
  }
  if (Container_Roll_Mere_Game* board = Board()) board->RefreshRollCounter();
  if (!self.IsAlive()) return;
  if (Container_Roll_Mere_Game* board = Board()) board->PlayGameEndEmotes(IsPlayerWinner());
  if (!self.IsAlive()) return;
  // The screens queued the end of the match's steps while handling it; the experience
  // steps follow them.
  if (progressionResult) endOfGameSequenceQueue.Enqueue(GetProgressionSequences(progressionResult));
  // There are three cases. Steps are queued and idle: they begin, and their end opens the results.
  // Nothing is queued: the results open at once. A sequence is already playing: it is left alone.
  if (endOfGameSequenceQueue.Length() > 0 && !endOfGameSequenceQueue.IsSequencePlaying()) {
    endOfGameSequenceQueue.BeginSequences([self] {
      if (Logic_Roll_Mere_Game* driver = self.Get()) driver->HandleEndOfGameSequenceCompleted();
    });
    if (!self.IsAlive()) return;
  } else if (!endOfGameSequenceQueue.IsSequencePlaying()) {
    // Nothing to play at the end of this match: its end is complete at once, and the results
    // screen opens as it would after the steps.
    HandleEndOfGameSequenceCompleted();
    if (!self.IsAlive()) return;
  }
  // Last: the platform's game may end the session (and this driver) from here. A replayed
  // match reports nothing. The platform's game keeps the end at once, so it stands in the
  // game saved to continue should the player leave now. When the leagues hub stands, the
  // platform is told (and shows its score popup) once the player has gone through the results
  // and the hub (HandOverMatchEndToPlatform): the popup would otherwise cover them.
  if (yachtGame_ && !IsReplay()) {
    // Stored on both paths, because HandOverMatchEndToPlatform delivers only what is pending.
    platformEndPending_ = humanTotal;
    const auto& leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance();
    // Each part of the way through the hub must stand. If one is missing, the player would never
    // pass through the hub and the end would stay pending, so it is handed over right here.
    const bool hubRoad = IsPlatformMatch() && leagues && leagues->uiManager &&
                         leagues->uiManager->leaguesHubController;
    if (hubRoad) {
      yachtGame_->RecordGameComplete();
    } else {
      HandOverMatchEndToPlatform();
    }
  }
}

// ---- warnings ----

bool Logic_Roll_Mere_Game::TryShowWarningWhenRolling() {
  // Warns before a roll that could break a hand worth scoring. The first fit in the order quintzo,
  // straights, full house, flushes decides the popup, and the small and large forms share one.
  // Before the first roll of a turn there is no hand to lose and so no warning.
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (neverShowAreYouSureWarnings || hasSeenAreYouSureWarningThisTurn || human == nullptr ||
      human->rollIndex < 1) {
    return false;
  }
  std::optional<T> kind;
  // This test needs no selection. The others go through ShouldShowRollWarningForScoreSlot, which
  // warns only when the slot in question is the selected one.
  if (human->IsHandQuintzo() && human->IsOpenForScoring(T::Quintzo)) {
    kind = T::Quintzo;
  } else if (ShouldShowRollWarningForScoreSlot(T::SmallStraight) ||
             ShouldShowRollWarningForScoreSlot(T::LargeStraight)) {
    kind = T::SmallStraight;
  } else if (ShouldShowRollWarningForScoreSlot(T::FullHouse)) {
    kind = T::FullHouse;
  } else if (ShouldShowRollWarningForScoreSlot(T::SmallFlush) ||
             ShouldShowRollWarningForScoreSlot(T::LargeFlush)) {
    kind = T::SmallFlush;
  }
  if (!kind) return false;
  if (Manager_Roll_Mere_UI* ui = UI()) ui->ShowWarningPopup(*kind);
  return true;
}

// Accepts only types whose numbers lie between FullHouse and Quintzo. The slot must be open,
// selected and scoring with the present hand. Two special cases then withdraw the warning when the
// held dice alone keep the smaller hand.
bool Logic_Roll_Mere_Game::ShouldShowRollWarningForScoreSlot(T type) const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  const int32_t value = static_cast<int32_t>(type);
  if (human == nullptr || value < static_cast<int32_t>(T::FullHouse) ||
      value > static_cast<int32_t>(T::Quintzo) || !human->IsOpenForScoring(type)) {
    return false;
  }
  if (currentSelectedSlotIndex() != GetSlotIndexFromSlotType(type) || !human->WouldScore(type))
    return false;
  if (type == T::SmallStraight && CheckSmallStraightSpecialCase()) return false;
  if (type == T::SmallFlush && CheckSmallFlushSpecialCase()) return false;
  return true;
}

// True when four held dice form a run and the large straight is open but not yet made: rolling the
// fifth die cannot lose the small straight. Held 2, 3, 4, 5 pass; 2, 3, 3, 4 fail, since 3 is not
// 3 + 1. A die with several values counts by its highest.
bool Logic_Roll_Mere_Game::CheckSmallStraightSpecialCase() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || !human->IsOpenForScoring(T::LargeStraight) ||
      human->WouldScore(T::LargeStraight))
    return false;
  std::vector<int32_t> held;
  for (const YachtDie& die : human->hand.dice) {
    if (die.held) held.push_back(Scoring_Roll_Mere::GetHighestValue(die));
  }
  // Five held dice leave nothing to roll, and with three the run could break, so exactly four
  // count.
  if (held.size() != 4) return false;
  // The neighbour test below needs ascending order, and dice lie in any: 5, 3, 2, 4 becomes 2, 3,
  // 4, 5.
  std::sort(held.begin(), held.end());
  for (std::size_t i = 1; i < held.size(); ++i) {
    if (held[i] != held[i - 1] + 1) return false;
  }
  return true;
}

// The same rule for flushes, which exist only in a Plus match: exactly four red dice are held and
// the large flush is open but not yet made, so the free die can only improve the hand.
bool Logic_Roll_Mere_Game::CheckSmallFlushSpecialCase() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || human->gameType != GameType::Plus ||
      !human->IsOpenForScoring(T::LargeFlush) || human->WouldScore(T::LargeFlush)) {
    return false;
  }
  int32_t heldRed = 0;
  for (const YachtDie& die : human->hand.dice) {
    if (die.held && die.GetCurrentFace().suit == RollmereSuit::Red) ++heldRed;
  }
  return heldRed == 4;
}

bool Logic_Roll_Mere_Game::TryShowWarningWhenScoring() {
  // Warns when another open slot would pay more than the selected one. When several fit, the order
  // decides the popup: flushes, quintzo, straights, full house. The number given with each type is
  // the bound that a Standard match holds the chosen score against.
  if (neverShowAreYouSureWarnings || hasSeenAreYouSureWarningThisTurn ||
      humanGameModel() == nullptr)
    return false;
  std::optional<T> kind;
  if (ShouldShowScoringWarningForScoreSlot(T::SmallFlush, 60) ||
      ShouldShowScoringWarningForScoreSlot(T::LargeFlush, 70)) {
    kind = T::SmallFlush;
  } else if (ShouldShowScoringWarningForScoreSlot(T::Quintzo, 50)) {
    kind = T::Quintzo;
  } else if (ShouldShowScoringWarningForScoreSlot(T::SmallStraight, 30) ||
             ShouldShowScoringWarningForScoreSlot(T::LargeStraight, 40)) {
    kind = T::SmallStraight;
  } else if (ShouldShowScoringWarningForScoreSlot(T::FullHouse, 25)) {
    kind = T::FullHouse;
  }
  if (!kind) return false;
  if (Manager_Roll_Mere_UI* ui = UI()) ui->ShowWarningPopup(*kind);
  return true;
}

// Weighs the selected slot against type as an alternative. In a Standard match the choice must be
// below both the alternative's score and argMinScore: with a full house worth 25 and a bound of
// 25, a choice of 12 warns and one of 26 does not. In a Plus match only a choice worth 0 warns.
bool Logic_Roll_Mere_Game::ShouldShowScoringWarningForScoreSlot(T type, int32_t argMinScore) const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  const int32_t value = static_cast<int32_t>(type);
  if (human == nullptr || value < static_cast<int32_t>(T::FullHouse) ||
      value > static_cast<int32_t>(T::Quintzo) || !human->IsOpenForScoring(type)) {
    return false;
  }
  const int32_t selected = currentSelectedSlotIndex();
  if (!IsValidSlotIndex(selected)) return false;
  const T selectedType = GetSlotTypeFromSlotIndex(selected);
  const int32_t scoreT = Scoring_Roll_Mere::GetScore(human, type);
  int32_t chosen = Scoring_Roll_Mere::GetScore(human, selectedType);
  // The upper bonus counts as part of the choice, so a low upper slot that completes the bonus is
  // judged by the sum of both.
  if (Scoring_Roll_Mere::WouldHitUpperSectionBonus(human, selectedType)) {
    chosen += human->gameRules()->UPPER_SECTION_BONUS_SCORE();
  }
  if (human->gameType == GameType::Plus) {
    return chosen < scoreT && selectedType != type && chosen == 0 && argMinScore > 0;
  }
  return selectedType != type && chosen < scoreT && chosen < argMinScore;
}

// Warns of a choice worth 0 while an open slot among types 1 to 16 is worth more than the
// threshold. The loop can return at the first such slot, because from there the answer depends
// only on the clicked one.
bool Logic_Roll_Mere_Game::ShouldShowScratchWarning(int32_t argSlotIndex) const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return false;
  const int32_t threshold = human->gameType == GameType::Plus
                                ? PLUS_SCRATCH_WARNING_SCORE_THRESHOLD
                                : DEFAULT_SCRATCH_WARNING_SCORE_THRESHOLD;
  for (int32_t type = 1; type <= 16; ++type) {
    const T slot = static_cast<T>(type);
    if (human->IsOpenForScoring(slot) && Scoring_Roll_Mere::GetScore(human, slot) > threshold) {
      return Scoring_Roll_Mere::GetScore(human, GetSlotTypeFromSlotIndex(argSlotIndex)) == 0;
    }
  }
  return false;
}

// ---- checkpoints ----

bool Logic_Roll_Mere_Game::IsCheckpoint() {
  // A checkpoint is due when the human's turn index is in the list of the game type. If the
  // opponent goes first, both must also have finished the same number of turns, so that the round
  // is complete. The method is not const, because the spin test below sorts the list.
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return false;
  const auto& list = activeGameState_.gameType == GameType::Plus ? currentPlusCheckpointTurnNumbers
                                                                 : currentCheckpointTurnNumbers;
  const Model_Roll_Mere_Game* opponent = opponentGameModel();
  const bool level = opponent != nullptr && opponent->turnIndex == human->turnIndex;
  const bool due = std::find(list.begin(), list.end(), human->turnIndex) != list.end() &&
                   (humanPlayerGoesFirst || level);
  if (!due) return false;
  // Without an opponent there are no two scores to show, so the checkpoint counts only for the
  // wheel: a spin is due, a result has not been kept yet, or faces have not been placed yet.
  if (IsNoOpponentDeal() && !IsWaitingForWheelSpin() &&
      activeGameState_.currentWheelSpinIndex == -1 &&
      activeGameState_.currentFacesToApply.empty()) {
    return false;
  }
  // Agrees with GetExpectedSpinCountForTurnIndex, which passes over a 0 entry in the first Plus
  // match.
  if (IsFTUEPlusDeal() && human->turnIndex == 0) return false;
  return true;
}

// Finds a list that lacks the entry 0 although a turn has been finished. One spin is then added to
// the expected count, so the list counts like one that starts with 0. The first Plus match is left
// out, as its 0 entry does not count either.
bool Logic_Roll_Mere_Game::IsMigrationCase(const std::vector<int32_t>& list, int32_t turnIndex,
                                           bool) const {
  return turnIndex >= 1 && !IsFTUEPlusDeal() &&
         std::find(list.begin(), list.end(), 0) == list.end();
}

// The number of spins that should have been made by this turn. With {3, 6, 9} at turn 4 the
// missing 0 adds 1, entry 3 adds 1 and entry 6 ends the loop, which gives 2; {0, 3, 6, 9} gives 2
// as well. In the first Plus match both lists give 1.
int32_t Logic_Roll_Mere_Game::GetExpectedSpinCountForTurnIndex(int32_t playerTurnIndex) {
  auto& list = activeGameState_.gameType == GameType::Plus ? currentPlusCheckpointTurnNumbers
                                                           : currentCheckpointTurnNumbers;
  // The break below relies on ascending order. This sorts the member list itself, which is why
  // this method and those that call it are not const.
  std::sort(list.begin(), list.end());
  int32_t count = IsMigrationCase(list, playerTurnIndex, IsFTUEDeal()) ? 1 : 0;
  for (int32_t value : list) {
    if (value == 0 && IsFTUEPlusDeal()) continue;
    if (value > playerTurnIndex) break;
    ++count;
  }
  return count;
}

// A spin is due when fewer were made than expected and no result is waiting. currentWheelSpinIndex
// holds a result from ApplySpinResults until OnWheelResultsKeep sets it back to -1. A Standard
// match has no wheel and never waits.
bool Logic_Roll_Mere_Game::IsWaitingForWheelSpin() {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || activeGameState_.gameType == GameType::Standard) return false;
  return activeGameState_.currentWheelSpinCount <
             GetExpectedSpinCountForTurnIndex(human->turnIndex) &&
         activeGameState_.currentWheelSpinIndex == -1;
}

// Finds the smallest entry above value, in a list of any order: {9, 3, 6} with 4 gives 6. With no
// larger entry the answer is 0.
int32_t Logic_Roll_Mere_Game::GetNextLargest(const std::vector<int32_t>& list, int32_t value) {
  std::optional<int32_t> best;
  for (int32_t entry : list) {
    if (entry > value && (!best || entry < *best)) best = entry;
  }
  return best.value_or(0);
}

// With {3, 6, 9} at turn 4 the answer is 6 - 4 = 2. Past the last entry GetNextLargest gives 0, so
// the result is no longer positive and is not a number of turns.
int32_t Logic_Roll_Mere_Game::GetTurnsTillNextWheelspin() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (activeGameState_.gameType != GameType::Plus || human == nullptr ||
      opponentGameModel() == nullptr)
    return 0;
  // The opening spin is due now and not some turns ahead. The first Plus match has no opening
  // spin, so it counts towards its first entry instead.
  if (human->turnIndex == 0 && !IsFTUEPlusDeal() && activeGameState_.currentWheelSpinCount == 0)
    return 0;
  return GetNextLargest(currentPlusCheckpointTurnNumbers, human->turnIndex) - human->turnIndex;
}

// Only marks the checkpoint. DoUpdate begins its sequence, the end of that shows the popup, and
// dismissing it leads through OnCheckpointAdShown to HandleCheckpointComplete. The flag is up all
// that time, so a second call changes nothing.
void Logic_Roll_Mere_Game::HandleCheckpointStarted() {
  if (checkpointPending || IsCheckpointSequencePlaying()) return;
  checkpointPending = true;
  ActiveTurnState = TurnState::None;
  if (Container_Roll_Mere_Game* board = Board()) board->RefreshGameInfoPanel();
  EndAllHints();
  SaveNow();
}

void Logic_Roll_Mere_Game::HandleCheckpointSequenceCompleted() {
  // Both game types show the scores first: its dismissal goes on with the standard game's
  // checkpoint flow or shows a plus game's spin button.
  if (!checkpointPending) return;
  Manager_Roll_Mere_UI* ui = UI();
  if (ui == nullptr || !ui->checkpointPopupController) return;
  ui->ShowCheckpointPopup();
}

// The owed spin is cleared even if the match has ended meanwhile; the rest needs a match in
// progress. The Dealing state keeps the turn closed until the player's next cooldown has run out.
void Logic_Roll_Mere_Game::OnCheckpointDismissed() {
  isPendingWheelSpin = false;
  if (!IsGameInProgress()) return;
  ActiveTurnState = TurnState::Dealing;
  // No advertisement is shown between checkpoints: both paths go on at once.
  OnCheckpointAdShown();
}

void Logic_Roll_Mere_Game::OnCheckpointAdShown() {
  LockOrientationAfterAdvertisement();
  // The opponent's turn that OnScoreButtonPressed held back for the checkpoint is played first;
  // then the flags are cleared and the player's cooldown starts. The action may capture this,
  // because RunLater drops it when the driver is gone.
  RunLater(0.1f, [this] {
    PerformShortenedOpponentPlayerTurn();
    HandleCheckpointComplete();
  });
}

// The flags must fall together: a leftover checkpointPending would make HandleCheckpointStarted
// refuse the next checkpoint, and a leftover hasCheckpointSequenceStarted would keep DoUpdate from
// beginning it.
void Logic_Roll_Mere_Game::HandleCheckpointComplete() {
  checkpointPending = false;
  hasCheckpointSequenceStarted = false;
  incomingCheckpoint = false;
  EndAllHints();
  hintManager->HandleNewRoundStarted();
  BeginPlayerTurnCooldownTimer(Timings().playerNormalTurnCooldownTime);
  if (Manager_Roll_Mere_UI* ui = UI()) ui->UpdatePlayMenu();
  if (Container_Roll_Mere_Game* board = Board()) board->ShowWheelSpinCountdownButton();
  SaveNow();
}

// The first Plus match gets a wheel of its own, and later ones a wheel for the number of Plus
// games completed. Without a progression the faces stay as they are.
void Logic_Roll_Mere_Game::SetUpWheelValues() {
  if (!wheelProgression) return;
  const int32_t level = Statistics_Roll_Mere::instance().numPlusGamesCompleted;
  currentWheelFaces = (IsFTUEPlusDeal() ? wheelProgression->GenerateFTUEWheel()
                                        : wheelProgression->GenerateWheel(level))
                          .faces;
}

// ---- save and resume ----

void Logic_Roll_Mere_Game::SaveMyData(KVX::KVXIStorageWriter* writer) {
  // Writes under the keys that LoadMyData reads, so a new field needs a line in both and a
  // fallback there for saves that lack it. The turn state and the checkpoint flags are not saved;
  // ResumeGame works out again where the match stands.
  if (writer == nullptr) return;
  activeGameState_.SaveMyData(writer);
  writer->SetBool(HAS_GAME_EVER_BEEN_DEALT, hasGameEverBeenDealt);
  writer->SetInt(TUTORIAL_DRAW_DEAL_INDEX_KEY, tutorialDrawDealIndex);
  writer->SetBool(HAS_LEAGUES_POINTS_BEEN_AWARDED_FROM_LAST_GAME,
                  hasLeaguesPointsBeenAwardedFromLastGame);
  writer->SetInt(TOTAL_NUMBER_OF_TIMES_DICE_ROLLED_KEY, totalNumberOfTimesDiceRolled);
  writer->SetString(LAST_GAME_SCORE_INFO, lastGameScoreInfo);
  writer->SetInt(LAST_GAME_GAME_MODE_KEY, lastGameGameMode);
  writer->SetInt(MOST_RECENT_LEAGUES_OPPONENT_PLAYED_INDEX, mostRecentLeaguesOpponentPlayedIndex);
  // The game types are stored as numbers, so their enumeration values must not change between
  // saves.
  writer->SetInt(DEFAULT_GAME_MODE_KEY, static_cast<int32_t>(defaultGameMode));
  writer->SetInt(PREVIOUS_GAME_MODE_KEY, static_cast<int32_t>(previousGameType));
  writer->SetBool(NEVER_SHOW_ARE_YOU_SURE_WARNING_KEY, neverShowAreYouSureWarnings);
  writer->SetBool(HAS_BEEN_ONBOARDED_FOR_STANDARD_GAME, hasBeenOnboardedForStandardGame);
  writer->SetBool(HAS_BEEN_ONBOARDED_FOR_PLUS_GAME, hasBeenOnboardedForPlusGame);
  writer->SetInt(GAMES_COMPLETED_SINCE_LAST_AD_KEY, currentGamesCompletedSinceLastAd);
  writer->SetBool(HAS_SEEN_MULTIPLY_SCREEN_KEY, hasSeenMultiplyScreen);
  writer->SetBool(HAS_SEEN_DICE_CUSTOMIZATION_SCREEN, hasSeenDiceCustomizationScreen);
  writer->SetBool(HAS_SEEN_PLUS_SCREEN_KEY, hasSeenPlusScreen);
  writer->SetBool(HAS_SEEN_DUAL_NUMBER_SCREEN_KEY, hasSeenDualNumberScreen);
  writer->SetBool(HAS_USED_DICE_OR_SCORECARD_BUTTON, hasUsedDiceOrScorecardButton);
  writer->SetBool(IS_HANDHELD_FTUE_TYPE_FOR_STANDARD_KEY, handheldFTUETypeForStandard);
  writer->SetInt(HANDHELD_FTUE_STEP_INDEX_KEY, handheldFTUEStepIndex);
  writer->SetBool(HAS_COMPLETED_HANDHELD_FTUE, hasCompletedHandheldFTUE);
  writer->SetString(CHECKPOINT_TURN_NUMBERS_KEY,
                    SerializeIntArrayToString(currentCheckpointTurnNumbers));
  writer->SetString(PLUS_CHECKPOINT_TURN_NUMBERS_KEY,
                    SerializeIntArrayToString(currentPlusCheckpointTurnNumbers));
  writer->SetInt(PLAYER_LAST_CHECKPOINT_SCORE, playerLastCheckpointScore);
  writer->SetInt(OPPONENT_LAST_CHECKPOINT_SCORE, opponentLastCheckpointScore);
  rt::Json wheel = rt::Json::NewObject();
  wheel.Set("faces", FacesToJson(currentWheelFaces));
  writer->SetString(PLUS_WHEEL_VALUES_KEY, wheel.ToString());
  writer->SetBool(IS_PENDING_WHEEL_SPIN, isPendingWheelSpin);
  // A missing list is written as the word null, which FacesFromJson reads back as no value.
  writer->SetString(NEWLY_UNLOCKED_WHEEL_FACES_KEY,
                    newlyUnlockedWheelFaces ? FacesToJson(*newlyUnlockedWheelFaces).ToString()
                                            : std::string("null"));
  // The cast drops the fraction, so 61.9 is saved as 61. LoadMyData starts the next timer from
  // that number.
  writer->SetInt(GAME_DURATION_TIMER_KEY,
                 gameDurationTimer ? static_cast<int32_t>(gameDurationTimer->time()) : 0);
  hintManager->SaveMyData(writer);
}

// Each read has a fallback, so an empty store still leaves a usable driver. Turn lists and wheel
// faces that cannot be read are replaced by defaults or rebuilt, and do not make the load fail.
void Logic_Roll_Mere_Game::LoadMyData(KVX::KVXIStorageReader* reader) {
  if (reader == nullptr) return;
  activeGameState_.LoadMyData(reader);
  hasGameEverBeenDealt = reader->GetBool(HAS_GAME_EVER_BEEN_DEALT, false);
  tutorialDrawDealIndex = reader->GetInt(TUTORIAL_DRAW_DEAL_INDEX_KEY, 0);
  hasLeaguesPointsBeenAwardedFromLastGame =
      reader->GetBool(HAS_LEAGUES_POINTS_BEEN_AWARDED_FROM_LAST_GAME, false);
  totalNumberOfTimesDiceRolled = reader->GetInt(TOTAL_NUMBER_OF_TIMES_DICE_ROLLED_KEY, 0);
  lastGameScoreInfo = ReadString(reader, LAST_GAME_SCORE_INFO, "None");
  lastGameGameMode = reader->GetInt(LAST_GAME_GAME_MODE_KEY, 0);
  mostRecentLeaguesOpponentPlayedIndex =
      reader->GetInt(MOST_RECENT_LEAGUES_OPPONENT_PLAYED_INDEX, -1);
  hintManager->LoadMyData(reader);
  defaultGameMode = static_cast<GameType>(
      reader->GetInt(DEFAULT_GAME_MODE_KEY, static_cast<int32_t>(defaultGameMode)));
  // Falls back to the default mode read just above, so these two reads must stay in this order.
  previousGameType = static_cast<GameType>(
      reader->GetInt(PREVIOUS_GAME_MODE_KEY, static_cast<int32_t>(defaultGameMode)));
  neverShowAreYouSureWarnings = reader->GetBool(NEVER_SHOW_ARE_YOU_SURE_WARNING_KEY, false);
  hasBeenOnboardedForStandardGame = reader->GetBool(HAS_BEEN_ONBOARDED_FOR_STANDARD_GAME, false);
  hasBeenOnboardedForPlusGame = reader->GetBool(HAS_BEEN_ONBOARDED_FOR_PLUS_GAME, false);
  currentGamesCompletedSinceLastAd = reader->GetInt(GAMES_COMPLETED_SINCE_LAST_AD_KEY, 0);
  hasSeenMultiplyScreen = reader->GetBool(HAS_SEEN_MULTIPLY_SCREEN_KEY, false);
  hasSeenDiceCustomizationScreen = reader->GetBool(HAS_SEEN_DICE_CUSTOMIZATION_SCREEN, false);
  hasSeenPlusScreen = reader->GetBool(HAS_SEEN_PLUS_SCREEN_KEY, false);
  hasSeenDualNumberScreen = reader->GetBool(HAS_SEEN_DUAL_NUMBER_SCREEN_KEY, false);
  hasUsedDiceOrScorecardButton = reader->GetBool(HAS_USED_DICE_OR_SCORECARD_BUTTON, false);
  handheldFTUETypeForStandard = reader->GetBool(IS_HANDHELD_FTUE_TYPE_FOR_STANDARD_KEY, false);
  handheldFTUEStepIndex = reader->GetInt(HANDHELD_FTUE_STEP_INDEX_KEY, 0);
  hasCompletedHandheldFTUE = reader->GetBool(HAS_COMPLETED_HANDHELD_FTUE, false);
  // The steps are loaded once and only for players of the handheld tutorial. Without them
  // IsInHandheldTutorial answers false, so the tutorial would not go on after a restart.
  if (handheldFTUETypeForStandard && !handheldFTUESteps) {
    handheldFTUESteps =
        Steps_Roll_Mere_Handheld_FTUE::Load(Steps_Roll_Mere_Handheld_FTUE::FIRST_GAME_PATH);
  }
  // The old timer is stopped before it is replaced, and the new one goes on from the saved time,
  // so breaks between sessions do not count.
  if (gameDurationTimer) gameDurationTimer->Stop();
  gameDurationTimer = std::make_shared<KVX::KVXCountupTimer>(
      -1.0f, static_cast<float>(reader->GetInt(GAME_DURATION_TIMER_KEY, 0)), nullptr);
  gameDurationTimer->Start();
  currentCheckpointTurnNumbers =
      DeserializeStringToIntArray(ReadString(reader, CHECKPOINT_TURN_NUMBERS_KEY, ""));
  if (currentCheckpointTurnNumbers.empty())
    currentCheckpointTurnNumbers = defaultCheckpointTurnNumbers;
  currentPlusCheckpointTurnNumbers =
      DeserializeStringToIntArray(ReadString(reader, PLUS_CHECKPOINT_TURN_NUMBERS_KEY, ""));
  if (currentPlusCheckpointTurnNumbers.empty())
    currentPlusCheckpointTurnNumbers = defaultPlusCheckpointTurnNumbers;
  currentWheelFaces.clear();
  // Text that does not parse, is no object or has no faces entry leaves the list empty, and
  // SetUpWheelValues below then builds a new wheel. Unreadable text costs the old wheel, not the
  // whole load.
  try {
    const std::string text = ReadString(reader, PLUS_WHEEL_VALUES_KEY, "");
    if (!text.empty()) {
      const rt::Json json = rt::Json::Parse(text);
      if (json.IsObject() && json.Contains("faces")) {
        if (auto faces = FacesFromJson(json["faces"])) currentWheelFaces = std::move(*faces);
      }
    }
  } catch (const std::exception&) {
    currentWheelFaces.clear();
  }
  if (currentWheelFaces.empty()) SetUpWheelValues();
  isPendingWheelSpin = reader->GetBool(IS_PENDING_WHEEL_SPIN, false);
  newlyUnlockedWheelFaces.reset();
  // Nothing is rebuilt here: unreadable text simply means no unlocked faces, and then no spin is
  // forced.
  try {
    const std::string text = ReadString(reader, NEWLY_UNLOCKED_WHEEL_FACES_KEY, "");
    if (!text.empty()) newlyUnlockedWheelFaces = FacesFromJson(rt::Json::Parse(text));
  } catch (const std::exception&) {
    newlyUnlockedWheelFaces.reset();
  }
  playerLastCheckpointScore = reader->GetInt(PLAYER_LAST_CHECKPOINT_SCORE, 0);
  opponentLastCheckpointScore = reader->GetInt(OPPONENT_LAST_CHECKPOINT_SCORE, 0);
}

// Takes up the saved match if one is in progress and a game was ever dealt; otherwise a new match
// is dealt.
void Logic_Roll_Mere_Game::DealContinueGame() {
  if (IsGameInProgress() && hasGameEverBeenDealt && ResumeGame()) return;
  DealNextGame();
}

// Rebuilds what the save does not hold: who goes first, whose turn it is, the bot's mulligan
// settings and the popup the player was at. The board is restored before a slot is selected or a
// popup is shown over it.
bool Logic_Roll_Mere_Game::ResumeGame() {
  Manager_Roll_Mere_UI* ui = UI();
  if (ui) ui->SetToolbarHintButtonInteractable(true);
  const bool noOpponent = IsNoOpponentDeal();
  if (!activeGameState_.IsValid(noOpponent)) {
    KVX::KVXLogger::LogError("Unable to resume game. Active game state is invalid.");
    return false;
  }
  // A type's first match has a deal count of 1 once it is dealt, and only there does the player go
  // first. This gives the same answer that DealGame stored.
  humanPlayerGoesFirst = DealtCount(activeGameState_.gameType) == 1;
  const auto rules = activeGameState_.yachtGameRules();
  // Finds the player with fewer finished turns, who is the one to move. With turn indices 5 and 4,
  // behind ends as 1. The test is strict, so on a tie player 0 stays. If both have reached
  // MaxTurn, behind stays -1 and it is nobody's turn.
  int32_t behind = -1;
  int32_t lowest = rules->MaxTurn();
  // Both models must be there, even in a match without an opponent, because the steps below read
  // both turn indices without a test.
  for (int32_t i = 0; i < State_Roll_Mere_Game::NUM_PLAYERS; ++i) {
    const auto& model = activeGameState_.GetPlayerModels()[static_cast<std::size_t>(i)];
    if (!model) {
      KVX::KVXLogger::LogErrorFormat(
          "Unable to resume game. No game model found for player index {0}.", std::to_string(i));
      return false;
    }
    if (model->turnIndex < lowest) {
      lowest = model->turnIndex;
      behind = i;
    }
  }
  ActiveTurnState = behind == HUMAN ? TurnState::PlayerActiveTurn : TurnState::BotsActiveTurn;
  if (behind == -1) ActiveTurnState = TurnState::None;
  gameCompleteHandled_ = false;
  incomingCheckpoint = false;
  if (Manager_Roll_Mere_Bot* bots = Manager_Roll_Mere_Bot::instance().Get()) {
    bots->HandleResumedGame();
    if (bots->currOpponentBot && bots->currOpponentBot->parameters) {
      auto& botRules =
          bots->currOpponentBot->parameters->GetRulesDefinition(activeGameState_.gameType);
      mulliganPercentage = botRules.GetMulliganPercentage();
      mulliganRolls = botRules.GetMulliganRolls();
    }
  }
  // The tutorial's step goes on where it was: its dice to hold are released, its slot selected.
  std::optional<Slot_Roll_Mere_ScoreType> tutorialSlot;
  if (IsInHandheldTutorial() && handheldFTUESteps) {
    std::vector<int32_t> dice;
    if (handheldFTUESteps->TryGetDiceFacesToHoldForStep(handheldFTUEStepIndex, dice)) {
      for (int32_t die : dice) {
        if (die >= 0 && die < NUM_DICE)
          humanGameModel()->hand.dice[static_cast<std::size_t>(die)].held = false;
      }
    }
    Slot_Roll_Mere_ScoreType slot{};
    if (handheldFTUESteps->TryGetSelectedScoreSlotForBeginningOfStep(handheldFTUEStepIndex, slot))
      tutorialSlot = slot;
  }
  const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
  Container_Roll_Mere_Game* board = Board();
  if (board) {
    board->ResumeGame(activeGameState_.gameType, noOpponent);
    if (!self.IsAlive()) return false;
    // Waits until the board has resumed, because the board is what keeps and draws the selection.
    if (tutorialSlot) {
      OnScorecardSlotClicked(GetSlotIndexFromSlotType(*tutorialSlot));
      if (!self.IsAlive()) return false;
    }
    // The board is fetched again, since the click above may have taken it away.
    if ((board = Board()) && humanGameModel()->rollIndex == 0 && humanGameModel()->turnIndex == 0)
      board->ShowHintOnRollButton();
  }
  ScheduleAutoHints();
  TryShowHandheldFTUEClassic();
  if (!self.IsAlive()) return false;
  ui = UI();
  const bool checkpointDue = IsCheckpoint();
  const Model_Roll_Mere_Game* human = humanGameModel();
  const Model_Roll_Mere_Game* opponent = opponentGameModel();
  // Nobody has finished a turn yet; the first Plus match does not count as fresh while it is a
  // tutorial deal.
  const bool fresh = human->turnIndex == 0 && opponent->turnIndex == 0 &&
                     !(IsFTUEPlusDeal() && activeGameState_.isTutorialDeal);
  // Both have finished the same number of turns and each spin expected by now has been made, so
  // the opponent is the next to move.
  const bool level =
      human->turnIndex == opponent->turnIndex && !noOpponent &&
      activeGameState_.currentWheelSpinCount == GetExpectedSpinCountForTurnIndex(human->turnIndex);
  // The tests go from faces kept but not placed, through a result not yet kept, to a spin still
  // owed, so the popup fits the step at which the match was left. Away from the start and from
  // checkpoints only the face preview is shown.
  if (activeGameState_.gameType == GameType::Plus) {
    if (!fresh && !checkpointDue) {
      if (ui) ui->ShowDieFacePreviewPopup();
    } else if (!activeGameState_.currentFacesToApply.empty()) {
      if (ui) ui->ShowDiceCustomizationPopup();
    } else if (activeGameState_.currentWheelSpinIndex >= 0) {
      if (ui) {
        ui->ShowWheelPopup();
        ui->SetWheelAlreadySpun(activeGameState_.currentWheelSpinIndex);
      }
    } else if (level) {
      // Put off for a moment, so that the rest of the resume is finished before the opponent
      // plays. RunLater drops the action if the driver has gone.
      RunLater(0.01f, [this] { PerformOpponentPlayerTurn(true, Timings().opponentFastTurnDelay); });
    } else if (fresh || (isPendingWheelSpin && checkpointDue)) {
      if (ui) ui->ShowSpinButton(true);
    }
  } else if (checkpointDue && !humanPlayerGoesFirst && human->turnIndex == opponent->turnIndex) {
    if (ui) ui->ShowSpinButton(true);
  }
  if (Manager_Roll_Mere_Leagues* leagues = Manager_Roll_Mere_Leagues::gameInstance())
    leagues->SetupLeaguesPlayers(2);
  if (board) {
    board->SetUpperBonusProgress(Scoring_Roll_Mere::GetUpperSectionScore(humanGameModel()),
                                 Scoring_Roll_Mere::GetUpperSectionScore(opponentGameModel()));
  }
  // The opponent still owed a turn when the match was left, so it is played now and the player's
  // turn opens right after, without the prompt sound. At a checkpoint the opponent's turn belongs
  // to the checkpoint's own steps and is not played here.
  if (ActiveTurnState == TurnState::BotsActiveTurn && !checkpointDue) {
    const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
    PerformShortenedOpponentPlayerTurn();
    if (!self.IsAlive()) return true;
    BeginPlayerTurn(false);
  }
  // A match left at its forced last choice comes back with that slot selected.
  TrySelectLastRemainingSlot();
  return true;
}

// ---- game logs ----

std::vector<Corvel::GameLogic::Yacht::YachtRollInfo> Logic_Roll_Mere_Game::GetDiceInfos() const {
  // Gives one entry per value, not per die: a die that shows two values adds two entries with the
  // same held flag, so the list can be longer than the hand.
  std::vector<Corvel::GameLogic::Yacht::YachtRollInfo> infos;
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return infos;
  for (const YachtDie& die : human->hand.dice) {
    for (int32_t value : die.GetAllCurrentValues()) infos.push_back({value, die.held});
  }
  return infos;
}

// Records the hand after the roll. Each die is stored by its side index, not its value, and entry
// i of both lists belongs to die i, which is the layout IsValidReplayedRoll asks for.
void Logic_Roll_Mere_Game::OperationRollLog() {
  if (!gameLogInput_ || humanGameModel() == nullptr) return;
  auto log = std::make_shared<Corvel::GameLogic::Yacht::DiceRoll>();
  for (int32_t i = 0; i < NUM_DICE; ++i) {
    log->DiceValues.push_back(humanGameModel()->hand.dice[static_cast<std::size_t>(i)].sideIndex);
    log->DiceHelds.push_back(humanGameModel()->hand.dice[static_cast<std::size_t>(i)].held);
  }
  log->mulliganPercentage = mulliganPercentage;
  log->mulliganRolls = mulliganRolls;
  log->rollIndex = humanGameModel()->rollIndex;
  AddLog(log);
}

void Logic_Roll_Mere_Game::OperationDiceLog(int32_t selectIndex) {
  if (!gameLogInput_) return;
  auto log = std::make_shared<Corvel::GameLogic::Yacht::DiceSelect>();
  log->SelectedDice = selectIndex;
  AddLog(log);
}

// A slot leaves two kinds of record: this one for each click and OperationScoreSlotSureLog for the
// score itself. They come back through ReplayScoreSlot and ReplayScoreSlotSure.
void Logic_Roll_Mere_Game::OperationScoreSlotLog(int32_t argSlotIndex) {
  if (!gameLogInput_) return;
  auto log = std::make_shared<Corvel::GameLogic::Yacht::ScoreSelected>();
  log->Category = argSlotIndex;
  AddLog(log);
}

void Logic_Roll_Mere_Game::OperationScoreSlotSureLog(int32_t selectSlotIndex) {
  if (!gameLogInput_) return;
  auto log = std::make_shared<Corvel::GameLogic::Yacht::SureScoreSelected>();
  log->SureSelectIndex = selectSlotIndex;
  AddLog(log);
}

// ---- replay ----

bool Logic_Roll_Mere_Game::IsValidReplayedRoll(const std::vector<int32_t>& sideIndices,
                                               const std::vector<bool>& helds,
                                               int32_t rollIndex) const {
  // Checks a logged roll before it reaches the model: one side and one flag per die, a roll index
  // from 0 to maxRolls, and each side a position in currentDieFaces. With six faces side 5 passes
  // and side 6 does not. One bad entry refuses the whole roll and logs an error.
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return false;
  const auto faces = static_cast<int32_t>(human->currentDieFaces.size());
  bool valid = sideIndices.size() == static_cast<std::size_t>(NUM_DICE) &&
               helds.size() == static_cast<std::size_t>(NUM_DICE) && rollIndex >= 0 &&
               rollIndex <= human->gameRules()->maxRolls();
  for (int32_t side : sideIndices) valid = valid && side >= 0 && side < faces;
  if (!valid) {
    KVX::KVXLogger::LogErrorFormat(
        "Ignoring a replayed roll that the game could not have made: {0} side indices, {1} held "
        "flags, roll index {2}.",
        std::to_string(sideIndices.size()), std::to_string(helds.size()),
        std::to_string(rollIndex));
  }
  return valid;
}

// The last argument tells the model that the move is replayed, as in ScoreSelectedSlot. The roll
// is not checked here; IsValidReplayedRoll is a separate step that has to come before.
void Logic_Roll_Mere_Game::ApplyReplayedRoll(const Move_Roll_Mere_Game& move) {
  Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return;
  Logic_Roll_Mere_Game_Model::ApplyMoveToGameModel(human, &move, true);
}

// Only animates; ApplyReplayedRoll is what changes the model. The present total is passed where a
// live roll passes the total from before its move.
void Logic_Roll_Mere_Game::ReplayRoll(Model_Roll_Mere_Game* diceGame) {
  if (diceGame == nullptr) return;
  StartRollSequence(diceGame, Scoring_Roll_Mere::GetTotalScore(diceGame));
}

// Toggles the die like OnDicePressed, but without sound, hints or a new record. The records hold
// presses and not states, so each must be replayed exactly once and in order.
void Logic_Roll_Mere_Game::ReplayDice(int32_t argDiceIndex, int32_t argPlayerIndex) {
  if (argPlayerIndex != HUMAN || humanGameModel() == nullptr) return;
  if (argDiceIndex < 0 || argDiceIndex >= NUM_DICE) {
    KVX::KVXLogger::LogErrorFormat(
        "Ignoring a replayed die press of die {0}, which is not in the hand.",
        std::to_string(argDiceIndex));
    return;
  }
  YachtDie& die = humanGameModel()->hand.dice[static_cast<std::size_t>(argDiceIndex)];
  die.held = !die.held;
  if (Container_Roll_Mere_Game* board = Board())
    board->PlayerDieHoldStateChanged(argDiceIndex, die.held);
}

namespace {

// A slot index the live game could have written for an open slot of the human's card.
bool IsReplayableSlot(const Model_Roll_Mere_Game* human, int32_t index) {
  // The range is tested first, because an index outside the card has no slot type to ask about.
  if (!Logic_Roll_Mere_Game::IsValidSlotIndex(index)) {
    KVX::KVXLogger::LogErrorFormat("Ignoring a replayed slot index {0} outside the scorecard.",
                                   std::to_string(index));
    return false;
  }
  if (!human->IsOpenForScoring(Logic_Roll_Mere_Game::GetSlotTypeFromSlotIndex(index))) {
    KVX::KVXLogger::LogErrorFormat("Ignoring a replayed slot index {0} of a slot that is not open.",
                                   std::to_string(index));
    return false;
  }
  return true;
}

}  // namespace

void Logic_Roll_Mere_Game::ReplayScoreSlot(int32_t argSlotIndex) {
  Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return;
  if (argSlotIndex == currentSelectedSlotIndex()) return;
  // A click on a filled or an unknown slot is a logged click the live game ignored, or a
  // record that is not the game's: neither selects anything.
  if (!IsValidSlotIndex(argSlotIndex) ||
      !human->IsOpenForScoring(GetSlotTypeFromSlotIndex(argSlotIndex))) {
    // Called for its error message only; the answer is already known to be no.
    IsReplayableSlot(human, argSlotIndex);
    return;
  }
  // A live click selects only in an active turn with a valid hand, and a replayed one keeps to the
  // same rule.
  if (ActiveTurnState != TurnState::PlayerActiveTurn || !human->hand.IsValid()) return;
  SelectSlot(argSlotIndex, false);
}

// Takes the slot from the record and not from the board's selection, so the score lands in the
// right slot even if the click before it was passed over. The opponent's turn is not started here;
// that is part of OnScoreButtonPressed.
void Logic_Roll_Mere_Game::ReplayScoreSlotSure(int32_t selectedSlotIndex) {
  Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || !IsReplayableSlot(human, selectedSlotIndex)) return;
  if (!human->hand.IsValid()) {
    KVX::KVXLogger::LogErrorFormat("Ignoring a replayed score in slot {0} before any roll.",
                                   std::to_string(selectedSlotIndex));
    return;
  }
  hasSeenAreYouSureWarningThisTurn = false;
  ScoreSelectedSlot(selectedSlotIndex, true);
}

}  // namespace Rollmere

namespace Rollmere {

// ---- what the dice app asks of the driver ----

void Logic_Roll_Mere_Game::AttemptToShowAd(bool, std::function<void()>,
                                           std::function<void()> argOnAdFailed) {
  // No advertisement is shown before a deal: the failure path runs at once.
  if (argOnAdFailed) argOnAdFailed();
}

// Both outcomes of an advertisement go on to OnAdAttempt and differ only in the saved counter,
// which starts again here and grows by one in OnNewDealAdFailed.
void Logic_Roll_Mere_Game::OnNewDealAdShown() {
  currentGamesCompletedSinceLastAd = 0;
  OnAdAttempt();
}

void Logic_Roll_Mere_Game::OnNewDealAdFailed() {
  ++currentGamesCompletedSinceLastAd;
  OnAdAttempt();
}

// Deals the next game after a short pause. A type that was never dealt gets the welcome popup
// first, and then dismissing the popup does the deal.
void Logic_Roll_Mere_Game::OnAdAttempt() {
  LockOrientationAfterAdvertisement();
  // The platform deals its matches itself: a next game dealt here would be a second match of
  // one platform match, with a game end of its own.
  if (IsPlatformMatch()) {
    eng::Log::Info("game: no dice deal of the app's own inside a platform match");
    return;
  }
  // The counts as they stand now decide, whatever happens in the pause.
  const GameType type = activeGameState_.gameType;
  const int32_t dealtOfType = DealtCount(type);
  RunLater(0.1f, [this, type, dealtOfType] {
    // A Standard game with the handheld tutorial goes without the welcome popup, even when it is
    // the first.
    const bool welcome =
        dealtOfType == 0 && !(type == GameType::Standard && handheldFTUETypeForStandard);
    if (!welcome) {
      DealNextGame();
      return;
    }
    const eng::ObjPtr<Logic_Roll_Mere_Game> self(this);
    if (Container_Roll_Mere_Game* board = Board()) board->ShowEmptyBoard();
    if (!self.IsAlive()) return;
    Manager_Roll_Mere_UI* ui = UI();
    // Without a UI there is no popup whose dismissal could deal, so the game is dealt directly.
    if (ui == nullptr) {
      DealNextGame();
      return;
    }
    ui->ShowWelcomePopup(type, 0, true, [self] {
      if (Logic_Roll_Mere_Game* driver = self.Get()) driver->DealNextGame();
    });
  });
}

// An advertisement may leave the screen free to turn: the player's lock holds again.
void Logic_Roll_Mere_Game::LockOrientationAfterAdvertisement() {
  if (Manager_Roll_Mere_App* app = Manager_Roll_Mere_App::gameInstance())
    app->LockOrientationAsNeeded();
}

void Logic_Roll_Mere_Game::SetLeaguesDealNextGameClicked(bool value) {
  if (Manager_Roll_Mere_UI* ui = UI()) ui->leaguesDealNextGameClicked = value;
}

}  // namespace Rollmere

namespace Rollmere {

// ---- the wheel ----

namespace {

// Faces read back from storage are new objects: a face matches by its symbols and suit.
bool SameFace(const Face_Yacht_Die& a, const Face_Yacht_Die& b) {
  return a.values == b.values && a.suit == b.suit;
}

}  // namespace

// Counts the spin and chooses where the wheel stops: by the tutorial's script, else at a newly
// unlocked face on the last spin, else at random. The count goes up with each call, so it must be
// called once per spin.
int32_t Logic_Roll_Mere_Game::GetWheelSpinValue() {
  // Raised first, so that count - 1 is this spin's place in the script: the first spin reads entry
  // 0. It also makes GetRemainingWheelSpins count this spin as made, so 0 left means that this is
  // the last one.
  const int32_t count = ++activeGameState_.currentWheelSpinCount;
  if (IsFTUEPlusDeal() && wheelProgression &&
      count - 1 < static_cast<int32_t>(wheelProgression->ftueScriptedSpinIndices.size())) {
    return wheelProgression->ftueScriptedSpinIndices[static_cast<std::size_t>(count - 1)];
  }
  // Drawn even if the result is forced below, so a forced spin takes one number from the random
  // source just as an ordinary one does.
  const int32_t random = eng::Random::Range(0, static_cast<int32_t>(currentWheelFaces.size()));
  if (ShouldForceWheelValue()) {
    const int32_t forced = GetIndexOfNewlyEarnedWheelFace();
    if (forced >= 0) {
      // Emptied so that a later spin is not forced as well.
      newlyUnlockedWheelFaces->clear();
      return forced;
    }
  }
  return random;
}

// Forcing waits for the last spin. If the player gets such a face earlier,
// CheckForNewlyUnlockedWheelFaces empties the list and nothing is forced.
bool Logic_Roll_Mere_Game::ShouldForceWheelValue() const {
  return newlyUnlockedWheelFaces && !newlyUnlockedWheelFaces->empty() &&
         GetRemainingWheelSpins() == 0;
}

// Looks only for the first unlocked face. -1 means that there is none or that the wheel does not
// carry it, and the random result then stands.
int32_t Logic_Roll_Mere_Game::GetIndexOfNewlyEarnedWheelFace() const {
  if (!newlyUnlockedWheelFaces || newlyUnlockedWheelFaces->empty()) return -1;
  for (std::size_t i = 0; i < currentWheelFaces.size(); ++i) {
    if (SameFace(currentWheelFaces[i], newlyUnlockedWheelFaces->front()))
      return static_cast<int32_t>(i);
  }
  return -1;
}

// One spin per list entry, plus one in each match except the first Plus match: three entries make
// 4 spins, or 3 there. The max keeps the answer from falling below 0.
int32_t Logic_Roll_Mere_Game::GetRemainingWheelSpins() const {
  const auto turns = static_cast<int32_t>(currentPlusCheckpointTurnNumbers.size());
  return std::max(turns + (IsFTUEPlusDeal() ? 0 : 1) - activeGameState_.currentWheelSpinCount, 0);
}

// The result waits here until OnWheelResultsKeep. A match left in between is resumed with the
// wheel popup already at this position.
void Logic_Roll_Mere_Game::ApplySpinResults(int32_t wheelIndex) {
  activeGameState_.currentWheelSpinIndex = wheelIndex;
}

// The first list holds the face the wheel stopped at and the second the next face round the wheel.
// With 8 faces, position 7 gives faces 7 and 0. An index outside the wheel gives two empty lists.
std::pair<std::vector<Face_Yacht_Die>, std::vector<Face_Yacht_Die>>
Logic_Roll_Mere_Game::GetDieFacesFromSpin(int32_t wheelIndex) const {
  const auto n = static_cast<int32_t>(currentWheelFaces.size());
  if (n == 0 || wheelIndex < 0 || wheelIndex >= n) return {};
  return {{currentWheelFaces[static_cast<std::size_t>(wheelIndex)]},
          {currentWheelFaces[static_cast<std::size_t>((wheelIndex + 1) % n)]}};
}

// Gives the same two faces in one list, except in the first Plus match, where only the face landed
// on is given.
std::vector<Face_Yacht_Die> Logic_Roll_Mere_Game::GetDiceFacesFromWheelIndex(
    int32_t wheelIndex) const {
  const auto n = static_cast<int32_t>(currentWheelFaces.size());
  if (n == 0 || wheelIndex < 0 || wheelIndex >= n) return {};
  std::vector<Face_Yacht_Die> faces{currentWheelFaces[static_cast<std::size_t>(wheelIndex)]};
  if (!IsFTUEPlusDeal())
    faces.push_back(currentWheelFaces[static_cast<std::size_t>((wheelIndex + 1) % n)]);
  return faces;
}

// Settles a spin. The opponent's bot puts its faces on the dice at once, while the player's wait
// in currentFacesToApply until they are placed. Setting the spin index back to -1 closes the spin,
// and allFacesApplied collects the faces of the whole match for each side.
void Logic_Roll_Mere_Game::OnWheelResultsKeep(const std::vector<Face_Yacht_Die>& playerFaces,
                                              const std::vector<Face_Yacht_Die>& opponentFaces) {
  Model_Roll_Mere_Game* opponent = opponentGameModel();
  Manager_Roll_Mere_Bot* bots = Manager_Roll_Mere_Bot::instance().Get();
  if (opponent != nullptr && bots != nullptr && bots->currOpponentBot) {
    bots->currOpponentBot->ApplyFacesToDice(*opponent, opponentFaces);
  }
  CheckForNewlyUnlockedWheelFaces(playerFaces);
  activeGameState_.currentFacesToApply = playerFaces;
  activeGameState_.currentWheelSpinIndex = -1;
  if (opponent != nullptr)
    opponent->allFacesApplied.insert(opponent->allFacesApplied.end(), opponentFaces.begin(),
                                     opponentFaces.end());
  if (Model_Roll_Mere_Game* human = humanGameModel()) {
    human->allFacesApplied.insert(human->allFacesApplied.end(), playerFaces.begin(),
                                  playerFaces.end());
  }
}

// One match is enough to settle the whole list: once the player has received an unlocked face, the
// last spin need not be forced.
void Logic_Roll_Mere_Game::CheckForNewlyUnlockedWheelFaces(
    const std::vector<Face_Yacht_Die>& playerFaces) {
  if (!newlyUnlockedWheelFaces) return;
  for (const Face_Yacht_Die& face : playerFaces) {
    for (const Face_Yacht_Die& unlocked : *newlyUnlockedWheelFaces) {
      if (SameFace(face, unlocked)) {
        newlyUnlockedWheelFaces->clear();
        // Must leave at once, because the inner loop walks the list that has just been emptied.
        return;
      }
    }
  }
}

void Logic_Roll_Mere_Game::OnSpinButtonClicked() {
  if (Manager_Roll_Mere_UI* ui = UI()) ui->ShowWheelPopup();
}

// In the first Plus match the single face of the first spin goes straight onto side 0, so the
// player has nothing to choose yet. False leaves currentFacesToApply untouched.
bool Logic_Roll_Mere_Game::TryAutoReplaceFace() {
  Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr || !IsFTUEPlusDeal() || activeGameState_.currentWheelSpinCount != 1 ||
      activeGameState_.currentFacesToApply.size() != 1 || human->currentDieFaces.empty()) {
    return false;
  }
  human->currentDieFaces[0] = activeGameState_.currentFacesToApply.front();
  activeGameState_.currentFacesToApply.clear();
  return true;
}

bool Logic_Roll_Mere_Game::HasNeverSeenSpinButtonBefore() const {
  return IsGameInProgress() && IsFTUEPlusDeal() && activeGameState_.currentWheelSpinCount == 0;
}

// From the second Plus deal on a spin counts as seen, whatever the present match holds; before
// that, this match must have had one.
bool Logic_Roll_Mere_Game::HasSeenWheelSpin() const {
  return DealtCount(GameType::Plus) >= 2 || activeGameState_.currentWheelSpinCount > 0;
}

}  // namespace Rollmere

namespace Rollmere {

// ---- first games ----

bool Logic_Roll_Mere_Game::ShouldLogTutorialAnalytics() const {
  // The limit itself still counts: with numberTutorialLevels at 3, deals 1 to 3 are logged and the
  // fourth is not.
  switch (activeGameState_.gameType) {
    case GameType::Plus:
      return numberTutorialLevels >= DealtCount(GameType::Plus);
    case GameType::Standard:
      return numberTutorialLevels >= DealtCount(GameType::Standard);
    default:
      return false;
  }
}

// The script depends on the type's first match, and the Plus script also ends after a given turn
// index. True means that the script has dice for this turn and roll; a missing script or entry
// leaves values empty, and the roll is an ordinary one.
bool Logic_Roll_Mere_Game::TryGetScriptedRollsIfAny(std::vector<int32_t>& values) const {
  values.clear();
  const Model_Roll_Mere_Game* human = humanGameModel();
  if (human == nullptr) return false;
  const Script_Roll_Mere_Roller* script = nullptr;
  if (DealtCount(GameType::Standard) == 1 && human->gameType == GameType::Standard) {
    script = handheldFTUETypeForStandard ? handheldFtueRollerScript.get() : ftueRollerScript.get();
  } else if (DealtCount(GameType::Plus) == 1 && human->gameType == GameType::Plus &&
             ftuePlusRollerScriptMaxTurnIndex >= human->turnIndex) {
    script = ftuePlusRollerScript.get();
  }
  if (script == nullptr) return false;
  script->TryGetDiceIndicesFromValues(human->turnIndex, human->rollIndex, values);
  return !values.empty();
}

bool Logic_Roll_Mere_Game::IsInHandheldTutorial() const {
  // The step index comes from the save, so it is held against the loaded steps before it is used.
  // Steps that were not loaded, or an index past the last one, mean that the tutorial is over.
  const bool hasStep =
      handheldFTUESteps && handheldFTUEStepIndex >= 0 &&
      handheldFTUEStepIndex < static_cast<int32_t>(handheldFTUESteps->steps.size());
  return activeGameState_.gameType == GameType::Standard && DealtCount(GameType::Standard) == 1 &&
         handheldFTUETypeForStandard && !hasCompletedHandheldFTUE && hasStep;
}

void Logic_Roll_Mere_Game::TryShowHandheldFTUEClassic() {
  if (!IsInHandheldTutorial()) return;
  if (Manager_Roll_Mere_UI* ui = UI()) ui->ShowHandHeldFTUE();
}

// turnIndex counts finished turns, so 11 is the moment after the eleventh turn.
// OnPlayerEndTurnComplete sets hasSeenRedNumberHint after showing the popup, which keeps it from
// coming back.
bool Logic_Roll_Mere_Game::ShouldShowHowToFlushPopup() const {
  const Model_Roll_Mere_Game* human = humanGameModel();
  return human != nullptr && IsFTUEPlusDeal() && !hintManager->hasSeenRedNumberHint &&
         human->turnIndex == 11;
}

void Logic_Roll_Mere_Game::OnOnboardingPopupShownForGameType(GameType type) {
  if (type == GameType::Plus) hasBeenOnboardedForPlusGame = true;
  if (type == GameType::Standard) hasBeenOnboardedForStandardGame = true;
}

}  // namespace Rollmere

namespace Rollmere {

// ---- hints ----

void Logic_Roll_Mere_Game::HintButtonPressedDown() {
  hintManager->OnHintButtonTouchStarted();
}

void Logic_Roll_Mere_Game::PerformHint() {
  if (auto* audio = ZVM::Shell::Manager_ZVM_Audio::zvmInstance()) {
    if (const auto* hooks = audio->zvmAudioHooks(); hooks && hooks->hintButtonSound)
      audio->PlayAudioHook(hooks->hintButtonSound);
  }
  hintManager->PerformHint();
}

// The count runs across matches and is saved, so the hint is for players who have never rolled at
// all, not for each new match.
void Logic_Roll_Mere_Game::ShowRollHintForFirstTimePlayers() {
  if (totalNumberOfTimesDiceRolled == 0) ShowHintOnRollButton();
}

// Asks less than HasFreeRoll: only whether a free roll is left, not whether the ordinary ones are
// used up or a match is running.
bool Logic_Roll_Mere_Game::IsFreeRollIndex() {
  const Model_Roll_Mere_Game* human = humanGameModel();
  return human != nullptr && human->freeRollIndex < human->gameRules()->maxFreeRolls();
}

const Parameters_Roll_Mere_Animations* Logic_Roll_Mere_Game::animationsParameters() {
  const Manager_Roll_Mere_UI* ui = UI();
  return ui != nullptr ? ui->animationsParameters.get() : nullptr;
}

// Only the human's dice can show a hint; a call for the other player is ignored.
void Logic_Roll_Mere_Game::HintDie(int32_t dieIndex, int32_t player, bool hold) {
  if (player != HUMAN) return;
  if (Container_Roll_Mere_Game* board = Board()) board->HintPlayerDie(dieIndex, hold);
}

void Logic_Roll_Mere_Game::HintScoreSlot(int32_t slotIndex) {
  if (Container_Roll_Mere_Game* board = Board()) board->HintScoreSlotIndex(slotIndex);
}

void Logic_Roll_Mere_Game::ShowHintOnRollButton() {
  if (Container_Roll_Mere_Game* board = Board()) board->ShowHintOnRollButton();
}

void Logic_Roll_Mere_Game::ShowHintOnScoreButton() {
  if (Container_Roll_Mere_Game* board = Board()) board->ShowHintOnScoreButton();
}

// GrantFreeRoll switches the board's free-roll display off again.
void Logic_Roll_Mere_Game::ShowFreeRollButtonHint() {
  if (Container_Roll_Mere_Game* board = Board()) board->IsFreeRoll(true);
}

void Logic_Roll_Mere_Game::EndGameContainerHints() {
  if (Container_Roll_Mere_Game* board = Board()) board->EndHintTween();
}

bool Logic_Roll_Mere_Game::IsViewDisplayed() {
  Manager_Roll_Mere_UI* ui = UI();
  return ui != nullptr && ui->IsViewDisplayed();
}

void Logic_Roll_Mere_Game::PositionHintBannerOnScorecard() {
  if (Manager_Roll_Mere_UI* ui = UI()) ui->PositionHintBannerOnScorecard();
}

// Without a UI no banner is shown and onFadeOutComplete is not called, so a caller cannot count on
// it to go on.
void Logic_Roll_Mere_Game::ShowBannerWithText(const std::string& text, float fadeIn, float showTime,
                                              float fadeOut,
                                              std::function<void()> onFadeOutComplete) {
  if (Manager_Roll_Mere_UI* ui = UI())
    ui->hintBanner.ShowBannerWithText(text, fadeIn, showTime, fadeOut,
                                      std::move(onFadeOutComplete));
}

void Logic_Roll_Mere_Game::CancelHintBanner() {
  if (Manager_Roll_Mere_UI* ui = UI()) ui->hintBanner.CancelHintUI();
}

}  // namespace Rollmere

namespace Rollmere {

// Both sides get all faces, each with its own first: [a] and [b] become [a, b] and [b, a]. The
// faces are settled before onComplete runs.
void Logic_Roll_Mere_Game::OnCollectAndShareRVAwarded(std::vector<Face_Yacht_Die> playerFaces,
                                                      std::vector<Face_Yacht_Die> opponentFaces,
                                                      std::function<void()> onComplete) {
  PlaySound(&Hooks_Roll_Mere_Audio::wheelSpinShareSoundRV);
  // playerFaces grows in the next line, so the opponent is given this copy; from the grown list it
  // would receive its own faces a second time.
  const std::vector<Face_Yacht_Die> playerBefore = playerFaces;
  playerFaces.insert(playerFaces.end(), opponentFaces.begin(), opponentFaces.end());
  opponentFaces.insert(opponentFaces.end(), playerBefore.begin(), playerBefore.end());
  OnWheelResultsKeep(playerFaces, opponentFaces);
  if (onComplete) onComplete();
}

// Asks the hint bot which side the new face should replace. 0 is also the answer without a bot or
// a model, so it does not always stand for a considered choice.
int32_t Logic_Roll_Mere_Game::GetCustomizationHintIndex(const Face_Yacht_Die& incomingFace) {
  Model_Roll_Mere_Game* human = humanGameModel();
  if (!hintBot_ || human == nullptr) return 0;
  return hintBot_->GetIndexOfFaceToReplace(*human, &incomingFace);
}

// Explains a multiplier, plus-points or dual-number face the first time one is unlocked. False
// means that no popup was shown and onDismissed will not be called, so the caller has to go on by
// itself.
bool Logic_Roll_Mere_Game::TryShowNewlyUnlockedPopup(std::function<void()> onDismissed) {
  if (!wheelProgression) return false;
  std::vector<Face_Yacht_Die> faces;
  if (!wheelProgression->HasNewlyUnlockedFaces(
          faces, Statistics_Roll_Mere::instance().numPlusGamesCompleted) ||
      faces.empty()) {
    return false;
  }
  // Stored before the question of a popup is settled, so that the last spin can be forced to the
  // face even when no popup is due.
  newlyUnlockedWheelFaces = faces;
  const Face_Yacht_Die& first = faces.front();
  // Ends up pointing at the saved flag for the first face's kind. It stays null if that kind was
  // explained before or is none of the three. The other faces in the list are not looked at.
  bool* flag = nullptr;
  if (first.IsMultiplier()) {
    if (!hasSeenMultiplyScreen) flag = &hasSeenMultiplyScreen;
  } else if (first.IsPlusPoints()) {
    if (!hasSeenPlusScreen) flag = &hasSeenPlusScreen;
  } else if (first.IsDualNumberFace()) {
    if (!hasSeenDualNumberScreen) flag = &hasSeenDualNumberScreen;
  }
  if (flag == nullptr) return false;
  *flag = true;
  if (Manager_Roll_Mere_UI* ui = UI())
    ui->ShowNewlyUnlockedFaceInfoPopup(first, std::move(onDismissed));
  return true;
}

bool Logic_Roll_Mere_Game::TryGetWheelCollectHintText(std::string& key) const {
  // The text goes by the number of spins made and is given only while a result waits to be kept.
  // From the third spin on there is none.
  if (!IsFTUEPlusDeal() || activeGameState_.currentWheelSpinIndex < 0) return false;
  switch (activeGameState_.currentWheelSpinCount) {
    case 1:
      key = "ROLLMERE_PLUS_FTUE_WILDS";
      return true;
    case 2:
      key = "ROLLMERE_PLUS_FTUE_COLLECT_EIGHT";
      return true;
    default:
      return false;
  }
}

bool Logic_Roll_Mere_Game::TryGetCustomizationHintText(std::string& key) const {
  // These texts begin with the second spin, since TryAutoReplaceFace places the face of the first
  // one without the player.
  if (!IsFTUEPlusDeal()) return false;
  switch (activeGameState_.currentWheelSpinCount) {
    case 2:
      key = "ROLLMERE_PLUS_FTUE_SLIDER";
      return true;
    case 3:
      key = "ROLLMERE_PLUS_FTUE_RED_DICE";
      return true;
    default:
      return false;
  }
}

// Builds the experience steps but does not play them; HandleGameComplete queues them behind the
// steps of the screens. An empty list is a normal answer when progression is off or when the
// result, the manager or the UI is missing.
std::vector<std::shared_ptr<KVX::KVXISequence>> Logic_Roll_Mere_Game::GetProgressionSequences(
    const std::optional<ZVM::Progression::Result_ZVM_Game_Won_Exp>& argResult) const {
  using ZVM::Progression::Manager_ZVM_Progression;
  using ZVM::Progression::Animations::ClipType;
  std::vector<std::shared_ptr<KVX::KVXISequence>> sequences;
  Manager_ZVM_Progression* progression = Manager_ZVM_Progression::instance().Get();
  ZVM::Shell::Manager_ZVM_Standard_UI* ui = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance();
  if (!Manager_ZVM_Progression::IsProgressionEnabled() || progression == nullptr || !argResult ||
      ui == nullptr) {
    return sequences;
  }
  const bool willLevel = progression->GetDeltaWillLevel();
  // The animation is told through !willLevel whether it is the last step; if a level is reached,
  // the level-up sequence is added behind it.
  sequences.push_back(ui->CreateExperienceAnimationSequence(
      argResult->GetTotalExpApplied(),
      argResult->HasExtraBonus() ? ClipType::BonusLong : ClipType::Standard, !willLevel,
      argResult));
  if (willLevel) {
    sequences.push_back(
        std::make_shared<ZVM::Progression::Animations::Sequence_ZVM_Level_Up_Animation>(
            progression->GetDeltaNextLevel()));
  }
  return sequences;
}

// A tie plays the win sound, because IsPlayerWinner includes it.
void Logic_Roll_Mere_Game::PlayGameWinSound() {
  PlaySound(IsPlayerWinner() ? &Hooks_Roll_Mere_Audio::rollmereWinGameSound
                             : &Hooks_Roll_Mere_Audio::rollmereLoseGameSound);
}

}  // namespace Rollmere
