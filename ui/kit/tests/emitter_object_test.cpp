// The object emitter: landing times and listener order, curve entries by burst size, refused
// bursts, 2D placement, pooled copies, the four styles, and listeners that destroy the
// emitter from inside their calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tasks/task.h"
#include "testing/frame_driver.h"
#include "ui/kit/emitter_object.h"

namespace emitter_object_test {

using Corvel::Emitter_Object;
using Corvel::EmitType;

// Plays bursts of the object emitter in a small scene and checks what a listener hears, when, and
// where the copies are. The fixture registers a counted "Coin" template, and its helper puts an
// emitter under a window object with a random source that returns 0.3 at each call, which makes
// landing times repeatable. Play takes the count, two optional points and a listener and returns a
// task; the tests then run 5 ms frames and read the recorder. The listener is passed as a plain
// pointer, so the recorder has to outlive its burst.
class FixedRandom final : public eng::RandomSource {
 public:
  explicit FixedRandom(float value) : value_(value) {}
  float Value() override { return value_; }

 private:
  float value_;
};

// Records what it hears, with the time and where the copy is.
class Recorder final : public Emitter_Object::EventListener {
 public:
  void OnCompleteMove(eng::Transform* target) override {
    // Each report is written down before its hook runs, so a hook that destroys the emitter still
    // leaves the report that set it off.
    events.push_back("move");
    // The time is counted from start, which is 0 unless the test sets it before playing.
    times.push_back(eng::Time::TimeSinceStart() - start);
    // The position is relative to the copy's parent, so an end point is seen from where the
    // emitter stands and not in world coordinates.
    positions.push_back(target->LocalPosition());
    if (onMove) onMove();
  }
  void OnComplete() override {
    events.push_back("complete");
    if (onComplete) onComplete();
  }
  void OnFirstCompleteMove() override {
    events.push_back("first");
    if (onFirst) onFirst();
  }
  double start = 0;
  std::vector<std::string> events;
  std::vector<double> times;
  std::vector<eng::Vector3> positions;
  std::function<void()> onMove, onComplete, onFirst;
};

class EmitterObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counts each copy built from the template, which is how the pooling test sees whether a burst
    // instantiated anything.
    eng::TemplateRegistry::Register("Coin", [this] {
      ++built;
      return eng::SceneObject::Create("Coin");
    });
    coin = std::make_shared<eng::ObjectTemplate>("Prefabs/Coin.prefab", "Coin");
  }

  // The default depth of 5 is not zero, so a test can see whether the emitter kept it. The parent
  // window gives the destroying listeners an object above the emitter to remove.
  Emitter_Object* Emitter(EmitType type, eng::Vector3 at = {0, 0, 5}) {
    eng::SceneObject* window = eng::SceneObject::Create("Window");
    eng::SceneObject* object = eng::SceneObject::Create("Emitter", window);
    object->GetTransform()->SetPosition(at);
    auto* emitter = object->AddComponent<Emitter_Object>();
    emitter->_emitObjectPrefab = coin;
    emitter->_aniType = type;
    emitter->Random = std::make_shared<FixedRandom>(0.3f);
    return emitter;
  }
  eng::Transform* Point(const char* name, eng::Vector3 at) {
    eng::Transform* point = eng::SceneObject::Create(name)->GetTransform();
    point->SetPosition(at);
    return point;
  }

  testing_support::FrameDriver driver{0.005};
  std::shared_ptr<eng::ObjectTemplate> coin;
  int built = 0;
};

TEST_F(EmitterObjectTest, SpreadCopiesLandOneIntervalApartWithTheFirstAndLastReported) {
  Emitter_Object* emitter = Emitter(EmitType::SPREAD);
  Recorder recorder;
  recorder.start = eng::Time::TimeSinceStart();
  eng::task::Task<void> burst =
      emitter->Play(5, Point("Start", {1, 1, 0}), Point("End", {10, 20, 0}), &recorder);
  EXPECT_FALSE(emitter->IsComplete());
  // Runs past the last landing, expected at 1.72 s.
  driver.TickFor(2.0);
  EXPECT_TRUE(burst.IsCompleted());
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"first", "move", "move", "move", "move",
                                                       "move", "complete"}));
  // The landings are 0.125 s apart: 1.22 + 4 × 0.125 = 1.72. The tolerance of 0.0075 s is one and
  // a half frames of the 0.005 s driver.
  const double expected[] = {1.22, 1.345, 1.47, 1.595, 1.72};
  ASSERT_EQ(recorder.times.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(recorder.times[i], expected[i], 0.0075) << i;
    // The emitter moved to the start at (1, 1), so the end at (10, 20) is (9, 19) in its local
    // space.
    EXPECT_NEAR(recorder.positions[i].x, 9.0f, 1e-3f) << "landed on the end point";
    EXPECT_NEAR(recorder.positions[i].y, 19.0f, 1e-3f);
  }
  EXPECT_TRUE(emitter->IsComplete());
  EXPECT_EQ(emitter->Name(), "") << "no fly effect window above it";
}

