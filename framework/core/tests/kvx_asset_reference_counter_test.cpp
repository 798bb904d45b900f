/*
 * Tests the reference counter that frees an object some time after its last release, and the
 * handle that releases just once. The fixture owns a counter whose free function records names,
 * and steps the clock and the timer manager frame by frame. Tests load and release keys, then
 * check when and how often something is freed. They also cover a missing or replaced timer
 * manager, and free functions that throw, call back into the counter or destroy it.
 */
#include "framework/core/assets/kvx_asset_reference_counter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/kvx_timer_manager.h"
#include "testing/frame_driver.h"

namespace {

using KVX::AssetManagement::KVXAssetReferenceBase;
using KVX::AssetManagement::KVXAssetReferenceCounter;

// The name is kept apart from the key the counter assigns, so a test can tell which object sits
// under a key.
struct TestRef : KVXAssetReferenceBase {
  explicit TestRef(std::string argName) : name(std::move(argName)) {}
  std::string name;
};

using Counter = KVXAssetReferenceCounter<TestRef>;

// A counter on the framework's timer manager, stepped frame by frame: the engine's unscaled
// time and the manager's game time both move by the step.
class KVXAssetReferenceCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    Make();
  }
  // Separate from SetUp so that a test can build a second counter after destroying the first.
  void Make() {
    counter_ = std::make_unique<Counter>(
        [this](const std::shared_ptr<TestRef>& ref) {
          // The name is recorded before the hook runs, so a hook that throws or destroys the
          // counter still leaves its trace in freed_.
          freed_.push_back(ref->name);
          if (onFree_) onFree_(ref);
        },
        Counter::DEFAULT_FRAME_BEFORE_DESTRUCTION, false);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      driver_.Tick();
      manager_->DoUpdate(
          KVX::KVXTimeVals(static_cast<float>(driver_.Step()), static_cast<float>(driver_.Step())));
    }
  }
  // Frames until something is freed; how many were needed (-1 when none within the limit).
  int FramesUntilFreed(int limit) {
    // Compares sizes instead of testing for an empty list, as names from earlier frees stay in
    // freed_.
    const std::size_t before = freed_.size();
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (freed_.size() != before) return i;
    }
    return -1;
  }
  // Follows the order a loader uses: take a reference if the key is known, otherwise add a new
  // one. Either way the count goes up by 1, so a first Load leaves it at 1.
  void Load(const std::string& key) {
    if (!counter_->GetReferenceAndIncrementForKey(key))
      counter_->AddReferenceForKey(key, std::make_shared<TestRef>(key));
  }

  testing_support::FrameDriver driver_{0.02};
  KVX::KVXTimerManager* manager_ = nullptr;
  std::unique_ptr<Counter> counter_;
  std::vector<std::string> freed_;
  std::function<void(const std::shared_ptr<TestRef>&)> onFree_;
};

TEST_F(KVXAssetReferenceCounterTest, ReloadWithinTheGracePeriodFreesNothing) {
  Load("a");
  counter_->DecrementReferenceForKey("a");
  // Two frames are 0.04 s, inside the grace. The reload takes the count from 0 back to 1, and the
  // twenty frames after it show that the pending release is dropped and not just delayed.
  Frames(2);
  Load("a");
  Frames(20);
  EXPECT_TRUE(freed_.empty());
  EXPECT_EQ(counter_->Count(), 1);
  EXPECT_EQ(counter_->GetReferenceAndIncrementForKey("a")->refCount, 2);
}

TEST_F(KVXAssetReferenceCounterTest, ReleaseLeftPastTheGraceFreesOnce) {
  Load("a");
  Load("b");
  counter_->DecrementReferenceForKey("a");
  const int frames = FramesUntilFreed(20);  // 0.1 s at 0.02 s a frame, give or take rounding
  EXPECT_GE(frames, 5);
  EXPECT_LE(frames, 6);
  Frames(20);
  EXPECT_EQ(freed_, std::vector<std::string>{"a"});
  EXPECT_EQ(counter_->Count(), 1);
  // With only b left, which is still held, nothing waits to be freed and the timer rests until the
  // next release.
  EXPECT_EQ(counter_->destructionCheckTimer()->currentState(), KVX::KVXTimerBase::States::Paused);
}

