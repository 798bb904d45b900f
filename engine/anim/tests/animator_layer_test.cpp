// The animator's overlay layer: a state played by name on layer 1 beside the base layer's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace animator_layer_test {

using eng::AnimatedProperty;
using eng::AnimationCurve;

// `property` runs 0 → `to` over `seconds`, with an event named after the clip at its end.
std::shared_ptr<eng::AnimationClip> ClipOf(const std::string& name, AnimatedProperty property,
                                           float seconds, float to) {
  // The event sits exactly on the last key, so it fires when a run reaches the clip's end. It
  // carries the clip's name as its text, which lets a recorder tell which layer's clip ended.
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", property, AnimationCurve::Linear(0, 0, seconds, to));
  clip->AddEvent({seconds, "End", name});
  return clip;
}

// Notes the text of each event in the order of arrival and can destroy its own object from inside
// the callback.
struct EndRecorder : eng::Behaviour, eng::IAnimationEventReceiver {
  std::vector<std::string> seen;
  bool destroyOnEvent = false;
  void OnAnimationEvent(const eng::AnimationEvent& event) override {
    // Recorded first, because destroying the object also destroys this recorder, after which its
    // members must not be touched.
    seen.push_back(event.stringParameter);
    if (destroyOnEvent) eng::DestroyImmediate(GetSceneObject());
  }
};

// Sets up one controller for both layers. "Idle", the first state added, runs on the base layer
// without a Play call and moves x by 5 units a second. "Round_2" moves y, so it can run beside
// Idle undisturbed, while "Round_3" moves x and competes with it.
class AnimatorLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controller_ = std::make_shared<eng::AnimatorController>("House");
    controller_->AddState("Idle", ClipOf("IdleX", AnimatedProperty::LocalPositionX, 2.0f, 10.0f),
                          true);
    controller_->AddState("Round_2",
                          ClipOf("Round2Y", AnimatedProperty::LocalPositionY, 1.0f, 4.0f));
    controller_->AddState("Round_3",
                          ClipOf("Round3X", AnimatedProperty::LocalPositionX, 1.0f, -8.0f));
    object_ = eng::SceneObject::Create("Animated");
    recorder_ = object_->AddComponent<EndRecorder>();
    animator_ = object_->AddComponent<eng::Animator>();
    animator_->SetRuntimeAnimatorController(controller_);
    // The handle turns false once the object is destroyed, so TearDown does not destroy it a
    // second time when a test has already done so.
    handle_ = object_;
  }
  void TearDown() override {
    if (handle_) eng::DestroyImmediate(object_);
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }
  float Y() const { return object_->GetTransform()->LocalPosition().y; }

  std::shared_ptr<eng::AnimatorController> controller_;
  eng::SceneObject* object_ = nullptr;
  EndRecorder* recorder_ = nullptr;
  eng::Animator* animator_ = nullptr;
  eng::ObjPtr<eng::SceneObject> handle_;
};

TEST_F(AnimatorLayerTest, TheOverlayPlaysNothingUntilAStateIsPlayedOnIt) {
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).name.empty());
  EXPECT_TRUE(animator_->GetCurrentAnimatorClipInfo(1).empty());
  // Half a second of Idle gives x = 2.5, and y stays put because no overlay state drives it.
  animator_->Update(0.5f);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(AnimatorLayerTest, AStatePlayedOnLayerOneRunsBesideTheBaseState) {
  animator_->Update(0.5f);
  animator_->Play("Round_2", 1);
  // Idle is now at 1.0 s of 2, so x = 5. Round_2 has run only since its Play call, 0.5 s of 1, so
  // y = 4 * 0.5 = 2.
  animator_->Update(0.5f);
  EXPECT_FLOAT_EQ(X(), 5.0f) << "the base layer goes on";
  EXPECT_FLOAT_EQ(Y(), 2.0f) << "the overlay starts from its beginning";
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).IsName("Round_2"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
  ASSERT_EQ(animator_->GetCurrentAnimatorClipInfo(1).size(), 1u);
  EXPECT_EQ(animator_->GetCurrentAnimatorClipInfo(1)[0].clip->Name(), "Round2Y");
  EXPECT_FALSE(animator_->IsInTransition(1));
  // This step takes Idle to its end at 2.0 s and Round_2 past its end at 1.0 s, so both events
  // fall into one update and their order can be checked.
  animator_->Update(1.0f);
  EXPECT_FLOAT_EQ(Y(), 4.0f) << "a state that does not loop holds its end";
  EXPECT_EQ(recorder_->seen, (std::vector<std::string>{"IdleX", "Round2Y"}))
      << "the base layer's events first";
}

