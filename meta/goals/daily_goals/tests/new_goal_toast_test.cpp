// The new-goals toast's badge animation: its wait, slide, flight and badge, a view coming up
// midway, and a toast destroyed while it animates.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/goals/daily_goals/element_zvm_new_goal_toast.h"
#include "meta/goals/daily_goals/tests/goals_manager_fixture.h"

namespace new_goal_toast_test {

using namespace goals_manager_fixture;
using ZVM::Goals::Element_ZVM_New_Goal_Toast;

// Runs the toast on the goals scene with time driven by hand. Toast builds a fresh toast for each
// use, and Frames moves the tweens and timers on.
class NewGoalToastTest : public GoalsRun {
 public:
  void SetUp() override {
    GoalsRun::SetUp();
    goals->DoFirstUpdate();
    // Cleared after the first update, so a badge seen later in a test comes from what that test
    // did and not from the setup.
    goals->badged = false;
  }
  // Builds the parts the toast needs as a tree: Body holds Mask, Mask holds Bar and Circle, and
  // Circle holds Check. The goals button that receives the check mark sits outside the toast,
  // directly on the canvas.
  Element_ZVM_New_Goal_Toast* Toast() {
    eng::SceneObject* object = eng::SceneObject::Create("NewGoalsToast", scene->canvas);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({600, 120});
    auto* toast = object->AddComponent<Element_ZVM_New_Goal_Toast>();
    eng::SceneObject* body = eng::SceneObject::Create("Body", object);
    body->AddComponent<eng::LayoutRect>()->SetSizeDelta({600, 120});
    // Starts fully opaque, so an alpha of 0 at the end of a test shows that the animation hid the
    // body.
    body->AddComponent<eng::CanvasGroup>()->SetAlpha(1.0f);
    toast->clickableArea = body->AddComponent<KVX::KVXTMPButton>();
    eng::SceneObject* mask = eng::SceneObject::Create("Mask", body);
    toast->maskContainer = mask->AddComponent<eng::LayoutRect>();
    toast->maskContainer->SetSizeDelta({400, 100});
    eng::SceneObject* bar = eng::SceneObject::Create("Bar", mask);
    toast->textBar = bar->AddComponent<eng::LayoutRect>();
    eng::SceneObject* circle = eng::SceneObject::Create("Circle", mask);
    toast->checkCircle = circle->AddComponent<eng::LayoutRect>();
    toast->checkCircle->SetSizeDelta({80, 80});
    eng::SceneObject* check = eng::SceneObject::Create("Check", circle);
    toast->checkImageTransform = check->AddComponent<eng::LayoutRect>();
    eng::SceneObject* button = eng::SceneObject::Create("GoalsButtonCheck", scene->canvas);
    auto* target = button->AddComponent<eng::LayoutRect>();
    target->SetSizeDelta({40, 40});
    target->SetLocalPosition({300, 900, 0});
    toast->SetGoalCheckmarkTransform(target);
    return toast;
  }
  // Steps of 0.02 s, tweens before timers: a tween that a timer starts first moves in the next
  // step. The float sum may add or drop a step, so the checks keep some distance from the exact
  // moments.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) {
      scene->tweens->DoUpdate({0.02f, 0.02f});
      KVX::KVXTimerManager::instance()->DoUpdate({0.02f, 0.02f});
    }
  }
};

TEST_F(NewGoalToastTest, WithoutAToolbarItSitsFortyAboveTheBottom) {
  Element_ZVM_New_Goal_Toast* toast = Toast();
  EXPECT_FLOAT_EQ(toast->GetDesiredYPos(), 40.0f);
  // The 40 is added on reading: a stored 100 gives 140, while yPos itself remains 100.
  toast->SetYPos(100.0f);
  EXPECT_FLOAT_EQ(toast->GetDesiredYPos(), 140.0f);
  EXPECT_FLOAT_EQ(toast->yPos, 100.0f) << "the stored value stays";
}

// Checks at 2.3 s, 2.55 s and 4.55 s in total, so the wait must end between the first two and the
// badge must arrive by the last.
TEST_F(NewGoalToastTest, TheBadgeAnimationWaitsThenFliesAndBadgesTheGoalsButton) {
  Element_ZVM_New_Goal_Toast* toast = Toast();
  const eng::Vector3 maskStart = toast->maskContainer->LocalPosition();
  const eng::Vector3 bodyStart =
      toast->clickableArea->GetSceneObject()->GetComponent<eng::Transform>()->Position();
  toast->StartNewGoalBadgeAnimationAfterDelay();
  Frames(2.3f);
  EXPECT_EQ(toast->maskContainer->LocalPosition().x, maskStart.x) << "still waiting";
  Frames(0.25f);
  EXPECT_NE(toast->maskContainer->LocalPosition().x, maskStart.x) << "sliding";
  EXPECT_FALSE(goals->badged);
  Frames(2.0f);
  EXPECT_TRUE(goals->badged);
  EXPECT_FALSE(toast->animating());
  auto* body = toast->clickableArea->GetSceneObject();
  EXPECT_FLOAT_EQ(body->GetComponent<eng::CanvasGroup>()->Alpha(), 0.0f) << "the body stays hidden";
  EXPECT_EQ(toast->maskContainer->LocalPosition().x, maskStart.x) << "put back";
  EXPECT_EQ(body->GetComponent<eng::Transform>()->Position().y, bodyStart.y);
}

TEST_F(NewGoalToastTest, AViewComingUpMidwayStopsItWithoutTheBadge) {
  Element_ZVM_New_Goal_Toast* toast = Toast();
  toast->StartNewGoalBadgeAnimationAfterDelay();
  Frames(2.4f);
  ASSERT_TRUE(toast->animating());
  goals->ShowOpenOSNotificationPagePrompt(nullptr);  // any view
  Frames(2.0f);
  EXPECT_FALSE(goals->badged);
  EXPECT_FALSE(toast->animating());
}

// The times are counted from the start of the animation, and 1.0 s falls within the wait. The
// rounds share one scene and badged is not reset between them, so something left running by one
// round can also fail the next.
TEST_F(NewGoalToastTest, AToastDestroyedWhileItAnimatesLeavesNothingRunning) {
  for (float at : {1.0f, 2.45f, 2.8f}) {
    SCOPED_TRACE(at);
    Element_ZVM_New_Goal_Toast* toast = Toast();
    toast->StartNewGoalBadgeAnimationAfterDelay();
    Frames(at);
    eng::DestroyImmediate(toast->GetSceneObject());
    Frames(3.0f);
    EXPECT_FALSE(goals->badged);
  }
}

}  // namespace new_goal_toast_test
