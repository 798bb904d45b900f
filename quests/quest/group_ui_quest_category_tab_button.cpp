/*
 * Runs the row of pooled category tab buttons and the look of each button in it. The row's Init
 * releases the old buttons, sets up a new one per category with itself as listener, and passes
 * their clicks and refresh requests on to its own listener. A toggle change reaches the button's
 * OnValueChanged, which reports the click first and redraws afterwards. Redrawing compares the new
 * category state with the last drawn one, and a selected button calls back into the row to bring
 * the list view forward. The withdrawal task view is reached through the quest screens' port.
 */
#include "quests/quest/group_ui_quest_category_tab_button.h"

#include <utility>

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/utf16.h"
#include "engine/ui/layout_element.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_format.h"
#include "quests/quest/quest_screen_ports.h"
#include "quests/quest/quest_view_helpers.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/ui_red_dot.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/ui_button.h"

namespace Corvel::Quest {

using Outgame::Manager_Lobby_Quest_Mission;
using QuestViews::Show;

// The button.

UI::Button_UI_Tab* Button_UI_Quest_Category_Tab::TabButton() {
  if (!_tabButton) {
    _tabButton = GetSceneObject()->GetComponent<UI::Button_UI_Tab>();
    if (!_tabButton) _tabButton = GetSceneObject()->AddComponent<UI::Button_UI_Tab>();
  }
  return _tabButton.Get();
}

void Button_UI_Quest_Category_Tab::Init(IListener* listener, UI::Group_UI_Tab_Button* tabGroup,
                                        Data::LobbyQuestRef info, TabButtonPosition position,
                                        std::function<void(bool)> action) {
  (void)position;  // the background pieces are the template's (SetBottomBg shows one on demand)
  _action = std::move(action);
  _listener = listener;
  _questInfo = std::move(info);
  // A pooled button still carries the state of its last category. None is never the state of an
  // existing category, so the first layout below writes the title and the lock marks.
  _prevIsOn = false;
  _prevState = QuestCategoryState::None;
  if (_questInfo) {
    GetSceneObject()->SetName(rt::Format(
        "{0}_{1}_{2}", ObjectName, rt::ToString(_questInfo->QuestTabType()), _questInfo->Index()));
    SetTimer(_questInfo->EndTime());
    SetRedDotPath(*_questInfo);
  }
  // Passing false for the callback keeps the listener out of the setup and draws the button
  // without marking the category as seen.
  SetOn(false, false);
  eng::ObjPtr<Button_UI_Quest_Category_Tab> self(this);
  UI::Button_UI_Tab* toggle = TabButton();
  // The toggle keeps this callback, so it checks that the button still exists instead of relying
  // on a bare this.
  toggle->SetValueChangedCallback([self](bool isOn) {
    if (self) self->OnValueChanged(isOn);
  });
  toggle->SetToggleGroup(tabGroup);
}

// With the callback the toggle's own notification leads to OnValueChanged, which does the layout.
// Without it nothing is notified, so the layout is done here, and the category is not marked as
// seen.
void Button_UI_Quest_Category_Tab::SetOn(bool isOn, bool sendCallback) {
  UI::Button_UI_Tab* toggle = TabButton();
  if (sendCallback) {
    toggle->SetIsOn(isOn);
    return;
  }
  toggle->SetIsOnWithoutNotify(isOn);
  SetTabButtonLayout(isOn, false);
}

// Redraws the button in its selected layout without touching the toggle. It also runs the row's
// action, and a category last drawn as UnlockNotice is marked as seen.
void Button_UI_Quest_Category_Tab::Refresh(Data::LobbyQuestRef info) {
  _questInfo = std::move(info);
  SetTabButtonLayout(true, true);
}

void Button_UI_Quest_Category_Tab::ShowTimer(bool visible) {
  if (Component_Corvel_Timer* timer = TimerText.Get()) timer->GetSceneObject()->SetActive(visible);
}

void Button_UI_Quest_Category_Tab::SetBottomBg(TabButtonPosition tabButtonPosition) {
  Show(BgLeft, tabButtonPosition == TabButtonPosition::Left);
  Show(BgMiddle, tabButtonPosition == TabButtonPosition::Middle);
  Show(BgRight, tabButtonPosition == TabButtonPosition::Right);
}

void Button_UI_Quest_Category_Tab::OnValueChanged(bool isOn) {
  // A repeated notification stops here, so one selection reports one click. The row also calls
  // this method directly from TabShow, which sets _prevIsOn to false while the toggle stays as it
  // is.
  if (isOn == _prevIsOn) return;
  eng::ObjPtr<Button_UI_Quest_Category_Tab> self(this);
  if (isOn && _listener && _questInfo)
    _listener->OnClick(_questInfo->QuestTabType(), _questInfo->Index());
  // The listener may rebuild the screen during OnClick and take this button with it, so no member
  // is touched before this check.
  if (!self) return;
  SetTabButtonLayout(isOn, true);
}

void Button_UI_Quest_Category_Tab::SetTabButtonLayout(bool isOn, bool setUnlockNoticeCheck) {
  if (!_questInfo) return;
  auto& quests = Manager_Lobby_Quest_Mission::Instance();
  // Uses the state drawn last time: a category counts as seen when its new mark is selected, or
  // when a tab that was not locked is left. This must come before the state is asked for below.
  // UnlockNotice then turns into Progress in the same pass, the two states differ, and the mark is
  // hidden at once.
  if (setUnlockNoticeCheck && ((isOn && _prevState == QuestCategoryState::UnlockNotice) ||
                               (!isOn && _prevState != QuestCategoryState::Lock))) {
    quests.SetUnlockNoticeCheck(_questInfo->Index());
  }
  const QuestCategoryState state = quests.GetQuestCategoryState(*_questInfo);
  Show(Btn_On, isOn);
  if (eng::LayoutElement* element = layout.Get()) {
    const float width = static_cast<float>(isOn ? onWidth : offWidth);
    element->SetPreferredWidth(width);
    element->SetMinWidth(width);
  }
  // The action is the row's TabShow(false), so selecting a category also leaves the withdrawal
  // task view.
  if (isOn && _action) _action(false);
  ShowTimer(isOn && state != QuestCategoryState::Lock);
  TabButton()->SetButtonTextVisible(isOn);
  // The marks and the title depend on the state alone, so switching between on and off in the same
  // state leaves them as they are.
  if (state != _prevState) {
    SetLockNotice(state);
    SetTitleText(state);
  }
  _prevState = state;
  _prevIsOn = isOn;
}

void Button_UI_Quest_Category_Tab::SetLockNotice(QuestCategoryState state) {
  Show(UnlockNoticeIcon, state == QuestCategoryState::UnlockNotice);
  Show(LockIcon, state == QuestCategoryState::Lock);
}

// Needs _questInfo to be set, which SetTabButtonLayout checks first. A locked category shows its
// unlock level; otherwise the quest type names the text, so ACHIEVE reads
// "missions_main_title_achieve".
void Button_UI_Quest_Category_Tab::SetTitleText(QuestCategoryState state) {
  const auto& texts = App::Manager_Localize::Instance();
  const std::string title =
      state == QuestCategoryState::Lock
          ? texts.GetStringFormat("mission_unlock_title", _questInfo->UnlockLevel())
          : texts.GetString("missions_main_title_" +
                            rt::u16::ToLowerInvariant(rt::ToString(_questInfo->QuestType())));
  TabButton()->SetText(title);
}

void Button_UI_Quest_Category_Tab::SetTimer(const rt::DateTime& endTime) {
  Component_Corvel_Timer* timer = TimerText.Get();
  if (!timer) return;
  const int32_t seconds = Corvel::Util::Extension::GetTimerRemainSeconds(endTime, true);
  eng::ObjPtr<Button_UI_Quest_Category_Tab> self(this);
  // The countdown can end after the button is gone, so the callback checks the button and then its
  // listener.
  timer->StartTimer(seconds, [self] {
    if (self && self->_listener) self->_listener->RequestRefresh();
  });
}

void Button_UI_Quest_Category_Tab::SetRedDotPath(const Data::ILobbyInfo_Quest_Mission& info) {
  RedDot::UIRedDot* redDot = RedDot.Get();
  if (!redDot) return;
  redDot->_path = RedDot::Helper_Red_Dot::GetQuestRedDotPath(info.QuestType(), info.Index());
  redDot->SetPath(redDot->_path);
}

// Each object reference of the button is listed here, so that a clone can point to its own parts;
// a new reference field needs a line too. The listener, quest info and action are not remapped, as
// Init sets them.
void Button_UI_Quest_Category_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(LockIcon);
  remap.Remap(UnlockNoticeIcon);
  remap.Remap(TimerText);
  remap.Remap(RedDot);
  remap.Remap(BgLeft);
  remap.Remap(BgMiddle);
  remap.Remap(BgRight);
  remap.Remap(layout);
  remap.Remap(Btn_On);
  remap.Remap(_tabButton);
}

