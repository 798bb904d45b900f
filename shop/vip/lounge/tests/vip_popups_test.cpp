// The small VIP popups opened on the window stack: point maintenance (the kept tiers, the
// amount still to deposit), rank unlock, rank-up (the new rank, its benefit buttons and
// lists) and the benefit grid popup with the player's column selected.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "shop/vip/lounge/benefit_ui_vip.h"
#include "shop/vip/lounge/rank_uivip_main.h"
#include "shop/vip/lounge/tests/vip_lounge_fixture.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "shop/vip/lounge/vip_popup_templates.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace {

using namespace vip_lounge_fixture;
namespace VipUi = Corvel::UI::VIP;
namespace VipPopup = Corvel::UI::Popup::VIP;

// Opens the popups built by the client's own templates on the window stack and reads their parts.
// A test applies a VIP record before it opens a popup, since the popups take what they show from
// the client data unless a parameter is given. Templates and the prefab path settings are
// registered before the loader starts.
class VipPopupsTest : public VipLoungeTest {
 protected:
  void SetUp() override {
    VipLoungeTest::SetUp();
    Template("g-maintenance", "Maintenance_UIVIP_Point", [] {
      eng::SceneObject* root = Corvel::UI::VIP::Templates::PointMaintenancePopup();
      // Each cell gets a fixed text for a tier that needs no deposit, so the test can compare it
      // with "None".
      for (auto& point :
           root->GetComponent<VipPopup::Maintenance_UIVIP_Point>()->_pointMaintenanceCells)
        point.cell->_NoneText = "None";
      return root;
    });
    Template("g-unlock", "Popup_UIVIP_Unlock", [] {
      eng::SceneObject* root = Corvel::UI::VIP::Templates::UnlockPopup();
      auto* popup = root->GetComponent<VipPopup::Popup_UIVIP_Unlock>();
      // With the name font on, the popup looks up the Glow entry for the player's tier in
      // VipNameFonts. For GOLD that is the template g-font-gold-glow, whose font is VIP_Gold.
      popup->UseNameFont = true;
      popup->variant = "Glow";
      return root;
    });
    Template("g-rankup", "Up_UIVIP_Rank", &Corvel::UI::VIP::Templates::RankUpPopup);
    Template("g-guide", "Popup_UIVIP_Rank_Guide", &Corvel::UI::VIP::Templates::RankGuidePopup);
    GridTemplates();
    // Screens that open the grid popup themselves find it through this path entry, so its id must
    // be the one GridTemplates registers.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"m_VIP": {"UIVIPBenefitPopup": "g-grid"}})");
    StartWithSettings();
    UIManager::Instance();
  }
  // The grid popup and its column header, row header and cell.
  void GridTemplates() {
    namespace T = Corvel::UI::VIP::Templates;
    Template("g-col", "g-col", &T::BenefitColumn);
    Template("g-row", "g-row", &T::BenefitRow);
    Template("g-cell", "g-cell", &T::BenefitCell);
    Template("g-grid", "Benefit_UI_VIP",
             [] { return T::BenefitPopup("g-col", "g-row", "g-cell"); });
  }
  // Searches depth first and stops at the first button found. An object with the right name but no
  // Button gives null, and its own children are not searched; the search then goes on with its
  // siblings.
  static eng::Button* ButtonNamed(eng::SceneObject* object, const std::string& name) {
    if (object->Name() == name) return object->GetComponent<eng::Button>();
    for (eng::SceneObject* child : object->Children()) {
      if (eng::Button* found = ButtonNamed(child, name)) return found;
    }
    return nullptr;
  }
  template <class T>
  static T* OpenOn(const std::string& guid, const UIParams* params = nullptr) {
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, params);
  }
};

