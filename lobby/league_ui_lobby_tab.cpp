#include "lobby/league_ui_lobby_tab.h"

#include "engine/core/scene_object.h"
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
