/*
 * Chooses a hint for the human's current position and shows it through the driver port as marks on
 * dice, slots and buttons or as banner text. A request builds a move list, scripted hint first and
 * bot move after it, clears what is showing and passes the list on; DisplayHint turns one entry
 * into driver calls. Timers and touches lead back to clearing. Driver calls may destroy this
 * manager, so code that goes on to use members after one takes a life watch first and stops once
 * it has expired. The has-seen flags limit the explanatory texts to one showing and are saved with
 * the game.
 */
#include "games/dice/bots/manager_roll_mere_hint.h"

#include "framework/core/kvx_input_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/model/model_roll_mere_game.h"

namespace Rollmere {

namespace {

// These strings name the entries in saved data. If one changes, values stored under the old name
// are no longer found and LoadMyData falls back to 0 or false.
constexpr const char* KEY_HINT_TEXT_SHOWN_FOR_ROUND = "HintTextShownForRound";
constexpr const char* KEY_HAS_SEEN_ALL_ROLLS_USED_HINT = "HasSeenAllRollsUsedHint";
constexpr const char* KEY_HAS_SEEN_FIRST_JOKER_BONUS_HINT = "HasSeenFirstJokerBonusHint";
constexpr const char* KEY_HAS_SEEN_WILDS_HINT = "HasSeenWildsHint";
constexpr const char* KEY_HAS_SEEN_RED_NUMBER_HINT = "HasSeenRedNumberHint";
constexpr const char* KEY_NUM_HINTS_REQUESTED_THIS_GAME = "NumHintsRequestedThisGame";

std::string LocalizedHintText(std::string_view key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Gives null for an empty list, a null entry or a hint of another type. The pointer is borrowed
// from the list, which must outlive its use.
const Move_Roll_Mere_Hint* FirstRollMereHint(const ZVM::Shell::ZVMHintMoveList& moves) {
  return moves.empty() ? nullptr : dynamic_cast<const Move_Roll_Mere_Hint*>(moves.front().get());
}

}  // namespace

// The scripted move is worked out here, from the model as it stands now; later changes to the
// model do not rerun GetHintMove.
Move_Roll_Mere_Hint::Move_Roll_Mere_Hint(const Model_Roll_Mere_Game& model,
                                         const Hint_Roll_Mere_Scripted& scripted)
    : requireScoreSlotSelected(scripted.requireScoreSlotSelected),
      hasSituationalText(scripted.hasSituationalText),
      situationalTextKey(scripted.hasSituationalText ? scripted.situationalText : std::string()),
      move(scripted.GetHintMove(model)) {}

Manager_Roll_Mere_Hint::~Manager_Roll_Mere_Hint() {
  if (hintTimer) hintTimer->Stop();
  // The flag limits the removal to a handler that was really added, and the input manager is
  // looked up again because it may be gone by now.
  if (touchSubscribed_) {
    if (auto* input = KVX::KVXInputManager::instance().Get()) {
      input->onTouchStarted -=
          rt::Bind(this, &Manager_Roll_Mere_Hint::OnTouchStarted, life().AliveTest());
    }
  }
}

void Manager_Roll_Mere_Hint::DoFirstUpdate() {
  auto* input = KVX::KVXInputManager::instance().Get();
  // Without an input manager the flag stays false, so a later call can still subscribe; once it is
  // true, repeated calls add no second handler.
  if (input == nullptr || touchSubscribed_) return;
  input->onTouchStarted +=
      rt::Bind(this, &Manager_Roll_Mere_Hint::OnTouchStarted, life().AliveTest());
  touchSubscribed_ = true;
}

// ---- when hints may show ------------------------------------------------------------------

bool Manager_Roll_Mere_Hint::CanShowHints() {
  // A null human model lifts just the first-deal restriction below; the view and progress checks
  // still apply. In such a Standard deal turn indexes 0 to 5 block hints, and from 6 on the other
  // checks decide.
  Model_Roll_Mere_Game* human = driver_->humanGameModel();
  if (driver_->IsFTUEDeal() && driver_->isHandheldFTUETypeForStandard() && human != nullptr &&
      human->gameType == GameType::Standard && human->turnIndex < 6) {
    return false;
  }
  if (driver_->IsViewDisplayed()) return false;
  return driver_->IsGameInProgress();
}

int32_t Manager_Roll_Mere_Hint::DealtCountOfCurrentType() {
  // A missing human model is counted as a Standard game.
  Model_Roll_Mere_Game* human = driver_->humanGameModel();
  const Statistics_Roll_Mere& stats = Statistics_Roll_Mere::instance();
  return human != nullptr && human->gameType == GameType::Plus ? stats.numPlusGamesEverDealt
                                                               : stats.numStandardGamesEverDealt;
}

bool Manager_Roll_Mere_Hint::CanShowFTUEHints() {
  // Deal counts 0 and 1 allow scripted hints and 2 ends them. GetAutoHintDelay switches at the
  // same point with its test for more than 1, so the two limits should change together.
  return CanShowHints() && driver_->IsPlayerActiveTurn() && driver_->IsGameInProgress() &&
         DealtCountOfCurrentType() < 2;
}

const Library_Roll_Mere_Scripted_Hint* Manager_Roll_Mere_Hint::GetHintLibraryForModel(
    const Model_Roll_Mere_Game& model) {
  return model.gameType == GameType::Plus ? driver_->plusFTUEHintLibrary()
                                          : driver_->standardFTUEHintLibrary();
}

// ---- hint lists ---------------------------------------------------------------------------

std::optional<Move_Roll_Mere_Game> Manager_Roll_Mere_Hint::BotMoveWithRollIndex(
    Model_Roll_Mere_Game& model, std::optional<int32_t> rollIndex) {
  if (!hintBot) return std::nullopt;
  // The bot reads the roll index from the model itself, so the human's live model is altered for
  // the length of the decision and must get its own value back.
  const int32_t saved = model.rollIndex;
  if (rollIndex) model.rollIndex = *rollIndex;
  // A destructor does the restoring, so it runs after the return value has been computed and also
  // when DecideNextMove throws. With rollIndex 1 and an override of 3, the bot sees 3 and the
  // model ends at 1 again.
  struct Restore {
    Model_Roll_Mere_Game& model;
    int32_t value;
    ~Restore() { model.rollIndex = value; }
  } restore{model, saved};
  return hintBot->DecideNextMove(&model);
}

ZVM::Shell::ZVMHintMoveList Manager_Roll_Mere_Hint::GetUsefulMovesList() {
  ZVM::Shell::ZVMHintMoveList moves;
  Model_Roll_Mere_Game* human = driver_->humanGameModel();
  // The scripted hint goes in ahead of the bot's move because FirstRollMereHint and PerformHint's
  // index 0 both refer to the front entry. If the library has no match, the bot's move takes that
  // place.
  if (human != nullptr && CanShowFTUEHints()) {
    if (const Library_Roll_Mere_Scripted_Hint* library = GetHintLibraryForModel(*human)) {
      if (const Hint_Roll_Mere_Scripted* scripted =
              library->TryGetBestHintForGameModel(*human, driver_->currentSelectedSlotIndex())) {
        moves.push_back(std::make_shared<Move_Roll_Mere_Hint>(*human, *scripted));
      }
    }
  }
  if (!driver_->IsGameInProgress() || human == nullptr) return moves;
  std::optional<int32_t> rollIndex;
  // The override applies when a slot is selected but would score 0. In other cases rollIndex stays
  // empty and the bot decides with the model's real index.
  if (driver_->currentSelectedSlotIndex() != -1 &&
      driver_->GetScoreForCurrentlySelectedSlotIndex() == 0) {
    // As if no rolls were left, so the bot must choose a slot; before the first roll it stays 0.
    rollIndex = human->rollIndex == 0 ? 0 : 3;
  }
  // The entry is added even if the bot gives no move; its move is then empty and DisplayHint
  // returns without showing anything.
  moves.push_back(std::make_shared<Move_Roll_Mere_Hint>(BotMoveWithRollIndex(*human, rollIndex)));
  return moves;
}

ZVM::Shell::ZVMHintMoveList Manager_Roll_Mere_Hint::GetUsefulScoringMovesList() {
  ZVM::Shell::ZVMHintMoveList moves;
  Model_Roll_Mere_Game* human = driver_->humanGameModel();
  if (!driver_->IsGameInProgress() || human == nullptr) return moves;
  // The index is 3 even when the human has rolls left, because the caller wants a slot to score
  // and not advice to roll again.
  moves.push_back(std::make_shared<Move_Roll_Mere_Hint>(BotMoveWithRollIndex(*human, 3)));
  return moves;
}

// ---- requests -----------------------------------------------------------------------------

void Manager_Roll_Mere_Hint::PerformHint() {
  if (!CanShowHints() || !driver_->IsPlayerActiveTurn()) return;
  // The list is built before the old hints are cleared, so a request that yields no usable entry
  // leaves the current display alone.
  const ZVM::Shell::ZVMHintMoveList moves = GetUsefulMovesList();
  if (FirstRollMereHint(moves) == nullptr) return;
  cancelHintCountdown = 0;
  // ClearHints calls the driver, which can end the match and delete this object. The watch has to
  // be taken beforehand, and no member may be touched once it has expired.
  const auto alive = life().Watch();
  ClearHints();
  if (alive.expired()) return;
  hintsShowing = true;
  SetNumTimesHintsRequested(numTimesHintsRequested() + 1);
  DoSingleHint(moves, 0);
}

void Manager_Roll_Mere_Hint::PerformBestScoreHint() {
  if (!CanShowHints() || !driver_->IsPlayerActiveTurn()) return;
  const ZVM::Shell::ZVMHintMoveList moves = GetUsefulScoringMovesList();
  if (FirstRollMereHint(moves) == nullptr) return;
  cancelHintCountdown = 0;
  // Unlike PerformHint, a request made while a requested hint is showing neither restarts it nor
  // raises the request count; it has only reset cancelHintCountdown above.
  if (hintsShowing) return;
  const auto alive = life().Watch();
  ClearHints();
  if (alive.expired()) return;
  hintsShowing = true;
  SetNumTimesHintsRequested(numTimesHintsRequested() + 1);
  DoSingleHint(moves, 0);
}

void Manager_Roll_Mere_Hint::PerformSingleHint(const ZVM::Shell::ZVMHintMoveList& moves,
                                               int32_t index) {
  // Running past the end is the normal finish: with two moves, index 2 reports HintsFinished. The
  // check also keeps the vector access below in range.
  if (index < 0 || index >= static_cast<int32_t>(moves.size())) {
    HintsFinished();
    return;
  }
  // The timer is started first because DisplayHint may destroy this manager; with the display
  // last, no life check is needed.
  StartHintTimer(false);
  DisplayHint(
      dynamic_cast<const Move_Roll_Mere_Hint*>(moves[static_cast<std::size_t>(index)].get()));
}

void Manager_Roll_Mere_Hint::PerformAutoHint(const ZVM::Shell::ZVMHintMoveList& moves) {
  if (moves.empty()) {
    HintsFinished();
    return;
  }
  const auto alive = life().Watch();
  DisplayHint(FirstRollMereHint(moves));
  if (alive.expired()) return;
  StartHintTimer(false);
  // Only the automatic flag is set, so PerformBestScoreHint, which tests hintsShowing, can still
  // replace an automatic hint.
  autoHintsShowing = true;
}

// ---- showing one hint ---------------------------------------------------------------------

bool Manager_Roll_Mere_Hint::HintAllDiceToBeHeld(const Move_Roll_Mere_Game& move) {
  Model_Roll_Mere_Game* human = driver_->humanGameModel();
  if (human == nullptr) return false;
  // Which dice differ is read before any is hinted: a hint may change the board.
  std::vector<std::pair<int32_t, bool>> differing;
  // Stops at the shorter of the two lists. With dice 0 and 3 held and a move that holds 0 and 1,
  // the result is die 1 to hold and die 3 to release.
  for (std::size_t i = 0; i < human->hand.dice.size() && i < move.diceToHold.size(); ++i) {
    if (human->hand.dice[i].held != move.diceToHold[i])
      differing.emplace_back(static_cast<int32_t>(i), move.diceToHold[i]);
  }
  const auto alive = life().Watch();
  for (const auto& [index, hold] : differing) {
    driver_->HintDie(index, 0, hold);
    if (alive.expired()) break;
  }
  // Answered from the local list, which stays valid even if the loop ended because the manager was
  // destroyed.
  return !differing.empty();
}

bool Manager_Roll_Mere_Hint::HintUnHeldDice(const Move_Roll_Mere_Game& move) {
  Model_Roll_Mere_Game* human = driver_->humanGameModel();
  if (human == nullptr) return false;
  std::vector<int32_t> toHold;
  for (std::size_t i = 0; i < human->hand.dice.size() && i < move.diceToHold.size(); ++i) {
    // Dice that the move would release are ignored: with 0 and 3 held and a move holding 0 and 1,
    // just die 1 is marked.
    if (move.diceToHold[i] && !human->hand.dice[i].held) toHold.push_back(static_cast<int32_t>(i));
  }
  const auto alive = life().Watch();
  for (int32_t index : toHold) {
    driver_->HintDie(index, 0, true);
    if (alive.expired()) break;
  }
  return !toHold.empty();
}

void Manager_Roll_Mere_Hint::DisplayHint(const Move_Roll_Mere_Hint* hint) {
  if (hint == nullptr || !hint->move) return;
  // The board calls below may end the match and its hint manager with it.
  const auto alive = life().Watch();
  const Move_Roll_Mere_Game& move = *hint->move;
  // With a slot selected, the score button is marked if the slot is worth points or the player
  // cannot score points in this state, and the move itself is not shown. A selected slot worth 0
  // while points can be scored falls through to the recommended move.
  if (driver_->currentSelectedSlotIndex() != -1) {
    const bool shown = hint->requireScoreSlotSelected && TryShowScriptedSituationalHint(*hint);
    if (alive.expired()) return;
    // Text left from an earlier hint is removed unless this hint supplied its own.
    if (!shown) ClearSituationalHints();
    if (alive.expired()) return;
    if (driver_->GetScoreForCurrentlySelectedSlotIndex() > 0 ||
        !driver_->CanPlayerScorePointsForCurrentState()) {
      driver_->ShowHintOnScoreButton();
      return;
    }
  }
  if (move.moveType == RollmereMoveType::SaveScoreToSlot) {
    // On a free roll the free roll button is marked in place of the slot, even though the move
    // asks to save a score.
    if (driver_->IsFreeRollIndex()) {
      driver_->ShowFreeRollButtonHint();
    } else {
      driver_->HintScoreSlot(move.slotIndexToScore);
    }
  } else if (move.moveType == RollmereMoveType::Roll) {
    // Dice come before the button: the roll button is marked only when no die was hinted, normally
    // because the held dice already match the move. The life check matters since a false result
    // alone does not show that the driver still exists.
    if (!HintAllDiceToBeHeld(move) && !alive.expired()) driver_->ShowHintOnRollButton();
  }
  if (alive.expired()) return;
  // The text may already have been requested in the selected-slot branch; ShowSituationalHint
  // ignores the same text while it is showing, so the banner does not restart.
  const bool shown = TryShowScriptedSituationalHint(*hint);
  if (!shown && !alive.expired()) ClearSituationalHints();
}

// ---- timers and clearing ------------------------------------------------------------------

void Manager_Roll_Mere_Hint::StartHintTimer(bool situational) {
  // Stands in when the driver has no animation parameters. It must stay in scope until the timer
  // is built, as the pointer below may refer to it.
  const Parameters_Roll_Mere_Animations defaults;
  const Parameters_Roll_Mere_Animations* parameters = driver_->animationsParameters();
  if (parameters == nullptr) parameters = &defaults;
  hintTimer = std::make_shared<KVX::KVXCountdownTimer>(
      situational ? parameters->situationHintDuration : parameters->hintHighlightPulseDuration,
      rt::Bind(this, &Manager_Roll_Mere_Hint::OnHintTimerComplete, life().AliveTest()));
  // A timer still running goes on; whichever completes first clears the hints.
  hintTimer->Start();
}

void Manager_Roll_Mere_Hint::OnHintTimerComplete(KVX::KVXTimerBase* timer) {
  const auto alive = life().Watch();
  ClearHints();
  if (alive.expired()) return;
  // ClearHints normally empties hintTimer already. The comparison keeps a different timer, started
  // while the hints were being cleared, from being dropped by the completion of this one.
  if (hintTimer.get() == timer) hintTimer.reset();
}

void Manager_Roll_Mere_Hint::ClearHints() {
  if (hintTimer) {
    hintTimer->Stop();
    hintTimer.reset();
  }
  CleanupAutoHintTimer();
  // The flags are lowered before the driver calls below, after which this object may no longer
  // exist.
  hintsShowing = false;
  autoHintsShowing = false;
  const auto alive = life().Watch();
  // While first-game hints are allowed the banner text stays up, so a hint timer running out
  // removes the marks but not the explanation.
  if (!CanShowFTUEHints()) ClearSituationalHints();
  if (alive.expired()) return;
  driver_->EndGameContainerHints();
}

void Manager_Roll_Mere_Hint::ClearSituationalHints() {
  // Lowered first so that the same text can be shown again later; ShowSituationalHint skips a
  // repeat only while this flag is true.
  isShowingSituationalHint = false;
  driver_->CancelHintBanner();
}

void Manager_Roll_Mere_Hint::OnTouchStarted(eng::Vector2) {
  // The button flag spares a single touch and is used up by it. OnHintButtonTouchStarted must
  // therefore run before this handler for the same press, or the press schedules the hints to be
  // cancelled.
  if (!isTouchStartedOnHintButton) ScheduleCancelHints();
  isTouchStartedOnHintButton = false;
}

// ---- automatic hints ----------------------------------------------------------------------

bool Manager_Roll_Mere_Hint::AreAutoHintsEnabled() {
  return Settings_Roll_Mere_User::instance().areAutoHintsEnabled;
}

bool Manager_Roll_Mere_Hint::CanShowAutoHints() {
  return AreAutoHintsEnabled() && CanShowHints() && driver_->IsPlayerActiveTurn();
}

float Manager_Roll_Mere_Hint::GetAutoHintDelay() {
  // Deal counts 0 and 1 use the library's delay, and from 2 on it is 10 seconds.
  return DealtCountOfCurrentType() > 1 ? AUTO_HINT_DELAY : GetAutoHintDelayFromFTUELibrary();
}

float Manager_Roll_Mere_Hint::GetAutoHintDelayFromFTUELibrary() {
  Model_Roll_Mere_Game* human = driver_->humanGameModel();
  const Library_Roll_Mere_Scripted_Hint* library =
      human != nullptr ? GetHintLibraryForModel(*human) : nullptr;
  // A non-null library implies a non-null human, so the dereference needs no check of its own.
  const Hint_Roll_Mere_Scripted* scripted =
      library != nullptr
          ? library->TryGetBestHintForGameModel(*human, driver_->currentSelectedSlotIndex())
          : nullptr;
  // The scripted time counts only with its override flag set; without it, or without a matching
  // hint, the delay is 5 seconds.
  if (scripted != nullptr && scripted->overrideAutoHintTime) return scripted->autoHintTime;
  return FTUE_AUTO_HINT_DELAY;
}

// ---- situational texts --------------------------------------------------------------------

void Manager_Roll_Mere_Hint::ShowSituationalHint(const std::string& text) {
  // Repeats are dropped only while the text is up; a different text replaces the current one at
  // once.
  if (isShowingSituationalHint && lastShownSituationalHintText == text) return;
  lastShownSituationalHintText = text;
  isShowingSituationalHint = true;
  // The banner calls may end the match and this manager with it.
  const auto alive = life().Watch();
  driver_->PositionHintBannerOnScorecard();
  if (alive.expired()) return;
  // The banner can finish after this manager is gone, so the callback carries its own watch and
  // tests it before using the captured pointer.
  driver_->ShowBannerWithText(text, HINT_FADE_IN_TIME, HINT_TEXT_DURATION, HINT_FADE_OUT_TIME,
                              [watch = life().Watch(), this] {
                                if (!watch.expired()) isShowingSituationalHint = false;
                              });
  if (alive.expired()) return;
  StartHintTimer(true);
}

bool Manager_Roll_Mere_Hint::TryShowScriptedSituationalHint(const Move_Roll_Mere_Hint& hint) {
  if (!hint.hasSituationalText) return false;
  ShowSituationalHint(LocalizedHintText(hint.situationalTextKey));
  // True means the hint has a text, even if it was already on display and nothing new was started.
  // DisplayHint relies on this to leave the banner standing. No member is read here because the
  // call above may have destroyed the manager.
  return true;
}

void Manager_Roll_Mere_Hint::CheckForRollSequenceHints(int32_t, int32_t, bool rolledJokerBonus) {
  if (hasSeenScoreJokerBonusHint || !rolledJokerBonus) return;
  // Marked as seen before the text is shown, since the manager may not survive the banner calls.
  // The two roll counts play no part in the decision.
  hasSeenScoreJokerBonusHint = true;
  ShowSituationalHint(LocalizedHintText(JOKER_BONUS_TEXT));
}

void Manager_Roll_Mere_Hint::CheckForWildsHint(const Hand_Roll_Mere& hand) {
  if (hasSeenWildsHint) return;
  bool anyWild = false;
  for (const YachtDie& die : hand.dice) anyWild = anyWild || die.IsWild();
  // A hand without wild dice leaves the flag unset, so the hint waits for the first hand that has
  // one.
  if (!anyWild) return;
  hasSeenWildsHint = true;
  const auto alive = life().Watch();
  ShowSituationalHint(LocalizedHintText(WILDS_TEXT));
  if (alive.expired()) return;
  if (auto* audio = Manager_Roll_Mere_Audio::gameInstance();
      audio != nullptr && audio->audioHooks()) {
    KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(audio->audioHooks()->tooltipShowSound);
  }
}

void Manager_Roll_Mere_Hint::CheckForRedNumberHint() {
  if (hasSeenRedNumberHint) return;
  // Nothing about the dice is checked here: the first call uses up the hint, so the caller must
  // choose the right moment.
  hasSeenRedNumberHint = true;
  const auto alive = life().Watch();
  ShowSituationalHint(LocalizedHintText(RED_NUMBER_TEXT));
  if (alive.expired()) return;
  if (auto* audio = Manager_Roll_Mere_Audio::gameInstance();
      audio != nullptr && audio->audioHooks()) {
    KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(audio->audioHooks()->tooltipShowSound);
  }
}

void Manager_Roll_Mere_Hint::HandleNewGameStarted() {
  // Only per-game values are reset. The has-seen flags stay, otherwise the one-time texts would
  // return in every game.
  ClearNumTimesHintsRequested();
  scriptedSituationalHintsShownThisGame.clear();
}

// ---- save and load ------------------------------------------------------------------------

void Manager_Roll_Mere_Hint::SaveMyData(KVX::KVXIStorageWriter* writer) const {
  writer->SetInt(KEY_HINT_TEXT_SHOWN_FOR_ROUND, situationalHintTextShownThisGame);
  // The key and the field have different names but belong together; LoadMyData uses the same
  // pairing, and both must change together.
  writer->SetBool(KEY_HAS_SEEN_ALL_ROLLS_USED_HINT, hasSeenHowToScoreDiceHint);
  writer->SetBool(KEY_HAS_SEEN_FIRST_JOKER_BONUS_HINT, hasSeenScoreJokerBonusHint);
  writer->SetBool(KEY_HAS_SEEN_WILDS_HINT, hasSeenWildsHint);
  writer->SetBool(KEY_HAS_SEEN_RED_NUMBER_HINT, hasSeenRedNumberHint);
  writer->SetInt(KEY_NUM_HINTS_REQUESTED_THIS_GAME, numTimesHintsRequested());
}

void Manager_Roll_Mere_Hint::LoadMyData(KVX::KVXIStorageReader* reader) {
  // Each default equals the field's initial value, so an entry absent from the save reads as a
  // hint not yet seen or a count of 0.
  situationalHintTextShownThisGame = reader->GetInt(KEY_HINT_TEXT_SHOWN_FOR_ROUND, 0);
  hasSeenHowToScoreDiceHint = reader->GetBool(KEY_HAS_SEEN_ALL_ROLLS_USED_HINT, false);
  hasSeenScoreJokerBonusHint = reader->GetBool(KEY_HAS_SEEN_FIRST_JOKER_BONUS_HINT, false);
  hasSeenWildsHint = reader->GetBool(KEY_HAS_SEEN_WILDS_HINT, false);
  hasSeenRedNumberHint = reader->GetBool(KEY_HAS_SEEN_RED_NUMBER_HINT, false);
  SetNumTimesHintsRequested(reader->GetInt(KEY_NUM_HINTS_REQUESTED_THIS_GAME, 0));
}

}  // namespace Rollmere
