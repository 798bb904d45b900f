// The handheld tutorial's steps, authored as a settings asset: what each step dims, shows and
// waits for. The match driver asks two things of it when a tutorial game is resumed: the dice
// a step has the player hold, and the slot a step starts with selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/dice/model/slot_roll_mere_score.h"

namespace Rollmere {

class Steps_Roll_Mere_Handheld_FTUE {
 public:
  enum class HintType : int32_t { None = 0, ScoreSlot = 1, DieFaces = 2, FooterButton = 3, DismissTooltip = 4 };
  enum class HintFooterButtons : int32_t { None = 0, Roll = 1, Score = 2 };
  enum class FTUEDimmerTypes : int32_t { None = 0, FullScorecard = 1, RightHalfScorecard = 2, LeftHalfScorecard = 3 };
  enum class QueenExpressions : int32_t { None = 0, Happy = 1, Thinking = 2, Determined = 3 };

  struct FTUEStep {
    std::string ID;
    FTUEDimmerTypes dimmerType = FTUEDimmerTypes::None;
    QueenExpressions queenExpression = QueenExpressions::None;
    bool playSound = false;
    int32_t tooltipSoundIndex = 0;
    // The tooltip's localization key; "ZVM_EMPTY_VALUE" means no text.
    std::string textString;
    float visualAndSoundDelay = 0.35f;
    HintType typeOfClick_Button_To = HintType::None;
    Slot_Roll_Mere_ScoreType slotTypeToClick = static_cast<Slot_Roll_Mere_ScoreType>(0);
    bool hintScoreSlotIcon = false;
    std::vector<int32_t> diceFacesToClick;
    HintFooterButtons footerClick_Button_To = HintFooterButtons::None;
  };

  std::vector<FTUEStep> steps;

  // A copy of the step's die indices for a die-faces step in range; else empty and false.
  bool TryGetDiceFacesToHoldForStep(int32_t step, std::vector<int32_t>& dice) const;
  // The step's slot for a step in range that is a footer-button step or whose footer button
  // is Score; else 0 and false.
  bool TryGetSelectedScoreSlotForBeginningOfStep(int32_t step, Slot_Roll_Mere_ScoreType& slot) const;

 private:
  const FTUEStep* StepAt(int32_t step) const;
};

}  // namespace Rollmere
