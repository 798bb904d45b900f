// The small VIP popups opened on the window stack: point maintenance (the kept tiers, the
// amount still to deposit), rank unlock, rank-up (the new rank, its benefit buttons and
// lists) and the benefit grid popup with the player's column selected.
#include <gtest/gtest.h>

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "shop/vip/lounge/benefit_ui_vip.h"
#include "shop/vip/lounge/rank_uivip_main.h"
#include "shop/vip/lounge/tests/vip_lounge_fixture.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace {

using namespace vip_lounge_fixture;
namespace VipUi = Corvel::UI::VIP;
namespace VipPopup = Corvel::UI::Popup::VIP;

class VipPopupsTest : public VipLoungeTest {
 protected:
  void SetUp() override {
    VipLoungeTest::SetUp();
    Template("g-maintenance", "Maintenance_UIVIP_Point", [] {
      eng::SceneObject* root = NewObject("Maintenance");
      auto* popup = root->AddComponent<VipPopup::Maintenance_UIVIP_Point>();
      for (S::VIP_TIER tier : {S::VIP_TIER::SILVER, S::VIP_TIER::GOLD, S::VIP_TIER::DIAMOND}) {
        eng::SceneObject* object = NewObject(rt::ToString(tier), root);
        auto* cell = object->AddComponent<VipPopup::Cell_UIVIP_Point_Maintenance>();
        cell->_VIPTier.SetComponent(NewLabel("Tier", object));
        cell->_RequiredCost.SetComponent(NewLabel("Cost", object));
        cell->_NoneText = "None";
        popup->_pointMaintenanceCells.push_back({tier, cell});
      }
      popup->_RemainCostObj = NewObject("Remain", root);
      popup->_RemainCost.SetComponent(NewLabel("RemainText", root));
      return root;
    });
    Template("g-unlock", "Popup_UIVIP_Unlock", [] {
      eng::SceneObject* root = NewObject("Unlock");
      auto* popup = root->AddComponent<VipPopup::Popup_UIVIP_Unlock>();
      popup->_TierText.SetComponent(NewLabel("Tier", root));
      popup->UseNameFont = true;
      popup->variant = "Glow";
      return root;
    });
    Template("g-rankup", "Up_UIVIP_Rank", [] {
      eng::SceneObject* root = NewObject("RankUp");
      auto* popup = root->AddComponent<VipUi::Up_UIVIP_Rank>();
      popup->VIPRank = NewObject("Rank", root)->AddComponent<VipUi::Component::UIVIPRank>();
      popup->VIPRank->RankText = NewLabel("Name", root);
      for (VIPBenefitType type : {VIPBenefitType::ExchangeCount, VIPBenefitType::AdsFreeMore}) {
        popup->BenefitLocalText.push_back({type, NewObject("Button" + rt::ToString(type), root),
                                           NewLabel("Text" + rt::ToString(type), root)});
      }
      auto* list = NewObject("List", root)->AddComponent<VipPopup::List_UIVIP_Benefit>();
      list->type = VIPBenefitType::ExchangeCount;
      list->_title.SetComponent(NewLabel("ListTitle", root));
      list->_value.SetComponent(NewLabel("ListValue", root));
      popup->BenefitLists.emplace_back(list);
      return root;
    });
    GridTemplates();
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"m_VIP": {"UIVIPBenefitPopup": "g-grid"}})");
    StartWithSettings();
    UIManager::Instance();
  }
  // The grid popup and its column header, row header and cell.
  void GridTemplates() {
    for (const char* guid : {"g-col", "g-row", "g-cell"}) {
      Template(guid, guid, [guid] {
        eng::SceneObject* object = NewObject(guid);
        eng::SceneObject* select = NewObject("Select", object);
        select->SetActive(false);
        if (std::string(guid) == "g-col") {
          auto* header = object->AddComponent<VipUi::Rank_Benefit_UI_VIP_Category>();
          header->Text = NewLabel("Text", object);
          header->Select = select;
        } else if (std::string(guid) == "g-row") {
          object->AddComponent<VipUi::Benefit_Benefit_UI_VIP_Category>()->Text =
              NewLabel("Text", object);
        } else {
          auto* cell = object->AddComponent<VipUi::Cell_Benefit_UI_VIP_Value>();
          cell->Text = NewLabel("Text", object);
          cell->Select = select;
        }
        return object;
      });
    }
    Template("g-grid", "Benefit_UI_VIP", [] {
      eng::SceneObject* root = NewObject("Grid");
      auto* popup = root->AddComponent<VipUi::Benefit_UI_VIP>();
      const auto view = [root](const char* name) {
        eng::SceneObject* object = NewObject(name, root);
        auto* scroll = object->AddComponent<eng::ScrollView>();
        scroll->SetContent(NewObject("Content", object)->GetComponent<eng::LayoutRect>());
        return scroll;
      };
      popup->ScrollGrid.ColPrefab = "g-col";
      popup->ScrollGrid.RowPrefab = "g-row";
      popup->ScrollGrid.GridPrefab = "g-cell";
      popup->ScrollGrid.HorizontalScrollRect = view("Columns");
      popup->ScrollGrid.VerticalScrollRect = view("Rows");
      popup->ScrollGrid.ContentsScrollRect = view("Cells");
      return root;
    });
  }
  template <class T>
  static T* OpenOn(const std::string& guid, const UIParams* params = nullptr) {
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, params);
  }
};

