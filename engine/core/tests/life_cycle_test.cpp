/*
 * Checks the order in which the engine calls component hooks and phase callbacks, and how that
 * order holds when objects are added, disabled or destroyed along the way. Recorder components and
 * callbacks append lines to one shared trace, the frame driver runs frames, and each test compares
 * the trace with the expected lines. Tests clear the trace between steps, so a comparison covers
 * just what happened since the last clear. Hooks that run outside a frame, such as OnCreate on
 * adding, appear in it without a tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

// Shared by all recorders and kept for the whole process, so it can still be read after the
// components that wrote to it are gone. Lines of an earlier test stay in it until SetUp clears
// them.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Writes "<label>.<hook>" for every hook; optional actions run inside Update.
class Recorder : public eng::Behaviour {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  std::function<void(Recorder&)> on_update;
  bool throw_in_update = false;

 protected:
  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // The line is written before the action and the throw, so the trace shows the Update first and
    // its effects after it.
    Note("Update");
    if (on_update) on_update(*this);
    if (throw_in_update) throw std::runtime_error(label_ + " failed");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) { Trace().push_back(label_ + "." + hook); }
  std::string label_;
};

class LifeCycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Trace().clear(); }
  testing_support::FrameDriver driver;
};

using Lines = std::vector<std::string>;

TEST_F(LifeCycleTest, ThreeFramesOfTwoComponentsFollowTheEngineOrder) {
  auto* obj = eng::SceneObject::Create("Player");
  obj->AddComponent<Recorder>("a");
  obj->AddComponent<Recorder>("b");
  // Only this callback's id is kept, since it is the one removed later; the other two show that
  // their phases go on without it.
  int callback = eng::Engine::AddPhaseCallback(eng::FramePhase::Update,
                                               [] { Trace().push_back("callback.Update"); });
  eng::Engine::AddPhaseCallback(eng::FramePhase::EarlyUpdate,
                                [] { Trace().push_back("callback.EarlyUpdate"); });
  eng::Engine::AddPhaseCallback(eng::FramePhase::EndOfFrame,
                                [] { Trace().push_back("callback.EndOfFrame"); });
  // Both hooks run inside AddComponent, before any frame, and "a" has its pair complete before "b"
  // is created.
  EXPECT_EQ(Trace(), (Lines{"a.OnCreate", "a.OnEnable", "b.OnCreate", "b.OnEnable"}));
  Trace().clear();

  driver.Tick();
  EXPECT_EQ(Trace(),
            (Lines{"callback.EarlyUpdate", "a.Start", "b.Start", "a.Update", "b.Update",
                   "callback.Update", "a.LateUpdate", "b.LateUpdate", "callback.EndOfFrame"}));
  Trace().clear();
  eng::Engine::RemovePhaseCallback(callback);
  driver.Tick(2);
  // Start does not come back after the first frame and the removed callback is gone, which leaves
  // six lines a frame, twelve for the two.
  Lines frame = {"callback.EarlyUpdate", "a.Update",     "b.Update",
                 "a.LateUpdate",         "b.LateUpdate", "callback.EndOfFrame"};
  Lines two_frames = frame;
  two_frames.insert(two_frames.end(), frame.begin(), frame.end());
  EXPECT_EQ(Trace(), two_frames);
}

TEST_F(LifeCycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  auto* obj = eng::SceneObject::Create("Spawner");
  auto* spawner = obj->AddComponent<Recorder>("spawner");
  spawner->on_update = [](Recorder& self) {
    self.GetSceneObject()->AddComponent<Recorder>("late");
    // Clears the action so that just one component is added. It comes last because the assignment
    // destroys the function that is running.
    self.on_update = nullptr;
  };
  driver.Tick();  // spawner starts and adds "late" during its Update
  Lines first = {"spawner.OnCreate", "spawner.OnEnable", "spawner.Start",     "spawner.Update",
                 "late.OnCreate",    "late.OnEnable",    "spawner.LateUpdate"};
  EXPECT_EQ(Trace(), first);
  Trace().clear();
  driver.Tick();
  // "late" missed the first frame's start pass and so got neither Update nor LateUpdate there; now
  // its Start comes ahead of all updates, including that of the older component.
  EXPECT_EQ(Trace(), (Lines{"late.Start", "spawner.Update", "late.Update", "spawner.LateUpdate",
                            "late.LateUpdate"}));
}

// The frame's passes walk the component list in place: a hook that adds enough components to
// move the list must not make the pass read the old one (ASan), skip the components after it or
// run the new ones before their Start.
TEST_F(LifeCycleTest, ManyComponentsAddedDuringUpdateLeaveThePassWhole) {
  auto* obj = eng::SceneObject::Create("Spawner");
  auto* spawner = obj->AddComponent<Recorder>("spawner");
  obj->AddComponent<Recorder>("after");
  spawner->on_update = [](Recorder& self) {
    // Enough additions to make a growing list reallocate while the update pass is inside it.
    for (int i = 0; i < 300; ++i) self.GetSceneObject()->AddComponent<Recorder>("x");
    self.GetSceneObject()->AddComponent<Recorder>("late");
    self.on_update = nullptr;
  };
  Trace().clear();
  driver.Tick();
  // The 300 fillers write two lines each in this frame, 600 in all; dropping them leaves the order
  // of the components that matter.
  std::erase_if(Trace(), [](const std::string& line) { return line.starts_with("x."); });
  // "after" still gets its Update although the list grew before the pass reached it, and "late"
  // gets none before its Start in the next frame.
  EXPECT_EQ(Trace(),
            (Lines{"spawner.Start", "after.Start", "spawner.Update", "late.OnCreate",
                   "late.OnEnable", "after.Update", "spawner.LateUpdate", "after.LateUpdate"}));
  Trace().clear();
  driver.Tick();
  std::erase_if(Trace(), [](const std::string& line) { return line.starts_with("x."); });
  EXPECT_EQ(Trace(), (Lines{"late.Start", "spawner.Update", "after.Update", "late.Update",
                            "spawner.LateUpdate", "after.LateUpdate", "late.LateUpdate"}));
}

// A world reset from a component's Update frees the components the pass had still to visit:
// the pass ends there (ASan reports a visit of a freed one).
struct Resetter : eng::Behaviour {
  bool armed = false;
  void Update() override {
    if (!armed) return;
    Trace().push_back("resetter.Update");
    eng::Engine::ResetWorld();  // frees this component too: nothing of it is read after
  }
};

TEST_F(LifeCycleTest, AWorldResetInsideAnUpdateEndsThePass) {
  auto* resetter = eng::SceneObject::Create("Resetter")->AddComponent<Resetter>();
  eng::SceneObject::Create("Other")->AddComponent<Recorder>("other");
  // Runs while the reset is still unarmed, so both components have started and the next trace
  // holds nothing but updates.
  driver.Tick();
  resetter->armed = true;
  Trace().clear();
  driver.Tick();
  // "other" was next in the pass and must not appear. The resetter pointer is dangling from here
  // on, so the test reads only the trace.
  EXPECT_EQ(Trace(), (Lines{"resetter.Update"}));
  Trace().clear();
  // The engine must still be able to run a frame after the reset, now with no components to call.
  driver.Tick();
  EXPECT_TRUE(Trace().empty());
}

TEST_F(LifeCycleTest, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
  auto* victim_obj = eng::SceneObject::Create("Victim");
  auto* killer_obj = eng::SceneObject::Create("Killer");
  auto* killer = killer_obj->AddComponent<Recorder>("killer");
  victim_obj->AddComponent<Recorder>("victim");
  eng::ObjPtr<eng::SceneObject> victim = victim_obj;
  bool alive_after_destroy_call = false;
  killer->on_update = [&](Recorder& self) {
    eng::Destroy(victim);
    // Read inside the hook, right after the call: the handle still counts as alive, because the
    // destroy is only queued.
    alive_after_destroy_call = victim.IsAlive();
    self.on_update = nullptr;
  };
  eng::Engine::AddPhaseCallback(eng::FramePhase::EndOfFrame, [&] {
    Trace().push_back(victim ? "end-of-frame: victim alive" : "end-of-frame: victim gone");
  });
  Trace().clear();
  driver.Tick();
  EXPECT_TRUE(alive_after_destroy_call);
  // The victim still has its updates this frame; the destroy runs after the end-of-frame
  // callbacks.
  EXPECT_EQ(Trace(), (Lines{"killer.Start", "victim.Start", "killer.Update", "victim.Update",
                            "killer.LateUpdate", "victim.LateUpdate", "end-of-frame: victim alive",
                            "victim.OnDisable", "victim.OnDestroy"}));
  EXPECT_FALSE(victim);
  EXPECT_EQ(victim, nullptr);
  Trace().clear();
  driver.Tick();
  EXPECT_EQ(Trace(), (Lines{"killer.Update", "killer.LateUpdate", "end-of-frame: victim gone"}));
}

TEST_F(LifeCycleTest, DelayedDestroyWaitsForScaledTime) {
  // Steps of 0.03 never land on the delay of 0.1, so rounding cannot decide in which frame the
  // object goes.
  driver.SetStep(0.03);
  auto* obj = eng::SceneObject::Create("Timed");
  eng::ObjPtr<eng::SceneObject> handle = obj;
  eng::Destroy(obj, 0.1f);
  driver.Tick(3);  // 0.09 s
  EXPECT_TRUE(handle);
  eng::Time::SetTimeScale(0.0f);
  // With unscaled time these ten frames would bring the clock to 0.39 s and the object would be
  // gone.
  driver.Tick(10);
  EXPECT_TRUE(handle) << "frozen time never reaches the delay";
  eng::Time::SetTimeScale(1.0f);
  driver.Tick();  // 0.12 s
  EXPECT_FALSE(handle);
}

TEST_F(LifeCycleTest, ThrowingHookIsLoggedAndTheOthersStillRun) {
  eng::LogCapture capture;
  auto* obj = eng::SceneObject::Create("Both");
  obj->AddComponent<Recorder>("bad")->throw_in_update = true;
  obj->AddComponent<Recorder>("good");
  Trace().clear();
  driver.Tick(2);
  // One entry per frame: a component that throws is neither disabled nor skipped afterwards, and
  // it still gets its LateUpdate in the same frame.
  EXPECT_EQ(capture.Count(eng::LogLevel::Exception), 2u);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Exception, "bad failed"));
  Lines expected = {"bad.Start",      "good.Start",      "bad.Update", "good.Update",
                    "bad.LateUpdate", "good.LateUpdate", "bad.Update", "good.Update",
                    "bad.LateUpdate", "good.LateUpdate"};
  EXPECT_EQ(Trace(), expected);
}

TEST_F(LifeCycleTest, DeactivatingAParentDisablesChildrenAndActivatingEnablesThem) {
  auto* parent = eng::SceneObject::Create("Parent");
  auto* child = eng::SceneObject::Create("Child", parent);
  auto* grandchild = eng::SceneObject::Create("Grandchild", child);
  parent->AddComponent<Recorder>("parent");
  auto* child_recorder = child->AddComponent<Recorder>("child");
  grandchild->AddComponent<Recorder>("grandchild");
  driver.Tick();
  Trace().clear();

  parent->SetActive(false);
  // Hooks run from the top of the tree down, and within the SetActive call itself.
  EXPECT_EQ(Trace(), (Lines{"parent.OnDisable", "child.OnDisable", "grandchild.OnDisable"}));
  // The child keeps its own flag; only the state derived from its parents changes.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_FALSE(child_recorder->IsActiveAndEnabled());
  Trace().clear();
  driver.Tick();
  EXPECT_TRUE(Trace().empty()) << "inactive objects get no updates";

  child->SetActive(false);  // no change of live state while the parent is inactive
  parent->SetActive(true);
  // The child's own flag is now off, so the parent's return does not reach it or the grandchild
  // below it.
  EXPECT_EQ(Trace(), (Lines{"parent.OnEnable"}));
  Trace().clear();
  child->SetActive(true);
  EXPECT_EQ(Trace(), (Lines{"child.OnEnable", "grandchild.OnEnable"}));
  Trace().clear();

  child_recorder->SetEnabled(false);
  // Setting the value it already has calls no hook, hence the single OnDisable.
  child_recorder->SetEnabled(false);
  EXPECT_EQ(Trace(), (Lines{"child.OnDisable"}));
}

TEST_F(LifeCycleTest, ComponentOnInactiveObjectIsCreatedWhenTheObjectFirstActivates) {
  auto* obj = eng::SceneObject::Create("Dormant");
  obj->SetActive(false);
  auto* recorder = obj->AddComponent<Recorder>("dormant");
  EXPECT_TRUE(Trace().empty());
  // On an inactive object even OnCreate is held back, so code that adds a component there cannot
  // count on its set-up having run.
  EXPECT_FALSE(recorder->IsCreated());
  driver.Tick();
  EXPECT_TRUE(Trace().empty());
  obj->SetActive(true);
  EXPECT_EQ(Trace(), (Lines{"dormant.OnCreate", "dormant.OnEnable"}));
  Trace().clear();
  eng::DestroyImmediate(obj);
  // Having been created and enabled, the component gets both closing hooks, OnDisable before
  // OnDestroy.
  EXPECT_EQ(Trace(), (Lines{"dormant.OnDisable", "dormant.OnDestroy"}));
}

TEST_F(LifeCycleTest, DisabledBehaviourIsCreatedButStartsOnlyWhenEnabled) {
  auto* obj = eng::SceneObject::Create("Obj");
  struct Disabled : Recorder {
    // Disabling in the constructor takes effect before the component is brought to life, so
    // OnEnable is never called on the way; SetEnabled after AddComponent would come too late for
    // that.
    Disabled() : Recorder("off") { SetEnabled(false); }
  };
  auto* off = obj->AddComponent<Disabled>();
  driver.Tick();
  EXPECT_EQ(Trace(), (Lines{"off.OnCreate"}));
  Trace().clear();
  off->SetEnabled(true);
  driver.Tick();
  EXPECT_EQ(Trace(), (Lines{"off.OnEnable", "off.Start", "off.Update", "off.LateUpdate"}));
}

TEST_F(LifeCycleTest, DestroyImmediateInsideAHookKeepsTheLoopSafe) {
  auto* a = eng::SceneObject::Create("A");
  auto* b = eng::SceneObject::Create("B");
  auto* ra = a->AddComponent<Recorder>("a");
  b->AddComponent<Recorder>("b");
  eng::ObjPtr<eng::SceneObject> handle_b = b;
  // Destroys first an object the pass has still to visit, then the one whose Update is running.
  // Neither may be visited again: "b" gets no Update, and there is no LateUpdate for either.
  ra->on_update = [&](Recorder& self) {
    eng::DestroyImmediate(handle_b);
    eng::DestroyImmediate(self.GetSceneObject());
  };
  Trace().clear();
  driver.Tick();
  EXPECT_EQ(Trace(), (Lines{"a.Start", "b.Start", "a.Update", "b.OnDisable", "b.OnDestroy",
                            "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(handle_b);
  // Both objects have also left the scene's list of roots, not only their handles.
  EXPECT_EQ(eng::SceneManager::GetActiveScene().RootCount(), 0);
}

TEST_F(LifeCycleTest, DestroyingAComponentLeavesTheObject) {
  auto* obj = eng::SceneObject::Create("Obj");
  auto* recorder = obj->AddComponent<Recorder>("r");
  eng::ObjPtr<Recorder> handle = recorder;
  eng::Destroy(recorder);
  EXPECT_TRUE(handle);
  driver.Tick();
  EXPECT_FALSE(handle);
  EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(obj->ComponentCount(), 1);  // the transform

  eng::LogCapture capture;
  // An object cannot be without its transform, so this destroy is refused with an error and the
  // pointer stays valid.
  eng::DestroyImmediate(obj->GetTransform());
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "transform"));
  EXPECT_NE(obj->GetTransform(), nullptr);
}

TEST_F(LifeCycleTest, ApplicationEventsReachEveryCreatedComponentOnActiveObjects) {
  auto* on = eng::SceneObject::Create("On");
  auto* disabled = on->AddComponent<Recorder>("disabled");
  // Both recorders were created while their objects were active. This one is merely disabled and
  // still gets the events; the other sits on an inactive object and gets none.
  disabled->SetEnabled(false);
  auto* off = eng::SceneObject::Create("Off");
  off->AddComponent<Recorder>("inactive");
  off->SetActive(false);
  Trace().clear();
  eng::Engine::SendApplicationPause(true);
  eng::Engine::SendApplicationFocus(false);
  EXPECT_FALSE(eng::Engine::IsQuitting());
  eng::Engine::SendApplicationQuit();
  EXPECT_TRUE(eng::Engine::IsQuitting());
  EXPECT_EQ(Trace(), (Lines{"disabled.Pause(true)", "disabled.Focus(false)", "disabled.Quit"}));
}

TEST_F(LifeCycleTest, PhaseCallbackAddedOrRemovedDuringItsPhase) {
  int later_runs = 0;
  int victim_runs = 0;
  int victim = 0;
  eng::Engine::AddPhaseCallback(eng::FramePhase::TaskUpdate, [&] {
    EXPECT_EQ(eng::Engine::CurrentPhase(), eng::FramePhase::TaskUpdate);
    // Captured by reference, victim holds the real id by the time a frame runs, although it is
    // assigned only after this callback is registered. The removal works within the running phase:
    // the victim is next in line and never runs.
    eng::Engine::RemovePhaseCallback(victim);
    // A callback added during its own phase first runs in the next frame. In the second frame
    // later_runs is still 0 at this point, so another one is added; it waits for the third, which
    // is why the count below is 1 and not 2.
    if (later_runs == 0)
      eng::Engine::AddPhaseCallback(eng::FramePhase::TaskUpdate, [&] { ++later_runs; });
  });
  victim = eng::Engine::AddPhaseCallback(eng::FramePhase::TaskUpdate, [&] { ++victim_runs; });
  driver.Tick();
  EXPECT_EQ(victim_runs, 0);
  EXPECT_EQ(later_runs, 0);
  driver.Tick();
  EXPECT_EQ(later_runs, 1);
  EXPECT_FALSE(eng::Engine::InFrame());
}

TEST_F(LifeCycleTest, TickInsideAFrameIsRefused) {
  eng::LogCapture capture;
  // The nested call throws inside the callback; the exception is logged like that of any other
  // hook, and the outer frame runs to its end.
  eng::Engine::AddPhaseCallback(eng::FramePhase::Update, [] { eng::Engine::Tick(0.1); });
  driver.Tick();
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Exception, "inside a frame"));
}

TEST_F(LifeCycleTest, ObjPtrReadsNullAndThrowsOnAccessOnceDestroyed) {
  auto* obj = eng::SceneObject::Create("Gone");
  eng::ObjPtr<eng::SceneObject> handle = obj;
  eng::ObjPtr<eng::Transform> transform = obj->GetTransform();
  // A handle converted to a base type tracks the same object, so it goes null together with the
  // one it came from.
  eng::ObjPtr<eng::Component> as_component = transform;
  EXPECT_EQ(handle->Name(), "Gone");
  eng::DestroyImmediate(obj);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(transform);
  EXPECT_FALSE(as_component);
  // Tells a handle whose object is gone from one that was never set; both read as null.
  EXPECT_TRUE(handle.WasAssigned());
  EXPECT_THROW(handle->Name(), rt::NullReferenceException);
}

TEST_F(LifeCycleTest, DelegateBoundToAnEngineObjectKnowsItsTargetIsGone) {
  struct Target : eng::Behaviour {
    void Hit() { ++hits; }
    int hits = 0;
  };
  auto* obj = eng::SceneObject::Create("Target");
  auto* target = obj->AddComponent<Target>();
  // The delegate is given a plain pointer, yet can report that its target has been destroyed, so a
  // holder can ask before invoking.
  auto delegate = rt::Delegate<void()>::Bind(target, &Target::Hit);
  delegate.Invoke();
  EXPECT_EQ(target->hits, 1);
  EXPECT_FALSE(delegate.IsTargetGone());
  // Destroying the object takes its components along, so target must not be read after this; only
  // the delegate is asked.
  eng::DestroyImmediate(obj);
  EXPECT_TRUE(delegate.IsTargetGone());
}

}  // namespace
