/*
 * Checks how a loading indicator counts overlapping operations, blocks touches, delays its visible
 * part and runs callbacks. The fixture wires an indicator to a blocker, visuals and a cancel
 * button, and logs each call of its visibility delegate as "show" or "hide". Tests start
 * operations, move the timers on by hand with Advance, stop operations by id or cancel them
 * together, then read the log, the count and the blocker. Blocking changes at once, while "show"
 * waits for a timer.
 */
#include "framework/ui/views/kvx_loading_indicator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/kvx_timer_manager.h"
#include "testing/frame_driver.h"

namespace {

using Strings = std::vector<std::string>;

class LoadingIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    object = eng::SceneObject::Create("Loading");
    // The object stays inactive until its references and delegate are set, so the indicator first
    // becomes active with them in place.
    object->SetActive(false);
    indicator = object->AddComponent<KVX::KVXLoadingIndicator>();
    blocker = eng::SceneObject::Create("Blocker", object);
    visuals = eng::SceneObject::Create("Visuals", object);
    auto* cancelObject = eng::SceneObject::Create("Cancel", object);
    cancel = cancelObject->AddComponent<eng::Button>();
    indicator->inputBlocker = blocker;
    indicator->visuals = visuals;
    indicator->cancelButton = cancel;
    indicator->setVisibilityDelegate = [this](bool shown) {
      log.push_back(shown ? "show" : "hide");
    };
    object->SetActive(true);
  }
  void Advance(float seconds) { timers->DoUpdate(KVX::KVXTimeVals(seconds, seconds)); }

  testing_support::FrameDriver driver;
  KVX::KVXTimerManager* timers = nullptr;
  eng::SceneObject* object = nullptr;
  KVX::KVXLoadingIndicator* indicator = nullptr;
  eng::SceneObject* blocker = nullptr;
  eng::SceneObject* visuals = nullptr;
  eng::Button* cancel = nullptr;
  Strings log;
};

