/*
 * Checks the components that turn animation clips and particle systems into start, complete and
 * stop events. Creating an animation dispatcher adds two events to the clips it finds, and playing
 * a clip then calls the dispatcher's handlers, which raise the public events. The tests attach
 * listeners, advance a fixed-step frame driver and compare the names recorded in seen_. Further
 * cases cover clips shared between objects, objects switched off in mid-clip, and listeners that
 * destroy the object whose event is being raised.
 */
#include "foundation/util/dispatcher_animation_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Util::Dispatcher_Animation_Event;
using Corvel::Util::Dispatcher_Particle_System_Event;

// x runs 0 → 1 over one second.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, 1, 1));
  return clip;
}

// Events are told apart by the handler they call, so a clip instrumented twice would count 2.
int CountEvents(const eng::AnimationClip& clip, const std::string& function) {
  int count = 0;
  for (const eng::AnimationEvent& e : clip.Events()) count += e.functionName == function ? 1 : 0;
  return count;
}

class DispatcherTest : public ::testing::Test {
 protected:
  // Animator first, so the dispatcher finds it when it is created.
  Dispatcher_Animation_Event* WithAnimator(eng::SceneObject* object) {
    object->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller_);
    return Listen(object->AddComponent<Dispatcher_Animation_Event>());
  }
  Dispatcher_Animation_Event* WithLegacy(eng::SceneObject* object,
                                         const std::shared_ptr<eng::AnimationClip>& clip) {
    auto* animation = object->AddComponent<eng::Animation>();
    animation->SetClip(clip);
    // The clip is set before the dispatcher is added, so there is one to instrument, and playback
    // begins only afterwards, with the events and listeners already in place.
    auto* dispatcher = Listen(object->AddComponent<Dispatcher_Animation_Event>());
    animation->Play();
    return dispatcher;
  }
  // Every dispatcher set up here records into the same seen_, so with several objects in a test
  // their entries mix in the order of the events.
  Dispatcher_Animation_Event* Listen(Dispatcher_Animation_Event* dispatcher) {
    dispatcher->OnAnimationStart.AddListener(rt::Delegate<void(std::string)>(
        [this](std::string name) { seen_.push_back("start " + name); }));
    dispatcher->OnAnimationComplete.AddListener(rt::Delegate<void(std::string)>(
        [this](std::string name) { seen_.push_back("complete " + name); }));
    return dispatcher;
  }
  void SetUp() override {
    controller_ = std::make_shared<eng::AnimatorController>("Popup");
    // Added first, and the state the tests see playing without having asked for one.
    controller_->AddState("Open", open_);
    controller_->AddState("Close", close_);
  }

  // Each tick is a quarter of a second, so four ticks cover the one-second clips.
  testing_support::FrameDriver driver_{0.25};
  std::shared_ptr<eng::AnimationClip> open_ = Clip("Open");
  std::shared_ptr<eng::AnimationClip> close_ = Clip("Close");
  std::shared_ptr<eng::AnimatorController> controller_;
  std::vector<std::string> seen_;
};

TEST_F(DispatcherTest, ClipsStartAndCompleteByNameForBothAnimationComponents) {
  for (bool legacy : {false, true}) {
    // The object of the first pass still exists, but its clip has ended, so it adds nothing to the
    // second pass.
    seen_.clear();
    eng::SceneObject* object = eng::SceneObject::Create("Popup");
    Dispatcher_Animation_Event* dispatcher =
        legacy ? WithLegacy(object, Clip("Legacy")) : WithAnimator(object);
    const std::string clip = legacy ? "Legacy" : "Open";
    driver_.Tick();
    EXPECT_EQ(seen_, (std::vector<std::string>{"start " + clip})) << legacy;
    EXPECT_EQ(dispatcher->CurrentAnimName(), clip);
    // Another full second, enough to reach the completion event at the clip's end.
    driver_.Tick(4);
    EXPECT_EQ(seen_, (std::vector<std::string>{"start " + clip, "complete " + clip})) << legacy;
    EXPECT_EQ(dispatcher->CurrentAnimName(), "");
  }
}

TEST_F(DispatcherTest, ASharedClipIsInstrumentedOnce) {
  // Both objects use the same controller and therefore the same two clip objects, which the second
  // dispatcher finds already instrumented.
  WithAnimator(eng::SceneObject::Create("First"));
  WithAnimator(eng::SceneObject::Create("Second"));
  for (const auto& clip : {open_, close_}) {
    EXPECT_EQ(CountEvents(*clip, "AnimationStartHandler"), 1) << clip->Name();
    EXPECT_EQ(CountEvents(*clip, "AnimationCompleteHandler"), 1) << clip->Name();
  }
  ASSERT_EQ(open_->Events().size(), 2u);
  // The completion event sits at the clip's end, time 1.0, and carries the clip name as its
  // parameter.
  EXPECT_EQ(open_->Events()[1].time, 1.0f);
  EXPECT_EQ(open_->Events()[1].stringParameter, "Open");
  driver_.Tick();
  EXPECT_EQ(seen_, (std::vector<std::string>{"start Open", "start Open"}));  // one per object
}

