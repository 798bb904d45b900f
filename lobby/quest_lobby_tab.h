// The quest tab as a tab of the lobby's tab container: every tab step goes to the panel's
// Quest_UI_Lobby_Tab (quests/quest/quest_ui_lobby_tab.h) after the tab base's own.
#pragma once

#include "lobby/lobby_menus.h"

namespace Corvel::Quest {
class Quest_UI_Lobby_Tab;
}

namespace Corvel::Lobby {

class Quest_Lobby_Tab : public eng::Cloneable<Quest_Lobby_Tab, Base_UI_Lobby_Tab> {
 public:
  void Init() override;
  void OnSelected(LobbyTab::SelectType selectType) override;
  void OnPreRelease() override;
  void OnReleased() override;
  void OnReselected() override;
  void OnUpdate(float deltaTime) override;
  // Re-runs the selection, also while the tab is not the current one.
  void OnChangedInfo_Account() override { OnSelected(LobbyTab::SelectType::Script); }

 private:
  Quest::Quest_UI_Lobby_Tab* QuestTab() const;
};

}  // namespace Corvel::Lobby
