#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

using eng::Input;
using eng::TouchPhase;

class InputTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
};

TEST_F(InputTest, TouchesArriveAtTheNextFrameWithTheirDeltas) {
  Input::InjectTouch(3, TouchPhase::Began, {10, 20});
  EXPECT_EQ(Input::TouchCount(), 0) << "nothing before the frame starts";
  driver.Tick();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::InjectTouch(3, TouchPhase::Moved, {15, 30});
  driver.Tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, eng::Vector2(5, 10));
  driver.Tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "a held finger without news";
  Input::InjectTouch(3, TouchPhase::Ended, {15, 30});
  driver.Tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  driver.Tick();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), rt::ArgumentOutOfRangeException);
}

TEST_F(InputTest, AQuickTapInOneFrameKeepsItsOrder) {
  Input::InjectTouch(0, TouchPhase::Began, {1, 1});
  Input::InjectTouch(0, TouchPhase::Ended, {1, 1});
  Input::InjectTouch(0, TouchPhase::Moved, {2, 2});  // after the end: ignored
  driver.Tick();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  Input::SetMultiTouchEnabled(false);
  Input::InjectTouch(0, TouchPhase::Began, {1, 1});
  Input::InjectTouch(1, TouchPhase::Began, {2, 2});
  driver.Tick();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  Input::SetMultiTouchEnabled(true);
  Input::InjectTouch(1, TouchPhase::Began, {2, 2});
  driver.Tick();
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTest, KeysAndButtonsReportEdgesForOneFrame) {
  Input::InjectBack();
  Input::InjectMouseButton(0, true, {5, 6});
  driver.Tick();
  EXPECT_TRUE(Input::GetKeyDown(eng::KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(eng::KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(eng::KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_EQ(Input::MousePosition(), eng::Vector2(5, 6));
  driver.Tick();
  EXPECT_FALSE(Input::GetKeyDown(eng::KeyCode::Escape));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, ThePrimaryPointerFollowsTheFirstFingerElseTheMouse) {
  Input::InjectMouseButton(0, true, {5, 6});
  driver.Tick();
  eng::PrimaryPointer pointer = Input::GetPrimaryPointer();
  EXPECT_TRUE(pointer.pressed && pointer.held && !pointer.released);
  EXPECT_EQ(pointer.pressPosition, eng::Vector2(5, 6));
  Input::InjectMouseButton(0, false, {7, 8});
  driver.Tick();
  pointer = Input::GetPrimaryPointer();
  EXPECT_TRUE(!pointer.pressed && !pointer.held && pointer.released);
  EXPECT_EQ(pointer.position, eng::Vector2(7, 8));

  // A touch takes over from the mouse; a second finger is not the primary pointer.
  Input::SetMultiTouchEnabled(true);
  Input::InjectTouch(1, TouchPhase::Began, {10, 10});
  Input::InjectTouch(2, TouchPhase::Began, {90, 90});
  driver.Tick();
  pointer = Input::GetPrimaryPointer();
  EXPECT_TRUE(pointer.pressed && pointer.held);
  EXPECT_EQ(pointer.position, eng::Vector2(10, 10));
  Input::InjectTouch(2, TouchPhase::Ended, {90, 90});
  driver.Tick();
  EXPECT_FALSE(Input::GetPrimaryPointer().released) << "the second finger lifting";
  Input::InjectTouch(1, TouchPhase::Ended, {30, 40});
  driver.Tick();
  pointer = Input::GetPrimaryPointer();
  EXPECT_TRUE(pointer.released && !pointer.held);
  EXPECT_EQ(pointer.position, eng::Vector2(30, 40));

  // A tap within one frame is pressed and released where it was.
  Input::InjectTouch(4, TouchPhase::Began, {3, 3});
  Input::InjectTouch(4, TouchPhase::Ended, {3, 3});
  driver.Tick();
  pointer = Input::GetPrimaryPointer();
  EXPECT_TRUE(pointer.pressed && pointer.released && !pointer.held);
  EXPECT_EQ(pointer.pressPosition, eng::Vector2(3, 3));
}

}  // namespace
