// The in-app review stand-in: scripted requests (information, none, an error) and launches
// (success or an error code), answered on a later frame and counted; information it did not
// hand out fails the launch.
#include "engine/sdk/store_review_sdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"

namespace {

using eng::sdk::StoreReviewSdk;

class StoreReviewSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Awaits a task that the caller has already created and ticks until its value is stored. T needs
  // a default value for the case where the ticks run out; for a launch that is 0, the same as
  // success, so it is the TickUntil check that reveals a missing answer.
  template <class T>
  T Run(eng::task::Task<T> task) {
    std::optional<T> result;
    eng::task::Forget([](eng::task::Task<T> inner, std::optional<T>* out) -> eng::task::Task<void> {
      *out = co_await std::move(inner);
    }(std::move(task), &result));
    EXPECT_FALSE(result.has_value()) << "answered at once";
    EXPECT_TRUE(driver_.TickUntil([&] { return result.has_value(); }, 10));
    return result.value_or(T{});
  }
  testing_support::FrameDriver driver_;
};

TEST_F(StoreReviewSdkTest, RequestsAnswerAsScripted) {
  struct Case {
    StoreReviewSdk::RequestAnswer answer;
    int error;
    int reportedError;
    bool info;
  };
  const std::vector<Case> cases = {{StoreReviewSdk::RequestAnswer::Info, 0, 0, true},
                                   {StoreReviewSdk::RequestAnswer::NoInfo, 0, 0, false},
                                   {StoreReviewSdk::RequestAnswer::Error, 7, 7, false}};
  for (const Case& c : cases) {
    StoreReviewSdk::ScriptRequest(c.answer, c.error);
    const auto result = Run(StoreReviewSdk::RequestReviewFlow());
    EXPECT_EQ(result.error, c.reportedError);
    // Information is null both for none and for an error; only the code tells them apart, 0
    // against 7.
    EXPECT_EQ(result.info != nullptr, c.info);
  }
  EXPECT_EQ(StoreReviewSdk::Requests(), 3);
}

TEST_F(StoreReviewSdkTest, ALaunchSucceedsOrFailsWithItsCodeAndNeedsHandedOutInformation) {
  // Nothing is scripted here, so this also shows that a request grants information by default.
  const auto granted = Run(StoreReviewSdk::RequestReviewFlow());
  ASSERT_NE(granted.info, nullptr);
  EXPECT_EQ(Run(StoreReviewSdk::LaunchReviewFlow(granted.info)), 0);
  EXPECT_EQ(StoreReviewSdk::Shown(), 1);
  StoreReviewSdk::ScriptLaunch(5);
  EXPECT_EQ(Run(StoreReviewSdk::LaunchReviewFlow(granted.info)), 5);
  // Success is scripted again, so the -1 of the next two launches comes from the information they
  // pass and not from the code 5.
  StoreReviewSdk::ScriptLaunch(0);
  auto forged = std::make_shared<StoreReviewSdk::ReviewInfo>();
  // A serial that was not handed out: this test has made a single request.
  forged->serial = 99;
  EXPECT_EQ(Run(StoreReviewSdk::LaunchReviewFlow(forged)), -1);
  EXPECT_EQ(Run(StoreReviewSdk::LaunchReviewFlow(nullptr)), -1);
  // All four launches count: the success, the code 5, the forged and the null one. Only the first
  // was shown.
  EXPECT_EQ(StoreReviewSdk::Launches(), 4);
  EXPECT_EQ(StoreReviewSdk::Shown(), 1);
}

}  // namespace
