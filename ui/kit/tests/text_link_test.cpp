// Texts that act: links in a rich text raise the window's link actions or open https pages
// outside, and localised texts fill themselves in the region's money and refill on a
// language change.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/tables/localize_ports.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "services/open_url.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/widgets/meta_localize.h"

namespace text_link_test {

using Corvel::UI::Component::eTextLinkType;
using Corvel::UI::Component::Link_UI_Text_Mesh_Pro;
using Corvel::UI::Component::Meta_Localize;

// A window holding texts; nothing more is needed to reach its children.
class TextWindow : public Corvel::UIKit::UICorvel {};

// Under the window: an active link text, and an inactive child holding another one deeper down.
struct LinkTree {
  // The object that owns the whole tree: destroying it takes the window and both link texts with
  // it.
  eng::SceneObject* root = nullptr;
  TextWindow* window = nullptr;
  Link_UI_Text_Mesh_Pro* shown = nullptr;
  // It lies under an inactive panel, two levels below the root, so a search of active objects or
  // of direct children alone would miss it.
  Link_UI_Text_Mesh_Pro* hidden = nullptr;
};

// Each link component is added after a label on the same object, because it acts on that object's
// text.
LinkTree MakeLinkTree() {
  LinkTree tree;
  tree.root = eng::SceneObject::Create("Window");
  tree.window = tree.root->AddComponent<TextWindow>();
  eng::SceneObject* shown = eng::SceneObject::Create("Shown", tree.root);
  shown->AddComponent<eng::Label>();
  tree.shown = shown->AddComponent<Link_UI_Text_Mesh_Pro>();
  eng::SceneObject* panel = eng::SceneObject::Create("Panel", tree.root);
  // The panel is switched off before the link beneath it is made, so that link is never active in
  // the tree.
  panel->SetActive(false);
  eng::SceneObject* hidden = eng::SceneObject::Create("Hidden", panel);
  hidden->AddComponent<eng::Label>();
  tree.hidden = hidden->AddComponent<Link_UI_Text_Mesh_Pro>();
  return tree;
}

TEST(TextLinkTest, LinkTypesRaiseTheEventAndOnlyHttpsOrStorePagesOpen) {
  testing_support::FrameDriver driver;
  // With no delay an opened page is recorded by the time HandleLink returns, which lets the loop
  // check it without ticking.
  Corvel::Plugins::OpenUrl::SetDelay(0);
  auto* object = eng::SceneObject::Create("Terms");
  object->AddComponent<eng::Label>();
  auto* link = object->AddComponent<Link_UI_Text_Mesh_Pro>();
  std::vector<eTextLinkType> raised;
  link->OnClickLink() +=
      rt::Event<eTextLinkType>::Handler([&](eTextLinkType type) { raised.push_back(type); });
  // One link id and what it should cause: an event with a type, an opened page, a warning, or
  // nothing at all.
  struct Case {
    const char* id;
    std::optional<eTextLinkType> raised;
    bool opened;
    bool warned;
  };
  // A type may be given by its exact name or by its number, so "OpenHelp" and "5" raise the same
  // event. 0 and 13 are accepted while -1 and 14 are not, and neither a different letter case nor
  // a list of names counts as a match. The two ids with other schemes are refused with a warning;
  // plain words that match nothing stay silent.
  for (const Case& c :
       {Case{"OpenHelp", eTextLinkType::OpenHelp, false, false},
        Case{"5", eTextLinkType::OpenHelp, false, false},
        Case{"0", eTextLinkType::OpenSupport, false, false},
        Case{"13", eTextLinkType::OpenChangePassword, false, false},
        Case{"14", std::nullopt, false, false}, Case{"-1", std::nullopt, false, false},
        Case{"openhelp", std::nullopt, false, false},
        Case{"OpenHelp, SignOut", std::nullopt, false, false},
        Case{"Support", std::nullopt, false, false}, Case{"", std::nullopt, false, false},
        Case{"https://help.example.com/faq", std::nullopt, true, false},
        Case{"intent://scan#Intent;scheme=zxing;end", std::nullopt, false, true},
        Case{"file:///data/data/app/secret", std::nullopt, false, true}}) {
    SCOPED_TRACE(c.id);
    // The raised list and the opened pages carry over between cases, so both are emptied here. The
    // log capture is made anew in each pass and starts its count at zero.
    raised.clear();
    eng::Application::ClearOpenedURLs();
    eng::LogCapture log;
    link->HandleLink(c.id);
    EXPECT_EQ(raised,
              c.raised ? std::vector<eTextLinkType>{*c.raised} : std::vector<eTextLinkType>{});
    EXPECT_EQ(eng::Application::openedURLs(),
              c.opened ? std::vector<std::string>{c.id} : std::vector<std::string>{});
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.warned ? 1u : 0u);
  }
  EXPECT_TRUE(object->GetComponent<eng::Label>()->RaycastTarget());
}

