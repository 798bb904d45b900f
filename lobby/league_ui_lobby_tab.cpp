#include "lobby/league_ui_lobby_tab.h"

#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "ui/kit/manager_indicator.h"
#include "engine/ui/layout_rect.h"
#include "engine/tasks/forget.h"
#include "ui/kit/scroll_ui_move.h"

namespace Corvel::Lobby {

eng::LayoutRect* League_UI_Lobby_Tab::FindGroupCategory(Data::LeagueGroup group) const {
  for (Category_UI_League_Group* category : GetSceneObject()->GetComponentsInChildren<Category_UI_League_Group>()) {
    if (category->Group == group) return eng::LayoutRect::Of(category->GetSceneObject());
  }
  return nullptr;
}

void League_UI_Lobby_Tab::SetLeagueType(Data::LeagueType type) {
  if (type == _leagueType) return;
  _leagueType = type;
  _onLeagueTypeChanged.Invoke(type);
}

void League_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  Base_UI_Lobby_Tab::RemapReferences(remap);
  remap.Remap(MoveScrollView);
  remap.Remap(GemButtonRoot);
  remap.Remap(CashButtonRoot);
  _touchDisabler = 0;
}

void League_UI_Lobby_Tab::SetButtons(Data::LeagueType leagueType) {
  auto& tutorial = Data::Manager_Client_Info::Instance().Info_User_Tutorial();
  const bool missionTutorial = !tutorial.CanLobbyTutorial() && tutorial.CanMissionTutorial();
  if (!missionTutorial) {
    // A radio pair: showing one hides the other.
    const bool gem = leagueType == Data::LeagueType::Gem;
    if (eng::SceneObject* root = GemButtonRoot.Get()) root->SetActive(gem);
    if (eng::SceneObject* root = CashButtonRoot.Get()) root->SetActive(!gem);
  }
  RemoveDisabler_Touch();
}

void League_UI_Lobby_Tab::Disabler_Add_Touch() {
  RemoveDisabler_Touch();
  _touchDisabler = UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Default(), "Disabler_Add_Touch");
}

void League_UI_Lobby_Tab::RemoveDisabler_Touch() {
  if (_touchDisabler == 0) return;
  UIKit::Manager_Indicator::Remove(_touchDisabler);
  _touchDisabler = 0;
}

void League_UI_Lobby_Tab::OnDestroy() {
  RemoveDisabler_Touch();
  Base_UI_Lobby_Tab::OnDestroy();
}

namespace {

League_UI_Lobby_Tab::RefreshLists& ListRefresh() {
  static League_UI_Lobby_Tab::RefreshLists refresh;
  return refresh;
}

// Held by the task: the tab may be destroyed while its lists refresh.
eng::task::Task<void> RefreshThenComplete(League_UI_Lobby_Tab::RefreshLists refresh, std::function<void()> onComplete) {
  if (refresh) co_await refresh();
  if (onComplete) onComplete();
}

}  // namespace

void League_UI_Lobby_Tab::SetRefreshLists(RefreshLists refresh) { ListRefresh() = std::move(refresh); }

void League_UI_Lobby_Tab::OnUp_Post_LevelProcess(std::function<void()> onComplete) {
  eng::task::Forget(RefreshThenComplete(ListRefresh(), std::move(onComplete)));
}

}  // namespace Corvel::Lobby