TEST_F(VipPopupsTest, ThePointMaintenanceShowsTheHeldTiersAndWhatIsLeftToKeepTheRank) {
  auto info = Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::SILVER, S::VIP_TIER::GOLD});
  // The amounts are kept in two places. The one in each tier's entry fills that tier's cell: 0 for
  // SILVER shows "None" and 250 for GOLD shows "$250". The two amounts on the record itself give
  // what is left to deposit, 250 - 75 = 175, shown while warningTierDown is set.
  info->dicBenefits->Get(S::VIP_TIER::SILVER)->needKeepPurchase = rt::Decimal(0);
  info->dicBenefits->Get(S::VIP_TIER::GOLD)->needKeepPurchase = rt::Decimal(250);
  info->warningTierDown = true;
  info->needKeepPurchase = rt::Decimal(250);
  info->currentKeepPurchase = rt::Decimal(75);
  ApplyVip(info);
  auto* popup = OpenOn<VipPopup::Maintenance_UIVIP_Point>("g-maintenance");
  ASSERT_NE(popup, nullptr);
  const auto& cells = popup->_pointMaintenanceCells;
  EXPECT_TRUE(cells[0].cell->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(cells[0].cell->_RequiredCost.GetText(), "None");
  EXPECT_EQ(cells[1].cell->_RequiredCost.GetText(), "$250");
  EXPECT_EQ(cells[1].cell->_VIPTier.GetText(), "@vip_rank_gold");
  EXPECT_FALSE(cells[2].cell->GetSceneObject()->ActiveSelf()) << "no entry for the tier";
  EXPECT_TRUE(popup->_RemainCostObj->ActiveSelf());
  EXPECT_EQ(popup->_RemainCost.GetText(), "$175");
  popup->Remove();
  // The ticks let the removal finish before the same popup is opened again with the changed
  // record.
  driver_.Tick(2);
  info->warningTierDown = false;
  ApplyVip(info);
  popup = OpenOn<VipPopup::Maintenance_UIVIP_Point>("g-maintenance");
  EXPECT_FALSE(popup->_RemainCostObj->ActiveSelf());
}

TEST_F(VipPopupsTest, TheOkOfTheUnlockPointAndRankGuidePopupsClosesThem) {
  ApplyVip(Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::GOLD}));
  // A failed ASSERT leaves this lambda but not the test, so the other popups are still tried. The
  // popup's type is taken from the pointer passed in, which lets the check afterwards ask the
  // window stack for that type and not touch the popup that was just closed.
  auto pressOk = [this](auto* popup, const char* button) {
    ASSERT_NE(popup, nullptr);
    using Popup = std::remove_pointer_t<decltype(popup)>;
    eng::Button* ok = ButtonNamed(popup->GetSceneObject(), button);
    ASSERT_NE(ok, nullptr) << button;
    ok->OnClick().Invoke();
    driver_.Tick(2);
    EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup>(eUILayer::BASE), nullptr) << button;
  };
  pressOk(OpenOn<VipPopup::Popup_UIVIP_Unlock>("g-unlock"), "Button_VIP_Unlock_OK");
  pressOk(OpenOn<VipPopup::Maintenance_UIVIP_Point>("g-maintenance"), "Button_Point_OK");
  pressOk(OpenOn<VipPopup::Popup_UIVIP_Rank_Guide>("g-guide"), "Button_Rank_Guide_OK");
}

TEST_F(VipPopupsTest, TheUnlockAndRankUpPopupsShowTheRankAndItsBenefits) {
  auto own = Benefits(2);
  // The two exchanges belong to the GOLD entry; the PLATINUM entry is empty. The lists and buttons
  // at index 0 stand for the exchanges, so they are shown as granted, while index 1 has nothing
  // granted and shows its disabled icon.
  ApplyVip(Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::GOLD, S::VIP_TIER::PLATINUM}, own));
  auto* unlock = OpenOn<VipPopup::Popup_UIVIP_Unlock>("g-unlock");
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->_TierText.GetText(), "@vip_rank_gold");
  EXPECT_EQ(dynamic_cast<eng::Label*>(unlock->_TierText.GetComponent())->Font(), "VIP_Gold");

  // Without a parameter: the player's own tier and record.
  auto* up = OpenOn<VipUi::Up_UIVIP_Rank>("g-rankup");
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->VIPRank->RankText->Text(), "@vip_rank_gold");
  EXPECT_TRUE(up->BenefitLocalText[0].BenefitButton->ActiveSelf()) << "the exchanges are granted";
  EXPECT_FALSE(up->BenefitLocalText[1].BenefitButton->ActiveSelf());
  EXPECT_EQ(up->BenefitLocalText[0].LocalText->Text(), "Title8");
  EXPECT_EQ(up->BenefitLists[0]->_value.GetText(), "V8=2");
  for (const auto& list : up->BenefitLists) {
    ASSERT_NE(list->_Icon.Get(), nullptr);
    ASSERT_NE(list->_Disable.Get(), nullptr);
  }
  EXPECT_FALSE(up->BenefitLists[0]->_Disable->ActiveSelf()) << "the exchanges are granted";
  EXPECT_EQ(up->BenefitLists[0]->_Icon->GetColor(), up->BenefitLists[0]->_enableIcon);
  EXPECT_TRUE(up->BenefitLists[1]->_Disable->ActiveSelf()) << "no ad-free games";
  EXPECT_EQ(up->BenefitLists[1]->_Icon->GetColor(), up->BenefitLists[1]->_disableIcon);
  up->Remove();
  driver_.Tick(2);
  // With the changed record as its parameter.
  UIParams params;
  // The client data still hold the GOLD record, so showing platinum proves that the parameter
  // wins. This record was built without benefits of its own, so its exchange value is "-".
  params.Set("VipInfo", rt::Box(Vip(S::VIP_TIER::PLATINUM, {S::VIP_TIER::PLATINUM})));
  up = OpenOn<VipUi::Up_UIVIP_Rank>("g-rankup", &params);
  EXPECT_EQ(up->VIPRank->RankText->Text(), "@vip_rank_platinum");
  EXPECT_EQ(up->BenefitLists[0]->_value.GetText(), "-") << "the platinum entry grants no exchange";
}

