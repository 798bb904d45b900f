/*
 * Checks how animation clips, animators and the older animation component turn elapsed time into
 * poses and events. Most tests use one scene object that carries a recorder and an animator. A
 * frame driver advances time in quarter seconds, the animator moves the object's local x, and the
 * recorder logs the events it receives. Because the shared clip moves x by 5 units a second, a
 * position tells how much clip time has passed. Further tests load controllers from a bundle, let
 * bools choose the state, and drive a ready-made state animator by hand.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator_assets.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_format.h"
#include "testing/temp_data_folder.h"

#include <filesystem>
#include <fstream>
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "testing/frame_driver.h"

namespace {

using eng::AnimatedProperty;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::AnimationEvent;

// x runs 0 → 10 over two seconds, with events at its start and end.
std::shared_ptr<AnimationClip> Clip(const std::string& name, bool withEvents = true) {
  // The slope is 5 units a second, so one tick of 0.25 s gives x = 1.25 and normalised time 0.5
  // gives x = 5. The event at 2 s is added before the one at 0 s, so a clip that kept insertion
  // order would list "End" first. The clip's name goes along as the string parameter, which lets a
  // log entry tell which clip sent it.
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 2, 10));
  if (withEvents) {
    clip->AddEvent({2.0f, "End", name});
    clip->AddEvent({0.0f, "Start", name});
  }
  return clip;
}

// Logs each event as "function:parameter" and can destroy its own object from inside the callback.
// The entry is written first and no member is touched after DestroyImmediate, since this component
// goes away with its object.
struct Recorder : eng::Behaviour, eng::IAnimationEventReceiver {
  std::vector<std::string> seen;
  bool destroyOnEvent = false;
  bool immediate = true;
  void OnAnimationEvent(const AnimationEvent& event) override {
    seen.push_back(event.functionName + ":" + event.stringParameter);
    if (!destroyOnEvent) return;
    if (immediate) {
      eng::DestroyImmediate(GetSceneObject());
    } else {
      eng::Destroy(GetSceneObject());
    }
  }
};

TEST(AnimationClipEventsTest, EventsAreKeptInTimeOrderAndPassedOnce) {
  auto clip = Clip("Move");
  ASSERT_EQ(clip->Events().size(), 2u);
  EXPECT_EQ(clip->Events()[0].functionName, "Start");
  // A step covers the times after `from` up to and including `to`, and `includeFrom` adds `from`
  // itself. That way two steps that meet at an event pass it once. For the looping step from 1.5
  // to 4.5 with a length of 2, the end and the next round's start fall together at 2 and again at
  // 4, which gives four events.
  struct Case {
    float from, to;
    bool includeFrom, loop;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {0.0f, 0.5f, true, false, {"Start"}},  // the first step passes the start
      {0.0f, 0.5f, false, false, {}},        // later steps do not again
      {1.5f, 2.0f, false, false, {"End"}},   // landing on the end
      {2.0f, 2.5f, false, false, {}},        // not twice
      {2.0f, 2.5f, true, false, {"End"}},    // a jump to the end passes it
      {1.5f, 4.5f, false, true, {"End", "Start", "End", "Start"}},  // two loop rounds
      {1.0f, 1.0f, false, true, {}},                                // no step
      {1.0f, 0.5f, false, false, {}},                               // backwards
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const AnimationEvent& e : clip->EventsPassed(c.from, c.to, c.includeFrom, c.loop)) {
      names.push_back(e.functionName);
    }
    EXPECT_EQ(names, c.names) << c.from << " → " << c.to << " loop " << c.loop;
  }
  AnimationClip empty("Empty");
  // The event sits at 0 in a clip of length zero, with looping on. There are no rounds to count
  // here, and the event must still come exactly once.
  empty.AddEvent({0.0f, "Start", ""});
  EXPECT_EQ(empty.EventsPassed(0.0f, 1.0f, true, true).size(), 1u) << "a clip without length";
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The first state added, "Normal", is the one the animator starts in. States are added before
  // the controller is assigned, so the animator has a state to play from the first tick. "Still"
  // has no clip, which covers states that pose nothing.
  void SetUp() override {
    object_ = eng::SceneObject::Create("Button");
    recorder_ = object_->AddComponent<Recorder>();
    animator_ = object_->AddComponent<eng::Animator>();
    controller_ = std::make_shared<eng::AnimatorController>("Button");
    controller_->AddState("Normal", Clip("NormalClip"));
    controller_->AddState("Disabled", Clip("DisabledClip"));
    controller_->AddState("Spin", Clip("SpinClip"), /*loop=*/true);
    controller_->AddState("Still", nullptr);
    animator_->SetRuntimeAnimatorController(controller_);
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  // A quarter second is exact in binary, so repeated ticks add up without rounding error, and a
  // clip of 2 s takes 8 ticks. As a member, the driver exists before SetUp creates the scene
  // object.
  testing_support::FrameDriver driver_{0.25};
  eng::SceneObject* object_ = nullptr;
  Recorder* recorder_ = nullptr;
  eng::Animator* animator_ = nullptr;
  std::shared_ptr<eng::AnimatorController> controller_;
};