TEST(TextLinkTest, ATapOnALinkRaisesItsTypeAndATapBesideItNothing) {
  testing_support::FrameDriver driver;
  testing_support::UiDriver ui(driver);
  eng::ScreenSize::Set(1000, 2000);
  ui_test_tree::MakeEventSystem();
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
  eng::LayoutRect* rect =
      ui_test_tree::Centered(canvas->GetSceneObject(), "Terms", {0, 0}, {300, 120});
  auto* label = rect->GetSceneObject()->AddComponent<eng::Label>();
  label->SetFontSize(36);
  label->SetText("See <link=\"OpenHelp\">help</link>");
  // Hits are turned off first, so that the check after the link is added can only pass if the link
  // turned them on.
  label->SetRaycastTarget(false);
  auto* link = rect->GetSceneObject()->AddComponent<Link_UI_Text_Mesh_Pro>();
  EXPECT_TRUE(label->RaycastTarget()) << "the link makes its text take hits";
  std::vector<eTextLinkType> raised;
  link->OnClickLink() +=
      rt::Event<eTextLinkType>::Handler([&](eTextLinkType type) { raised.push_back(type); });
  // A frame runs before the text's box is read and tapped, so the layout is in place.
  driver.Tick();
  // A character is 18 wide at size 36, so "help" starts at 4 × 18.
  const eng::Rect box = ui.ScreenRect(*rect->GetSceneObject());
  // 30 from the left edge falls in "See ", which covers 0 to 72. Twenty below the top keeps the
  // tap on the first line.
  ui.TapAt({box.x + 30, box.YMax() - 20});
  EXPECT_TRUE(raised.empty());
  // "help" covers 72 to 144, so 90 lies inside the link.
  ui.TapAt({box.x + 90, box.YMax() - 20});
  EXPECT_EQ(raised, std::vector<eTextLinkType>{eTextLinkType::OpenHelp});
}

TEST(TextLinkTest, AHandlerMayDestroyTheLinkItWasCalledBy) {
  testing_support::FrameDriver driver;
  auto* object = eng::SceneObject::Create("Terms");
  object->AddComponent<eng::Label>();
  auto* link = object->AddComponent<Link_UI_Text_Mesh_Pro>();
  int calls = 0;
  // The first handler destroys the object that owns the link and its event while that event is
  // being raised. The raise must therefore hold its own hold on the handlers and touch nothing of
  // the link afterwards; otherwise the second handler would be lost or freed memory read.
  link->OnClickLink() += rt::Event<eTextLinkType>::Handler([&](eTextLinkType) {
    ++calls;
    eng::DestroyImmediate(object);
  });
  link->OnClickLink() += rt::Event<eTextLinkType>::Handler([&](eTextLinkType) { ++calls; });
  link->HandleLink("OpenSignIn");
  EXPECT_EQ(calls, 2) << "the handlers subscribed when the click came all run";
}

