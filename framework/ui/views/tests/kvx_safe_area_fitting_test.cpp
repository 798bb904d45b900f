/*
 * Builds panels on a canvas whose screen has unusable strips at its top and bottom and checks how
 * components shift offsets or padding by those strips. Most tests start from the notched scene,
 * create an object that is still inactive, configure it and then wake it, so the component's first
 * adjustment already sees its settings. Later adjustments are provoked by triggering the manager's
 * layout event or by toggling the component. The last test needs no canvas: it sets the screen
 * size and asks the debug insets directly for their rectangle.
 */
#include "framework/ui/views/kvx_safe_area_fitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/layout_group.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/views/tests/view_test_scene.h"

namespace {

using KVX::KVXSafeAreaOffset;
using KVX::KVXSafeAreaPadding;
using view_test::Scene;

// 1440 × 3200 pixels at 1.3333 pixels a unit: a 90-unit top margin and a 45-unit bottom one.
Scene NotchedScene() {
  // The area starts 60 pixels up and ends at 3080, which leaves 120 pixels above it. Divided by
  // 1.3333 these become the 45 and 90 units that the tests expect.
  return Scene(1440, 3200, eng::Rect(0, 60, 1440, 3020));
}

// The returned rectangle's object is still inactive, so a caller has to add its component and
// activate it, as AddOffset does.
eng::LayoutRect* AddRect(Scene& scene, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                         eng::Vector2 size, eng::Vector2 offsetMin = {0, 0},
                         eng::Vector2 offsetMax = {0, 0}) {
  auto* object = eng::SceneObject::Create("Panel", scene.canvas);
  object->SetActive(false);  // configured before it wakes, as loaded from a scene
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout(anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, size);
  // Offsets that are both zero are not written, so the size passed to SetLayout stands. With
  // centre anchors, (-50, -50) and (50, 50) make a 100 × 100 rectangle.
  if (offsetMin != eng::Vector2(0, 0) || offsetMax != eng::Vector2(0, 0)) {
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
  }
  return rect;
}

// Expects an inactive object. The fields are set before activation, and the tests read the offsets
// right afterwards without running a frame.
KVXSafeAreaOffset* AddOffset(eng::LayoutRect* rect, int options, int invert = 0,
                             bool overlap = false) {
  auto* offset = rect->GetSceneObject()->AddComponent<KVXSafeAreaOffset>();
  offset->offsetOptions = options;
  offset->invertOffset = invert;
  offset->useOverlapMode = overlap;
  rect->GetSceneObject()->SetActive(true);
  return offset;
}

TEST(KVXSafeAreaOffset, MovesTheNamedEdgesByTheMargins) {
  struct Case {
    const char* name;
    int options, invert;
    eng::Vector2 offsetMin, offsetMax;
  };
  using O = KVXSafeAreaOffset;
  // An inward move raises offsetMin.y and lowers offsetMax.y; inverting an edge flips its sign.
  // The "none" case shows that an invert flag has no effect on an edge missing from the options.
  for (const Case& c : {Case{"top", O::Top, 0, {0, 0}, {0, -90}},
                        Case{"top inverted", O::Top, O::Top, {0, 0}, {0, 90}},
                        Case{"top and bottom", O::Top | O::Bottom, 0, {0, 45}, {0, -90}},
                        Case{"bottom inverted", O::Top | O::Bottom, O::Bottom, {0, -45}, {0, -90}},
                        Case{"none", 0, O::Top, {0, 0}, {0, 0}}}) {
    SCOPED_TRACE(c.name);
    Scene scene = NotchedScene();
    eng::LayoutRect* rect = AddRect(scene, {0, 0}, {1, 1}, {0, 0});
    AddOffset(rect, c.options, c.invert);
    EXPECT_NEAR(rect->OffsetMin().x, c.offsetMin.x, 1e-2f);
    EXPECT_NEAR(rect->OffsetMin().y, c.offsetMin.y, 1e-2f);
    EXPECT_NEAR(rect->OffsetMax().x, c.offsetMax.x, 1e-2f);
    EXPECT_NEAR(rect->OffsetMax().y, c.offsetMax.y, 1e-2f);
  }
}

TEST(KVXSafeAreaOffset, OverlapModeMovesOnlyWhatReachesIntoAMargin) {
  Scene scene = NotchedScene();
  // Anchored at the centre: wholly inside the safe area.
  eng::LayoutRect* inside =
      AddRect(scene, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-50, -50}, {50, 50});
  // On the 2400-unit-high canvas this rectangle spans 1150 to 1250, well between the margins at 45
  // and 2310, so both named edges stay put.
  AddOffset(inside, KVXSafeAreaOffset::Top | KVXSafeAreaOffset::Bottom, 0, true);
  EXPECT_EQ(inside->OffsetMin(), eng::Vector2(-50, -50));
  EXPECT_EQ(inside->OffsetMax(), eng::Vector2(50, 50));
  // Stretched over the canvas: its top reaches 90 units into the notch.
  eng::LayoutRect* full = AddRect(scene, {0, 0}, {1, 1}, {0, 0});
  AddOffset(full, KVXSafeAreaOffset::Top, 0, true);
  EXPECT_NEAR(full->OffsetMax().y, -90.0f, 1e-2f);
  // The rectangle reaches into the bottom margin too, but that edge is not among the options.
  EXPECT_NEAR(full->OffsetMin().y, 0.0f, 1e-2f);
}