TEST_F(AnimatorTest, TheDefaultStatePlaysPosesAndHoldsItsEnd) {
  // Four states but three clips, because the state without a clip adds nothing to the list.
  EXPECT_EQ(controller_->AnimationClips().size(), 3u);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
  driver_.Tick();
  EXPECT_FLOAT_EQ(X(), 1.25f);
  EXPECT_EQ(recorder_->seen, (std::vector<std::string>{"Start:NormalClip"}));
  driver_.Tick(9);  // 2.5 s: past the end, held there
  EXPECT_FLOAT_EQ(X(), 10.0f);
  // Ten ticks make 2.5 s, and 2.5 / 2 = 1.25. The pose stops at the clip's end, but the normalised
  // time runs on, so code can see that a state that doesn't loop has finished by comparing it with
  // 1.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);
  EXPECT_EQ(recorder_->seen, (std::vector<std::string>{"Start:NormalClip", "End:NormalClip"}));
  const std::vector<eng::AnimatorClipInfo> clips = animator_->GetCurrentAnimatorClipInfo(0);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].clip->Name(), "NormalClip");
  // Layer 1 doesn't exist here. Asking for it gives an empty list or a state info that matches no
  // name, not an error.
  EXPECT_TRUE(animator_->GetCurrentAnimatorClipInfo(1).empty());
  EXPECT_FALSE(animator_->GetCurrentAnimatorStateInfo(1).IsName("Normal"));
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTimeAndUnknownStatesAreRefused) {
  animator_->Play("Disabled", -1, 1.0f);
  // A step of zero time still applies the pose and passes the events at the landing point.
  // Normalised time 1 is second 2, so "End" is passed, while "Start" was jumped over and stays out
  // of the log.
  animator_->Update(0.0f);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_EQ(recorder_->seen, (std::vector<std::string>{"End:DisabledClip"}));
  // Without a time, Play leaves a state that is already current alone. A restart would put the
  // normalised time back to 0.
  animator_->Play("Disabled");  // already current: the time stays
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  animator_->Play("Normal", 0, 0.5f);
  animator_->Update(0.0f);
  EXPECT_FLOAT_EQ(X(), 5.0f);

  // The capture begins after the valid calls, so the two warnings belong to the unknown state and
  // to the known state on a layer that doesn't exist. Neither call may change the current state.
  eng::LogCapture log;
  animator_->Play("Missing");
  animator_->Play("Disabled", 3);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2u);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
}

