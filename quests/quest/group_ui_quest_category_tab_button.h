// The row of quest category tab buttons at the top of the quest screen. A button shows its
// category's title (its unlock level while locked), a lock or newly-unlocked mark, its badge
// and, while selected, a countdown to the category's end; turning one on tells the list
// which category to show and marks a newly unlocked category as seen. The row also hosts the
// cash missions' withdrawal task button, which swaps the quest view for the task view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/info/quest_containers.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "quests/quest/manager_lobby_quest_mission.h"

namespace eng {
class LayoutElement;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Button_UI_Tab;
class Group_UI_Tab_Button;
}  // namespace Corvel::UI
namespace Corvel::RedDot {
class UIRedDot;
}
class Component_Corvel_Timer;

namespace Corvel::Quest {

RT_ENUM(TabButtonPosition, int32_t, (Left, 0)(Middle, 1)(Right, 2))

class IQuestCategoryTabListener {
 public:
  virtual ~IQuestCategoryTabListener() = default;
  virtual void OnClick(Data::Mission_QuestTabType questMissionTabType, int32_t questIndex) = 0;
  // A category's countdown ran out.
  virtual void RequestRefresh() = 0;
};

class Button_UI_Quest_Category_Tab : public eng::Cloneable<Button_UI_Quest_Category_Tab> {
 public:
  using IListener = IQuestCategoryTabListener;
  using TabButtonPosition = ::Corvel::Quest::TabButtonPosition;
  using QuestCategoryState = Outgame::QuestCategoryState;
  // A button is named after its category: "<ObjectName>_<tab type>_<quest index>".
  static constexpr const char* ObjectName = "Button_UI_Quest_Category_Tab";

  eng::ObjPtr<eng::SceneObject> LockIcon;
  eng::ObjPtr<eng::SceneObject> UnlockNoticeIcon;
  eng::ObjPtr<Component_Corvel_Timer> TimerText;
  eng::ObjPtr<RedDot::UIRedDot> RedDot;
  eng::ObjPtr<eng::SceneObject> BgLeft;
  eng::ObjPtr<eng::SceneObject> BgMiddle;
  eng::ObjPtr<eng::SceneObject> BgRight;
  eng::ObjPtr<eng::LayoutElement> layout;
  int32_t onWidth = 0;
  int32_t offWidth = 0;
  eng::ObjPtr<eng::SceneObject> Btn_On;

  // The toggle on the button's own object (added when missing).
  UI::Button_UI_Tab* TabButton();
  int32_t QuestIndex() const { return _questInfo ? _questInfo->Index() : 0; }
  const Data::LobbyQuestRef& QuestInfo() const { return _questInfo; }

  void Init(IListener* listener, UI::Group_UI_Tab_Button* tabGroup, Data::LobbyQuestRef info,
            TabButtonPosition position, std::function<void(bool)> action);
  void SetOn(bool isOn, bool sendCallback);
  void Refresh(Data::LobbyQuestRef info);
  void ShowTimer(bool visible);
  void SetBottomBg(TabButtonPosition tabButtonPosition);
  void SetButtonScale(bool isOn) { (void)isOn; }
  void OnValueChanged(bool isOn);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetTabButtonLayout(bool isOn, bool setUnlockNoticeCheck);
  void SetLockNotice(QuestCategoryState state);
  void SetTitleText(QuestCategoryState state);
  void SetTimer(const rt::DateTime& endTime);
  void SetRedDotPath(const Data::ILobbyInfo_Quest_Mission& info);

  eng::ObjPtr<UI::Button_UI_Tab> _tabButton;
  IListener* _listener = nullptr;
  bool _prevIsOn = false;
  QuestCategoryState _prevState = QuestCategoryState::None;
  Data::LobbyQuestRef _questInfo;
  std::function<void(bool)> _action;
};

class Group_UI_Quest_Category_Tab_Button
    : public eng::Cloneable<Group_UI_Quest_Category_Tab_Button>,
      public IQuestCategoryTabListener {
 public:
  using IListener = IQuestCategoryTabListener;

  eng::ObjPtr<eng::SceneObject> Root;
  std::string TabButtonPrefab;
  // The cash missions' withdrawal task button and view (their components live with the cash
  // missions; the row reaches them through the quest screens' port).
  eng::ObjPtr<eng::SceneObject> Button_WithdrawalTask;
  eng::ObjPtr<eng::SceneObject> ListRoot;
  eng::ObjPtr<eng::SceneObject> UIWithdrawalTaskGroup;
  eng::ObjPtr<eng::SceneObject> WithdrawalTaskButton;

  UI::Group_UI_Tab_Button* TabButtonGroup();
  const std::vector<eng::ObjPtr<Button_UI_Quest_Category_Tab>>& TabButtons() const {
    return _tabButtonList;
  }

  void Init(IListener* listener, const Data::LobbyQuestList& questMissionInfos,
            int32_t prevSelectedTabQuestIndex, Data::Mission_QuestTabType prevSelectedTabQuestType);
  void Clear();
  void TabShow(bool isWithdrawal);
  void ShowWithdrawal();
  void SetTabButtonOn(int32_t questIndex, bool isOn);
  void RefreshTabButton(const Data::LobbyQuestRef& info);
  // Presses the withdrawal task button (it selects itself and shows the task view).
  void PressWithdrawalTask();

  void OnClick(Data::Mission_QuestTabType questMissionTabType, int32_t questIndex) override;
  void RequestRefresh() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetTabButton(const Data::LobbyQuestList& questMissionInfos,
                    int32_t prevSelectedTabQuestIndex,
                    Data::Mission_QuestTabType prevSelectedTabQuestType);
  Button_UI_Quest_Category_Tab* FindButton(int32_t questIndex) const;

  eng::ObjPtr<UI::Group_UI_Tab_Button> _tabButtonGroup;
  IListener* _listener = nullptr;
  std::vector<eng::ObjPtr<Button_UI_Quest_Category_Tab>> _tabButtonList;
};

}  // namespace Corvel::Quest
