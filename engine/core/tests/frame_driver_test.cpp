// The tests' frame driver: its bounded waits on a condition and on a settled screen.
#include "testing/frame_driver.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameDriverTest, ASteadyWaitNeedsTheQuietOnFramesInARow) {
  testing_support::FrameDriver driver;
  int frame = 0;
  // Busy on frames 3 and 7: the ten quiet frames in a row run from 8 to 17.
  EXPECT_TRUE(driver.TickUntilSteady(
      [&] {
        ++frame;
        return frame != 3 && frame != 7;
      },
      10, 30.0));
  EXPECT_EQ(driver.FramesRun(), 17);
}

TEST(FrameDriverTest, WaitsThatNeverSeeTheirConditionEndAtTheirRealTimeBound) {
  testing_support::FrameDriver driver;
  EXPECT_FALSE(driver.TickUntilSteady([] { return false; }, 10, 0.05));
  EXPECT_FALSE(driver.TickUntilWithin([] { return false; }, 0.05));
  EXPECT_GT(driver.FramesRun(), 0) << "frames ran meanwhile";
}

}  // namespace
