#include "tournaments/league_popups/league_popup_templates.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "tournaments/league_popups/popup_ui_league_reward.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::UI::Templates {

namespace league_popup_templates_detail {

eng::SceneObject* Node(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 60});
  return object;
}

template <class T>
T* Child(eng::SceneObject* parent, const char* name) {
  return Node(parent, name)->AddComponent<T>();
}

}  // namespace league_popup_templates_detail

namespace detail = league_popup_templates_detail;

eng::SceneObject* RewardRow() {
  eng::SceneObject* root = eng::SceneObject::Create(RewardRowName);
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 80});
  auto* unit = root->AddComponent<Unit_UI_League_Reward>();
  unit->_textRank = detail::Child<eng::Label>(root, "Rank");
  unit->_gemRoot = detail::Child<eng::LayoutRect>(root, "Gem");
  unit->_cashRoot = detail::Child<eng::LayoutRect>(root, "Cash");
  unit->_expRoot = detail::Child<eng::LayoutRect>(root, "Exp");
  unit->_textGem = detail::Child<eng::Label>(unit->_gemRoot->GetSceneObject(), "GemText");
  unit->_textCash = detail::Child<eng::Label>(unit->_cashRoot->GetSceneObject(), "CashText");
  unit->_textExp = detail::Child<eng::Label>(unit->_expRoot->GetSceneObject(), "ExpText");
  return root;
}

void FillRewardPopup(eng::SceneObject* root, Popup_UI_League_Reward* p,
                     const std::string& rowGuid) {
  using detail::Child;
  using detail::Node;
  eng::SceneObject* scroll = Node(root, "Scroll");
  scroll->GetComponent<eng::LayoutRect>()->SetSizeDelta({400, 300});
  auto* view = scroll->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = Node(scroll, "Content");
  view->SetContent(content->GetComponent<eng::LayoutRect>());
  p->_scroll = view;
  p->_guidRewardUnit = rowGuid;
  p->_capacity2PRoot = Node(root, "TwoPlayers");
  p->_capacityMultiPlayerRoot = Child<eng::LayoutRect>(root, "MultiPlayers");
  p->_textCapacity = Child<eng::Label>(p->_capacityMultiPlayerRoot->GetSceneObject(), "Capacity");
  p->_entryFeeFreeText = Child<eng::Label>(root, "FeeFree");
  p->_entryFeeSaleRoot = Node(root, "Sale");
  p->_textEntryFeeSaleTag = Child<eng::Label>(p->_entryFeeSaleRoot.Get(), "SaleTag");
  p->_enterButtonCash = Node(root, "EnterCash");
  p->_enterButtonGem = Node(root, "EnterGem");
  p->_enterButtonFree = Node(root, "EnterFree");
  p->_enterButtonCashPlayText = Child<eng::Label>(p->_enterButtonCash.Get(), "CashPlay");
  p->_enterButtonGemPlayText = Child<eng::Label>(p->_enterButtonGem.Get(), "GemPlay");
  p->_enterButtonFreePlayText = Child<eng::Label>(p->_enterButtonFree.Get(), "FreePlay");
  p->_cashButton = Child<eng::Button>(p->_enterButtonCash.Get(), "Button_Enter_Cash");
  p->_cashTimer = Child<Component_Corvel_Timer>(p->_enterButtonCash.Get(), "CashTimer");
  p->_gemButton = Child<eng::Button>(p->_enterButtonGem.Get(), "Button_Enter_Gem");
  p->_gemTimer = Child<Component_Corvel_Timer>(p->_enterButtonGem.Get(), "GemTimer");
  p->_freeButton = Child<eng::Button>(p->_enterButtonFree.Get(), "Button_Enter_Free");
  p->_freeTimer = Child<Component_Corvel_Timer>(p->_enterButtonFree.Get(), "FreeTimer");
  p->_adsPlayRoot = Node(root, "AdsPlay");
  p->_adsPlayIcon = Node(root, "AdsIcon");
  p->GemPendingButtonRoot = Node(root, "GemPending");
  p->CashPendingButtonRoot = Node(root, "CashPending");
}

eng::SceneObject* RewardPopup(const std::string& rowGuid) {
  eng::SceneObject* root = eng::SceneObject::Create(RewardPopupName);
  root->AddComponent<eng::LayoutRect>();
  FillRewardPopup(root, root->AddComponent<Popup_UI_League_Reward>(), rowGuid);
  return root;
}

}  // namespace Corvel::UI::Templates
