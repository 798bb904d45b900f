#include "engine/rx/component_binding.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/rx/subject.h"
#include "testing/frame_driver.h"

namespace {

class View : public eng::Behaviour {};

// Writes every value it hears into its own memory, so a delivery after its release is a
// use after free under the asan preset; destroys itself on hearing `destroy_self_at`.
class Label : public eng::Behaviour {
 public:
  void Show(int value) {
    shown_.push_back(value);
    if (value == destroy_self_at) eng::DestroyImmediate(this);
  }
  int destroy_self_at = -1;

 private:
  std::vector<int> shown_;
};

TEST(ComponentBindingTest, SubscriptionGoesWithItsOwnerAtOnce) {
  testing_support::FrameDriver driver;
  auto* object = eng::SceneObject::Create("View");
  auto* view = object->AddComponent<View>();
  eng::rx::Subject<int> values;
  int heard = 0;
  int guarded_heard = 0;
  auto subscription = eng::rx::AddTo(values.Subscribe([&](int) { ++heard; }), view);
  auto guarded = eng::rx::TakeUntilDestroy(values.AsObservable(), view).Subscribe([&](int) {
    ++guarded_heard;
  });
  values.OnNext(1);
  eng::DestroyImmediate(object);
  EXPECT_TRUE(subscription.IsDisposed());
  values.OnNext(2);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(guarded_heard, 1);
  EXPECT_FALSE(values.HasObservers());
}

// Runs test code in its Update and LateUpdate.
class Emitter : public eng::Behaviour {
 public:
  std::function<void()> on_update;
  std::function<void()> on_late_update;

 protected:
  void Update() override { on_update(); }
  void LateUpdate() override { on_late_update(); }
};

TEST(ComponentBindingTest, DestroyedOwnerDisposesAtOnce) {
  eng::rx::Subject<int> values;
  auto subscription = eng::rx::AddTo(values.Subscribe([](int) {}), nullptr);
  EXPECT_TRUE(subscription.IsDisposed());
  testing_support::FrameDriver driver;
  auto* view = eng::SceneObject::Create("View")->AddComponent<View>();
  auto* emitter = eng::SceneObject::Create("Emitter")->AddComponent<Emitter>();
  eng::rx::Subscription late;
  // Inside a frame a destroyed component's memory lasts until the frame ends.
  emitter->on_update = [&] {
    if (!view) return;
    eng::DestroyImmediate(view);
    late = eng::rx::AddTo(values.Subscribe([](int) {}), view);
    view = nullptr;
  };
  emitter->on_late_update = [] {};
  driver.Tick();
  EXPECT_TRUE(late.IsDisposed());
  EXPECT_FALSE(values.HasObservers());
}

// An owner destroyed before, or from inside, a delivery. Two labels are bound to the
// subject with AddTo, after a hook observer the case may set. Run under the asan preset.
struct OwnerCase {
  const char* name;
  std::function<void(testing_support::FrameDriver&, eng::rx::Subject<int>&,
                     std::function<void(int)>& hook, Label* first, Label* second)>
      act;
  std::vector<int> first_heard;
  std::vector<int> second_heard;
};

class OwnerDestroyedTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(OwnerDestroyedTest, NoValueReachesADestroyedOwner) {
  testing_support::FrameDriver driver;
  eng::rx::Subject<int> values;
  std::function<void(int)> hook;
  values.Subscribe([&hook](int v) {
    if (hook) hook(v);
  });
  auto* first = eng::SceneObject::Create("First")->AddComponent<Label>();
  auto* second = eng::SceneObject::Create("Second")->AddComponent<Label>();
  std::vector<int> first_heard;
  std::vector<int> second_heard;
  eng::rx::AddTo(values.Subscribe([first, &first_heard](int v) {
    first_heard.push_back(v);
    first->Show(v);
  }),
                 first);
  eng::rx::AddTo(values.Subscribe([second, &second_heard](int v) {
    second_heard.push_back(v);
    second->Show(v);
  }),
                 second);
  GetParam().act(driver, values, hook, first, second);
  EXPECT_EQ(first_heard, GetParam().first_heard);
  EXPECT_EQ(second_heard, GetParam().second_heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerDestroyedTest,
    ::testing::Values(OwnerCase{"DestroyedThenEmittedOutsideAFrame",
                                [](auto&, auto& values, auto&, Label* first, Label*) {
                                  values.OnNext(1);
                                  eng::DestroyImmediate(first->GetSceneObject());
                                  values.OnNext(2);
                                },
                                {1},
                                {1, 2}},
                      OwnerCase{"DestroyedInUpdateThenEmittedLaterInTheSameFrame",
                                [](auto& driver, auto& values, auto&, Label* first, Label*) {
                                  auto* emitter =
                                      eng::SceneObject::Create("Emitter")->AddComponent<Emitter>();
                                  emitter->on_update = [first] { eng::DestroyImmediate(first); };
                                  emitter->on_late_update = [&values] { values.OnNext(7); };
                                  driver.Tick();
                                },
                                {},
                                {7}},
                      OwnerCase{"ObserverDestroysItsOwnOwner",
                                [](auto&, auto& values, auto&, Label* first, Label*) {
                                  first->destroy_self_at = 2;
                                  values.OnNext(1);
                                  values.OnNext(2);
                                  values.OnNext(3);
                                },
                                {1, 2},
                                {1, 2, 3}},
                      OwnerCase{"AnEarlierObserverDestroysALaterOwnerMidDelivery",
                                [](auto&, auto& values, auto& hook, Label*, Label* second) {
                                  hook = [second](int v) {
                                    if (v == 2) eng::DestroyImmediate(second->GetSceneObject());
                                  };
                                  values.OnNext(1);
                                  values.OnNext(2);
                                  values.OnNext(3);
                                },
                                {1, 2, 3},
                                {1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
