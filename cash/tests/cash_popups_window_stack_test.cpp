// Cash popups opened through the window stack: the mini-game offer opened by its manager,
// showing one banner and its prize text, whose claim closes it and then opens the mini-game
// (also when the opener destroys what is left); the cash-out display's empty-address tool tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "cash/missions/mini_game_popup_template.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace cash_popups_window_stack_test {

using Corvel::Mini_Game_Popup;
using Corvel::Mini_Game_Popup_Manager;
using Corvel::MiniGameType;
using Corvel::UI::Popup_UI_Tool_Tip;

// Runs popups through the real window stack: SetUp registers a builder for each prefab key, maps
// popup names to those keys and then starts the stack. The tests open a popup, step the driver,
// look it up by type on its layer and act on it. The mini-game opener is static, so each test that
// needs one installs a recorder and TearDown removes it.
class CashPopupsWindowStackTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // A bare offer with just the four banners and the prize label wired. The banners are created
    // active, so the popup itself has to hide three of them.
    Template("g-minigame", "Popup_UI_MiniGamePopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_MiniGamePopup");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Mini_Game_Popup>();
      popup->UnderseaBanner = eng::SceneObject::Create("Undersea", root);
      popup->TurntableBanner = eng::SceneObject::Create("Turntable", root);
      popup->FlipCardBanner = eng::SceneObject::Create("FlipCard", root);
      popup->CutFruitBanner = eng::SceneObject::Create("CutFruit", root);
      popup->MaxRewardCount = eng::SceneObject::Create("Prize", root)->AddComponent<eng::Label>();
      return root;
    });
    // The shipped builder has a key of its own and no entry in the name settings below, so its
    // test adds it by key.
    Template("g-shipped-minigame", "Shipped_Popup_UI_MiniGamePopup",
             &Corvel::Templates::MiniGamePopup);
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Popup_UI_Tool_Tip>();
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    // These settings lead from a popup's name to the key its builder was registered under; both
    // must use the same key. They are set before the stack starts.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_MiniGamePopup": "g-minigame"})");
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    // Returns the text key in angle brackets instead of a translation, so the tests can check
    // which key a popup asked for.
    Corvel::Util::FoundationPorts::SetLocalizedStrings(
        std::make_shared<wrapper_testing::EchoStrings>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // With steps of 0.1, a TickFor(1.0) covers about ten ticks, which leaves a closing popup
    // several frames to finish.
    driver_.SetStep(0.1);
    // A failed assertion in SetUp keeps the test body from running, so the tests can use the
    // instance without checking it.
    ASSERT_NE(UIManager::Instance(), nullptr);  // the stack is up, as in the lobby
  }
  // The installed opener refers to a vector local to the test, which no longer exists here, so it
  // must not stay in place.
  void TearDown() override { Mini_Game_Popup::SetMiniGameOpener(nullptr); }
  // Gives null when no popup of the type is on the layer, which the tests also use to show that
  // one has closed. The layer matters: the tool tip is not on the default one.
  template <class T>
  static T* Shown(eUILayer layer = eUILayer::BASE) {
    return UIManager::Instance()->GetUIBase<T>(layer);
  }
};

TEST_F(CashPopupsWindowStackTest, TheOfferOpensWithOneBannerAndItsClaimClosesItThenOpensTheGame) {
  std::vector<MiniGameType> opened;
  Mini_Game_Popup::SetMiniGameOpener([&opened](MiniGameType type) { opened.push_back(type); });
  Mini_Game_Popup_Manager::Instance()->OpenMinGamePopup();
  driver_.Tick();
  auto* popup = Shown<Mini_Game_Popup>();
  ASSERT_NE(popup, nullptr);
  // Adds up the active flags, so the check holds whichever banner was picked.
  int banners = 0;
  for (eng::SceneObject* banner : {popup->UnderseaBanner.Get(), popup->TurntableBanner.Get(),
                                   popup->FlipCardBanner.Get(), popup->CutFruitBanner.Get()})
    banners += banner->ActiveSelf();
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(popup->MaxRewardCount->Text(), "<Main_Mini_Game_Max_Title_01>");
  // Read before the claim, because the claim closes the popup and the pointer must not be used
  // after that.
  const MiniGameType shown = popup->CurrentMiniGameType();
  popup->OnClickedClaim();
  driver_.TickFor(1.0);
  // Comparing the whole list shows that the game was opened exactly once and with the type that
  // was on display.
  EXPECT_EQ(opened, (std::vector<MiniGameType>{shown}));
  EXPECT_EQ(Shown<Mini_Game_Popup>(), nullptr);
}

