// The cash mine's help popup opened through the window stack: the buttons and dot of each
// page, the texts of the page for the cash entry it was opened with (a page without its own
// entry falls back to the any-type one), the bounds of Previous and Next, a single page.
#include "cash/events/popup_ui_cash_mine_help.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/events/cash_event_templates.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace cash_mine_help_test {

using Corvel::Cash::Popup_UI_Cash_Mine_Help;
using Corvel::Shared::ENTRY_FEE_TYPE;

class CashMineHelpTest : public window_stack_fixture::WindowStackTest {
 protected:
  static inline int pages = 3;
  // Whether the help is the one the client ships.
  static inline bool shipped = false;
  void SetUp() override {
    WindowStackTest::SetUp();
    if (shipped)
      Template("g-help", "Popup_UI_Cash_Mine_Help", &Corvel::Cash::Templates::CashMineHelp);
    else
      Template("g-help", "Popup_UI_Cash_Mine_Help", [] {
        eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Mine_Help");
        root->AddComponent<eng::LayoutRect>();
        auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Help>();
        popup->NextButtonBig = eng::SceneObject::Create("NextBig", root);
        popup->PrevButtonSmall = eng::SceneObject::Create("Prev", root);
        popup->NextButtonSmall = eng::SceneObject::Create("Next", root);
        popup->OkButtonSmall = eng::SceneObject::Create("Ok", root);
        for (int p = 0; p < pages; ++p) {
          Corvel::Cash::Page_UI_Cash_Mine_Help view;
          view.Page = p;
          view.Root = eng::SceneObject::Create("Page" + std::to_string(p), root);
          view.HelpImageCash = eng::SceneObject::Create("Cash", view.Root.Get());
          view.HelpImageGem = eng::SceneObject::Create("Gem", view.Root.Get());
          for (auto* text : {&view.DescText1, &view.DescText2}) {
            eng::SceneObject* object = eng::SceneObject::Create("Desc", view.Root.Get());
            object->AddComponent<eng::LayoutRect>();
            *text = object->AddComponent<eng::Label>();
          }
          popup->PageUIList.push_back(view);
          popup->DotList.push_back(eng::SceneObject::Create("Dot" + std::to_string(p), root));
        }
        popup->PageInfoList = {{0, ENTRY_FEE_TYPE::NONE, "any_0", ""},
                               {0, ENTRY_FEE_TYPE::CASH, "cash_0", "cash_0b"},
                               {0, ENTRY_FEE_TYPE::GEM, "gem_0", ""},
                               {1, ENTRY_FEE_TYPE::NONE, "any_1", ""}};
        return root;
      });
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_cashMine": {"Popup_UI_Cash_Mine_Help": "g-help"}})");
    Start();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(
        std::make_shared<wrapper_testing::EchoStrings>());
    driver_.SetStep(0.1);
    ASSERT_NE(UIManager::Instance(), nullptr);  // the stack is up, as in the lobby
  }
  void TearDown() override {
    pages = 3;
    shipped = false;
  }
  static bool On(const eng::ObjPtr<eng::SceneObject>& object) {
    return object && object->ActiveSelf();
  }
  // The shown buttons, in the order big Next, Previous, small Next, OK.
  static std::string Buttons(const Popup_UI_Cash_Mine_Help& popup) {
    std::string shown;
    if (On(popup.NextButtonBig)) shown += "NextBig ";
    if (On(popup.PrevButtonSmall)) shown += "Prev ";
    if (On(popup.NextButtonSmall)) shown += "Next ";
    if (On(popup.OkButtonSmall)) shown += "Ok ";
    return shown;
  }
  Popup_UI_Cash_Mine_Help* OpenHelp() {
    auto* popup = Popup_UI_Cash_Mine_Help::Open();
    driver_.Tick();
    return popup;
  }
};

TEST_F(CashMineHelpTest, EachPageShowsItsButtonsItsDotAndTheTextsForCash) {
  auto* popup = OpenHelp();
  ASSERT_NE(popup, nullptr);
  struct Case {
    int page;
    const char* buttons;
    const char* text1;
    bool text2;
  };
  const Case cases[] = {{0, "NextBig ", "<cash_0>", true},
                        {1, "Prev Next ", "<any_1>", false},
                        {2, "Prev Ok ", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(popup->CurrentPage(), c.page);
    EXPECT_EQ(Buttons(*popup), c.buttons);
    for (int p = 0; p < pages; ++p) {
      EXPECT_EQ(On(popup->PageUIList[p].Root), p == c.page);
      EXPECT_EQ(On(popup->DotList[p]), p == c.page);
    }
    const auto& view = popup->PageUIList[c.page];
    // A page without texts keeps its view as the template made it.
    if (*c.text1) {
      EXPECT_EQ(view.DescText1->Text(), c.text1);
      EXPECT_TRUE(On(view.HelpImageCash));
      EXPECT_FALSE(On(view.HelpImageGem));
      // An empty key hides its text.
      EXPECT_EQ(view.DescText2->GetSceneObject()->ActiveSelf(), c.text2);
    }
    popup->OnClickNext();
  }
  // Next stops at the last page, Previous at the first.
  EXPECT_EQ(popup->CurrentPage(), 2);
  for (int i = 0; i < 4; ++i) popup->OnClickPrev();
  EXPECT_EQ(popup->CurrentPage(), 0);
}

TEST_F(CashMineHelpTest, ASinglePageKeepsPageZeroAndOffersOnlyTheBigNext) {
  pages = 1;
  auto* popup = OpenHelp();
  ASSERT_NE(popup, nullptr);
  popup->OnClickNext();
  EXPECT_EQ(popup->CurrentPage(), 0);
  EXPECT_EQ(Buttons(*popup), "NextBig ");
}

class ShippedCashMineHelpTest : public CashMineHelpTest {
 protected:
  void SetUp() override {
    shipped = true;
    CashMineHelpTest::SetUp();
  }
};

TEST_F(ShippedCashMineHelpTest, EachPageShownPlaysItsOwnAnimationFromItsStart) {
  auto* popup = OpenHelp();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->Anim.Get(), nullptr);
  for (const char* state : {"Mine_Help_Page_1", "Mine_Help_Page_2", "Mine_Help_Page_3"}) {
    EXPECT_EQ(popup->Anim->GetCurrentAnimatorStateInfo(0).name, state);
    popup->OnClickNext();
  }
  popup->OnClickPrev();
  EXPECT_EQ(popup->Anim->GetCurrentAnimatorStateInfo(0).name, "Mine_Help_Page_2");
}

}  // namespace cash_mine_help_test
