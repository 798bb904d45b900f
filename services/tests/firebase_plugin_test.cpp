// The shared Firebase start-up over the SDK stand-in: one check per process, answers from
// the final state, the time-out, and the check's answer applied on the frame thread only.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/sdk/firebase_sdk.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins/plugin_helper_object.h"
#include "testing/frame_driver.h"

namespace firebase_plugin_test {

using namespace ::Plugins;
using eng::sdk::DependencyStatus;
using eng::sdk::FirebaseSdk;
using Impl::FirebasePluginImpl;
using Impl::InitState;
using testing_support::FrameDriver;

// A Firebase-based plug-in as the sign-in providers make their own.
class StartUp final : public FirebasePluginImpl {};

TEST(FirebasePluginTest,
     TwoInitialisationsInOneFrameMakeOneCheckAndTheSecondAnswersFromTheFinalState) {
  FrameDriver frames;
  auto& sdk = FirebaseSdk::Shared();
  sdk.ScriptCheck(FirebaseSdk::CheckScript::Answers(DependencyStatus::Available));
  StartUp first, second;
  ResultPtr firstAnswer, secondAnswer;
  first.Initialize([&](const ResultPtr& r) { firstAnswer = r; });
  second.Initialize([&](const ResultPtr& r) { secondAnswer = r; });
  sdk.WaitIdle();
  EXPECT_EQ(sdk.CheckCount(), 1);
  // The SDK has answered on its thread; nothing changed on this one yet.
  EXPECT_EQ(FirebasePluginImpl::CurrentInitState(), InitState::Processing);
  EXPECT_EQ(firstAnswer, nullptr);
  ASSERT_TRUE(frames.TickUntil([&] { return secondAnswer != nullptr; }, 10));
  EXPECT_TRUE(firstAnswer->IsSuccess());
  EXPECT_TRUE(secondAnswer->IsSuccess());
  // The routine's answer from a successful state carries the default app.
  auto app = std::dynamic_pointer_cast<PluginValue<std::shared_ptr<eng::sdk::FirebaseApp>>>(
      secondAnswer->PluginResult());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->Value, sdk.DefaultInstance());
  EXPECT_EQ(sdk.CheckCount(), 1);

  // Later objects find the state: initialised, no SDK call; the task answer has no payload.
  StartUp later;
  EXPECT_TRUE(later.IsInitialized());
  auto task = later.InitializeAsync();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.GetResult()->IsSuccess());
  EXPECT_EQ(task.GetResult()->PluginResult(), nullptr);
  EXPECT_EQ(sdk.CheckCount(), 1);
}

TEST(FirebasePluginTest, TheCheckAnswerIsAppliedAndCalledBackOnTheFrameThread) {
  FrameDriver frames;
  auto& sdk = FirebaseSdk::Shared();
  sdk.ScriptCheck(FirebaseSdk::CheckScript::Answers(DependencyStatus::Available, 30));
  StartUp plugin;
  std::thread::id answeredOn;
  bool answered = false;
  auto routine = plugin.InitializeCoroutine([&](const ResultPtr&) {
    answered = true;
    answeredOn = std::this_thread::get_id();
  });
  // The routine form ends at once; the answer follows.
  EXPECT_TRUE(routine.IsCompleted());
  sdk.WaitIdle();
  EXPECT_FALSE(answered);
  EXPECT_FALSE(plugin.IsInitialized());
  frames.Tick();
  EXPECT_TRUE(answered);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(plugin.IsInitialized());
}

TEST(FirebasePluginTest, AnUnavailableStatusFailsWithTheStatusAndAWaitingTaskGetsNoAnswer) {
  FrameDriver frames;
  auto& sdk = FirebaseSdk::Shared();
  sdk.ScriptCheck(
      FirebaseSdk::CheckScript::Answers(DependencyStatus::UnavailableUpdaterequired, 20));
  StartUp first, second;
  auto task = first.InitializeAsync();
  auto whileProcessing = second.InitializeAsync();
  ASSERT_TRUE(whileProcessing.IsCompleted());
  EXPECT_EQ(whileProcessing.GetResult(), nullptr);
  ASSERT_TRUE(frames.TickUntilWithin([&] { return task.IsCompleted(); }, 5.0));
  const ResultPtr result = task.GetResult();
  EXPECT_EQ(result->ResultCode(), ResultCode::Failed);
  auto status = std::dynamic_pointer_cast<PluginValue<DependencyStatus>>(result->PluginResult());
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Value, DependencyStatus::UnavailableUpdaterequired);
  EXPECT_EQ(FirebasePluginImpl::CurrentInitState(), InitState::Failed);
  // Final: answered from the state, no second check.
  EXPECT_EQ(StartUp().InitializeAsync().GetResult()->ResultCode(), ResultCode::Failed);
  EXPECT_EQ(sdk.CheckCount(), 1);
}

