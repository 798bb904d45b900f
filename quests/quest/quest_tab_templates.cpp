/*
 * Builds the quest tab's object trees in code, adding each component and wiring its fields to the
 * pieces created beside it. Child and ChildWith create the pieces, and each public template
 * function returns a root without a parent. The trees refer to one another in two ways: QuestTab
 * builds the quest list directly into itself, while rows, pages and category buttons are known
 * only by GUID and are not loaded here. Field wiring follows creation order, since several pieces
 * serve as parents of later ones.
 */
#include "quests/quest/quest_tab_templates.h"

#include <memory>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "quests/quest/group_ui_quest_category_tab_button.h"
#include "quests/quest/page_ui_quest_normal_tab.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"
#include "quests/reddot/ui_red_dot.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_text.h"

namespace Corvel::Quest::Templates {

namespace {

// Each call makes its own 2 by 2 texture and a sprite covering all of it, so the sprites of a page
// differ by name alone and share no texture.
std::shared_ptr<eng::Sprite> NamedSprite(const char* name) {
  auto made = eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
  made->SetName(name);
  return made;
}

}  // namespace

// A null parent makes a root, as the builders below do. The rectangle is added before the object
// is returned, so whatever component ChildWith adds finds it already there.
eng::SceneObject* Child(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

eng::SceneObject* QuestRow() {
  using Row = Renewal_UI_Quest_Sub_Component;
  eng::SceneObject* root = Child("Row", nullptr);
  auto* row = root->AddComponent<Row>();
  row->ProgressBar = ChildWith<eng::Slider>("Bar", root);
  row->ProgressText = ChildWith<eng::Label>("Progress", root);
  row->DescText = ChildWith<eng::Label>("Desc", root);
  row->QuestStepText = ChildWith<eng::Label>("Step", root);
  // Must be set before the reward amount is made, which takes it as its parent.
  row->CurrencyRewardRoot = Child("Currency", root);
  // The goal's reward: its currency's icon and amount.
  auto* reward =
      ChildWith<UIKit::Amount_UI_Currency>("RewardAmount", row->CurrencyRewardRoot.Get());
  // Icon and text hang under the amount's own object, so the currency piece can be moved or hidden
  // as a whole.
  reward->Icon = ChildWith<eng::Image>("Icon", reward->GetSceneObject());
  reward->Text = ChildWith<eng::Label>("Text", reward->GetSceneObject());
  row->CurrencyRewardAmount = reward;
  row->SeasonalEventRewardRoot = Child("Seasonal", root);
  row->SeasonalEventRewardIcon =
      ChildWith<eng::Image>("PointIcon", row->SeasonalEventRewardRoot.Get());
  row->SeasonalEventRewardText = ChildWith<eng::Label>("Points", root);
  row->CollectButtonRoot = Child("CollectRoot", root);
  // Each of the three buttons sits in a root of its own, so the row can show or hide the area and
  // still address the button separately.
  row->CollectButton = ChildWith<eng::Button>("Collect", row->CollectButtonRoot.Get());
  row->ShortCutButtonRoot = Child("GoRoot", root);
  row->ShortCutButton = ChildWith<eng::Button>("Go", row->ShortCutButtonRoot.Get());
  row->DoubleAdButtonRoot = Child("AdRoot", root);
  row->DoubleAdButton = ChildWith<eng::Button>("Ad", row->DoubleAdButtonRoot.Get());
  // The advertisement icon and both count texts are children of the row, not of the button roots,
  // so hiding a button root does not hide them.
  row->DoubleAdIcon = ChildWith<eng::Image>("AdIcon", root);
  row->DoubleAdCountText = ChildWith<eng::Label>("AdCount", root);
  row->CollectCountText = ChildWith<eng::Label>("CollectCount", root);
  row->Complete = Child("Complete", root);
  row->CollectRootLayout = ChildWith<eng::LayoutElement>("CollectArea", root);
  row->RewardAnim =
      eng::AddStateAnimator(Child("Anim", root), {"Progress", "Received", "ClickComplete"});
  // One background per place in the list. For Top this gives an object "BgTop" with the children
  // "Normal" and "SeasonalBg", stored with its Type so that it can be found by place rather than
  // by position in the list.
  for (auto type :
       {BgLayoutType::Top, BgLayoutType::Middle, BgLayoutType::Bottom, BgLayoutType::Single}) {
    Row::BgLayout layout;
    layout.Type = type;
    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the call; the pointer must not be kept beyond it.
    layout.Root = ChildWith<eng::Image>(("Bg" + rt::ToString(type)).c_str(), root);
    layout.NormalRewardBg = Child("Normal", layout.Root->GetSceneObject());
    layout.SeasonalRewardBg = Child("SeasonalBg", layout.Root->GetSceneObject());
    row->BgLayoutList.push_back(layout);
  }
  return root;
}

eng::SceneObject* NormalPage(const std::string& rowGuid) {
  eng::SceneObject* root = Child("Page", nullptr);
  auto* page = root->AddComponent<Page_UI_Quest_Normal_Tab>();
  page->ProgressRoot = Child("ProgressRoot", root);
  // The complete and locked parts both nest in CloseRoot, so showing either one needs CloseRoot
  // shown as well.
  page->CloseRoot = Child("CloseRoot", root);
  page->CompleteRoot = Child("CompleteRoot", page->CloseRoot.Get());
  page->LockRoot = Child("LockRoot", page->CloseRoot.Get());
  page->LockDesc = ChildWith<eng::Label>("LockDesc", page->LockRoot.Get());
  page->MainQuestDescText = ChildWith<eng::Label>("MainDesc", page->ProgressRoot.Get());
  page->ProgressGauge = ChildWith<eng::Slider>("Gauge", page->ProgressRoot.Get());
  page->ProgressText = ChildWith<eng::Label>("GaugeText", page->ProgressRoot.Get());
  page->CompleteRewardBox = ChildWith<eng::Image>("Box", page->ProgressRoot.Get());
  page->FirstTerm = NamedSprite("FirstTerm");
  page->DescDaily = NamedSprite("DescDaily");
  page->DescWeekly = NamedSprite("DescWeekly");
  page->SubQuestListRoot = Child("Rows", page->ProgressRoot.Get());
  // Only the GUID is stored. The row template need not exist yet when the page is built, but it
  // must be registered before rows are made from it.
  page->QuestSubComponentPrefab = rowGuid;
  // The main reward icon is a component with its own subtree. The page reaches it only through
  // MainRewardIcon, set at the end once the icon is fully wired.
  eng::SceneObject* iconObject = Child("MainIcon", page->ProgressRoot.Get());
  auto* icon = iconObject->AddComponent<Icon_UI_Quest_Normal_Tab_Main_Reward>();
  icon->RewardRoot = Child("RewardRoot", iconObject);
  icon->CollectMainRewardButton = ChildWith<eng::Button>("CollectMain", iconObject);
  // The main reward's amount, with its currency's icon.
  auto* amount = ChildWith<UIKit::Amount_UI_Currency>("RewardAmount", icon->RewardRoot.Get());
  amount->Icon = ChildWith<eng::Image>("Icon", amount->GetSceneObject());
  amount->Text = ChildWith<eng::Label>("Text", amount->GetSceneObject());
  icon->RewardAmount = amount;
  // The complete clip calls for the complete sound 0.05 s in.
  eng::Animator* animator =
      eng::AddStateAnimator(iconObject, {"Progress", "Complete", "Press", "Lock"});
  // The state is looked up by name and the result used directly, so "Complete" has to stay in the
  // list given to AddStateAnimator above. The event time must also stay within the clip.
  animator->RuntimeAnimatorController()
      ->FindState("Complete")
      ->clip->AddEvent({0.05f, Icon_UI_Quest_Normal_Tab_Main_Reward::CompleteSoundEvent, ""});
  icon->RewardAnim = animator;
  page->MainRewardIcon = icon;
  return root;
}

eng::SceneObject* CategoryButton() {
  eng::SceneObject* root = Child("Tab", nullptr);
  // The on/off toggle and the quest category component share the root object: the toggle holds the
  // two texts, the category component the marks, timer and badge.
  auto* toggle = root->AddComponent<UI::Button_UI_Tab>();
  toggle->m_OnText = UI::UIText(ChildWith<eng::Label>("OnText", root));
  toggle->m_OffText = UI::UIText(ChildWith<eng::Label>("OffText", root));
  auto* tab = root->AddComponent<Button_UI_Quest_Category_Tab>();
  tab->LockIcon = Child("Lock", root);
  tab->UnlockNoticeIcon = Child("New", root);
  auto* timer = ChildWith<Component_Corvel_Timer>("Timer", root);
  timer->_RemainTime = ChildWith<eng::Label>("TimerText", timer->GetSceneObject());
  tab->TimerText = timer;
  tab->Btn_On = Child("On", root);
  // The category's badge: a dot while something in it waits.
  eng::SceneObject* dot = Child("RedDot", root);
  auto* badge = dot->AddComponent<RedDot::UIRedDot>();
  // The badge has two forms under one object: a plain dot and a count with its label. Only the
  // count form is switched off here.
  badge->_redDot = Child("Dot", dot);
  badge->_redDot->AddComponent<eng::Image>();
  eng::SceneObject* countBadge = Child("CountBadge", dot);
  countBadge->AddComponent<eng::Image>();
  countBadge->SetActive(false);
  badge->_countBadge = countBadge;
  badge->_count = ChildWith<eng::Label>("Count", countBadge);
  tab->RedDot = badge;
  return root;
}

eng::SceneObject* QuestList(const std::string& pageGuid, const std::string& buttonGuid) {
  eng::SceneObject* root = Child("Renewal_UI_Quest_List", nullptr);
  auto* list = root->AddComponent<Renewal_UI_Quest_List>();
  // Set before the button group is built, because the group's ListRoot is copied from it below; in
  // the other order the group would get an empty handle.
  list->QuestComponentRoot = Child("Pages", root);
  list->NormalTabPagePrefab = pageGuid;
  list->CollectAllButton = ChildWith<eng::Button>("CollectAll", root);
  eng::SceneObject* tabs = Child("Tabs", root);
  auto* group = tabs->AddComponent<Group_UI_Quest_Category_Tab_Button>();
  group->Root = Child("Buttons", tabs);
  group->TabButtonPrefab = buttonGuid;
  group->ListRoot = list->QuestComponentRoot;
  // Every category may be off at once (while the withdrawal task view shows).
  group->TabButtonGroup()->CanSwitchOff = true;
  // Runs after CanSwitchOff is set, so the group is initialised with that setting already in
  // place.
  group->TabButtonGroup()->Init();
  list->CategoryTabButtonGroup = group;
  return root;
}

eng::SceneObject* QuestTab(const std::string& pageGuid, const std::string& buttonGuid) {
  eng::SceneObject* root = eng::SceneObject::Create(QuestTabName);
  // Child leaves the rectangle as created; here it is set to span the parent from corner to
  // corner, 0 to 1 on both axes with no offset.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* tab = root->AddComponent<Quest_UI_Lobby_Tab>();
  eng::SceneObject* lists = Child("UiRoot", root);
  tab->UiRoot = lists;
  // The list is built as a root and then hung under UiRoot, where Quest_UI_Lobby_Tab::Init finds
  // it among the tab's children instead of making another. No mini-game list is added here, so
  // Init looks to the out-game paths for that one.
  QuestList(pageGuid, buttonGuid)->SetParent(lists, false);
  return root;
}

}  // namespace Corvel::Quest::Templates
