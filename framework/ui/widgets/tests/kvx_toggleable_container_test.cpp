/*
 * Drives a panel through SetVisibility and checks where it lands, when its callback runs and how
 * its canvas group fades. PanelScene supplies the shown place and a hide placement that tests
 * overwrite before the call that puts it to use. An animated call leaves a slide or wait pending,
 * so frames must be run before its outcome can be read, while an unanimated call is checked as
 * soon as it returns. Callbacks made by Note append to one list, so their order and number can be
 * compared.
 */
#include "framework/ui/widgets/kvx_toggleable_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/kvx_framework_ui_registration.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace {

using Container = KVX::KVXToggleableContainer;
using KVX::PivotPreset;
using widget_test::Scene;

// A 400 x 400 frame at the origin with a 100 x 100 panel in its centre. Shown: centred.
// Hidden: the panel's bottom edge on the frame's top edge, 250 higher.
struct PanelScene {
  explicit PanelScene(bool withParent = true) {
    frame = scene.MakeRect("Frame", {400, 400});
    panel = scene.MakeRect("Panel", {100, 100}, withParent ? frame->GetSceneObject() : nullptr);
    // Leaves the panel with no parent transform at all, the state in which a Parent target
    // container fails and logs its error.
    if (!withParent) panel->GetSceneObject()->SetParent(nullptr, true);
    container = panel->GetSceneObject()->AddComponent<Container>();
    // Along y the target point is the frame's top at 200 and the panel's own bottom lies 50 below
    // its centre, so the centre lands at 200 + 50 = 250.
    container->hideParameters.localPivot = PivotPreset::BottomCenter;
    container->hideParameters.targetPivot = PivotPreset::TopCenter;
  }
  // The delegate holds this and a copy of the text, so the PanelScene must stay in place while a
  // call that took the delegate is pending.
  KVX::KVXTweenerBase::OnTweenCompletedCallback Note(const std::string& what) {
    return rt::Delegate<void()>([this, what] { calls.push_back(what); });
  }
  eng::Vector3 Position() const { return panel->Position(); }

  Scene scene;
  eng::LayoutRect* frame = nullptr;
  eng::LayoutRect* panel = nullptr;
  Container* container = nullptr;
  std::vector<std::string> calls;
};

// The panel already stands in its shown place, so there is no distance to cover. The callback must
// still be held back by a timer, which is set during the wait and null once it has fired.
TEST(KVXToggleableContainerTest, ShowingInPlaceWaitsTheFullDurationBeforeCallingBack) {
  PanelScene s;
  s.container->SetVisibility(true, true, s.Note("shown"));
  EXPECT_TRUE(s.container->isShowing());
  EXPECT_NE(s.container->toggleTimer(), nullptr);
  s.scene.Frames(7);
  EXPECT_TRUE(s.calls.empty());
  s.scene.Frame();  // 8 × 1/32 s = 0.25 s
  EXPECT_EQ(s.calls, std::vector<std::string>{"shown"});
  EXPECT_EQ(s.container->toggleTimer(), nullptr);
  EXPECT_EQ(s.Position(), eng::Vector3(0, 0, 0));
}

// The running slide is the hide and the interrupting call is the show. The first callback is not
// lost but runs inside the second call.
TEST(KVXToggleableContainerTest, AHideDuringAShowCallsTheShowBackAndSlidesFromWhereItStands) {
  PanelScene s;
  s.container->SetVisibility(false, true, s.Note("hidden"));
  EXPECT_FALSE(s.container->isShowing());
  s.scene.Frames(4);
  const eng::Vector3 midway = s.Position();
  // Four frames are 0.125 s, half the duration. The wide bounds only ask that the panel has left 0
  // and not reached 250, whatever the easing.
  EXPECT_GT(midway.y, 1.0f);
  EXPECT_LT(midway.y, 249.0f);
  s.container->SetVisibility(true, true, s.Note("shown"));
  EXPECT_EQ(s.calls, std::vector<std::string>{"hidden"});  // at once
  EXPECT_NEAR(s.Position().y, midway.y, 1e-3f);            // no jump to the hidden place
  s.scene.Frames(2);
  EXPECT_LT(s.Position().y, midway.y);  // heading back down from the midway point
  // With the two frames above this makes 10, or 0.3125 s since the reversal, which is past the
  // full 0.25 s.
  s.scene.Frames(8);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"hidden", "shown"}));
  EXPECT_NEAR(s.Position().y, 0.0f, 1e-3f);
  // Spare frames in which a timer left over from the interrupted hide would add another entry.
  s.scene.Frames(10);
  EXPECT_EQ(s.calls.size(), 2u);  // each callback once
}

