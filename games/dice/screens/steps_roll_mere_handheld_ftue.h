// The handheld tutorial's steps, authored as a settings asset: what each step dims, shows and
// waits for. The match driver asks two things of it when a tutorial game is resumed: the dice
// a step has the player hold, and the slot a step starts with selected.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace Rollmere {

// The step enumerations as the asset names them (numbers from 0, in this order).
RT_ENUM(Handheld_FTUE_HintType, int32_t,
        (None, 0)(ScoreSlot, 1)(DieFaces, 2)(FooterButton, 3)(DismissTooltip, 4))
RT_ENUM(Handheld_FTUE_HintFooterButtons, int32_t, (None, 0)(Roll, 1)(Score, 2))
RT_ENUM(Handheld_FTUE_DimmerTypes, int32_t,
        (None, 0)(FullScorecard, 1)(RightHalfScorecard, 2)(LeftHalfScorecard, 3))
RT_ENUM(Handheld_FTUE_QueenExpressions, int32_t, (None, 0)(Happy, 1)(Thinking, 2)(Determined, 3))

class Steps_Roll_Mere_Handheld_FTUE {
 public:
  // The shipped steps, which walk the first game's scripted turns.
  static constexpr const char* FIRST_GAME_PATH = "Settings/Dice/HandheldFirstGame";

  // Read from a settings asset (content/<path>.json): {"steps": [ {step}, ... ]}, each step's
  // members named as the fields below; a missing member keeps its default. None when missing.
  static std::shared_ptr<Steps_Roll_Mere_Handheld_FTUE> Load(std::string_view path);

  using HintType = Handheld_FTUE_HintType;
  using HintFooterButtons = Handheld_FTUE_HintFooterButtons;
  using FTUEDimmerTypes = Handheld_FTUE_DimmerTypes;
  using QueenExpressions = Handheld_FTUE_QueenExpressions;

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

    template <class V>
    static void Describe(V& v) {
      v.Type(rt::RecordType("FTUEStep"));
      v.Member(rt::Field("ID", &FTUEStep::ID));
      v.Member(rt::Field("dimmerType", &FTUEStep::dimmerType));
      v.Member(rt::Field("queenExpression", &FTUEStep::queenExpression));
      v.Member(rt::Field("playSound", &FTUEStep::playSound));
      v.Member(rt::Field("tooltipSoundIndex", &FTUEStep::tooltipSoundIndex));
      v.Member(rt::Field("textString", &FTUEStep::textString));
      v.Member(rt::Field("visualAndSoundDelay", &FTUEStep::visualAndSoundDelay));
      v.Member(rt::Field("typeOfClick_Button_To", &FTUEStep::typeOfClick_Button_To));
      v.Member(rt::Field("slotTypeToClick", &FTUEStep::slotTypeToClick));
      v.Member(rt::Field("hintScoreSlotIcon", &FTUEStep::hintScoreSlotIcon));
      v.Member(rt::Field("diceFacesToClick", &FTUEStep::diceFacesToClick));
      v.Member(rt::Field("footerClick_Button_To", &FTUEStep::footerClick_Button_To));
    }
  };

  std::vector<FTUEStep> steps;

  // A copy of the step's die indices for a die-faces step in range; else empty and false.
  bool TryGetDiceFacesToHoldForStep(int32_t step, std::vector<int32_t>& dice) const;
  // The step's slot for a step in range that is a footer-button step or whose footer button
  // is Score; else 0 and false.
  bool TryGetSelectedScoreSlotForBeginningOfStep(int32_t step,
                                                 Slot_Roll_Mere_ScoreType& slot) const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Steps_Roll_Mere_Handheld_FTUE"));
    v.Member(rt::Field("steps", &Steps_Roll_Mere_Handheld_FTUE::steps));
  }

 private:
  const FTUEStep* StepAt(int32_t step) const;
};

RT_JSON_DECLARE(Steps_Roll_Mere_Handheld_FTUE::FTUEStep)
RT_JSON_DECLARE(Steps_Roll_Mere_Handheld_FTUE)

}  // namespace Rollmere
