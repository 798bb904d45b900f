// The hint engine of the five-dice match: on the hint button, on a score press with no slot
// selected and automatically after a delay it tells the human which dice to hold, when to roll
// and which slot to score, from a hint bot deciding for the human's model; in the first games
// of a type scripted hints of the type's library come first; one-time explanatory texts show
// in a banner over the scorecard. Owned by the match driver, which hands it the driver port
// and the hint bot and forwards the update, save and load.
//
// Timers, the touch event and the banner's fade-out callback may outlive the manager; they do
// nothing once it is gone. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "games/dice/bots/base_roll_mere_bot.h"
#include "games/dice/bots/hint_roll_mere_scripted.h"
#include "games/dice/bots/port_roll_mere_hint_driver.h"
#include "games/dice/model/move_roll_mere_game.h"
#include "meta/shell/hints/manager_zvm_hint.h"

namespace Rollmere {

class Move_Roll_Mere_Hint : public ZVM::Shell::ZVMHintMove {
 public:
  explicit Move_Roll_Mere_Hint(std::optional<Move_Roll_Mere_Game> argMove)
      : move(std::move(argMove)) {}
  Move_Roll_Mere_Hint(const Model_Roll_Mere_Game& model, const Hint_Roll_Mere_Scripted& scripted);

  bool requireScoreSlotSelected = false;
  bool hasSituationalText = false;
  std::string situationalTextKey;
  std::optional<Move_Roll_Mere_Game> move;
};

class Manager_Roll_Mere_Hint : public ZVM::Shell::Manager_ZVM_Hint {
 public:
  static constexpr float AUTO_HINT_DELAY = 10.0f;
  static constexpr float FTUE_AUTO_HINT_DELAY = 5.0f;
  static constexpr float HINT_FADE_IN_TIME = 0.25f;
  static constexpr float HINT_FADE_OUT_TIME = 0.25f;
  static constexpr float HINT_TEXT_DURATION = 99.0f;
  static constexpr std::string_view JOKER_BONUS_TEXT =
      "ROLLMERE_HOW_TO_USE_JOKER_BONUS_SITUATIONAL_TEXT";
  static constexpr std::string_view WILDS_TEXT = "ROLLMERE_HOW_TO_USE_WILDS_SITUATIONAL_TEXT";
  static constexpr std::string_view RED_NUMBER_TEXT =
      "ROLLMERE_HOW_TO_USE_RED_NUMBER_SITUATIONAL_TEXT";

  explicit Manager_Roll_Mere_Hint(Port_Roll_Mere_Hint_Driver* driver) : driver_(driver) {}
  ~Manager_Roll_Mere_Hint() override;

  void SetHintBot(std::shared_ptr<Base_Roll_Mere_Bot> bot) { hintBot = std::move(bot); }
  // Listens to the framework input manager's touches (when there is one).
  void DoFirstUpdate() override;

  void OnTouchStarted(eng::Vector2 screenPosition);
  void OnHintButtonTouchStarted() { isTouchStartedOnHintButton = true; }
  void PerformHint();
  void PerformBestScoreHint();

  void CheckForRollSequenceHints(int32_t numRollsMade, int32_t rollsRemaining,
                                 bool rolledJokerBonus);
  void CheckForWildsHint(const Hand_Roll_Mere& hand);
  void CheckForRedNumberHint();
  // The text is already localized.
  void ShowSituationalHint(const std::string& text);
  void ClearSituationalHints();
  void HandleNewRoundStarted() { situationalHintTextShownThisGame = 0; }
  void HandleNewGameStarted();
  void SaveMyData(KVX::KVXIStorageWriter* writer) const;
  void LoadMyData(KVX::KVXIStorageReader* reader);

  bool CanShowHints() override;
  bool CanShowFTUEHints();
  ZVM::Shell::ZVMHintMoveList GetUsefulMovesList() override;
  ZVM::Shell::ZVMHintMoveList GetUsefulScoringMovesList();
  void PerformSingleHint(const ZVM::Shell::ZVMHintMoveList& moves, int32_t index) override;
  void ClearHints() override;
  bool AreAutoHintsEnabled() override;
  bool CanShowAutoHints() override;
  float GetAutoHintDelay() override;
  void PerformAutoHint(const ZVM::Shell::ZVMHintMoveList& moves) override;
  void DisplayHint(const Move_Roll_Mere_Hint* hint);
  const Library_Roll_Mere_Scripted_Hint* GetHintLibraryForModel(const Model_Roll_Mere_Game& model);

  std::shared_ptr<KVX::KVXCountdownTimer> hintTimer;
  bool isTouchStartedOnHintButton = false;
  bool hasSeenHowToScoreDiceHint = false;
  bool hasSeenScoreJokerBonusHint = false;
  bool hasSeenWildsHint = false;
  bool hasSeenRedNumberHint = false;
  bool isShowingSituationalHint = false;
  std::string lastShownSituationalHintText;
  int32_t situationalHintTextShownThisGame = 0;
  std::shared_ptr<Base_Roll_Mere_Bot> hintBot;
  std::set<std::string> scriptedSituationalHintsShownThisGame;

  // The dice marks of a roll move on the human's dice; each answers whether any die was hinted.
  // Every die whose held state differs from the move's (step 3 of a roll hint).
  bool HintAllDiceToBeHeld(const Move_Roll_Mere_Game& move);
  // The same marks.
  bool HintDiceToSelect(const Move_Roll_Mere_Game& move) { return HintAllDiceToBeHeld(move); }
  // Only the dice the move holds that are not held yet.
  bool HintUnHeldDice(const Move_Roll_Mere_Game& move);

 private:
  void StartHintTimer(bool situational);
  void OnHintTimerComplete(KVX::KVXTimerBase* timer);
  bool TryShowScriptedSituationalHint(const Move_Roll_Mere_Hint& hint);
  std::optional<Move_Roll_Mere_Game> BotMoveWithRollIndex(Model_Roll_Mere_Game& model,
                                                          std::optional<int32_t> rollIndex);
  int32_t DealtCountOfCurrentType();
  float GetAutoHintDelayFromFTUELibrary();

  Port_Roll_Mere_Hint_Driver* driver_;
  bool touchSubscribed_ = false;
};

}  // namespace Rollmere