TEST_F(VipPopupsTest, ThePointMaintenanceShowsTheHeldTiersAndWhatIsLeftToKeepTheRank) {
  auto info = Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::SILVER, S::VIP_TIER::GOLD});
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
  driver_.Tick(2);
  info->warningTierDown = false;
  ApplyVip(info);
  popup = OpenOn<VipPopup::Maintenance_UIVIP_Point>("g-maintenance");
  EXPECT_FALSE(popup->_RemainCostObj->ActiveSelf());
}

TEST_F(VipPopupsTest, TheUnlockAndRankUpPopupsShowTheRankAndItsBenefits) {
  auto own = Benefits(2);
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
  up->Remove();
  driver_.Tick(2);
  // With the changed record as its parameter.
  UIParams params;
  params.Set("VipInfo", rt::Box(Vip(S::VIP_TIER::PLATINUM, {S::VIP_TIER::PLATINUM})));
  up = OpenOn<VipUi::Up_UIVIP_Rank>("g-rankup", &params);
  EXPECT_EQ(up->VIPRank->RankText->Text(), "@vip_rank_platinum");
  EXPECT_EQ(up->BenefitLists[0]->_value.GetText(), "-") << "the platinum entry grants no exchange";
}

TEST_F(VipPopupsTest, TheBenefitGridPopupSelectsThePlayersColumnAndEmptiesOnExit) {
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
  ApplyVip(Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::SILVER, S::VIP_TIER::GOLD}, Benefits(2)));
  eng::SceneObject* root = NewObject("RankTab");
  auto* tab = root->AddComponent<VipUi::Rank_UIVIP_Main>();
  // The layout binds the tab's benefit button to OnVIPBenefit.
  auto* button = NewObject("BenefitButton", root)->AddComponent<eng::Button>();
  button->OnClick().AddListener([tab] { tab->OnVIPBenefit(); });
  ASSERT_EQ(UIManager::Instance()->GetUIBase<VipUi::Benefit_UI_VIP>(eUILayer::BASE), nullptr);
  button->OnClick().Invoke();
  auto* popup = UIManager::Instance()->GetUIBase<VipUi::Benefit_UI_VIP>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<VipUi::Benefit_UI_VIP>(eUILayer::SYSTEM), nullptr);
  auto& grid = popup->ScrollGrid;
  ASSERT_EQ(grid.Cols.size(), 2u);
  EXPECT_FALSE(grid.Cols[0]->Select->ActiveSelf());
  EXPECT_TRUE(grid.Cols[1]->Select->ActiveSelf()) << "the player's GOLD column";
  ASSERT_FALSE(grid.GetCells(1).empty());
  EXPECT_EQ(grid.GetCells(1)[0]->Text->Text(), "V8=2");
}

}  // namespace
