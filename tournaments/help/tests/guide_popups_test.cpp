// The guides beyond the paged pages: the Rozed board's in-game guide without the tutorial
// button, and the common guide's title and description keys, its template texts without
// them, and the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "tournaments/help/guide_popups.h"
#include "tournaments/help/help_popup_templates.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace guide_popups_test {

using Corvel::UI::Popup_UI_Game_Guide;
using Corvel::UI::Popup::Popup_UI_Common_Guide;

// Wraps each key in angle brackets, so "a" becomes "<a>". A looked-up text thus differs from the
// bare key and from the template's text, and a popup that skipped the lookup would fail the
// comparison.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + ">"; }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

class GuidePopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The strings, templates and settings are all in place before Start, and the base set-up comes
  // before them.
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    Template("g-guide", "Popup_UI_Game_Guide", &Corvel::UI::Templates::GameGuidePopup);
    Template("g-common", "Popup_UI_Common_Guide", [] {
      eng::SceneObject* root = Corvel::UI::Templates::CommonGuidePopup();
      auto* guide = root->GetComponent<Popup_UI_Common_Guide>();
      guide->TitleText->SetText("template title");
      guide->DescText->SetText("template text");
      // Starts the description away from its top, so that a later position of 0 can only come from
      // the popup itself.
      guide->ScrollContents->SetAnchoredPosition({0, 350});
      return root;
    });
    // An empty guide list: these tests look at the buttons and texts, not at pages.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"UIGameGuides": []})");
    Start();
    Corvel::UIKit::Manager_Sound::Instance().AddSound("UI_BUTTON_NEGATIVE");
  }
};

TEST_F(GuidePopupsTest, TheRozedBoardsGuideHasNoTutorialButton) {
  // The given flag separates a parameter left out from one set to false. Both must show the
  // tutorial button and report that the guide is not in game; only an explicit true hides it.
  struct Case {
    const char* opener;
    bool inGame;
    bool given;
    bool tutorial;
  };
  const Case cases[] = {{"Rozed board", true, true, false},
                        {"bubble shooter", false, false, true},
                        {"explicitly not in game", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    UIParams params;
    if (c.given) params.Set(Popup_UI_Game_Guide::PARAM_IsInGameGuide, c.inGame);
    auto* guide =
        UIManager::Instance()->Add<Popup_UI_Game_Guide>("g-guide", eUILayer::BASE, &params);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->TutorialButton->ActiveSelf(), c.tutorial);
    EXPECT_EQ(guide->IsInGameGuide(), c.inGame);
    // Destroyed at once, so the next case opens its own guide and doesn't meet one set up with the
    // previous parameters.
    eng::DestroyImmediate(guide->GetSceneObject());
  }
}

TEST_F(GuidePopupsTest, TheCommonGuideShowsItsKeysOrKeepsTheTemplate) {
  UIParams params;
  params.Set(Popup_UI_Common_Guide::ParamKey(Popup_UI_Common_Guide::eParamType::INFO_TITLE),
             std::string("prizes_ranking_info_popup_cash_title"));
  params.Set(Popup_UI_Common_Guide::ParamKey(Popup_UI_Common_Guide::eParamType::INFO_DESC),
             std::string("prizes_ranking_info_popup_cash_text"));
  // Held by a tracked pointer because the back key may destroy the popup during the ticks below;
  // the test at the clean-up then reads null instead of a dangling address.
  eng::ObjPtr<Popup_UI_Common_Guide> guide(
      UIManager::Instance()->Add<Popup_UI_Common_Guide>("g-common", eUILayer::BASE, &params));
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->TitleText->Text(), "<prizes_ranking_info_popup_cash_title>");
  EXPECT_EQ(guide->DescText->Text(), "<prizes_ranking_info_popup_cash_text>");
  EXPECT_EQ(guide->ScrollContents->AnchoredPosition().y, 0.0f)
      << "the description starts at its top";
  guide->OnBackButton();
  // Removal may take some frames, so the stack is looked up only after three ticks.
  driver_.Tick(3);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Common_Guide>(eUILayer::BASE), nullptr);
  std::size_t negatives = 0;
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
    negatives += request == "play UI_BUTTON_NEGATIVE" ? 1 : 0;
  }
  // At least one, not exactly one: the test asks that the back sound was requested, not how often.
  EXPECT_GE(negatives, 1u);
  if (guide) eng::DestroyImmediate(guide->GetSceneObject());  // a fresh copy of the template

  // Opened without parameters, so the two texts must be those set on the template in SetUp, with
  // no brackets around them.
  auto* plain = UIManager::Instance()->Add<Popup_UI_Common_Guide>("g-common", eUILayer::BASE);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->TitleText->Text(), "template title");
  EXPECT_EQ(plain->DescText->Text(), "template text");
}

}  // namespace guide_popups_test
