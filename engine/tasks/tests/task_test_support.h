// Shared by the task tests: frames of a given real length on the test frame driver.
#pragma once

#include "testing/frame_driver.h"

namespace task_test_support {

inline void TicksWith(testing_support::FrameDriver& driver, int count, double dt) {
  for (int i = 0; i < count; ++i) driver.TickWith(dt);
}

}  // namespace task_test_support