// The row.

UI::Group_UI_Tab_Button* Group_UI_Quest_Category_Tab_Button::TabButtonGroup() {
  if (!_tabButtonGroup) {
    _tabButtonGroup = GetSceneObject()->GetComponent<UI::Group_UI_Tab_Button>();
    if (!_tabButtonGroup)
      _tabButtonGroup = GetSceneObject()->AddComponent<UI::Group_UI_Tab_Button>();
  }
  return _tabButtonGroup.Get();
}

void Group_UI_Quest_Category_Tab_Button::Init(IListener* listener,
                                              const Data::LobbyQuestList& questMissionInfos,
                                              int32_t prevSelectedTabQuestIndex,
                                              Data::Mission_QuestTabType prevSelectedTabQuestType) {
  Clear();
  // Comes before SetTabButton, which may end by opening the withdrawal task view; in the other
  // order that view would be hidden again.
  TabShow(false);
  _listener = listener;
  SetTabButton(questMissionInfos, prevSelectedTabQuestIndex, prevSelectedTabQuestType);
  ShowWithdrawal();
}

void Group_UI_Quest_Category_Tab_Button::Clear() {
  // The row drops its pointers before the pool takes the buttons back, so it never lists a
  // released button.
  _tabButtonList.clear();
  TabButtonGroup()->Clear();
  if (!TabButtonPrefab.empty())
    ::Util::ObjectPool::Manager_Game_Object_Pool::Instance()
        ->ReleaseAll<Button_UI_Quest_Category_Tab>(TabButtonPrefab);
}

