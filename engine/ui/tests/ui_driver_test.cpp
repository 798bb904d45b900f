/*
 * Runs UiDriver against a popup with an Ok button, a text receiver and a cover that can be
 * switched on, and checks finding, tapping, typing, swiping, going back and dumping. SetUp places
 * everything on a 1000 × 2000 screen, so the rects and link points can be worked out by hand. The
 * link tests use the driver only to reach the Ok caption and its screen rect, then query
 * TextUtility directly.
 */
#include "testing/ui_driver.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "engine/ui/text_receiver.h"
#include "engine/ui/text_utility.h"
#include "testing/frame_driver.h"

namespace {

// A bare text receiver that keeps the last value it was given, so a test can read what TypeText
// delivered.
class Field : public eng::Cloneable<Field>, public eng::ITextReceiver {
 public:
  std::string text;
  void ReceiveText(const std::string& value) override { text = value; }
};

// Closes its popup on the back key.
class BackCloser : public eng::Cloneable<BackCloser> {
 protected:
  void Update() override {
    // The key is polled in Update, so the popup closes only if a frame runs during the press; the
    // test ticks none itself and relies on PressBack for it.
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) GetSceneObject()->SetActive(false);
  }
};

class UiDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    // Stretched over the canvas and shrunk by 200 × 400, the popup is 800 × 1600 with its
    // lower-left corner at (100, 200).
    popup = ui_test_tree::Rect(canvas->GetSceneObject(), "Popup", {0, 0}, {1, 1}, {0.5f, 0.5f},
                               {0, 0}, {-200, -400});
    popup->GetSceneObject()->AddComponent<BackCloser>();
    // Ok hangs from the popup's bottom middle by its own bottom middle: x is 500 − 150 = 350 and y
    // is 200 + 100 = 300.
    eng::LayoutRect* ok = ui_test_tree::Rect(popup->GetSceneObject(), "Ok", {0.5f, 0}, {0.5f, 0},
                                             {0.5f, 0}, {0, 100}, {300, 120});
    ok->GetSceneObject()->AddComponent<eng::Image>();
    ok->GetSceneObject()->AddComponent<eng::Button>()->OnClick().AddListener([this] { ++clicks; });
    eng::LayoutRect* caption = ui_test_tree::Stretched(ok->GetSceneObject(), "Caption");
    caption->GetSceneObject()->AddComponent<eng::Label>()->SetText("OK");
    eng::LayoutRect* name =
        ui_test_tree::Centered(popup->GetSceneObject(), "Name", {0, 300}, {400, 80});
    name->GetSceneObject()->AddComponent<Field>();
    // The cover's centre is 360 above the screen's bottom, the height of Ok's centre (300 + 60).
    // It is a later child of the canvas than the popup and so lies in front of it.
    cover =
        ui_test_tree::Centered(canvas->GetSceneObject(), "Cover", {0, -1000 + 360}, {1000, 100});
    cover->GetSceneObject()->AddComponent<eng::Image>();
    cover->GetSceneObject()->SetActive(false);
  }

  // Must stay declared before the UI driver, which is constructed from it.
  testing_support::FrameDriver frames;
  testing_support::UiDriver ui{frames};
  eng::LayoutRect* popup = nullptr;
  eng::LayoutRect* cover = nullptr;
  int clicks = 0;
};

