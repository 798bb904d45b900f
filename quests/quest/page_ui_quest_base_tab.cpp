/*
 * Rebuilds a quest tab page from a category record. Init and Refresh take the same path: the
 * record goes to the page kind first, then the lock level and the kind's IsComplete choose the
 * state, the old content is cleared, and the roots are switched. Only the progress state builds
 * content, through SetMainQuest and SetSubQuestList. The countdown is set last and does not depend
 * on the state.
 */
#include "quests/quest/page_ui_quest_base_tab.h"

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/quest_records.h"
#include "quests/quest/quest_view_helpers.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_ui_scroll_conflict.h"

namespace Corvel::Quest {

void Page_UI_Quest_Base_Tab::Init(const Data::LobbyQuestRef& questInfo,
                                  eng::ScrollView* parentScrollRect, IListener* listener) {
  if (!questInfo) return;
  _listener = listener;
  _mission_QuestType = questInfo->QuestTabType();
  _mission_QuestIndex = questInfo->Index();
  if (UIKit::Manager_UI_Scroll_Conflict* conflict = ScManager.Get())
    conflict->SetParentScrollRect(parentScrollRect);
  if (UIKit::Manager_UI_Scroll_Conflict* conflict = CloseRootScManager.Get()) {
    conflict->SetParentScrollRect(parentScrollRect);
  }
  SetMission_Quest(questInfo);
  ResetScrollPosition();
  ShowTime(questInfo.get());
}

// Without a record the page keeps its last tab type and index, yet is still rebuilt: the page kind
// receives the null, the progress view is chosen and both countdowns are hidden.
void Page_UI_Quest_Base_Tab::Refresh(const Data::LobbyQuestRef& questInfo, bool holdScrollPos) {
  if (questInfo) {
    _mission_QuestType = questInfo->QuestTabType();
    _mission_QuestIndex = questInfo->Index();
  }
  SetMission_Quest(questInfo);
  if (!holdScrollPos) ResetScrollPosition();
  ShowTime(questInfo.get());
}

void Page_UI_Quest_Base_Tab::ResetScrollPosition() {
  eng::ScrollView* scroll = ScrollView.Get();
  eng::LayoutRect* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  // Half the content's width to the left: content 600 wide goes to x = -300, with y and z back at
  // 0.
  content->SetLocalPosition(eng::Vector3(-content->GetRect().width / 2, 0, 0));
}

bool Page_UI_Quest_Base_Tab::IsLock(const Data::ILobbyInfo_Quest_Mission& questInfo) {
  if (!Data::Manager_Client_Info::IsValidInstance()) return true;
  const auto& level = Data::Manager_Client_Info::Instance().Info_User_Level().Get();
  return !level || level->level < questInfo.UnlockLevel();
}

Page_UI_Quest_Base_Tab::QuestTabState Page_UI_Quest_Base_Tab::GetState(
    const Data::ILobbyInfo_Quest_Mission& questInfo) {
  // The lock is tested first, so a finished category below its unlock level still reads as locked.
  if (IsLock(questInfo)) return QuestTabState::Lock;
  return IsComplete() ? QuestTabState::Complete : QuestTabState::Progress;
}

void Page_UI_Quest_Base_Tab::SetLockDesc(const Data::ILobbyInfo_Quest_Mission& questInfo) {
  if (eng::Label* desc = LockDesc.Get()) {
    desc->SetText(App::Manager_Localize::Instance().GetStringFormat("mission_unlock_desc",
                                                                    questInfo.UnlockLevel()));
  }
}

void Page_UI_Quest_Base_Tab::SetMission_Quest(const Data::LobbyQuestRef& questInfo) {
  using QuestViews::Show;
  // Must come before GetState: a page kind's IsComplete may read the record stored here, and would
  // otherwise judge the previous one.
  SetInfo_Quest_Mission(questInfo);
  const QuestTabState state = questInfo ? GetState(*questInfo) : QuestTabState::Progress;
  // Runs for every state, so rows built by an earlier progress view do not stay behind a cover.
  Clear();
  switch (state) {
    case QuestTabState::Lock:
      Show(ProgressRoot, false);
      // CloseRoot is on for both covers; LockRoot and CompleteRoot tell them apart.
      Show(CloseRoot, true);
      Show(CompleteRoot, false);
      Show(LockRoot, true);
      // Lock comes only from GetState, which runs only with a record, so questInfo is not null
      // here.
      SetLockDesc(*questInfo);
      break;
    case QuestTabState::Complete:
      Show(ProgressRoot, false);
      Show(CloseRoot, true);
      Show(LockRoot, false);
      Show(CompleteRoot, true);
      break;
    default:
      Show(CloseRoot, false);
      Show(ProgressRoot, true);
      SetMainQuest();
      SetSubQuestList();
      break;
  }
}

void Page_UI_Quest_Base_Tab::ShowTime(const Data::ILobbyInfo_Quest_Mission* questInfo) {
  const int32_t seconds =
      questInfo ? Corvel::Util::Extension::GetTimerRemainSeconds(questInfo->EndTime(), true) : 0;
  // Both timers get the same seconds whichever view is showing. At 0, as without a record, they
  // are hidden.
  for (Component_Corvel_Timer* timer : {CloseTimerText.Get(), TimerText.Get()}) {
    if (!timer) continue;
    timer->GetSceneObject()->SetActive(seconds > 0);
    timer->StartTimer(seconds, nullptr);
  }
}

eng::task::Task<void> Page_UI_Quest_Base_Tab::CollectEventReward(
    rt::Ref<Shared::Complete_Lobby_Seasonal>) {
  co_return;
}

// A page kind that overrides this must call it too, or these references are not remapped.
void Page_UI_Quest_Base_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(ProgressRoot);
  remap.Remap(CloseRoot);
  remap.Remap(CloseTimerText);
  remap.Remap(TimerText);
  remap.Remap(CompleteRoot);
  remap.Remap(LockRoot);
  remap.Remap(LockDesc);
  remap.Remap(ScrollView);
  remap.Remap(ScManager);
  remap.Remap(CloseRootScrollView);
  remap.Remap(CloseRootScManager);
}

}  // namespace Corvel::Quest
