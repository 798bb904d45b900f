#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace {

// Systems reset the world from inside a phase (the task scheduler does on a new generation):
// the rest of that pass must not run the callbacks the reset removed.
TEST(WorldResetTest, AResetInsideAPhaseStopsTheRestOfItsCallbacks) {
  bool later_ran = false;
  eng::Engine::AddPhaseCallback(eng::FramePhase::EarlyUpdate, [] { eng::Engine::ResetWorld(); });
  eng::Engine::AddPhaseCallback(eng::FramePhase::EarlyUpdate, [&] { later_ran = true; });
  eng::Engine::Tick(0.016);
  EXPECT_FALSE(later_ran);
}

struct CountedComponent : eng::Component {
  static inline int destroyed = 0;
  ~CountedComponent() override { ++destroyed; }
};

TEST(WorldResetTest, DestroyedObjectsAreStillFreedAfterAResetInsideAFrame) {
  eng::Engine::AddPhaseCallback(eng::FramePhase::EarlyUpdate, [] { eng::Engine::ResetWorld(); });
  eng::Engine::Tick(0.016);
  CountedComponent::destroyed = 0;
  auto* object = eng::SceneObject::Create("doomed");
  object->AddComponent<CountedComponent>();
  eng::Destroy(object);
  eng::Engine::Tick(0.016);
  eng::Engine::Tick(0.016);
  EXPECT_EQ(CountedComponent::destroyed, 1);
}

}  // namespace
