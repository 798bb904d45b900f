// What the dice UI manager opens for the first games and the leagues: the onboarding popup made
// from its template, the flush how-to popup, and the info panel's cash bubble the leagues ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/flow/controller_roll_mere_onboarding_popups.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace flow_dice_ui_popups_test {

using KVX::KVXLayout;
using Rollmere::GameType;

const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);
// The registry key of the template. SetUp also builds the asset path from it, so that the
// manager's lazy loading finds the registered template.
constexpr const char* kOnboarding = "UI/Dice/OnboardingTest";

template <class C>
C* Part(eng::SceneObject* parent, const std::string& name) {
  auto* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<C>();
}

// The onboarding popup from its product template, stored switched off.
eng::SceneObject* OnboardingTemplate() {
  eng::SceneObject* root = Rollmere::Template_Roll_Mere_Popups::BuildOnboarding();
  root->SetActive(false);
  return root;
}

class DiceUIPopupsTest : public match_test_support::MatchRun {
 protected:
  // Points the UI manager's onboarding popup at a template registered for the test. The popup is
  // thus made by the manager's own loading, not handed over ready.
  void SetUp() override {
    MatchRun::SetUp();
    eng::AssetRegistry::RegisterTemplate(kOnboarding, [] { return OnboardingTemplate(); });
    // The definitions are copied, not edited in place, so an object that others may hold keeps its
    // path. Without any definitions a fresh set is used.
    auto defs =
        ui->_prefabDefs
            ? std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>(*ui->_prefabDefs)
            : std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
    // The path is a full project path, here Assets/Game/Resources/UI/Dice/OnboardingTest.prefab.
    // It has to come down to the registered key for the load to succeed.
    defs->onboardingPopupPath.SetAssetPath(std::string("Assets/Game/Resources/") + kOnboarding +
                                           ".prefab");
    ui->_prefabDefs = defs;
  }
  void TearDown() override {
    // The registry is reached through static calls and outlives the fixture, so the key is removed
    // for the tests that follow.
    eng::AssetRegistry::Unregister(kOnboarding);
    MatchRun::TearDown();
  }
  // Compares hook pointers, so two different hooks count apart even if they held the same sound.
  int Count(const std::vector<Rollmere::HookPtr>& played, const Rollmere::HookPtr& hook) const {
    return static_cast<int>(std::count(played.begin(), played.end(), hook));
  }
};

// The deal button must close the popup, play the deal sound and deal a tutorial game of the
// popup's type. The close button must play the close sound and deal nothing.
TEST_F(DiceUIPopupsTest, TheOnboardingPopupShowsOnceAndItsDealStartsATutorialGameOfItsType) {
  struct Case {
    GameType target;
    GameType dealt;
    bool deal;
  };
  ASSERT_TRUE(audioHooks);
  for (const Case& c : {Case{GameType::Plus, GameType::Plus, true},
                        Case{GameType::Standard, GameType::Standard, true},
                        Case{GameType::Plus, GameType::Plus, false}}) {
    SCOPED_TRACE(static_cast<int>(c.target));
    board.clear();
    // The result is dropped on purpose: the call empties the record, so the opening sound below is
    // counted from zero.
    Played();
    ui->ShowOnboardingPopup(c.target);
    // A copy of the pointer is kept to compare with after the second request and to see the popup
    // destroyed at the end.
    const eng::ObjPtr<Rollmere::Controller_Roll_Mere_Onboarding_Popup> popup =
        ui->onboardingPopupController;
    ASSERT_TRUE(popup);
    frames->Tick(3);
    EXPECT_TRUE(ui->IsViewDisplayed(popup.Get()));
    EXPECT_EQ(Count(Played(), audioHooks->onboardingPopupSound), 1);
    ui->ShowOnboardingPopup(c.target);
    EXPECT_EQ(ui->onboardingPopupController.Get(), popup.Get()) << "one at a time";
    auto* shown = popup->currentlyDisplayedElement();
    // Container 1 holds the text for a plus game, so it is on for that type only.
    EXPECT_EQ(shown->gameTypeBodyContainers[1].container->ActiveSelf(), c.target == GameType::Plus);
    (c.deal ? shown->dealButton : shown->closeButton)->Press();
    frames->TickFor(1.0);
    const auto played = Played();
    EXPECT_EQ(Count(played, audioHooks->onboardingPopupDealSound), c.deal ? 1 : 0);
    EXPECT_EQ(Count(played, audioHooks->popupCloseSound), c.deal ? 0 : 1);
    // The match records a deal as text with the game type as a number, so the expected line is
    // built the same way. The close case looks for the same line and must find none.
    const std::string dealt =
        "DealNewGame(" + std::to_string(static_cast<int>(c.dealt)) + ", true, true)";
    EXPECT_EQ(std::count(board.begin(), board.end(), dealt), c.deal ? 1 : 0);
    // The close case deals nothing, so the game state there is still the one dealt by the case
    // before and says nothing about this popup.
    if (c.deal) {
      EXPECT_EQ(driver->activeGameState()->gameType, c.dealt);
      EXPECT_TRUE(driver->activeGameState()->isTutorialDeal);
    }
    EXPECT_FALSE(popup) << "the popup goes when it closes";
  }
}

