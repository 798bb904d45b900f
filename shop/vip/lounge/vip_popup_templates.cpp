/*
 * Builds the object trees of the VIP popups and of the benefit grid's column, row and cell in
 * code. Each builder makes a root without a parent, adds the component that drives it, creates the
 * child widgets and stores them in that component's fields, then returns the root. No player data
 * is read here: value texts are left for the components to fill, and only fixed captions are
 * written. BenefitPopup receives the guids of its three grid pieces as arguments, so those pieces
 * have to exist as prefabs of their own. Positions are offsets from the parent, with y falling
 * down the screen.
 */
#include "shop/vip/lounge/vip_popup_templates.h"

#include <string>

#include "data/vip/vip_benefits.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "net/protocol/vip_records.h"
#include "shop/vip/lounge/benefit_ui_vip.h"
#include "shop/vip/lounge/rank_uivip_main.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace Corvel::UI::VIP::Templates {

using eng::UiBuilder;
using UI::Templates::CaptionedButton;
using UI::Templates::FixedText;
using UI::Templates::RemovingCloseButton;
namespace VipPopup = UI::Popup::VIP;

namespace vip_popup_templates {

// The popup base's back key only sounds; OK closes the popup.
template <class T>
eng::Button* OkButton(eng::SceneObject* root, const char* name, T* popup, float y) {
  // The handler captures nothing and removes the popup it is handed, so it does not hold on to the
  // pointer given here.
  return CaptionedButton(root, name, {0, y}, {400, 110}, "OK", popup,
                         [](T& live) { live.Remove(); });
}

// Makes a scroll view with one child, Content, as its scrolled area. Content starts at the size of
// the view itself, so there is nothing to scroll until something enlarges it.
eng::ScrollView* View(eng::SceneObject* root, const char* name, eng::Vector2 at,
                      eng::Vector2 size) {
  eng::SceneObject* object = UiBuilder::Node(root, name, at, size);
  auto* scroll = object->AddComponent<eng::ScrollView>();
  scroll->SetContent(
      UiBuilder::Node(object, "Content", {0, 0}, size)->GetComponent<eng::LayoutRect>());
  return scroll;
}

}  // namespace vip_popup_templates

using namespace vip_popup_templates;

// Offers two ways out, the OK button and the close button. Its component has no code of its own,
// so the texts written here are final.
eng::SceneObject* RankGuidePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RankGuidePopupName);
  auto* popup = root->AddComponent<VipPopup::Popup_UIVIP_Rank_Guide>();
  FixedText(root, "Text_Title", {0, 560}, {700, 100}, "VIP ranks");
  FixedText(root, "Text_Guide", {0, 150}, {760, 600},
            "Earn VIP points with every deposit to reach Bronze, Silver, Gold and Diamond. "
            "Each rank raises your benefits. Keep your rank by depositing enough each month.");
  OkButton(root, "Button_Rank_Guide_OK", popup, -450);
  RemovingCloseButton(root, popup);
  return root;
}

// Lists Silver, Gold and Diamond. Bronze gets no cell, so the popup never shows a cost for it,
// even if the player's record has one.
eng::SceneObject* PointMaintenancePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PointMaintenancePopupName);
  auto* popup = root->AddComponent<VipPopup::Maintenance_UIVIP_Point>();
  FixedText(root, "Text_Title", {0, 560}, {700, 100}, "Keep your rank");
  // The cells land at 350, 220 and 90, and the remaining-cost line sits at -100. A fourth tier
  // would land at -40, just 60 above that line, and overlap it, so adding one means moving the
  // lower part.
  float y = 350;
  for (Shared::VIP_TIER tier :
       {Shared::VIP_TIER::SILVER, Shared::VIP_TIER::GOLD, Shared::VIP_TIER::DIAMOND}) {
    eng::SceneObject* object =
        UiBuilder::Node(root, "Point_" + rt::ToString(tier), {0, y}, {760, 110});
    auto* cell = object->AddComponent<VipPopup::Cell_UIVIP_Point_Maintenance>();
    cell->_VIPTier.SetComponent(UiBuilder::Text(object, "Text_Tier", {-200, 0}, {340, 100}));
    cell->_RequiredCost.SetComponent(UiBuilder::Text(object, "Text_Cost", {200, 0}, {340, 100}));
    // The field is empty by default, so without this a tier that costs nothing would show a blank
    // instead of a dash.
    cell->_NoneText = "-";
    // The tier stored here is the key the popup looks up in the player's benefits, so it must
    // match the cell it is paired with.
    popup->_pointMaintenanceCells.push_back({tier, cell});
    y -= 130;
  }
  // Caption and amount are both children of this node, so the popup can hide the whole line by
  // switching off one object.
  popup->_RemainCostObj = UiBuilder::Node(root, "Remain", {0, -100}, {760, 100});
  FixedText(popup->_RemainCostObj.Get(), "Text", {-200, 0}, {340, 100}, "Still to deposit");
  popup->_RemainCost.SetComponent(
      UiBuilder::Text(popup->_RemainCostObj.Get(), "Text_Remain", {200, 0}, {340, 100}));
  OkButton(root, "Button_Point_OK", popup, -450);
  return root;
}

