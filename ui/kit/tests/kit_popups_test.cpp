// Kit popups opened through the window stack: the common toast.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/localize_ports.h"
#include "engine/sdk/web_view_sdk.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/popups/common_popup_templates.h"
#include "ui/kit/popups/text_ui_common_toast.h"
#include "ui/kit/popups/view_ui_common_web.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/ui_web_view.h"

namespace {

using UI::Popup::Text_UI_Common_Toast;

// Fixture with a toast template built by hand. The real toast code runs on a minimal object tree,
// and time moves when a test ticks driver_, so the delay and the fade are checked at chosen
// moments.
class KitPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The factory wires _Root and _Text itself, because nothing else in this tree would fill them
    // in. The toast writes its position to _Root and its text to _Text, and the tests read both
    // back. The CanvasGroup sits on the root object, where the tests look up the opacity.
    Template("g-toast", "Text_UI_Common_Toast", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Text_UI_Common_Toast");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<eng::CanvasGroup>();
      auto* toast = root->AddComponent<Text_UI_Common_Toast>();
      eng::SceneObject* box = eng::SceneObject::Create("Root", root);
      toast->_Root = box->AddComponent<eng::LayoutRect>();
      toast->_Text = eng::SceneObject::Create("Text", box)->AddComponent<eng::Label>();
      return root;
    });
    Start();
    // Time advances in 0.1 s steps, so the opacity is known to within one step. The tests
    // therefore look well before or well after a phase ends, not exactly at its end.
    driver_.SetStep(0.1);
  }
  // Asks the window manager instead of reading a toast pointer kept by the test. After a toast has
  // closed, the kept pointer may refer to a destroyed object, while this lookup gives null.
  static Text_UI_Common_Toast* Shown() {
    return UIManager::Instance()->GetUIBase<Text_UI_Common_Toast>(eUILayer::SYSTEM);
  }
};

// With a delay of 1.0 s and a fade of 0.5 s, the toast should be opaque until 1.0 s and gone by
// 1.5 s. The ticks below look at about 0.85, 1.15 and 1.55 s.
TEST_F(KitPopupsTest, AToastStaysForItsDelayFadesAndCloses) {
  Text_UI_Common_Toast* toast = Text_UI_Common_Toast::Open("toast_missing_key", 1.0f, 0.5f);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(Shown(), toast);
  EXPECT_EQ(toast->_Text->Text(), "");  // a missing key shows an empty text
  EXPECT_TRUE(toast->IgnoreTransparentBack());
  auto* group = toast->GetComponent<eng::CanvasGroup>();
  driver_.TickFor(0.85);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  // About 0.15 s into the 0.5 s fade, so the opacity should be near 0.7. The loose bounds allow
  // for a step falling on either side.
  driver_.TickFor(0.3);
  EXPECT_GT(group->Alpha(), 0.0f);
  EXPECT_LT(group->Alpha(), 1.0f);
  driver_.TickFor(0.4);
  EXPECT_EQ(Shown(), nullptr);
}

// Opens through Add with its own parameters instead of Open, so keys left out take the toast's
// defaults. The negative y checks that the position arrives with its sign.
TEST_F(KitPopupsTest, AToastTakesItsPositionAndIsShownAgainAtFullOpacity) {
  UIParams params;
  params.Set(Text_UI_Common_Toast::TEXT_KEY, std::string("toast_missing_key"));
  params.Set(Text_UI_Common_Toast::POS_X, 12.0f);
  params.Set(Text_UI_Common_Toast::POS_Y, -340.0f);
  auto* toast =
      UIManager::Instance()->Add<Text_UI_Common_Toast>("g-toast", eUILayer::SYSTEM, &params);
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(toast->_Root->AnchoredPosition().x, 12.0f);
  EXPECT_FLOAT_EQ(toast->_Root->AnchoredPosition().y, -340.0f);
  driver_.TickFor(1.0);  // default: no delay, two seconds of fade
  auto* group = toast->GetComponent<eng::CanvasGroup>();
  // Half of the two-second fade has passed, which gives 0.5. One 0.1 s step changes the opacity by
  // 0.05, so a tolerance of 0.06 accepts being one step off.
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.06f);
  driver_.TickFor(1.2);
  EXPECT_EQ(Shown(), nullptr);
  // Opening again after a full fade must not inherit the faded opacity. The check runs before any
  // tick, so opening itself has to leave the group at 1, whether or not the manager reuses an
  // object.
  toast = Text_UI_Common_Toast::Open("toast_missing_key", 0.0f, 1.0f);
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(toast->GetComponent<eng::CanvasGroup>()->Alpha(), 1.0f);
}

// Removes the toast before its 0.5 s delay is over. The 1.5 s of ticks that follow outlast the
// full second of delay and fade, so a tween left running would still reach the removed toast.
TEST_F(KitPopupsTest, AToastClosedEarlyStopsItsFade) {
  Text_UI_Common_Toast* toast = Text_UI_Common_Toast::Open("toast_missing_key", 0.5f, 0.5f);
  ASSERT_NE(toast, nullptr);
  // Taken before Remove, since toast may not be dereferenced afterwards. The ObjPtr can still be
  // asked whether its object is alive.
  eng::ObjPtr<eng::SceneObject> object(toast->GetSceneObject());
  UIManager::Instance()->Remove(toast, true);
  driver_.TickFor(1.5);
  EXPECT_FALSE(object.IsAlive());
  EXPECT_EQ(Shown(), nullptr);
}

