/*
 * Loads the quests through the flow driver, picks a category from the manager's list and shows the
 * page that belongs to it. A load ends in SetQuestListUI, which chooses the category, sets up the
 * buttons and hands over to SetTabPage; RefreshCurrentQuestTab redraws the kept selection without
 * rebuilding the buttons. Type and index of the selection are shared by nearly all of this, while
 * _canUpdateUI holds back the paced page update during a redraw. Work that ends later holds an
 * ObjPtr to the list and tests it again before touching a member, because the list may be
 * destroyed in the meantime.
 */
#include "quests/quest/renewal_ui_quest_list.h"

#include <utility>

#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/quest/quest_prefabs.h"
#include "quests/quest/quest_screen_ports.h"

namespace Corvel::Quest {

using Data::Mission_QuestTabType;
using Outgame::Manager_Lobby_Quest_Mission;

void Renewal_UI_Quest_List::Init(eng::ScrollView* parentScrollRect) {
  _selectedTabQuestType = Mission_QuestTabType::None;
  _selectedTabQuestIndex = 0;
  _isSelected = false;
  _lastUpdateTime = 0;
  _parentScrollRect = parentScrollRect;
  eng::ObjPtr<Renewal_UI_Quest_List> self(this);
  Corvel::Util::Extension::SetOnClickListener(CollectAllButton.Get(), [self] {
    if (self) self->OnClickCollectAll();
  });
  // Pages are created under QuestComponentRoot, so the cache and the current page are dropped
  // together with its children. The load started at the end then builds the pages anew.
  if (Group_UI_Quest_Category_Tab_Button* group = CategoryTabButtonGroup.Get()) group->Clear();
  Corvel::Util::Extension::DestoryChild(QuestComponentRoot.Get());
  _tabPageDic.clear();
  _curTabPage = nullptr;
  InitQuestList();
}

void Renewal_UI_Quest_List::OnEnable() {
  eng::ObjPtr<Renewal_UI_Quest_List> self(this);
  // The returned handle is kept for as long as the list is enabled; OnDisable drops it. The
  // closure tests both the list and its button group, since either may be gone when it runs.
  _withdrawalWatch = QuestScreenPorts::Flows()->WatchWithdrawalTaskButton([self] {
    if (self && self->CategoryTabButtonGroup) self->CategoryTabButtonGroup->ShowWithdrawal();
  });
}

void Renewal_UI_Quest_List::OnDisable() {
  _withdrawalWatch.reset();
}

void Renewal_UI_Quest_List::InitQuestList() {
  // Raised here and lowered at the end of SetQuestListUI, so RequestRefresh can tell that a load
  // is still on its way.
  _requestRefresh = true;
  eng::ObjPtr<Renewal_UI_Quest_List> self(this);
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  eng::task::Forget(flows->GetLobbyQuest([self] {
    if (!self) return;
    self->SetQuestListUI();
    // Drawing calls into the buttons and pages, so the list is tested once more before
    // InitializeCallback is read from it.
    if (!self) return;
    std::function<void()> callback =
        self->InitializeCallback;  // it may clear itself or destroy the list
    if (callback) callback();
  }));
}

void Renewal_UI_Quest_List::SetQuestListUI() {
  if (!QuestComponentRoot) return;
  _canUpdateUI = false;
  const Data::LobbyQuestList list =
      Manager_Lobby_Quest_Mission::Instance().GetAllInfo_Quest_MissionList();
  // With an empty list the buttons, the page and the selection stay as they are. The test also
  // keeps GetHighestPriorityMissionTabInfo from calling front() on an empty list.
  if (!list.empty()) {
    const Data::LobbyQuestRef chosen = GetHighestPriorityMissionTabInfo(list);
    if (Group_UI_Quest_Category_Tab_Button* group = CategoryTabButtonGroup.Get()) {
      group->Init(this, list, chosen->Index(), chosen->QuestTabType());
    }
    // False marks this as the screen's own choice, so a selected withdrawal task is not reset as
    // it would be by a click.
    SetTabPage(chosen, false);
  }
  ShowCollectAllButton(false);
  _canUpdateUI = true;
  _requestRefresh = false;
}

// Needs a non-empty list. After the tutorial the earlier selection wins if it is still listed,
// otherwise the first entry does. With Normal 3 selected and Normal 1 and Normal 3 in the list,
// the result is Normal 3; once Normal 3 is gone, or while the tutorial runs, it is Normal 1.
Data::LobbyQuestRef Renewal_UI_Quest_List::GetHighestPriorityMissionTabInfo(
    const Data::LobbyQuestList& list) const {
  // IsValidInstance has to come before Instance() in this chain. The step must lie beyond T2_END:
  // a user exactly at T2_END still gets the first entry.
  const bool tutorialDone = !QuestScreenPorts::Flows()->IsTutorialProgressing() &&
                            Data::Manager_Client_Info::IsValidInstance() &&
                            Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get() >
                                Shared::TutorialStep::T2_END;
  if (tutorialDone && _selectedTabQuestType != Mission_QuestTabType::None &&
      _selectedTabQuestIndex > 0) {
    for (const Data::LobbyQuestRef& info : list) {
      if (info && info->QuestTabType() == _selectedTabQuestType &&
          info->Index() == _selectedTabQuestIndex)
        return info;
    }
  }
  return list.front();
}

// Makes the given category the selection and shows its page, reusing a cached page where there is
// one. A null info leaves the selection and the shown page untouched, which OnClick relies on when
// its lookup finds nothing.
void Renewal_UI_Quest_List::SetTabPage(const Data::LobbyQuestRef& questMissionInfo,
                                       bool isProactivelyClick) {
  if (!questMissionInfo) return;
  if (isProactivelyClick) QuestScreenPorts::Flows()->ResetWithdrawalTaskSelection();
  const Mission_QuestTabType type = questMissionInfo->QuestTabType();
  const int32_t index = questMissionInfo->Index();
  // Must be worked out before the two assignments below; after them the comparison would be true
  // for every category. Only a redraw of the same category asks the page to hold its scroll
  // position.
  const bool holdScrollPos = type == _selectedTabQuestType && index == _selectedTabQuestIndex;
  _selectedTabQuestType = type;
  _selectedTabQuestIndex = index;
  if (Page_UI_Quest_Base_Tab* current = _curTabPage.Get())
    current->GetSceneObject()->SetActive(false);

  // Normal categories share one page, so their index is left out of the key: Normal 3 and Normal 5
  // both give {Normal, 0}, while Seasonal 7 gives {Seasonal, 7}.
  const PageKey key{type, type == Mission_QuestTabType::Normal ? 0 : index};
  // An entry can outlive its page object, so the pointer is tested as well. If the page is gone, a
  // new one is made below and replaces the entry.
  if (auto found = _tabPageDic.find(key); found != _tabPageDic.end() && found->second) {
    Page_UI_Quest_Base_Tab* page = found->second.Get();
    page->GetSceneObject()->SetActive(true);
    page->Refresh(questMissionInfo, holdScrollPos);
    _curTabPage = page;
    return;
  }
  const std::string guid =
      type == Mission_QuestTabType::Seasonal
          ? Manager_Lobby_Quest_Mission::Instance().GetSeasonalEventTabPageGuid(
                questMissionInfo->ResourceName())
          : NormalTabPagePrefab;
  auto* page = InstantiateQuestPrefab<Page_UI_Quest_Base_Tab>(guid, QuestComponentRoot.Get());
  // Nothing is cached when no page could be made, so the next selection of this category tries
  // again.
  if (!page) return;
  page->Init(questMissionInfo, _parentScrollRect.Get(), this);
  _tabPageDic[key] = page;
  _curTabPage = page;
}

// Three ways out: a selected withdrawal task only has its button pressed again, a category that no
// longer exists leads to a full SetQuestListUI, and otherwise just the one button and the current
// page are redrawn.
void Renewal_UI_Quest_List::RefreshCurrentQuestTab() {
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  if (flows->IsWithdrawalTaskSelected()) {
    if (Group_UI_Quest_Category_Tab_Button* group = CategoryTabButtonGroup.Get())
      group->PressWithdrawalTask();
    return;
  }
  const Data::LobbyQuestRef info = Manager_Lobby_Quest_Mission::Instance().GetInfo_Quest_Mission(
      _selectedTabQuestType, _selectedTabQuestIndex);
  if (!info) {
    SetQuestListUI();
    return;
  }
  _canUpdateUI = false;
  if (Group_UI_Quest_Category_Tab_Button* group = CategoryTabButtonGroup.Get())
    group->RefreshTabButton(info);
  // The false is holdScrollPos: this redraw does not ask the page to keep its place.
  if (Page_UI_Quest_Base_Tab* page = _curTabPage.Get()) page->Refresh(info, false);
  ShowCollectAllButton(false);
  _canUpdateUI = true;
}

void Renewal_UI_Quest_List::OnSelected() {
  eng::ObjPtr<Renewal_UI_Quest_List> self(this);
  _accountWatch = QuestScreenPorts::Flows()->WatchAccountChanges([self] {
    if (self) self->RefreshQuestList();
  });
  InitQuestList();
  // Should the load finish at once, InitializeCallback may already have destroyed the list, so the
  // handle is tested before the member is written.
  if (self) _isSelected = true;
}

void Renewal_UI_Quest_List::OnPreRelease() {
  if (Page_UI_Quest_Base_Tab* page = _curTabPage.Get()) page->OnPreReleaseLobbyTab();
}

void Renewal_UI_Quest_List::OnReleased() {
  _accountWatch.reset();
  _canUpdateUI = false;
  // The category is marked as seen once per selection. Clearing the flag makes a second release
  // without an OnSelected in between skip the mark.
  if (_isSelected) {
    Manager_Lobby_Quest_Mission::Instance().SetUnlockNoticeCheck(_selectedTabQuestType,
                                                                 _selectedTabQuestIndex);
    _isSelected = false;
  }
  if (Page_UI_Quest_Base_Tab* page = _curTabPage.Get()) page->ResetScrollPosition();
}

void Renewal_UI_Quest_List::OnUpdate(float deltaTime) {
  if (!_canUpdateUI) return;
  // The frame that reaches the interval only adds its time; the update runs on the following
  // frame. With frames of 0.25 s two frames bring the sum to 0.5 and the third updates the page.
  // The page then receives that one frame's deltaTime, not the time gathered.
  if (_lastUpdateTime < UIUpdateInterval) {
    _lastUpdateTime += deltaTime;
    return;
  }
  ++_pageUpdates;
  if (Page_UI_Quest_Base_Tab* page = _curTabPage.Get();
      page && page->GetSceneObject()->ActiveInHierarchy()) {
    page->OnUpdate(deltaTime);
  }
  _lastUpdateTime = 0;
}

// Unlike InitQuestList this neither raises _requestRefresh nor runs InitializeCallback, and it
// keeps the buttons unless the selected category has gone.
void Renewal_UI_Quest_List::RefreshQuestList() {
  eng::ObjPtr<Renewal_UI_Quest_List> self(this);
  eng::task::Forget(QuestScreenPorts::Flows()->GetLobbyQuest([self] {
    if (self) self->RefreshCurrentQuestTab();
  }));
}

void Renewal_UI_Quest_List::SelectMissionCategoryTab(Shared::QUEST_TYPE questType) {
  Group_UI_Quest_Category_Tab_Button* group = CategoryTabButtonGroup.Get();
  if (!group) return;
  for (const Data::LobbyQuestRef& info :
       Manager_Lobby_Quest_Mission::Instance().GetAllInfo_Quest_MissionList()) {
    if (!info || info->QuestType() != questType) continue;
    // Only the button is switched here; the selection fields and the page are not changed by this
    // method itself.
    group->SetTabButtonOn(info->Index(), true);
    return;
  }
}

Shared::QUEST_TYPE Renewal_UI_Quest_List::SelectedMissionCategory() const {
  if (_selectedTabQuestType == Mission_QuestTabType::None) return Shared::QUEST_TYPE::_NONE;
  const Data::LobbyQuestRef info = Manager_Lobby_Quest_Mission::Instance().GetInfo_Quest_Mission(
      _selectedTabQuestType, _selectedTabQuestIndex);
  return info ? info->QuestType() : Shared::QUEST_TYPE::_NONE;
}

void Renewal_UI_Quest_List::IncreaseNormalProgress_Quest(
    const Shared::Mission_Quest* changedQuestInfo, std::function<void()> onComplete) {
  auto* page = dynamic_cast<Page_UI_Quest_Normal_Tab*>(_curTabPage.Get());
  // The gauge can rise only on a normal page that is showing a normal category. Without a changed
  // quest or such a page the redraw and onComplete follow directly, so a caller gets its callback
  // on that path too.
  if (changedQuestInfo && page && _selectedTabQuestType == Mission_QuestTabType::Normal) {
    eng::ObjPtr<Renewal_UI_Quest_List> self(this);
    page->IncreaseMainProgress_Quest(changedQuestInfo->currentValue,
                                     [self, onComplete = std::move(onComplete)] {
                                       if (self) self->RefreshCurrentQuestTab();
                                       // Runs after the redraw, and also when the list has gone by
                                       // then, so whoever waits on it is not left hanging.
                                       if (onComplete) onComplete();
                                     });
    return;
  }
  RefreshCurrentQuestTab();
  if (onComplete) onComplete();
}

std::function<void()> Renewal_UI_Quest_List::FailureAction() {
  eng::ObjPtr<Renewal_UI_Quest_List> self(this);
  return [self] {
    if (self) self->RefreshCurrentQuestTab();
  };
}

void Renewal_UI_Quest_List::OnClickCompleteSub(Mission_QuestTabType questMissionTabType,
                                               int32_t questMainIndex, int32_t questSubIndex,
                                               bool rewardAds) {
  // A seasonal answer is first played by the page and then applied, so it takes the route through
  // ClaimSeasonal, where rewardAds plays no part. A normal claim goes to the flow driver directly.
  if (questMissionTabType == Mission_QuestTabType::Seasonal) {
    eng::task::Forget(ClaimSeasonal(eng::ObjPtr<Renewal_UI_Quest_List>(this), questMainIndex,
                                    questSubIndex, false));
    return;
  }
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  eng::task::Forget(
      flows->Complete_Lobby_Quest(questMainIndex, questSubIndex, rewardAds, FailureAction()));
}

void Renewal_UI_Quest_List::OnClickCompleteMain(Mission_QuestTabType questMissionTabType,
                                                int32_t questMainIndex) {
  if (questMissionTabType != Mission_QuestTabType::Normal) return;
  eng::task::Forget(ClaimMain(eng::ObjPtr<Renewal_UI_Quest_List>(this), questMainIndex));
}

// Static with the handle as a parameter, so the suspended coroutine keeps an ObjPtr it can test
// instead of a bare this. The local shared_ptr keeps the flow driver alive across the waits.
eng::task::Task<void> Renewal_UI_Quest_List::ClaimMain(eng::ObjPtr<Renewal_UI_Quest_List> self,
                                                       int32_t questMainIndex) {
  if (!self) co_return;
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  co_await flows->LobbyQuestMainComplete(questMainIndex, self->FailureAction());
  if (!self) co_return;
  co_await flows->GetLobbyQuest(nullptr);
}

eng::task::Task<void> Renewal_UI_Quest_List::ClaimSeasonal(eng::ObjPtr<Renewal_UI_Quest_List> self,
                                                           int32_t questMainIndex,
                                                           int32_t questSubIndex, bool all) {
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  rt::Ref<Shared::Complete_Lobby_Seasonal> response;
  // (Not one conditional expression: g++ 12 mishandles a co_await in each branch of one.)
  if (all) {
    response = co_await flows->LobbySeasonalTabComplete();
  } else {
    response = co_await flows->RequestComplete_Lobby_Seasonal(questMainIndex, questSubIndex);
  }
  // The list may have gone while the request ran; the answer is then neither played nor applied
  // here.
  if (!self) co_return;
  co_await CollectSeasonal(self, std::move(response));
}

eng::task::Task<void> Renewal_UI_Quest_List::CollectSeasonalEventReward(
    rt::Ref<Shared::Complete_Lobby_Seasonal> response) {
  return CollectSeasonal(eng::ObjPtr<Renewal_UI_Quest_List>(this), std::move(response));
}

eng::task::Task<void> Renewal_UI_Quest_List::CollectSeasonal(
    eng::ObjPtr<Renewal_UI_Quest_List> self, rt::Ref<Shared::Complete_Lobby_Seasonal> response) {
  if (!self) co_return;
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  // A null response counts as a failure. It skips the page's animation but is still handed to
  // ApplyComplete_Lobby_SeasonalReward along with the failure action.
  const bool success = response && response->errorCode == Shared::ErrorCode::SUCCESS;
  if (success && self->_selectedTabQuestType == Mission_QuestTabType::Seasonal) {
    eng::ObjPtr<Page_UI_Quest_Base_Tab> page = self->_curTabPage;
    // The response is passed without a move because it is needed again after the animation; the
    // final call is the one that gives it away.
    if (page) co_await page->CollectEventReward(response);
    if (!self) co_return;
  }
  co_await flows->ApplyComplete_Lobby_SeasonalReward(std::move(response), self->FailureAction());
}

void Renewal_UI_Quest_List::OnClickCollectAll() {
  ShowCollectAllButton(false);
  eng::ObjPtr<Renewal_UI_Quest_List> self(this);
  if (Page_UI_Quest_Base_Tab* page = _curTabPage.Get()) page->OnClickCollectAll();
  // The page's handler may lead to the list being destroyed, so no member is read before this
  // test.
  if (!self) return;
  if (_selectedTabQuestType == Mission_QuestTabType::Seasonal) {
    // The two zeros are placeholders: with all set, ClaimSeasonal does not use the indices.
    eng::task::Forget(ClaimSeasonal(self, 0, 0, true));
    return;
  }
  if (_selectedTabQuestType != Mission_QuestTabType::Normal) return;
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  eng::task::Forget(flows->LobbyQuestTabComplete(_selectedTabQuestIndex, FailureAction()));
}

void Renewal_UI_Quest_List::OnClick(Mission_QuestTabType questMissionTabType, int32_t questIndex) {
  const Data::LobbyQuestRef info = Manager_Lobby_Quest_Mission::Instance().GetInfo_Quest_Mission(
      questMissionTabType, questIndex);
  SetTabPage(info, true);
  ShowCollectAllButton(false);
}

void Renewal_UI_Quest_List::RequestRefresh() {
  // Folds repeated requests into one: the first raises the flag through InitQuestList, and further
  // ones return here until the loaded list has been drawn.
  if (_requestRefresh) return;
  _canUpdateUI = false;
  InitQuestList();
}

void Renewal_UI_Quest_List::ShowCollectAllButton(bool shown) {
  if (eng::Button* button = CollectAllButton.Get()) button->GetSceneObject()->SetActive(shown);
}

// Covers the object references set in the template. A new one has to be added here, or it is not
// remapped with the others.
void Renewal_UI_Quest_List::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(QuestComponentRoot);
  remap.Remap(CollectAllButton);
  remap.Remap(CategoryTabButtonGroup);
}

}  // namespace Corvel::Quest
