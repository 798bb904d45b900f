/*
 * Builds in code the object trees of the popup and of its two kinds of rows, and stores the parts
 * in the fields the popup and row classes read. Small helpers make an amount, a self-sizing fee, a
 * scroll list and a one-colour sprite, and the three public builders assemble them. The popup's
 * tree contains no rows: it keeps two GUIDs from which it instantiates them later. Parts shown one
 * at a time share a position, so the popup's code must hide all but one of them.
 */
#include "tournaments/leagues/spin_and_go/spin_and_go_templates.h"

#include <string>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "net/protocol/reward_records.h"
#include "tournaments/leagues/spin_and_go/popup_ui_league_spin_and_go_reward.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

namespace spin_and_go_templates {

// The icon sits at the left and the text takes the rest. At 300 wide, with offsets from the
// centre, the icon is at -110 and spans -145 to -75, while the text is 220 wide and spans -70 to
// 150, the right edge.
UIKit::Amount_UI_Currency* Amount(eng::SceneObject* parent, const std::string& name,
                                  eng::Vector2 at, eng::Vector2 size = {300, 90}) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, size);
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-size.x / 2 + 40, 0}, {70, 70});
  amount->Text = UiBuilder::Text(object, "Text", {40, 0}, {size.x - 80, size.y});
  return amount;
}

// Lays the node's children out side by side at their preferred widths, the node as wide as
// they are together: one layout pass settles the whole row.
void Packed(eng::SceneObject* node) {
  auto* group = node->AddComponent<eng::HorizontalLayoutGroup>();
  // The group sets only the widths of its children; heights stay as they were built.
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(false);
  // Forced expansion would share spare width among the children and open gaps between them.
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildAlignment(eng::TextAnchor::MiddleCenter);
  // The fitter replaces the width the node was built with, so the 600 given to the fee row is only
  // a starting value.
  node->AddComponent<eng::ContentSizeFitter>()->SetHorizontalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
}

// Fixes the width a packing group gives this node, whatever its content would ask for.
void PreferredWidth(eng::SceneObject* node, float width) {
  node->AddComponent<eng::LayoutElement>()->SetPreferredWidth(width);
}

// A fee: the icon and its amount's text, as wide as the text needs.
UIKit::Amount_UI_Currency* FeeAmount(eng::SceneObject* parent, const std::string& name) {
  // The position does not matter, since the row's layout group places the amount, and the default
  // width is replaced by packing.
  UIKit::Amount_UI_Currency* amount = Amount(parent, name, {0, 0});
  Packed(amount->GetSceneObject());
  PreferredWidth(amount->Icon->GetSceneObject(), 70);
  return amount;
}

// The popup puts its rows under the content set here. Without it Row returns null and the tab
// stays empty.
eng::ScrollView* List(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, {0, 0}, {800, 600});
  auto* scroll = object->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = UiBuilder::Node(object, "Content", {0, 0}, {800, 600});
  content->AddComponent<eng::VerticalLayoutGroup>()->SetChildAlignment(
      eng::TextAnchor::UpperCenter);
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  return scroll;
}

std::shared_ptr<eng::Sprite> Plain(const eng::Color& colour) {
  auto texture = std::make_shared<eng::Texture2D>(8, 8);
  texture->Fill(colour);
  texture->Apply();
  // The rectangle covers the whole 8 by 8 texture, so the sprite is one flat colour at whatever
  // size it is drawn.
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
}

}  // namespace spin_and_go_templates

using namespace spin_and_go_templates;