// The toast as the client ships it, opened by its fixed path: the text of its key on the system
// layer, fully shown for its delay, then faded out and closed.
class ShippedToastTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The tables are held by shared_ptr and handed over before they are filled. The text added
    // below reaches the toast because both sides look at the same object.
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    Corvel::LocalizePorts::SetTables(tables_);
    tables_->texts["gemtocash_roulette_popup_limitedtime"] =
        "The gem roulette is not open right now.";
    // Name and factory come from the client's own templates, so unlike KitPopupsTest nothing is
    // wired by hand here. The test has to check that _Text, _Root and the CanvasGroup exist.
    Template("b1180000000000000000000000000041", Corvel::UI::Templates::ToastName,
             &Corvel::UI::Templates::Toast);
    Start();
    driver_.SetStep(0.1);
  }
  std::shared_ptr<editable_localize_tables::Tables> tables_;
};

TEST_F(ShippedToastTest, TheShippedToastShowsItsTextThenFadesAndCloses) {
  Text_UI_Common_Toast* toast =
      Text_UI_Common_Toast::Open("gemtocash_roulette_popup_limitedtime", 1.5f, 0.5f);
  ASSERT_NE(toast, nullptr) << "the template is found at the toast's path";
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Text_UI_Common_Toast>(eUILayer::SYSTEM), toast);
  ASSERT_NE(toast->_Text.Get(), nullptr);
  ASSERT_NE(toast->_Root.Get(), nullptr);
  EXPECT_EQ(toast->_Text->Text(), "The gem roulette is not open right now.");
  auto* group = toast->GetComponent<eng::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "the fade has its group";
  // At 1.0 s the 1.5 s delay is still running. The next 1.2 s bring the total to 2.2 s, past the
  // end of the fade at 2.0 s.
  driver_.TickFor(1.0);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  driver_.TickFor(1.2);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Text_UI_Common_Toast>(eUILayer::SYSTEM), nullptr);
}

// The web page popup as the client ships it: the shipped Setting_Web_View names the shipped
// template, which opens on the page's address with its query, and hands the page's load and
// script messages to the opener.
class ShippedWebViewTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // A file that cannot be opened leaves the string empty, just as an empty file does, so the
    // assertion below covers both. A fatal failure in SetUp keeps the test body from running.
    std::ifstream in(std::filesystem::path(CORVEL_CONTENT_DIR) /
                     "common/scriptableobject/setting_web_view.json");
    std::stringstream json;
    json << in.rdbuf();
    ASSERT_FALSE(json.str().empty()) << "the content ships the settings";
    ::UI::Popup::Setting_Web_View::Register();
    Settings<::UI::Popup::Setting_Web_View>(json.str());
    // This id has to agree with the one in the settings JSON, because Open is given no template
    // and relies on the settings to name it.
    Template("b1180000000000000000000000000042", Corvel::UI::Templates::WebViewPopupName,
             &Corvel::UI::Templates::WebViewPopup);
    Start();
  }
};

TEST_F(ShippedWebViewTest, TheShippedPopupOpensThePageAndHandsItsMessagesToTheOpener) {
  // Declared before the popup opens and captured by reference in both callbacks, so it must
  // outlive every message the page sends.
  std::vector<std::string> heard;
  auto* popup = ::UI::Popup::View_UI_Common_Web::Open(
      "https://pay.example.com/start?old=1", {{"order", "17"}},
      [&](const std::string& loaded) { heard.push_back("loaded " + loaded); },
      [&](const std::string& message) { heard.push_back("call " + message); });
  ASSERT_NE(popup, nullptr) << "the settings name a template the client ships";
  ASSERT_NE(popup->_webView.Get(), nullptr);
  eng::sdk::WebViewObject* page = popup->_webView->WebView();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->LoadedUrls().empty());
  // The address passed in already had a query, old=1. The given parameters replace it instead of
  // being appended, so just order=17 is left.
  EXPECT_EQ(page->LoadedUrls().back(), "https://pay.example.com/start?order=17");
  // The test plays the page's part by firing both events by hand. Comparing the whole vector
  // checks the text, the order and that each callback ran once.
  page->FireLoaded("https://pay.example.com/start?order=17");
  page->FireJSCall("success");
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded https://pay.example.com/start?order=17",
                                             "call success"}));
  // The button is found by its object name, so renaming it in the template breaks this lookup.
  eng::SceneObject* close = popup->GetSceneObject()->FindChild("Button_Web_View_Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<eng::Button>()->OnClick().Invoke();
  driver_.TickFor(0.5);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<::UI::Popup::View_UI_Common_Web>(eUILayer::BASE),
            nullptr)
      << "its close button closes it";
}

}  // namespace
