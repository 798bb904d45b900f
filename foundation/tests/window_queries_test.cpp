// The window stack's broadcasts and queries over all layers (refresh, open popups), the
// outermost corners of a hierarchy, and the safe-area controller under a letterboxed UI
// camera.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/math/rect.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "foundation/tests/window_stack_fixture.h"
#include "foundation/ui/extension_ui.h"
#include "foundation/ui/resolution_manager.h"

namespace {

using namespace foundation_window_stack;
using Log = std::vector<std::string>;

// A layer the root asset does not define: registered after 0, 1, 2 and 100 although its
// value is lower than 100.
constexpr auto kLateLayer = static_cast<eUILayer>(5);

Log Only(const Log& log, const std::string& call) {
  Log out;
  for (const std::string& entry : log) {
    const auto dot = entry.find('.');
    if (entry.substr(dot + 1) == call) out.push_back(entry.substr(0, dot));
  }
  return out;
}

Log Labels(const std::vector<UIBase*>& windows) {
  Log out;
  for (UIBase* window : windows) out.push_back(dynamic_cast<TestWindow*>(window)->Label());
  return out;
}

class WindowQueriesTest : public WindowStackTest {
 protected:
  // A on BASE below B, D on DEPTH_1, S on SYSTEM, then L on the late layer.
  void OpenFive() {
    a_ = Open("A");
    b_ = Open("B");
    d_ = Open("D", {}, eUILayer::DEPTH_1);
    s_ = Open("S", {}, eUILayer::SYSTEM);
    l_ = Open("L", {}, kLateLayer);
  }
  TestWindow *a_ = nullptr, *b_ = nullptr, *d_ = nullptr, *s_ = nullptr, *l_ = nullptr;
};

TEST_F(WindowQueriesTest, RefreshReachesEveryOpenWindowLayersInRegistrationOrderBottomUp) {
  OpenFive();
  ASSERT_EQ(Manager().Layers(),
            (std::vector<eUILayer>{eUILayer::BASE, eUILayer::DEPTH_1, eUILayer::DEPTH_2,
                                   eUILayer::SYSTEM, kLateLayer}));
  log_.clear();
  Manager().OnRefresh();
  EXPECT_EQ(Only(log_, "OnRefresh"), (Log{"A", "B", "D", "S", "L"}));

  // A window inserted at the bottom comes first; a closed one gets nothing.
  InsertAt(0, "Z");
  Manager().Remove(d_);
  log_.clear();
  Manager().OnRefresh();
  EXPECT_EQ(Only(log_, "OnRefresh"), (Log{"Z", "A", "B", "S", "L"}));
  EXPECT_EQ(log_.size(), 5u);  // nothing but the refresh calls
}

// The walk goes by index over the live stacks, upward: a window opened meanwhile above the
// walk is reached, the one moving into a closed window's place is not; windows and the
// manager destroyed from inside leave the walk sound.
TEST_F(WindowQueriesTest, WindowsChangingTheStackDuringRefreshLeaveTheWalkSound) {
  struct Case {
    const char* name;
    std::function<void(TestWindow&)> onRefreshOfA;
    Log refreshed;
  };
  const Case cases[] = {
      {"A closes itself", [](TestWindow& w) { w.Remove(); }, {"A", "D", "S", "L"}},
      {"A destroys its own window",
       [](TestWindow& w) { eng::DestroyImmediate(w.GetSceneObject()); },
       {"A", "B", "D", "S", "L"}},
      {"A opens a window over B",
       [this](TestWindow&) {
         const UIParams params = Params("N", {});
         Manager().Add<TestWindow>("g-window", eUILayer::BASE, &params);
       },
       {"A", "B", "N", "D", "S", "L"}},
      {"A destroys the manager",
       [this](TestWindow&) { eng::DestroyImmediate(Manager().GetSceneObject()); },
       {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFive();
    a_->onRefresh = c.onRefreshOfA;
    log_.clear();
    Manager().OnRefresh();
    EXPECT_EQ(Only(log_, "OnRefresh"), c.refreshed);
    driver_.Tick();
    if (!UIManager::IsValidInstance()) return;  // the manager's case is last
    // What is left is alive and closes normally.
    Manager().OnRefresh();
    Manager().Clear(true);
    EXPECT_EQ(Manager().GetLastUIBase(), nullptr);
  }
}

TEST_F(WindowQueriesTest, OpenPopupsAreListedLayersInRegistrationOrderEachBottomUp) {
  EXPECT_FALSE(Manager().IsOpenedPopup());
  EXPECT_TRUE(Manager().GetOpenedPopup().empty());
  Open("Full");
  Open("Late", {}, kLateLayer);
  EXPECT_FALSE(Manager().IsOpenedPopup());  // full-screen windows only
  EXPECT_TRUE(Manager().GetOpenedPopup().empty());

  Open("P1", {.popup = true});
  TestWindow* p2 = Open("P2", {.popup = true}, eUILayer::SYSTEM);
  TestWindow* p3 = Open("P3", {.popup = true}, kLateLayer);
  Open("P4", {.popup = true, .ignore = true});
  Open("P5", {.popup = true}, eUILayer::DEPTH_1);
  InsertAt(0, "P0", {.popup = true});
  EXPECT_TRUE(Manager().IsOpenedPopup());
  EXPECT_EQ(Labels(Manager().GetOpenedPopup()), (Log{"P0", "P1", "P4", "P5", "P2", "P3"}));

  Manager().Remove(p2);
  eng::DestroyImmediate(p3->GetSceneObject());  // gone without a close
  EXPECT_EQ(Labels(Manager().GetOpenedPopup()), (Log{"P0", "P1", "P4", "P5"}));

  for (UIBase* popup : Manager().GetOpenedPopup()) Manager().Remove(popup);
  EXPECT_FALSE(Manager().IsOpenedPopup());
  EXPECT_TRUE(Manager().GetOpenedPopup().empty());
  EXPECT_EQ(Manager().GetUIStackCount(eUILayer::BASE), 1);  // the full-screen window stays
}

// A parent at world (500, 500), 200 × 100, pivot at its centre; below it a child 300 × 50
// and a grandchild 100 × 300, both centred on it, and an inactive child larger than all.
TEST_F(WindowQueriesTest, MaxCornersAreTheOutermostCornersOfTheActiveHierarchy) {
  auto make = [](const char* name, eng::SceneObject* parent, eng::Vector2 size) {
    auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta(size);
    return rect;
  };
  eng::LayoutRect* parent = make("Parent", nullptr, {200, 100});
  parent->SetPosition({500, 500, 0});
  EXPECT_EQ(Manager().GetMaxRectTransformCorners(parent),
            parent->WorldCorners());  // alone: its own

  eng::LayoutRect* wide = make("Wide", parent->GetSceneObject(), {300, 50});
  eng::LayoutRect* tall = make("Tall", wide->GetSceneObject(), {100, 300});
  tall->SetLocalPosition({0, 0, 7});  // the last rectangle's z is kept
  make("Hidden", parent->GetSceneObject(), {1000, 1000})->GetSceneObject()->SetActive(false);

  const std::array<eng::Vector3, 4> expected{eng::Vector3(350, 350, 7), eng::Vector3(350, 650, 7),
                                             eng::Vector3(650, 650, 7), eng::Vector3(650, 350, 7)};
  EXPECT_EQ(Manager().GetMaxRectTransformCorners(parent), expected);

  // Corners nearer to the parent's position than those found so far change nothing.
  make("Inner", tall->GetSceneObject(), {10, 10});  // at z 7 with its parent
  EXPECT_EQ(Manager().GetMaxRectTransformCorners(parent), expected);
  EXPECT_EQ(Manager().GetMaxRectTransformCorners(nullptr), (std::array<eng::Vector3, 4>{}));
}

// A full-screen window on the 1080 × 1920 screen canvas has its lower-left corner at the
// world origin; that corner is a found corner like any other.
TEST_F(WindowQueriesTest, MaxCornersOfAFullScreenWindowKeepItsCornerAtTheOrigin) {
  TestWindow* window = Open("Full");
  eng::Canvas::ForceUpdateCanvases();
  eng::LayoutRect* rect = eng::LayoutRect::Of(window->GetSceneObject());
  ASSERT_EQ(rect->WorldCorners()[0], eng::Vector3(0, 0, 0));
  auto* button =
      eng::SceneObject::Create("Button", window->GetSceneObject())->AddComponent<eng::LayoutRect>();
  button->SetSizeDelta({100, 100});
  button->SetPosition({600, 1000, 0});
  EXPECT_EQ(Manager().GetMaxRectTransformCorners(rect),
            rect->WorldCorners());  // the button lies inside

  button->SetPosition({-40, 1000, 0});  // 90 past the left edge
  const std::array<eng::Vector3, 4> expected{eng::Vector3(-90, 0, 0), eng::Vector3(-90, 1920, 0),
                                             eng::Vector3(1080, 1920, 0), eng::Vector3(1080, 0, 0)};
  EXPECT_EQ(Manager().GetMaxRectTransformCorners(rect), expected);
}

// The screen is 1080 × 1920; a letterboxed UI camera draws on 90 % of its height (1728 px).
TEST_F(WindowQueriesTest, ASafeAreaTallerThanALetterboxedUiCameraLeavesTheAnchorsAsTheyAre) {
  using Corvel::UI::Component::UISafeAreaController;
  eng::Camera* camera = Manager().UICamera();
  ASSERT_NE(camera, nullptr);
  eng::Screen::SetSafeArea(eng::Rect(0, 60, 1080, 1800));
  auto* panel = eng::SceneObject::Create("Panel")->AddComponent<eng::LayoutRect>();
  panel->SetAnchorMin({0.1f, 0});
  panel->SetAnchorMax({0.9f, 1});
  auto* controller = panel->GetSceneObject()->AddComponent<UISafeAreaController>();
  // The camera covers the screen: the safe area applies.
  EXPECT_EQ(panel->AnchorMin(), eng::Vector2(0.1f, 60.0f / 1920));
  EXPECT_EQ(panel->AnchorMax(), eng::Vector2(0.9f, 1860.0f / 1920));

  camera->SetViewportRect(eng::Rect(0, 0.05f, 1, 0.9f));
  ASSERT_NEAR(camera->PixelRect().height, 1728, 1e-3f);
  struct Case {
    eng::Rect safe;
    eng::Vector2 min, max;
  };
  const Case cases[] = {
      {eng::Rect(0, 0, 1080, 1920), {0.1f, 60.0f / 1920}, {0.9f, 1860.0f / 1920}},  // taller: kept
      {eng::Rect(0, 100, 1080, 1729), {0.1f, 60.0f / 1920}, {0.9f, 1860.0f / 1920}},
      {eng::Rect(0, 96, 1080, 1728), {0.1f, 0.05f}, {0.9f, 0.95f}},  // as tall: applies
      {eng::Rect(0, 0, 1080, 1920), {0.1f, 0.05f}, {0.9f, 0.95f}},   // kept again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.safe.height);
    eng::Screen::SetSafeArea(c.safe);
    controller->OnResolution();
    EXPECT_EQ(panel->AnchorMin(), c.min);
    EXPECT_EQ(panel->AnchorMax(), c.max);
  }
  // Disabled and enabled again under the letterbox: still kept.
  panel->GetSceneObject()->SetActive(false);
  panel->GetSceneObject()->SetActive(true);
  EXPECT_EQ(panel->AnchorMin(), eng::Vector2(0.1f, 0.05f));
  camera->SetViewportRect(eng::Rect(0, 0, 1, 1));
  controller->OnResolution();  // the whole screen again: the whole safe area
  EXPECT_EQ(panel->AnchorMin(), eng::Vector2(0.1f, 0));
  EXPECT_EQ(panel->AnchorMax(), eng::Vector2(0.9f, 1));
}

TEST_F(WindowQueriesTest, ALayerCanvasRectangleIsMeasuredThroughTheCameraThatDrawsItsCanvas) {
  using UI::Runtime::Common::ExtensionUI;
  eng::Canvas* canvas = Manager().GetCanvas(eUILayer::BASE);
  ASSERT_NE(canvas, nullptr);
  auto* rect =
      eng::SceneObject::Create("Rect", canvas->GetSceneObject())->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {0, 0}, {0, 0}, {100, 200}, {600, 800});
  const float width = static_cast<float>(eng::Screen::width());
  const float height = static_cast<float>(eng::Screen::height());
  struct Case {
    const char* name;
    eng::RenderMode mode;
  };
  // An overlay canvas's world is the screen's pixels; a camera canvas is drawn by the UI camera.
  for (const Case& c : {Case{"overlay", eng::RenderMode::ScreenSpaceOverlay},
                        Case{"camera", eng::RenderMode::ScreenSpaceCamera}}) {
    SCOPED_TRACE(c.name);
    canvas->SetRenderMode(c.mode);
    eng::Camera* camera = Manager().UICamera();
    ASSERT_NE(camera, nullptr);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    eng::Canvas::ForceUpdateCanvases();
    const auto screen = ExtensionUI::GetScreenPosition(rect);
    EXPECT_NEAR(screen[0].x, 100, 0.01f);
    EXPECT_NEAR(screen[0].y, 200, 0.01f);
    EXPECT_NEAR(screen[2].x, 700, 0.01f);
    EXPECT_NEAR(screen[2].y, 1000, 0.01f);
    // The canvas's edges minus the rectangle's, in canvas units: left, right, up, bottom.
    const auto diff = ExtensionUI::GetDiffSize(rect, canvas->GetLayoutRect());
    EXPECT_NEAR(diff[0], -100, 0.01f);
    EXPECT_NEAR(diff[1], width - 700, 0.01f);
    EXPECT_NEAR(diff[2], height - 1000, 0.01f);
    EXPECT_NEAR(diff[3], -200, 0.01f);
  }
}

}  // namespace
