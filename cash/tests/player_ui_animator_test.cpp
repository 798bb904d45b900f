// The idle animation's start: the state plays after the drawn delay of 0, 1 or 2 seconds and
// not before; a copy disabled or destroyed while it waits plays nothing for that wait.
#include "cash/events/player_ui_animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/math/random_source.h"
#include "testing/frame_driver.h"

namespace player_ui_animator_test {

using Corvel::Cash::Player_UI_Animator;

// Returns the same number for each draw, so the test picks the delay instead of leaving it to
// chance.
struct Scripted final : eng::RandomSource {
  explicit Scripted(float value) : value(value) {}
  float Value() override { return value; }
  float value;
};

class PlayerUiAnimatorTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver{0.05};
  // An inactive object with the idle states and the component drawing `draw`.
  Player_UI_Animator* Make(float draw) {
    eng::SceneObject* object = eng::SceneObject::Create("Player");
    // Kept inactive until the test switches it on, so the controller, the state name and the
    // random source are all in place before the wait can start.
    object->SetActive(false);
    auto controller = std::make_shared<eng::AnimatorController>("Player");
    for (const char* state : {"Still", "Idle"}) {
      auto clip = std::make_shared<eng::AnimationClip>(state);
      clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                     eng::AnimationCurve::Linear(0, 1, 1, 1));
      // "Still" goes in first and is the state shown until the component plays "Idle"; without it
      // Playing would have nothing to tell apart.
      controller->AddState(state, clip, true);
    }
    object->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
    auto* idle = object->AddComponent<Player_UI_Animator>();
    idle->StateName = "Idle";
    idle->Random = std::make_shared<Scripted>(draw);
    return idle;
  }
  static bool Playing(Player_UI_Animator* idle) {
    return idle->GetSceneObject()
        ->GetComponent<eng::Animator>()
        ->GetCurrentAnimatorStateInfo(0)
        .IsName("Idle");
  }
};

TEST_F(PlayerUiAnimatorTest, TheStatePlaysAfterTheDrawnDelayAndNotBefore) {
  struct Case {
    float draw;
    int delay;
  };
  // Both ends of the draw and its middle: 0 gives 0, 0.5 gives 1, and 1.0 must still give 2, not
  // 3.
  for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 1}, Case{1.0f, 2}}) {
    SCOPED_TRACE(c.delay);
    Player_UI_Animator* idle = Make(c.draw);
    idle->GetSceneObject()->SetActive(true);
    EXPECT_EQ(idle->DelaySec(), c.delay);
    if (c.delay > 0) {
      // Looks 0.2 seconds on either side of the moment: for a delay of 1 it checks at 0.8 and
      // again at 1.2.
      driver.TickFor(c.delay - 0.2);
      EXPECT_FALSE(Playing(idle));
    }
    driver.TickFor(0.4);
    EXPECT_TRUE(Playing(idle));
    eng::DestroyImmediate(idle->GetSceneObject());
  }
}

TEST_F(PlayerUiAnimatorTest, ACopyDisabledOrDestroyedWhileItWaitsPlaysNothingForThatWait) {
  Player_UI_Animator* disabled = Make(0.5f);
  Player_UI_Animator* destroyed = Make(0.5f);
  disabled->GetSceneObject()->SetActive(true);
  destroyed->GetSceneObject()->SetActive(true);
  driver.TickFor(0.5);
  disabled->SetEnabled(false);
  eng::DestroyImmediate(destroyed->GetSceneObject());
  // Both waits were at 0.5 of their 1 second; this runs the clock to 2.0, well past the point
  // where either would have played.
  driver.TickFor(1.5);
  EXPECT_FALSE(Playing(disabled));
  disabled->SetEnabled(true);  // a new wait
  driver.TickFor(1.2);
  EXPECT_TRUE(Playing(disabled));
}

}  // namespace player_ui_animator_test
