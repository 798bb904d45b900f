/*
 * Builds small UI trees with UiBuilder and checks the rects, components and links that come back.
 * The fixture gives its tests a 400 × 200 parent, and positions are read as the node's pivot
 * measured from the parent's centre, so anchors and offsets both enter into the expected numbers.
 * The last test leaves the fixture and puts a popup on a 1000 × 2000 overlay canvas, then taps
 * screen points to show that a button reacts at the place its layout gives it.
 */
#include "engine/ui/ui_builder.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

using eng::LayoutRect;
using eng::SceneObject;
using eng::UiAnchors;
using eng::UiBuilder;
using eng::Vector2;

class UiBuilderTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the driver already exists when the
  // parent object is created.
  testing_support::FrameDriver driver;
  // A 400 × 200 parent with its pivot at the centre: its local rect spans (−200, −100) … (200,
  // 100).
  SceneObject* parent =
      ui_test_tree::Centered(nullptr, "Parent", {0, 0}, {400, 200})->GetSceneObject();
};

TEST_F(UiBuilderTest, NodesTakeTheirRectFromOffsetSizeAndAnchorsInTheParent) {
  struct Case {
    const char* name;
    Vector2 at, size;
    UiAnchors anchors;
    // Expected size and local position (the pivot, in the parent's space).
    float w, h, x, y;
  };
  // The expected position is the anchor point in the parent's space plus the offset. The left
  // edge's middle is (−200, 0), so an offset of 80 gives −120; the top right corner (200, 100)
  // moved by (−20, −30) gives (180, 70). With spanned anchors the size is added to the share of
  // the parent: 0.2 of 400 and 0.2 of 200 give 80 × 40, centred 0.3 of the way up, at −100 + 60 =
  // −40. The inset case is 400 − 40 by 200 − 20. In the last row the pivot is the node's own top
  // edge, 10 below the parent's top at 100.
  const Case cases[] = {
      {"centred by default", {30, -20}, {100, 50}, UiAnchors::Centred(), 100, 50, 30, -20},
      {"at the left edge's middle",
       {80, 0},
       {120, 110},
       UiAnchors::Point({0, 0.5f}),
       120,
       110,
       -120,
       0},
      {"at the top right corner", {-20, -30}, {60, 60}, UiAnchors::Point({1, 1}), 60, 60, 180, 70},
      {"over a share of the parent",
       {0, 0},
       {0, 0},
       UiAnchors::Span({0.4f, 0.2f}, {0.6f, 0.4f}),
       80,
       40,
       0,
       -40},
      {"over the parent, inset", {0, 0}, {-40, -20}, UiAnchors::Span(), 360, 180, 0, 0},
      {"pivot at its own top",
       {0, -10},
       {50, 40},
       {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
       50,
       40,
       0,
       90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* node = UiBuilder::Node(parent, "Node", c.at, c.size, c.anchors);
    ASSERT_EQ(node->Parent(), parent);
    LayoutRect* rect = LayoutRect::Of(node);
    // Leaves the test at once on a null rect, because the lines below dereference it.
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->Size().x, c.w, 1e-3f);
    EXPECT_NEAR(rect->Size().y, c.h, 1e-3f);
    EXPECT_NEAR(rect->LocalPosition().x, c.x, 1e-3f);
    EXPECT_NEAR(rect->LocalPosition().y, c.y, 1e-3f);
    EXPECT_EQ(node->Name(), "Node");
  }
}

TEST_F(UiBuilderTest, StretchedNodesAndPanelsCoverTheParentAndFollowItsSize) {
  SceneObject* stretched = UiBuilder::Stretched(parent, "Stretched");
  SceneObject* panel = UiBuilder::Panel(parent, "Panel");
  for (SceneObject* node : {stretched, panel}) {
    SCOPED_TRACE(node->Name());
    EXPECT_NEAR(LayoutRect::Of(node)->Size().x, 400, 1e-3f);
    EXPECT_NEAR(LayoutRect::Of(node)->Size().y, 200, 1e-3f);
    EXPECT_NEAR(LayoutRect::Of(node)->LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(LayoutRect::Of(node)->LocalPosition().y, 0, 1e-3f);
  }
  // The sizes are read back with no driver tick in between, so a panel that caught up with its
  // parent only on the next frame would fail here.
  LayoutRect::Of(parent)->SetSizeDelta({300, 500});
  EXPECT_NEAR(LayoutRect::Of(panel)->Size().x, 300, 1e-3f);
  EXPECT_NEAR(LayoutRect::Of(panel)->Size().y, 500, 1e-3f);
  // Only the panel draws, and so takes touches.
  EXPECT_EQ(stretched->GetComponent<eng::Image>(), nullptr);
  EXPECT_NE(panel->GetComponent<eng::Image>(), nullptr);
  // A root (no parent) is built the same way.
  SceneObject* root = UiBuilder::Panel(nullptr, "Root");
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_NE(root->GetComponent<eng::Image>(), nullptr);
}

TEST_F(UiBuilderTest, TextsChildrenAndButtonsCarryTheirComponentsWherePlaced) {
  eng::Label* text = UiBuilder::Text(parent, "Text", {0, 60}, {300, 40});
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetSceneObject()->Name(), "Text");
  EXPECT_NEAR(LayoutRect::Of(text->GetSceneObject())->Size().x, 300, 1e-3f);
  EXPECT_NEAR(LayoutRect::Of(text->GetSceneObject())->LocalPosition().y, 60, 1e-3f);
  EXPECT_EQ(text->GetSceneObject()->GetComponent<eng::Image>(), nullptr);

  // The anchor is the parent's left edge at −200, so an offset of −150 puts the pivot at −350,
  // outside the parent: the position is not clamped to it.
  eng::Image* picture = UiBuilder::Child<eng::Image>(parent, "Picture", {-150, 0}, {80, 80},
                                                     UiAnchors::Point({0, 0.5f}));
  ASSERT_NE(picture, nullptr);
  EXPECT_NEAR(LayoutRect::Of(picture->GetSceneObject())->LocalPosition().x, -350, 1e-3f);

  eng::Button* button = UiBuilder::Button(parent, "Button", {100, -50}, {120, 60});
  ASSERT_NE(button, nullptr);
  SceneObject* object = button->GetSceneObject();
  EXPECT_EQ(object->Parent(), parent);
  EXPECT_NEAR(LayoutRect::Of(object)->Size().x, 120, 1e-3f);
  EXPECT_NEAR(LayoutRect::Of(object)->LocalPosition().x, 100, 1e-3f);
  EXPECT_NEAR(LayoutRect::Of(object)->LocalPosition().y, -50, 1e-3f);
  eng::Image* image = object->GetComponent<eng::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(button->TargetGraphic(), image);

  // Built switched off, the button is drawn by its image all the same.
  SceneObject* off = UiBuilder::Node(parent, "Off", {0, 0}, {10, 10});
  // The parent is switched off before the button is built, so the link from button to image cannot
  // depend on anything that runs only when an object becomes active.
  off->SetActive(false);
  eng::Button* hidden = UiBuilder::Button(off, "Hidden", {0, 0}, {10, 10});
  EXPECT_EQ(hidden->TargetGraphic(), hidden->GetSceneObject()->GetComponent<eng::Image>());

  SceneObject* plain = eng::SceneObject::Create("Plain", parent);
  // MakeButton turns an existing object into a button: the component lands on that object, not on
  // a child, and the image is added and linked in the same call.
  eng::Button* made = UiBuilder::MakeButton(plain);
  EXPECT_EQ(made->GetSceneObject(), plain);
  EXPECT_NE(plain->GetComponent<eng::Image>(), nullptr);
  EXPECT_EQ(made->TargetGraphic(), plain->GetComponent<eng::Image>());
}

TEST_F(UiBuilderTest, InputFieldsShowTheirTextInAChildOfTheirSize) {
  eng::InputField* field =
      UiBuilder::InputField<eng::InputField>(parent, "Input", {0, 40}, {300, 70});
  ASSERT_NE(field, nullptr);
  SceneObject* object = field->GetSceneObject();
  EXPECT_EQ(object->Name(), "Input");
  EXPECT_NEAR(LayoutRect::Of(object)->LocalPosition().y, 40, 1e-3f);
  EXPECT_NE(object->GetComponent<eng::Image>(), nullptr);
  eng::Label* text = field->TextComponent();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetSceneObject()->Parent(), object);
  EXPECT_EQ(text->GetSceneObject()->Name(), "Text");
  // The text child takes the field's whole 300 × 70, with no margin.
  EXPECT_NEAR(LayoutRect::Of(text->GetSceneObject())->Size().x, 300, 1e-3f);
  EXPECT_NEAR(LayoutRect::Of(text->GetSceneObject())->Size().y, 70, 1e-3f);
  // What the field holds is what its child shows.
  field->SetText("typed");
  EXPECT_EQ(text->Text(), "typed");
}