TEST_F(LoadingIndicatorTest, TouchesAreBlockedAtOnceAndTheViewShowsAfterTheFirstDelay) {
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_FALSE(visuals->ActiveSelf());
  const uint32_t first = indicator->StartLoading(nullptr, 0.5f, true);
  // With delays of 0.5 and 2.0, a "show" before 2.0 can only come from the first operation's
  // timer, which has to survive that operation's own stop.
  const uint32_t second = indicator->StartLoading(nullptr, 2.0f, true);
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_TRUE(indicator->LoadingFrameRateBlocker());
  Advance(0.1f);  // the timer manager takes the timer
  // The steps so far add up to 0.4, or 0.3 if the first one only hands the timer over; the next
  // makes 0.7 or 0.6. Either way 0.5 is crossed in the third step.
  Advance(0.3f);
  EXPECT_TRUE(log.empty());
  indicator->StopLoading(first);
  Advance(0.3f);  // the first delay has passed; the second operation still runs
  EXPECT_EQ(log, Strings{"show"});
  EXPECT_EQ(timers->managedTimers().size(), 1u);  // one timer for both
  indicator->StopLoading(second);
  EXPECT_EQ(log, (Strings{"show", "hide"}));
  EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(LoadingIndicatorTest, AnOperationEndingWithinItsDelayIsNeverShown) {
  const uint32_t id = indicator->StartLoading(nullptr, 0.5f, true);
  Advance(0.1f);
  indicator->StopLoading(id);
  EXPECT_FALSE(blocker->ActiveSelf());
  // The hide action runs on the last stop although nothing was shown. What must not follow is a
  // late "show" once the 0.5 delay has gone by.
  Advance(1.0f);
  Advance(1.0f);
  EXPECT_EQ(log, Strings{"hide"});
}

TEST_F(LoadingIndicatorTest, IdsRunFromOneAndUnknownIdsChangeNothing) {
  EXPECT_EQ(indicator->StartLoading(nullptr, 0.5f, true), 1u);
  const uint32_t second = indicator->StartLoading(nullptr, 0.5f, true);
  EXPECT_EQ(second, 2u);
  EXPECT_EQ(indicator->StartLoading(nullptr, 0.5f, true), 3u);
  for (const uint32_t unknown : {0u, 99u}) {
    indicator->StopLoading(unknown);
    EXPECT_EQ(indicator->numLoadingOperations, 3);
  }
  // A repeated stop does not end another operation's blocking.
  indicator->StopLoading(second);
  indicator->StopLoading(second);
  indicator->StopLoading(second);
  EXPECT_EQ(indicator->numLoadingOperations, 2);
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_TRUE(log.empty());
}

TEST_F(LoadingIndicatorTest, ANonCancellableOperationHidesTheCancelButtonUntilItStops) {
  int cancelled = 0;
  indicator->StartLoading([&] { ++cancelled; }, 0.5f, true);
  // One operation that cannot be cancelled locks the cancel for the other too. The back press
  // still returns true, yet nothing is cancelled.
  const uint32_t locked = indicator->StartLoading(nullptr, 0.5f, false);
  EXPECT_FALSE(cancel->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(indicator->HandleBackButtonPressed());
  cancel->Press();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(indicator->numLoadingOperations, 2);
  EXPECT_TRUE(blocker->ActiveSelf());

  indicator->StopLoading(locked);
  EXPECT_TRUE(cancel->GetSceneObject()->ActiveSelf());
  cancel->Press();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(indicator->numLoadingOperations, 0);
  EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(LoadingIndicatorTest, AStoredCallbackRunsOnce) {
  int runs = 0;
  const uint32_t id = indicator->StartLoading([&] { ++runs; }, 0.5f, true);
  indicator->StartLoading(nullptr, 0.5f, true);
  indicator->StopLoading(id);
  // Stopping runs the operation's callback just as cancelling does, and uses it up, so the later
  // cancel must not run it again.
  EXPECT_EQ(runs, 1);
  indicator->CancelLoading();
  EXPECT_EQ(runs, 1);
}

TEST_F(LoadingIndicatorTest, StoppingACancelledIdLeavesALaterOperationBlocked) {
  const uint32_t cancelledId = indicator->StartLoading(nullptr, 0.5f, true);
  indicator->CancelLoading();
  EXPECT_FALSE(blocker->ActiveSelf());
  // An id is not handed out again after a cancel. If numbering restarted at 1, the late stop below
  // would match this operation and unblock touches under it.
  const uint32_t later = indicator->StartLoading(nullptr, 0.5f, true);
  indicator->StopLoading(cancelledId);  // its owner finishes late
  EXPECT_EQ(indicator->numLoadingOperations, 1);
  EXPECT_TRUE(blocker->ActiveSelf());
  indicator->StopLoading(later);
  EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(LoadingIndicatorTest, ACancellationCallbackMayRestartLoadingOrDestroyTheIndicator) {
  // A retry started from the cancellation survives the cancel.
  uint32_t retry = 0;
  // The retry is added while the cancel is still running callbacks, so the old operations must be
  // let go before that; clearing them afterwards would wipe the retry as well.
  indicator->StartLoading([&] { retry = indicator->StartLoading(nullptr, 0.5f, true); }, 0.5f,
                          true);
  indicator->CancelLoading();
  EXPECT_NE(retry, 0u);
  EXPECT_EQ(indicator->numLoadingOperations, 1);
  EXPECT_TRUE(blocker->ActiveSelf());
  indicator->StopLoading(retry);
  EXPECT_EQ(indicator->numLoadingOperations, 0);

  // Callbacks and the visibility action may take the indicator away.
  for (const char* where : {"cancel", "stop", "visibility"}) {
    SCOPED_TRACE(where);
    auto* doomedObject = eng::SceneObject::Create("Doomed");
    auto* doomed = doomedObject->AddComponent<KVX::KVXLoadingIndicator>();
    const eng::ObjPtr<eng::SceneObject> alive(doomedObject);
    const std::string place = where;
    auto destroy = [doomedObject] { eng::DestroyImmediate(doomedObject); };
    if (place == "visibility") doomed->setVisibilityDelegate = [destroy](bool) { destroy(); };
    const uint32_t id = doomed->StartLoading(destroy, 0.5f, true);
    // A second operation is left over when the first callback destroys the indicator, so the stop
    // or cancel must notice that before it touches its own state again.
    doomed->StartLoading(destroy, 0.5f, true);
    if (place == "cancel" || place == "visibility") {
      doomed->CancelLoading();
    } else {
      doomed->StopLoading(id);
    }
    EXPECT_FALSE(alive.IsAlive());
    Advance(1.0f);
    Advance(1.0f);
  }
}

}  // namespace