eng::SceneObject* UnlockPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, UnlockPopupName);
  auto* popup = root->AddComponent<VipPopup::Popup_UIVIP_Unlock>();
  FixedText(root, "Text_Title", {0, 400}, {700, 100}, "VIP lounge unlocked!");
  // UseNameFont keeps its default of false, so the popup writes the rank's name without applying a
  // rank font.
  popup->_TierText.SetComponent(UiBuilder::Text(root, "Text_Tier", {0, 200}, {700, 100}));
  OkButton(root, "Button_VIP_Unlock_OK", popup, -300);
  return root;
}

// Stacks the badge, four benefit buttons and two benefit rows above the OK button. One running y
// serves both loops, so adding an entry to the first pushes the rows of the second down.
eng::SceneObject* RankUpPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RankUpPopupName);
  auto* popup = root->AddComponent<Up_UIVIP_Rank>();
  FixedText(root, "Text_Title", {0, 600}, {700, 100}, "Rank up!");
  eng::SceneObject* rank = UiBuilder::Node(root, "Rank", {0, 430}, {400, 200});
  auto* badge = rank->AddComponent<Component::UIVIPRank>();
  popup->VIPRank = badge;
  badge->RankIcon = UiBuilder::Node(rank, "Icon", {0, 30}, {140, 140});
  badge->RankIcon->AddComponent<eng::Image>();
  badge->RankText = UiBuilder::Text(rank, "Text_Rank", {0, -80}, {400, 80});
  float y = 220;
  using Type = Corvel::VIP::VIPBenefitType;
  // The buttons land at 220, 100, -20 and -140, which leaves y at -260 for the rows that follow.
  for (Type type :
       {Type::ExchangeCount, Type::AdsFreeMore, Type::FreerollMore, Type::AttendanceBookLv}) {
    // No click handler is given here; the popup receives the button's object and its text, paired
    // with the benefit type.
    eng::SceneObject* button =
        UiBuilder::Button(root, "Button_Benefit_" + rt::ToString(type), {0, y}, {700, 100})
            ->GetSceneObject();
    popup->BenefitLocalText.push_back(
        {type, button, UiBuilder::Text(button, "Text", {0, 0}, {700, 100})});
    y -= 120;
  }
  // The rows land at -260 and -380. OK is at -620, so one more row at -500 would still fit, but a
  // second would sit right on the button.
  for (Type type : {Type::ExchangeCount, Type::AdsFreeMore}) {
    eng::SceneObject* object =
        UiBuilder::Node(root, "List_Benefit_" + rt::ToString(type), {0, y}, {700, 100});
    auto* list = object->AddComponent<VipPopup::List_UIVIP_Benefit>();
    // Has to be set, because the row finds its title, icon and value by this type; left at the
    // default, both rows would show AttendanceBookLv.
    list->type = type;
    list->_Icon = UiBuilder::Node(object, "Icon", {-310, 0}, {80, 80})->AddComponent<eng::Image>();
    list->_title.SetComponent(UiBuilder::Text(object, "Text_Title", {-180, 0}, {320, 100}));
    list->_value.SetComponent(UiBuilder::Text(object, "Text_Value", {180, 0}, {320, 100}));
    // The grey veil over a benefit the rank does not grant.
    list->_Disable = UiBuilder::Node(object, "Disable", {0, 0}, {700, 100});
    popup->BenefitLists.emplace_back(list);
    y -= 120;
  }
  // OK goes through the popup's own OnBackButton and not a bare Remove as in the other popups, so
  // any work done there on leaving also runs for OK.
  CaptionedButton(root, "Button_Rank_Up_OK", {0, -620}, {400, 110}, "OK", popup,
                  [](Up_UIVIP_Rank& live) { live.OnBackButton(); });
  return root;
}

