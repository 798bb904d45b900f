// The goal row: what it shows of its goal, the done panel and check mark, the dimming
// overlay, the flip to another goal, and rows destroyed from inside their own callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/goals/daily_goals/library_zvm_goal.h"
#include "meta/goals/daily_goals/tests/goals_test_support.h"
#include "meta/goals/daily_goals/view_zvm_goal.h"

namespace goal_row_test {

using namespace goals_test_support;
using ZVM::Goals::Library_ZVM_Goal;
using ZVM::Goals::View_ZVM_Goal;

// A stat whose picture decides whether it has an image. A clone shares the same texture object,
// which keeps comparisons by pointer valid.
class PictureStat : public ZVM::Goals::Base_ZVM_Goal_Stat {
 public:
  std::shared_ptr<Base_ZVM_Goal_Stat> Clone() const override {
    return std::make_shared<PictureStat>(*this);
  }
  bool HasImage() const override { return picture != nullptr; }
  std::shared_ptr<eng::Texture2D> GetImage() const override { return picture; }
  std::shared_ptr<eng::Texture2D> picture;
};

class GoalRowTest : public localization_test_support::LocalizationRun {
 public:
  void SetUp() override {
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::BasicScene<>>();
  }
  void TearDown() override { scene.reset(); }

  template <class T>
  T* Part(const char* name, eng::SceneObject* parent) {
    // The layout rect is added before the wanted component, and MakeRow relies on it: it later
    // fetches the rect of the image, the check mark and the flip part to size or scale them.
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>();
    return object->AddComponent<T>();
  }

  // Wires a full row by hand, with an incomplete panel and a complete panel side by side under the
  // row. Rows can be made repeatedly in one scene, as the loops below do.
  View_ZVM_Goal* MakeRow() {
    eng::SceneObject* object = eng::SceneObject::Create("Row", scene->canvas);
    object->AddComponent<eng::LayoutRect>();
    View_ZVM_Goal* row = object->AddComponent<View_ZVM_Goal>();
    eng::SceneObject* incomplete = eng::SceneObject::Create("Incomplete", object);
    row->parentIncomplete = incomplete;
    row->textDescription = Part<eng::Label>("Text", incomplete);
    row->image = Part<eng::RawImage>("Image", incomplete);
    row->image->GetSceneObject()->AddComponent<eng::LayoutElement>();
    // The height of 40 is the one the picture test uses to work out its width.
    row->image->GetSceneObject()->GetComponent<eng::LayoutRect>()->SetSizeDelta({10, 40});
    eng::SceneObject* progress = eng::SceneObject::Create("Progress", incomplete);
    row->parentProgress = progress;
    row->textProgress = Part<eng::Label>("ProgressText", progress);
    row->textRewardQty = Part<eng::Label>("Reward", incomplete);
    row->buttonPlay = Part<eng::Button>("Play", incomplete);
    row->buttonSkip = Part<eng::Button>("Skip", incomplete);
    row->parentComplete = Part<eng::CanvasGroup>("Complete", object);
    row->textDescriptionComplete =
        Part<eng::Label>("DoneText", row->parentComplete->GetSceneObject());
    row->imageComplete = Part<eng::RawImage>("DoneImage", row->parentComplete->GetSceneObject());
    row->textRewardComplete = Part<eng::Label>("DoneReward", row->parentComplete->GetSceneObject());
    row->parentCheckmarkScale = Part<eng::Image>("Check", row->parentComplete->GetSceneObject())
                                    ->GetSceneObject()
                                    ->GetComponent<eng::LayoutRect>();
    row->flipRootTransform =
        Part<eng::Image>("Flip", object)->GetSceneObject()->GetComponent<eng::LayoutRect>();
    row->disableOverlay = Part<eng::CanvasGroup>("Overlay", object);
    // An inactive overlay means a row that is not dimmed, so a new row starts out enabled.
    row->disableOverlay->GetSceneObject()->SetActive(false);
    return row;
  }

