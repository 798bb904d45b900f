// The five-dice match driver: runs one match between the human (player 0) and an opponent
// bot (player 1). It deals, turns the board's button presses into moves on the players' game
// models, starts the board's animations and goes on in their completions, plays the
// opponent's turns through the bot manager, stops at checkpoints, ends the match, and reports
// rolls, scores and the end to the platform's dice game. It writes one game-log record per
// human action and re-enacts the records when the platform replays a match. It saves its
// progress and the active match (State_Roll_Mere_Game) through the framework's save chain and
// resumes an interrupted match from them.
//
// Ownership: the driver is an engine object; every timer and board callback it starts holds
// it through its liveness handle and does nothing once it is destroyed, so a completion (or a
// platform callback) may destroy the driver or its board.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/core/kvx_timer.h"
#include "framework/services/audio/kvx_audio_hook.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/bots/port_roll_mere_hint_driver.h"
#include "games/dice/match/args_roll_mere_turn_animation.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/move_roll_mere_game.h"
#include "games/rules/common/game_log.h"
#include "games/rules/dice/yacht_game_log.h"
#include "games/rules/dice/yacht_ports.h"
#include "games/rules/dice/yacht_records.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"

namespace Corvel::GameLogic {
class YachtGame;
}

namespace Rollmere {

class Base_Roll_Mere_Bot;
class Container_Roll_Mere_Game;
class Manager_Roll_Mere_UI;
class Progression_Roll_Mere_Wheel;
class Data_Roll_Mere_Wheel;
class Library_Roll_Mere_Scripted_Hint;
class Manager_Roll_Mere_Hint;
class Script_Roll_Mere_Roller;
class Steps_Roll_Mere_Handheld_FTUE;
class Hooks_Roll_Mere_Audio;
class Parameters_Roll_Mere_Animations;

class Logic_Roll_Mere_Game : public KVX::KVXSingletonManagerBehaviour<Logic_Roll_Mere_Game>,
                             public Port_Roll_Mere_Game_Logic,
                             public Port_Roll_Mere_Hint_Driver {
 public:
  enum class TurnState : int32_t {
    None = 0,
    Dealing = 1,
    PlayerActiveTurn = 2,
    PlayerAnimation = 3,
    BotsActiveTurn = 4
  };

  using GameLogInput = Corvel::GameLogic::IGameLogInput<Corvel::GameLogic::YachtGame,
                                                        Corvel::GameLogic::Yacht::Base_Game_Log>;

  static constexpr int32_t MAX_SLOT_INDEX = 16;
  static constexpr int32_t HUMAN = 0;
  static constexpr int32_t OPPONENT = 1;
  static constexpr int32_t DEFAULT_SCRATCH_WARNING_SCORE_THRESHOLD = 17;
  static constexpr int32_t PLUS_SCRATCH_WARNING_SCORE_THRESHOLD = 20;
  static constexpr int32_t DEFAULT_NUMBER_TUTORIAL_LEVELS = 3;
  static constexpr int32_t DEFAULT_GAME_INDEX_FOR_SHOWING_INTERSTITIAL_ADS = 2;

  // Stored keys, in save order after the active state's.
  static constexpr const char* HAS_GAME_EVER_BEEN_DEALT = "HasGameEverBeenDealt";
  static constexpr const char* TUTORIAL_DRAW_DEAL_INDEX_KEY = "TutorialDrawDealIndex";
  static constexpr const char* HAS_LEAGUES_POINTS_BEEN_AWARDED_FROM_LAST_GAME =
      "HasLeaguesPointsBeenAwardedFromLastGame";
  static constexpr const char* TOTAL_NUMBER_OF_TIMES_DICE_ROLLED_KEY =
      "TotalNumberOfTimesDiceRolled";
  static constexpr const char* LAST_GAME_SCORE_INFO = "LastGameScoreInfo";
  static constexpr const char* LAST_GAME_GAME_MODE_KEY = "LastGameGameMode";
  static constexpr const char* MOST_RECENT_LEAGUES_OPPONENT_PLAYED_INDEX =
      "MostRecentLeaguesOpponentPlayedIndex";
  static constexpr const char* DEFAULT_GAME_MODE_KEY = "DefaultGameMode";
  static constexpr const char* PREVIOUS_GAME_MODE_KEY = "PreviousGameMode";
  static constexpr const char* NEVER_SHOW_ARE_YOU_SURE_WARNING_KEY = "NeverShowAreYouSureWarning";
  static constexpr const char* HAS_BEEN_ONBOARDED_FOR_STANDARD_GAME =
      "HasBeenOnboardedForStandardGame";
  static constexpr const char* HAS_BEEN_ONBOARDED_FOR_PLUS_GAME = "HasBeenOnboardedForPlusGame";
  static constexpr const char* GAMES_COMPLETED_SINCE_LAST_AD_KEY = "GamesCompletedSinceLastAd";
  static constexpr const char* HAS_SEEN_MULTIPLY_SCREEN_KEY = "HasSeenMultiplyScreen";
  static constexpr const char* HAS_SEEN_DICE_CUSTOMIZATION_SCREEN =
      "HasSeenDiceCustomizationScreen";
  static constexpr const char* HAS_SEEN_PLUS_SCREEN_KEY = "HasSeenPlusScreen";
  static constexpr const char* HAS_SEEN_DUAL_NUMBER_SCREEN_KEY = "HasSeenDualNumberScreen";
  static constexpr const char* HAS_USED_DICE_OR_SCORECARD_BUTTON = "HasUsedDiceOrScorecardButton";
  static constexpr const char* IS_HANDHELD_FTUE_TYPE_FOR_STANDARD_KEY =
      "IsHandheldFTUETypeForStandard";
  static constexpr const char* HANDHELD_FTUE_STEP_INDEX_KEY = "HandheldFTUEStepIndex";
  static constexpr const char* HAS_COMPLETED_HANDHELD_FTUE = "HasCompletedHandheldFTUE";
  static constexpr const char* CHECKPOINT_TURN_NUMBERS_KEY = "CheckpointTurnNumbers";
  static constexpr const char* PLUS_CHECKPOINT_TURN_NUMBERS_KEY = "PlusCheckpointTurnNumbers";
  static constexpr const char* PLAYER_LAST_CHECKPOINT_SCORE = "PlayerLastCheckpointScore";
  static constexpr const char* OPPONENT_LAST_CHECKPOINT_SCORE = "OpponentLastCheckpointScore";
  static constexpr const char* PLUS_WHEEL_VALUES_KEY = "PlusWheelValues";
  static constexpr const char* IS_PENDING_WHEEL_SPIN = "IsPendingWheelSpin";
  static constexpr const char* NEWLY_UNLOCKED_WHEEL_FACES_KEY = "NewlyUnlockedWheelFace";
  static constexpr const char* GAME_DURATION_TIMER_KEY = "GameDurationTimer";

  Logic_Roll_Mere_Game();
  ~Logic_Roll_Mere_Game() override;

  // Framework life cycle.
  void DoFirstUpdate() override;
  void DoUpdate(KVX::KVXTimeVals timeVals) override;
  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;
  // A size change cancels the board's animations, refreshes the scorecard and skips whatever
  // presentation step is playing. The driver listens from its first update until destroyed.
  void HandleScreenSizeChanged(int32_t width, int32_t height);
  void ShowMain();

  // Presentation steps played by the driver each frame: the checkpoint's (begun once the
  // checkpoint is pending) and the end of the match's (begun when the match has ended and the
  // screens queued steps). Steps are queued by the screens.
  KVX::KVXSequenceQueue checkpointSequenceQueue;
  KVX::KVXSequenceQueue endOfGameSequenceQueue;
  bool IsCheckpointSequencePlaying() const { return checkpointSequenceQueue.IsSequencePlaying(); }
  bool IsEndOfGameSequencePlaying() const { return endOfGameSequenceQueue.IsSequencePlaying(); }
  void AttemptToSkipCheckpointSequence();
  void AttemptToSkipEndOfGameSequence();
  // The checkpoint's queued steps are over: in a standard game the checkpoint popup shows, and
  // its dismissal lets the match go on (without it the match would wait at the checkpoint for
  // good). Plus games go on through the wheel.
  void HandleCheckpointSequenceCompleted();
  // The end of the match's steps are over: the HUD comes back and the results screen opens.
  void HandleEndOfGameSequenceCompleted();

  // The hint engine, made with the driver.
  std::unique_ptr<Manager_Roll_Mere_Hint> hintManager;
  void HintButtonPressedDown();
  void PerformHint();
  // The hint engine's automatic hints are scheduled (the UI asks once the last view is gone).
  void ScheduleAutoHints();
  void ShowRollHintForFirstTimePlayers();

  // What the hint engine asks.
  bool IsFTUEDeal() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->IsFTUEDeal();
  }
  bool isHandheldFTUETypeForStandard() override { return handheldFTUETypeForStandard; }
  bool IsPlayerActiveTurn() override { return IsPlayerTurn(); }
  Model_Roll_Mere_Game* humanGameModel() override { return activeGameState_.humanGameModel(); }
  int32_t currentSelectedSlotIndex() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->currentSelectedSlotIndex();
  }
  int32_t GetScoreForCurrentlySelectedSlotIndex() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->GetScoreForCurrentlySelectedSlotIndex();
  }
  bool CanPlayerScorePointsForCurrentState() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->CanPlayerScorePointsForCurrentState();
  }
  bool IsFreeRollIndex() override;
  const Library_Roll_Mere_Scripted_Hint* standardFTUEHintLibrary() override {
    return standardFTUEHintLibrary_.get();
  }
  const Library_Roll_Mere_Scripted_Hint* plusFTUEHintLibrary() override {
    return plusFTUEHintLibrary_.get();
  }
  const Parameters_Roll_Mere_Animations* animationsParameters() override;
  void HintDie(int32_t dieIndex, int32_t player, bool hold) override;
  void HintScoreSlot(int32_t slotIndex) override;
  void ShowHintOnRollButton() override;
  void ShowHintOnScoreButton() override;
  void ShowFreeRollButtonHint() override;
  void EndGameContainerHints() override;
  bool IsViewDisplayed() override;
  void PositionHintBannerOnScorecard() override;
  void ShowBannerWithText(const std::string& text, float fadeIn, float showTime, float fadeOut,
                          std::function<void()> onFadeOutComplete) override;
  void CancelHintBanner() override;
  std::shared_ptr<const Library_Roll_Mere_Scripted_Hint> standardFTUEHintLibrary_;
  std::shared_ptr<const Library_Roll_Mere_Scripted_Hint> plusFTUEHintLibrary_;
  // The pacing: the UI manager's animation parameters, or their defaults without one.
  const Parameters_Roll_Mere_Animations& Timings() const;

  // What the dice app's statistics and leagues ask.
  State_Roll_Mere_Game* activeGameState() override { return &activeGameState_; }
  bool IsGameInProgress() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->IsGameInProgress();
  }
  bool IsPlayerWinner() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->IsPlayerWinner();
  }
  // The new-deal advertisement: none is shown; the failure callback runs at once.
  void AttemptToShowAd(bool argIsNewGame, std::function<void()> argOnAdShown,
                       std::function<void()> argOnAdFailed) override;
  void OnNewDealAdShown() override;
  void OnNewDealAdFailed() override;
  void OnAdAttempt();
  void SetLeaguesDealNextGameClicked(bool value) override;
  bool NeverShowAreYouSureWarnings() override { return neverShowAreYouSureWarnings; }
  std::string LastGameScoreInfo() override { return lastGameScoreInfo; }
  bool IsNoOpponentDeal() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->IsNoOpponentDeal();
  }
  bool AreOpponentBonusQuintzosAllowed() override {
    return static_cast<const Logic_Roll_Mere_Game*>(this)->AreOpponentBonusQuintzosAllowed();
  }
  // The result the league got for the last completed match.
  bool lastLeaguesResultWasWin = false;

  // Platform link.
  void SetGameLogInput(std::shared_ptr<GameLogInput> input) { gameLogInput_ = std::move(input); }
  void SetGameCache(std::shared_ptr<Corvel::GameLogic::Yacht::GameCache> cache) {
    gameCache_ = std::move(cache);
  }
  const std::shared_ptr<Corvel::GameLogic::Yacht::GameCache>& GameCacheRef() const {
    return gameCache_;
  }
  void SetYachtGame(std::shared_ptr<Corvel::GameLogic::YachtGame> game) {
    yachtGame_ = std::move(game);
  }
  void SetYachtEventExecuter(std::shared_ptr<void> executer) {
    yachtEventExecuter_ = std::move(executer);
  }
  const std::shared_ptr<GameLogInput>& GameLogInputRef() const { return gameLogInput_; }
  const std::shared_ptr<Corvel::GameLogic::YachtGame>& YachtGame() const { return yachtGame_; }
  bool IsReplay() const;

  // Dealing and ending.
  void DealNextGame();
  void DealNextGameByRozed(bool isTutorial);
  void DealGame(bool tutorialForece);
  void DealContinueGame();
  bool ResumeGame();
  bool ForfeitGame();

  // Player input.
  void OnRollButtonPressed();
  // The free roll: after one frame the interstitial of the free-roll placement is awaited, and
  // the roll is granted once it returns, whatever it answered.
  void OnAdRollButtonPressed();
  void OnScoreButtonPressed();
  void OnDicePressed(int32_t argDiceIndex, int32_t argPlayerIndex);
  void OnScorecardSlotClicked(int32_t argSlotIndex);

  // Turn flow.
  void SetTurnState(TurnState state) { ActiveTurnState = state; }
  TurnState GetTurnState() const { return ActiveTurnState; }
  void BeginPlayerTurnCooldownTimer(float seconds);
  void CancelPlayerTurnCooldownTimer();
  void BeginPlayerTurn(bool argPlaySound);
  void PerformOpponentPlayerTurn(bool argIsShortened, float argTurnAnimationDelay);
  void PerformShortenedOpponentPlayerTurn();
  void HandleGameComplete();
  // A platform match (the platform's session says so when it connects) is one game end: the dice
  // app deals none of its own inside it, and its end goes to the platform once.
  bool IsPlatformMatch() const { return platformMatch_ && yachtGame_ != nullptr; }
  void SetIsPlatformMatch(bool value) { platformMatch_ = value; }
  // Whether the finished match waits for the end-of-game road (the results screen, the leagues
  // hub) before the platform hears of it.
  bool IsMatchEndWaitingForPlatform() const { return platformEndPending_.has_value(); }
  // The finished match's end goes to the platform (its score popup, then the game end); once
  // per match, nothing before the match is complete or when it went already.
  void HandOverMatchEndToPlatform();
  void TrySelectLastRemainingSlot();
  bool HasPendingPlayerTurnCooldown() const { return static_cast<bool>(playerTurnCooldownTimer); }

  // Queries.
  Model_Roll_Mere_Game* humanGameModel() const { return activeGameState_.humanGameModel(); }
  Model_Roll_Mere_Game* opponentGameModel() const { return activeGameState_.opponentGameModel(); }
  std::unique_ptr<Rules_Roll_Mere_Game> yachtGameRules() const {
    return activeGameState_.yachtGameRules();
  }
  bool IsGameInProgress() const;
  bool IsGameComplete() const;
  bool IsPlayerTurn() const { return ActiveTurnState == TurnState::PlayerActiveTurn; }
  bool HasPlayerMadeMove() const;
  bool PlayerCompletedLastTurn() const;
  bool PlayerIsLastTurnNoMoreRolls() const;
  bool IsAtMaxRolls(int32_t player) const;
  int32_t GetPlayerRollsRemaining() const;
  int32_t GetFreeRollCount() const;
  int32_t GetFreeRollRemaining() const;
  bool HasFreeRoll() const;
  bool ShouldShowPlayerDice() const;
  const Hand_Roll_Mere* GetHandForPlayer(int32_t player) const;
  bool IsDiceHeld(int32_t player, int32_t die) const;
  void SetDiceHeld(int32_t player, int32_t die, bool held);
  bool AreAllDiceHeld(int32_t player) const;
  std::vector<int32_t> GetEmptySlotIndices(int32_t player) const;
  bool CanPlayerScorePointsForCurrentState() const;
  int32_t currentSelectedSlotIndex() const;
  int32_t GetScoreForCurrentlySelectedSlotIndex() const;
  static Slot_Roll_Mere_ScoreType GetSlotTypeFromSlotIndex(int32_t index) {
    return static_cast<Slot_Roll_Mere_ScoreType>(index + 1);
  }
  static int32_t GetSlotIndexFromSlotType(Slot_Roll_Mere_ScoreType type) {
    return static_cast<int32_t>(type) - 1;
  }
  static bool IsValidSlotIndex(int32_t index) { return index >= 0 && index <= MAX_SLOT_INDEX; }
  static std::string GetSlotNameFromType(Slot_Roll_Mere_ScoreType type, GameType gameType);
  bool IsPlayerWinner() const;
  bool IsTieGame() const;
  bool AreOpponentBonusQuintzosAllowed() const;

  // First games.
  bool IsFTUEDeal() const;
  bool IsFTUEPlusDeal() const;
  bool IsNoOpponentDeal() const;
  bool TryGetTurnBeganHintText(std::string& key) const;
  void AttemptToShowSkipTutorialPopup();
  bool ShouldLogTutorialAnalytics() const;
  bool TryGetScriptedRollsIfAny(std::vector<int32_t>& values) const;
  void TryShowHandheldFTUEClassic();
  void IncrementHandheldFTUEIndex() { ++handheldFTUEStepIndex; }
  void EndHandheldFTUE() { hasCompletedHandheldFTUE = true; }
  bool ShouldShowHowToFlushPopup() const;
  void OnOnboardingPopupShownForGameType(GameType type);
  void SetHasUsedDiceOrScorecardButton() { hasUsedDiceOrScorecardButton = true; }
  void SetPreviousGameType(GameType type) { previousGameType = type; }
  static bool AttemptToShowOnboardingPopupForNewGameTypes() { return false; }

  // The first games' roller scripts.
  std::shared_ptr<const Script_Roll_Mere_Roller> ftueRollerScript;
  std::shared_ptr<const Script_Roll_Mere_Roller> handheldFtueRollerScript;
  // The handheld tutorial's steps (a resumed tutorial game goes on at its step). The stored
  // switch of the tutorial loads the shipped ones when none are given.
  std::shared_ptr<const Steps_Roll_Mere_Handheld_FTUE> handheldFTUESteps;
  // A standard first game played with the handheld tutorial, not yet completed, whose steps
  // hold the stored step: without one the game is played without the tutorial, whose blocker
  // would otherwise wait on the board for a step that never comes.
  bool IsInHandheldTutorial() const;
  std::shared_ptr<const Script_Roll_Mere_Roller> ftuePlusRollerScript;
  int32_t ftuePlusRollerScriptMaxTurnIndex = 3;

  // Checkpoints.
  bool IsCheckpoint();
  int32_t GetExpectedSpinCountForTurnIndex(int32_t playerTurnIndex);
  bool IsMigrationCase(const std::vector<int32_t>& list, int32_t turnIndex, bool isFTUEDeal) const;
  int32_t GetTurnsTillNextWheelspin() const;
  static int32_t GetNextLargest(const std::vector<int32_t>& list, int32_t value);
  bool IsWaitingForWheelSpin();
  void HandleCheckpointStarted();
  void OnCheckpointDismissed();
  void OnCheckpointAdShown();
  void HandleCheckpointComplete();
  void SetLastCheckpointScores(int32_t player, int32_t opponent) {
    playerLastCheckpointScore = player;
    opponentLastCheckpointScore = opponent;
  }
  // The totals the checkpoint popup showed last.
  int32_t GetPlayerLastCheckpointScore() const { return playerLastCheckpointScore; }
  int32_t GetOpponentLastCheckpointScore() const { return opponentLastCheckpointScore; }
  void SetUpWheelValues();

  // The wheel.
  int32_t GetWheelSpinValue();
  bool ShouldForceWheelValue() const;
  int32_t GetIndexOfNewlyEarnedWheelFace() const;
  int32_t GetRemainingWheelSpins() const;
  void ApplySpinResults(int32_t wheelIndex);
  std::pair<std::vector<Face_Yacht_Die>, std::vector<Face_Yacht_Die>> GetDieFacesFromSpin(
      int32_t wheelIndex) const;
  std::vector<Face_Yacht_Die> GetDiceFacesFromWheelIndex(int32_t wheelIndex) const;
  void OnWheelResultsKeep(const std::vector<Face_Yacht_Die>& playerFaces,
                          const std::vector<Face_Yacht_Die>& opponentFaces);
  void CheckForNewlyUnlockedWheelFaces(const std::vector<Face_Yacht_Die>& playerFaces);
  void OnSpinButtonClicked();
  bool TryAutoReplaceFace();
  bool HasNeverSeenSpinButtonBefore() const;
  // After a rewarded video on the wheel page both players get both faces.
  void OnCollectAndShareRVAwarded(std::vector<Face_Yacht_Die> playerFaces,
                                  std::vector<Face_Yacht_Die> opponentFaces,
                                  std::function<void()> onComplete);
  int32_t GetCustomizationHintIndex(const Face_Yacht_Die& incomingFace);
  bool TryShowNewlyUnlockedPopup(std::function<void()> onDismissed);
  bool TryGetWheelCollectHintText(std::string& key) const;
  bool TryGetCustomizationHintText(std::string& key) const;
  void PlayGameWinSound();
  // The result flow's steps for the experience a won game earned: none while progression is
  // disabled or without a result (or without the shell's UI manager to show them); else the
  // experience step, then the level-up step when the oldest grant not shown reaches a level.
  std::vector<std::shared_ptr<KVX::KVXISequence>> GetProgressionSequences(
      const std::optional<ZVM::Progression::Result_ZVM_Game_Won_Exp>& argResult) const;
  bool HasSeenWheelSpin() const;

  // Warnings.
  bool TryShowWarningWhenRolling();
  bool TryShowWarningWhenScoring();
  bool ShouldShowRollWarningForScoreSlot(Slot_Roll_Mere_ScoreType type) const;
  bool ShouldShowScoringWarningForScoreSlot(Slot_Roll_Mere_ScoreType type,
                                            int32_t argMinScore) const;
  bool CheckSmallStraightSpecialCase() const;
  bool CheckSmallFlushSpecialCase() const;
  bool ShouldShowScratchWarning(int32_t argSlotIndex) const;
  void SetNeverShowWarningPopup() { neverShowAreYouSureWarnings = true; }

  // Game logs.
  void OperationRollLog();
  void OperationDiceLog(int32_t selectIndex);
  void OperationScoreSlotLog(int32_t argSlotIndex);
  void OperationScoreSlotSureLog(int32_t selectSlotIndex);
  std::vector<Corvel::GameLogic::Yacht::YachtRollInfo> GetDiceInfos() const;

  // Replay. The record checks log and refuse what the live game could not have written.
  bool IsValidReplayedRoll(const std::vector<int32_t>& sideIndices, const std::vector<bool>& helds,
                           int32_t rollIndex) const;
  void ApplyReplayedRoll(const Move_Roll_Mere_Game& move);
  void ReplayRoll(Model_Roll_Mere_Game* diceGame);
  void ReplayDice(int32_t argDiceIndex, int32_t argPlayerIndex);
  void ReplayScoreSlot(int32_t argSlotIndex);
  void ReplayScoreSlotSure(int32_t selectedSlotIndex);

  // The match.
  State_Roll_Mere_Game activeGameState_;
  TurnState ActiveTurnState = TurnState::None;
  bool humanPlayerGoesFirst = false;
  std::optional<Move_Roll_Mere_Game> opponentLastMove;
  std::shared_ptr<KVX::KVXCountdownTimer> playerTurnCooldownTimer;
  std::shared_ptr<KVX::KVXCountupTimer> gameDurationTimer;
  float mulliganPercentage = 1.0f;
  int32_t mulliganRolls = 1;
  int32_t minNumberScratchedSlotsStandard = 4;
  int32_t minNumberScratchedSlotsPlus = 5;
  bool hasSeenAreYouSureWarningThisTurn = false;
  bool neverShowAreYouSureWarnings = false;
  int32_t totalNumberOfTimesDiceRolled = 0;
  bool hasGameEverBeenDealt = false;
  bool hasCompletedGameThisSession = false;
  GameType previousGameType = GameType::Standard;
  GameType defaultGameMode = GameType::Standard;
  int32_t mostRecentLeaguesOpponentPlayedIndex = -1;
  bool hasLeaguesPointsBeenAwardedFromLastGame = false;
  int32_t currentGamesCompletedSinceLastAd = 0;
  int32_t numberTutorialLevels = DEFAULT_NUMBER_TUTORIAL_LEVELS;
  std::string lastGameScoreInfo = "None";
  int32_t lastGameGameMode = 0;
  int32_t tutorialDrawDealIndex = 0;
  bool hasBeenOnboardedForStandardGame = false;
  bool hasBeenOnboardedForPlusGame = false;
  // Days of play of one game type before the other is introduced (-1: never); configured,
  // and no introduction is offered from them in this app.
  static constexpr int32_t DEFAULT_NUM_DAYS_CLASSIC_REQUIRED_TO_ONBOARD_TO_PLUS = 3;
  static constexpr int32_t DEFAULT_NUM_DAYS_PLUS_REQUIRED_TO_ONBOARD_TO_CLASSIC = -1;
  int32_t numDaysClassicRequiredToOnboardToPlus =
      DEFAULT_NUM_DAYS_CLASSIC_REQUIRED_TO_ONBOARD_TO_PLUS;
  int32_t numDaysPlusRequiredToOnboardToClassic =
      DEFAULT_NUM_DAYS_PLUS_REQUIRED_TO_ONBOARD_TO_CLASSIC;
  bool hasSeenMultiplyScreen = false;
  bool hasSeenDiceCustomizationScreen = false;
  // While the player's plus games dealt are at most this many, the customisation screen
  // preselects its suggested side; afterwards it only hints it after a wait.
  static constexpr int32_t DEFAULT_NUM_DICE_CUSTOMIZATION_HINT_GAMES = 20;
  int32_t numDiceCustomizationHintGames = DEFAULT_NUM_DICE_CUSTOMIZATION_HINT_GAMES;
  // A face was written into a side of the player's die (no record is kept of it).
  void LogFaceReplacedEvent(int32_t /*side*/) {}
  bool hasSeenPlusScreen = false;
  bool hasSeenDualNumberScreen = false;
  bool hasUsedDiceOrScorecardButton = false;
  bool handheldFTUETypeForStandard = false;
  int32_t handheldFTUEStepIndex = 0;
  bool hasCompletedHandheldFTUE = false;
  // The game-start animation's length at the last deal.
  float lastGameStartDuration = 0.0f;

  // Checkpoints and the wheel.
  std::vector<int32_t> defaultCheckpointTurnNumbers;
  std::vector<int32_t> defaultPlusCheckpointTurnNumbers;
  std::vector<int32_t> currentCheckpointTurnNumbers;
  std::vector<int32_t> currentPlusCheckpointTurnNumbers;
  bool checkpointPending = false;
  bool hasCheckpointSequenceStarted = false;
  bool incomingCheckpoint = false;
  int32_t playerLastCheckpointScore = 0;
  int32_t opponentLastCheckpointScore = 0;
  bool isPendingWheelSpin = false;
  std::shared_ptr<const Progression_Roll_Mere_Wheel> wheelProgression;
  std::vector<Face_Yacht_Die> currentWheelFaces;
  std::optional<std::vector<Face_Yacht_Die>> newlyUnlockedWheelFaces;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Manager_Roll_Mere_UI* UI() const;
  Container_Roll_Mere_Game* Board() const;
  void EndAllHints();
  void ShowSituationalHint(const std::string& key);
  void SaveNow();
  // Locks the screen orientation to the player's setting again, through the dice app manager.
  void LockOrientationAfterAdvertisement();
  void PlaySound(std::shared_ptr<KVX::Audio::KVXAudioHook> Hooks_Roll_Mere_Audio::*hook);
  void ForfeitLeagueGame();
  int32_t DealtCount(GameType type) const;
  Base_Roll_Mere_Bot* DecidingBot() const;
  bool QualifiesForFallbackBot() const;
  void OnPlayerTurnCooldownTimerComplete(KVX::KVXTimerBase* timer);
  void StartRollSequence(Model_Roll_Mere_Game* model, int32_t previousTotal);
  void SelectSlot(int32_t index, bool live);
  // Steps 2 to 7 of a score; returns the move scored.
  void ScoreSelectedSlot(int32_t index, bool isReplay);
  void OnPlayerEndTurnComplete(bool isLastTurn);
  void RunLater(float seconds, std::function<void()> action);
  static eng::task::Task<void> RunFreeRollAdvertisement(eng::ObjPtr<Logic_Roll_Mere_Game> self);
  void GrantFreeRoll();
  void AddLog(std::shared_ptr<Corvel::GameLogic::Yacht::Base_Game_Log> log);

  std::shared_ptr<GameLogInput> gameLogInput_;
  std::shared_ptr<Corvel::GameLogic::Yacht::GameCache> gameCache_;
  std::shared_ptr<Corvel::GameLogic::YachtGame> yachtGame_;
  std::shared_ptr<void> yachtEventExecuter_;
  std::shared_ptr<Corvel::GameLogic::Yacht::IYachtDiceEngine> engineLink_;
  std::shared_ptr<Base_Roll_Mere_Bot> hintBot_;
  std::vector<std::shared_ptr<KVX::KVXTimerBase>> pending_;
  bool moveAchievedUpperBonus_ = false;
  bool gameCompleteHandled_ = false;
  // The finished match's total, kept for the platform while the end-of-game road runs.
  std::optional<int32_t> platformEndPending_;
  bool platformMatch_ = false;
  // The screen manager listened to since the first update.
  eng::ObjPtr<KVX::KVXAppScreenManager> screenManager_;
  void SkipSequenceOnScreenSizeChanged();
  bool listensToQuintzos_ = false;
  // A bonus five of a kind of the human: counted in the statistics (not in a replay).
  void OnHumanBonusQuintzo();
};

}  // namespace Rollmere