TEST_F(AnimatorTest, AnUnscaledAnimatorPlaysOnWhileTheTimeScaleIsZero) {
  // The time scale is global, so it has to be set back at the end of the test or later tests would
  // run with stopped time. The checks in between are EXPECTs, which let the test go on to that
  // line even when one fails.
  eng::Time::SetTimeScale(0.0f);
  driver_.Tick();
  EXPECT_FLOAT_EQ(X(), 0.0f) << "a normal animator stops with the game's time";
  animator_->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
  // x becomes 1.25 and not 2.5: the tick that passed before the mode was changed isn't made up
  // for.
  driver_.Tick();
  EXPECT_FLOAT_EQ(X(), 1.25f);
  eng::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAtItsBeginning) {
  animator_->CrossFade("Spin", 0.75f);
  // Two ticks are 0.5 s of a fade of 0.75 s, so Rebind comes in the middle of the transition and
  // has to drop it.
  driver_.Tick(2);
  animator_->Rebind();
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // No Update runs between Rebind and this check, so Rebind itself must have written the starting
  // pose.
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(AnimatorTest, ACrossFadeIsATransitionUntilItsTimeHasPassed) {
  animator_->CrossFade("Spin", 0.75f);
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_FALSE(animator_->IsInTransition(1));
  EXPECT_TRUE(animator_->GetNextAnimatorStateInfo(0).IsName("Spin"));
  // After 0.5 s of the 0.75 s the source is still the current state and the target is the next
  // one. The third tick reaches 0.75 s and makes the target current.
  driver_.Tick(2);
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
  driver_.Tick();
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
  // Drops what was logged during the fade, so that the list below holds the looping state's events
  // alone.
  recorder_->seen.clear();
  // "Spin" starts from 0 when the fade ends. Its 3 s are one full round and 1 s of the next: start
  // at 0, end and start together at 2, then x = 1 × 5 = 5.
  driver_.Tick(12);  // 3 s of a looping 2 s clip
  EXPECT_EQ(recorder_->seen,
            (std::vector<std::string>{"Start:SpinClip", "End:SpinClip", "Start:SpinClip"}));
  EXPECT_FLOAT_EQ(X(), 5.0f);

  animator_->CrossFade("Still", 1.0f);
  animator_->Play("Normal");  // ends the transition at once
  EXPECT_FALSE(animator_->IsInTransition(0));
  animator_->Play("Still");
  driver_.Tick();
  // A playing state without a clip still gives one entry, whose clip is null. An empty list means
  // that the layer doesn't exist, so the two cases can be told apart.
  EXPECT_EQ(animator_->GetCurrentAnimatorClipInfo(0).front().clip, nullptr);
}

TEST_F(AnimatorTest, TriggersCrossFadeToTheStateOfTheirName) {
  // Half a second is two ticks, which places the repeated trigger below exactly halfway.
  controller_->SetTriggerTransitionSeconds(0.5f);
  animator_->SetTrigger("Nothing");  // no state answers
  EXPECT_FALSE(animator_->IsInTransition(0));
  animator_->SetTrigger("Normal");  // already current
  EXPECT_FALSE(animator_->IsInTransition(0));
  animator_->SetTrigger("Disabled");
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetNextAnimatorStateInfo(0).IsName("Disabled"));
  driver_.Tick();
  // If this call restarted the fade, 0.25 s would still be left after the next tick and the check
  // that the transition is over would fail.
  animator_->SetTrigger("Disabled");  // already the target: the transition goes on
  driver_.Tick();
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Disabled"));
}

TEST_F(AnimatorTest, LaterStatesAddedToTheControllerKeepTheCurrentOne) {
  animator_->Play("Spin");
  // The animator is already playing while the list of states grows well beyond its first size. A
  // reference to the current state that didn't survive that growth would show in the name or in
  // the next pose.
  for (int i = 0; i < 50; ++i) controller_->AddState("Extra" + std::to_string(i), Clip("X", false));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
  driver_.Tick();
  EXPECT_FLOAT_EQ(X(), 1.25f);
}

// A receiver that destroys the animated object on an event, for both animation components.
TEST_F(AnimatorTest, AReceiverMayDestroyTheAnimatedObject) {
  for (bool legacy : {false, true}) {
    for (bool immediate : {true, false}) {
      eng::SceneObject* object = eng::SceneObject::Create("Doomed");
      // Two receivers sit on one object and the first destroys it. Passing the event on must cope
      // with the second receiver, and the component that sends the event, disappearing halfway
      // through.
      auto* first = object->AddComponent<Recorder>();
      auto* second = object->AddComponent<Recorder>();
      first->destroyOnEvent = true;
      first->immediate = immediate;
      // The raw pointers may dangle once the ticks have run, so the checks go through handles,
      // which turn false when their target is destroyed.
      const eng::ObjPtr<Recorder> secondHandle(second);
      const eng::ObjPtr<eng::SceneObject> objectHandle(object);
      if (legacy) {
        auto* animation = object->AddComponent<eng::Animation>();
        animation->SetClip(Clip("Legacy"));
        animation->Play();
      } else {
        object->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller_);
      }
      // Six ticks are 1.5 s, so just the start event is due, in the first tick. The remaining
      // ticks run without the object, and they also give the deferred Destroy time to take effect.
      driver_.Tick(6);
      EXPECT_FALSE(objectHandle) << legacy << immediate;
      EXPECT_FALSE(secondHandle) << legacy << immediate;
    }
  }
}

TEST_F(AnimatorTest, TheLegacyAnimationPassesItsClipEventsOnce) {
  auto* animation = object_->AddComponent<eng::Animation>();
  // Without a controller the animator on the same object neither poses it nor sends events, so
  // what is logged comes from the Animation component.
  animator_->SetRuntimeAnimatorController(nullptr);
  animation->SetClip(Clip("Legacy"));
  animation->Play();
  driver_.Tick(9);  // a Once clip: ends, rewinds, stops
  EXPECT_EQ(recorder_->seen, (std::vector<std::string>{"Start:Legacy", "End:Legacy"}));
  animation->Play();
  // Jumping to the end before the first tick skips the start event. The log therefore grows by one
  // entry, from two to three.
  animation->GetState("Legacy")->SetNormalizedTime(1.0f);
  driver_.Tick();
  EXPECT_EQ(recorder_->seen.back(), "End:Legacy") << "a jump to the end passes the end event";
  EXPECT_EQ(recorder_->seen.size(), 3u);
}

