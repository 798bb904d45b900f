/*
 * Checks how a component turns its list of configured steps into one animation, using a real scene
 * and a tween manager clocked by hand. A test builds scene objects, fills the list, then plays the
 * animation, generates a tweener and starts it, or applies start and end values directly. Time
 * moves when Step is called, and results are read back from the targets. The first update a
 * started tween receives counts no elapsed time, hence the Step(0) before positions are compared.
 * No test hands the manager to a component, so SetUp creates it before anything is played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_tweener_component.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXSerializedTweener;
using KVX::KVXTweenerComponent;
using Type = KVXSerializedTweener::Type;

class KVXTweenerComponentTest : public ::testing::Test {
 public:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  // Step(0.25f, 3) makes three updates of 0.25 s, not one of 0.75 s. The split matters: nested
  // members started during one update receive their own first update in the next. The same number
  // is passed for both time values.
  void Step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  }
  KVXTweenerComponent* NewComponent() {
    return eng::SceneObject::Create("Animated")->AddComponent<KVXTweenerComponent>();
  }
  // Leaves the start value mode at its default, which means the value the target has when the
  // animation is played. A test that wants another mode changes the returned step.
  static KVXSerializedTweener Move(eng::Transform* target, eng::Vector3 to, float duration,
                                   float delay) {
    KVXSerializedTweener step(Type::Position, target, duration, delay);
    step.endValueVector3 = to;
    return step;
  }

  // As a member it is constructed before SetUp runs, so it exists before the first scene object is
  // created.
  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
};

// Steps without a target add nothing, so two of them give a sequence of length 0. Play still
// returns a tweener instead of null, so that a caller can attach a completion callback.
TEST_F(KVXTweenerComponentTest, StepsWithoutTargetsPlayAnEmptySequenceThatCompletesAtOnce) {
  auto* component = NewComponent();
  ASSERT_EQ(component->tweenerConfigs().size(), 1u);  // one default step, no target
  component->tweenerConfigs().push_back(KVXSerializedTweener(Type::Scale, nullptr));
  int completed = 0;
  auto tweener = component->Play();
  ASSERT_NE(tweener, nullptr);
  // Attached after Play has returned and still called: an empty sequence completes in a manager
  // update, not inside Play.
  tweener->AddOnTweenCompleted([&] { ++completed; });
  EXPECT_EQ(tweener->duration(), 0.0f);
  Step(0.1f);
  EXPECT_EQ(completed, 1);
  // The component lets go of its tweener once the animation has completed.
  EXPECT_EQ(component->tweenerInstance(), nullptr);
}

TEST_F(KVXTweenerComponentTest, AnotherComponentsAnimationNestsWithBothDelays) {
  auto* mover = eng::SceneObject::Create("Mover")->GetTransform();
  auto* inner = NewComponent();
  inner->tweenerConfigs() = {Move(mover, eng::Vector3(4, 0, 0), 1.0f, 0.0f)};
  inner->sequenceStartDelay = 0.5f;
  auto* outer = NewComponent();
  // The step's target is the other component. Its delay of 0.25 s adds to that component's
  // sequenceStartDelay of 0.5 s, so the nested animation begins at 0.75 s.
  outer->tweenerConfigs() = {KVXSerializedTweener(Type::OtherTweenerComponent, inner, 1.0f, 0.25f)};
  // Generated to be inspected and never started, so it does not move the target. The outer
  // component builds its nested animation itself, from the inner component's configuration.
  auto nested = inner->GenerateTweener(0.25f);
  EXPECT_FLOAT_EQ(nested->delay(), 0.75f);
  auto whole = outer->GenerateTweener(0.0f);
  EXPECT_FLOAT_EQ(whole->duration(), 1.75f);  // the nested length (1) plus its delay (0.75)
  int completed = 0;
  whole->AddOnTweenCompleted([&] { ++completed; });
  whole->Start();
  // Puts the start of the timeline at 0; the following updates land on 0.25, 0.5, 0.75 and so on.
  Step(0);
  Step(0.25f, 3);  // 0.75: the nested animation just begins
  EXPECT_EQ(mover->LocalPosition(), eng::Vector3(0, 0, 0));
  Step(0.25f, 2);  // the nested members were started in the last update: first update, then 0.25 s
  EXPECT_NEAR(mover->LocalPosition().x, 1.0f, 1e-4f);
  // Brings the timeline to 2.0 s, past the computed length of 1.75 s. The nested move had its
  // first update, which counts no time, at 1.0 s, so it has only now been given its full second.
  Step(0.25f, 3);
  EXPECT_EQ(completed, 0);  // the whole holds at its end while the nested sequence plays
  Step(0.25f, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(mover->LocalPosition(), eng::Vector3(4, 0, 0));
}

TEST_F(KVXTweenerComponentTest, CurrentStartValuesAreReadAtPlayOriginalOnesAtInitialisation) {
  auto* current = eng::SceneObject::Create("Current")->GetTransform();
  auto* original = eng::SceneObject::Create("Original")->GetTransform();
  original->SetLocalPosition(eng::Vector3(1, 0, 0));
  auto* component = NewComponent();
  KVXSerializedTweener fromOriginal = Move(original, eng::Vector3(9, 0, 0), 1.0f, 0.0f);
  fromOriginal.startValueMode = KVXSerializedTweener::StartValueMode::Original;
  component->tweenerConfigs() = {Move(current, eng::Vector3(9, 0, 0), 1.0f, 0.0f), fromOriginal};
  // Has to come after the list is filled and before the targets move, because it records the start
  // values of the steps in the list.
  component->TryInit();  // caches (1, 0, 0)
  // Both targets now stand at 5, so the start value mode alone makes the two steps differ.
  current->SetLocalPosition(eng::Vector3(5, 0, 0));
  original->SetLocalPosition(eng::Vector3(5, 0, 0));
  component->Play();  // the start values show at once
  EXPECT_EQ(current->LocalPosition(), eng::Vector3(5, 0, 0));
  EXPECT_EQ(original->LocalPosition(), eng::Vector3(1, 0, 0));
  Step(0);
  Step(0.5f);
  // Half way from 5 to 9 is 7 for the step with the current start, and half way from 1 to 9 is 5
  // for the step with the original start.
  EXPECT_FLOAT_EQ(current->LocalPosition().x, 7.0f);
  EXPECT_FLOAT_EQ(original->LocalPosition().x, 5.0f);
  // Replaying from half way: Current starts from there, Original from the cached value.
  component->Play();
  // No update has run since Play, so Play itself wrote these values: 7 is where the first target
  // stood, while the second was taken back from 5 to 1.
  EXPECT_FLOAT_EQ(current->LocalPosition().x, 7.0f);
  EXPECT_FLOAT_EQ(original->LocalPosition().x, 1.0f);
}

TEST_F(KVXTweenerComponentTest, AlphaStepsMoveOnlyTheAlpha) {
  auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
  image->SetColor(eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
  auto* sprite = eng::SceneObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
  sprite->SetColor(eng::Color(0.3f, 0.5f, 0.7f, 1.0f));
  auto* component = NewComponent();
  KVXSerializedTweener graphic(Type::GraphicAlpha, image, 1.0f);
  graphic.endValueFloat = 0.0f;
  KVXSerializedTweener spriteStep(Type::SpriteAlpha, sprite, 1.0f);
  spriteStep.endValueFloat = 0.5f;
  // The renderer's alpha (the graphic's tint), from the value it had at initialisation.
  auto* faded = eng::SceneObject::Create("Faded")->AddComponent<eng::Image>();
  // The colour's alpha of 0.9 differs from the tint's alpha of 1, so a step that used one in place
  // of the other would fail the checks below.
  faded->SetColor(eng::Color(0.1f, 0.2f, 0.3f, 0.9f));
  KVXSerializedTweener rendererStep(Type::CanvasRendererAlpha, faded, 1.0f);
  rendererStep.startValueMode = KVXSerializedTweener::StartValueMode::Original;
  rendererStep.endValueFloat = 0.2f;
  component->tweenerConfigs() = {graphic, spriteStep, rendererStep};
  component->Play();
  Step(0);
  Step(0.5f);
  image->SetColor(
      eng::Color(1, 1, 1, image->GetColor().a));  // changed meanwhile: the step keeps its colour
  Step(0.25f);
  // The white set above is overwritten, because the step writes its remembered red, green and blue
  // together with the new alpha: from 1 to 0, 0.25 is left at 0.75 s.
  EXPECT_EQ(image->GetColor(), eng::Color(0.2f, 0.4f, 0.6f, 0.25f));
  // From the tint's 1 down to 0.2 over one second: 1 - 0.8 * 0.75 = 0.4.
  EXPECT_FLOAT_EQ(faded->TintColor().a, 0.4f);
  Step(0.25f, 2);
  EXPECT_EQ(sprite->GetColor(), eng::Color(0.3f, 0.5f, 0.7f, 0.5f));
  EXPECT_FLOAT_EQ(faded->TintColor().a, 0.2f);
  EXPECT_EQ(faded->GetColor(),
            eng::Color(0.1f, 0.2f, 0.3f, 0.9f));  // the graphic's own colour stays
  EXPECT_EQ(faded->TintColor().r, 1.0f);
  component->ResetToStartValues();
  EXPECT_FLOAT_EQ(faded->TintColor().a, 1.0f);  // cached when the component was initialised
}

// A step ends at its delay plus its duration: here 2.5 s, 1 s and 1.5 s. All share one target, so
// the final position is the one of the step ending at 2.5 s, although it stands first in the list.
// Nothing is played; the end values are applied directly.
TEST_F(KVXTweenerComponentTest, SetToEndValuesLeavesTheStepThatEndsLast) {
  auto* target = eng::SceneObject::Create("Target")->GetTransform();
  auto* component = NewComponent();
  component->tweenerConfigs() = {Move(target, eng::Vector3(3, 0, 0), 2.0f, 0.5f),
                                 Move(target, eng::Vector3(1, 0, 0), 1.0f, 0.0f),
                                 Move(target, eng::Vector3(2, 0, 0), 0.5f, 1.0f)};
  component->SetToEndValues();
  EXPECT_EQ(target->LocalPosition(), eng::Vector3(3, 0, 0));
  // With a duration of 5 s this step now ends after the one at 2.5 s, so its x of 1 wins.
  component->tweenerConfigs()[1] = Move(target, eng::Vector3(1, 0, 0), 5.0f, 0.0f);
  component->SetToEndValues();
  EXPECT_EQ(target->LocalPosition(), eng::Vector3(1, 0, 0));
}

TEST_F(KVXTweenerComponentTest, DynamicEndValuesAndCurvedPaths) {
  auto* target = eng::SceneObject::Create("Target")->GetTransform();
  auto* component = NewComponent();
  KVXSerializedTweener move = Move(target, eng::Vector3(), 1.0f, 0.0f);
  // Marks the end value as one to be supplied later. Until SetEndPosition provides it, the
  // component reports that not all dynamic end values are assigned. The scale step below is not
  // marked, so it does not count in that check.
  move.SetRequireDynamicEndValue(true);
  move.pathCurveMode = KVXSerializedTweener::PathCurveMode::Bezier;
  component->tweenerConfigs() = {move, KVXSerializedTweener(Type::Scale, target)};
  EXPECT_FALSE(component->CheckIfAllDynamicEndValuesAreAssigned());
  component->SetEndScale(eng::Vector3(5, 5, 5));  // no scale step needs one: nothing changes
  EXPECT_EQ(component->tweenerConfigs()[1].endValueVector3, eng::Vector3());
  component->SetEndPosition(eng::Vector3(4, 4, 0), eng::Space::Self);
  EXPECT_TRUE(component->CheckIfAllDynamicEndValuesAreAssigned());
  component->Play();
  Step(0);
  Step(0.5f);
  // Moving up and right: bowed toward the corner (4, 0, 0), and lowered.
  EXPECT_GT(target->LocalPosition().x, 2.0f);
  EXPECT_LT(target->LocalPosition().y, 2.0f);
  Step(0.5f, 2);
  EXPECT_EQ(target->LocalPosition(), eng::Vector3(4, 4, 0));
  // Points that share x or y make a straight path.
  auto straight =
      KVXSerializedTweener::CalculatePathCurve(eng::Vector3(0, 0, 0), eng::Vector3(0, 4, 0), 1.0f);
  // The curve is indexed by progress, so 0.5 is its middle: half of (0, 4, 0), with no sideways
  // bow.
  EXPECT_EQ((*straight)[0.5f], eng::Vector3(0, 2, 0));
  component->ResetToStartValues();
  // Resetting also forgets the supplied end position, which then has to be set again before the
  // check passes.
  EXPECT_FALSE(component->CheckIfAllDynamicEndValuesAreAssigned());
}

// An easing curve alone shapes a step; playing again stops the running animation where it
// stands (its steps' completions run) and starts afresh from the current values.
TEST_F(KVXTweenerComponentTest, EasingCurvesAndReplayingFromWhereTheAnimationStands) {
  auto* target = eng::SceneObject::Create("Target")->GetTransform();
  auto* hidden = eng::SceneObject::Create("HiddenAtEnd");
  hidden->SetActive(false);
  auto* component = eng::SceneObject::Create("Animated")->AddComponent<KVXTweenerComponent>();
  // Switched off before playOnEnable is set, so that the later SetActive(true) is a real change
  // from inactive to active and starts the animation.
  component->GetSceneObject()->SetActive(false);
  KVXSerializedTweener move = Move(target, eng::Vector3(4, 0, 0), 1.0f, 0.0f);
  move.easingType = KVX::KVXTweenerBase::TweenEasing::QuadIn;  // ignored: the curve shapes it
  move.easingMode = KVXSerializedTweener::EasingMode::AnimationCurve;
  move.easingCurve =
      std::make_shared<const eng::AnimationCurve>(eng::AnimationCurve::Linear(0, 0, 1, 1));
  // The delay of 2 s lies well beyond the half second played below, so this step has not begun
  // when the animation is stopped.
  KVXSerializedTweener toggle(Type::ToggleObjectDelay, hidden->GetTransform(), 0.0f, 2.0f);
  toggle.activateObjectOnStart = true;
  toggle.deactivateObjectOnComplete = true;
  component->tweenerConfigs() = {move, toggle};
  component->playOnEnable = true;
  EXPECT_EQ(component->tweenerInstance(), nullptr);
  component->GetSceneObject()->SetActive(true);  // plays on enable
  ASSERT_NE(component->tweenerInstance(), nullptr);
  auto first = component->tweenerInstance();
  Step(0);
  Step(0.5f);
  // At half time QuadIn would give 0.25 * 4 = 1, whereas the linear curve gives 0.5 * 4 = 2.
  EXPECT_FLOAT_EQ(target->LocalPosition().x, 2.0f);  // linear, not t²
  // Activated by hand, since the step's own start is not due before 2 s. Otherwise the
  // deactivation on completion could not be seen.
  hidden->SetActive(true);
  component->Play();
  EXPECT_TRUE(first->tweenCompleted());
  EXPECT_FALSE(hidden->ActiveSelf());  // the stopped toggle step completed
  EXPECT_FLOAT_EQ(target->LocalPosition().x,
                  2.0f);  // left where it stood, then shown as the new start
  Step(0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(target->LocalPosition().x, 3.0f);  // from 2 to 4 over a second
  component->CancelCurrentTweener();
  EXPECT_EQ(component->tweenerInstance(), nullptr);
  // Further updates show that a cancelled animation no longer writes to its target, and that the
  // manager ends up with nothing to manage.
  Step(0.5f, 2);
  EXPECT_FLOAT_EQ(target->LocalPosition().x, 3.0f);
  EXPECT_EQ(manager_->ManagedCount(), 0);
}

// An end position or rotation given in the other space is converted through the target's
// parent, the frame its local values are given in.
TEST_F(KVXTweenerComponentTest, DynamicEndsGivenInTheOtherSpaceAreConvertedThroughTheParent) {
  auto* parent = eng::SceneObject::Create("Parent")->GetTransform();
  parent->SetPosition(eng::Vector3(10, 0, 0));
  parent->SetEulerAngles(eng::Vector3(0, 0, 90));
  auto* target = eng::SceneObject::Create("Child")->GetTransform();
  target->SetParent(parent, false);
  auto* component = NewComponent();
  KVXSerializedTweener move = Move(target, eng::Vector3(), 0.5f, 0.0f);
  move.SetRequireDynamicEndValue(true);
  KVXSerializedTweener turn(Type::Rotation, target, 0.5f);
  turn.SetRequireDynamicEndValue(true);
  component->tweenerConfigs() = {move, turn};
  // World (10, 3, 0) lies (0, 3, 0) from the parent. Undoing the parent's turn of 90 degrees makes
  // that (3, 0, 0) in local values.
  component->SetEndPosition(eng::Vector3(10, 3, 0), eng::Space::World);
  // World 135 degrees less the parent's 90 leaves a local angle of 45.
  component->SetEndRotation(eng::Vector3(0, 0, 135), eng::Space::World);
  component->Play();
  // Four updates for half a second: the first counts no time, two more reach the end and one is
  // spare.
  Step(0.25f, 4);
  EXPECT_NEAR(target->Position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(target->Position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(target->LocalPosition().x, 3.0f,
              1e-4f);  // the parent's turn maps world y onto local x
  EXPECT_NEAR(target->EulerAngles().z, 135.0f, 1e-3f);
  EXPECT_NEAR(target->LocalEulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(KVXTweenerComponentTest, ClipStepsAndActivationCallbacks) {
  auto* object = eng::SceneObject::Create("Banner");
  auto* animation = object->AddComponent<eng::Animation>();
  auto clip = std::make_shared<eng::AnimationClip>("Drop");
  // Lowers y from 10 at 0 s to 0 at 0.5 s, so the clip lasts 0.5 s and y is 5 at 0.25 s.
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionY,
                 eng::AnimationCurve::Linear(0, 10, 0.5f, 0));
  auto* shown = eng::SceneObject::Create("Shown");
  shown->SetActive(false);
  auto* component = NewComponent();
  KVXSerializedTweener pose(Type::AnimationComponent, animation,
                            99.0f);  // the clip's own length counts
  pose.animationClipValue = clip;
  // Ends at its delay of 0.25 s, earlier than the clip, so the sequence is as long as the clip:
  // 0.5 s.
  KVXSerializedTweener show(Type::ToggleObjectDelay, shown->GetTransform(), 0.0f, 0.25f);
  show.activateObjectOnStart = true;
  component->tweenerConfigs() = {pose, show};
  auto tweener = component->GenerateTweener(0.0f);
  EXPECT_FLOAT_EQ(tweener->duration(), 0.5f);
  tweener->Start();
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().y, 10.0f);  // posed at its start at once
  Step(0);
  EXPECT_FALSE(shown->ActiveSelf());
  Step(0.25f);
  EXPECT_TRUE(shown->ActiveSelf());  // activated when its step began, after its delay
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().y, 5.0f);
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().y, 0.0f);
  // Reset poses the clip at its start again.
  component->ResetToStartValues();
  // Holds although the animation was started through its generated tweener and Play was never
  // called.
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().y, 10.0f);
}

// A component destroyed, or played again, from inside its own animation's callbacks.
TEST_F(KVXTweenerComponentTest, ComponentDestroyedOrReplayedFromItsAnimationsCallbacksIsSafe) {
  enum class Inside {
    DestroyOnCompletion,
    DestroyOnAStepsCompletion,
    DestroyOnCleanup,
    ReplayOnCompletion
  };
  struct Case {
    const char* what;
    Inside inside;
  };
  for (const Case& c :
       {Case{"destroyed by the animation's completion", Inside::DestroyOnCompletion},
        Case{"destroyed by a step's completion", Inside::DestroyOnAStepsCompletion},
        Case{"destroyed by the animation's cleanup", Inside::DestroyOnCleanup},
        Case{"played again by the animation's completion", Inside::ReplayOnCompletion}}) {
    SCOPED_TRACE(c.what);
    auto* target = eng::SceneObject::Create("Target")->GetTransform();
    auto* component = NewComponent();
    // Tests false once the component is destroyed, which the raw pointer beside it cannot tell.
    eng::ObjPtr<KVXTweenerComponent> alive(component);
    KVXSerializedTweener step = Move(target, eng::Vector3(1, 0, 0), 0.2f, 0.0f);
    // Gives the step completion work of its own, so the test can see that it is still done when a
    // callback destroys the component.
    step.deactivateObjectOnComplete = true;
    component->tweenerConfigs() = {step};
    auto tweener = component->Play();
    // Watches the first tweener without owning it. The test gives up its own reference before
    // stepping, so the pointer expires once nothing else holds the tweener.
    std::weak_ptr<KVX::KVXTweenerBase> watch = tweener;
    int replays = 0;
    // Holds the raw pointer, so it may run only while the component lives. A case attaches it in
    // one place.
    const auto destroy = [component] { eng::DestroyImmediate(component->GetSceneObject()); };
    switch (c.inside) {
      case Inside::DestroyOnCompletion:
        tweener->AddOnTweenCompleted(destroy);
        break;
      case Inside::DestroyOnCleanup:
        tweener->AddOnTweenCleanup([destroy](KVX::KVXTweenerBase*) { destroy(); });
        break;
      case Inside::DestroyOnAStepsCompletion: {
        // Play returns the base type, while the step's own tweener is a member of the sequence.
        // The list has a single step, so the front member is that step.
        auto* sequenceTweener = dynamic_cast<KVX::KVXSequenceTweener*>(tweener.get());
        ASSERT_NE(sequenceTweener, nullptr);
        sequenceTweener->tweenSequence()->members().front()->AddOnTweenCompleted(destroy);
        break;
      }
      case Inside::ReplayOnCompletion:
        tweener->AddOnTweenCompleted([&] {
          // Only the first completion starts another run, and the counter would also reveal a
          // completion that was reported twice.
          if (replays++ == 0) component->Play();
        });
        break;
    }
    tweener.reset();
    // Six updates finish the 0.2 s animation, and in the replay case they leave the second run
    // still going.
    Step(0.1f, 6);
    driver_.Tick();
    EXPECT_FALSE(target->GetSceneObject()->ActiveSelf());
    if (c.inside == Inside::ReplayOnCompletion) {
      ASSERT_TRUE(alive);
      EXPECT_EQ(replays, 1);
      ASSERT_NE(component->tweenerInstance(), nullptr);  // the second run, still playing
      EXPECT_TRUE(component->tweenerInstance()->tweenRunning());
      Step(0.1f, 6);
      EXPECT_EQ(component->tweenerInstance(), nullptr);
    } else {
      EXPECT_FALSE(alive);
    }
    Step(0.1f, 2);
    EXPECT_EQ(manager_->ManagedCount(), 0);
    EXPECT_TRUE(watch.expired());
  }
}

}  // namespace
