// What the dice hint manager asks of the match driver, its board and the dice UI. The match
// driver implements it and hands itself to the hint manager it owns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Rollmere {

class Library_Roll_Mere_Scripted_Hint;
class Model_Roll_Mere_Game;
class Parameters_Roll_Mere_Animations;

class Port_Roll_Mere_Hint_Driver {
 public:
  virtual ~Port_Roll_Mere_Hint_Driver() = default;

  // The match.
  virtual bool IsFTUEDeal() = 0;
  virtual bool isHandheldFTUETypeForStandard() = 0;
  virtual bool IsGameInProgress() = 0;
  // The turn state is PlayerActiveTurn.
  virtual bool IsPlayerActiveTurn() = 0;
  virtual Model_Roll_Mere_Game* humanGameModel() = 0;
  // The board's selected slot, -1 for none.
  virtual int32_t currentSelectedSlotIndex() = 0;
  virtual int32_t GetScoreForCurrentlySelectedSlotIndex() = 0;
  virtual bool CanPlayerScorePointsForCurrentState() = 0;
  // The human's free-roll index is below the rules' maximum free rolls.
  virtual bool IsFreeRollIndex() = 0;
  virtual const Library_Roll_Mere_Scripted_Hint* standardFTUEHintLibrary() = 0;
  virtual const Library_Roll_Mere_Scripted_Hint* plusFTUEHintLibrary() = 0;
  // Null for the defaults.
  virtual const Parameters_Roll_Mere_Animations* animationsParameters() = 0;

  // Board hints.
  virtual void HintDie(int32_t dieIndex, int32_t player, bool hold) = 0;
  virtual void HintScoreSlot(int32_t slotIndex) = 0;
  virtual void ShowHintOnRollButton() = 0;
  virtual void ShowHintOnScoreButton() = 0;
  // The action button in its free-roll state.
  virtual void ShowFreeRollButtonHint() = 0;
  virtual void EndGameContainerHints() = 0;

  // The dice UI: whether any view is on its stack, and the hint banner over the scorecard.
  virtual bool IsViewDisplayed() = 0;
  virtual void PositionHintBannerOnScorecard() = 0;
  virtual void ShowBannerWithText(const std::string& text, float fadeIn, float showTime,
                                  float fadeOut, std::function<void()> onFadeOutComplete) = 0;
  virtual void CancelHintBanner() = 0;
};

}  // namespace Rollmere