TEST(AnimatorAssetsTest, ControllersLoadFromBundleEntriesWithTheirClips) {
  testing_support::FrameDriver driver{0.25};
  testing_support::TempDataFolder folder;
  // LoadAsset looks for a decoder by entry type and requested type, and finds none for controllers
  // until this has run.
  eng::RegisterAnimatorAssets();
  // The data mixes valid parts with parts to be passed over: a curve for a property named "Colour"
  // and a bare 7 among the states. Three states must remain. Keys are pairs of time and value, so
  // x climbs from 0 to 4 in the first second and falls back in the next.
  const std::string json = R"({"name": "Button", "states": [
      {"name": "Normal", "clip": {"name": "NormalClip",
         "curves": [{"path": "", "property": "LocalPositionX", "keys": [[0, 0], [1, 4], [2, 0]]},
                    {"path": "", "property": "Colour", "keys": [[0, 1]]}],
         "events": [{"time": 1, "function": "Peak", "text": "top"}]}},
      {"name": "Spin", "loop": true, "clip": {"name": "SpinClip"}},
      {"name": "Empty"}, 7]})";
  // The broken entry doesn't keep the bundle from opening, because an entry is decoded when it is
  // loaded and not before.
  const std::vector<uint8_t> bytes = eng::BundleFormat::Write(
      "anims", {},
      {{"Anims/Button", "AnimatorController", std::vector<uint8_t>(json.begin(), json.end())},
       {"Anims/Broken", "AnimatorController", {'{'}}});
  const std::filesystem::path path = folder.Path() / "anims.bundle";
  // The stream is a temporary, so it is closed and its data written out at the end of this
  // statement, before the bundle is opened.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  auto bundle = eng::AssetBundle::LoadFromFile(path.string());
  ASSERT_TRUE(bundle);
  std::shared_ptr<eng::AnimatorController> controller =
      bundle->LoadAsset<eng::AnimatorController>("Anims/Button").Shared();
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->States().size(), 3u);
  EXPECT_TRUE(controller->FindState("Spin")->loop);
  EXPECT_EQ(controller->FindState("Empty")->clip, nullptr);
  EXPECT_EQ(controller->AnimationClips().size(), 2u);
  EXPECT_FALSE(bundle->LoadAsset<eng::AnimatorController>("Anims/Broken"));
  // An array at the root isn't a controller, and the answer is null.
  EXPECT_EQ(eng::AnimatorControllerFromJson(rt::Json::Parse("[1]")), nullptr);

  eng::SceneObject* object = eng::SceneObject::Create("Button");
  auto* recorder = object->AddComponent<Recorder>();
  object->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
  // Two ticks are 0.5 s, halfway up to 4, so x = 2. Two more reach the peak at 1 s together with
  // its event.
  driver.Tick(2);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 2.0f);
  driver.Tick(2);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 4.0f);
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"Peak:top"}));
}

}  // namespace

namespace animator_test {

// Tests states chosen by bools. The states have no clips and transitions take 0 s, so a change is
// complete after a step of zero time and no frames need to run. "Opponent" is added first and also
// belongs to the value false, so the starting state agrees with the bool's default.
class AnimatorBoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = eng::SceneObject::Create("Panel");
    animator_ = object_->AddComponent<eng::Animator>();
    controller_ = std::make_shared<eng::AnimatorController>("Panel");
    controller_->AddState("Opponent", nullptr);
    controller_->AddState("Player", nullptr);
    controller_->AddBool("IsPlayerTurn");
    controller_->AddBool("IsSinglePlayer", true);
    controller_->AddBoolState("IsPlayerTurn", true, "Player");
    controller_->AddBoolState("IsPlayerTurn", false, "Opponent");
    controller_->SetTriggerTransitionSeconds(0.0f);
    animator_->SetRuntimeAnimatorController(controller_);
  }
  // The zero step comes before the read, so that a change asked for by a bool has been carried out
  // by then.
  std::string Shown() {
    animator_->Update(0.0f);
    return animator_->GetCurrentAnimatorStateInfo(0).name;
  }

  testing_support::FrameDriver driver_{0.25};
  eng::SceneObject* object_ = nullptr;
  eng::Animator* animator_ = nullptr;
  std::shared_ptr<eng::AnimatorController> controller_;
};

