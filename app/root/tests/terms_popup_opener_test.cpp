// The out-game driver opens a legal text in the terms popup of the out-game template paths,
// with its title and body, on the base layer; without a template nothing opens.
#include <gtest/gtest.h>

#include <string>

#include "account/ui/account_screen_templates.h"
#include "account/ui/terms_popups.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "outgame/process_outgame.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace terms_popup_opener_test {

using Corvel::Outgame::Process_Outgame;
using Corvel::UI::Popup_UI_Common_Terms;

class TermsPopupOpenerTest : public window_stack_fixture::WindowStackTest {
 protected:
  void Build(const char* paths) {
    // The terms popup as the client ships it.
    Template("g-terms", "Popup_UI_Common_Terms", &Corvel::UI::Templates::TermsPopup);
    Settings<Corvel::App::Path_Outgame_Prefab>(paths);
    Start();
  }
};

TEST_F(TermsPopupOpenerTest, TheTextOpensInTheTermsPopupWithItsTitleOnTheBaseLayer) {
  Build(R"({"m_Terms":{"Popup_UI_Common_Terms":"g-terms"}})");
  auto* opened = Process_Outgame::OpenTermsPopup("terms_title", "Line 1\nLine 2");
  driver_.Tick();
  auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Common_Terms>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(static_cast<UIBase*>(opened), static_cast<UIBase*>(popup));
  EXPECT_EQ(popup->TitleText.GetText(), "@terms_title");
  EXPECT_EQ(popup->ContentText.GetText(), "Line 1\nLine 2");
}

TEST_F(TermsPopupOpenerTest, WithoutATemplatePathNothingOpens) {
  Build(R"({"m_Terms":{}})");
  EXPECT_EQ(Process_Outgame::OpenTermsPopup("terms_title", "text"), nullptr);
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Common_Terms>(eUILayer::BASE), nullptr);
}

}  // namespace terms_popup_opener_test