TEST_F(VipPopupsTest, TheBenefitGridPopupSelectsThePlayersColumnAndEmptiesOnExit) {
  // The table has three entries, so the grid has three columns, with SILVER at index 1. The four
  // exchanges go to the player's tier alone, and the first row of that column shows them as
  // "V8=4".
  ApplyVip(Vip(S::VIP_TIER::SILVER, {S::VIP_TIER::BRONZE, S::VIP_TIER::SILVER, S::VIP_TIER::GOLD},
               Benefits(4)));
  auto* popup = OpenOn<VipUi::Benefit_UI_VIP>("g-grid");
  ASSERT_NE(popup, nullptr);
  auto& grid = popup->ScrollGrid;
  ASSERT_EQ(grid.Cols.size(), 3u) << "one column per tier of the table";
  EXPECT_FALSE(grid.Cols[0]->Select->ActiveSelf());
  EXPECT_TRUE(grid.Cols[1]->Select->ActiveSelf());
  ASSERT_FALSE(grid.GetCells(1).empty());
  EXPECT_EQ(grid.GetCells(1)[0]->Text->Text(), "V8=4");
  EXPECT_TRUE(grid.GetCells(1)[0]->Select->ActiveSelf());
  popup->Remove();
  driver_.Tick(2);
  EXPECT_TRUE(grid.Cols.empty());
  EXPECT_TRUE(grid.Cells.empty());
}

TEST_F(VipPopupsTest,
       TheRankTabsBenefitButtonOpensTheBenefitGridOnTheBaseLayerWithThePlayersColumn) {
  // Two tiers in the table give two columns, SILVER at 0 and GOLD at 1, and the player's GOLD is
  // the one to be selected.
  ApplyVip(Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::SILVER, S::VIP_TIER::GOLD}, Benefits(2)));
  eng::SceneObject* root = NewObject("RankTab");
  auto* tab = root->AddComponent<VipUi::Rank_UIVIP_Main>();
  // The layout binds the tab's benefit button to OnVIPBenefit.
  auto* button = NewObject("BenefitButton", root)->AddComponent<eng::Button>();
  button->OnClick().AddListener([tab] { tab->OnVIPBenefit(); });
  // Makes sure that no grid popup is open yet, so the one found after the press was opened by the
  // tab. The tab is given no id here; the popup comes from the path entry set in SetUp.
  ASSERT_EQ(UIManager::Instance()->GetUIBase<VipUi::Benefit_UI_VIP>(eUILayer::BASE), nullptr);
  button->OnClick().Invoke();
  auto* popup = UIManager::Instance()->GetUIBase<VipUi::Benefit_UI_VIP>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  // The popup must be on the BASE layer and on that one alone; the info tooltips of the grid use
  // SYSTEM.
  EXPECT_EQ(UIManager::Instance()->GetUIBase<VipUi::Benefit_UI_VIP>(eUILayer::SYSTEM), nullptr);
  auto& grid = popup->ScrollGrid;
  ASSERT_EQ(grid.Cols.size(), 2u);
  EXPECT_FALSE(grid.Cols[0]->Select->ActiveSelf());
  EXPECT_TRUE(grid.Cols[1]->Select->ActiveSelf()) << "the player's GOLD column";
  ASSERT_FALSE(grid.GetCells(1).empty());
  EXPECT_EQ(grid.GetCells(1)[0]->Text->Text(), "V8=2");
}

}  // namespace