TEST(KVXToggleableContainerTest, PlacementFollowsPivotsAndConstraints) {
  struct Case {
    std::string name;
    Container::ConstraintType constraint;
    PivotPreset local;
    PivotPreset target;
    eng::Vector3 expected;
  };
  using C = Container::ConstraintType;
  // The expected centre is the target point minus the panel's own pivot offset: bottom left on top
  // right gives 200 + 50 = 250 on both axes, and the panel's right on the frame's left gives -200
  // - 50 = -250. A constraint names the axis that may move; a value outside the enum moves
  // neither.
  const std::vector<Case> cases = {
      {"unconstrained",
       C::Unconstrained,
       PivotPreset::BottomLeft,
       PivotPreset::TopRight,
       {250, 250, 0}},
      {"horizontal", C::Horizontal, PivotPreset::BottomLeft, PivotPreset::TopRight, {250, 0, 0}},
      {"vertical", C::Vertical, PivotPreset::BottomLeft, PivotPreset::TopRight, {0, 250, 0}},
      {"unknown constraint",
       static_cast<C>(9),
       PivotPreset::BottomLeft,
       PivotPreset::TopRight,
       {0, 0, 0}},
      {"left edge",
       C::Unconstrained,
       PivotPreset::MiddleRight,
       PivotPreset::MiddleLeft,
       {-250, 0, 0}},
  };
  for (const Case& c : cases) {
    PanelScene s;
    s.container->hideParameters.constraint = c.constraint;
    s.container->hideParameters.localPivot = c.local;
    s.container->hideParameters.targetPivot = c.target;
    s.container->SetVisibility(false, false, s.Note("hidden"));
    EXPECT_EQ(s.calls, std::vector<std::string>{"hidden"})
        << c.name;  // before SetVisibility returned
    EXPECT_NEAR(s.Position().x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.Position().y, c.expected.y, 1e-3f) << c.name;
  }
}

// The same placements through the UI manager's canvas and camera: a camera-facing canvas
// seen by an orthographic camera whose view is the screen, so canvas, screen and world agree.
TEST(KVXToggleableContainerTest, PlacementGoesThroughTheUICanvasAndCamera) {
  PanelScene s;
  KVX::InstallFrameworkUiManagers();
  eng::SceneObject* cameraObject = eng::SceneObject::Create("UICamera");
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographic(true);
  // The orthographic size is half the view's height, so 960 covers the 1920 high root.
  camera->SetOrthographicSize(960.0f);
  cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
  auto* canvas = s.scene.canvas->AddComponent<eng::Canvas>();
  canvas->SetRenderMode(eng::RenderMode::WorldSpace);
  canvas->SetPlaneDistance(10.0f);
  s.scene.ui->uiCamera = camera;
  s.scene.ui->uiRootCanvas.item1 = canvas;
  s.container->hideParameters.localPivot = PivotPreset::BottomLeft;
  s.container->hideParameters.targetPivot = PivotPreset::TopRight;
  s.container->SetVisibility(false, false, nullptr);
  EXPECT_NEAR(s.Position().x, 250.0f, 1e-2f);
  EXPECT_NEAR(s.Position().y, 250.0f, 1e-2f);
  s.container->SetVisibility(true, false, nullptr);
  EXPECT_NEAR(s.Position().x, 0.0f, 1e-2f);
  EXPECT_NEAR(s.Position().y, 0.0f, 1e-2f);
}

