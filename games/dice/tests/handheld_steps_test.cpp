// The hand-held tutorial's steps asset as the shipped test file gives it, and the two questions
// the match asks of it when a tutorial game is resumed.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/dice/screens/steps_roll_mere_handheld_ftue.h"
#include "games/dice/tests/match_test_support.h"

namespace handheld_steps_test {

using Steps = Rollmere::Steps_Roll_Mere_Handheld_FTUE;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

// Loads the tutorial's steps asset and checks it from two sides: the fields as authored, then the
// answers it gives for a step index when a game is resumed. Both tests read the same asset and
// stop if it does not load. The expected values mirror that asset, so a change to its steps has to
// be carried over here.
class HandheldStepsTest : public match_test_support::MatchRun {};

TEST_F(HandheldStepsTest, TheTestTutorialHasSixStepsOfEveryKindThatAdvances) {
  const auto steps = Steps::Load("Settings/Dice/HandheldTestSteps");
  ASSERT_NE(steps, nullptr);
  ASSERT_EQ(steps->steps.size(), 6u);
  // A set drops repeats, so six steps come down to the four kinds of hint compared below.
  std::set<Steps::HintType> kinds;
  for (const auto& step : steps->steps) kinds.insert(step.typeOfClick_Button_To);
  EXPECT_EQ(kinds, (std::set<Steps::HintType>{Steps::HintType::ScoreSlot, Steps::HintType::DieFaces,
                                              Steps::HintType::FooterButton,
                                              Steps::HintType::DismissTooltip}));
  const Steps::FTUEStep& first = steps->steps[0];
  EXPECT_EQ(first.ID, "HoldTheOnesAndThrees");
  EXPECT_EQ(first.dimmerType, Steps::FTUEDimmerTypes::FullScorecard);
  EXPECT_EQ(first.queenExpression, Steps::QueenExpressions::Happy);
  EXPECT_TRUE(first.playSound);
  EXPECT_EQ(first.diceFacesToClick, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(steps->steps[1].footerClick_Button_To, Steps::HintFooterButtons::Roll);
  EXPECT_FLOAT_EQ(steps->steps[1].visualAndSoundDelay, 0.5f);
  EXPECT_FLOAT_EQ(steps->steps[2].visualAndSoundDelay, 0.35f)
      << "a missing delay keeps the default";
  EXPECT_EQ(steps->steps[2].slotTypeToClick, T::Chance);
  EXPECT_TRUE(steps->steps[4].hintScoreSlotIcon);
  EXPECT_EQ(steps->steps[5].textString, "ZVM_EMPTY_VALUE");
}

TEST_F(HandheldStepsTest, AResumedGameAsksWhichDiceAStepHoldsAndWhichSlotItStartsWith) {
  const auto steps = Steps::Load("Settings/Dice/HandheldTestSteps");
  ASSERT_NE(steps, nullptr);
  struct Case {
    int32_t step;
    bool holds;
    std::vector<int32_t> dice;
    bool selects;
    T slot;
  };
  // Steps run from 0 to 5, so -1 and 6 lie just outside and are answered with false. Step 1 says
  // yes with an Invalid slot while step 2 says no with the same slot, so the returned flag matters
  // as well as the slot.
  const Case cases[] = {
      {0, true, {0, 2}, false, T::Invalid}, {1, false, {}, true, T::Invalid},
      {2, false, {}, false, T::Invalid},    {5, false, {}, true, T::Threes},
      {-1, false, {}, false, T::Invalid},   {6, false, {}, false, T::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Both outputs start with values that no case expects, 9 and Chance. A call that returns false
    // must therefore still reset them, to an empty list and to Invalid.
    std::vector<int32_t> dice{9};
    EXPECT_EQ(steps->TryGetDiceFacesToHoldForStep(c.step, dice), c.holds);
    EXPECT_EQ(dice, c.dice);
    T slot = T::Chance;
    EXPECT_EQ(steps->TryGetSelectedScoreSlotForBeginningOfStep(c.step, slot), c.selects);
    EXPECT_EQ(slot, c.slot);
  }
}

}  // namespace handheld_steps_test