// Asks for the popup twice and compares the number of displayed views, since a second showing of
// the same view could not be told from IsViewDisplayed alone.
TEST_F(DiceUIPopupsTest, TheFlushHowToShowsUnlessItShowsAlready) {
  auto* templ = Rollmere::Template_Roll_Mere_Popups::BuildFlush()
                    ->GetComponent<Rollmere::Controller_Roll_Mere_FTUE_Flush>();
  // The popup is placed in the manager directly, so it has to be initialised here before it can be
  // shown.
  templ->Init(kPhonePortrait, KVXLayout());
  ui->flushPopupController = templ;
  ui->ShowHowToFlushPopup();
  frames->Tick(3);
  ASSERT_TRUE(ui->IsViewDisplayed(templ));
  const int stacked = static_cast<int>(ui->DisplayedViewCount());
  ui->ShowHowToFlushPopup();
  frames->Tick(3);
  EXPECT_EQ(static_cast<int>(ui->DisplayedViewCount()), stacked) << "not shown twice";
  templ->currentlyDisplayedElement()->continueButton->Press();
  frames->TickFor(1.0);
  EXPECT_FALSE(ui->IsViewDisplayed(templ));
}

// Follows the request from the leagues manager through the dice UI to the info panel. The panel is
// given one layout whose bubble starts switched off, so the bubble being on at the end can only
// come from the refresh.
TEST_F(DiceUIPopupsTest, TheLeaguesHubsCashRefreshShowsTheInfoPanelsBubble) {
  auto* templates = eng::SceneObject::Create("Templates");
  templates->SetActive(false);
  auto* panelObject = eng::SceneObject::Create("PanelElements", templates);
  auto* panelView = panelObject->AddComponent<Rollmere::Elements_Roll_Mere_Game_Info_Panel>();
  panelView->_layoutType = kPhonePortrait;
  panelView->cashBubble = eng::SceneObject::Create("CashBubble", panelObject);
  panelView->cashBubble->SetActive(false);
  auto* panel = eng::SceneObject::Create("InfoPanel")
                    ->AddComponent<Rollmere::Controller_Roll_Mere_Game_Info_Panel>();
  panel->layoutPrefabs.emplace_back(panelView);
  panel->Init(kPhonePortrait, kPhonePortrait);
  ui->gameInfoPanelController = panel;
  // Taken from the singleton, as other code would reach it. The check below makes sure that it is
  // the fixture's own manager, the one joined to this UI.
  ZVM::Leagues::Manager_ZVM_Leagues* league = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
  ASSERT_EQ(league, static_cast<ZVM::Leagues::Manager_ZVM_Leagues*>(leagues.Get()));
  EXPECT_FALSE(panel->currentlyDisplayedElement()->cashBubble->ActiveSelf());
  league->RefreshCashBubble();
  EXPECT_TRUE(panel->currentlyDisplayedElement()->cashBubble->ActiveSelf());
}

}  // namespace flow_dice_ui_popups_test