TEST_F(KVXAssetReferenceCounterTest, TwoHandlesOfOneKeyFreeAfterTheSecondRelease) {
  Load("a");
  Load("a");
  counter_->DecrementReferenceForKey("a");
  // Ten frames are twice the grace. One reference remains, so the key must outlast them.
  Frames(10);
  EXPECT_TRUE(freed_.empty());
  counter_->DecrementReferenceForKey("a");
  EXPECT_GT(FramesUntilFreed(20), 0);
  // More releases than loads: ignored once the key is gone.
  counter_->DecrementReferenceForKey("a");
  Frames(10);
  EXPECT_EQ(freed_.size(), 1u);
}

TEST_F(KVXAssetReferenceCounterTest,
       FirstSweepAfterAReleaseComesWithinOneGraceEvenAfterFiftyFirings) {
  // Every round fires the timer at least once and lets it go idle; the wait must not grow.
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    // A new key each round means that every free belongs to the release just made.
    const std::string key = "k" + std::to_string(round);
    Load(key);
    counter_->DecrementReferenceForKey(key);
    const int frames = FramesUntilFreed(400);
    ASSERT_GE(frames, 5);
    ASSERT_LE(frames, 6);
    // Adds 0, 1 or 2 idle frames, so the next release does not always come at the same distance
    // from the last firing.
    Frames(round % 3);
  }
  EXPECT_EQ(freed_.size(), 60u);
}

TEST_F(KVXAssetReferenceCounterTest, WithoutATimerManagerAReleaseSweepsAtOnce) {
  // Without a manager no timer can fire, so a sweep happens only as part of a release.
  eng::DestroyImmediate(manager_->GetSceneObject());
  driver_.Tick();
  ASSERT_EQ(KVX::KVXTimerManager::instance().Get(), nullptr);
  Load("a");
  Load("b");
  counter_->DecrementReferenceForKey("a");
  EXPECT_TRUE(freed_.empty());  // not yet due
  // Ticks the driver directly because Frames would use manager_, which was destroyed above. Six
  // ticks are 0.12 s, past the grace of a. Releasing b then sweeps a, while b itself has only
  // begun to wait.
  for (int i = 0; i < 6; ++i) driver_.Tick();
  counter_->DecrementReferenceForKey("b");
  EXPECT_EQ(freed_, std::vector<std::string>{"a"});
}

TEST_F(KVXAssetReferenceCounterTest, AddingUnderATakenKeyChangesNothing) {
  Load("a");
  auto other = std::make_shared<TestRef>("other");
  counter_->AddReferenceForKey("a", other);
  // The rejected object keeps its count of 0, which shows that the counter did not touch it.
  EXPECT_EQ(other->refCount, 0);
  EXPECT_EQ(counter_->GetReferenceAndIncrementForKey("a")->name, "a");
  // Load gave 1, the check before this one made it 2 and this one makes it 3.
  EXPECT_EQ(counter_->GetReferenceAndIncrementForKey("a")->refCount, 3);
  EXPECT_EQ(counter_->GetReferenceAndIncrementForKey("missing"), nullptr);
  std::vector<std::string> seen;
  counter_->ExecuteForEachReference(
      [&](const std::shared_ptr<TestRef>& ref) { seen.push_back(ref->refKey); });
  EXPECT_EQ(seen, std::vector<std::string>{"a"});
}

TEST_F(KVXAssetReferenceCounterTest, FailingFreeIsLoggedAndDoesNotBlockLaterFrees) {
  onFree_ = [](const std::shared_ptr<TestRef>& ref) {
    if (ref->name == "bad") throw std::runtime_error("cannot free");
  };
  Load("bad");
  Load("good");
  counter_->DecrementReferenceForKey("bad");
  counter_->DecrementReferenceForKey("good");
  eng::LogCapture log;
  Frames(10);
  // Both names appear although the first free threw, and both entries are gone. A failed free is
  // not tried again.
  EXPECT_EQ(freed_, (std::vector<std::string>{"bad", "good"}));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot free"));
  EXPECT_EQ(counter_->Count(), 0);
  EXPECT_TRUE(counter_->oldAssetReferences().empty());
}