TEST_F(AnimatorLayerTest, TheOverlayWinsAPropertyBothLayersAnimate) {
  // The third argument is the normalized start time: halfway, x = -8 * 0.5 = -4.
  animator_->Play("Round_3", 1, 0.5f);
  // A step of zero applies the pose without moving time. Idle alone would put x at 0.
  animator_->Update(0.0f);
  EXPECT_FLOAT_EQ(X(), -4.0f);
  animator_->Play("Round_3", 1);  // already current: keeps its time
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
}

TEST_F(AnimatorLayerTest, UnknownStatesRebindAndNewControllersLeaveOrEmptyTheOverlay) {
  animator_->Play("Round_2", 1);
  // An unknown state name leaves the overlay's current state running.
  animator_->Play("Missing", 1);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).IsName("Round_2"));
  animator_->Play("Round_3", 2);  // no such layer: nothing changes anywhere
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).IsName("Round_2"));
  animator_->Rebind();
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).name.empty());
  animator_->Play("Round_2", 1);
  // Assigning a controller empties the overlay, even when it is the one already in use.
  animator_->SetRuntimeAnimatorController(controller_);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).name.empty());
  animator_->Play("Round_2", 1);
  // Ends the overlay alone; the base layer keeps its state.
  animator_->StopOverlay();
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).name.empty());
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator_->SetRuntimeAnimatorController(nullptr);
  // Without a controller there is no state to find, so the overlay stays empty.
  animator_->Play("Round_2", 1);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).name.empty());
}

// A receiver of an overlay clip's event destroys the animated object, alone or with an event
// of the base layer in the same step.
TEST_F(AnimatorLayerTest, AReceiverOfAnOverlayEventMayDestroyTheObject) {
  struct Case {
    const char* name;
    float baseTime;
  };
  const Case cases[] = {{"overlay event only", 0.0f}, {"both layers end in one step", 0.95f}};
  // The cases build their own objects, so the fixture's one goes first; TearDown then skips it
  // through the handle.
  eng::DestroyImmediate(object_);
  for (const Case& c : cases) {
    eng::SceneObject* object = eng::SceneObject::Create("Doomed");
    auto* recorder = object->AddComponent<EndRecorder>();
    recorder->destroyOnEvent = true;
    // A second receiver on the same object: once the first has destroyed the object, delivery must
    // not go on to this one.
    auto* second = object->AddComponent<EndRecorder>();
    auto* animator = object->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(controller_);
    // The start is normalized: 0.95 of Idle's 2 s is 1.9 s, and the 0.2 s step carries it past the
    // end. From 0 it only reaches 0.2 s and raises no event.
    animator->Play("Idle", 0, c.baseTime);
    // Starts at 0.9 s of 1, so the same step ends the overlay clip in both cases.
    animator->Play("Round_2", 1, 0.9f);
    // The checks go through handles, since the raw pointers may not be used after the update.
    const eng::ObjPtr<eng::SceneObject> doomed(object);
    const eng::ObjPtr<EndRecorder> secondHandle(second);
    animator->Update(0.2f);
    EXPECT_FALSE(doomed) << c.name;
    EXPECT_FALSE(secondHandle) << c.name;
  }
}

}  // namespace animator_layer_test
