/*
 * Finds or makes the tab's two lists and hands the lobby's tab steps on to them. Init fills the
 * list handles; a step that finds its list missing skips it, so a tab with one list or none still
 * works. The static functions look the tab up afresh on each call and do nothing without one.
 */
#include "quests/quest/quest_ui_lobby_tab.h"

#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "foundation/resources/resources_loader.h"
#include "net/protocol/base_response.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "quests/minigames/renewal_ui_mini_game_list.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "services/plugins_provider.h"

namespace Corvel::Quest {

namespace {
// A missing path, loader or template gives null without a log entry, and the tab carries on
// without that list.
template <class T>
T* Make(const std::string& path, eng::SceneObject* parent) {
  if (path.empty() || !ResourcesLoader::IsValidInstance()) return nullptr;
  try {
    return ResourcesLoader::Instance()->InstantiateByPath<T>(path, parent);
  } catch (const std::exception&) {
    return nullptr;
  }
}
}  // namespace

Renewal_UI_Quest_List* Quest_UI_Lobby_Tab::UiQuestListRenewal() const {
  return _uiQuestListRenewal.Get();
}

void Quest_UI_Lobby_Tab::Init(eng::ScrollView* parentScrollRect) {
  eng::SceneObject* object = GetSceneObject();
  // Without a UiRoot in the template, new lists go directly under the tab's own object.
  eng::SceneObject* root = UiRoot ? UiRoot.Get() : object;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  // A handle already set wins, then a child (true includes inactive ones), then a new instance. A
  // second Init therefore makes no duplicate, though it runs Init on the lists again.
  if (!_uiMiniGameListRenewal)
    _uiMiniGameListRenewal = object->GetComponentInChildren<Renewal_UI_Mini_Game_List>(true);
  if (!_uiMiniGameListRenewal && paths)
    _uiMiniGameListRenewal =
        Make<Renewal_UI_Mini_Game_List>(paths->Renewal_UI_Mini_Game_List, root);
  if (Renewal_UI_Mini_Game_List* games = _uiMiniGameListRenewal.Get()) games->Init();
  if (!_uiQuestListRenewal)
    _uiQuestListRenewal = object->GetComponentInChildren<Renewal_UI_Quest_List>(true);
  if (!_uiQuestListRenewal && paths)
    _uiQuestListRenewal = Make<Renewal_UI_Quest_List>(paths->Renewal_UI_Quest_List, root);
  if (Renewal_UI_Quest_List* quests = _uiQuestListRenewal.Get()) quests->Init(parentScrollRect);
}

void Quest_UI_Lobby_Tab::OnSelected() {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  if (Wrapper::IsValidInstance()) {
    // Not awaited; its answer does not matter.
    eng::task::Forget(Wrapper::Instance()->ClearRedDot(Shared::RedDotType::QUEST_COMPLETE));
  }
  // The list's OnSelected can run code that destroys this tab, so a handle is taken first and
  // nothing more is done if it has emptied.
  eng::ObjPtr<Quest_UI_Lobby_Tab> self(this);
  if (Renewal_UI_Quest_List* quests = UiQuestListRenewal()) quests->OnSelected();
  if (!self) return;
  if (auto* plugins = Plugins::PluginsProvider::Instance()) plugins->AddEvent("Missions", "", "");
}

void Quest_UI_Lobby_Tab::OnPreRelease() {
  if (Renewal_UI_Quest_List* quests = UiQuestListRenewal()) quests->OnPreRelease();
}

void Quest_UI_Lobby_Tab::OnReleased() {
  // The same guard: reading the mini-game handle after the tab was destroyed would touch freed
  // memory.
  eng::ObjPtr<Quest_UI_Lobby_Tab> self(this);
  if (Renewal_UI_Quest_List* quests = UiQuestListRenewal()) quests->OnReleased();
  if (!self) return;
  if (Renewal_UI_Mini_Game_List* games = _uiMiniGameListRenewal.Get()) games->OnReleased();
}

void Quest_UI_Lobby_Tab::OnReselected() {
  if (Renewal_UI_Quest_List* quests = UiQuestListRenewal()) quests->OnReselected();
}

void Quest_UI_Lobby_Tab::OnUpdate(float deltaTime) {
  if (Renewal_UI_Quest_List* quests = UiQuestListRenewal()) quests->OnUpdate(deltaTime);
}

void Quest_UI_Lobby_Tab::SelectMissionCategoryTab(Shared::QUEST_TYPE questType) {
  Renewal_UI_Quest_List* list = UiQuestListRenewal();
  if (!list) return;
  // Recorded only when a list is there to receive it, and before the call, so code run by the list
  // already reads the new category. Without a list the earlier value stays.
  _requestedMissionCategory = questType;
  list->SelectMissionCategoryTab(questType);
}

void Quest_UI_Lobby_Tab::RefreshQuestList() {
  Renewal_UI_Quest_List* list = UiQuestListRenewal();
  if (!list) return;
  // Counts only refreshes that reach a list: one call before the list exists and one after leave
  // it at 1.
  ++_questListRefreshes;
  list->RefreshQuestList();
}

void Quest_UI_Lobby_Tab::RefreshCanPlayGames(bool isShown) {
  // Kept even when there is no mini-game list to tell, so CanPlayGames still answers with the last
  // value given.
  _canPlayGames = isShown;
  if (Renewal_UI_Mini_Game_List* games = _uiMiniGameListRenewal.Get())
    games->SetCanPlayGames(isShown);
}

Quest_UI_Lobby_Tab* Quest_UI_Lobby_Tab::GetLobbyQuestTab() {
  // A locked quest tab has no panel.
  if (Data::Manager_Client_Info::Instance().IsDashBoardLock("MISSIONS_TAB")) return nullptr;
  return eng::FindFirstObjectByType<Quest_UI_Lobby_Tab>();
}

void Quest_UI_Lobby_Tab::Tab_Change_Mission_Category(Shared::QUEST_TYPE questType) {
  if (Quest_UI_Lobby_Tab* tab = GetLobbyQuestTab()) tab->SelectMissionCategoryTab(questType);
}

void Quest_UI_Lobby_Tab::RefreshMission_Quest() {
  if (Quest_UI_Lobby_Tab* tab = GetLobbyQuestTab()) tab->RefreshQuestList();
}

// Covers every object handle the tab holds; a handle added to the class has to be added here too.
void Quest_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(UiRoot);
  remap.Remap(_uiMiniGameListRenewal);
  remap.Remap(_uiQuestListRenewal);
}

}  // namespace Corvel::Quest
