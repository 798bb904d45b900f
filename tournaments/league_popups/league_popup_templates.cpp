#include "tournaments/league_popups/league_popup_templates.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/league_popups/popup_ui_league_reward.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* RewardRow() {
  eng::SceneObject* root = eng::SceneObject::Create(RewardRowName);
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 80});
  auto* unit = root->AddComponent<Unit_UI_League_Reward>();
  unit->_textRank = UiBuilder::Child<eng::Label>(root, "Rank", {0, 0}, {200, 60});
  unit->_gemRoot = UiBuilder::Child<eng::LayoutRect>(root, "Gem", {0, 0}, {200, 60});
  unit->_cashRoot = UiBuilder::Child<eng::LayoutRect>(root, "Cash", {0, 0}, {200, 60});
  unit->_expRoot = UiBuilder::Child<eng::LayoutRect>(root, "Exp", {0, 0}, {200, 60});
  unit->_textGem =
      UiBuilder::Child<eng::Label>(unit->_gemRoot->GetSceneObject(), "GemText", {0, 0}, {200, 60});
  unit->_textCash = UiBuilder::Child<eng::Label>(unit->_cashRoot->GetSceneObject(), "CashText",
                                                 {0, 0}, {200, 60});
  unit->_textExp =
      UiBuilder::Child<eng::Label>(unit->_expRoot->GetSceneObject(), "ExpText", {0, 0}, {200, 60});
  return root;
}

void FillRewardPopup(eng::SceneObject* root, Popup_UI_League_Reward* p,
                     const std::string& rowGuid) {
  eng::SceneObject* scroll = UiBuilder::Node(root, "Scroll", {0, 0}, {200, 60});
  scroll->GetComponent<eng::LayoutRect>()->SetSizeDelta({400, 300});
  auto* view = scroll->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = UiBuilder::Node(scroll, "Content", {0, 0}, {200, 60});
  view->SetContent(content->GetComponent<eng::LayoutRect>());
  p->_scroll = view;
  p->_guidRewardUnit = rowGuid;
  p->_capacity2PRoot = UiBuilder::Node(root, "TwoPlayers", {0, 0}, {200, 60});
  p->_capacityMultiPlayerRoot =
      UiBuilder::Child<eng::LayoutRect>(root, "MultiPlayers", {0, 0}, {200, 60});
  p->_textCapacity = UiBuilder::Child<eng::Label>(p->_capacityMultiPlayerRoot->GetSceneObject(),
                                                  "Capacity", {0, 0}, {200, 60});
  p->_entryFeeFreeText = UiBuilder::Child<eng::Label>(root, "FeeFree", {0, 0}, {200, 60});
  p->_entryFeeSaleRoot = UiBuilder::Node(root, "Sale", {0, 0}, {200, 60});
  p->_textEntryFeeSaleTag =
      UiBuilder::Child<eng::Label>(p->_entryFeeSaleRoot.Get(), "SaleTag", {0, 0}, {200, 60});
  p->_enterButtonCash = UiBuilder::Node(root, "EnterCash", {0, 0}, {200, 60});
  p->_enterButtonGem = UiBuilder::Node(root, "EnterGem", {0, 0}, {200, 60});
  p->_enterButtonFree = UiBuilder::Node(root, "EnterFree", {0, 0}, {200, 60});
  p->_enterButtonCashPlayText =
      UiBuilder::Child<eng::Label>(p->_enterButtonCash.Get(), "CashPlay", {0, 0}, {200, 60});
  p->_enterButtonGemPlayText =
      UiBuilder::Child<eng::Label>(p->_enterButtonGem.Get(), "GemPlay", {0, 0}, {200, 60});
  p->_enterButtonFreePlayText =
      UiBuilder::Child<eng::Label>(p->_enterButtonFree.Get(), "FreePlay", {0, 0}, {200, 60});
  p->_cashButton = UiBuilder::Child<eng::Button>(p->_enterButtonCash.Get(), "Button_Enter_Cash",
                                                 {0, 0}, {200, 60});
  p->_cashTimer = UiBuilder::Child<Component_Corvel_Timer>(p->_enterButtonCash.Get(), "CashTimer",
                                                           {0, 0}, {200, 60});
  p->_gemButton = UiBuilder::Child<eng::Button>(p->_enterButtonGem.Get(), "Button_Enter_Gem",
                                                {0, 0}, {200, 60});
  p->_gemTimer = UiBuilder::Child<Component_Corvel_Timer>(p->_enterButtonGem.Get(), "GemTimer",
                                                          {0, 0}, {200, 60});
  p->_freeButton = UiBuilder::Child<eng::Button>(p->_enterButtonFree.Get(), "Button_Enter_Free",
                                                 {0, 0}, {200, 60});
  p->_freeTimer = UiBuilder::Child<Component_Corvel_Timer>(p->_enterButtonFree.Get(), "FreeTimer",
                                                           {0, 0}, {200, 60});
  p->_adsPlayRoot = UiBuilder::Node(root, "AdsPlay", {0, 0}, {200, 60});
  p->_adsPlayIcon = UiBuilder::Node(root, "AdsIcon", {0, 0}, {200, 60});
  p->GemPendingButtonRoot = UiBuilder::Node(root, "GemPending", {0, 0}, {200, 60});
  p->CashPendingButtonRoot = UiBuilder::Node(root, "CashPending", {0, 0}, {200, 60});
}

eng::SceneObject* RewardPopup(const std::string& rowGuid) {
  eng::SceneObject* root = eng::SceneObject::Create(RewardPopupName);
  root->AddComponent<eng::LayoutRect>();
  FillRewardPopup(root, root->AddComponent<Popup_UI_League_Reward>(), rowGuid);
  return root;
}

}  // namespace Corvel::UI::Templates