TEST(TextLinkTest, AWindowsLinkCallbackReachesEveryLinkTextInactiveOnesIncludedUntilRemoved) {
  testing_support::FrameDriver driver;
  const LinkTree tree = MakeLinkTree();
  std::vector<eTextLinkType> raised;
  // The handler is kept in a variable because the same one has to be passed to
  // RemoveTextLinkCallback to be found again.
  const Corvel::UIKit::TextLinkHandler onClicked(
      [&](eTextLinkType type) { raised.push_back(type); });
  // One call on the window subscribes to the shown link and to the one under the inactive panel,
  // as the two clicks below confirm.
  tree.window->AddTextLinkCallback(onClicked);
  tree.shown->HandleLink("OpenHelp");
  tree.hidden->HandleLink("SignOut");
  EXPECT_EQ(raised, (std::vector<eTextLinkType>{eTextLinkType::OpenHelp, eTextLinkType::SignOut}));
  raised.clear();
  // Removal has to reach the same links as adding did. If the inactive one were passed over, its
  // click would still land in the list.
  tree.window->RemoveTextLinkCallback(onClicked);
  tree.shown->HandleLink("OpenHelp");
  tree.hidden->HandleLink("SignOut");
  EXPECT_TRUE(raised.empty());

  // A window without link texts is left alone.
  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<TextWindow>();
  // Adding and removing on a window with no links must simply find nothing to do.
  bare->AddTextLinkCallback(onClicked);
  bare->RemoveTextLinkCallback(onClicked);
  EXPECT_TRUE(raised.empty());
}

TEST(TextLinkTest, AWindowsLinkCallbackMayDestroyTheWindow) {
  testing_support::FrameDriver driver;
  const LinkTree tree = MakeLinkTree();
  int calls = 0;
  // The clicked text is a descendant of the destroyed root, so both the window and the link
  // raising the event vanish inside this handler.
  tree.window->AddTextLinkCallback(Corvel::UIKit::TextLinkHandler([&](eTextLinkType) {
    ++calls;
    eng::DestroyImmediate(tree.root);
  }));
  tree.hidden->HandleLink("OpenSupport");
  EXPECT_EQ(calls, 1);
  // One more frame runs so that work left over from the destroyed window would show up here.
  driver.Tick();
}

class MetaLocalizeTest : public editable_localize_tables::LocalizedTextTest {
 protected:
  // Outside the list the first region is used: the test's own, in euros at 0.9.
  MetaLocalizeTest() : LocalizedTextTest({"de-de", 0.9f, "€", "EUR"}) {}

  // The starting text "before" tells a label that was never filled from one that was. The key is
  // assigned after the component has been added, so filling must wait until later, and the tests
  // either tick first or call the window's fill.
  eng::Label* MakeText(const std::string& key, const std::string& shown = "before") {
    auto* object = eng::SceneObject::Create(key.empty() ? "Text" : key);
    auto* label = object->AddComponent<eng::Label>();
    label->SetText(shown);
    object->AddComponent<Meta_Localize>()->LocalizeKey = key;
    return label;
  }
  // Raises the change event alone. A test swaps the texts in tables_ beforehand, which stands for
  // the new language.
  static void ChangeLanguage() { Corvel::Manager_Localize::Instance().OnChangeLanguage().Invoke(); }
};

TEST_F(MetaLocalizeTest, ATextShowsItsKeyInTheRegionsMoney) {
  tables_->texts = {{"WIN", "Win $5"}, {"PLAIN", "Play now"}};
  eng::Label* win = MakeText("WIN");
  eng::Label* plain = MakeText("PLAIN");
  eng::Label* missing = MakeText("NOT_THERE");
  eng::Label* empty = MakeText("");
  driver_.Tick();
  // The source text is in dollars, and the region's rate turns 5 into 5 × 0.9 = 4.5 with the euro
  // sign in front.
  EXPECT_EQ(win->Text(), "Win €4.5");
  EXPECT_EQ(plain->Text(), "Play now");
  // A key that the tables lack is shown with an @ before it instead of leaving the old text.
  EXPECT_EQ(missing->Text(), "@NOT_THERE");
  EXPECT_EQ(empty->Text(), "before") << "an empty key changes nothing";
}