  // The text comes out as "Top" and the number of wins. Giving goals different targets therefore
  // lets a test tell from the text which goal a row has loaded.
  static std::shared_ptr<ZVMGoal> Goal(int32_t wins, int32_t xp, bool progressBar = true) {
    auto goalTemplate = Template(1, Difficulty::Easy, wins);
    goalTemplate->displayFormatString =
        KVX::Localization::LocString(KVX::Localization::LocKeyFromName("ZVM_TOP_NUM"));
    goalTemplate->_xpAwarded = xp;
    goalTemplate->_showProgressBar = progressBar;
    // The text, reward and progress bar are set on the template beforehand because the runtime
    // goal takes them from there.
    auto goal = Library_ZVM_Goal::CreateRuntimeGoalFromTemplate(*goalTemplate);
    goal->SetCurrentGoalState(State::InProgress);
    return goal;
  }
  static float ScaleX(eng::Transform* t) { return t->LocalScale().x; }
  static float ScaleY(eng::Transform* t) { return t->LocalScale().y; }

  std::unique_ptr<view_test::BasicScene<>> scene;
};

TEST_F(GoalRowTest, TheRowShowsTheGoalsTextProgressAndGroupedReward) {
  View_ZVM_Goal* row = MakeRow();
  auto goal = Goal(3, 12345, false);
  row->LoadModelImmediate(goal);
  EXPECT_EQ(row->textDescription->Text(), "Top 3");
  // Both panels are filled on load, whichever one is showing, so the done panel already has its
  // text and reward when the goal is completed later.
  EXPECT_EQ(row->textDescriptionComplete->Text(), "Top 3");
  EXPECT_EQ(row->textDescription->HorizontalAlignment(), eng::HorizontalTextAlignment::Left);
  EXPECT_EQ(row->textDescription->VerticalAlignment(), eng::VerticalTextAlignment::Top);
  EXPECT_EQ(row->textRewardQty->Text(), "12,345");
  EXPECT_EQ(row->textRewardComplete->Text(), "12,345");
  EXPECT_FALSE(row->image->GetSceneObject()->ActiveSelf()) << "no image hides both images";
  EXPECT_FALSE(row->imageComplete->GetSceneObject()->ActiveSelf());
  // Hiding the bar only switches off its parent. The text inside still gets 0 of 3, so it is right
  // if the parent is shown again.
  EXPECT_FALSE(row->parentProgress->ActiveSelf()) << "no progress bar";
  EXPECT_EQ(row->textProgress->Text(),
            KVX::Localization::LocStringExtentions::Format(
                KVX::Localization::LocKeyFromName("ZVM_PROGRESS_LABEL_FORMAT"), 0, 3))
      << "still filled";
  EXPECT_TRUE(row->parentIncomplete->ActiveSelf());
  EXPECT_FALSE(row->parentComplete->GetSceneObject()->ActiveSelf());
}

TEST_F(GoalRowTest, APremiumGoalShowsItsBonusAndASeenGoalShowsTheDonePanel) {
  View_ZVM_Goal* row = MakeRow();
  auto goal = Goal(1, 100);
  goal->_premiumXpBonus = 25;
  goal->isPremiumGoal = true;
  goal->SetCurrentGoalState(State::AwardedAndSeen);
  row->LoadModelImmediate(goal);
  // The reward of 100 and the premium bonus of 25 are shown as one sum.
  EXPECT_EQ(row->textRewardQty->Text(), "125");
  EXPECT_TRUE(row->parentProgress->ActiveSelf());
  EXPECT_FALSE(row->parentIncomplete->ActiveSelf());
  EXPECT_TRUE(row->parentComplete->GetSceneObject()->ActiveSelf());
  // A goal that was already seen shows its done panel fully opaque at once, without the completion
  // animation having run.
  EXPECT_FLOAT_EQ(row->parentComplete->Alpha(), 1.0f);
}

TEST_F(GoalRowTest, AGoalImageKeepsItsAspectRatioAtTheRowHeight) {
  View_ZVM_Goal* row = MakeRow();
  auto goal = Goal(1, 10);
  auto stat = std::make_shared<PictureStat>();
  stat->picture = std::make_shared<eng::Texture2D>(200, 100);
  goal->stats.push_back(stat);
  row->LoadModelImmediate(goal);
  EXPECT_TRUE(row->image->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(row->image->GetTexture(), stat->picture);
  // The picture is 200 by 100, so at the row's height of 40 its width is 40 * 200 / 100 = 80. The
  // preferred width is what makes the layout leave that room.
  EXPECT_FLOAT_EQ(
      row->image->GetSceneObject()->GetComponent<eng::LayoutElement>()->PreferredWidth(), 80.0f);
}

TEST_F(GoalRowTest, DimmingTwiceOrUndimmingAnUndimmedRowChangesNothing) {
  View_ZVM_Goal* row = MakeRow();
  // Enabling a row that is already enabled must not bring up the overlay, not even for a fade.
  row->SetViewEnabled(true, true);
  EXPECT_FALSE(row->disableOverlay->GetSceneObject()->ActiveSelf());
  row->SetViewEnabled(false, true);
  scene->Frames(10);
  EXPECT_TRUE(row->disableOverlay->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(row->disableOverlay->Alpha(), 1.0f);
  // A marker value: if dimming again restarted the fade, the alpha would be back at 1 after the
  // next frames.
  row->disableOverlay->SetAlpha(0.5f);
  row->SetViewEnabled(false, true);
  scene->Frames(10);
  EXPECT_FLOAT_EQ(row->disableOverlay->Alpha(), 0.5f) << "already dimmed";
  row->SetViewEnabled(true, true);
  scene->Frames(10);
  EXPECT_FALSE(row->disableOverlay->GetSceneObject()->ActiveSelf());
}

TEST_F(GoalRowTest, AFlipLocksTheButtonsUntilItsSecondHalfEndsThenRestoresThem) {
  View_ZVM_Goal* row = MakeRow();
  row->LoadModelImmediate(Goal(3, 10));
  // Skip is off and Play is on before the flip. This difference shows whether each button gets its
  // own earlier state back, as opposed to both simply being switched on.
  row->SetSkipButtonInteractable(false);
  int done = 0;
  auto next = Goal(5, 20);
  row->AnimateModelToNew(next, [&] { ++done; });
  EXPECT_FALSE(row->buttonPlay->Interactable());
  // Six frames take the flip past its fold. The new goal is loaded there, while the row is folded
  // flat, but the buttons stay locked and the callback waits for the end.
  scene->Frames(6);  // the second half runs
  EXPECT_EQ(row->textDescription->Text(), "Top 5") << "reloaded at the fold";
  EXPECT_FALSE(row->buttonPlay->Interactable());
  EXPECT_EQ(done, 0);
  scene->Frames(12);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(row->buttonPlay->Interactable());
  EXPECT_FALSE(row->buttonSkip->Interactable()) << "as it was";
  // The fold works on the vertical scale, which has to end at exactly 1 or the row would stay
  // squashed.
  EXPECT_FLOAT_EQ(ScaleY(row->flipRootTransform.Get()), 1.0f);
  EXPECT_EQ(row->model(), next);
}

// A flip started while another runs, in its first half or its second: the first one's end
// still runs once, and Play and Skip end as they were before either flip.
TEST_F(GoalRowTest, ASecondFlipDuringTheFirstLeavesTheButtonsAsTheyWereBefore) {
  // Two frames stop the first flip before its fold and six after it, so both halves are
  // interrupted.
  for (int framesIntoFirst : {2, 6}) {
    SCOPED_TRACE(framesIntoFirst);
    View_ZVM_Goal* row = MakeRow();
    row->LoadModelImmediate(Goal(3, 10));
    row->SetSkipButtonInteractable(false);
    int first = 0;
    int second = 0;
    row->AnimateModelToNew(Goal(4, 10), [&] { ++first; });
    scene->Frames(framesIntoFirst);
    // Starting this flip ends the first one inside the call, callback included. The first must
    // give the buttons back before the second notes their state; otherwise the second would record
    // Play as locked and leave it so for good.
    row->AnimateModelToNew(Goal(5, 20), [&] { ++second; });
    EXPECT_EQ(first, 1) << "the stopped flip ends at once";
    EXPECT_FALSE(row->buttonPlay->Interactable()) << "locked by the second flip";
    // Long enough for both flips, so a leftover of the stopped one would show up as a second
    // callback or as the text "Top 4".
    scene->Frames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(row->buttonPlay->Interactable());
    EXPECT_FALSE(row->buttonSkip->Interactable());
    EXPECT_EQ(row->textDescription->Text(), "Top 5");
    EXPECT_FLOAT_EQ(ScaleY(row->flipRootTransform.Get()), 1.0f);
  }
}

TEST_F(GoalRowTest, TheDoneAnimationPopsTheCheckMarkAndCancellingBeforeThePopLeavesItAtOne) {
  View_ZVM_Goal* row = MakeRow();
  row->LoadModelImmediate(Goal(1, 10));
  int done = 0;
  row->AnimateGoalCompletion([&] { ++done; });
  // At this point the check mark is still above its normal size. It has to return to 1 by the time
  // the callback has run.
  scene->Frames(9);  // growing
  EXPECT_GT(ScaleX(row->parentCheckmarkScale.Get()), 1.0f);
  scene->Frames(16);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(row->parentIncomplete->ActiveSelf());
  EXPECT_FLOAT_EQ(ScaleX(row->parentCheckmarkScale.Get()), 1.0f);

  // The flag passed to the cancel decides whether the callback runs. In both cases the row must
  // look finished: incomplete panel hidden and check mark at normal size.
  for (bool perform : {false, true}) {
    View_ZVM_Goal* other = MakeRow();
    other->LoadModelImmediate(Goal(1, 10));
    int heard = 0;
    other->AnimateGoalCompletion([&] { ++heard; });
    // Two frames are still in the fade, before the check mark starts to grow, so the cancel has to
    // finish the fade and skip the pop.
    scene->Frames(2);
    other->CancelAnimateGoalCompletion(perform);
    EXPECT_EQ(heard, perform ? 1 : 0);
    EXPECT_FLOAT_EQ(ScaleX(other->parentCheckmarkScale.Get()), 1.0f);
    EXPECT_FALSE(other->parentIncomplete->ActiveSelf()) << "the fade ends done";
    // Gives any part of the animation that survived the cancel time to run and be noticed as an
    // extra callback.
    scene->Frames(20);
    EXPECT_EQ(heard, perform ? 1 : 0) << "nothing more runs";
  }
}

TEST_F(GoalRowTest, RowsDestroyedFromInsideTheirCallbacksAreSafe) {
  // Each case starts one way of reaching a callback. The function passed in destroys the row, so a
  // case must not use the row after a call that may run it at once.
  struct Case {
    const char* name;
    std::function<void(View_ZVM_Goal*, std::function<void()>)> start;
  };
  const std::vector<Case> cases{
      {"flip with a flip part",
       [](View_ZVM_Goal* r, std::function<void()> kill) { r->AnimateModelToNew(nullptr, kill); }},
      {"flip without a flip part",
       [](View_ZVM_Goal* r, std::function<void()> kill) {
         // Without a flip part there is nothing to fold, yet the callback still has to run once.
         // It may destroy the row here too.
         r->flipRootTransform = nullptr;
         r->AnimateModelToNew(nullptr, kill);
       }},
      {"done animation",
       [](View_ZVM_Goal* r, std::function<void()> kill) { r->AnimateGoalCompletion(kill); }},
      {"done animation cancelled",
       [](View_ZVM_Goal* r, std::function<void()> kill) {
         r->AnimateGoalCompletion(kill);
         // The cancel runs the callback inside this call, so the row is already destroyed when it
         // returns. That is why this is the last use of the row.
         r->CancelAnimateGoalCompletion(true);
       }},
      {"play button",
       [](View_ZVM_Goal* r, std::function<void()> kill) {
         r->onPlayClicked += rt::Delegate<void(View_ZVM_Goal*)>([kill](View_ZVM_Goal*) { kill(); });
         // The press reaches the listener directly, so the button and its row go away while the
         // click is still being handled.
         r->buttonPlay->Press();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View_ZVM_Goal* row = MakeRow();
    row->LoadModelImmediate(Goal(1, 10));
    scene->driver.Tick(1);  // the row starts
    // Turns false once the row is destroyed. The callback checks it first, so a second call would
    // be counted in heard rather than destroy the row again.
    eng::ObjPtr<View_ZVM_Goal> alive(row);
    int heard = 0;
    c.start(row, [&] {
      ++heard;
      if (alive) eng::DestroyImmediate(alive->GetSceneObject());
    });
    // Lets the animated cases reach their end and keeps the scene running after the row is gone,
    // so work still queued for it would show up here.
    scene->Frames(20);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(alive);
  }
}

}  // namespace goal_row_test