// A popup built of these blocks reacts where it is drawn: a tap on the button clicks it, one
// beside it lands on the panel behind.
TEST(UiBuilderTapTest, AButtonOnAPanelClicksWhereItIsPlaced) {
  // Both screen sizes get the same values before the canvas is made, so that layout units and tap
  // positions share one scale.
  eng::ScreenSize::Set(1000, 2000);
  eng::Screen::SetSize(1000, 2000);
  eng::Screen::SetDpi(160);
  testing_support::FrameDriver driver;
  ui_test_tree::MakeEventSystem();
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
  SceneObject* popup = UiBuilder::Panel(canvas->GetSceneObject(), "Popup");
  int clicks = 0;
  // The click handler captures the counter by reference, which holds because both taps happen
  // before the counter goes out of scope.
  UiBuilder::Button(
      popup, "Button_Ok", {-400, 900}, {100, 100}, [&] { ++clicks; }, UiAnchors::Point({0.5f, 0}));
  driver.Tick();

  // The button's centre: the popup's bottom middle (500, 0) moved by (−400, 900).
  ui_test_tree::Tap(driver, {100, 900});
  EXPECT_EQ(clicks, 1);
  // The button covers 50 to 150 across and 850 to 950 up, so this point misses it and the count
  // must stay at 1.
  ui_test_tree::Tap(driver, {500, 1000});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
