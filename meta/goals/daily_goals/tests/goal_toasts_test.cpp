// The goal toasts: the progress toast's record (validity while queued, equality) and its
// layout (number, colour, premium picture, placement without a toolbar).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"
#include "meta/goals/daily_goals/element_zvm_goal_progress_toast.h"
#include "meta/goals/daily_goals/tests/goals_manager_fixture.h"

namespace goal_toasts_test {

using namespace goals_manager_fixture;
using ZVM::Goals::Colors_ZVM_Goal;
using ZVM::Goals::Config_ZVM_Goals_Progress_Toast;
using ZVM::Goals::Element_ZVM_Goal_Progress_Toast;

class GoalToastsTest : public GoalsRun {
 public:
  static std::shared_ptr<Config_ZVM_Goals_Progress_Toast> Toast(std::string text, int32_t number, ZVMGoalPtr goal) {
    return std::make_shared<Config_ZVM_Goals_Progress_Toast>(std::move(text), number, std::move(goal), 4.0f, nullptr,
                                                             nullptr, nullptr);
  }
  Element_ZVM_Goal_Progress_Toast* Layout() {
    eng::SceneObject* object = eng::SceneObject::Create("ProgressToast", scene->canvas);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({500, 100});
    auto* layout = object->AddComponent<Element_ZVM_Goal_Progress_Toast>();
    eng::SceneObject* number = eng::SceneObject::Create("Number", object);
    number->AddComponent<eng::LayoutRect>();
    layout->goalNumberLabel = number->AddComponent<eng::Label>();
    for (int i = 0; i < 2; ++i) {
      eng::SceneObject* tint = eng::SceneObject::Create("Tint", object);
      tint->AddComponent<eng::LayoutRect>();
      layout->colorImages.push_back(eng::ObjPtr<eng::Graphic>(tint->AddComponent<eng::Image>()));
    }
    eng::SceneObject* premium = eng::SceneObject::Create("Premium", object);
    premium->AddComponent<eng::LayoutRect>();
    layout->premiumGoalImage = eng::ObjPtr<eng::Graphic>(premium->AddComponent<eng::Image>());
    layout->goalColors = colors;
    return layout;
  }

  std::shared_ptr<Colors_ZVM_Goal> colors = [] {
    auto c = std::make_shared<Colors_ZVM_Goal>();
    c->goal1Color = eng::Color(1, 0, 0, 1);
    c->goal2Color = eng::Color(0, 1, 0, 1);
    c->goal3Color = eng::Color(0, 0, 1, 1);
    c->goal4Color = eng::Color(1, 1, 0, 1);
    return c;
  }();
};

TEST_F(GoalToastsTest, AQueuedToastStaysValidOnlyWhileItsGoalIsStillAchievedInItsSlot) {
  goals->DoFirstUpdate();
  auto goal = Slot(1);
  EXPECT_TRUE(Toast("t", 2, nullptr)->IsStillValid()) << "no goal given";
  auto toast = Toast("t", 2, goal);
  EXPECT_FALSE(toast->IsStillValid()) << "not achieved yet";
  goal->SetCurrentGoalState(State::Achieved);
  EXPECT_TRUE(toast->IsStillValid());
  EXPECT_FALSE(Toast("t", 1, goal)->IsStillValid()) << "another slot";
  goals->ProcessCompletedGoals();
  EXPECT_FALSE(toast->IsStillValid()) << "awarded meanwhile";
  auto next = Slot(2);
  next->SetCurrentGoalState(State::Achieved);
  auto replacedToast = Toast("t", 3, next);
  goals->SkipGoalAtIndex(2);
  EXPECT_FALSE(replacedToast->IsStillValid()) << "replaced";
}

TEST_F(GoalToastsTest, ToastsForTheSameGoalTextAndNumberAreEqualAndHashAlike) {
  goals->DoFirstUpdate();
  auto a = Toast("Goal done", 1, Slot(0));
  auto b = Toast("Goal done", 1, Slot(0));
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
  EXPECT_FALSE(a == Toast("Goal done", 2, Slot(0)));
  EXPECT_FALSE(a == Toast("Goal done", 1, Slot(1)));
  EXPECT_FALSE(a == Toast("Other", 1, Slot(0)));
  EXPECT_FALSE(std::shared_ptr<Config_ZVM_Goals_Progress_Toast>() == a) << "a missing left operand";
  EXPECT_TRUE(a->hadValidGoal);
}

TEST_F(GoalToastsTest, TheNumberIsClampedToOneToFourWithItsColour) {
  struct Case {
    int32_t number;
    const char* shown;
    eng::Color color;
  };
  for (const Case& c : {Case{0, "1", colors->goal1Color}, Case{2, "2", colors->goal2Color},
                        Case{4, "4", colors->goal4Color}, Case{7, "4", colors->goal4Color}}) {
    SCOPED_TRACE(c.number);
    Element_ZVM_Goal_Progress_Toast* layout = Layout();
    layout->SetToastGoalNumber(*Toast("t", c.number, nullptr));
    EXPECT_EQ(layout->goalNumberLabel->Text(), c.shown);
    for (const auto& tint : layout->colorImages) EXPECT_EQ(tint->GetColor(), c.color);
    EXPECT_TRUE(layout->goalNumberLabel->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(layout->premiumGoalImage->GetSceneObject()->ActiveSelf());
  }
}

TEST_F(GoalToastsTest, ThePremiumGoalShowsThePremiumPictureInPlaceOfTheNumber) {
  goals = MakeManager(true);
  goals->DoFirstUpdate();
  auto premium = goals->GetActiveGoalAtIndex(3);
  ASSERT_NE(premium, nullptr);
  Element_ZVM_Goal_Progress_Toast* layout = Layout();
  layout->SetToastGoalNumber(*Toast("t", 4, premium));
  EXPECT_TRUE(layout->premiumGoalImage->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(layout->goalNumberLabel->GetSceneObject()->ActiveSelf());
}

TEST_F(GoalToastsTest, WithoutAToolbarTheProgressToastSitsAtTheBottomAtItsOwnSize) {
  ASSERT_EQ(scene->ui->toolbar(), nullptr);
  Element_ZVM_Goal_Progress_Toast* layout = Layout();
  auto* rect = layout->GetSceneObject()->GetComponent<eng::LayoutRect>();
  rect->SetLocalPosition({5, 300, 0});
  layout->ConfigToast(*Toast("Goal done", 2, nullptr), true);
  EXPECT_FLOAT_EQ(rect->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(rect->LocalPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
  EXPECT_EQ(layout->goalNumberLabel->Text(), "2");
}

TEST_F(GoalToastsTest, AchievingAGoalOnlyEvaluatedOnGameOverOrWithAnimationsOffRaisesNoProgressToast) {
  goals->DoFirstUpdate();
  auto goal = Slot(0);
  EXPECT_TRUE(goals->ShouldShowGoalsProgressToast(*goal));
  goal->_onlyEvaluateOnGameOver = true;
  EXPECT_FALSE(goals->ShouldShowGoalsProgressToast(*goal));
  goal->_onlyEvaluateOnGameOver = false;
  goals->SetGoalAnimationsEnabled(false);
  EXPECT_FALSE(goals->ShouldShowGoalsProgressToast(*goal));
}

}  // namespace goal_toasts_test
