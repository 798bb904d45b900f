/*
 * Stores lambdas in the current ActivityPorts, so the lobby's tabs and blockers are touched only
 * when a port is called. The league tab is looked up before it is used. The two blocker ports
 * share one table: the number one gives out is what the other takes back.
 */
#include "lobby/lobby_activity_ports.h"

#include <cstdint>
#include <map>
#include <memory>

#include "appcore/scenes/activities_ports.h"
#include "engine/core/scene_object.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_menus.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::Lobby {

void RegisterLobbyActivityPorts() {
  auto& ports = App::ActivityPorts::Current();
  ports.moveLobbyTab = [](eLobbyTabType tab) { Bottom_Common_Menu::MoveTo(tab); };
  ports.currentLobbyTab = [] { return Bottom_Common_Menu::GetCurrentTabType(); };
  ports.findLeagueTab = []() -> std::function<void(App::ActivityLeagueType)> {
    League_UI_Lobby_Tab* found = eng::FindFirstObjectByType<League_UI_Lobby_Tab>();
    // The empty function tells the caller that no tab was found; it must be tested before it is
    // called.
    if (!found) return {};
    eng::ObjPtr<League_UI_Lobby_Tab> tab(found);
    return [tab](App::ActivityLeagueType type) {
      // The tab may go between lookup and call, so the handle is tested again. The cast relies on
      // both enums using the same numbers.
      if (tab) tab->SetLeagueType(static_cast<Data::LeagueType>(static_cast<int32_t>(type)));
    };
  };
  ports.changeMissionCategory = [](Shared::QUEST_TYPE type) {
    Quest::Quest_UI_Lobby_Tab::Tab_Change_Mission_Category(type);
  };
  // The activities know their touch blockers by number; the entries stay here meanwhile.
  struct HeldBlockers {
    std::map<int64_t, std::shared_ptr<UIKit::Disabler_Touch>> entries;
    int64_t next = 1;
  };
  auto held = std::make_shared<HeldBlockers>();
  ports.addTouchBlocker = [held](const char* caller) -> int64_t {
    const int64_t id = held->next++;
    held->entries[id] = UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(), caller);
    return id;
  };
  ports.removeTouchBlocker = [held](int64_t id) {
    auto it = held->entries.find(id);
    if (it == held->entries.end()) return;
    // Leaves the table before Remove runs, so a nested call with the same number finds nothing.
    const std::shared_ptr<UIKit::Disabler_Touch> entry = std::move(it->second);
    held->entries.erase(it);
    UIKit::Manager_Indicator::Remove(entry);
  };
}

}  // namespace Corvel::Lobby