void Group_UI_Quest_Category_Tab_Button::SetTabButton(
    const Data::LobbyQuestList& questMissionInfos, int32_t prevSelectedTabQuestIndex,
    Data::Mission_QuestTabType prevSelectedTabQuestType) {
  eng::ObjPtr<Group_UI_Quest_Category_Tab_Button> self(this);
  Button_UI_Quest_Category_Tab* remembered = nullptr;
  const std::size_t count = questMissionInfos.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Data::LobbyQuestRef& info = questMissionInfos[i];
    if (!info) continue;
    auto* button = TabButtonPrefab.empty()
                       ? nullptr
                       : ::Util::ObjectPool::Manager_Game_Object_Pool::Instance()
                             ->Get<Button_UI_Quest_Category_Tab>(TabButtonPrefab);
    if (!button) continue;
    eng::Transform* node = button->GetSceneObject()->GetTransform();
    if (eng::SceneObject* root = Root.Get()) node->SetParent(root->GetTransform(), false);
    // A button from the pool may still have the scale and position of its earlier use.
    node->SetLocalScale(eng::Vector3(1, 1, 1));
    node->SetLocalPosition(eng::Vector3(0, 0, 0));
    const TabButtonPosition position =
        i == 0 ? TabButtonPosition::Left
               : (i + 1 == count ? TabButtonPosition::Right : TabButtonPosition::Middle);
    button->Init(this, TabButtonGroup(), info, position, [self](bool isWithdrawal) {
      if (self) self->TabShow(isWithdrawal);
    });
    _tabButtonList.emplace_back(button);
    // Index and tab type must both match, so a remembered seasonal category 3 does not select a
    // normal category 3.
    if (info->Index() == prevSelectedTabQuestIndex &&
        info->QuestTabType() == prevSelectedTabQuestType) {
      remembered = button;
    }
  }
  // Without a remembered category in the list, which includes an empty list, the row opens on the
  // withdrawal task.
  if (!remembered || QuestScreenPorts::Flows()->IsWithdrawalTaskSelected()) {
    PressWithdrawalTask();
    return;
  }
  // Selected silently: the listener gets no OnClick for the tab that is restored.
  remembered->SetOn(true, false);
}

