// The quest screen in the lobby's quest tab: the row of category tab buttons and, below it,
// the page of the selected category (one normal page for every normal category, a page of
// its own for each seasonal quest). It loads the quests through the out-game flow driver,
// keeps the selected category across reloads, sends every claim of its pages on and, when a
// claim fails or a gauge rise ends, draws the selection again from the client data.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/info/quest_containers.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/quest_records.h"
#include "quests/quest/group_ui_quest_category_tab_button.h"
#include "quests/quest/page_ui_quest_base_tab.h"
#include "quests/quest/page_ui_quest_normal_tab.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"

namespace eng {
class Button;
class SceneObject;
class ScrollView;
}  // namespace eng

namespace Corvel::Shared {
struct Complete_Lobby_Seasonal;
}

namespace Corvel::Quest {

class Renewal_UI_Quest_List : public eng::Cloneable<Renewal_UI_Quest_List>,
                              public Page_UI_Quest_Base_Tab::IListener,
                              public IQuestCategoryTabListener {
 public:
  static constexpr float UIUpdateInterval = 0.5f;

  // Run after every completed initial load (the mission tutorial waits on it).
  std::function<void()> InitializeCallback;
  // Set in the template.
  eng::ObjPtr<eng::SceneObject> QuestComponentRoot;
  std::string NormalTabPagePrefab;
  std::string SeasonalEventTabPagePrefab;
  eng::ObjPtr<eng::Button> CollectAllButton;
  eng::ObjPtr<Group_UI_Quest_Category_Tab_Button> CategoryTabButtonGroup;

  // The lobby's quest tab steps. Init (once, with the lobby's scroll view) clears the
  // selection, the buttons and the pages and starts the first load; selected, the list
  // loads again and updates its page at most every half second of frame time; before it is
  // left the page lets go of its sounds; left, the selected category counts as seen.
  void Init(eng::ScrollView* parentScrollRect);
  void OnSelecting() {}
  void OnSelected();
  void OnReselected() {}
  void OnPreRelease();
  void OnReleased();
  void OnUpdate(float deltaTime);
  // Loads from the server, then draws the selection again.
  void RefreshQuestList();
  // Turns on the first category of that quest type; nothing when there is none.
  void SelectMissionCategoryTab(Shared::QUEST_TYPE questType);
  // Raises the normal page's main gauge to the claimed quest's value (while it is shown),
  // then draws the selection again and runs onComplete.
  void IncreaseNormalProgress_Quest(const Shared::Mission_Quest* changedQuestInfo,
                                    std::function<void()> onComplete);
  // A seasonal claim's answer: the shown seasonal page plays its points and track first
  // (success only), then the answer is applied and the selection drawn again. Ends when all
  // of it has run; stops when the list goes.
  eng::task::Task<void> CollectSeasonalEventReward(
      rt::Ref<Shared::Complete_Lobby_Seasonal> response);
  // Draws the selected category again from the client data (also every claim's failure).
  void RefreshCurrentQuestTab();

  bool CanUpdateUI() const { return _canUpdateUI; }
  void PreventUpdateUI() { _canUpdateUI = false; }
  void ResumeUpdateUI() { _canUpdateUI = true; }
  bool IsRequestRefresh() const { return _requestRefresh; }
  void StartRequestRefresh() { _requestRefresh = true; }
  void EndRequestRefresh() { _requestRefresh = false; }
  bool IsSelected() const { return _isSelected; }
  eng::ScrollView* ParentScrollRect() const { return _parentScrollRect.Get(); }
  // How often the paced page update came round.
  int PageUpdates() const { return _pageUpdates; }
  Data::Mission_QuestTabType SelectedTabQuestType() const { return _selectedTabQuestType; }
  int32_t SelectedTabQuestIndex() const { return _selectedTabQuestIndex; }
  // The quest type of the selected category (_NONE before one is selected or when it is gone).
  Shared::QUEST_TYPE SelectedMissionCategory() const;
  Page_UI_Quest_Base_Tab* CurrentTabPage() const { return _curTabPage.Get(); }

  // The pages' claims and the category buttons' events.
  void OnClickCompleteSub(Data::Mission_QuestTabType questMissionTabType, int32_t questMainIndex,
                          int32_t questSubIndex, bool rewardAds) override;
  void OnClickCompleteMain(Data::Mission_QuestTabType questMissionTabType,
                           int32_t questMainIndex) override;
  void OnClick(Data::Mission_QuestTabType questMissionTabType, int32_t questIndex) override;
  void RequestRefresh() override;
  void OnClickCollectAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  using PageKey = std::pair<Data::Mission_QuestTabType, int32_t>;

  void InitQuestList();
  void SetQuestListUI();
  Data::LobbyQuestRef GetHighestPriorityMissionTabInfo(const Data::LobbyQuestList& list) const;
  void SetTabPage(const Data::LobbyQuestRef& questMissionInfo, bool isProactivelyClick);
  void ShowCollectAllButton(bool shown);
  std::function<void()> FailureAction();
  static eng::task::Task<void> CollectSeasonal(eng::ObjPtr<Renewal_UI_Quest_List> self,
                                               rt::Ref<Shared::Complete_Lobby_Seasonal> response);
  static eng::task::Task<void> ClaimSeasonal(eng::ObjPtr<Renewal_UI_Quest_List> self,
                                             int32_t questMainIndex, int32_t questSubIndex,
                                             bool all);
  static eng::task::Task<void> ClaimMain(eng::ObjPtr<Renewal_UI_Quest_List> self,
                                         int32_t questMainIndex);

  float _lastUpdateTime = 0;
  bool _isSelected = false;
  bool _canUpdateUI = false;
  bool _requestRefresh = false;
  int _pageUpdates = 0;
  eng::ObjPtr<eng::ScrollView> _parentScrollRect;
  Data::Mission_QuestTabType _selectedTabQuestType = Data::Mission_QuestTabType::None;
  int32_t _selectedTabQuestIndex = 0;
  eng::ObjPtr<Page_UI_Quest_Base_Tab> _curTabPage;
  std::map<PageKey, eng::ObjPtr<Page_UI_Quest_Base_Tab>> _tabPageDic;
  std::shared_ptr<void> _accountWatch;
  std::shared_ptr<void> _withdrawalWatch;
};

}  // namespace Corvel::Quest