// The chosen entry is the first whose count is at least the burst size: 5 takes 10 and 12 takes
// 30. A burst of 40 is beyond them all and falls back to 30.
TEST_F(EmitterObjectTest, TheCurveEntryIsTheSmallestCoveringTheBurstElseTheLargest) {
  Emitter_Object* emitter = Emitter(EmitType::SPREAD);
  EXPECT_EQ(emitter->GetCurveInfo(3).Count, 0) << "no entries: all zero";
  Corvel::CurveInfo one, ten, thirty;
  one.Count = 1;
  ten.Count = 10;
  thirty.Count = 30;
  // Deliberately out of order: the lookup sorts this list in place, so its front goes from 30 to
  // 1.
  emitter->_curveInfos = {thirty, one, ten};
  struct Case {
    int burst;
    int entry;
  };
  for (const Case& c : {Case{1, 1}, Case{5, 10}, Case{10, 10}, Case{12, 30}, Case{40, 30}}) {
    EXPECT_EQ(emitter->GetCurveInfo(c.burst).Count, c.entry) << c.burst;
  }
  EXPECT_EQ(emitter->_curveInfos.front().Count, 1) << "the list itself is sorted";
}

TEST_F(EmitterObjectTest, RefusedBurstsCompleteAtOnceAndLeaveTheRunningOneAlone) {
  Emitter_Object* emitter = Emitter(EmitType::SPREAD);
  Recorder running, busy, empty, none;
  eng::task::Task<void> first = emitter->Play(2, nullptr, Point("End", {3, 0, 0}), &running);
  // The first burst is still in the air, so this one is turned away: its task is already complete
  // and its listener hears the completion but no landing.
  eng::task::Task<void> refused = emitter->Play(2, nullptr, nullptr, &busy);
  EXPECT_TRUE(refused.IsCompleted());
  EXPECT_EQ(busy.events, (std::vector<std::string>{"complete"}));
  driver.TickFor(2.0);
  EXPECT_EQ(running.events, (std::vector<std::string>{"first", "move", "move", "complete"}));

  // The first burst has ended by now, so the refusal comes from the count of zero and not from a
  // busy emitter.
  EXPECT_TRUE(emitter->Play(0, nullptr, nullptr, &empty).IsCompleted());
  EXPECT_EQ(empty.events, (std::vector<std::string>{"complete"}));
  emitter->_emitObjectPrefab = nullptr;
  EXPECT_TRUE(emitter->Play(3, nullptr, nullptr, &none).IsCompleted());
  EXPECT_EQ(none.events, (std::vector<std::string>{"complete"}));
  EXPECT_TRUE(emitter->Play(3, nullptr, nullptr, nullptr).IsCompleted())
      << "no listener: nothing to tell";
}

// In 2D only x and y of the points count. From a start at (2, 3, -7) the emitter goes to (2, 3,
// 5), and the end at (6, 9, 40) becomes (4, 6, 0) in its local space.
TEST_F(EmitterObjectTest, In2DTheEmitterKeepsItsDepthAndTheEndLiesInItsPlane) {
  Emitter_Object* emitter = Emitter(EmitType::SPREAD, {0, 0, 5});
  Recorder recorder;
  eng::task::Task<void> burst =
      emitter->Play(1, Point("Start", {2, 3, -7}), Point("End", {6, 9, 40}), &recorder);
  eng::Vector3 at = emitter->GetSceneObject()->GetTransform()->Position();
  EXPECT_FLOAT_EQ(at.x, 2);
  EXPECT_FLOAT_EQ(at.y, 3);
  EXPECT_FLOAT_EQ(at.z, 5) << "its own depth";
  driver.TickFor(1.5);
  ASSERT_EQ(recorder.positions.size(), 1u);
  EXPECT_NEAR(recorder.positions[0].x, 4.0f, 1e-3f);
  EXPECT_NEAR(recorder.positions[0].y, 6.0f, 1e-3f);
  EXPECT_NEAR(recorder.positions[0].z, 0.0f, 1e-4f) << "the end's local depth is 0";

  // Switched only after the first burst has ended, as a second Play during it would be refused.
  // The start's depth of -7 is now taken over.
  emitter->_is3D = true;
  Recorder deep;
  eng::task::Task<void> again = emitter->Play(1, Point("Start3", {2, 3, -7}), nullptr, &deep);
  EXPECT_FLOAT_EQ(emitter->GetSceneObject()->GetTransform()->Position().z, -7);
  driver.TickFor(1.5);
  EXPECT_EQ(deep.events.back(), "complete");
}

