// The terms popups through the window stack: the text popup's title, text and scroll to the
// top at every opening; the consent notice's title and parts by its parameters, its analytics
// event, and its links, registered while it is open.
#include "account/ui/terms_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/login/process/login_ports.h"
#include "account/ui/account_screen_templates.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "services/plugins_provider.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace terms_popups_test {

using Corvel::UI::Popup_UI_Common_Terms;
using Corvel::UI::Popup_UI_Common_Terms_Agree;
using Corvel::UI::Component::eTextLinkType;
using Corvel::UI::Component::Link_UI_Text_Mesh_Pro;

// Runs the two terms popups in a window stack with a recording port in place of the pages that the
// links lead to. The fixture registers both templates before Start and then installs the recorder,
// so a link press travels from the link's event through the notice to the port and ends as a name
// in the recorded list. Each popup is opened by template id, given a frame to enter and, where a
// test goes on after the close, a second of frames to leave.
struct Pages final : Corvel::Account::ILoginOutgamePort {
  std::vector<std::string> opened;
  void OpenHelpCS() override { opened.push_back("help"); }
  void OpenTermsTOUPopup() override { opened.push_back("terms of use"); }
  void OpenTermsPPPopup() override { opened.push_back("privacy policy"); }
};

class TermsPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The two popups as the client ships them.
    Template("g-terms", "Popup_UI_Common_Terms", &Corvel::UI::Templates::TermsPopup);
    Template("g-agree", "Popup_UI_Common_Terms_Agree", &Corvel::UI::Templates::TermsAgreePopup);
    Start();
    Corvel::Account::LoginPorts::SetOutgame(pages_);
  }
  // The parameters come by value, so the pointer handed to Add refers to this call's own copy,
  // which lives until after the tick. A caller can therefore pass a temporary or use one set for
  // two openings.
  template <class T>
  T* Open(const std::string& guid, UIParams params) {
    T* popup = UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  // The test keeps its own reference to the recorder it gives the login ports, so it can read the
  // list afterwards. GoogleTest builds a new fixture for each test, so the list starts empty.
  std::shared_ptr<Pages> pages_ = std::make_shared<Pages>();
  eng::LogCapture log_;
};

TEST_F(TermsPopupsTest, TheTermsTextOpensAtTheTopEachTime) {
  UIParams params;
  params.Set("TitleLocalizeKey", std::string("terms_title"));
  params.Set("ContentText", std::string("Line 1\nLine 2"));
  auto* popup = Open<Popup_UI_Common_Terms>("g-terms", params);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ContentText.GetText(), "Line 1\nLine 2");
  EXPECT_NE(popup->TitleText.GetText(), "");
  EXPECT_FLOAT_EQ(popup->ScrollView->VerticalNormalizedPosition(), 1.0f);
  // Position 1 is the top and 0 the bottom. Leaving the view at the bottom makes the second
  // opening meaningful: it can read 1 again only if the old position was not kept.
  popup->ScrollView->SetVerticalNormalizedPosition(0.0f);  // read to the end
  popup->Remove();
  driver_.TickFor(1.0);
  auto* again = Open<Popup_UI_Common_Terms>("g-terms", params);
  ASSERT_NE(again, nullptr);
  EXPECT_FLOAT_EQ(again->ScrollView->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(TermsPopupsTest, TheConsentNoticeShowsTheTitleAndPartsItsParametersAsk) {
  struct Case {
    const char* name;
    std::vector<std::string> on;
    std::string titleKey;
    bool terms, privacy;
  };
  const Case cases[] = {
      {"no parameters", {}, "accept_popup_update_title", false, false},
      {"first consent to the terms",
       {"FirstOpen", "TermsOfUse"},
       "accept_popup_title",
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture outlives a row, so without this an event logged for the first row would satisfy
    // the check of the second.
    log_.Clear();
    UIParams params;
    for (const std::string& key : c.on) params.Set(key, true);
    // Only the row with two keys also sends an explicit false. The rows together show that a part
    // stays hidden both when its parameter is absent and when it is false.
    if (c.on.size() == 2) params.Set("PrivacyPolicy", false);
    auto* popup = Open<Popup_UI_Common_Terms_Agree>("g-agree", params);
    ASSERT_NE(popup, nullptr);
    // The title is compared as its key behind an "@", so the check tells which key was chosen and
    // does not depend on any wording.
    EXPECT_EQ(popup->TitleText.GetText(), "@" + c.titleKey);
    EXPECT_EQ(popup->TermsOfUse->ActiveSelf(), c.terms);
    EXPECT_EQ(popup->PrivacyPolicy->ActiveSelf(), c.privacy);
    EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "### AddEvent:Terms_Policy"));
    popup->Remove();
    driver_.TickFor(1.0);
  }
}

TEST_F(TermsPopupsTest, TheNoticesLinksOpenTheDocumentsWhileItIsOpen) {
  auto* popup = Open<Popup_UI_Common_Terms_Agree>("g-agree", UIParams{});
  ASSERT_NE(popup, nullptr);
  auto* link = popup->GetSceneObject()->GetComponentInChildren<Link_UI_Text_Mesh_Pro>(true);
  ASSERT_NE(link, nullptr);
  // All four link types are fired, but only two may reach the port. The expected list has the
  // privacy policy before the terms of use because that is the firing order; support and sign-in
  // must add nothing.
  for (eTextLinkType type : {eTextLinkType::OpenSupport, eTextLinkType::OpenPrivacyPolicy,
                             eTextLinkType::OpenTermsAndConditions, eTextLinkType::OpenSignIn}) {
    link->OnClickLink().Invoke(type);
  }
  EXPECT_EQ(pages_->opened, (std::vector<std::string>{"privacy policy", "terms of use"}));
  EXPECT_EQ(link->OnClickLink().Count(), 1u);
  popup->Remove();
  driver_.TickFor(1.0);
  link->OnClickLink().Invoke(eTextLinkType::OpenPrivacyPolicy);
  EXPECT_EQ(pages_->opened.size(), 2u);  // removed on leaving
}

// The notice answers true only for its agree button; either button closes it from inside its
// own press, and the answer is read after the close.
TEST_F(TermsPopupsTest, OnlyTheAgreeButtonAnswersTheNoticeWithConsent) {
  for (const auto& [button, agreed] :
       {std::pair{"Button_Terms_Agree", true}, std::pair{"Button_Terms_Later", false}}) {
    SCOPED_TRACE(button);
    auto* popup = Open<Popup_UI_Common_Terms_Agree>("g-agree", UIParams{});
    ASSERT_NE(popup, nullptr);
    const eng::ObjPtr<Popup_UI_Common_Terms_Agree> held(popup);
    // The answer is taken before the press, because the press closes the popup and the popup may
    // be gone by the time the answer is read.
    auto answer = popup->GetResultAsync();
    eng::SceneObject* child = popup->GetSceneObject()->FindChild(button);
    ASSERT_NE(child, nullptr);
    child->GetComponent<eng::Button>()->Press();
    driver_.TickFor(1.0);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), agreed);
    // Either outcome of the close is accepted: the object is destroyed, or it still exists but is
    // no longer open.
    EXPECT_TRUE(!held || !held->IsOpened());
  }
}

}  // namespace terms_popups_test
