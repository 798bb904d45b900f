/*
 * Compares the text picture UiPicture draws of a small shop window with exact strings. Each
 * tappable object gets a line with its name in brackets, followed by the texts below it that
 * belong to no nearer tappable object; other texts stand on lines of their own. The tests then
 * change the tree, repeat a name, filter an object out or start from an object that shows nothing,
 * and check how the lines change.
 */
#include "engine/ui/ui_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace ui_picture_test {

eng::SceneObject* Text(eng::SceneObject* parent, const std::string& name, const std::string& text) {
  eng::SceneObject* object = ui_test_tree::Stretched(parent, name)->GetSceneObject();
  object->AddComponent<eng::Label>()->SetText(text);
  return object;
}

eng::SceneObject* ButtonObject(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = ui_test_tree::Stretched(parent, name)->GetSceneObject();
  object->AddComponent<eng::Image>();
  object->AddComponent<eng::Button>();
  return object;
}

// A shop window: a title, a product card with its name and price and a buy button, and a
// hidden text.
struct ShopTree {
  eng::SceneObject* window = nullptr;
  eng::SceneObject* card = nullptr;
  eng::SceneObject* buy = nullptr;
  eng::SceneObject* hidden = nullptr;

  // The price sits one level deeper than the name, inside a plain frame, so the expected pictures
  // also show that a frame without a handler adds neither a line nor an indent.
  ShopTree() {
    window = ui_test_tree::OverlayCanvas("Shop")->GetSceneObject();
    Text(window, "Title", "Shop");
    eng::SceneObject* list = ui_test_tree::Stretched(window, "List")->GetSceneObject();
    card = ButtonObject(list, "Card_Gems");
    Text(card, "Name", "100 Gems");
    eng::SceneObject* price = ui_test_tree::Stretched(card, "PriceFrame")->GetSceneObject();
    Text(price, "Price", "$0.99");
    buy = ButtonObject(card, "Buy");
    Text(buy, "Caption", "Buy");
    hidden = Text(window, "Hidden", "not seen");
    hidden->SetActive(false);
  }
};

class UiPictureTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ScreenSize::Set(1000, 2000); }

  testing_support::FrameDriver frames;
};

TEST_F(UiPictureTest, ShowsTextsAndTappableObjectsIndentedByNesting) {
  ShopTree shop;
  // The second argument is the starting depth: 1 puts two spaces before the outermost lines, and
  // the nested button gets two more.
  EXPECT_EQ(eng::UiPicture::Of(*shop.window, 1),
            "  \"Shop\"\n"
            "  [Card_Gems] \"100 Gems\" \"$0.99\"\n"
            "    [Buy] \"Buy\"\n");
}

// Each case changes the tree one way and names the picture it must give.
TEST_F(UiPictureTest, WhatIsNotSeenOrNotLiveChangesThePicture) {
  struct Case {
    const char* name;
    void (*change)(ShopTree&);
    const char* picture;
  };
  const Case cases[] = {
      {"a switched-off control says so",
       [](ShopTree& t) { t.buy->GetComponent<eng::Button>()->SetInteractable(false); },
       "\"Shop\"\n[Card_Gems] \"100 Gems\" \"$0.99\"\n  [Buy off] \"Buy\"\n"},
      {"an inactive subtree shows nothing", [](ShopTree& t) { t.card->SetActive(false); },
       "\"Shop\"\n"},
      {"a faded-out group shows nothing",
       [](ShopTree& t) { t.card->AddComponent<eng::CanvasGroup>()->SetAlpha(0.0f); }, "\"Shop\"\n"},
      {"a disabled handler takes no taps, its texts stand alone",
       [](ShopTree& t) {
         // Both buttons are disabled because each handler counts by itself; with only the card's
         // off, Buy would still have its bracketed line.
         t.card->GetComponent<eng::Button>()->SetEnabled(false);
         t.buy->GetComponent<eng::Button>()->SetEnabled(false);
       },
       "\"Shop\"\n\"100 Gems\"\n\"$0.99\"\n\"Buy\"\n"},
      {"an event trigger takes taps too",
       [](ShopTree& t) {
         t.hidden->SetActive(true);
         t.hidden->AddComponent<eng::EventTrigger>();
       },
       "\"Shop\"\n[Card_Gems] \"100 Gems\" \"$0.99\"\n  [Buy] \"Buy\"\n[Hidden] \"not seen\"\n"},
      {"line breaks and quotes stay on one line",
       [](ShopTree& t) {
         t.window->Find("Title")->GetComponent<eng::Label>()->SetText("Big \"Sale\"\nnow");
       },
       "\"Big \\\"Sale\\\"\\nnow\"\n[Card_Gems] \"100 Gems\" \"$0.99\"\n  [Buy] \"Buy\"\n"},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh tree, so no change carries over into the next one.
    ShopTree shop;
    c.change(shop);
    EXPECT_EQ(eng::UiPicture::Of(*shop.window), c.picture) << c.name;
    // Destroyed at once rather than at a later frame, as no frame runs between the cases.
    eng::DestroyImmediate(shop.window);
  }
}

// Two cards with a button of the same name: each is named after its card, as --tap takes it; a
// third under no ancestor of its own keeps its plain name.
TEST_F(UiPictureTest, ASharedTappableNameIsGivenWithItsNearestUniqueAncestor) {
  ShopTree shop;
  eng::SceneObject* list = shop.window->Find("List");
  eng::SceneObject* second = ButtonObject(list, "Card_Cash");
  ButtonObject(second, "Buy");
  // This object repeats the name of the list it sits in, so "List" is not unique and cannot tell
  // its button apart.
  eng::SceneObject* nameless = ui_test_tree::Stretched(list, "List")->GetSceneObject();
  ButtonObject(nameless, "Buy");
  EXPECT_EQ(eng::UiPicture::Of(*shop.window),
            "\"Shop\"\n"
            "[Card_Gems] \"100 Gems\" \"$0.99\"\n"
            "  [Card_Gems/Buy] \"Buy\"\n"
            "[Card_Cash]\n"
            "  [Card_Cash/Buy]\n"
            "[Buy]\n");
}

TEST_F(UiPictureTest, WhatTheCallerLeavesOutIsNotShown) {
  ShopTree shop;
  // The filter compares addresses, so it matches just the one card. Leaving the card out takes its
  // whole subtree along, the Buy button included.
  const auto card = [&shop](const eng::SceneObject& object) { return &object == shop.card; };
  EXPECT_EQ(eng::UiPicture::Of(*shop.window, 0, card), "\"Shop\"\n");
}

TEST_F(UiPictureTest, AnObjectShowingNothingGivesNoLines) {
  ShopTree shop;
  // The starting object is itself inactive, and the depth of 3 must not leave stray spaces behind.
  EXPECT_EQ(eng::UiPicture::Of(*shop.hidden, 3), "");
  // This one is active but has neither a text nor a tap handler.
  eng::SceneObject* empty = ui_test_tree::Stretched(shop.window, "Empty")->GetSceneObject();
  EXPECT_EQ(eng::UiPicture::Of(*empty), "");
}

}  // namespace ui_picture_test
