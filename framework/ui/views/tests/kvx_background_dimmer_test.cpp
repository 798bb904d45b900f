#include "framework/ui/views/kvx_background_dimmer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/views/tests/view_test_scene.h"

namespace {

using view_test::DimmableView;
using view_test::Scene;

void ExpectColor(const eng::Color& actual, const eng::Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(KVXBackgroundDimmer, ADimFromHiddenFadesInAfterATenthOfASecond) {
  Scene scene;
  bool done = false;
  scene.dimmer->Dim(false, [&] { done = true; });
  EXPECT_TRUE(scene.dimmerImage->Enabled());
  ExpectColor(scene.dimmerImage->GetColor(), {0, 0, 0, 0});
  scene.Frame(0.05f);  // taken by the tween manager
  scene.Frame(0.05f);
  ExpectColor(scene.dimmerImage->GetColor(), {0, 0, 0, 0});  // still in the delay
  for (int i = 0; i < 10 && !done; ++i) scene.Frame(0.05f);
  EXPECT_TRUE(done);
  ExpectColor(scene.dimmerImage->GetColor(), {0, 0, 0, 0.75f});
  EXPECT_TRUE(scene.dimmer->isVisible());

  // A clear fades out and switches the graphic off; a second clear completes at once.
  done = false;
  scene.dimmer->Clear(false, [&] { done = true; });
  for (int i = 0; i < 12 && !done; ++i) scene.Frame(0.05f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(scene.dimmerImage->Enabled());
  EXPECT_FALSE(scene.dimmer->isVisible());
  int immediate = 0;
  scene.dimmer->Clear(false, [&] { ++immediate; });
  EXPECT_EQ(immediate, 1);
}

TEST(KVXBackgroundDimmer, ASecondDimmingViewTakesTheDimmerAndGivesItBack) {
  Scene scene;
  auto* first = scene.MakeView<DimmableView>("First");
  auto* second = scene.MakeView<DimmableView>("Second");
  scene.ui->ShowView(first);
  scene.Settle();
  scene.Frames(6);
  ExpectColor(scene.dimmerImage->GetColor(), {0, 0, 0, 0.75f});

  scene.ui->ShowView(second);
  // Already visible: it jumps to its end colour and sits just below the second view.
  ExpectColor(scene.dimmerImage->GetColor(), {0, 0, 0, 0.75f});
  EXPECT_EQ(scene.dimmer->GetTransform()->SiblingIndex(),
            second->GetTransform()->SiblingIndex() - 1);
  EXPECT_GT(scene.dimmer->GetTransform()->SiblingIndex(), first->GetTransform()->SiblingIndex());
  scene.Settle();

  EXPECT_TRUE(scene.ui->DismissView(second));
  EXPECT_EQ(scene.dimmer->GetTransform()->SiblingIndex(),
            first->GetTransform()->SiblingIndex() - 1);
  ExpectColor(scene.dimmerImage->GetColor(), {0, 0, 0, 0.75f});
  scene.Settle();
  EXPECT_TRUE(scene.dimmer->isVisible());
  ASSERT_EQ(scene.dimmer->users.size(), 1u);
  EXPECT_EQ(scene.dimmer->users.back().user, first);
}

// A dimmed view destroyed without being dismissed (its scene torn down under it) leaves the
// dimmer to the views still shown: the dimmer neither calls into the destroyed view nor keeps
// a record of it.
TEST(KVXBackgroundDimmer, AViewDestroyedWhileDimmedLeavesTheDimmerToTheOthers) {
  Scene scene;
  auto* first = scene.MakeView<DimmableView>("First");
  auto* second = scene.MakeView<DimmableView>("Second");
  scene.ui->ShowView(first);
  scene.ui->ShowView(second);
  scene.Settle();
  ASSERT_EQ(scene.dimmer->users.size(), 2u);

  eng::DestroyImmediate(second->GetSceneObject());
  EXPECT_TRUE(scene.dimmer->HasUsers()) << "the first view is still dimmed for";
  // A tap on the dimmer is the first view's now, and the destroyed view's record is gone.
  scene.dimmer->OnEventTriggerClicked();
  ASSERT_EQ(scene.dimmer->users.size(), 1u);
  EXPECT_EQ(scene.dimmer->users.back().user, first);
  // The first view's removal leaves no user to dim for.
  scene.dimmer->RemoveUser(first);
  EXPECT_FALSE(scene.dimmer->HasUsers());
  EXPECT_TRUE(scene.dimmer->users.empty());
}

TEST(KVXBackgroundDimmer, ACustomEndColourSurvivesAClear) {
  Scene scene;
  scene.ui->SetBackgroundDimmerColor({0.2f, 0, 0, 0.5f});
  scene.dimmer->Dim(true, nullptr);
  ExpectColor(scene.dimmerImage->GetColor(), {0.2f, 0, 0, 0.5f});
  scene.dimmer->Clear(true, nullptr);
  EXPECT_TRUE(scene.dimmer->useCustomEndColor);
  scene.dimmer->Dim(true, nullptr);
  ExpectColor(scene.dimmerImage->GetColor(), {0.2f, 0, 0, 0.5f});
  scene.ui->ResetBackgroundDimmerColor();
  scene.dimmer->Dim(true, nullptr);
  ExpectColor(scene.dimmerImage->GetColor(), KVX::KVXBackgroundDimmer::DEFAULT_GLOBAL_END_COLOR);
}

TEST(KVXBackgroundDimmer, WithoutACustomRectangleTheGraphicOverhangsTheScreen) {
  Scene scene;
  eng::LayoutRect* rect = scene.dimmerImage->GetLayoutRect();
  scene.dimmer->Dim(true, nullptr);
  EXPECT_EQ(rect->LocalScale(), eng::Vector3(2, 2, 1));

  // 1080 × 1920 canvas: a 540 × 960 box at the centre spans the middle half on each axis.
  scene.ui->SetBackgroundDimmerRect(eng::Rect(-270, -480, 540, 960));
  scene.dimmer->Dim(true, nullptr);
  EXPECT_EQ(rect->LocalScale(), eng::Vector3(1, 1, 1));
  EXPECT_EQ(rect->AnchorMin(), eng::Vector2(0.25f, 0.25f));
  EXPECT_EQ(rect->AnchorMax(), eng::Vector2(0.75f, 0.75f));

  scene.ui->ResetBackgroundDimmerRect();
  EXPECT_FALSE(scene.dimmer->useCustomRect);
  EXPECT_EQ(rect->LocalScale(), eng::Vector3(2, 2, 1));
}

TEST(KVXBackgroundDimmer, ClicksReachTheTopUserOnly) {
  Scene scene;
  eng::PointerEventData data;
  auto* trigger = scene.dimmerImage->GetSceneObject()->GetComponent<eng::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(scene.dimmerImage->RaycastTarget());
  trigger->OnPointerClick(data);  // no users: nothing
  EXPECT_TRUE(scene.log.empty());

  auto* keeps = scene.MakeView<DimmableView>("Keeps", false);
  keeps->clickDismisses = false;
  auto* leaves = scene.MakeView<DimmableView>("Leaves", false);
  scene.ui->ShowView(leaves);
  scene.ui->ShowView(keeps);
  scene.log.clear();
  trigger->OnPointerClick(data);
  EXPECT_TRUE(scene.log.empty());
  scene.ui->DismissView(keeps);
  scene.log.clear();
  trigger->OnPointerClick(data);
  EXPECT_EQ(scene.log, std::vector<std::string>{"Leaves:dimmerClicked"});

  // A plain dimmer reports its clicks itself.
  int clicks = 0;
  scene.dimmer->onClicked = [&](KVX::KVXBackgroundDimmer* clicked) {
    clicks += clicked == scene.dimmer;
  };
  scene.dimmer->KVX::KVXBackgroundDimmer::OnEventTriggerClicked();
  EXPECT_EQ(clicks, 1);
}

TEST(KVXBackgroundDimmer, AFadeCompletionMayDestroyTheDimmer) {
  Scene scene;
  eng::SceneObject* object = scene.dimmer->GetSceneObject();
  scene.dimmer->Dim(false, [object] { eng::DestroyImmediate(object); });
  scene.Frames(10);
  EXPECT_EQ(scene.ui->sharedBackgroundDimmer.Get(), nullptr);
  // The manager carries on without its dimmer.
  auto* popup = scene.MakeView<DimmableView>("Popup", false);
  scene.ui->ShowView(popup);
  EXPECT_TRUE(scene.ui->DismissView(popup));
}

}  // namespace