// The offer the client ships: its claim button, tapped, closes it and opens the game of the one
// banner shown; its close button closes it and opens nothing.
TEST_F(CashPopupsWindowStackTest,
       TheShippedOffersClaimButtonOpensTheShownGameAndItsCloseButtonNothing) {
  std::vector<MiniGameType> opened;
  Mini_Game_Popup::SetMiniGameOpener([&opened](MiniGameType type) { opened.push_back(type); });
  // Looks for the button inside this popup only. A wrong name gives false and fails the test's
  // assertion, where a click sent nowhere could pass for a close button that opens nothing.
  const auto tap = [](Mini_Game_Popup* popup, const std::string& name) {
    eng::SceneObject* target = popup->GetSceneObject()->FindChild(name);
    if (!target) return false;
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        target, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
    return true;
  };
  for (const char* button :
       {Corvel::Templates::MiniGameClaimButtonName, Corvel::Templates::MiniGameCloseButtonName}) {
    SCOPED_TRACE(button);
    // The recorder is shared by both rounds, so the game opened by the claim button must be
    // cleared before the close button is tried.
    opened.clear();
    // Each round needs a new popup, since the tap closes the one before.
    auto* popup = UIManager::Instance()->Add<Mini_Game_Popup>("g-shipped-minigame", eUILayer::BASE);
    ASSERT_NE(popup, nullptr);
    driver_.Tick();
    int banners = 0;
    for (eng::SceneObject* banner : {popup->UnderseaBanner.Get(), popup->TurntableBanner.Get(),
                                     popup->FlipCardBanner.Get(), popup->CutFruitBanner.Get()})
      banners += banner->ActiveSelf();
    EXPECT_EQ(banners, 1);
    const MiniGameType shown = popup->CurrentMiniGameType();
    ASSERT_TRUE(tap(popup, button));
    driver_.TickFor(1.0);
    EXPECT_EQ(Shown<Mini_Game_Popup>(), nullptr);
    // Wrapping one side in a string compares the text of the names and not their addresses.
    const bool claim = std::string(button) == Corvel::Templates::MiniGameClaimButtonName;
    EXPECT_EQ(opened, claim ? std::vector<MiniGameType>{shown} : std::vector<MiniGameType>{});
  }
}

// Only the input field is wired and it is left empty. With no confirm panel linked, the click has
// to stop at the tool tip.
TEST_F(CashPopupsWindowStackTest, AnEmptyPayoutAddressShowsItsToolTipAndGoesNoFurther) {
  eng::SceneObject* root = eng::SceneObject::Create("Display");
  root->AddComponent<eng::LayoutRect>();
  auto* display = root->AddComponent<Corvel::Exchanage_Cash_Diplay>();
  eng::SceneObject* input = eng::SceneObject::Create("Input", root);
  input->AddComponent<eng::LayoutRect>();
  display->txt_input = input->AddComponent<eng::InputField>();
  display->OnClick();
  driver_.Tick();
  // The tool tip is looked up on the SYSTEM layer, while the offers in the other tests are on
  // BASE.
  auto* tip = Shown<Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Desc->Text(), "<WITHDRAWAL_INTERFACE_7>");
}

}  // namespace cash_popups_window_stack_test