void Group_UI_Quest_Category_Tab_Button::PressWithdrawalTask() {
  eng::ObjPtr<Group_UI_Quest_Category_Tab_Button> self(this);
  QuestScreenPorts::Flows()->PressWithdrawalTask(Button_WithdrawalTask.Get(),
                                                 [self](bool isWithdrawal) {
                                                   if (self) self->TabShow(isWithdrawal);
                                                 });
}

void Group_UI_Quest_Category_Tab_Button::TabShow(bool isWithdrawal) {
  // The local shared pointer keeps the port's object alive until both calls below are done.
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  if (isWithdrawal) {
    // Only the layouts are turned off; the toggles keep their state.
    for (const auto& button :
         std::vector<eng::ObjPtr<Button_UI_Quest_Category_Tab>>(_tabButtonList)) {
      // Turning a layout off can mark a category as seen and raise OnUnlockNoticeChanged. A
      // listener may then rebuild this row, so the loop runs over a copy of the list and checks
      // each button.
      if (button) button->OnValueChanged(false);
    }
    flows->InitWithdrawalTaskView(UIWithdrawalTaskGroup.Get());
  } else {
    flows->InitialWithdrawalTask(Button_WithdrawalTask.Get());
  }
  Show(ListRoot, !isWithdrawal);
  Show(UIWithdrawalTaskGroup, isWithdrawal);
}

void Group_UI_Quest_Category_Tab_Button::ShowWithdrawal() {
  Show(WithdrawalTaskButton, QuestScreenPorts::Flows()->WantsWithdrawalTaskButton());
}

// Returns the first button with this index, or null, in which case the callers do nothing.
Button_UI_Quest_Category_Tab* Group_UI_Quest_Category_Tab_Button::FindButton(
    int32_t questIndex) const {
  for (const auto& button : _tabButtonList) {
    if (button && button->QuestIndex() == questIndex) return button.Get();
  }
  return nullptr;
}

// Goes through the toggle with its callback, so a tab turned on here reports its click like a
// pressed one.
void Group_UI_Quest_Category_Tab_Button::SetTabButtonOn(int32_t questIndex, bool isOn) {
  if (Button_UI_Quest_Category_Tab* button = FindButton(questIndex)) button->SetOn(isOn, true);
}

void Group_UI_Quest_Category_Tab_Button::RefreshTabButton(const Data::LobbyQuestRef& info) {
  if (!info) return;
  if (Button_UI_Quest_Category_Tab* button = FindButton(info->Index())) button->Refresh(info);
}

void Group_UI_Quest_Category_Tab_Button::OnClick(Data::Mission_QuestTabType questMissionTabType,
                                                 int32_t questIndex) {
  if (_listener) _listener->OnClick(questMissionTabType, questIndex);
}

void Group_UI_Quest_Category_Tab_Button::RequestRefresh() {
  if (_listener) _listener->RequestRefresh();
}

void Group_UI_Quest_Category_Tab_Button::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(Button_WithdrawalTask);
  remap.Remap(ListRoot);
  remap.Remap(UIWithdrawalTaskGroup);
  remap.Remap(WithdrawalTaskButton);
  remap.Remap(_tabButtonGroup);
}

}  // namespace Corvel::Quest