// Arranges the grid as three scroll views: column headers on top, row headers at the left, and
// cells between them. Headers and cells line up only while the shared numbers agree, so change
// them together.
eng::SceneObject* BenefitPopup(const std::string& columnGuid, const std::string& rowGuid,
                               const std::string& cellGuid) {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, BenefitPopupName);
  auto* popup = root->AddComponent<Benefit_UI_VIP>();
  FixedText(root, "Text_Title", {0, 680}, {700, 100}, "VIP benefits");
  popup->ScrollGrid.ColPrefab = columnGuid;
  popup->ScrollGrid.RowPrefab = rowGuid;
  popup->ScrollGrid.GridPrefab = cellGuid;
  // Shares x 110 and width 760 with the cell view. With columns 190 wide, exactly four fit across:
  // 760 / 190 = 4.
  popup->ScrollGrid.HorizontalScrollRect = View(root, "Columns", {110, 520}, {760, 100});
  // Shares y -60 and height 1060 with the cell view, so a row header stays level with its cells.
  // Its right edge, -380 + 110 = -270, meets the left edge of the cells, 110 - 380 = -270.
  popup->ScrollGrid.VerticalScrollRect = View(root, "Rows", {-380, -60}, {220, 1060});
  popup->ScrollGrid.ContentsScrollRect = View(root, "Cells", {110, -60}, {760, 1060});
  RemovingCloseButton(root, popup, {440, 680});
  return root;
}

// The width of 190 must equal that of BenefitCell, or the headers drift away from the columns
// below them.
eng::SceneObject* BenefitColumn() {
  eng::SceneObject* object = UiBuilder::Node(nullptr, BenefitColumnName, {0, 0}, {190, 100});
  auto* header = object->AddComponent<Rank_Benefit_UI_VIP_Category>();
  header->Select = UiBuilder::Node(object, "Select", {0, 0}, {190, 100});
  // Starts hidden, so a new header does not look selected.
  header->Select->SetActive(false);
  header->Text = UiBuilder::Text(object, "Text", {0, 0}, {190, 100});
  // The column's background decoration, one for each tier the grid can show.
  for (int tier = static_cast<int>(Shared::VIP_TIER::NONE);
       tier < static_cast<int>(Shared::VIP_TIER::MAX); ++tier) {
    Rank_Benefit_UI_VIP_Category::TierTrans decoration;
    decoration.Tier = static_cast<Shared::VIP_TIER>(tier);
    decoration.Transform =
        UiBuilder::Node(object, "Deco_" + rt::ToString(decoration.Tier), {0, 0}, {190, 100});
    decoration.Transform->AddComponent<eng::Image>();
    // Moves the decoration to the front of the child list, behind Select and Text, which were
    // created earlier and would otherwise be covered by it.
    decoration.Transform->SetSiblingIndex(0);
    header->TierTransList.push_back(decoration);
  }
  return object;
}

// The height of 90 must equal that of BenefitCell, so that a header spans exactly one row of the
// grid.
eng::SceneObject* BenefitRow() {
  eng::SceneObject* object = UiBuilder::Node(nullptr, BenefitRowName, {0, 0}, {220, 90});
  auto* header = object->AddComponent<Benefit_Benefit_UI_VIP_Category>();
  header->Text = UiBuilder::Text(object, "Text", {0, 0}, {220, 90});
  // The badge of a limited benefit, and the info button whose tooltip explains the benefit.
  header->IsLimited = UiBuilder::Node(object, "IsLimited", {-90, 30}, {40, 30});
  header->IsLimited->AddComponent<eng::Image>();
  // The handler keeps an object reference and resolves it at the click, so a header that is gone
  // by then is skipped. The header component must be added before this line, since the handler
  // captures it.
  eng::Button* info =
      UiBuilder::Button(object, "Button_Info", {90, 0}, {40, 40},
                        [held = eng::ObjPtr<Benefit_Benefit_UI_VIP_Category>(header)] {
                          if (Benefit_Benefit_UI_VIP_Category* live = held.Get())
                            live->OnClickInfo();
                        });
  header->Button = eng::LayoutRect::Of(info->GetSceneObject());
  return object;
}

// Takes its width from the column header and its height from the row header. Select is created
// before Text, so the highlight lies behind the value, and it starts hidden as in the column.
eng::SceneObject* BenefitCell() {
  eng::SceneObject* object = UiBuilder::Node(nullptr, BenefitCellName, {0, 0}, {190, 90});
  auto* cell = object->AddComponent<Cell_Benefit_UI_VIP_Value>();
  cell->Select = UiBuilder::Node(object, "Select", {0, 0}, {190, 90});
  cell->Select->SetActive(false);
  cell->Text = UiBuilder::Text(object, "Text", {0, 0}, {190, 90});
  return object;
}

}  // namespace Corvel::UI::VIP::Templates