TEST(KVXSafeAreaOffset, DisablingRestoresTheStartOffsetsAndStopsFollowing) {
  Scene scene = NotchedScene();
  eng::LayoutRect* rect = AddRect(scene, {0, 0}, {1, 1}, {0, 0}, {10, 20}, {-30, -40});
  KVXSafeAreaOffset* offset = AddOffset(rect, KVXSafeAreaOffset::Top | KVXSafeAreaOffset::Bottom);
  // The margins add to the offsets the rectangle started with: 20 + 45 = 65 below and -40 - 90 =
  // -130 above.
  EXPECT_NEAR(rect->OffsetMin().y, 65.0f, 1e-2f);
  EXPECT_NEAR(rect->OffsetMax().y, -130.0f, 1e-2f);
  EXPECT_NEAR(rect->OffsetMin().x, 10.0f, 1e-2f);
  offset->SetEnabled(false);
  EXPECT_EQ(rect->OffsetMin(), eng::Vector2(10, 20));
  EXPECT_EQ(rect->OffsetMax(), eng::Vector2(-30, -40));
  // A layout change while the component is disabled must not bring the margins back.
  scene.ui->onLayoutChanged.Trigger(KVX::KVXUIManager::currentLayout);
  EXPECT_EQ(rect->OffsetMax(), eng::Vector2(-30, -40));
  // Enabled again it follows layout changes; once destroyed it is no longer called.
  offset->SetEnabled(true);
  // Overwriting the offset shows what the handler starts from: -130 is the remembered -40 less 90,
  // whereas starting from the current 0 would give -90.
  rect->SetOffsetMax({0, 0});
  scene.ui->onLayoutChanged.Trigger(KVX::KVXUIManager::currentLayout);
  EXPECT_NEAR(rect->OffsetMax().y, -130.0f, 1e-2f);
  eng::DestroyImmediate(offset);
  // Nothing is asserted afterwards; the trigger just has to return without reaching the destroyed
  // component.
  scene.ui->onLayoutChanged.Trigger(KVX::KVXUIManager::currentLayout);
}

