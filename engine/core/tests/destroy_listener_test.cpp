/*
 * Checks destroy listeners, the callbacks an object or component runs when it is destroyed. The
 * first tests fix the order against OnDestroy, the handling of ids and the effect of a world
 * reset. The parameterized test then changes things from inside a running listener: it destroys
 * other objects, adds or removes listeners, resets the world or throws. Components and listeners
 * write to one trace in the fixture, which outlives the objects, so the order of the lines is what
 * gets compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

using Lines = std::vector<std::string>;

// Marks the moment of OnDestroy in the trace, so that listener lines can be placed before or after
// it.
class Marker : public eng::Behaviour {
 public:
  explicit Marker(Lines* trace) : trace_(trace) {}

 protected:
  void OnDestroy() override { trace_->push_back(Name() + ".OnDestroy"); }

 private:
  Lines* trace_;
};

class DestroyListenerTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
  Lines trace;
};

TEST_F(DestroyListenerTest, RunsOnceWhenTheObjectIsDestroyedAfterItsOnDestroy) {
  auto* object = eng::SceneObject::Create("Panel");
  auto* marker = object->AddComponent<Marker>(&trace);
  // The handle follows the component's life, which a raw pointer cannot; the listener uses it to
  // show that the component already reads as null when its listeners run.
  eng::ObjPtr<Marker> handle(marker);
  marker->AddDestroyListener(
      [&] { trace.push_back(handle ? "marker seen alive" : "marker reads null"); });
  object->AddDestroyListener([&] { trace.push_back("object listener"); });
  eng::Destroy(object);
  // Destroy only schedules: neither OnDestroy nor a listener runs before the tick.
  EXPECT_TRUE(trace.empty());
  driver.Tick();
  EXPECT_EQ(trace, (Lines{"Panel.OnDestroy", "marker reads null", "object listener"}));
  driver.Tick();
  // A further frame adds no line, so each listener ran once.
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(DestroyListenerTest, AListenerAddedToADestroyedObjectRunsAtOnce) {
  auto* object = eng::SceneObject::Create("Panel");
  object->AddComponent<Marker>(&trace);
  int ran = 0;
  int id = -1;
  // The inner add happens while the object is already being destroyed, so its callback runs inside
  // the call and ran becomes 1. The call returns 0, with nothing left to remove; id starts at -1
  // so that a 0 can only have come from that call.
  object->AddDestroyListener([&] { id = object->AddDestroyListener([&] { ++ran; }); });
  eng::DestroyImmediate(object);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(id, 0);
}

TEST_F(DestroyListenerTest, ARemovedListenerDoesNotRun) {
  auto* object = eng::SceneObject::Create("Panel");
  int ran = 0;
  int id = object->AddDestroyListener([&] { ++ran; });
  object->RemoveDestroyListener(id);
  // Removing an id twice, or one that was never handed out, has to be harmless, so callers need
  // not track whether a listener is still registered.
  object->RemoveDestroyListener(id);
  object->RemoveDestroyListener(12345);
  eng::DestroyImmediate(object);
  EXPECT_EQ(ran, 0);
}

TEST_F(DestroyListenerTest, AWorldResetTellsTheListenersOfEveryObject) {
  auto* object = eng::SceneObject::Create("Panel");
  int ran = 0;
  object->AddDestroyListener([&] { ++ran; });
  // Components carry listeners of their own: one on the object and one on its transform make the
  // expected count of 2.
  object->GetTransform()->AddDestroyListener([&] { ++ran; });
  eng::Engine::ResetWorld();
  EXPECT_EQ(ran, 2);
}

// The owner (or what holds it) destroyed from inside its own listeners; run under the asan
// preset. Each case names what the listeners saw.
struct InsideCase {
  const char* name;
  std::function<void(eng::SceneObject* panel, eng::SceneObject* other, Lines& trace)> arrange;
  Lines expected;
  // Text expected in an exception log entry; empty means the log is not checked. It is
  // dereferenced to test for that, so it must not be null.
  const char* logged = "";
};

class DestroyedFromInsideTest : public DestroyListenerTest,
                                public ::testing::WithParamInterface<InsideCase> {};

TEST_P(DestroyedFromInsideTest, ListenersSurvive) {
  eng::LogCapture log;
  auto* panel = eng::SceneObject::Create("Panel");
  auto* child = eng::SceneObject::Create("Child", panel);
  auto* other = eng::SceneObject::Create("Other");
  child->AddComponent<Marker>(&trace);
  // The case sets up its listeners before anything is destroyed. The child goes first, which is
  // why every expected trace opens with the line of its marker.
  GetParam().arrange(panel, other, trace);
  // Through handles: a listener may have freed either already.
  eng::ObjPtr<eng::SceneObject> panel_handle(panel);
  eng::DestroyImmediate(eng::ObjPtr<eng::SceneObject>(child));
  // In the case where the child's listener destroys the panel, this handle already reads null and
  // the call must do nothing: "panel gone" is expected once.
  eng::DestroyImmediate(panel_handle);
  EXPECT_EQ(trace, GetParam().expected);
  if (*GetParam().logged) {
    EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, GetParam().logged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyedFromInsideTest,
    ::testing::Values(
        InsideCase{"ChildListenerDestroysItsParent",
                   [](eng::SceneObject* panel, eng::SceneObject*, Lines& trace) {
                     auto* child = panel->GetTransform()->GetChild(0)->GetSceneObject();
                     // Destroys the parent while its child is still in the middle of its own
                     // destruction, so the parent's teardown meets a child that is already going.
                     child->AddDestroyListener([panel, &trace] {
                       trace.push_back("child gone");
                       eng::DestroyImmediate(panel);
                     });
                     panel->AddDestroyListener([&trace] { trace.push_back("panel gone"); });
                   },
                   {"Child.OnDestroy", "child gone", "panel gone"}},
        InsideCase{"ListenerRemovesTheOneAfterIt",
                   [](eng::SceneObject* panel, eng::SceneObject*, Lines& trace) {
                     // The first listener needs the id of the second, which does not exist yet.
                     // The shared int is filled in afterwards, and the copy held by the listener
                     // keeps it alive once this function has returned.
                     auto second = std::make_shared<int>(0);
                     panel->AddDestroyListener([panel, second, &trace] {
                       trace.push_back("first");
                       panel->RemoveDestroyListener(*second);
                     });
                     *second = panel->AddDestroyListener([&trace] { trace.push_back("second"); });
                     panel->AddDestroyListener([&trace] { trace.push_back("third"); });
                   },
                   {"Child.OnDestroy", "first", "third"}},
        InsideCase{"ListenerAddsAListener",
                   [](eng::SceneObject* panel, eng::SceneObject*, Lines& trace) {
                     // The trace shows nesting: "added" comes between "first" and "first done", so
                     // the new listener runs inside the add and is not queued behind the current
                     // one.
                     panel->AddDestroyListener([panel, &trace] {
                       trace.push_back("first");
                       panel->AddDestroyListener([&trace] { trace.push_back("added"); });
                       trace.push_back("first done");
                     });
                   },
                   {"Child.OnDestroy", "first", "added", "first done"}},
        InsideCase{"ListenerDestroysAnotherObjectThatListensBack",
                   [](eng::SceneObject* panel, eng::SceneObject* other, Lines& trace) {
                     // The two objects destroy each other. The panel's listener destroys the other
                     // object, whose listener asks for the panel again; that call finds the panel
                     // already going and must return without a second "panel gone" or an endless
                     // recursion.
                     other->AddDestroyListener([panel, &trace] {
                       trace.push_back("other gone");
                       eng::DestroyImmediate(panel);
                     });
                     panel->AddDestroyListener([other, &trace] {
                       trace.push_back("panel gone");
                       eng::DestroyImmediate(other);
                     });
                   },
                   {"Child.OnDestroy", "panel gone", "other gone"}},
        InsideCase{"ListenerResetsTheWorldFreeingItsOwner",
                   [](eng::SceneObject* panel, eng::SceneObject* other, Lines& trace) {
                     // The reset frees the panel while its listeners are being run. The remaining
                     // ones still have to run, so "panel second" follows "after reset"; they
                     // capture only the trace, which the reset does not touch.
                     panel->AddDestroyListener([&trace] {
                       trace.push_back("panel gone");
                       eng::Engine::ResetWorld();
                       trace.push_back("after reset");
                     });
                     panel->AddDestroyListener([&trace] { trace.push_back("panel second"); });
                     other->AddDestroyListener([&trace] { trace.push_back("other freed"); });
                   },
                   {"Child.OnDestroy", "panel gone", "other freed", "after reset", "panel second"}},
        InsideCase{"ThrowingListenerIsLoggedAndTheNextRuns",
                   [](eng::SceneObject* panel, eng::SceneObject*, Lines& trace) {
                     // The exception must stay within this one listener: it is logged, and the
                     // next listener and the rest of the destroy go on.
                     panel->AddDestroyListener([] { throw std::runtime_error("listener broke"); });
                     panel->AddDestroyListener([&trace] { trace.push_back("next"); });
                   },
                   {"Child.OnDestroy", "next"},
                   "listener broke"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
