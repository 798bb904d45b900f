// The Firebase stand-in: scripted checks answered on an SDK thread, the task form on the
// frame thread, pending checks, throws, the log level and the default app.
#include "engine/sdk/firebase_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace firebase_sdk_test {

using eng::sdk::DependencyStatus;
using eng::sdk::FirebaseSdk;

// Asks twice, once by callback and once by task. The first uses up the scripted status; the second
// finds no script and gets Available.
TEST(FirebaseSdkTest, AScriptedCheckAnswersOnAnSdkThreadAndTheTaskFormOnTheFrameThread) {
  testing_support::FrameDriver frames;
  auto& sdk = FirebaseSdk::Shared();
  sdk.ScriptCheck(FirebaseSdk::CheckScript::Answers(DependencyStatus::UnavailableDisabled));
  // Atomic because the callback writes them on the SDK's thread while the test owns them on the
  // frame thread.
  std::atomic<bool> otherThread{false};
  std::atomic<int> status{-1};
  const auto frameThread = std::this_thread::get_id();
  sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    otherThread = std::this_thread::get_id() != frameThread;
    status = static_cast<int>(s);
  });
  // The answer must be in before the flags are read, and the callback holds references to locals
  // of this test.
  sdk.WaitIdle();
  EXPECT_TRUE(otherThread);
  EXPECT_EQ(status, static_cast<int>(DependencyStatus::UnavailableDisabled));

  // Unscripted: Available, delivered at a frame.
  auto task = sdk.CheckAndFixDependenciesTask();
  sdk.WaitIdle();
  // The SDK thread is done, yet the task stays open until a frame runs: only the tick moves its
  // answer to the frame thread.
  EXPECT_FALSE(task.IsCompleted());
  frames.Tick();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult(), DependencyStatus::Available);
  // Both the callback form and the task form count as checks.
  EXPECT_EQ(sdk.CheckCount(), 2);
  EXPECT_EQ(eng::sdk::ToString(DependencyStatus::UnavailableUpdaterequired),
            "UnavailableUpdaterequired");
}

TEST(FirebaseSdkTest, APendingCheckWaitsForTheTestAndAThrowingOneThrowsAtTheCall) {
  testing_support::FrameDriver frames;
  auto& sdk = FirebaseSdk::Shared();
  // Scripts are used in the order given: the task below takes the pending one, and the next call
  // takes the throwing one.
  sdk.ScriptCheck(FirebaseSdk::CheckScript::Pending());
  sdk.ScriptCheck(FirebaseSdk::CheckScript::Throws("no play services"));
  auto task = sdk.CheckAndFixDependenciesTask();
  frames.Tick(3);
  EXPECT_FALSE(task.IsCompleted());
  // The exception leaves the call itself instead of arriving later, so no callback is needed here.
  EXPECT_THROW(sdk.CheckAndFixDependenciesAsync(nullptr), rt::InvalidOperationException);
  sdk.FinishPendingCheck(DependencyStatus::UnavailableOther);
  // Two steps are needed after finishing: the SDK thread has to deliver the status, then a frame
  // has to complete the task.
  sdk.WaitIdle();
  frames.Tick();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult(), DependencyStatus::UnavailableOther);
  sdk.SetLogLevel(eng::sdk::FirebaseLogLevel::Verbose);
  EXPECT_EQ(sdk.LogLevel(), eng::sdk::FirebaseLogLevel::Verbose);
  EXPECT_EQ(sdk.DefaultInstance()->Name, "[DEFAULT]");
}

}  // namespace firebase_sdk_test
