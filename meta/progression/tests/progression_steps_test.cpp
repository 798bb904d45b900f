// The progression steps when no screens are installed: they still take the grant off the
// queue and end, so a result flow never waits for a dialog nobody shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/core/kvx_timer_manager.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"

namespace {

using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using ZVM::Progression::Animations::ClipType;
using ZVM::Progression::Animations::Port_ZVM_Progression_Screens;
using ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation;
using ZVM::Progression::Animations::Sequence_ZVM_Level_Up_Animation;

// Runs the experience step and then the level-up step through a sequence queue with no port
// installed, once without a timer manager and once with one. Both rounds must reach the queue's
// completion and leave no grant behind, which shows that the steps depend on neither screens nor
// timers to end.
TEST(ProgressionStepsTest, WithoutScreensBothStepsEndAndTheGrantLeavesTheQueue) {
  testing_support::FrameDriver driver;
  // The port is shared by the whole process, so one left installed by another test would void this
  // one.
  ASSERT_EQ(Port_ZVM_Progression_Screens::installed(), nullptr);
  auto* progression =
      eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
  progression->levelData = progression_test_support::Levels({0, 100, 100});
  progression->titles = progression_test_support::Titles({1, 2});
  progression->SetPlayerLevel(1);
  progression->AddExpToPlayer(100, true);
  ASSERT_TRUE(progression->GetDeltaWillLevel());
  struct Case {
    const char* name;
    bool withTimers;
  };
  for (const Case& c : {Case{"no timer manager", false}, Case{"with a timer manager", true}}) {
    SCOPED_TRACE(c.name);
    KVX::KVXTimerManager* timers = nullptr;
    if (c.withTimers)
      timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    // The first round uses the grant queued above and consumes it, so the second has to queue its
    // own.
    if (progression->progressionDeltaQueue.empty()) progression->AddExpToPlayer(100, true);
    KVX::KVXSequenceQueue queue;
    bool done = false;
    // The next level is read while the grant is still queued, before the experience step takes it
    // off.
    queue.Enqueue(
        {std::make_shared<Sequence_ZVM_Experience_Animation>(100, ClipType::Standard, false,
                                                             Result_ZVM_Game_Won_Exp(100)),
         std::make_shared<Sequence_ZVM_Level_Up_Animation>(progression->GetDeltaNextLevel())});
    queue.BeginSequences([&] { done = true; });
    // Without timers no frame runs at all, so the steps have to finish inside BeginSequences.
    for (int frame = 0; frame < 3 && timers != nullptr; ++frame)
      timers->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
    EXPECT_TRUE(done);
    EXPECT_TRUE(progression->progressionDeltaQueue.empty());
    if (timers) eng::DestroyImmediate(timers);
  }
}

}  // namespace