eng::SceneObject* SpinAndGoPopup(const std::string& oddRowGuid, const std::string& winnerRowGuid) {
  using P = Popup_UI_League_Spin_And_Go_Reward;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SpinAndGoPopupName);
  // The component is added before the rest, because the buttons bind their handlers to it and the
  // parts go into its fields.
  auto* p = root->AddComponent<P>();
  FixedText(root, "Text_Title", {0, 760}, {700, 100}, "Spin & Go");
  FixedText(root, "Text_Prize_Caption", {0, 650}, {600, 70}, "Win up to");
  p->CurrencyPrize = Amount(root, "Prize", {-160, 570});
  p->CurrencyBonus = Amount(root, "Bonus", {160, 570});
  p->UptoGemIcon = UiBuilder::Node(root, "UptoGemIcon", {-200, 470}, {70, 70});
  p->UptoGemIcon->AddComponent<eng::Image>();
  // The gem and cash texts share one place; choosing the rules tab shows the one matching the
  // reward's type.
  p->CurrencyUptoPrizeGem = UiBuilder::Text(root, "Text_Upto_Gem", {0, 470}, {300, 80});
  p->CurrencyUptoPrizeCash = UiBuilder::Text(root, "Text_Upto_Cash", {0, 470}, {300, 80});
  p->_textCapacity = UiBuilder::Text(root, "Text_Capacity", {0, 380}, {600, 70});
  // The fees side by side, centred whichever of them the league asks for.
  p->_entryFeeLayoutRoot = UiBuilder::Node(root, "EntryFee", {0, 300}, {600, 90});
  eng::SceneObject* fees = p->_entryFeeLayoutRoot.Get();
  Packed(fees);
  p->_currencyEntryFeeCash = FeeAmount(fees, "EntryFee_Cash");
  // Child order is the order in the packed row, so the plus has to be created after the cash fee
  // and before the gem fee.
  p->_entryFeePlusRoot = UiBuilder::Node(fees, "EntryFee_Plus", {0, 0}, {60, 60});
  PreferredWidth(p->_entryFeePlusRoot.Get(), 60);
  FixedText(p->_entryFeePlusRoot.Get(), "Text", {0, 0}, {60, 60}, "+");
  p->_currencyEntryFeeGem = FeeAmount(fees, "EntryFee_Gem");
  p->_entryFeeSaleRoot = UiBuilder::Node(root, "EntryFee_Sale", {330, 300}, {160, 60});
  p->_textEntryFeeSaleTag = UiBuilder::Text(p->_entryFeeSaleRoot.Get(), "Text", {0, 0}, {160, 60});
  // One entry per tab: its value, object name, caption, handler and horizontal place. The order
  // matters, because the code below picks the toggles by index.
  const struct {
    P::Tab tab;
    const char* name;
    const char* caption;
    void (P::*press)();
    float x;
  } tabs[] = {{P::Tab::Rules, "Tab_Rules", "Rules", &P::OnClickRules, -260},
              {P::Tab::RouletteOdds, "Tab_Odds", "Odds", &P::OnClickOdds, 0},
              {P::Tab::TopWinner, "Tab_Winners", "Winners", &P::OnClickWinner, 260}};
  eng::SceneObject* contents = UiBuilder::Node(root, "Contents", {0, -200}, {800, 600});
  for (const auto& tab : tabs) {
    eng::Button* button = BoundButton(root, tab.name, {tab.x, 180}, {240, 100}, p, tab.press);
    P::Toggle toggle;
    toggle.Tab = tab.tab;
    // On and Off carry the same caption in the same place on the button, and SelectTab shows one
    // of the two.
    toggle.On = FixedText(button->GetSceneObject(), "On", {0, 0}, {240, 100}, tab.caption)
                    ->GetSceneObject();
    toggle.Off = FixedText(button->GetSceneObject(), "Off", {0, 0}, {240, 100}, tab.caption)
                     ->GetSceneObject();
    // The three contents lie on top of each other, so the area shows a single tab only once
    // SelectTab has run.
    toggle.Contents =
        UiBuilder::Node(contents, std::string(tab.name) + "_Contents", {0, 0}, {800, 600});
    p->Toggles.push_back(toggle);
  }
  // The indices follow the table above: 0 is the rules tab, 1 the odds and 2 the winners.
  p->DescText = UiBuilder::Text(p->Toggles[0].Contents.Get(), "Text_Desc", {0, 60}, {780, 480});
  p->RulesIcon =
      UiBuilder::Child<eng::Image>(p->Toggles[0].Contents.Get(), "RulesIcon", {0, -240}, {90, 90});
  p->GemSprite = Plain(eng::Color(0.4f, 0.2f, 0.9f, 1.0f));
  p->CashSprite = Plain(eng::Color(0.2f, 0.8f, 0.3f, 1.0f));
  p->_guidOddUnit = oddRowGuid;
  p->OddsScroll = List(p->Toggles[1].Contents.Get(), "Odds");
  p->_guidWinnerUnit = winnerRowGuid;
  p->WinnersScroll = List(p->Toggles[2].Contents.Get(), "Winners");
  // Both enter roots take the same place; OnEnter shows one of them according to the prize.
  p->_enterButtonCash = UiBuilder::Node(root, "EnterCash", {0, -620}, {500, 120});
  p->_enterButtonGem = UiBuilder::Node(root, "EnterGem", {0, -620}, {500, 120});
  // This button is kept in a field because the advert cycle enables and disables it. The gem
  // button runs the same handler but is never changed, so it is not stored.
  p->SpinGoCashButton = CaptionedButton(p->_enterButtonCash.Get(), "Button_Spin_Go_Enter", {0, 0},
                                        {500, 120}, "Play", p, &P::OnClicked_EnterGame);
  CaptionedButton(p->_enterButtonGem.Get(), "Button_Spin_Go_Enter_Gem", {0, 0}, {500, 120}, "Play",
                  p, &P::OnClicked_EnterGame);
  // The advert mark and both timers hang under the cash root, so a gem league hides them all along
  // with it.
  p->SpinGoWatchAd = UiBuilder::Node(p->_enterButtonCash.Get(), "WatchAd", {200, 0}, {80, 80});
  p->SpinGoCashTimer = UiBuilder::Child<Component_Corvel_Timer>(p->_enterButtonCash.Get(), "Timer",
                                                                {0, -80}, {300, 60});
  p->SpinGoCashWatchAdTimer = UiBuilder::Child<Component_Corvel_Timer>(
      p->_enterButtonCash.Get(), "WatchAdTimer", {0, -80}, {300, 60});
  BoundButton(root, "Button_League_Info", {-420, 760}, {100, 100}, p, &P::OnClicked_LeagueInfo);
  CloseButton(root, p, {420, 760});
  return root;
}

