// main() of every test executable: after each test, every registered static returns to its
// start-up state, so no test sees what an earlier one left behind.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace test_main_detail {

class StaticResetListener : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { rt::StaticReset::ResetAll(); }
};

}  // namespace test_main_detail

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new test_main_detail::StaticResetListener);
  eng::Log::SetConsoleEnabled(std::getenv("CORVEL_TEST_LOG") != nullptr);
  return RUN_ALL_TESTS();
}