TEST(KVXToggleableContainerTest, AMissingContainerIsLoggedAndTheUIRootIsUsed) {
  struct Case {
    Container::ContainerType type;
    bool withParent;
    std::string message;
  };
  using T = Container::ContainerType;
  // Three ways to have no usable container: Parent without a parent, RectTransform with its
  // rectangle left null, and a value outside the enum, whose number appears in the message.
  const std::vector<Case> cases = {
      {T::Parent, false, "Target container is set to parent but parent transform is null"},
      {T::RectTransform, true,
       "Target container is set to RectTransform but Target RectTransform is null"},
      {static_cast<T>(7), true, "Unsupported ContainerType: 7"},
  };
  for (const Case& c : cases) {
    PanelScene s(c.withParent);
    s.container->hideParameters.targetContainer = c.type;
    s.container->SetVisibility(false, false, nullptr);
    EXPECT_TRUE(s.scene.log.Contains(eng::LogLevel::Error, c.message)) << c.message;
    // Against the 1080 x 1920 root: the panel's bottom on the root's top edge.
    EXPECT_NEAR(s.Position().y, 960.0f + 50.0f, 1e-3f) << c.message;
  }
  // A chosen rectangle and the root by name.
  PanelScene s;
  eng::LayoutRect* other = s.scene.MakeRect("Other", {200, 200});
  other->SetAnchoredPosition({300, 0});
  s.container->hideParameters.targetContainer = T::RectTransform;
  s.container->hideParameters.targetRectTransform = other;
  s.container->hideParameters.localPivot = PivotPreset::MiddleCenter;
  s.container->hideParameters.targetPivot = PivotPreset::MiddleCenter;
  s.container->SetVisibility(false, false, nullptr);
  EXPECT_NEAR(s.Position().x, 300.0f, 1e-3f);
  // Show and hide have separate parameters, so the show can aim at another container. Top left on
  // top left keeps the panel inside the 1080 x 1920 root, 50 in from -540 and 50 down from 960.
  s.container->showParameters.targetContainer = T::RootCanvas;
  s.container->showParameters.localPivot = PivotPreset::TopLeft;
  s.container->showParameters.targetPivot = PivotPreset::TopLeft;
  s.container->SetVisibility(true, false, nullptr);
  EXPECT_NEAR(s.Position().x, -540.0f + 50.0f, 1e-3f);
  EXPECT_NEAR(s.Position().y, 960.0f - 50.0f, 1e-3f);
  EXPECT_EQ(s.scene.log.Count(eng::LogLevel::Error), 0u);
}

TEST(KVXToggleableContainerTest, TheCanvasGroupFadesWithTheSlideOrJumps) {
  for (bool animate : {true, false}) {
    PanelScene s;
    auto* group = s.panel->GetSceneObject()->AddComponent<eng::CanvasGroup>();
    s.container->fadeCanvasGroup = group;
    s.container->SetVisibility(false, animate, nullptr);
    if (!animate) {
      EXPECT_EQ(group->Alpha(), 0.0f);
      continue;
    }
    EXPECT_EQ(group->Alpha(), 1.0f);
    s.scene.Frames(4);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    s.scene.Frames(6);
    EXPECT_EQ(group->Alpha(), 0.0f);
  }
  // A zero duration counts as not animated.
  PanelScene s;
  s.container->toggleAnimationDuration = 0.0f;
  // No frame is run after this, so the callback and the final place can only come from the call
  // itself, although animate is true.
  s.container->SetVisibility(false, true, s.Note("hidden"));
  EXPECT_EQ(s.calls, std::vector<std::string>{"hidden"});
  EXPECT_NEAR(s.Position().y, 250.0f, 1e-3f);
}

// Callbacks that destroy the panel at once: from the end of its own slide, from its wait,
// and from the interruption by a later call.
TEST(KVXToggleableContainerTest, ACallbackMayDestroyThePanel) {
  // 0 destroys at the end of a hide slide, 1 at the end of a show in place, 2 while a second
  // SetVisibility interrupts the first. Once the callback returns, the container must not touch
  // its own members, as they are gone.
  for (int where = 0; where < 3; ++where) {
    PanelScene s;
    eng::ObjPtr<eng::SceneObject> panel(s.panel->GetSceneObject());
    auto destroy = rt::Delegate<void()>([&] { eng::DestroyImmediate(panel.Get()); });
    if (where == 0) {
      s.container->SetVisibility(false, true, destroy);
      s.scene.Frames(12);
    } else if (where == 1) {
      s.container->SetVisibility(true, true, destroy);
      s.scene.Frames(12);
    } else {
      s.container->SetVisibility(false, true, destroy);
      s.scene.Frames(2);
      // This call runs destroy before its own show gets going, so it has to give up there and its
      // callback is dropped.
      s.container->SetVisibility(true, true, s.Note("shown"));
      s.scene.Frames(12);
      EXPECT_TRUE(s.calls.empty());
    }
    EXPECT_FALSE(panel) << where;
  }
  // Destroyed with a slide pending: the callback is dropped and nothing moves any more.
  PanelScene s;
  s.container->SetVisibility(false, true, s.Note("hidden"));
  s.scene.Frames(2);
  eng::DestroyImmediate(s.panel->GetSceneObject());
  s.scene.Frames(12);
  EXPECT_TRUE(s.calls.empty());
}

}  // namespace
