#include "engine/rx/component_binding.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "testing/frame_driver.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/rx/subject.h"

namespace {

class View : public eng::Behaviour {};

TEST(ComponentBindingTest, SubscriptionGoesWithItsOwner) {
  testing_support::FrameDriver driver;
  auto* object = eng::SceneObject::Create("View");
  auto* view = object->AddComponent<View>();
  eng::rx::Subject<int> values;
  int heard = 0;
  int guarded_heard = 0;
  auto subscription = eng::rx::AddTo(values.Subscribe([&](int) { ++heard; }), view);
  auto guarded = eng::rx::TakeUntilDestroy(values.AsObservable(), view)
                     .Subscribe([&](int) { ++guarded_heard; });
  values.OnNext(1);
  eng::DestroyImmediate(object);
  // Destruction is noticed by AddTo at the next frame; the guard checks every value.
  values.OnNext(2);
  EXPECT_EQ(guarded_heard, 1);
  driver.Tick();
  EXPECT_TRUE(subscription.IsDisposed());
  values.OnNext(3);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(guarded_heard, 1);
  EXPECT_FALSE(values.HasObservers());
}

TEST(ComponentBindingTest, DestroyedOwnerDisposesAtOnce) {
  eng::rx::Subject<int> values;
  auto subscription = eng::rx::AddTo(values.Subscribe([](int) {}), nullptr);
  EXPECT_TRUE(subscription.IsDisposed());
}

}  // namespace