TEST(FirebasePluginTest, ACheckSlowerThanTheTimeOutFailsForGoodAndItsLateAnswerIsIgnored) {
  FrameDriver frames(1.0 / 10);
  auto& sdk = FirebaseSdk::Shared();
  sdk.ScriptCheck(FirebaseSdk::CheckScript::Pending());
  StartUp plugin;
  eng::LogCapture log;
  auto task = plugin.InitializeAsync();
  frames.Tick(95);
  EXPECT_FALSE(task.IsCompleted());
  ASSERT_TRUE(frames.TickUntil([&] { return task.IsCompleted(); }, 20));
  EXPECT_EQ(task.GetResult()->ResultCode(), ResultCode::Failed);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "# Task: FirebaseApp.CheckAndFixDependenciesAsync OnTimeOut"));
  EXPECT_EQ(FirebasePluginImpl::CurrentInitState(), InitState::Failed);
  // A routine asked now does not wait for a change nobody makes.
  ResultPtr routineAnswer;
  EXPECT_TRUE(
      StartUp().InitializeCoroutine([&](const ResultPtr& r) { routineAnswer = r; }).IsCompleted());
  ASSERT_NE(routineAnswer, nullptr);
  EXPECT_EQ(routineAnswer->ResultCode(), ResultCode::Failed);

  sdk.FinishPendingCheck(DependencyStatus::Available);
  sdk.WaitIdle();
  frames.Tick(2);
  EXPECT_EQ(FirebasePluginImpl::CurrentInitState(), InitState::Failed);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "ignored late Available"));
}

TEST(FirebasePluginTest, AThrowingCheckEndsFailedInBothForms) {
  for (const bool routineForm : {false, true}) {
    FrameDriver frames;
    FirebaseSdk::Shared().ScriptCheck(FirebaseSdk::CheckScript::Throws("play services missing"));
    StartUp plugin;
    ResultPtr answer;
    if (routineForm) {
      EXPECT_TRUE(
          plugin.InitializeCoroutine([&](const ResultPtr& r) { answer = r; }).IsCompleted());
    } else {
      auto task = plugin.InitializeAsync();
      ASSERT_TRUE(frames.TickUntil([&] { return task.IsCompleted(); }, 5));
      answer = task.GetResult();
    }
    ASSERT_NE(answer, nullptr) << routineForm;
    EXPECT_EQ(answer->ResultCode(), ResultCode::Failed) << routineForm;
    EXPECT_EQ(FirebasePluginImpl::CurrentInitState(), InitState::Failed) << routineForm;
    rt::StaticReset::ResetAll();
  }
}

// A plug-in destroyed while it waits for another's check, and the host object destroyed from
// inside the answer: nothing of either is touched afterwards.
TEST(FirebasePluginTest, OwnersDestroyedWhileTheStartUpWaitsOrFromItsAnswerAreSafe) {
  struct Case {
    const char* name;
    bool destroyWaiter;
  };
  for (const Case c :
       {Case{"waiting plug-in destroyed", true}, Case{"host destroyed by the answer", false}}) {
    FrameDriver frames;
    auto& sdk = FirebaseSdk::Shared();
    sdk.ScriptCheck(FirebaseSdk::CheckScript::Pending());
    auto first = std::make_unique<StartUp>();
    auto waiter = std::make_unique<StartUp>();
    int answers = 0;
    first->Initialize([&](const ResultPtr&) {
      ++answers;
      if (!c.destroyWaiter) eng::DestroyImmediate(PluginHelperObject::Instance()->GetSceneObject());
    });
    waiter->Initialize([&](const ResultPtr&) { ++answers; });
    frames.Tick(2);
    if (c.destroyWaiter) waiter.reset();
    sdk.FinishPendingCheck(DependencyStatus::Available);
    sdk.WaitIdle();
    frames.Tick(3);
    EXPECT_EQ(answers, 1) << c.name;
    rt::StaticReset::ResetAll();
  }
}

}  // namespace firebase_plugin_test