TEST_F(DispatcherTest, AnAnimatorWithoutClipsIsNotUsed) {
  eng::SceneObject* object = eng::SceneObject::Create("Bare");
  // A controller with no states and so no clips: the animator is there, but offers nothing to
  // instrument.
  object->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(
      std::make_shared<eng::AnimatorController>());
  auto legacy = Clip("Legacy");
  object->AddComponent<eng::Animation>()->SetClip(legacy);
  auto* dispatcher = object->AddComponent<Dispatcher_Animation_Event>();
  EXPECT_FALSE(dispatcher->TrySetAnimator());
  // No frame has run yet, so the fallback to the legacy clip happens as the component is added.
  EXPECT_EQ(CountEvents(*legacy, "AnimationStartHandler"), 1) << "the legacy clip is taken instead";
  auto* nothing = eng::SceneObject::Create("Nothing")->AddComponent<Dispatcher_Animation_Event>();
  // Forces the finishing path on an object with neither animator nor animation; switching it off
  // and on must do nothing.
  nothing->ForceFinishLastAnim = true;
  nothing->GetSceneObject()->SetActive(false);
  nothing->GetSceneObject()->SetActive(true);  // nothing to finish, nothing to touch
  Dispatcher_Animation_Event::SetAnimationEvent(nullptr);
}

TEST_F(DispatcherTest, ReenablingMidClipJumpsToTheEndOnlyWhenAsked) {
  struct Case {
    bool legacy;
    bool force;
    bool finishedBefore;
  };
  const Case cases[] = {{false, true, false},
                        {true, true, false},
                        {false, false, false},
                        {false, true, true},
                        {true, true, true}};
  for (const Case& c : cases) {
    seen_.clear();
    eng::SceneObject* object = eng::SceneObject::Create("Popup");
    Dispatcher_Animation_Event* dispatcher =
        c.legacy ? WithLegacy(object, Clip("Legacy")) : WithAnimator(object);
    dispatcher->ForceFinishLastAnim = c.force;
    driver_.Tick(c.finishedBefore ? 6 : 2);  // 1.5 s or 0.5 s into a 1 s clip
    // Taken before switching off, to show later that playback continued and did not restart from
    // 0.
    const float before = object->GetTransform()->LocalPosition().x;
    object->SetActive(false);
    driver_.Tick(2);
    object->SetActive(true);
    driver_.Tick();
    const float x = object->GetTransform()->LocalPosition().x;
    // Switched off at half a second with forcing on: the object must stand at the clip's end
    // value, and no clip may count as current.
    if (c.force && !c.finishedBefore) {
      EXPECT_FLOAT_EQ(x, 1.0f) << c.legacy;
      EXPECT_EQ(dispatcher->CurrentAnimName(), "") << c.legacy;
    } else if (c.finishedBefore) {
      // The two entries are the start and the completion from before the object was switched off.
      // Forcing must not raise a second completion.
      EXPECT_EQ(seen_.size(), 2u) << "nothing more after the clip had finished " << c.legacy;
    } else {
      // Time spent inactive must not count: 0.5 s, two inactive ticks and one more would make 1.25
      // s and put x at its end value of 1.
      EXPECT_LT(x, 1.0f);  // plays on from where it was
      EXPECT_GT(x, before);
    }
    eng::DestroyImmediate(object);  // its events would reach the next case's listeners
  }
}

// Listeners that destroy the dispatcher's object from inside the start and complete events.
TEST_F(DispatcherTest, AListenerMayDestroyTheDispatcher) {
  for (bool onComplete : {false, true}) {
    for (bool immediate : {true, false}) {
      eng::SceneObject* object = eng::SceneObject::Create("Doomed");
      Dispatcher_Animation_Event* dispatcher = WithAnimator(object);
      // A reference into the dispatcher itself, so it may be used only here, before the frames
      // that destroy the object.
      auto& event = onComplete ? dispatcher->OnAnimationComplete : dispatcher->OnAnimationStart;
      event.AddListener(rt::Delegate<void(std::string)>([object, immediate](std::string) {
        // Here the dispatcher is destroyed while its own event is still being raised, so its
        // handler must not touch the object after the listeners return.
        if (immediate) {
          eng::DestroyImmediate(object);
        } else {
          eng::Destroy(object);
        }
      }));
      // The raw pointer says nothing about whether the object still exists; this handle turns
      // false once it is destroyed.
      const eng::ObjPtr<eng::SceneObject> handle(object);
      // 1.5 s in total, enough for both the start and the completion of the one-second clip.
      driver_.Tick(6);
      EXPECT_FALSE(handle) << onComplete << immediate;
    }
  }
}

TEST_F(DispatcherTest, AParticleSystemStopIsRaisedAndMayDestroyTheDispatcher) {
  for (bool destroy : {false, true}) {
    eng::SceneObject* object = eng::SceneObject::Create("Burst");
    auto* system = object->AddComponent<eng::ParticleSystem>();
    // A looping system would start over and not come to a stop by itself.
    system->Main().loop = false;
    system->Main().duration = 0.5f;
    system->Main().startLifetime = 0.25f;
    auto* dispatcher = object->AddComponent<Dispatcher_Particle_System_Event>();
    // Adding the dispatcher changes the system's stop action, without which the stop would not be
    // reported to it.
    EXPECT_EQ(system->Main().stopAction, eng::ParticleSystemStopAction::Callback);
    int stops = 0;
    dispatcher->OnParticleSystemStop.AddListener(rt::Delegate<void()>([&stops, object, destroy] {
      ++stops;
      if (destroy) eng::DestroyImmediate(object);
    }));
    const eng::ObjPtr<eng::SceneObject> handle(object);
    // Emission for 0.5 s and a particle life of 0.25 s end after about three ticks. The remaining
    // ticks show that the stop is not raised again.
    driver_.Tick(8);
    EXPECT_EQ(stops, 1) << destroy;
    EXPECT_EQ(static_cast<bool>(handle), !destroy);
  }
}

}  // namespace