TEST_F(UiDriverTest, FindsTapsTypesAndGoesBack) {
  ASSERT_NE(ui.Find("Canvas/Popup/Ok"), nullptr);
  EXPECT_EQ(ui.Find("Ok"), ui.Find("Canvas/Popup/Ok"));
  EXPECT_EQ(ui.Find("Nope"), nullptr);
  eng::Rect ok = ui.ScreenRect(*ui.Find("Ok"));
  EXPECT_FLOAT_EQ(ok.x, 350);
  EXPECT_FLOAT_EQ(ok.y, 300);

  EXPECT_TRUE(ui.Tap("Canvas/Popup/Ok/Caption")) << "a tap on a child reaches the control";
  EXPECT_EQ(clicks, 1);
  cover->GetSceneObject()->SetActive(true);
  EXPECT_FALSE(ui.Tap("Ok")) << "covered by another element";
  EXPECT_EQ(clicks, 1);

  EXPECT_TRUE(ui.TypeText("Name", "Alice"));
  EXPECT_EQ(ui.Find("Name")->GetComponent<Field>()->text, "Alice");
  // Ok has no text receiver, so the text goes to the label of its child instead.
  EXPECT_TRUE(ui.TypeText("Ok", "Fine"));
  EXPECT_EQ(ui.Find("Caption")->GetComponent<eng::Label>()->Text(), "Fine");

  ui.PressBack();
  EXPECT_FALSE(popup->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(ui.Find("Ok"), nullptr) << "inactive objects are not found";
}

TEST_F(UiDriverTest, DumpListsPathsStatesRectsTextsAndControls) {
  ui.Find("Ok")->GetComponent<eng::Button>()->SetInteractable(false);
  std::string dump = ui.Dump();
  EXPECT_NE(dump.find("Canvas active=1 rect=(0.0, 0.0, 1000.0, 2000.0)\n"), std::string::npos)
      << dump;
  EXPECT_NE(
      dump.find("Canvas/Popup/Ok active=1 rect=(350.0, 300.0, 300.0, 120.0) interactable=0\n"),
      std::string::npos)
      << dump;
  EXPECT_NE(
      dump.find("Canvas/Popup/Ok/Caption active=1 rect=(350.0, 300.0, 300.0, 120.0) text=\"OK\"\n"),
      std::string::npos)
      << dump;
  // Unlike Find, the dump also lists inactive objects, marked active=0.
  EXPECT_NE(dump.find("Canvas/Cover active=0"), std::string::npos) << dump;
}

TEST_F(UiDriverTest, ALinkIsFoundUnderAScreenPoint) {
  auto* label = ui.Find("Caption")->GetComponent<eng::Label>();
  label->SetText("See <link=\"terms\">terms</link>");
  // The caption spans the Ok button (350 … 650 across, 300 … 420 up); a line is 43.2 high
  // at size 36 and a character 18 wide, so "terms" runs from 350 + 4 × 18.
  eng::Rect box = ui.ScreenRect(*ui.Find("Caption"));
  // The link spans 72 to 162 across, as the tags take no width. An offset of 80 falls in it, while
  // 30 falls in "See"; 60 below the top is past the single 43.2-high line.
  EXPECT_EQ(eng::TextUtility::FindIntersectingLink(*label, {box.x + 80, box.YMax() - 20}, nullptr),
            "terms");
  EXPECT_EQ(eng::TextUtility::FindIntersectingLink(*label, {box.x + 30, box.YMax() - 20}, nullptr),
            "");
  EXPECT_EQ(eng::TextUtility::FindIntersectingLink(*label, {box.x + 80, box.YMax() - 60}, nullptr),
            "");
}

TEST_F(UiDriverTest, ALinksScreenPointIsWhereATapFindsIt) {
  auto* label = ui.Find("Caption")->GetComponent<eng::Label>();
  label->SetText("See <link=\"terms\">terms</link> or <link=help>help</link>");
  for (const char* id : {"terms", "help"}) {
    const std::optional<eng::Vector2> point =
        eng::TextUtility::LinkScreenPoint(*label, id, nullptr);
    ASSERT_TRUE(point) << id;
    // Feeding the point back into the lookup ties the two functions together, whatever the layout
    // is.
    EXPECT_EQ(eng::TextUtility::FindIntersectingLink(*label, *point, nullptr), id);
  }
  // "terms" starts 4 characters of 18 into the caption's box, its first cell 18 wide.
  const eng::Rect box = ui.ScreenRect(*ui.Find("Caption"));
  // The extra 9 is half a cell, so the point is the middle of the link's first character.
  EXPECT_FLOAT_EQ(eng::TextUtility::LinkScreenPoint(*label, "terms", nullptr)->x,
                  box.x + 4 * 18 + 9);
  EXPECT_FALSE(eng::TextUtility::LinkScreenPoint(*label, "shop", nullptr)) << "no such link";
  EXPECT_FALSE(eng::TextUtility::LinkScreenPoint(*label, "Terms", nullptr))
      << "ids are matched exactly";
  // A link cut from view by the visible-character limit cannot be tapped.
  label->SetMaxVisibleCharacters(12);
  // Without tags the text is "See terms or help". "terms" fills characters 4 to 8 and "help"
  // starts at 13, so a limit of 12 hides all of "help" and none of "terms".
  EXPECT_FALSE(eng::TextUtility::LinkScreenPoint(*label, "help", nullptr));
  EXPECT_TRUE(eng::TextUtility::LinkScreenPoint(*label, "terms", nullptr));
}

TEST_F(UiDriverTest, SwipesScrollAList) {
  eng::LayoutRect* view =
      ui_test_tree::Centered(popup->GetSceneObject(), "List", {0, -200}, {400, 400});
  view->GetSceneObject()->AddComponent<eng::Image>();
  auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
  // The content hangs from the view's top and is 2000 high in a view of 400, which leaves ample
  // room for the swipe to scroll without reaching an end.
  eng::LayoutRect* content = ui_test_tree::Rect(view->GetSceneObject(), "Content", {0, 1}, {1, 1},
                                                {0.5f, 1}, {0, 0}, {0, 2000});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  // With inertia on, the content could move on after the finger lifts and the exact offset below
  // would not hold.
  scroll->SetInertia(false);
  EXPECT_TRUE(ui.Swipe("List", {0, 150}, 5));
  // The drag begins at the first step (30 pixels, past the threshold); the content follows the
  // finger from there.
  EXPECT_NEAR(content->AnchoredPosition().y, 120, 1e-3f);
  EXPECT_FALSE(ui.Swipe("Missing", {0, 10}));
}

}  // namespace