TEST(KVXSafeAreaPadding, AddsRoundedMarginsToTheGroupPaddingAndRestoresIt) {
  Scene scene = NotchedScene();
  auto* object = eng::SceneObject::Create("List", scene.canvas);
  object->SetActive(false);
  object->AddComponent<eng::LayoutRect>();
  auto* group = object->AddComponent<eng::VerticalLayoutGroup>();
  group->SetPadding({5, 6, 7, 8});
  auto* padding = object->AddComponent<KVXSafeAreaPadding>();
  padding->paddingOptions =
      KVXSafeAreaPadding::Top | KVXSafeAreaPadding::Bottom | KVXSafeAreaPadding::Left;
  padding->invertPadding = KVXSafeAreaPadding::Bottom;
  object->SetActive(true);
  // Left is among the options, but its margin is zero here, so 5 stays.
  EXPECT_EQ(group->Padding().left, 5);
  EXPECT_EQ(group->Padding().right, 6);
  EXPECT_EQ(group->Padding().top, 7 + 90);
  // Inverting subtracts the margin, and the result, -37, is kept although it is negative.
  EXPECT_EQ(group->Padding().bottom, 8 - 45);
  padding->SetEnabled(false);
  EXPECT_EQ(group->Padding().top, 7);
  EXPECT_EQ(group->Padding().bottom, 8);
}

TEST(KVXSafeAreaPadding, WithoutALayoutGroupLogsOnceAndChangesNothing) {
  std::vector<std::string> errors;
  rt::Delegate<void(const std::string&)> listener(
      [&errors](const std::string& t) { errors.push_back(t); });
  KVX::KVXLogger::onErrorLogged() += listener;
  {
    // The scene ends inside this block, before the listener is removed, so an error logged during
    // teardown would be caught as well.
    Scene scene = NotchedScene();
    auto* object = eng::SceneObject::Create("Bare", scene.canvas);
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({100, 100});
    auto* padding = object->AddComponent<KVXSafeAreaPadding>();
    padding->paddingOptions = KVXSafeAreaPadding::Top;
    // The layout change and the disabling and enabling each give the component another chance to
    // log. Comparing the whole list below makes a second message fail the test.
    scene.ui->onLayoutChanged.Trigger(KVX::KVXUIManager::currentLayout);
    padding->SetEnabled(false);
    padding->SetEnabled(true);
    EXPECT_EQ(rect->SizeDelta(), eng::Vector2(100, 100));
    EXPECT_EQ(rect->OffsetMax(), eng::Vector2(50, 50));
  }
  KVX::KVXLogger::onErrorLogged() -= listener;
  EXPECT_EQ(errors,
            std::vector<std::string>{
                "[VQError] No layout group attached to object Bare, unable to adjust padding"});
}

TEST(KVXDebugSafeAreaInsets, SimulatedSafeAreaFollowsTheOrientation) {
  KVX::KVXDebugSafeAreaInsets insets;
  insets.portraitTop = 0.05f;
  insets.portraitBottom = 0.02f;
  insets.landscapeLeft = 0.1f;
  insets.landscapeRight = 0.05f;
  eng::Screen::SetSize(1000, 2000);
  EXPECT_EQ(insets.GetCurrSafeAreaRect(), eng::Rect(0, 0, 1000, 2000));  // not enabled
  insets.enabled = true;
  const eng::Rect portrait = insets.GetCurrSafeAreaRect();
  EXPECT_NEAR(portrait.x, 0.0f, 1e-3f);
  // The bottom inset is 0.02 × 2000 = 40 and the top one 0.05 × 2000 = 100, leaving a height of
  // 1860.
  EXPECT_NEAR(portrait.y, 40.0f, 1e-3f);
  EXPECT_NEAR(portrait.width, 1000.0f, 1e-3f);
  EXPECT_NEAR(portrait.height, 1860.0f, 1e-3f);
  eng::Screen::SetSize(2000, 1000);
  const eng::Rect landscape = insets.GetCurrSafeAreaRect();
  // The same object now uses its landscape fractions: 0.1 × 2000 = 200 on the left and 0.05 × 2000
  // = 100 on the right leave a width of 1700.
  EXPECT_NEAR(landscape.x, 200.0f, 1e-3f);
  EXPECT_NEAR(landscape.y, 0.0f, 1e-3f);
  EXPECT_NEAR(landscape.width, 1700.0f, 1e-3f);
  EXPECT_NEAR(landscape.height, 1000.0f, 1e-3f);
}

}  // namespace