TEST_F(KVXAssetReferenceCounterTest, FreeFunctionThatReleasesOrReloadsMeetsAConsistentCounter) {
  Load("a");
  Load("b");
  onFree_ = [this](const std::shared_ptr<TestRef>& ref) {
    if (ref->name == "a") {
      // The free of a drops the only reference to b while the counter is sweeping. The key a must
      // be out of the counter by then, or the Load after this would find the old entry instead of
      // adding one.
      counter_->DecrementReferenceForKey("b");
      Load("a");  // a fresh reference under the freed key
    }
  };
  counter_->DecrementReferenceForKey("a");
  Frames(20);
  EXPECT_EQ(freed_, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(counter_->Count(), 1);
  // The reloaded a stands at 1 and this probe makes it 2. Had the old entry been reused or freed
  // again, the list or the count would differ.
  EXPECT_EQ(counter_->GetReferenceAndIncrementForKey("a")->refCount, 2);
}

TEST_F(KVXAssetReferenceCounterTest, CounterDestroyedInsideItsFreeFunctionOrWhileItsTimerWaits) {
  // Inside: the free function destroys the counter that is sweeping.
  Load("a");
  Load("b");
  // Destroys the counter during its own sweep. Since b is due as well, the sweep has to stop after
  // a, which leaves one name in freed_.
  onFree_ = [this](const std::shared_ptr<TestRef>&) { counter_.reset(); };
  counter_->DecrementReferenceForKey("a");
  counter_->DecrementReferenceForKey("b");
  Frames(10);
  EXPECT_EQ(freed_.size(), 1u);
  EXPECT_EQ(counter_, nullptr);

  // While waiting: the timer is with the manager when the counter goes.
  onFree_ = nullptr;
  Make();
  Load("c");
  counter_->DecrementReferenceForKey("c");
  // Destroying the counter does not free what is waiting, so c is not added to freed_. The frames
  // that follow show that the timer no longer reaches the destroyed counter.
  counter_.reset();
  Frames(10);
  EXPECT_EQ(freed_.size(), 1u);
}

TEST_F(KVXAssetReferenceCounterTest, NewTimerManagerTakesTheTimerOver) {
  Load("a");
  counter_->DecrementReferenceForKey("a");
  // Lets the timer run under the first manager before that one is destroyed, so the counter has to
  // move an already used timer to the new one.
  Frames(10);
  ASSERT_EQ(freed_.size(), 1u);
  eng::DestroyImmediate(manager_->GetSceneObject());
  driver_.Tick();
  manager_ = eng::SceneObject::Create("Timers2")->AddComponent<KVX::KVXTimerManager>();
  driver_.Tick();
  Load("b");
  counter_->DecrementReferenceForKey("b");
  EXPECT_GT(FramesUntilFreed(20), 0);
}

// Supplies just what the handle's text form needs: a type name and an object name, printed as coin
// (Test.Texture).
struct Texture {
  static constexpr std::string_view kTypeName = "Test.Texture";
  std::string name;
  const std::string& Name() const { return name; }
};

TEST(KVXAssetTest, UnloadReleasesOnceAndTheTextFormNamesTheHandle) {
  auto object = std::make_shared<Texture>(Texture{"coin"});
  auto handle = std::make_shared<KVX::AssetManagement::KVXRuntimeAsset<Texture>>(object);
  EXPECT_TRUE(handle->isLoaded());
  EXPECT_EQ(handle->ToString(),
            "[KVXRuntimeAsset-Asset:coin (Test.Texture)-Type:Test.Texture-Loaded:True");
  KVX::AssetManagement::UnloadSafely(handle);
  KVX::AssetManagement::UnloadSafely(handle);
  EXPECT_FALSE(handle->isLoaded());
  EXPECT_EQ(handle->asset(), nullptr);
  // Only the test's own pointer is left, so the handle has dropped its share and not merely marked
  // itself as unloaded.
  EXPECT_EQ(object.use_count(), 1);
  EXPECT_EQ(handle->ToString(), "[KVXRuntimeAsset-Asset:null-Type:Test.Texture-Loaded:False");
  std::shared_ptr<KVX::AssetManagement::KVXRuntimeAsset<Texture>> absent;
  // A null handle is accepted too, so callers need no check of their own.
  KVX::AssetManagement::UnloadSafely(absent);
}

}  // namespace