TEST_F(MetaLocalizeTest, ALanguageChangeRefillsEveryActiveTextUntilItIsDestroyed) {
  tables_->texts = {{"TITLE", "Lobby"}, {"BUTTON", "Play"}};
  eng::Label* title = MakeText("TITLE");
  eng::Label* button = MakeText("BUTTON");
  // The texts fill and subscribe by the end of this tick, so a change raised before it could not
  // be relied on to reach them.
  driver_.Tick();
  tables_->texts = {{"TITLE", "Salon"}, {"BUTTON", "Jouer"}};
  // The labels are read straight after this call, without a tick, so the refill has to happen
  // inside the event.
  ChangeLanguage();
  EXPECT_EQ(title->Text(), "Salon");
  EXPECT_EQ(button->Text(), "Jouer");
  eng::DestroyImmediate(button->GetSceneObject());
  tables_->texts = {{"TITLE", "Sala"}};
  ChangeLanguage();
  EXPECT_EQ(title->Text(), "Sala");
  // Of the two texts one is destroyed, so the single subscriber left is the title's. A higher
  // count would mean that a destroyed text still listens.
  EXPECT_EQ(Corvel::Manager_Localize::Instance().OnChangeLanguage().InvocationCount(), 1u)
      << "the destroyed one left";
}

TEST_F(MetaLocalizeTest, ATextDestroyedByAnEarlierListenerOfTheSameChangeIsSkipped) {
  tables_->texts = {{"A", "a"}, {"B", "b"}};
  eng::Label* first = MakeText("A");
  // Ticking here subscribes the first text ahead of the destroying listener. The order is then
  // first text, destroying listener, second text.
  driver_.Tick();
  eng::Label* second = nullptr;
  int earlier = 0;
  Corvel::Manager_Localize::Instance().AddChangeLanguageListener(
      Corvel::ChangeLanguageEventHandler([&] {
        ++earlier;
        // The pointer is cleared after the destruction, so raising the change again would not
        // destroy the same object twice.
        if (second) eng::DestroyImmediate(second->GetSceneObject());
        second = nullptr;
      }));
  second = MakeText("B");
  driver_.Tick();
  tables_->texts = {{"A", "a2"}, {"B", "b2"}};
  ChangeLanguage();  // the second text subscribed after the destroying listener
  EXPECT_EQ(earlier, 1);
  // The first text is refilled before the destroying listener runs; the second is gone by its turn
  // and must be skipped without being touched.
  EXPECT_EQ(first->Text(), "a2");
}

TEST_F(MetaLocalizeTest, AWindowFillsEveryKeyedChildTextInactiveOnesIncluded) {
  tables_->texts = {{"TITLE", "Lobby"}, {"HINT", "Tap to play"}};
  auto* root = eng::SceneObject::Create("Window");
  auto* window = root->AddComponent<TextWindow>();
  eng::Label* title = MakeText("TITLE");
  title->GetSceneObject()->SetParent(root);
  eng::SceneObject* panel = eng::SceneObject::Create("Panel", root);
  panel->SetActive(false);
  eng::Label* hint = MakeText("HINT");
  hint->GetSceneObject()->SetParent(panel);
  eng::Label* missing = MakeText("NOT_THERE");
  missing->GetSceneObject()->SetParent(panel);
  eng::Label* unkeyed = MakeText("");
  unkeyed->GetSceneObject()->SetParent(panel);
  eng::SceneObject* noText = eng::SceneObject::Create("NoText", panel);
  // This object has a key but no label, so the fill must pass over it without failing.
  noText->AddComponent<Meta_Localize>()->LocalizeKey = "TITLE";
  auto* outside = MakeText("TITLE");

  // No frame has run, so whatever is filled below comes from this call and not from the texts' own
  // start. That is why the text outside still reads "before".
  window->SetMeta_Localize();
  EXPECT_EQ(title->Text(), "Lobby");
  EXPECT_EQ(hint->Text(), "Tap to play") << "an inactive child is filled too";
  EXPECT_EQ(missing->Text(), "@NOT_THERE");
  EXPECT_EQ(unkeyed->Text(), "before") << "an empty key changes nothing";
  EXPECT_EQ(outside->Text(), "before") << "only the window's own children";
}

}  // namespace text_link_test