TEST_F(EmitterObjectTest, EveryStyleLandsEachCopyOnTheEndAndPooledCopiesAreReused) {
  for (EmitType type :
       {EmitType::SPREAD, EmitType::DIRECT, EmitType::SPREAD_CURVE, EmitType::BEZIER_CURVE}) {
    SCOPED_TRACE(static_cast<int>(type));
    built = 0;
    // A new emitter per style starts with an empty pool, so the first burst has to build all four
    // copies. It stands at the origin, where local and world positions agree.
    Emitter_Object* emitter = Emitter(type, {0, 0, 0});
    Recorder recorder;
    eng::Transform* end = Point("End", {8, -4, 0});
    eng::task::Task<void> burst = emitter->Play(4, nullptr, end, &recorder);
    driver.TickFor(4.0);
    ASSERT_TRUE(burst.IsCompleted());
    ASSERT_EQ(recorder.positions.size(), 4u);
    for (const eng::Vector3& p : recorder.positions) {
      EXPECT_NEAR(p.x, 8.0f, 1e-2f);
      EXPECT_NEAR(p.y, -4.0f, 1e-2f);
    }
    EXPECT_EQ(built, 4);
    Recorder second;
    eng::task::Task<void> again = emitter->Play(4, nullptr, end, &second);
    driver.TickFor(4.0);
    // Six reports: the first landing, four landings and the completion.
    EXPECT_EQ(second.events.size(), 6u);
    EXPECT_EQ(built, 4) << "the second burst of the same size instantiates nothing";
    EXPECT_EQ(emitter->InstantiatedCount(), 4);
  }
}

TEST_F(EmitterObjectTest, EachStyleStartsItsCopiesAtItsOwnScale) {
  struct Case {
    EmitType type;
    float scale;  // the copy's scale as the burst starts
  };
  // The styles with the scatter lead start at _moveStartScale; DIRECT hides its copies while
  // they wait.
  for (const Case& c : {Case{EmitType::SPREAD, 0.4f}, Case{EmitType::DIRECT, 0.0f},
                        Case{EmitType::SPREAD_CURVE, 0.4f}, Case{EmitType::BEZIER_CURVE, 0.4f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Emitter_Object* emitter = Emitter(c.type, {0, 0, 0});
    Recorder recorder;
    eng::task::Task<void> burst = emitter->Play(1, nullptr, Point("End", {8, -4, 0}), &recorder);
    eng::Transform* at = emitter->GetSceneObject()->GetTransform();
    eng::Transform* copy = nullptr;
    for (int i = 0; i < at->ChildCount(); ++i) {
      // A prefix match, so a copy is still found if its name carries a suffix after "Coin". Other
      // children of the emitter are passed over.
      if (at->GetChild(i)->GetSceneObject()->Name().rfind("Coin", 0) == 0) copy = at->GetChild(i);
    }
    ASSERT_NE(copy, nullptr);
    // Read before any frame has run, so this is the scale the copy starts with and not one it has
    // grown to.
    EXPECT_FLOAT_EQ(copy->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(copy->LocalScale().y, c.scale);
    // The burst is run to its end because the recorder dies with this loop pass while the emitter
    // stays in the scene.
    driver.TickFor(4.0);
    EXPECT_TRUE(burst.IsCompleted());
  }
}

TEST_F(EmitterObjectTest, AListenerMayDestroyTheEmitterFromInsideItsCalls) {
  struct Case {
    const char* name;
    int at;  // 0: first landing report, 1: a landing, 2: the completion
  };
  for (const Case& c :
       {Case{"on the first landing", 0}, Case{"on a landing", 1}, Case{"on completion", 2}}) {
    SCOPED_TRACE(c.name);
    Emitter_Object* emitter = Emitter(EmitType::SPREAD);
    eng::SceneObject* window =
        emitter->GetSceneObject()->GetTransform()->Parent()->GetSceneObject();
    Recorder recorder;
    // Destroys at once and not at the end of the frame, so the emitter is already gone when the
    // listener returns to it. Removing the window takes the emitter below it along.
    auto destroy = [window] { eng::DestroyImmediate(window); };
    if (c.at == 0) recorder.onFirst = destroy;
    if (c.at == 1) recorder.onMove = destroy;
    if (c.at == 2) recorder.onComplete = destroy;
    eng::task::Task<void> burst = emitter->Play(3, nullptr, nullptr, &recorder);
    driver.TickFor(2.5);
    EXPECT_NE(burst.Status(), eng::task::TaskStatus::Faulted);
    // The first-landing report comes before the landing's own, so destroying there leaves "first"
    // as the last entry. Destroying on a landing stops after the first of the three.
    EXPECT_EQ(recorder.events.back(), c.at == 0 ? "first" : (c.at == 1 ? "move" : "complete"))
        << "nothing is heard after the emitter went";
  }
}

}  // namespace emitter_object_test
