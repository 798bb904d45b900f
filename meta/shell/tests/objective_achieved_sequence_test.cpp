// The winning-sequence step of a reached objective, without a standard UI to show it in.
#include <gtest/gtest.h>

#include "meta/shell/fx/sequence_zvm_objective_achieved.h"
#include "testing/frame_driver.h"

namespace objective_achieved_sequence_test {

TEST(ObjectiveAchievedSequenceTest, TheAchievedStepCannotBeSkippedOrTimedAndGoesOnWithoutAHeader) {
  testing_support::FrameDriver driver;
  ZVM::Objectives::Sequence_ZVM_Objective_Achieved step;
  EXPECT_FALSE(step.canBeSkipped());
  EXPECT_FALSE(step.canBeAutoSkipped());
  EXPECT_FLOAT_EQ(step.GetDuration(), 0.0f);
  int done = 0;
  step.CancelSequence(true, true);
  EXPECT_EQ(done, 0);
  step.StartSequence([&] { ++done; });
  EXPECT_EQ(done, 1);
}

}  // namespace objective_achieved_sequence_test