eng::SceneObject* SpinAndGoOddRow() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, SpinAndGoOddRowName, {0, 0}, {760, 90});
  auto* row = root->AddComponent<Unit_UI_League_Spin_And_Go_Reward>();
  // The two amounts overlap, and Init shows at most one. It finds the amount by type, so a further
  // reward kind needs only another entry here.
  row->Root_Currencys = {{Shared::REWARD_TYPE::GEM, Amount(root, "Gem", {-200, 0})},
                         {Shared::REWARD_TYPE::CASH, Amount(root, "Cash", {-200, 0})}};
  row->Rate = UiBuilder::Text(root, "Text_Rate", {200, 0}, {300, 90});
  return root;
}

eng::SceneObject* SpinAndGoWinnerRow() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, SpinAndGoWinnerRowName, {0, 0}, {760, 90});
  auto* row = root->AddComponent<Winner_UI_League_Spin_And_Go_Reward>();
  // Everything belonging to a winner goes under this root, so a single switch hides it when the
  // row has no winner.
  row->RecordRoot = UiBuilder::Node(root, "Record", {0, 0}, {760, 90});
  row->UIAvatar = ProfileAvatar(row->RecordRoot.Get(), "Avatar", {-330, 0}, {80, 80});
  row->Name = UiBuilder::Text(row->RecordRoot.Get(), "Text_Name", {-160, 0}, {240, 90});
  row->Data = UiBuilder::Text(row->RecordRoot.Get(), "Text_Data", {60, 0}, {240, 90});
  // At 220 wide this amount ends at 270 + 110 = 380, exactly the right edge of the 760 wide row.
  row->Currency = Amount(row->RecordRoot.Get(), "Amount", {270, 0}, {220, 90});
  // A sibling of the record root and not its child, so it can be shown while the record is hidden.
  row->NoRecordRoot = FixedText(root, "NoRecord", {0, 0}, {760, 90}, "-")->GetSceneObject();
  return root;
}

}  // namespace Corvel::UI::Templates