TEST_F(AnimatorBoolTest, BoolsByHashStartAtTheirDefaultsAndMoveToTheirStates) {
  const int turn = eng::Animator::StringToHash("IsPlayerTurn");
  // The second string is put together at run time, so equal hashes show that the characters count
  // and not the address of a literal.
  EXPECT_EQ(turn, eng::Animator::StringToHash(std::string("IsPlayer") + "Turn"));
  EXPECT_NE(turn, eng::Animator::StringToHash("IsSinglePlayer"));
  EXPECT_TRUE(animator_->isInitialized());
  EXPECT_FALSE(animator_->GetBool(turn));
  EXPECT_TRUE(animator_->GetBool("IsSinglePlayer"));
  animator_->SetBool(turn, true);
  EXPECT_TRUE(animator_->GetBool("IsPlayerTurn"));
  EXPECT_EQ(Shown(), "Player");
  animator_->SetBool("IsPlayerTurn", false);
  EXPECT_EQ(Shown(), "Opponent");
  animator_->SetBool("IsSinglePlayer", false);  // no state of its own: the state stays
  EXPECT_FALSE(animator_->GetBool("IsSinglePlayer"));
  EXPECT_EQ(Shown(), "Opponent");

  eng::LogCapture log;
  // Setting an unknown bool warns once and creates nothing: reading it afterwards still gives
  // false.
  animator_->SetBool("Missing", true);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  EXPECT_FALSE(animator_->GetBool("Missing"));
}

TEST_F(AnimatorBoolTest, DisablingResetsUnlessTheStateIsKept) {
  struct Case {
    bool keep;
    bool turnAfter;
  };
  // With keep off, the bool falls back to its default of false while "Player" goes on playing, so
  // bool and state may disagree after the object is enabled again. With keep on, both stay as they
  // were.
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.keep);
    animator_->SetKeepAnimatorStateOnDisable(c.keep);
    animator_->SetBool("IsPlayerTurn", true);
    ASSERT_EQ(Shown(), "Player");
    object_->SetActive(false);
    EXPECT_EQ(animator_->isInitialized(), c.keep);
    object_->SetActive(true);
    EXPECT_TRUE(animator_->isInitialized());
    EXPECT_EQ(animator_->GetBool("IsPlayerTurn"), c.turnAfter);
    EXPECT_EQ(Shown(), "Player");  // the state playing is kept either way
    // In the first case the bool is already false at this point. Going through true makes the
    // false that follows a real change, which brings both cases back to "Opponent" before the next
    // round.
    animator_->SetBool("IsPlayerTurn", true);
    animator_->SetBool("IsPlayerTurn", false);
    ASSERT_EQ(Shown(), "Opponent");
  }
}

TEST_F(AnimatorBoolTest, AnAnimatorWithoutStatesIsNotInitializedUntilRebound) {
  auto* other = eng::SceneObject::Create("Other")->AddComponent<eng::Animator>();
  EXPECT_FALSE(other->isInitialized());
  other->SetRuntimeAnimatorController(std::make_shared<eng::AnimatorController>("Empty"));
  EXPECT_FALSE(other->isInitialized());
  auto filled = std::make_shared<eng::AnimatorController>("Filled");
  other->SetRuntimeAnimatorController(filled);
  // The state arrives after the controller was assigned, and Rebind is what makes the animator
  // start over from the controller's present states.
  filled->AddState("Idle", nullptr);
  other->Rebind();
  EXPECT_TRUE(other->isInitialized());
}

}  // namespace animator_test

namespace {

// A template's state animator: it rests in "Idle", and each named state plays a clip of the
// given length that leaves a UI object where it is, so a screen waiting on a state's end sees
// it end.
TEST(StateAnimatorTest, ItRestsInIdleAndEachStateEndsAfterItsClipWithoutMovingAnything) {
  eng::SceneObject* object = eng::SceneObject::Create("Step");
  object->GetTransform()->SetLocalPosition({3, 4, 0});
  eng::Animator* animator = eng::AddStateAnimator(object, {"Open", "Received"}, 0.25f);
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator->ClipLength("Open"), 0.25f);
  EXPECT_FLOAT_EQ(animator->ClipLength("Received"), 0.25f);
  animator->Play("Received", 0, 0.0f);
  // 0.1 / 0.25 = 0.4, so the state is still running. The next update brings it to 0.3 / 0.25 =
  // 1.2, past its end, and the state stays current without a return to "Idle".
  animator->Update(0.1f);
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  animator->Update(0.2f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Received"));
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  EXPECT_EQ(object->GetTransform()->LocalPosition(), eng::Vector3(3, 4, 0));
  eng::DestroyImmediate(object);
}

}  // namespace
