/*
 * Checks the manager's canvas arithmetic, its drag threshold, the movement tweens it creates and
 * the rules for matching layouts. A scene is built for a screen size, and the manager derives from
 * it the canvas size, scale factor and margins that the assertions read. The margins are static
 * members shared by all scenes, so a scene of the right size has to be built before they are read.
 * The presentation defaults and layout matching are tested on plain values without a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/views/tests/view_test_scene.h"

namespace {

using view_test::Scene;

// A rectangle stretched over the whole canvas.
eng::LayoutRect* view_test_rect(Scene& scene) {
  // Anchoring to opposite corners with a zero size makes both offsets zero, so a later offset is
  // directly the distance by which an edge was moved.
  auto* rect = eng::SceneObject::Create("Fitted", scene.canvas)->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

using KVX::KVXAnchor;
using KVX::KVXLayout;

TEST(KVXUIGeometry, TheCanvasKeepsItsShortSideAt1080Units) {
  struct Case {
    int width, height;
    eng::Vector2 canvas;
    float scale;
  };
  // The scale is the short side over 1080: 1440 / 1080 = 1.3333, which makes 3200 pixels 2400
  // units. In landscape the height is the short side, so 2400 × 1080 keeps a scale of 1.
  for (const Case& c :
       {Case{1080, 2340, {1080, 2340}, 1.0f}, Case{1440, 3200, {1080, 2400}, 1.3333f},
        Case{2400, 1080, {2400, 1080}, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Scene scene(c.width, c.height);
    EXPECT_NEAR(scene.ui->GetCanvasSize().x, c.canvas.x, 0.01f);
    EXPECT_NEAR(scene.ui->GetCanvasSize().y, c.canvas.y, 0.01f);
    EXPECT_NEAR(scene.ui->GetCanvasScaleFactor().x, c.scale, 1e-4f);
    EXPECT_NEAR(scene.ui->GetCanvasScaleFactor().y, c.scale, 1e-4f);
  }
}

TEST(KVXUIGeometry, SafeAreaInsetsAndFittedRectangles) {
  {
    // Scoped so that this scene is gone before the next one sets the same static margins.
    Scene scene(1080, 2340);
    EXPECT_EQ(KVX::KVXUIManager::safeAreaLeftOffset, 0.0f);
    EXPECT_EQ(KVX::KVXUIManager::safeAreaRightOffset, 0.0f);
    EXPECT_EQ(KVX::KVXUIManager::safeAreaTopOffset, 0.0f);
    EXPECT_EQ(KVX::KVXUIManager::safeAreaBottomOffset, 0.0f);
    eng::LayoutRect* fitted = view_test_rect(scene);
    scene.ui->UpdateFullscreenRectTransformToSafeAreaSize(fitted);
    EXPECT_EQ(fitted->OffsetMin(), eng::Vector2(0, 0));
    EXPECT_EQ(fitted->OffsetMax(), eng::Vector2(0, 0));
  }
  // 1440 × 3200 pixels, 1.3333 pixels a unit: a 120-pixel notch and a 60-pixel home bar.
  Scene scene(1440, 3200, eng::Rect(0, 60, 1440, 3020));
  // The notch is 3200 - 60 - 3020 = 120 pixels, or 90 units, and the 60 pixels at the bottom are
  // 45.
  EXPECT_NEAR(KVX::KVXUIManager::safeAreaTopOffset, 90.0f, 1e-3f);
  EXPECT_NEAR(KVX::KVXUIManager::safeAreaBottomOffset, 45.0f, 1e-3f);
  EXPECT_EQ(KVX::KVXUIManager::safeAreaLeftOffset, 0.0f);
  const eng::Rect safe = scene.ui->GetSafeAreaInUISpace();
  EXPECT_NEAR(safe.y, 45.0f, 1e-3f);
  // 3020 pixels divided by 1.3333, which equals the 2400-unit canvas less 90 and 45.
  EXPECT_NEAR(safe.height, 2265.0f, 1e-2f);
  eng::LayoutRect* fitted = view_test_rect(scene);
  scene.ui->UpdateFullscreenRectTransformToSafeAreaSize(fitted);
  EXPECT_NEAR(fitted->OffsetMin().y, 45.0f, 1e-3f);
  // The top edge moves inwards, so its offset is negative.
  EXPECT_NEAR(fitted->OffsetMax().y, -90.0f, 1e-2f);
}

TEST(KVXUIGeometry, TheDragThresholdIsFittedToTheDensityOnce) {
  struct Case {
    float dpi;
    int threshold;
  };
  // The expected values follow 15 × dpi / 240 with a floor of 1. At 360 that is 22.5, which comes
  // out as 22; 8 gives 0.5 and 0 gives nothing, and both end at 1.
  for (const Case& c : {Case{480, 30}, Case{240, 15}, Case{8, 1}, Case{360, 22}, Case{0, 1}}) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(KVX::KVXUIManager::DragThresholdForDpi(c.dpi, 15), c.threshold);
  }

  // On a 480 dpi screen the event system takes the manager's 30 pixels as they are.
  Scene scene(1080, 1920);
  auto* events = eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  scene.ui->eventSystem = events;
  // The event system was attached after the scene was built, so the resize is handled again to
  // pass the threshold on to it.
  scene.ui->HandleScreenResize(1080, 1920);
  EXPECT_EQ(events->PixelDragThreshold(), 30);
  // The effective value equals the one set, so the event system does not scale it by density a
  // second time.
  EXPECT_FLOAT_EQ(events->EffectiveDragThreshold(), 30.0f);
}

// Real touches through the event system: on a 480 dpi screen the manager's 30 pixels part a
// tap on a button inside a scroll view from a drag of the view.
TEST(KVXUIGeometry, TheFittedThresholdPartsATapFromADrag) {
  Scene scene(1080, 1920);
  eng::EventSystem* events = ui_test_tree::MakeEventSystem();
  scene.ui->eventSystem = events;
  scene.ui->HandleScreenResize(1080, 1920);
  eng::Canvas* overlay = ui_test_tree::OverlayCanvas("Overlay");
  eng::LayoutRect* view = ui_test_tree::Rect(overlay->GetSceneObject(), "Scroll", {0, 0}, {0, 0},
                                             {0.5f, 0.5f}, {540, 960}, {800, 1600});
  view->GetSceneObject()->AddComponent<eng::Image>();
  auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
  // At 4000 units the content is taller than the 1600-unit view, which leaves it room to scroll.
  eng::LayoutRect* content = ui_test_tree::Rect(view->GetSceneObject(), "Content", {0, 1}, {1, 1},
                                                {0.5f, 1}, {0, 0}, {0, 4000});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  eng::LayoutRect* item = ui_test_tree::Rect(content->GetSceneObject(), "Item", {0, 0}, {0, 0},
                                             {0.5f, 0.5f}, {0, 0}, {400, 200});
  // Puts the button where the touches below begin.
  item->SetPosition(eng::Vector3(540, 1200, 0));
  item->GetSceneObject()->AddComponent<eng::Image>();
  int clicks = 0;
  item->GetSceneObject()->AddComponent<eng::Button>()->OnClick().AddListener(
      [&clicks] { ++clicks; });

  struct Case {
    float move;
    int clicks;
  };
  // 29 pixels stay under the threshold of 30 and still click, while 31 become a drag and do not.
  // The last case shows that a plain tap clicks again after a drag.
  for (const Case& c : {Case{29, 1}, Case{31, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.move);
    // A drag moves the content and the button with it, so the view is stopped and put back;
    // otherwise the next touch could miss the button.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 0});
    clicks = 0;
    ui_test_tree::Drag(scene.driver, {540, 1200}, {540, 1200 + c.move}, 2);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(KVXUIGeometry, CanvasPositionsOfAnchors) {
  Scene scene(1080, 1920);
  struct Case {
    KVXAnchor anchor;
    eng::Vector2 expected;
  };
  const eng::Vector2 offset(10, 20);
  // The offset pushes outwards from the anchored edge, and an axis without an anchor ignores it.
  // Bottom gives -960 - 20 = -980 and keeps x at 0; the combined value 18 lands top left at -540 -
  // 10 and 960 + 20.
  for (const Case& c : {Case{KVXAnchor::Center, {0, 0}}, Case{KVXAnchor::Bottom, {0, -980}},
                        Case{KVXAnchor::Top, {0, 980}}, Case{KVXAnchor::Right, {550, 0}},
                        Case{static_cast<KVXAnchor>(18), {-550, 980}}}) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    EXPECT_EQ(scene.ui->GetCanvasPosition(c.anchor, offset), c.expected);
  }
  EXPECT_EQ(scene.ui->GetCanvasPosition(KVXAnchor::Left | KVXAnchor::Top), eng::Vector2(-540, 960));
}

TEST(KVXUIGeometry, ConversionsBetweenWorldUIAndScreen) {
  Scene scene(1080, 1920);
  auto* cameraObject = eng::SceneObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10);
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  // The top edge of the view is the top of the canvas, 960 units above its centre.
  EXPECT_NEAR(scene.ui->WorldToUISpace({0, 10, 0}, camera).y, 960.0f, 1e-2f);
  // The canvas scale is 1 on this screen, so units and pixels coincide.
  EXPECT_EQ(scene.ui->UIToScreenSpace({540, 960}), eng::Vector2(540, 960));
}

TEST(KVXPresentationParams, DefaultsAndConstructors) {
  const KVX::KVXPresentationParams params;
  const KVX::KVXPresentationParameter present = params.presentParameters();
  EXPECT_EQ(present.fromDirection, KVXAnchor::Bottom);
  EXPECT_EQ(present.toDirection, KVXAnchor::Center);
  EXPECT_FLOAT_EQ(present.GetDuration(), 0.2f);
  EXPECT_EQ(present.tweenEasing, KVX::KVXTweenerBase::TweenEasing::Linear);
  // Dismissing runs the default presentation backwards, from the centre to the bottom.
  EXPECT_EQ(params.dismissParameters().fromDirection, KVXAnchor::Center);
  EXPECT_EQ(params.dismissParameters().toDirection, KVXAnchor::Bottom);

  // A clip-type parameter without a clip lasts its slide duration.
  const KVX::KVXPresentationParameter clip(nullptr, KVX::KVXTweenerBase::TweenEasing::CubeIn);
  EXPECT_EQ(clip.animationType, KVX::KVXPresentationParameter::AnimationType::AnimationClip);
  EXPECT_FLOAT_EQ(clip.GetDuration(), 0.2f);
}

TEST(KVXPresentationParams, AMovementFromCurrentValuesStartsWhereTheViewStands) {
  Scene scene(1080, 1920);
  view_test::TestView* view = scene.MakeView("View");
  // Moved away from its resting place so that the two starting points below can be told apart.
  view->GetTransform()->SetLocalPosition({0, -300, 0});
  const KVX::KVXPresentationParameter present = view->params->presentParameters();
  auto fromEdge = std::dynamic_pointer_cast<KVX::Animations::KVXPositionTweener>(
      scene.ui->CreateTweener(view, present, false, nullptr));
  auto fromHere = std::dynamic_pointer_cast<KVX::Animations::KVXPositionTweener>(
      scene.ui->CreateTweener(view, present, true, nullptr));
  // The casts give null for a tweener of another type, so this has to hold before the pointers are
  // used.
  ASSERT_TRUE(fromEdge && fromHere);
  // Starts 600 units beyond the canvas's bottom edge at -960, ignoring where the view stands.
  EXPECT_EQ(fromEdge->from(), eng::Vector3(0, -960 - 600, 0));
  EXPECT_EQ(fromHere->from(), eng::Vector3(0, -300, 0));
  EXPECT_EQ(fromHere->to(), eng::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(fromHere->duration(), 0.2f);
  // Creating the tweener does not start it.
  EXPECT_FALSE(fromHere->tweenStarted());
}

TEST(KVXLayout, PartsMatchBySharedFlagsOrAny) {
  using D = KVXLayout::LayoutDevices;
  using O = KVXLayout::LayoutOrientations;
  using A = KVXLayout::LayoutAspectRatios;
  EXPECT_TRUE(KVXLayout::IsMatch(D::Any, D::Tablet));
  EXPECT_TRUE(KVXLayout::IsMatch(D::Phone, D::Any));
  // The value 3 holds both orientation flags, so it shares one with either of them.
  EXPECT_TRUE(KVXLayout::IsMatch(static_cast<O>(3), O::Portrait));
  EXPECT_TRUE(KVXLayout::IsMatch(static_cast<O>(3), O::Landscape));
  EXPECT_FALSE(KVXLayout::IsMatch(D::Phone, D::Tablet));
  // Zero has no flag to share and is not treated as Any.
  EXPECT_FALSE(KVXLayout::IsMatch(static_cast<A>(0), A::FourThree));

  const KVXLayout any;
  const KVXLayout phonePortrait(D::Phone, O::Portrait, A::SixteenNine);
  const KVXLayout tablet(D::Tablet, O::Any, A::Any);
  EXPECT_TRUE(KVXLayout::IsMatch(&any, &phonePortrait));
  // The parts have to match together: orientation and aspect ratio are Any here, but tablet
  // against phone fails the whole layout.
  EXPECT_FALSE(KVXLayout::IsMatch(&tablet, &phonePortrait));
  // A null layout matches nothing, not even one that accepts anything.
  EXPECT_FALSE(KVXLayout::IsMatch(nullptr, &any));
  EXPECT_TRUE(phonePortrait.IsOrientationMatch(O::Portrait));
  EXPECT_FALSE(phonePortrait.IsAspectRatioMatch(A::FourThree));
}

}  // namespace
