/*
 * Builds the scene trees of the charge popup and of its reward and league rows. ChargePopup walks
 * the cash and gem tables and turns each entry into a SupplierDef through MakeGroup, which creates
 * a row container and an empty note. Only the supplier keys are stored here; the popup creates the
 * suppliers when it selects a currency. RewardRow and LeagueRow each build one row and store its
 * child parts in the row component, where that component's Init later writes the supplier's data.
 */
#include "outgame/moneyshortage/charge_popup_templates.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "lobby/lobby_templates.h"
#include "outgame/moneyshortage/component_ui_charge_sub.h"
#include "outgame/moneyshortage/popup_ui_common_charge.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/ui_button.h"

namespace Corvel::Outgame::MoneyShortage::Templates {

using eng::UiBuilder;
using UI::Templates::CaptionedButton;
using UI::Templates::FixedText;
using UI::Templates::RemovingCloseButton;

namespace charge_popup_templates {

// The name is a prefix for node names: "Cash_League" gives "Cash_League_Root" and
// "Cash_League_Empty". maxCount limits the rows shown, not the keys, so a group may list more keys
// than it has room for.
struct Group {
  const char* name;
  int maxCount;
  std::vector<std::string> keys;
};

// The cash and gem groups in the order they show, with the suppliers' keys by priority. The gem
// exchange pays cash for gems, so it answers a shortage of cash; a player short of gems is
// offered the cash leagues they can pay for as well.
const std::vector<Group>& CashGroups() {
  // Built once, on the first call, and then shared by reference.
  static const std::vector<Group> groups = {
      {"Cash_League", 2, {"League_Cash_Free", "CashLeague"}},
      {"Cash_Shop", 2, {"CashOffer", "Product_Cash_Shop"}},
      {"Cash_Reward", 3, {"Mission", "MiniGame", "Exchange", "WatchAds", "Invite", "TimeGift"}}};
  return groups;
}
const std::vector<Group>& GemGroups() {
  static const std::vector<Group> groups = {
      {"Gem_League", 2, {"League_Gem_Free", "GemLeague", "GemCashLeague"}},
      {"Gem_Shop", 2, {"GemOffer", "Product_Gem_Shop", "PiggyBank"}},
      {"Gem_Reward", 3, {"WatchAds", "Invite", "TimeGift"}}};
  return groups;
}

// A group's rows stack from the top of its container; its note shows while it has room left.
Popup_UI_Common_Charge::SupplierDef MakeGroup(eng::SceneObject* parent, const Group& group,
                                              float y) {
  Popup_UI_Common_Charge::SupplierDef def;
  def.MaxCount = group.maxCount;
  def.Keys = group.keys;
  def.Root = UiBuilder::Node(parent, std::string(group.name) + "_Root", {0, y}, {900, 300});
  auto* stack = def.Root->AddComponent<eng::VerticalLayoutGroup>();
  stack->SetChildAlignment(eng::TextAnchor::UpperCenter);
  // The note hangs beside the container, not inside it. The popup counts the container's children
  // to choose row backgrounds, so a note in there would be taken for a row and would also be
  // stacked by the layout group.
  def.EmptyDescRoot = FixedText(parent, std::string(group.name) + "_Empty", {0, y - 120}, {900, 60},
                                "Nothing more to show here right now")
                          ->GetSceneObject();
  // Shown by the popup for the groups of the short currency only.
  def.EmptyDescRoot->SetActive(false);
  return def;
}

}  // namespace charge_popup_templates

using namespace charge_popup_templates;

eng::SceneObject* ChargePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ChargePopupName);
  auto* popup = root->AddComponent<Popup_UI_Common_Charge>();
  FixedText(root, "Text_Title", {0, 700}, {800, 100}, "Not enough to enter");
  FixedText(root, "Text_Desc", {0, 600}, {800, 100}, "Here is how to get more:");
  float y = 400;
  // Groups sit 360 apart, so y runs 400, 40, -320. With containers 300 high this leaves 60 between
  // them, and the notes land at 280, -80 and -440.
  for (const Group& group : CashGroups()) {
    popup->CashSupplierDefs.push_back(MakeGroup(root, group, y));
    y -= 360;
  }
  // The gem groups take the same places as the cash groups. This works because the popup fills the
  // groups of one currency at a time.
  y = 400;
  for (const Group& group : GemGroups()) {
    popup->GemSupplierDefs.push_back(MakeGroup(root, group, y));
    y -= 360;
  }
  CaptionedButton(root, "Button_Charge_Shop", {0, -760}, {500, 110}, "Shop", popup,
                  &Popup_UI_Common_Charge::OnClicked_Shop);
  RemovingCloseButton(root, popup, {420, 800});
  return root;
}

namespace charge_popup_templates {

// The row's parts under its object: the icon, text, button and the backgrounds.
void FillRow(eng::SceneObject* row, Component_UI_Charge_Sub* part) {
  // Each pair holds the address of a field, so the loop assigns the new node straight into the
  // part. The four share one place and size, as SetBg picks one of them by the row's position.
  for (auto [field, name] :
       {std::pair{&part->TopBgRoot, "Top"}, std::pair{&part->MiddleBgRoot, "Middle"},
        std::pair{&part->BottomBgRoot, "Bottom"}, std::pair{&part->SingleBgRoot, "Single"}}) {
    *field = UiBuilder::Node(row, name, {0, 0}, {880, 110});
  }
  part->Icon = UiBuilder::Child<eng::Image>(row, "Icon", {-380, 0}, {90, 90});
  part->Text = UiBuilder::Text(row, "Text", {-60, 0}, {500, 100});
  eng::SceneObject* button = UiBuilder::Node(row, "Button_Charge_Row", {320, 0}, {220, 90});
  button->AddComponent<eng::Image>();
  auto* pressed = button->AddComponent<UI::UIButton>();
  pressed->m_Text.SetComponent(UiBuilder::Text(button, "Text", {0, 0}, {220, 90}));
  part->Button = pressed;
}

}  // namespace charge_popup_templates

eng::SceneObject* RewardRow() {
  eng::SceneObject* row = UiBuilder::Node(nullptr, "UI_Charge_SubComponent", {0, 0}, {880, 110});
  FillRow(row, row->AddComponent<Component_UI_Charge_Sub>());
  return row;
}

eng::SceneObject* LeagueRow() {
  eng::SceneObject* card = Lobby::Templates::LeagueCard();
  card->SetName("UI_Charge_league_SubComponent");
  // Only the fee fields are filled on this part. Its icon, text, button and backgrounds stay
  // unset, and the base class skips each of them when it is null.
  auto* part = card->AddComponent<Component_UI_Charge_League_Sub>();
  for (auto [field, name] : {std::pair{&part->EntryFeeGem, "EntryFee_Gem"},
                             std::pair{&part->EntryFeeCash, "EntryFee_Cash"}}) {
    eng::SceneObject* object = UiBuilder::Node(card, name, {300, -40}, {240, 70});
    auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-90, 0}, {60, 60});
    amount->Text = UiBuilder::Text(object, "Text", {30, 0}, {170, 70});
    *field = amount;
  }
  return card;
}

}  // namespace Corvel::Outgame::MoneyShortage::Templates
